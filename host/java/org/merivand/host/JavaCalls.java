package org.merivand.host;

import java.util.ArrayDeque;
import java.util.Set;
import java.util.TreeSet;

/**
 * What the native side called of the Java stand-ins, one line a call: the class's short name,
 * the method and its arguments, for example {@code platform.getIntForKey("k", 5)}. Texts are
 * quoted, floats keep their point. The record keeps the latest calls only, so a long host run
 * does not grow it without end. A method can be told to throw, to show what the native side
 * does about a Java exception. Each call also keeps the time of the host's frame clock it was made
 * at ({@link #setTime}), which {@link #takeTimed} shows.
 */
public final class JavaCalls {
    private JavaCalls() {}

    public static final int CAPACITY = 10000;

    private static final ArrayDeque<String> calls = new ArrayDeque<>();
    private static final ArrayDeque<Double> times = new ArrayDeque<>();
    private static final Set<String> throwing = new TreeSet<>();
    private static double now;

    /** Records one call; throws when the method was told to. */
    public static void record(String owner, String method, Object... args) {
        StringBuilder line = new StringBuilder(owner).append('.').append(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            line.append(show(args[i]));
        }
        line.append(')');
        boolean fail;
        synchronized (JavaCalls.class) {
            if (calls.size() == CAPACITY) {
                calls.removeFirst();
                times.removeFirst();
            }
            calls.addLast(line.toString());
            times.addLast(now);
            fail = throwing.contains(owner + "." + method);
        }
        if (fail) throw new IllegalStateException("stand-in told to throw from " + owner + "." + method);
    }

    /** The calls recorded since the last take, one a line, and forgets them. */
    public static synchronized String take() {
        String text = String.join("\n", calls);
        calls.clear();
        times.clear();
        return text;
    }

    /** The same, each line after its time in seconds ("[1.500] AdUtils.preload(\"k\")"). */
    public static synchronized String takeTimed() {
        StringBuilder text = new StringBuilder();
        java.util.Iterator<Double> time = times.iterator();
        for (String call : calls) {
            if (text.length() > 0) text.append('\n');
            text.append(String.format(java.util.Locale.ROOT, "[%.3f] ", time.next())).append(call);
        }
        calls.clear();
        times.clear();
        return text.toString();
    }

    /** The time of the host's frame clock that the next calls are made at. */
    public static synchronized void setTime(double seconds) {
        now = seconds;
    }

    /** No method of the class ("AdUtils") throws any more. */
    public static synchronized void stopThrowing(String owner) {
        throwing.removeIf(method -> method.startsWith(owner + "."));
    }

    /** From now on the method ("platform.getCountryCode") throws after recording its call. */
    public static synchronized void throwFrom(String ownerAndMethod) {
        throwing.add(ownerAndMethod);
    }

    public static synchronized void reset() {
        calls.clear();
        times.clear();
        throwing.clear();
    }

    private static String show(Object value) {
        if (value == null) return "null";
        if (value instanceof String) return quote((String) value);
        return value.toString();
    }

    private static String quote(String text) {
        StringBuilder out = new StringBuilder(text.length() + 2).append('"');
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            switch (c) {
                case '"': out.append("\\\""); break;
                case '\\': out.append("\\\\"); break;
                case '\n': out.append("\\n"); break;
                default: out.append(c);
            }
        }
        return out.append('"').toString();
    }
}
