/*
 * Gives a test a scratch folder and small helpers to fill and inspect it. The constructor makes
 * the folder and the destructor removes it; names given to the class are relative to it, while
 * readFile() and exists() take full paths.
 */
#pragma once

#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

// A fresh folder under /tmp, removed with everything in it at the end of the scope.
class TempDir {
  public:
    TempDir() {
        // mkdtemp writes the final name into this buffer, so it must be a writable array; on
        // failure path_ is empty and the destructor removes nothing.
        char pattern[] = "/tmp/eng_services_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path_ = made ? made : "";
    }
    // FTW_DEPTH visits contents before their folder, which remove() needs empty, and FTW_PHYS
    // keeps the walk from following links out of the folder.
    ~TempDir() {
        if (!path_.empty()) {
            ::nftw(
                path_.c_str(),
                [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
                FTW_DEPTH | FTW_PHYS);
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Writes a file (making its folder), with exactly these bytes.
    void write(const std::string& name, const std::string& bytes) const {
        std::string full = *this / name;
        std::string dir = full.substr(0, full.rfind('/'));
        ::mkdir(dir.c_str(), 0755);
        std::ofstream out(full, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void mkdir(const std::string& name) const { ::mkdir((*this / name).c_str(), 0755); }

  private:
    std::string path_;
};

// A file that cannot be opened reads as an empty string.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}
