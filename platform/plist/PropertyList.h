#pragma once

#include <cstddef>
#include <string>

#include "platform/plist/Value.h"

namespace eng {

// Reads XML property lists: <dict>, <array>, <string>, <integer>, <real>, <true/>, <false/>;
// <date> and <data> are kept as their text. Any malformed document gives an empty result.
class PropertyList {
  public:
    // Parses a document held in memory. `ok`, when given, tells whether it was well formed.
    static Value parse(const char* data, std::size_t size, bool* ok = nullptr);

    // The root dictionary of a document in memory, or an empty map.
    static ValueMap valueMapFromData(const char* data, std::size_t size);
    // The root array of a document in memory, or an empty vector.
    static ValueVector valueVectorFromData(const char* data, std::size_t size);

    // The same for a file found through the file search paths.
    static ValueMap getValueMapFromFile(const std::string& filename);
    static ValueVector getValueVectorFromFile(const std::string& filename);

    // Nesting deeper than this is treated as malformed (it guards the parser's stack).
    static constexpr int kMaxDepth = 128;
};

}  // namespace eng
