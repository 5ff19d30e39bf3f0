#pragma once

// Static calls into the app's Java side. A method that cannot be found gives false or
// nothing; the class reference and any Java string made for the call are deleted after it.

// The app's utilities class: package name, device facts, dates, quitting, e-mail.
constexpr const char* kJavaUtilitiesClass = "com/emberwombatgames/android/Utilities";

// Signature "()Z".
bool CallJavaBooleanMethod(const char* classPath, const char* methodName);
// Signature "()V".
void CallJavaVoidMethod(const char* classPath, const char* methodName);
// Signature "(I)V".
void CallJavaVoidMethodWithIntParam(const char* classPath, const char* methodName, int value);
