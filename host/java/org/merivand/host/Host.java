package org.merivand.host;

import java.util.Locale;

import org.merivand.engine.EngineBridge;

/**
 * One run of the engine on a headless surface: frames on a fixed time step, and the commands
 * of a script between them. Frames are not drawn while the app is in the background (the
 * surface is paused, as on the phone), but the host's clock still runs.
 */
public final class Host {
    /** How a run ended. */
    public enum Outcome {
        /** The script ended, or asked to quit. */
        SCRIPT_ENDED(0),
        /** The game time that was asked for has passed. */
        TIME_UP(0),
        /** A command could not be carried out. */
        FAILED(1),
        /** The game showed nothing: it could not start. */
        NOT_STARTED(1);

        public final int exitCode;

        Outcome(int exitCode) {
            this.exitCode = exitCode;
        }
    }

    public static final int TOUCH_ID = 0;

    /** Wall time between two lines that say a long stretch of frames is still running. */
    public static final double PROGRESS_EVERY_SECONDS = 10;

    private final float dt;
    private final long frameLimit; // Long.MAX_VALUE: none
    private long ticks;
    private long framesDrawn;
    private boolean inBackground;
    private boolean sceneRequired;
    private String failure;
    private long progressEveryNanos = (long) (PROGRESS_EVERY_SECONDS * 1e9);

    /** secondsLimit: the game time after which the run ends; 0 or less for none. */
    public Host(float dt, double secondsLimit) {
        this.dt = dt;
        this.frameLimit = secondsLimit > 0 ? Math.round(secondsLimit / dt) : Long.MAX_VALUE;
    }

    /** The first frame drawn must have a running scene, or the game could not start. */
    public void requireRunningScene() {
        sceneRequired = true;
    }

    /** For tests: how often (in wall time) a long stretch of frames says it is still running. */
    void setProgressEvery(double seconds) {
        progressEveryNanos = (long) (seconds * 1e9);
    }

    /** Why the run could not go on; null while it can. */
    public String failure() {
        return failure;
    }

    public void start(int width, int height) {
        EngineBridge.nativeInit(width, height);
    }

    public double time() {
        return ticks * (double) dt;
    }

    public long framesDrawn() {
        return framesDrawn;
    }

    /** Runs frames for that much game time; false when the time limit or a failure stopped it. */
    public boolean advance(double seconds) {
        return advance(Math.round(seconds / dt), null);
    }

    /**
     * Runs that many frames; a long stretch says every so often (in wall time) that it is still
     * running, and what it is ("line 3: wait 500").
     */
    private boolean advance(long frames, String what) {
        long lastWord = System.nanoTime();
        for (long i = 0; i < frames; i++) {
            if (ticks >= frameLimit || failure != null) return false;
            ticks++;
            // Lines logged during this frame carry its time and number.
            long millis = Math.round(time() * 1000);
            Out.setClock(millis, ticks);
            EngineProbe.nativeSetLogClock(millis, ticks);
            if (!inBackground) {
                // Pictures decode at the pace of frames, not of the machine: a run is the same
                // on every computer.
                EngineProbe.nativeSettleAsyncLoads();
                EngineBridge.nativeRender(dt);
                framesDrawn++;
                if (framesDrawn == 1) checkStarted();
            }
            long now = System.nanoTime();
            if (now - lastWord >= progressEveryNanos && i + 1 < frames) {
                lastWord = now;
                Out.host(String.format(Locale.ROOT, "still running%s: %.3f of %.3f s of game time done",
                        what == null ? "" : " (" + what + ")", (i + 1) * (double) dt, frames * (double) dt));
            }
        }
        return failure == null;
    }

    private void checkStarted() {
        if (!sceneRequired || !EngineProbe.nativeDumpTree().isEmpty()) return;
        failure = "the game could not start: it shows no loading screen (the engine's log above says why)";
        Out.host(failure);
    }

    /** Runs until the time limit. */
    public Outcome runToLimit() {
        if (frameLimit == Long.MAX_VALUE) {
            while (advance(dt)) {}
        } else {
            advance(frameLimit - ticks, "--seconds " + format(frameLimit * (double) dt));
        }
        return failure != null ? Outcome.NOT_STARTED : Outcome.TIME_UP;
    }

