#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen {

// What an asset line asks for. The manifest spells these in lower case.
enum class Kind { Picture, Pvr, Sheet, Frame, Font, Sound, Music, Particles, Strings, Text };

// The look of an asset, from the hint column: the first word names the drawing (or the
// synthesiser voice), "#rrggbb" words are colours in order, a double-quoted part is the text,
// key=value words are parameters and any other word is a flag.
struct Hint {
    std::string shape;
    std::vector<unsigned> colors;  // 0xRRGGBB
    std::string text;
    std::map<std::string, std::string> params;
    std::vector<std::string> flags;

    bool has(const std::string& flag) const;
    std::string get(const std::string& key, const std::string& fallback = "") const;
    float number(const std::string& key, float fallback) const;
    unsigned color(std::size_t index, unsigned fallback) const;
};

struct Entry {
    Kind kind = Kind::Picture;
    std::string name;  // path below the asset root, or the frame name for frames
    int width = 0;     // pictures, sheets, frames, particle textures: pixels
    int height = 0;
    float number = 0;  // fonts: pixel size; sounds and music: seconds
    Hint hint;
    int line = 0;
    std::vector<Entry> frames;  // sheets: their frames; strings: their texts; in manifest order
};

struct Manifest {
    std::vector<Entry> entries;  // frames are nested in their sheet
};

// Parses manifest text. On failure returns false and describes the first bad line in error.
bool parseManifest(const std::string& text, Manifest& out, std::string& error);
bool loadManifest(const std::string& path, Manifest& out, std::string& error);

Hint parseHint(const std::string& text);
const char* kindName(Kind kind);

}  // namespace assetgen
