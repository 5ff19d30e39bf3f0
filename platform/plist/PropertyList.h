#pragma once

#include <cstddef>
#include <string>

#include "platform/plist/Value.h"

namespace eng {

// Reads XML property lists: <dict>, <array>, <string>, <integer>, <real>, <true/>, <false/>;
// <date> and <data> are kept as their text, strings of spaces included. Any malformed
// document gives an empty result; binary property lists are refused.
class PropertyList {
  public:
    // Parses a document held in memory. `ok`, when given, tells whether it was well formed;
    // `why`, when given, receives the reason of a refusal (one line).
    static Value parse(const char* data, std::size_t size, bool* ok = nullptr,
                       std::string* why = nullptr);

    // The root dictionary of a document in memory, or an empty map.
    static ValueMap valueMapFromData(const char* data, std::size_t size);
    // The root array of a document in memory, or an empty vector.
    static ValueVector valueVectorFromData(const char* data, std::size_t size);

    // The same for a file found through the file search paths. A missing file, a refused
    // document or a root of the other type writes "<file>: <reason>" on standard error.
    static ValueMap getValueMapFromFile(const std::string& filename);
    static ValueVector getValueVectorFromFile(const std::string& filename);

    // Nesting deeper than this is treated as malformed (it guards the parser's stack).
    static constexpr int kMaxDepth = 128;
};

}  // namespace eng
