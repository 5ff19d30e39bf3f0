#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"

namespace assetgen {

struct PackedFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;  // pixels from the sheet's top-left
};

// Places frames of the given sizes on a sheet of width x height, tallest first along shelves,
// with a gap of padding pixels. False when they do not fit.
bool packFrames(const std::vector<Entry>& frames, int width, int height, int padding,
                std::vector<PackedFrame>& out);

// The sprite sheet's property list, frames in the order given.
std::string sheetPlist(const std::vector<PackedFrame>& frames, const std::string& textureFile,
                       int width, int height);

std::string xmlEscape(const std::string& s);

}  // namespace assetgen
