#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The full paths of sound and music files by the name they are asked for, so that a name
// played again is found without building strings or searching the folders: a hit allocates
// nothing. Names the search paths do not find are not kept (the file may be written later).
// A kept path is given only while the search would still give it: everything kept is
// forgotten when the resource root or the search paths change, and a name is looked up again
// when its file has gone or a file of that name has appeared in a folder searched before it.
// Main thread only.
class AudioPathCache {
  public:
    // The full path of `name`, with `extension` appended when the name has no '.'; null when
    // no file is found. The string stays valid until the next call.
    const std::string* find(std::string_view name, std::string_view extension = {});

  private:
    struct Entry {
        std::string extension;  // the one the path was found with
        std::string fullPath;
        std::vector<std::string> passed;  // the full names searched before it, in order
    };
    // True while a new search would give the entry's path.
    static bool stillFound(const Entry& entry);

    std::map<std::string, Entry, std::less<>> entries_;
    // The resource root and the search paths (as given) the entries were found under.
    std::string root_;
    std::vector<std::string> searchPaths_;
};

}  // namespace eng