    private static String format(double seconds) {
        String text = String.format(Locale.ROOT, "%.3f", seconds);
        return text.replaceAll("\\.?0+$", "");
    }

    public Outcome run(Script script) {
        for (Script.Command command : script.commands) {
            if (ticks >= frameLimit) {
                Out.host("time limit reached before line " + command.line);
                return Outcome.TIME_UP;
            }
            switch (command.kind) {
                case WAIT: {
                    String what = "line " + command.line + ": wait " + format(command.number);
                    if (!advance(Math.round(command.number / dt), what)) {
                        if (failure != null) return Outcome.NOT_STARTED;
                        Out.host("time limit reached during line " + command.line);
                        return Outcome.TIME_UP;
                    }
                    break;
                }
                case TAP:
                    if (!tap(command.text)) {
                        failure = "line " + command.line + " could not be carried out: no visible node "
                                + "named \"" + command.text + "\" in the running scene";
                        return Outcome.FAILED;
                    }
                    break;
                case TOUCH_DOWN:
                    EngineBridge.nativeTouchesBegin(TOUCH_ID, command.x, command.y);
                    break;
                case TOUCH_MOVE:
                    EngineBridge.nativeTouchesMove(new int[] {TOUCH_ID}, new float[] {command.x},
                            new float[] {command.y});
                    break;
                case TOUCH_UP:
                    EngineBridge.nativeTouchesEnd(TOUCH_ID, command.x, command.y);
                    break;
                case BACKGROUND:
                    background();
                    break;
                case FOREGROUND:
                    foreground();
                    break;
                case BACK:
                    EngineBridge.nativeKeyEvent(EngineBridge.KEYCODE_BACK, true);
                    EngineBridge.nativeKeyEvent(EngineBridge.KEYCODE_BACK, false);
                    break;
                case DUMP:
                    dump(command.text);
                    break;
                case QUIT:
                    Out.host("quit at line " + command.line);
                    return Outcome.SCRIPT_ENDED;
                default:
                    throw new IllegalStateException("unhandled command " + command);
            }
        }
        return Outcome.SCRIPT_ENDED;
    }

    /** Down and up at the centre of the front-most visible node of that name. */
    public boolean tap(String name) {
        float[] at = EngineProbe.nativeFindNode(name);
        if (at == null || at.length < 2) {
            Out.host("tap: no visible node named \"" + name + "\" in the running scene");
            return false;
        }
        Out.host("tap \"" + name + "\" at (" + at[0] + ", " + at[1] + ")");
        EngineBridge.nativeTouchesBegin(TOUCH_ID, at[0], at[1]);
        EngineBridge.nativeTouchesEnd(TOUCH_ID, at[0], at[1]);
        return true;
    }

    public void background() {
        if (inBackground) {
            Out.host("already in the background");
            return;
        }
        inBackground = true;
        EngineBridge.nativeOnPause();
    }

    public void foreground() {
        if (!inBackground) {
            Out.host("already in the foreground");
            return;
        }
        inBackground = false;
        EngineBridge.nativeOnResume();
    }

    public static void dump(String what) {
        switch (what) {
            case "settings":
                Out.line(EngineProbe.nativeDumpSettings());
                break;
            case "tree": {
                String tree = EngineProbe.nativeDumpTree();
                Out.line(tree.isEmpty() ? "(no running scene)" : tree.stripTrailing());
                break;
            }
            case "package":
                Out.line(EngineProbe.nativePackageName());
                break;
            default:
                throw new IllegalArgumentException("nothing to dump named " + what);
        }
    }

    /**
     * Runs a script's text against the engine that is already running in this process (for
     * programs that drive the engine themselves). Returns the exit code the host would give.
     */
    public static int runScriptText(String text, float dt) {
        try {
            Script script = Script.parse("script", text);
            return new Host(dt, 0).run(script).exitCode;
        } catch (Script.SyntaxError e) {
            Out.host(e.getMessage());
            return Main.EXIT_USAGE;
        }
    }
}
