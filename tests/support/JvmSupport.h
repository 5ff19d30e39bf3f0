#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "platform/jni/JniHelper.h"
#include "tests/support/TempDir.h"

// The JVM keeps allocations for the life of the process; LeakSanitizer is told so here
// too, so that a binary stays clean however it is started (include in one file per binary).
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }

namespace testsupport {

// One JVM for the whole binary (a process cannot start a second), on the class path
// `classPath`, with strict JNI checking so that misuse and local-reference overflows are
// reported. The JVM is left to the end of the process: destroying it is slow and not needed.
class JvmEnvironment : public ::testing::Environment {
  public:
    explicit JvmEnvironment(std::string classPath) : classPath_(std::move(classPath)) {}
    void SetUp() override {
        std::string option = "-Djava.class.path=" + classPath_;
        JavaVMOption options[2];
        options[0].optionString = const_cast<char*>(option.c_str());
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        eng::JniHelper::setJavaVM(vm);
    }

  private:
    std::string classPath_;
};

// Runs `body` with standard output and error going to a file; returns what was written
// (the checking JVM writes its warnings there).
inline std::string CaptureOutput(const std::function<void()>& body) {
    std::fflush(stdout);
    std::fflush(stderr);
    TempDir dir("jni_capture");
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
