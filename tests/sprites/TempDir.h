#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// A fresh folder under /tmp for the files one test writes, removed with its contents.
class TempDir {
  public:
    TempDir() {
        char pattern[] = "/tmp/sprites_test_XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made ? std::string(made) + "/" : std::string("/tmp/");
    }
    ~TempDir() {
        std::string cmd = "rm -rf '" + path_ + "'";
        if (path_.size() > 6 && std::system(cmd.c_str()) != 0) std::perror("rm");
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

    // Writes a file in the folder and returns its full path.
    std::string write(const std::string& name, const std::string& content) const {
        std::string full = file(name);
        if (FILE* f = std::fopen(full.c_str(), "wb")) {
            std::fwrite(content.data(), 1, content.size(), f);
            std::fclose(f);
        }
        return full;
    }

  private:
    std::string path_;
};
