package org.merivand.host;

/**
 * The host's battle harness in the engine library: the event log polled after every frame,
 * the autopilot, presses by handler name and the waits of a script.
 */
public final class BattleProbe {
    private BattleProbe() {}

    /** After every frame drawn: the event log looks, then the autopilot acts. */
    public static native void nativeAfterFrame(long frame);

    /** The end of the run: the save goes into the event log. */
    public static native void nativeFinish(long frame);

    /**
     * A command of the harness: press HANDLER, autopilot on|off, safe on|off, events FILE,
     * dump battle, dump events. Answers {"ok" or "failed", what to print or why}.
     */
    public static native String[] nativeCommand(String[] words);

    /** Starts a wait: kind "state" (argument N) or "log" (argument TEXT); false if not one. */
    public static native boolean nativeWatch(String kind, String argument);

    /** Whether the wait started last is met. */
    public static native boolean nativeWatchMet();
}
