/*
 * Turns the Java side's texts into records and links. ParseUserDetails cuts a details text into
 * pieces and hands each key and value to ApplyPiece, which writes into the caller's record by way
 * of two small tables, so fields without a piece keep what the caller put there. SplitUserIds and
 * PictureURL work from their arguments and share no state with the parser.
 */
#include "services/FacebookUserDetails.h"

#include <utility>

#include "services/LinkAddresses.h"

FacebookUserDetails::FacebookUserDetails(std::string id, std::string name, std::string firstName,
                                         std::string lastName, int gender, bool installed,
                                         int score)
    : id(std::move(id)),
      name(std::move(name)),
      firstName(std::move(firstName)),
      lastName(std::move(lastName)),
      gender(gender),
      installed(installed),
      score(score) {}

std::string FacebookUserDetails::GetPictureURL(int size) const {
    return FacebookText::PictureURL(id, size);
}

// All four are texts, so a swapped order still compiles: `from` comes last here, while
// NativeOnFetchPendingGameRequest receives it second.
FacebookGameRequestDetails::FacebookGameRequestDetails(std::string requestId, std::string message,
                                                       std::string data, std::string from)
    : requestId(std::move(requestId)),
      message(std::move(message)),
      data(std::move(data)),
      from(std::move(from)) {}

namespace FacebookText {
namespace {

// The keys that copy their value into a text field.
struct TextKey {
    const char* key;
    // A pointer to a member, so that one loop can fill different fields; a new text key needs just
    // another row in kTextKeys.
    std::string FacebookUserDetails::*field;
};
constexpr TextKey kTextKeys[] = {
    {"id", &FacebookUserDetails::id},
    {"name", &FacebookUserDetails::name},
    {"first_name", &FacebookUserDetails::firstName},
    {"last_name", &FacebookUserDetails::lastName},
};

struct GenderValue {
    const char* value;
    int gender;
};
constexpr GenderValue kGenderValues[] = {
    {"male", FacebookUserDetails::kGenderMale},
    {"female", FacebookUserDetails::kGenderFemale},
};

void ApplyPiece(const std::string& key, const std::string& value, bool friendDetails,
                FacebookUserDetails& details) {
    for (const TextKey& k : kTextKeys) {
        if (key == k.key) {
            details.*k.field = value;
            return;
        }
    }
    if (key == "gender") {
        for (const GenderValue& g : kGenderValues)
            if (value == g.value) details.gender = g.gender;
    } else if (key == "installed" && friendDetails) {
        // Any value but "true" stores false. For the player the key is passed over, so the true
        // that NativeOnFetchMeDetails starts with stays.
        details.installed = value == "true";
    }
}

bool IsDecimal(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

void ParseUserDetails(const std::string& text, bool friendDetails, FacebookUserDetails& details) {
    std::size_t start = 0;
    // The last piece moves `start` to size + 1, which ends the loop. "id=7,name=A=B" gives the id
    // "7" and the name "A=B".
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        const std::size_t equals = piece.find('=');
        if (equals != std::string::npos)
            ApplyPiece(piece.substr(0, equals), piece.substr(equals + 1), friendDetails, details);
        start = end + 1;
    }
}

std::vector<std::string> SplitUserIds(const std::string& ids) {
    std::vector<std::string> out;
    // Without this the loop would return one empty id for an empty text.
    if (ids.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = ids.find(',', start);
        if (end == std::string::npos) {
            out.push_back(ids.substr(start));
            return out;
        }
        // "7,,9" gives "7", "" and "9".
        out.push_back(ids.substr(start, end - start));
        start = end + 1;
    }
}

std::string PictureURL(const std::string& id, int size) {
    if (!IsDecimal(id)) return "";
    const std::string n = std::to_string(size < 1 ? 128 : size);
    // Id 42 with size 0 gives a link ending in 42/picture?width=128&height=128.
    return LinkAddresses::BuildDefaults().socialGraphAddress + id + "/picture?width=" + n +
           "&height=" + n;
}

}  // namespace FacebookText
