package org.merivand.host;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/**
 * The host's lines on standard output, in UTF-8 whatever the locale, flushed at once so that
 * they interleave with the engine's log in the order they happened.
 */
public final class Out {
    private Out() {}

    private static final PrintStream OUT =
            new PrintStream(new FileOutputStream(FileDescriptor.out), true, StandardCharsets.UTF_8);

    public static void line(String text) {
        OUT.println(text);
    }

    public static void host(String text) {
        OUT.println("host: " + text);
    }
}
