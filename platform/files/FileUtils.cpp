/*
 * Resolves file names against an ordered list of folders and does whole-file input and output
 * through POSIX calls. The read methods first turn a name into a full path with
 * fullPathForFilename() and then load it with readWhole(); the write methods use the path as
 * given. The search paths are held twice, as given and resolved against the root, so the resolved
 * list must be rebuilt when the root changes.
 */
#include "platform/files/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace eng {

namespace {

// An empty path stays empty: turning it into "/" would make an unset root mean the top of the file
// system.
std::string withSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool readWhole(const std::string& path, std::vector<unsigned char>& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Checks the opened descriptor, not the name, so the answer is about the file that will be
    // read. Folders and devices are refused.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    out.clear();
    // The size is only a hint to avoid regrowth; the loop reads until the end of the file, even if
    // its length has changed.
    out.reserve(static_cast<std::size_t>(st.st_size));
    unsigned char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
}

bool writeWhole(const std::string& path, const void* bytes, std::size_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(bytes);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        // write() may take only part of the bytes, so the loop goes on from where it stopped.
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so its result counts.
    return ::close(fd) == 0;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : appName_("nebula-lynx-unbound") {}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    resourceRoot_ = withSlash(path);
    // Resolves the relative paths again under the new root. The copy is needed because
    // setSearchPaths() clears searchPaths_ before it reads its argument.
    setSearchPaths(std::vector<std::string>(searchPaths_));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string full = isAbsolutePath(path) ? withSlash(path) : withSlash(resourceRoot_ + path);
    // Repeats are compared in resolved form, so "music" and "music/" count as one. A repeat
    // changes neither list, which keeps their indexes matched, and it is not moved even with
    // `front` set.
    for (const std::string& existing : fullSearchPaths_) {
        if (existing == full) return;
    }
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
        fullSearchPaths_.insert(fullSearchPaths_.begin(), full);
    } else {
        searchPaths_.push_back(path);
        fullSearchPaths_.push_back(full);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    fullSearchPaths_.clear();
    for (const std::string& path : paths) addSearchPath(path);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    std::vector<std::string> passed;
    return fullPathForFilename(filename, passed);
}

std::string FileUtils::fullPathForFilename(const std::string& filename,
                                           std::vector<std::string>& passed) const {
    passed.clear();
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) {
        if (isRegularFile(filename)) return filename;
        passed.push_back(filename);
        return "";
    }
    for (const std::string& dir : fullSearchPaths_) {
        std::string candidate = dir + filename;
        if (isRegularFile(candidate)) return candidate;
        passed.push_back(std::move(candidate));
    }
    std::string inRoot = resourceRoot_ + filename;
    if (isRegularFile(inRoot)) return inRoot;
    passed.push_back(std::move(inRoot));
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    auto isDir = [](const std::string& p) {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    if (path.empty()) return false;
    if (isAbsolutePath(path)) return isDir(path);
    for (const std::string& dir : fullSearchPaths_) {
        if (isDir(dir + path)) return true;
    }
    return isDir(resourceRoot_ + path);
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    Data data;
    std::string full = fullPathForFilename(filename);
    // A read that fails midway can leave part of the content behind, so it is cleared.
    if (full.empty() || !readWhole(full, data.bytes())) data.clear();
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string full = fullPathForFilename(filename);
    std::vector<unsigned char> bytes;
    if (full.empty() || !readWhole(full, bytes)) return "";
    return std::string(bytes.begin(), bytes.end());
}

unsigned char* FileUtils::getData(const std::string& filename, const char* mode,
                                  ssize_t* size) const {
    // Set first, so that each failure below leaves 0.
    if (size) *size = 0;
    std::string full = fullPathForFilename(filename);
    std::vector<unsigned char> bytes;
    if (full.empty() || !readWhole(full, bytes)) return nullptr;
    // The extra byte holds the closing zero. An empty file thus gives a one-byte array and size 0,
    // not null.
    unsigned char* out = new (std::nothrow) unsigned char[bytes.size() + 1];
    if (!out) return nullptr;
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
    out[bytes.size()] = 0;
    if (size) *size = static_cast<ssize_t>(bytes.size());
    return out;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeWhole(path, text.data(), text.size());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& path) const {
    return writeWhole(path, data.getBytes(), data.getSize());
}

bool FileUtils::removeFile(const std::string& path) const { return ::unlink(path.c_str()) == 0; }

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::string partial;
    std::size_t start = 0;
    // Makes each prefix in turn: "/a/b" gives "", which is skipped, then "/a", then "/a/b". A
    // folder that already exists is not an error.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        partial = path.substr(0, slash);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
        start = slash + 1;
    }
    // EEXIST is also reported for a plain file of that name, so the end result is checked.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FileUtils::getWritablePath() const {
    std::string dir;
    if (!writableOverride_.empty()) {
        dir = writableOverride_;
    } else {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        // A relative value is ignored and the HOME folder is used; with HOME unset or empty, the
        // path starts at /tmp.
        if (dataHome && dataHome[0] == '/') {
            dir = withSlash(dataHome) + appName_ + "/";
        } else {
            const char* home = std::getenv("HOME");
            dir = withSlash(home && home[0] ? home : "/tmp") + ".local/share/" + appName_ + "/";
        }
    }
    createDirectory(dir);
    return dir;
}

void FileUtils::setWritablePath(const std::string& path) { writableOverride_ = withSlash(path); }

// The app name is kept.
void FileUtils::purge() {
    resourceRoot_.clear();
    searchPaths_.clear();
    fullSearchPaths_.clear();
    writableOverride_.clear();
}

}  // namespace eng
