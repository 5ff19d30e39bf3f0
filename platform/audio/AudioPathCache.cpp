/*
 * Remembers where file names were found, so that repeated lookups need only file checks instead of
 * a new search. An entry is checked again on each use and dropped when the disk no longer agrees
 * with it.
 */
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

// The kept path is still there and none of the names searched before it has appeared. Only
// stats: no strings are built.
bool AudioPathCache::stillFound(const Entry& entry) {
    if (!isRegularFile(entry.fullPath)) return false;
    for (const std::string& path : entry.passed) {
        if (isRegularFile(path)) return false;
    }
    return true;
}

const std::string* AudioPathCache::find(std::string_view name, std::string_view extension) {
    FileUtils* files = FileUtils::getInstance();
    // Entries hold only for the root and search paths they were found under, so a change of either
    // empties the cache.
    if (files->getDefaultResourceRootPath() != root_ || files->getSearchPaths() != searchPaths_) {
        entries_.clear();
        root_ = files->getDefaultResourceRootPath();
        searchPaths_ = files->getSearchPaths();
    }
    auto it = entries_.find(name);
    if (it != entries_.end()) {
        const Entry& entry = it->second;
        // The key is the name alone, so a request with a different extension replaces the entry.
        if (entry.extension == extension && stillFound(entry)) return &entry.fullPath;
        entries_.erase(it);
    }

    std::string file(name);
    // With the extension ".wav", "click" becomes "click.wav", while "click.ogg" stays as it is.
    if (file.find('.') == std::string::npos) file.append(extension);
    std::vector<std::string> passed;
    std::string full = files->fullPathForFilename(file, passed);
    // Misses are not kept, so a file that appears later is found.
    if (full.empty()) return nullptr;
    Entry& entry = entries_[std::string(name)];
    entry.extension = std::string(extension);
    entry.fullPath = std::move(full);
    entry.passed = std::move(passed);
    return &entry.fullPath;
}

}  // namespace eng
