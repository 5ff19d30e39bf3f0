package eng.test;

import java.util.ArrayList;
import java.util.HashMap;

// The call log and programmed answers shared by the Java doubles. Native code reads
// and programs it through static calls.
public final class Recorder {
    private static final ArrayList<String> calls = new ArrayList<>();
    private static final HashMap<String, String> answers = new HashMap<>();

    private Recorder() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    // Every call recorded since the last take, one per line; the log is emptied.
    public static synchronized String takeCalls() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined;
    }

    public static synchronized int callCount() {
        return calls.size();
    }

    public static synchronized void setAnswer(String key, String value) {
        if (value == null) answers.remove(key);
        else answers.put(key, value);
    }

    // The method asked with `key` answers null (a String method) from now on.
    public static synchronized void setNullAnswer(String key) {
        answers.put(key, null);
    }

    public static synchronized void clearAnswers() {
        answers.clear();
    }

    // The programmed answer (null when set so), else the fallback.
    public static synchronized String answer(String key, String fallback) {
        return answers.containsKey(key) ? answers.get(key) : fallback;
    }

    public static boolean answerBoolean(String key, boolean fallback) {
        return Boolean.parseBoolean(answer(key, Boolean.toString(fallback)));
    }

    public static int answerInt(String key, int fallback) {
        return Integer.parseInt(answer(key, Integer.toString(fallback)));
    }

    public static float answerFloat(String key, float fallback) {
        return Float.parseFloat(answer(key, Float.toString(fallback)));
    }

    public static double answerDouble(String key, double fallback) {
        return Double.parseDouble(answer(key, Double.toString(fallback)));
    }
}
