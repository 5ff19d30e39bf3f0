// Arbitrary bytes: the first 24 choose a formatter's arguments (value, milliseconds,
// buffer length, decimals, switches); the rest is a text file read line by line, each line
// split at "=" and parsed for its index. No writer may pass its length, every text ends
// with a NUL inside it, no duration shows a minus sign, and the line reader ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/GameManagerBase.h"

namespace {

constexpr int kRoom = 80;

// Checks that the writer kept to `len`: a NUL before it and the guard bytes untouched.
void Check(const char* bytes, int len) {
    if (len <= 0) {
        for (int i = 0; i < kRoom; ++i)
            if (bytes[i] != '#') abort();
        return;
    }
    if (std::memchr(bytes, '\0', static_cast<std::size_t>(len)) == nullptr) abort();
    for (int i = len; i < kRoom; ++i)
        if (bytes[i] != '#') abort();
}

template <class Write>
void Bounded(int len, Write write, bool noMinus = false) {
    char bytes[kRoom];
    std::memset(bytes, '#', sizeof bytes);
    write(bytes, len);
    Check(bytes, len);
    // Durations below zero show as zero, so no duration text holds a minus sign.
    if (noMinus && len > 0 && std::strchr(bytes, '-') != nullptr) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 24) return 0;
    std::uint64_t value;
    std::memcpy(&value, data, 8);
    std::int32_t ms;
    std::memcpy(&ms, data + 8, 4);
    double seconds;
    std::memcpy(&seconds, data + 12, 8);
    const int len = static_cast<int>(data[20] % 72);  // 0..71, inside the room
    const int decimals = static_cast<int>(static_cast<int8_t>(data[21]));
    const uint8_t flags = data[22];
    const bool b0 = flags & 1, b1 = flags & 2, b2 = flags & 4, b3 = flags & 8;

    Bounded(len, [&](char* b, int n) { GameManagerBase::FormatScoreText(value, b, n); });
    Bounded(len, [&](char* b, int n) { GameManagerBase::FormatScoreText2(value, b, n); });
    Bounded(
        len, [&](char* b, int n) { GameManagerBase::FormatTimeText(ms, b, n, b0, b1, b2, b3); },
        true);
    Bounded(
        len, [&](char* b, int n) { GameManagerBase::FormatTimeText2(seconds, b, n, b0); }, true);
    Bounded(
        len, [&](char* b, int n) { GameManagerBase::FormatTimeText3(seconds, b, n); }, true);
    Bounded(len,
            [&](char* b, int n) { GameManagerBase::FormatMoneyText(seconds, b, n, decimals); });
    Bounded(len, [&](char* b, int n) {
        GameManagerBase::FormatNumberTextWithPostfix(value, b, n, decimals);
    });
    Bounded(len, [&](char* b, int n) {
        GameManagerBase::GetAchievementUserDefaultKeyName(
            std::string(reinterpret_cast<const char*>(data + 23), size - 23), b, n);
    });
    if (GameManagerBase::FormatTimeTextHM(static_cast<float>(seconds)).find('-') !=
        std::string::npos)
        abort();

    std::FILE* file = fmemopen(const_cast<uint8_t*>(data + 23), size - 23, "rb");
    if (!file) return 0;
    std::string line;
    std::size_t lines = 0;
    while (GameManagerBase::LoadStringLine(file, line)) {
        // Each line consumes at least its terminating byte.
        if (++lines > size) abort();
        std::string variable, text;
        GameManagerBase::ExtractVarAndVal(line, variable, text);
        int index = 0;
        GameManagerBase::ExtractVarIndex(line, index);
        GameManagerBase::ExtractVarIndex2Digit(variable, index);
        GameManagerBase::ExtractVarIndex3Digit(text, index);
        if (GameManagerBase::MakeVarAppendIndex3Digit(line, index).size() > 63) abort();
    }
    std::fclose(file);
    return 0;
}
