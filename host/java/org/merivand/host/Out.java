package org.merivand.host;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.Locale;

/**
 * The host's lines, in UTF-8 whatever the locale, flushed at once so that they interleave with
 * the engine's log in the order they happened. Log lines carry the host's clock, game time and
 * frame number, as the engine's lines do: "[ 12.350 s #741] host: ...".
 */
public final class Out {
    private Out() {}

    private static volatile PrintStream out = stream(FileDescriptor.out);
    private static volatile PrintStream err = stream(FileDescriptor.err);
    private static volatile long millis;
    private static volatile long frame;

    private static PrintStream stream(FileDescriptor fd) {
        return new PrintStream(new FileOutputStream(fd), true, StandardCharsets.UTF_8);
    }

    /** The game time in milliseconds and the frame number the run is at. */
    public static void setClock(long gameMillis, long frameNumber) {
        millis = gameMillis;
        frame = frameNumber;
    }

    public static String stamp() {
        return stamp(millis, frame);
    }

    /** The engine's log writes the same stamp (HostProbe::logStamp). */
    public static String stamp(long gameMillis, long frameNumber) {
        return String.format(Locale.ROOT, "[%3d.%03d s #%d] ", gameMillis / 1000, gameMillis % 1000,
                frameNumber);
    }

    /** Text as it is: help, dumps. */
    public static void line(String text) {
        out.println(text);
    }

    /** One of the host's log lines. */
    public static void host(String text) {
        out.println(stamp() + "host: " + text);
    }

    /** Why the run cannot go as asked, on standard error. */
    public static void error(String text) {
        err.println(stamp() + "merivand-host: " + text);
    }

    /** A bad command line or script, before anything ran: no clock to tell. */
    public static void usage(String text) {
        err.println("merivand-host: " + text);
    }

    /** For tests: both streams to one; the old ones come back with restore. */
    static PrintStream[] redirect(PrintStream both) {
        PrintStream[] old = {out, err};
        out = both;
        err = both;
        return old;
    }

    static void restore(PrintStream[] old) {
        out = old[0];
        err = old[1];
    }
}
