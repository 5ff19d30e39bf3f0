package com.emberwombatgames.android;

import eng.test.Recorder;

// The app's utilities as native code sees them. Answers are programmed through
// Recorder.setAnswer("Utilities.<method>", value); calls are recorded.
public final class Utilities {
    private Utilities() {}

    public static void setPackageName(String name) {
        Recorder.setAnswer("Utilities.getAppPackageName", name);
    }

    public static String getAppPackageName() {
        Recorder.record("Utilities.getAppPackageName()");
        return Recorder.answer("Utilities.getAppPackageName", "com.emberwombatgames.test");
    }

    public static String getPackageName() {
        Recorder.record("Utilities.getPackageName()");
        return Recorder.answer("Utilities.getAppPackageName", "com.emberwombatgames.test");
    }

    public static boolean isTablet() {
        Recorder.record("Utilities.isTablet()");
        return Recorder.answerBoolean("Utilities.isTablet", false);
    }

    public static String getAppVersionString() {
        Recorder.record("Utilities.getAppVersionString()");
        return Recorder.answer("Utilities.getAppVersionString", "1.0");
    }

    public static String getAppBuildString() {
        Recorder.record("Utilities.getAppBuildString()");
        return Recorder.answer("Utilities.getAppBuildString", "1");
    }

    public static String generateUUID() {
        Recorder.record("Utilities.generateUUID()");
        return Recorder.answer("Utilities.generateUUID", "00000000-0000-4000-8000-000000000000");
    }

    public static void quitApp() {
        Recorder.record("Utilities.quitApp()");
    }

    public static void sendEmail(String to, String subject, String body) {
        Recorder.record("Utilities.sendEmail(" + to + ", " + subject + ", " + body + ")");
    }

    public static double getTimeIntervalFromDateInLocalTime(String date, String format) {
        Recorder.record("Utilities.getTimeIntervalFromDateInLocalTime(" + date + ", " + format + ")");
        return Recorder.answerDouble("Utilities.getTimeIntervalFromDateInLocalTime", 0.0);
    }

    public static double getGetTimeIntervalBetweenDates(String from, String to) {
        Recorder.record("Utilities.getGetTimeIntervalBetweenDates(" + from + ", " + to + ")");
        return Recorder.answerDouble("Utilities.getGetTimeIntervalBetweenDates", 0.0);
    }

    public static String timeToDate(double seconds) {
        Recorder.record("Utilities.timeToDate(" + seconds + ")");
        return Recorder.answer("Utilities.timeToDate", "");
    }
}
