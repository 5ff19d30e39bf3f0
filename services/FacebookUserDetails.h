#pragma once

#include <string>
#include <vector>

// One person of the social network: the player or a friend, as the Java side describes them.
struct FacebookUserDetails {
    // Gender as the network gives it.
    enum Gender : int { kGenderUnknown = 0, kGenderMale = 1, kGenderFemale = 2 };

    FacebookUserDetails(std::string id, std::string name, std::string firstName,
                        std::string lastName, int gender, bool installed, int score);

    // The link to this person's profile picture, `size` pixels square (128 when below 1).
    std::string GetPictureURL(int size) const;
    bool IsPictureSilhouette() const { return false; }

    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    int gender;
    bool installed;  // the app is installed for this person
    int score;       // -1 when none
};

// One pending game request: its id and three texts of the Java side's own.
struct FacebookGameRequestDetails {
    FacebookGameRequestDetails(std::string requestId, std::string message, std::string data,
                               std::string from);

    std::string requestId;
    std::string message;
    std::string data;
    std::string from;
};

// The texts the Java side exchanges with the native side.
namespace FacebookText {

// The fields asked of the network for the player, and for friends.
constexpr const char* kMeFields = "id,first_name,last_name,name,gender";
constexpr const char* kFriendFields = "id,first_name,last_name,name,gender,installed";

// Reads a person's details text into `details`: pieces split at ",", each split at its first
// "=" into key and value ("id", "name", "first_name", "last_name", "gender" as "male" or
// "female", and "installed" as "true" when `friendDetails`); a piece without "=", an unknown
// key or another gender leaves the record as it was. A later piece of a key overwrites.
void ParseUserDetails(const std::string& text, bool friendDetails, FacebookUserDetails& details);

// The user ids of a game-request result: `ids` split at every ",", empty pieces kept (a
// trailing "," gives an empty last id); none for an empty text.
std::vector<std::string> SplitUserIds(const std::string& ids);

// The profile picture link of `id` (128 pixels when `size` is below 1). Ids are the network's
// decimal numbers: "" for an empty id or one with any other character, so that nothing from
// outside can steer the link.
std::string PictureURL(const std::string& id, int size);

}  // namespace FacebookText
