#pragma once

#include <jni.h>

// The native entries of the app's Java ad bridge (com.emberwombatgames.android.AdManager).
// Each may be called on any thread: it reads its strings there (a null string is "") and
// hands the report to the main thread, where the ad manager raises the game manager's ad
// events.
extern "C" {

// (Ljava/lang/String;Ljava/lang/String;)V: an ad of `provider` came on screen. Vungle names
// its ad by placement id, the other networks by placement.
JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnAdShow(
    JNIEnv* env, jclass cls, jstring provider, jstring placement);
// (Ljava/lang/String;Ljava/lang/String;)V: that ad was closed.
JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnAdHide(
    JNIEnv* env, jclass cls, jstring provider, jstring placement);
// (Z)V
JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnVideoAdCompleted(
    JNIEnv* env, jclass cls, jboolean notRewarded);
// ()V
JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_AdManager_nativeOnVungleInitialized(JNIEnv* env, jclass cls);
// (ZLjava/lang/String;)V
JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnVungleAdCompleted(
    JNIEnv* env, jclass cls, jboolean notRewarded, jstring placementId);
// (Ljava/lang/String;Ljava/lang/String;)V: an ad of kind `kind` is cached.
JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnAdLoaded(
    JNIEnv* env, jclass cls, jstring provider, jstring kind);
// (Ljava/lang/String;Ljava/lang/String;)V
JNIEXPORT void JNICALL Java_com_emberwombatgames_android_AdManager_nativeOnAdLoadFailed(
    JNIEnv* env, jclass cls, jstring provider, jstring placement);

}  // extern "C"
