package org.merivand.host;

import java.time.Instant;
import java.util.Locale;
import java.util.Optional;

/**
 * How long a launch takes, for --timings: the library's entry (the moment the host asks for the
 * library) after the process start, then the library loaded and the first frame drawn, both
 * after the library's entry. The process start is the system's (whole milliseconds, as the
 * process table gives it); the rest is the monotonic clock.
 */
final class LaunchTimings {
    private final long entryNanos;
    private final long entryWallMillis;
    private long loadedNanos;

    private LaunchTimings(long entryNanos, long entryWallMillis) {
        this.entryNanos = entryNanos;
        this.entryWallMillis = entryWallMillis;
    }

    static LaunchTimings atLibraryEntry() {
        return new LaunchTimings(System.nanoTime(), System.currentTimeMillis());
    }

    void libraryLoaded() {
        loadedNanos = System.nanoTime();
    }

    /** The line, at the first frame. */
    String firstFrame() {
        long frameNanos = System.nanoTime();
        Optional<Instant> start = ProcessHandle.current().info().startInstant();
        String sinceStart = start.map(s -> String.format(Locale.ROOT, "%d ms", entryWallMillis - s.toEpochMilli()))
                .orElse("unknown");
        return String.format(Locale.ROOT,
                "timings: library entry %s after the process start; library loaded %.1f ms, "
                        + "first frame %.1f ms after the library's entry",
                sinceStart, (loadedNanos - entryNanos) / 1e6, (frameNanos - entryNanos) / 1e6);
    }
}
