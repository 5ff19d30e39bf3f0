#pragma once

#include <string>
#include <vector>

#include "platform/files/FileUtils.h"

namespace testsupport {

// The file search paths as they were when this was made, put back when it goes, so that a
// test may point them anywhere.
class SavedSearchPaths {
  public:
    SavedSearchPaths() : saved_(eng::FileUtils::getInstance()->getSearchPaths()) {}
    // Saves the current paths, then sets `paths` for the scope.
    explicit SavedSearchPaths(const std::vector<std::string>& paths) : SavedSearchPaths() {
        eng::FileUtils::getInstance()->setSearchPaths(paths);
    }
    ~SavedSearchPaths() { eng::FileUtils::getInstance()->setSearchPaths(saved_); }
    SavedSearchPaths(const SavedSearchPaths&) = delete;
    SavedSearchPaths& operator=(const SavedSearchPaths&) = delete;

  private:
    std::vector<std::string> saved_;
};

}  // namespace testsupport
