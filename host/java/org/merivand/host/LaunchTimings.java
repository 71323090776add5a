package org.merivand.host;

import java.time.Instant;
import java.util.Locale;
import java.util.Optional;

/**
 * How long a launch takes, for --timings. Four moments: the process start (the system's, whole
 * milliseconds as the process table gives it), the host asking for the library, the library's
 * entry (its load entry begins, after the system has loaded it and what it links), the library
 * loaded (its load entry done), and the first frame drawn. Apart from the process start they
 * are read on the monotonic clock, which the library's entry is stamped with as well.
 */
final class LaunchTimings {
    private final long askedNanos;
    private final long askedWallMillis;
    private long loadedNanos;

    private LaunchTimings(long askedNanos, long askedWallMillis) {
        this.askedNanos = askedNanos;
        this.askedWallMillis = askedWallMillis;
    }

    static LaunchTimings atLibraryRequest() {
        return new LaunchTimings(System.nanoTime(), System.currentTimeMillis());
    }

    void libraryLoaded() {
        loadedNanos = System.nanoTime();
    }

    /** The line, at the first frame. */
    String firstFrame() {
        long frameNanos = System.nanoTime();
        long entryNanos = EngineProbe.nativeLibraryEntryNanos();
        if (entryNanos <= 0) entryNanos = askedNanos; // an engine that does not stamp it
        Optional<Instant> start = ProcessHandle.current().info().startInstant();
        String sinceStart = start.map(s -> String.format(Locale.ROOT, "%d ms", askedWallMillis - s.toEpochMilli()))
                .orElse("an unknown time");
        return String.format(Locale.ROOT,
                "timings: library asked for %s after the process start; its entry %.1f ms and loaded %.1f ms "
                        + "after that; first frame %.1f ms after the library's entry",
                sinceStart, (entryNanos - askedNanos) / 1e6, (loadedNanos - askedNanos) / 1e6,
                (frameNanos - entryNanos) / 1e6);
    }
}
