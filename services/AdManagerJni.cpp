/*
 * Carries ad events from Java threads to the ad manager. Each entry turns its JNI arguments into
 * plain C++ values, wraps them in a lambda that calls one AdManager handler, and gives that lambda
 * to the main-thread queue. No state is kept here, so entries may overlap on different threads,
 * and the manager is reached only from the queued lambda.
 */
#include "services/AdManagerJni.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/jni/JniHelper.h"
#include "platform/thread/MainThreadQueue.h"
#include "services/AdManager.h"

namespace {

// The Java string as UTF-8, read on the calling thread; "" for null.
std::string Text(JNIEnv* env, jstring text) { return eng::JniHelper::jstring2string(env, text); }

// Runs the report on the main thread: now when called there, else at the next frame.
void OnMainThread(std::function<void(AdManager&)> report) {
    // The manager is looked up when the report runs, not when it is queued, so Instance() too is
    // called on the main thread. Moving the report spares a copy of its captured strings.
    eng::MainThreadQueue::instance().perform(
        [report = std::move(report)] { report(*AdManager::Instance()); });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnAdShow(
    JNIEnv* env, jclass, jstring provider, jstring placement) {
    // The capture initialisers run here, before the hand-over. They must: env belongs to this
    // thread and the jstring references end with this call, so the lambda may hold only the
    // std::string copies.
    OnMainThread([p = Text(env, provider), where = Text(env, placement)](AdManager& ads) {
        ads.OnJavaAdShow(p, where);
    });
}

JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnAdHide(
    JNIEnv* env, jclass, jstring provider, jstring placement) {
    OnMainThread([p = Text(env, provider), where = Text(env, placement)](AdManager& ads) {
        ads.OnJavaAdHide(p, where);
    });
}

JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnVideoAdCompleted(
    JNIEnv*, jclass, jboolean notRewarded) {
    // The flag keeps Java's sense: true means that no reward was earned.
    OnMainThread(
        [flag = notRewarded == JNI_TRUE](AdManager& ads) { ads.OnJavaVideoAdCompleted(flag); });
}

JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_AdManager_nativeOnVungleInitialized(JNIEnv*, jclass) {
    OnMainThread([](AdManager& ads) { ads.OnVungleInitialized(); });
}

JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnVungleAdCompleted(
    JNIEnv* env, jclass, jboolean notRewarded, jstring placementId) {
    OnMainThread([flag = notRewarded == JNI_TRUE, id = Text(env, placementId)](AdManager& ads) {
        ads.OnJavaVungleAdCompleted(flag, id);
    });
}

JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnAdLoaded(
    JNIEnv* env, jclass, jstring provider, jstring kind) {
    OnMainThread([p = Text(env, provider), k = Text(env, kind)](AdManager& ads) {
        ads.OnJavaAdLoaded(p, k);
    });
}

JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnAdLoadFailed(
    JNIEnv* env, jclass, jstring provider, jstring placement) {
    OnMainThread([p = Text(env, provider), where = Text(env, placement)](AdManager& ads) {
        ads.OnJavaAdLoadFailed(p, where);
    });
}

}  // extern "C"
