#pragma once

#include <gtest/gtest.h>
#include <jni.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "platform/jni/JniHelper.h"
#include "tests/support/CaptureOutput.h"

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

}  // namespace testsupport
