#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The code points of UTF-8 text. Malformed sequences (stray continuation bytes, truncated
// or overlong sequences, surrogates, values above U+10FFFF) are skipped byte by byte.
std::vector<uint32_t> decodeUtf8(const std::string& text);
// The same into `out` (cleared first), reusing its storage.
void decodeUtf8(const std::string& text, std::vector<uint32_t>& out);

}  // namespace eng
