#pragma once

#include <string>

namespace eng {

// Files the program needed and could not use (missing, unreadable or refused). Each refusal
// is one line on stderr, "<file>: <reason>", and the program goes on without the file; the
// desktop entry point ends a run that had any with a non-zero exit code.
class LoadProblems {
  public:
    static void report(const std::string& file, const std::string& reason);
    // Refusals since the start of the process (or the last clear()).
    static int count();
    static void clear();
    // The reason for a file that was not found: for a relative name, also the resource
    // root under which the search paths were tried.
    static std::string notFound(const std::string& file);
};

}  // namespace eng
