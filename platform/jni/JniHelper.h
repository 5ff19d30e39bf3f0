#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// A static Java method found by getStaticMethodInfo. classID is a local reference the
// caller deletes (env->DeleteLocalRef(info.classID)) after the call.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// Calls into the app's Java side. The library never starts a JVM: the app's loader (or
// a test) hands over the one that runs with setJavaVM. Every call made here leaves no
// pending exception and no local reference behind.
class JniHelper {
  public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread first when it is not yet
    // (it is detached again when the thread ends). Null without a JVM.
    static JNIEnv* getEnv();

    // Finds a static method by class path ("com/x/Y"), name and signature. False, with
    // no pending exception and nothing to delete, when the class or the method is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                    const char* methodName, const char* signature);

    // UTF-8 from a Java string ("" for null). Characters outside the BMP come out as
    // four-byte UTF-8 sequences, not as Java's modified UTF-8.
    static std::string jstring2string(jstring text);
    // The same with the caller's environment (a native entry has its own).
    static std::string jstring2string(JNIEnv* env, jstring text);
    // A new local reference the caller deletes; null without a JVM or on failure.
    static jstring newStringUTF(const std::string& text);
    static jstring newStringUTF(JNIEnv* env, const std::string& text);

    // One argument of a call, converted to the type its signature gives at that place.
    class Arg {
      public:
        Arg(bool v) : kind_(Kind::Integer), i_(v ? 1 : 0) {}
        Arg(int v) : kind_(Kind::Integer), i_(v) {}
        Arg(long v) : kind_(Kind::Integer), i_(v) {}
        Arg(long long v) : kind_(Kind::Integer), i_(v) {}
        Arg(unsigned v) : kind_(Kind::Integer), i_(v) {}
        Arg(float v) : kind_(Kind::Real), d_(v) {}
        Arg(double v) : kind_(Kind::Real), d_(v) {}
        Arg(const char* v) : kind_(Kind::Text), s_(v ? v : "") {}
        Arg(const std::string& v) : kind_(Kind::Text), s_(v) {}
        Arg(jobject v) : kind_(Kind::Object), o_(v) {}

      private:
        friend class JniHelper;
        enum class Kind { Integer, Real, Text, Object };
        Kind kind_;
        std::int64_t i_ = 0;
        double d_ = 0.0;
        std::string s_;
        jobject o_ = nullptr;
    };

    // Static calls by class path, method name and signature. A missing class or method,
    // arguments that do not fit the signature, or an exception thrown by the method give
    // the default (nothing, false, 0, 0.0, ""). Strings are passed as new Java strings
    // and deleted after the call, as are the class and a returned string.
    template <typename... A>
    static void callStaticVoidMethod(const char* classPath, const char* method,
                                     const char* signature, const A&... args) {
        jvalue r;
        call(Ret::Void, classPath, method, signature, {Arg(args)...}, r, nullptr);
    }
    template <typename... A>
    static bool callStaticBooleanMethod(const char* classPath, const char* method,
                                        const char* signature, const A&... args) {
        jvalue r;
        return call(Ret::Boolean, classPath, method, signature, {Arg(args)...}, r, nullptr) &&
               r.z == JNI_TRUE;
    }
    template <typename... A>
    static int callStaticIntMethod(const char* classPath, const char* method, const char* signature,
                                   const A&... args) {
        jvalue r;
        return call(Ret::Int, classPath, method, signature, {Arg(args)...}, r, nullptr) ? r.i : 0;
    }
    template <typename... A>
    static float callStaticFloatMethod(const char* classPath, const char* method,
                                       const char* signature, const A&... args) {
        jvalue r;
        return call(Ret::Float, classPath, method, signature, {Arg(args)...}, r, nullptr) ? r.f
                                                                                          : 0.0f;
    }
    template <typename... A>
    static double callStaticDoubleMethod(const char* classPath, const char* method,
                                         const char* signature, const A&... args) {
        jvalue r;
        return call(Ret::Double, classPath, method, signature, {Arg(args)...}, r, nullptr) ? r.d
                                                                                           : 0.0;
    }
    // A returned Java string as UTF-8; "" for null.
    template <typename... A>
    static std::string callStaticStringMethod(const char* classPath, const char* method,
                                              const char* signature, const A&... args) {
        jvalue r;
        std::string text;
        call(Ret::Object, classPath, method, signature, {Arg(args)...}, r, &text);
        return text;
    }

    // The same calls, telling whether the method ran: false, with `result` left as it was,
    // when the class or method is missing, the arguments do not fit or the method threw.
    // For callers whose default is not 0 or "" (a getter with a caller's default value).
    template <typename... A>
    static bool tryCallStaticVoidMethod(const char* classPath, const char* method,
                                        const char* signature, const A&... args) {
        jvalue r;
        return call(Ret::Void, classPath, method, signature, {Arg(args)...}, r, nullptr);
    }
    template <typename... A>
    static bool tryCallStaticBooleanMethod(bool& result, const char* classPath, const char* method,
                                           const char* signature, const A&... args) {
        jvalue r;
        if (!call(Ret::Boolean, classPath, method, signature, {Arg(args)...}, r, nullptr))
            return false;
        result = r.z == JNI_TRUE;
        return true;
    }
    template <typename... A>
    static bool tryCallStaticIntMethod(int& result, const char* classPath, const char* method,
                                       const char* signature, const A&... args) {
        jvalue r;
        if (!call(Ret::Int, classPath, method, signature, {Arg(args)...}, r, nullptr)) return false;
        result = r.i;
        return true;
    }
    template <typename... A>
    static bool tryCallStaticFloatMethod(float& result, const char* classPath, const char* method,
                                         const char* signature, const A&... args) {
        jvalue r;
        if (!call(Ret::Float, classPath, method, signature, {Arg(args)...}, r, nullptr))
            return false;
        result = r.f;
        return true;
    }
    template <typename... A>
    static bool tryCallStaticDoubleMethod(double& result, const char* classPath, const char* method,
                                          const char* signature, const A&... args) {
        jvalue r;
        if (!call(Ret::Double, classPath, method, signature, {Arg(args)...}, r, nullptr))
            return false;
        result = r.d;
        return true;
    }
    // A returned null string counts as a call made: `result` becomes "".
    template <typename... A>
    static bool tryCallStaticStringMethod(std::string& result, const char* classPath,
                                          const char* method, const char* signature,
                                          const A&... args) {
        jvalue r;
        std::string text;
        if (!call(Ret::Object, classPath, method, signature, {Arg(args)...}, r, &text))
            return false;
        result = std::move(text);
        return true;
    }

    // Clears a pending exception; true when there was one.
    static bool clearException(JNIEnv* env);

  private:
    enum class Ret { Void, Boolean, Int, Float, Double, Object };
    static bool call(Ret ret, const char* classPath, const char* method, const char* signature,
                     const std::vector<Arg>& args, jvalue& result, std::string* text);
};

}  // namespace eng
