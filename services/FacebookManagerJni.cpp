/*
 * Carries the Java side's results over to the main thread. Each entry turns its JNI arguments into
 * plain C++ values on the calling thread, packs them into a closure and queues it; the closure
 * then calls the matching operation of the manager. Nothing is stored here, and no entry returns a
 * value to Java.
 */
#include "services/FacebookManagerJni.h"

#include <functional>
#include <string>
#include <utility>

#include "framework/GameManagerBase.h"
#include "platform/jni/JniHelper.h"
#include "platform/thread/MainThreadQueue.h"
#include "services/FacebookManager.h"

namespace {

// The Java string as UTF-8, read on the calling thread; "" for null.
std::string Text(JNIEnv* env, jstring text) { return eng::JniHelper::jstring2string(env, text); }

// Runs the result on the main thread: now when called there, else at the next frame.
void OnMainThread(std::function<void(FacebookManager&)> result) {
    // The manager is looked up inside the queued closure, so Instance() is called, and if need be
    // creates the object, when the closure runs and not on the Java thread.
    eng::MainThreadQueue::instance().perform(
        [result = std::move(result)] { result(*FacebookManager::Instance()); });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_FacebookManager_nativeOnLogin(JNIEnv*, jclass, jboolean ok) {
    // The comparison turns the jboolean, an 8-bit integer type, into a real bool before it is
    // captured.
    OnMainThread([ok = ok != JNI_FALSE](FacebookManager& f) { f.NativeOnLogin(ok); });
}

JNIEXPORT void JNICALL Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchMeDetails(
    JNIEnv*, jclass, jboolean ok) {
    OnMainThread([ok = ok != JNI_FALSE](FacebookManager& f) { f.NativeOnFetchMeDetails(ok); });
}

JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchFriendsDetails(JNIEnv*, jclass,
                                                                              jboolean ok) {
    OnMainThread([ok = ok != JNI_FALSE](FacebookManager& f) { f.NativeOnFetchFriendsDetails(ok); });
}

JNIEXPORT void JNICALL Java_com_emberwombatgames_android_FacebookManager_nativeOnGameRequestResult(
    JNIEnv* env, jclass, jint result, jstring ids) {
    // The capture reads the string at once, while the entry is still running. A jstring argument
    // is a local reference, valid only on this thread until the entry returns, so capturing the
    // jstring itself would leave the closure with a dead reference.
    OnMainThread([result = static_cast<int>(result), ids = Text(env, ids)](FacebookManager& f) {
        f.NativeOnGameRequestResult(result, ids);
    });
}

JNIEXPORT void JNICALL Java_com_emberwombatgames_android_FacebookManager_nativeOnShareResult(
    JNIEnv* env, jclass, jboolean ok, jstring text) {
    OnMainThread([ok = ok != JNI_FALSE, text = Text(env, text)](FacebookManager&) {
        // Tested when the closure runs, as the game manager may be absent by then; the share
        // result is then dropped.
        if (GameManagerBase* manager = GameManagerBase::Instance())
            manager->OnNativeFacebookShareResult(ok, text);
    });
}

JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchPendingGameRequests(JNIEnv*, jclass,
                                                                                   jboolean ok) {
    OnMainThread(
        [ok = ok != JNI_FALSE](FacebookManager& f) { f.NativeOnFetchPendingGameRequests(ok); });
}

JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchPendingGameRequest(
    JNIEnv* env, jclass, jstring requestId, jstring from, jstring message, jstring data) {
    // All four strings are copied into the closure, which owns them until the main thread has
    // passed them on.
    OnMainThread([id = Text(env, requestId), from = Text(env, from), message = Text(env, message),
                  data = Text(env, data)](FacebookManager& f) {
        f.NativeOnFetchPendingGameRequest(id, from, message, data);
    });
}

JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_FacebookManager_nativeOnDeletePendingGameRequest(
    JNIEnv* env, jclass, jboolean ok, jstring requestId) {
    OnMainThread([ok = ok != JNI_FALSE, id = Text(env, requestId)](FacebookManager& f) {
        f.NativeOnDeletePendingGameRequest(ok, id);
    });
}

}  // extern "C"
