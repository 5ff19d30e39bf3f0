#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/files/Data.h"

namespace eng {

// Finds, reads and writes files. Relative names are looked up through the search
// paths, in order; relative search paths lie under the resource root. The writable
// folder is where the key-value store and saved pictures go.
class FileUtils {
  public:
    static FileUtils* getInstance();

    // The folder relative search paths start from. Stored with a trailing '/'.
    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return resourceRoot_; }

    // Appends one path to the end of the list (kept once; a repeat is ignored).
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    // The paths as given.
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Absolute names are returned as they are when the file exists. Relative ones are
    // tried in each search path, then in the root itself; "" when nothing matches.
    std::string fullPathForFilename(const std::string& filename) const;
    // The same search; `passed` receives, in order, the full names tried before the one
    // found (every one tried when nothing is found). While none of them appears and the
    // found one stays, the search gives the same answer.
    std::string fullPathForFilename(const std::string& filename,
                                    std::vector<std::string>& passed) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // Whole-file reads; an empty result when the file is missing.
    Data getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // A new[] array the caller delete[]s, or nullptr when the file is missing. In either
    // mode ("rb" or "r") a zero byte follows the content, not counted in *size.
    unsigned char* getData(const std::string& filename, const char* mode, ssize_t* size) const;

    // Writes whole files; relative paths are taken from the current directory.
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool writeDataToFile(const Data& data, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // Creates the folder and any missing parents.
    bool createDirectory(const std::string& path) const;

    // $XDG_DATA_HOME/<app>/ or ~/.local/share/<app>/, created on demand, with a trailing '/'.
    std::string getWritablePath() const;
    // Tests point the writable folder somewhere else; "" returns to the default.
    void setWritablePath(const std::string& path);
    // The folder name under the user's data folder.
    void setAppName(const std::string& name) { appName_ = name; }

    // Forgets the search paths, the root and the writable override.
    void purge();

  private:
    FileUtils();

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> fullSearchPaths_;
    std::string writableOverride_;
    std::string appName_;
};

}  // namespace eng
