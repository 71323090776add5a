package org.merivand.host;

/** What the desktop host asks of the engine beyond the phone's bridge. */
public final class EngineProbe {
    private EngineProbe() {}

    /**
     * The centre of the node a path names, in window pixels; null if none. A step is a node
     * name or a scene member name, "a/b" looks inside the match of a, "NAME#k" is the k-th
     * visible match in drawing order (the front-most without it).
     */
    public static native float[] nativeFindNode(String path);

    /** Why a path names no node; null when it names one. */
    public static native String nativeWhyNotFound(String path);

    /** A command the game carries out: {"ok" or "failed", what to print or why}. */
    public static native String[] nativeCommand(String[] words);

    /** The running scene's node tree, one line a node. */
    public static native String nativeDumpTree();

    /** The engine's settings store as a JSON object. */
    public static native String nativeDumpSettings();

    /** The package name the engine reports (asked back of the Java side). */
    public static native String nativePackageName();

    /** Waits until the pictures being decoded have been handed to the engine thread. */
    public static native void nativeSettleAsyncLoads();

    /** Seeds the engine's random engine and the C library's generator. */
    public static native void nativeSeedRandom(int seed);

    /** When the library's load entry began, on System.nanoTime's clock; 0 when it did not run. */
    public static native long nativeLibraryEntryNanos();

    /** The game time and frame number the engine's log lines are stamped with. */
    public static native void nativeSetLogClock(long millis, long frame);
}
