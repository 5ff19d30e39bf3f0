#include "platform/plist/AssetFile.h"

#include "platform/files/FileUtils.h"

namespace eng {

std::string resolveAssetPath(const std::string& filename) {
    if (filename.empty()) return filename;
    std::string full = FileUtils::getInstance()->fullPathForFilename(filename);
    return full.empty() ? filename : full;
}

bool readAssetFile(const std::string& filename, std::string& out) {
    out.clear();
    if (filename.empty()) return false;
    std::string full = FileUtils::getInstance()->fullPathForFilename(filename);
    if (full.empty()) return false;
    Data data = FileUtils::getInstance()->getDataFromFile(full);
    if (data.isNull()) return false;
    out.assign(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    return true;
}

std::string assetDirectory(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace eng
