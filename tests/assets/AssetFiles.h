#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/Manifest.h"

namespace assettest {

// The generated asset folder (GAME_ASSET_DIR, set by the test runner).
std::string assetDir();
std::string assetPath(const std::string& name);
bool readFile(const std::string& path, std::string& out);
bool fileExists(const std::string& path);

// The manifest the build generated from; loaded once.
const assetgen::Manifest& manifest();

// A PNG decoded by libpng into 8-bit RGBA.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};
bool loadPng(const std::string& path, Image& out);

uint32_t le32(const std::string& bytes, size_t offset);
uint16_t le16(const std::string& bytes, size_t offset);

}  // namespace assettest
