package eng.test;

// Static methods of every return type for the JNI helper's tests.
public final class JniProbe {
    private JniProbe() {}

    public static void touch(String what) {
        Recorder.record("touch(" + what + ")");
    }

    public static boolean isEven(int n) {
        return n % 2 == 0;
    }

    public static int add(int a, int b) {
        return a + b;
    }

    public static float half(float x) {
        return x / 2.0f;
    }

    public static double scale(double x, double by) {
        return x * by;
    }

    public static String concat(String a, String b) {
        return a + b;
    }

    public static String nothing() {
        return null;
    }

    public static Object anObject() {
        Recorder.record("anObject()");
        return new Object();
    }

    public static String echo(String s) {
        return s;
    }

    // The code points of s in hexadecimal, separated by blanks: Java's own view.
    public static String codePoints(String s) {
        StringBuilder out = new StringBuilder();
        s.codePoints().forEach(cp -> {
            if (out.length() > 0) out.append(' ');
            out.append(Integer.toHexString(cp));
        });
        return out.toString();
    }

    // Every primitive type once, as Java sees it.
    public static String describe(boolean z, byte b, char c, short s, int i, long j, float f,
                                  double d, String text) {
        return z + " " + b + " " + (int) c + " " + s + " " + i + " " + j + " " + f + " " + d
                + " " + text;
    }

    public static int fail(int n) {
        throw new IllegalStateException("probe failure " + n);
    }

    public static void failVoid() {
        throw new IllegalStateException("probe failure");
    }
}
