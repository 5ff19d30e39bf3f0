#include "platform/jni/JniHelper.h"

#include <atomic>

#include "platform/log/Log.h"

namespace eng {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches, when the thread ends, a thread that getEnv attached.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local Attachment t_attachment;

// The parameter types of a method signature, one letter each ('L' also for arrays),
// and its return type. False for a malformed signature.
bool parseSignature(const char* signature, std::string& params, char& ret) {
    params.clear();
    if (!signature || *signature != '(') return false;
    const char* p = signature + 1;
    auto skipType = [&p](char& kind) {
        bool array = false;
        while (*p == '[') {
            array = true;
            ++p;
        }
        switch (*p) {
            case 'Z':
            case 'B':
            case 'C':
            case 'S':
            case 'I':
            case 'J':
            case 'F':
            case 'D':
                kind = array ? 'L' : *p;
                ++p;
                return true;
            case 'L':
                while (*p && *p != ';') ++p;
                if (*p != ';') return false;
                ++p;
                kind = 'L';
                return true;
            default:
                return false;
        }
    };
    while (*p && *p != ')') {
        char kind;
        if (!skipType(kind)) return false;
        params += kind;
    }
    if (*p != ')') return false;
    ++p;
    if (*p == 'V') {
        ret = 'V';
        ++p;
    } else if (!skipType(ret)) {
        return false;
    }
    return *p == '\0';
}

// UTF-8 to UTF-16; a malformed sequence gives U+FFFD.
std::u16string toUtf16(const std::string& in) {
    std::u16string out;
    out.reserve(in.size());
    std::size_t i = 0, n = in.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= n) {
                ok = false;
                break;
            }
            unsigned char d = static_cast<unsigned char>(in[i + k]);
            if ((d & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* JniHelper::getJavaVM() { return g_vm.load(); }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    t_attachment.vm = vm;
    return static_cast<JNIEnv*>(env);
}

bool JniHelper::clearException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                    const char* methodName, const char* signature) {
    info = JniMethodInfo{};
    if (!classPath || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = env->FindClass(classPath);
    if (clearException(env) || !cls) {
        if (cls) env->DeleteLocalRef(cls);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (clearException(env) || !method) {
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstring2string(jstring text) { return jstring2string(getEnv(), text); }

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    std::string out;
    if (!env || !text) return out;
    jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (clearException(env) || !chars) return out;
    out.reserve(static_cast<std::size_t>(length));
    for (jsize i = 0; i < length; ++i) {
        char32_t c = chars[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate
        }
        appendUtf8(out, c);
    }
    env->ReleaseStringChars(text, chars);
    return out;
}

jstring JniHelper::newStringUTF(const std::string& text) { return newStringUTF(getEnv(), text); }

jstring JniHelper::newStringUTF(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    std::u16string utf16 = toUtf16(text);
    jstring s = env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                               static_cast<jsize>(utf16.size()));
    if (clearException(env)) {
        if (s) env->DeleteLocalRef(s);
        return nullptr;
    }
    return s;
}

bool JniHelper::call(Ret ret, const char* classPath, const char* method, const char* signature,
                     const std::vector<Arg>& args, jvalue& result, std::string* text) {
    result.j = 0;
    std::string params;
    char retType = 0;
    if (!parseSignature(signature, params, retType)) {
        log("JniHelper: malformed signature %s for %s", signature ? signature : "(null)",
            method ? method : "(null)");
        return false;
    }
    static const char kRetTypes[] = {'V', 'Z', 'I', 'F', 'D', 'L'};
    // The string call reads the result as a Java string, so nothing else may come back.
    static const std::string kStringReturn = ")Ljava/lang/String;";
    std::string sig = signature;
    bool returnsString =
        sig.size() >= kStringReturn.size() &&
        sig.compare(sig.size() - kStringReturn.size(), std::string::npos, kStringReturn) == 0;
    if (retType != kRetTypes[static_cast<int>(ret)] || params.size() != args.size() ||
        (ret == Ret::Object && !returnsString)) {
        log("JniHelper: %s%s does not fit the call made", method ? method : "(null)", signature);
        return false;
    }

    JniMethodInfo info;
    if (!getStaticMethodInfo(info, classPath, method, signature)) return false;
    JNIEnv* env = info.env;

    // Convert the arguments to the signature's types; strings become local references.
    std::vector<jvalue> values(args.size());
    std::vector<jobject> made;
    bool fits = true;
    for (std::size_t i = 0; i < args.size() && fits; ++i) {
        const Arg& a = args[i];
        jvalue& v = values[i];
        char t = params[i];
        switch (a.kind_) {
            case Arg::Kind::Integer:
                switch (t) {
                    case 'Z':
                        v.z = a.i_ ? JNI_TRUE : JNI_FALSE;
                        break;
                    case 'B':
                        v.b = static_cast<jbyte>(a.i_);
                        break;
                    case 'C':
                        v.c = static_cast<jchar>(a.i_);
                        break;
                    case 'S':
                        v.s = static_cast<jshort>(a.i_);
                        break;
                    case 'I':
                        v.i = static_cast<jint>(a.i_);
                        break;
                    case 'J':
                        v.j = static_cast<jlong>(a.i_);
                        break;
                    case 'F':
                        v.f = static_cast<jfloat>(a.i_);
                        break;
                    case 'D':
                        v.d = static_cast<jdouble>(a.i_);
                        break;
                    default:
                        fits = false;
                }
                break;
            case Arg::Kind::Real:
                if (t == 'F') {
                    v.f = static_cast<jfloat>(a.d_);
                } else if (t == 'D') {
                    v.d = a.d_;
                } else {
                    fits = false;
                }
                break;
            case Arg::Kind::Text:
                if (t != 'L') {
                    fits = false;
                    break;
                }
                v.l = newStringUTF(env, a.s_);
                if (!v.l)
                    fits = false;
                else
                    made.push_back(v.l);
                break;
            case Arg::Kind::Object:
                if (t != 'L')
                    fits = false;
                else
                    v.l = a.o_;
                break;
        }
    }

    bool ok = fits;
    if (!fits) {
        log("JniHelper: the arguments of %s do not fit %s", method, signature);
    } else {
        const jvalue* a = values.empty() ? nullptr : values.data();
        switch (ret) {
            case Ret::Void:
                env->CallStaticVoidMethodA(info.classID, info.methodID, a);
                break;
            case Ret::Boolean:
                result.z = env->CallStaticBooleanMethodA(info.classID, info.methodID, a);
                break;
            case Ret::Int:
                result.i = env->CallStaticIntMethodA(info.classID, info.methodID, a);
                break;
            case Ret::Float:
                result.f = env->CallStaticFloatMethodA(info.classID, info.methodID, a);
                break;
            case Ret::Double:
                result.d = env->CallStaticDoubleMethodA(info.classID, info.methodID, a);
                break;
            case Ret::Object:
                result.l = env->CallStaticObjectMethodA(info.classID, info.methodID, a);
                break;
        }
        if (clearException(env)) {
            ok = false;
            if (ret == Ret::Object && result.l) env->DeleteLocalRef(result.l);
            result.j = 0;
        }
    }
    if (ok && ret == Ret::Object && result.l) {
        if (text) *text = jstring2string(static_cast<jstring>(result.l));
        env->DeleteLocalRef(result.l);
        result.l = nullptr;
    }
    for (jobject o : made) env->DeleteLocalRef(o);
    env->DeleteLocalRef(info.classID);
    return ok;
}

}  // namespace eng
