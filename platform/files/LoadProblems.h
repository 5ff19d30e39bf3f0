#pragma once

#include <string>

namespace eng {

// Files the program needed and could not use (missing, unreadable or refused). Each refusal
// is one line on stderr, "<file>: <reason>", and the program goes on without the file; the
// desktop entry point ends a run that had any with a non-zero exit code.
class LoadProblems {
  public:
    static void report(const std::string& file, const std::string& reason);
    // Refusals since the start of the process (or the last clear()), repeats included.
    static int count();
    static void clear();
    // From now on a file is named only the first time it is refused (a game asks again
    // for a missing picture with every sprite made of it). Off by default: each refusal
    // is a line.
    static void nameEachFileOnce(bool once);
    // The reason for a file that was not found: for a relative name, also the resource
    // root under which the search paths were tried.
    static std::string notFound(const std::string& file);
};

}  // namespace eng
