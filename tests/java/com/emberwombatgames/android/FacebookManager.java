package com.emberwombatgames.android;

import eng.test.Recorder;

// The social-network bridge as native code sees it. Answers come from
// Recorder.setAnswer("FacebookManager.<method>", value); calls are recorded.
public final class FacebookManager {
    private FacebookManager() {}

    public static void init() {
        Recorder.record("FacebookManager.init()");
    }

    public static void logIn() {
        Recorder.record("FacebookManager.logIn()");
    }

    public static void logOut() {
        Recorder.record("FacebookManager.logOut()");
    }

    public static void fetchPendingGameRequests() {
        Recorder.record("FacebookManager.fetchPendingGameRequests()");
    }

    public static boolean isLoggedIn() {
        Recorder.record("FacebookManager.isLoggedIn()");
        return Recorder.answerBoolean("FacebookManager.isLoggedIn", false);
    }

    public static String getMeUserId() {
        Recorder.record("FacebookManager.getMeUserId()");
        return Recorder.answer("FacebookManager.getMeUserId", "");
    }

    public static String getMeDetails() {
        Recorder.record("FacebookManager.getMeDetails()");
        return Recorder.answer("FacebookManager.getMeDetails", "");
    }

    public static int getFetchedFriendsCount() {
        Recorder.record("FacebookManager.getFetchedFriendsCount()");
        return Recorder.answerInt("FacebookManager.getFetchedFriendsCount", 0);
    }

    public static String getFetchedFriendDetails(int index) {
        Recorder.record("FacebookManager.getFetchedFriendDetails(" + index + ")");
        return Recorder.answer("FacebookManager.getFetchedFriendDetails(" + index + ")", "");
    }

    public static void fetchMeDetails(String fields) {
        Recorder.record("FacebookManager.fetchMeDetails(" + fields + ")");
    }

    public static void fetchFriendsDetails(String fields) {
        Recorder.record("FacebookManager.fetchFriendsDetails(" + fields + ")");
    }

    public static void appEvent(String name) {
        Recorder.record("FacebookManager.appEvent(" + name + ")");
    }

    public static void deletePendingGameRequest(String id) {
        Recorder.record("FacebookManager.deletePendingGameRequest(" + id + ")");
    }

    public static void gameRequest(String title, String message, String to, boolean frictionless) {
        Recorder.record("FacebookManager.gameRequest(" + title + ", " + message + ", " + to + ", "
                + frictionless + ")");
    }

    public static void gameRequestActionSend(String title, String message, String object,
                                             boolean frictionless) {
        Recorder.record("FacebookManager.gameRequestActionSend(" + title + ", " + message + ", "
                + object + ", " + frictionless + ")");
    }

    public static void gameRequestActionSend(String title, String message, String object,
                                             String to) {
        Recorder.record("FacebookManager.gameRequestActionSend(" + title + ", " + message + ", "
                + object + ", " + to + ")");
    }

    public static void gameRequestActionAskFor(String title, String message, String object,
                                               boolean frictionless) {
        Recorder.record("FacebookManager.gameRequestActionAskFor(" + title + ", " + message + ", "
                + object + ", " + frictionless + ")");
    }

    // Reports as the app's bridge makes them, through the native entry "nativeOn" + `entry`;
    // `flag`, `n` and the strings `a` to `d` are its arguments, in order, as it takes them.
    public static void report(String entry, boolean flag, int n, String a, String b, String c,
                              String d) {
        switch (entry) {
            case "Login": nativeOnLogin(flag); break;
            case "FetchMeDetails": nativeOnFetchMeDetails(flag); break;
            case "FetchFriendsDetails": nativeOnFetchFriendsDetails(flag); break;
            case "GameRequestResult": nativeOnGameRequestResult(n, a); break;
            case "ShareResult": nativeOnShareResult(flag, a); break;
            case "FetchPendingGameRequests": nativeOnFetchPendingGameRequests(flag); break;
            case "FetchPendingGameRequest": nativeOnFetchPendingGameRequest(a, b, c, d); break;
            case "DeletePendingGameRequest": nativeOnDeletePendingGameRequest(flag, a); break;
            default: throw new IllegalArgumentException("no entry " + entry);
        }
    }

    // The same report from a thread of the bridge's own (as its UI thread would), waited for.
    public static void reportFromThread(String entry, boolean flag, int n, String a, String b,
                                        String c, String d) {
        Thread thread = new Thread(() -> report(entry, flag, n, a, b, c, d));
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            throw new IllegalStateException(e);
        }
    }

    // The native side's entries; a test binds them with RegisterNatives.
    public static native void nativeOnLogin(boolean success);
    public static native void nativeOnFetchMeDetails(boolean success);
    public static native void nativeOnFetchFriendsDetails(boolean success);
    public static native void nativeOnGameRequestResult(int result, String text);
    public static native void nativeOnShareResult(boolean success, String text);
    public static native void nativeOnFetchPendingGameRequests(boolean success);
    public static native void nativeOnFetchPendingGameRequest(String id, String from,
                                                              String message, String data);
    public static native void nativeOnDeletePendingGameRequest(boolean success, String id);
}
