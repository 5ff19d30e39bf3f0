#pragma once

#include <string>

namespace eng {

// The loaders of sheets, fonts and particle files reach files through these two calls, which
// resolve names through the file search paths.

// The full path of a file, or the name itself when no search path holds it.
std::string resolveAssetPath(const std::string& filename);
// Reads a whole file; false when it cannot be read, with the reason ("file not found",
// "file is empty or cannot be read") in `why` when given.
bool readAssetFile(const std::string& filename, std::string& out, std::string* why = nullptr);

// The folder part of a path, with its trailing '/', or "" for a bare name.
std::string assetDirectory(const std::string& path);

}  // namespace eng
