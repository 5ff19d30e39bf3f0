#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Canvas;

// PNG, 8-bit RGBA, straight alpha.
bool writePng(const std::string& path, const Canvas& canvas);
bool writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// PVR version 3, uncompressed RGBA8888, one surface, no mipmaps, no metadata, straight alpha.
bool writePvr(const std::string& path, const Canvas& canvas);

// Writes bytes to a file, creating its folders first.
bool writeFile(const std::string& path, const std::string& bytes);
bool makeParentDirs(const std::string& path);

}  // namespace assetgen
