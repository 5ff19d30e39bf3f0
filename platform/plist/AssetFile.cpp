/*
 * Turns asset names into full paths through FileUtils and reads whole files, telling a missing
 * file apart from an empty or unreadable one.
 */
#include "platform/plist/AssetFile.h"

#include "platform/files/FileUtils.h"

namespace eng {

std::string resolveAssetPath(const std::string& filename) {
    if (filename.empty()) return filename;
    std::string full = FileUtils::getInstance()->fullPathForFilename(filename);
    return full.empty() ? filename : full;
}

bool readAssetFile(const std::string& filename, std::string& out, std::string* why) {
    // Cleared first, so a failed read leaves no earlier content in the caller's string.
    out.clear();
    std::string full =
        filename.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(filename);
    if (full.empty()) {
        if (why) *why = "file not found";
        return false;
    }
    Data data = FileUtils::getInstance()->getDataFromFile(full);
    if (data.isNull()) {
        if (why) *why = "file is empty or cannot be read";
        return false;
    }
    out.assign(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    return true;
}

std::string assetDirectory(const std::string& path) {
    auto slash = path.find_last_of('/');
    // "ui/a.plist" gives "ui/", so a file name can be appended as it is.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace eng
