#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

// The folder of the generated assets (GAME_ASSET_DIR), or "" when it is not set or, given a
// `probe` file name relative to it, when that file is not there (the build did not make it).
inline std::string GeneratedAssetDir(const std::string& probe = "") {
    const char* dir = std::getenv("GAME_ASSET_DIR");
    if (!dir || !*dir) return "";
    const std::string root = dir;
    std::error_code ec;
    if (!probe.empty() && !std::filesystem::is_regular_file(root + "/" + probe, ec)) return "";
    return root;
}

}  // namespace testsupport
