#pragma once

#include <jni.h>

// The native entries of the app's Java social-network bridge
// (com.emberwombatgames.android.FacebookManager). Each may be called on any thread: it reads
// its strings there (a null string is "") and hands the result to the main thread, where
// the social-network manager stores it and answers the requester (the share result goes to
// the game manager).
extern "C" {

// (Z)V
JNIEXPORT void JNICALL Java_com_emberwombatgames_android_FacebookManager_nativeOnLogin(JNIEnv* env,
                                                                                       jclass cls,
                                                                                       jboolean ok);
// (Z)V: the player's details can be read from the Java side.
JNIEXPORT void JNICALL Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchMeDetails(
    JNIEnv* env, jclass cls, jboolean ok);
// (Z)V: the friends' details can be read from the Java side.
JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchFriendsDetails(JNIEnv* env,
                                                                              jclass cls,
                                                                              jboolean ok);
// (ILjava/lang/String;)V: 1 sent to the users `ids` (split at ","), 0 cancelled, -1 failed.
JNIEXPORT void JNICALL Java_com_emberwombatgames_android_FacebookManager_nativeOnGameRequestResult(
    JNIEnv* env, jclass cls, jint result, jstring ids);
// (ZLjava/lang/String;)V: the network's own share ended; `text` is its error.
JNIEXPORT void JNICALL Java_com_emberwombatgames_android_FacebookManager_nativeOnShareResult(
    JNIEnv* env, jclass cls, jboolean ok, jstring text);
// (Z)V: the pending requests reported before this are all there are.
JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchPendingGameRequests(JNIEnv* env,
                                                                                   jclass cls,
                                                                                   jboolean ok);
// (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V: one pending
// request: its id, then three texts of the Java side's.
JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_FacebookManager_nativeOnFetchPendingGameRequest(
    JNIEnv* env, jclass cls, jstring requestId, jstring from, jstring message, jstring data);
// (ZLjava/lang/String;)V
JNIEXPORT void JNICALL
Java_com_emberwombatgames_android_FacebookManager_nativeOnDeletePendingGameRequest(
    JNIEnv* env, jclass cls, jboolean ok, jstring requestId);

}  // extern "C"
