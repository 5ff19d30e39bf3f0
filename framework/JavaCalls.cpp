/*
 * Forwards to static Java methods through JniHelper, each wrapper fixing the JNI signature, so the
 * Java method must match it exactly: "(I)V" takes one int and returns nothing.
 */
#include "framework/JavaCalls.h"

#include "platform/jni/JniHelper.h"

bool CallJavaBooleanMethod(const char* classPath, const char* methodName) {
    return eng::JniHelper::callStaticBooleanMethod(classPath, methodName, "()Z");
}

void CallJavaVoidMethod(const char* classPath, const char* methodName) {
    eng::JniHelper::callStaticVoidMethod(classPath, methodName, "()V");
}

void CallJavaVoidMethodWithIntParam(const char* classPath, const char* methodName, int value) {
    eng::JniHelper::callStaticVoidMethod(classPath, methodName, "(I)V", value);
}
