#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "tests/support/TempDir.h"

namespace testsupport {

// Runs `body` with standard output and error going to a file; returns what was written
// (the checking JVM writes its warnings there, the services their trace lines).
inline std::string CaptureOutput(const std::function<void()>& body) {
    std::fflush(stdout);
    std::fflush(stderr);
    TempDir dir("capture");
    const std::string name = dir / "output.txt";
    const int file = ::open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) {
        ADD_FAILURE() << "no file to capture the output in";
        body();
        return "";
    }
    const int savedOut = ::dup(1), savedErr = ::dup(2);
    ::dup2(file, 1);
    ::dup2(file, 2);
    body();
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, 1);
    ::dup2(savedErr, 2);
    ::close(savedOut);
    ::close(savedErr);
    std::string text;
    ::lseek(file, 0, SEEK_SET);
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(file, buffer, sizeof buffer)) > 0) text.append(buffer, n);
    ::close(file);
    return text;
}

}  // namespace testsupport
