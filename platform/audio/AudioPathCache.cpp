#include "platform/audio/AudioPathCache.h"

#include <sys/stat.h>

#include <utility>

#include "platform/files/FileUtils.h"

namespace eng {

namespace {

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

const std::string* AudioPathCache::find(std::string_view name, std::string_view extension) {
    FileUtils* files = FileUtils::getInstance();
    if (files->getDefaultResourceRootPath() != root_ || files->getSearchPaths() != searchPaths_) {
        entries_.clear();
        root_ = files->getDefaultResourceRootPath();
        searchPaths_ = files->getSearchPaths();
    }
    auto it = entries_.find(name);
    if (it != entries_.end()) {
        const Entry& entry = it->second;
        if (entry.extension == extension && isRegularFile(entry.fullPath)) return &entry.fullPath;
        entries_.erase(it);
    }

    std::string file(name);
    if (file.find('.') == std::string::npos) file.append(extension);
    std::string full = files->fullPathForFilename(file);
    if (full.empty()) return nullptr;
    Entry& entry = entries_[std::string(name)];
    entry.extension = std::string(extension);
    entry.fullPath = std::move(full);
    return &entry.fullPath;
}

}  // namespace eng
