package org.merivand.testing;

/** Static methods of every kind for the native side's tests to call. */
public final class JniFixture {
    private JniFixture() {}

    public static int voidCalls;
    public static String lastText = "";

    public static synchronized void reset() {
        voidCalls = 0;
        lastText = "";
    }

    public static synchronized void touch(String text) {
        voidCalls++;
        lastText = text;
    }

    public static boolean isPositive(int value) {
        return value > 0;
    }

    public static int add(int a, int b) {
        return a + b;
    }

    public static long shift(long value, int bits) {
        return value << bits;
    }

    public static float half(float value) {
        return value / 2;
    }

    public static double scale(double value, double factor) {
        return value * factor;
    }

    public static String greet(String name, boolean loud) {
        String text = "hello " + name;
        return loud ? text.toUpperCase() : text;
    }

    public static String nothing() {
        return null;
    }

    public static Object makeList(String first, String second) {
        return java.util.List.of(first, second);
    }

    public static int sizeOf(Object list) {
        return ((java.util.List<?>) list).size();
    }

    public static int codePointCount(String text) {
        return text.codePointCount(0, text.length());
    }

    public static int lengthInUnits(String text) {
        return text.length();
    }

    public static String fromCodePoints(int[] codePoints) {
        return new String(codePoints, 0, codePoints.length);
    }

    public static String fromCodePoint(int codePoint) {
        return new String(Character.toChars(codePoint));
    }

    public static String loneSurrogate() {
        return "a\uD83Db";
    }

    public static int fail(String message) {
        throw new IllegalStateException(message);
    }

    /** Threads the JVM knows by that name. */
    public static int threadsNamed(String name) {
        int n = 0;
        for (Thread t : Thread.getAllStackTraces().keySet())
            if (t.getName().equals(name)) n++;
        return n;
    }
}
