package org.merivand.host;

import java.nio.file.Path;

import org.merivand.engine.EngineBridge;

/**
 * One run of the engine on a headless surface: frames on a fixed time step, and the commands
 * of a script between them. Frames are not drawn while the app is in the background (the
 * surface is paused, as on the phone), but the host's clock still runs. With frames drawn
 * (see {@link #drawFrames}) each frame can be written as a PNG and shown in a window; with the
 * window the steps keep to real time.
 */
public final class Host {
    /** How a run ended. */
    public enum Outcome {
        /** The script ended, or asked to quit. */
        SCRIPT_ENDED(0),
        /** The game time that was asked for has passed. */
        TIME_UP(0),
        /** The window was closed. */
        WINDOW_CLOSED(0),
        /** A command could not be carried out. */
        FAILED(1);

        public final int exitCode;

        Outcome(int exitCode) {
            this.exitCode = exitCode;
        }
    }

    public static final int TOUCH_ID = 0;

    private final float dt;
    private final long frameLimit; // Long.MAX_VALUE: none
    private long ticks;
    private long framesDrawn;
    private boolean inBackground;

    // Frames a person can see (all off unless asked for).
    private boolean drawing;
    private Path shotsDir;
    private int shotEvery = 1;
    private boolean window;
    private boolean windowClosed;
    private boolean shotFailed;
    private long realStart = -1;

    /** secondsLimit: the game time after which the run ends; 0 or less for none. */
    public Host(float dt, double secondsLimit) {
        this.dt = dt;
        this.frameLimit = secondsLimit > 0 ? Math.round(secondsLimit / dt) : Long.MAX_VALUE;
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

    /**
     * Frames are drawn (the engine's drawing has been started): shots may be taken; with a
     * directory every Nth frame is written there as frame-000123.png; with the window every
     * frame is shown in it and the steps keep to real time.
     */
    public void drawFrames(Path shots, int every, boolean inWindow) {
        drawing = true;
        shotsDir = shots;
        shotEvery = Math.max(1, every);
        window = inWindow;
    }

    /** Runs frames for that much game time; false when the time limit (or the window) stopped it. */
    public boolean advance(double seconds) {
        long frames = Math.round(seconds / dt);
        for (long i = 0; i < frames; i++) {
            if (ticks >= frameLimit || windowClosed || shotFailed) return false;
            ticks++;
            if (!inBackground) {
                // Pictures decode at the pace of frames, not of the machine: a run is the same
                // on every computer.
                EngineProbe.nativeSettleAsyncLoads();
                EngineBridge.nativeRender(dt);
                framesDrawn++;
                afterFrame();
            }
        }
        return !windowClosed && !shotFailed;
    }

    /** Runs until the time limit (or the window is closed). */
    public Outcome runToLimit() {
        while (ticks < frameLimit && advance(dt)) {
            // frames
        }
        if (shotFailed) return Outcome.FAILED;
        return windowClosed ? Outcome.WINDOW_CLOSED : Outcome.TIME_UP;
    }

    // --- frames a person can see ---------------------------------------------------------------

    private void afterFrame() {
        if (shotsDir != null && framesDrawn % shotEvery == 0) {
            Path file = shotsDir.resolve(String.format("frame-%06d.png", framesDrawn));
            if (!Frames.nativeWriteShot(file.toString())) {
                Out.host("cannot write " + file);
                shotFailed = true;
            }
        }
        if (window) showInWindow();
    }

    private void showInWindow() {
        float[] events = Frames.nativeShowInWindow();
        for (int i = 0; events != null && i + 2 < events.length; i += 3) {
            float x = events[i + 1];
            float y = events[i + 2];
            switch ((int) events[i]) {
                case Frames.TOUCH_DOWN: EngineBridge.nativeTouchesBegin(TOUCH_ID, x, y); break;
                case Frames.TOUCH_MOVE:
                    EngineBridge.nativeTouchesMove(new int[] {TOUCH_ID}, new float[] {x}, new float[] {y});
                    break;
                case Frames.TOUCH_UP: EngineBridge.nativeTouchesEnd(TOUCH_ID, x, y); break;
                case Frames.BACK:
                    EngineBridge.nativeKeyEvent(EngineBridge.KEYCODE_BACK, true);
                    EngineBridge.nativeKeyEvent(EngineBridge.KEYCODE_BACK, false);
                    break;
                case Frames.CLOSED: windowClosed = true; break;
                default: break;
            }
        }
        // The game clock follows real time at the fixed frame time.
        long now = System.nanoTime();
        if (realStart < 0) realStart = now - (long) (ticks * (double) dt * 1e9);
        long due = realStart + (long) (ticks * (double) dt * 1e9);
        if (due > now) {
            try {
                Thread.sleep((due - now) / 1_000_000L, (int) ((due - now) % 1_000_000L));
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
    }

    /** The last frame drawn as a PNG file. */
    public boolean shot(String file) {
        if (!drawing) {
            Out.host("shot: frames are not being drawn");
            return false;
        }
        Path path = Path.of(file).toAbsolutePath().normalize();
        if (!Frames.nativeWriteShot(path.toString())) {
            Out.host("shot: cannot write " + path);
            return false;
        }
        Out.host("shot " + path);
        return true;
    }

    public Outcome run(Script script) {
        for (Script.Command command : script.commands) {
            if (ticks >= frameLimit) {
                Out.host("time limit reached before line " + command.line);
                return Outcome.TIME_UP;
            }
            switch (command.kind) {
                case WAIT:
                    if (!advance(command.number)) {
                        if (shotFailed) return Outcome.FAILED;
                        if (windowClosed) return Outcome.WINDOW_CLOSED;
                        Out.host("time limit reached during line " + command.line);
                        return Outcome.TIME_UP;
                    }
                    break;
                case TAP:
                    if (!tap(command.text)) return Outcome.FAILED;
                    break;
                case SHOT:
                    if (!shot(command.text)) return Outcome.FAILED;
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
