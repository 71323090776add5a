package org.merivand.host;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;

/**
 * The host's own checks and messages for the native side's tests: each call answers what the
 * host printed meanwhile (both streams), or the check's answer.
 */
public final class HostChecks {
    private HostChecks() {}

    private interface Step {
        void run() throws Exception;
    }

    private static String printed(Step step) {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        PrintStream[] old = Out.redirect(new PrintStream(bytes, true, StandardCharsets.UTF_8));
        try {
            step.run();
        } catch (Exception e) {
            Out.line("threw " + e);
        } finally {
            Out.restore(old);
        }
        return bytes.toString(StandardCharsets.UTF_8);
    }

    /** Opens the store kept in that file, puts one key, and answers what was printed. */
    public static String openStoreAndPut(String file, String key, String value) {
        return printed(() -> {
            KeyValueStore store = KeyValueStore.open(Path.of(file));
            store.put(key, value);
            Out.line("store " + store.snapshot());
        });
    }

    /** Why the folder will not do as the assets; "" when it will. */
    public static String checkAssets(String dir) {
        String why = Folders.checkAssets(Path.of(dir));
        return why == null ? "" : why;
    }

    /** Why the folder will not do as the writable folder; "" when it will. */
    public static String prepareWritable(String dir, boolean fresh) {
        String why = Folders.prepareWritable(Path.of(dir), fresh);
        return why == null ? "" : why;
    }

    public static String stamp(long millis, long frame) {
        return Out.stamp(millis, frame);
    }

    /** Runs a script on the engine of this process, the still-running lines as often as asked. */
    public static String runScript(String text, float dt, double progressEverySeconds) {
        return printed(() -> {
            Host host = new Host(dt, 0);
            host.setProgressEvery(progressEverySeconds);
            Out.line("outcome " + host.run(Script.parse("script", text)));
        });
    }
}
