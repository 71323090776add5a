package org.merivand.host;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Locale;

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
        /** The run without a script got to the level map. */
        REACHED_MAP(0),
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
    private Outcome stopped; // null while the run goes on
    private long progressEveryNanos = (long) (PROGRESS_EVERY_SECONDS * 1e9);
    private Runnable onFirstFrame;

    // Frames a person can see (all off unless asked for).
    private boolean drawing;
    private Path shotsDir;
    private int shotEvery = 1;
    private boolean window;
    private long realStart = -1;

    /** secondsLimit: the game time after which the run ends; 0 or less for none. */
    public Host(float dt, double secondsLimit) {
        this.dt = dt;
        this.frameLimit = secondsLimit > 0 ? Math.round(secondsLimit / dt) : Long.MAX_VALUE;
    }

    /** The first frame drawn must have a running scene, or the game could not start. */
    public void requireRunningScene() {
        sceneRequired = true;
    }

    /** Called once, right after the first frame is drawn. */
    public void onFirstFrame(Runnable action) {
        onFirstFrame = action;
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

    /**
     * Frames are drawn (the engine's drawing has been started): shots may be taken; with a
     * folder every Nth frame is written there as frame-000123.png; with the window every frame
     * is shown in it and the steps keep to real time.
     */
    public void drawFrames(Path shots, int every, boolean inWindow) {
        drawing = true;
        shotsDir = shots;
        shotEvery = Math.max(1, every);
        window = inWindow;
    }

    /**
     * Runs frames for that much game time; false when the time limit, a failure or the closed
     * window stopped it.
     */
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
            if (ticks >= frameLimit || stopped != null) return false;
            ticks++;
            AdNetwork.beginFrame(dt);
            // Lines logged during this frame carry its time and number.
            long millis = Math.round(time() * 1000);
            Out.setClock(millis, ticks);
            EngineProbe.nativeSetLogClock(millis, ticks);
            if (!inBackground) {
                // Pictures decode at the pace of frames, not of the machine: a run is the same
                // on every computer.
                EngineProbe.nativeSettleAsyncLoads();
                EngineBridge.nativeRender(dt);
                BattleProbe.nativeAfterFrame(ticks);
                framesDrawn++;
                if (framesDrawn == 1) {
                    if (onFirstFrame != null) onFirstFrame.run();
                    checkStarted();
                }
                if (stopped == null) afterFrame();
            }
            // The ad networks' reports of the frame reach the engine at its end.
            AdNetwork.endFrame();
            long now = System.nanoTime();
            if (now - lastWord >= progressEveryNanos && i + 1 < frames) {
                lastWord = now;
                Out.host(String.format(Locale.ROOT, "still running%s: %.3f of %.3f s of game time done",
                        what == null ? "" : " (" + what + ")", (i + 1) * (double) dt, frames * (double) dt));
            }
        }
        return stopped == null;
    }

    private void checkStarted() {
        if (!sceneRequired || !EngineProbe.nativeDumpTree().isEmpty()) return;
        stop(Outcome.NOT_STARTED,
                "the game could not start: it shows no loading screen (the engine's log above says why)");
        Out.host(failure);
    }

    private void stop(Outcome outcome, String why) {
        stopped = outcome;
        failure = why;
    }

    /** Runs until the time limit (or the window is closed). */
    public Outcome runToLimit() {
        if (frameLimit == Long.MAX_VALUE) {
            while (advance(dt)) {}
        } else {
            advance(frameLimit - ticks, "--seconds " + format(frameLimit * (double) dt));
        }
        return stopped != null ? stopped : Outcome.TIME_UP;
    }

    /**
     * Runs until the level map is shown, or the time limit passes first (then TIME_UP: the
     * caller tells an early end asked for from a level map never reached).
     */
    public Outcome runToMap() {
        if (!BattleProbe.nativeWatch("map", "-")) {
            failure = "the battle harness cannot watch for the level map";
            return Outcome.FAILED;
        }
        long lastWord = System.nanoTime();
        while (!BattleProbe.nativeWatchMet()) {
            if (!advance(1, null)) return stopped != null ? stopped : Outcome.TIME_UP;
            long now = System.nanoTime();
            if (now - lastWord >= progressEveryNanos) {
                lastWord = now;
                Out.host(String.format(Locale.ROOT, "still playing to the level map: %.3f s of game time done",
                        time()));
            }
        }
        return Outcome.REACHED_MAP;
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
                        if (stopped != null) return stopped;
                        Out.host("time limit reached during line " + command.line);
                        return Outcome.TIME_UP;
                    }
                    break;
                }
                case TAP:
                    if (!tap(command.text)) {
                        failure = "line " + command.line + " could not be carried out: "
                                + whyNotFound(command.text);
                        return Outcome.FAILED;
                    }
                    break;
                case JAVA: {
                    String why = java(command.words);
                    if (why != null) {
                        failure = "line " + command.line + " could not be carried out: " + why;
                        return Outcome.FAILED;
                    }
                    break;
                }
                case GAME:
                case SHOT: {
                    String why = command.kind == Script.Kind.GAME ? game(command.words) : shot(command.text);
                    if (why != null) {
                        failure = "line " + command.line + " could not be carried out: " + why;
                        return Outcome.FAILED;
                    }
                    break;
                }
                case BATTLE: {
                    String why = battle(command.words);
                    if (why != null) {
                        failure = "line " + command.line + " could not be carried out: " + why;
                        return Outcome.FAILED;
                    }
                    break;
                }
                case UNTIL: {
                    Outcome outcome = until(command);
                    if (outcome != null) return outcome;
                    break;
                }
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

    /**
     * Frames until the wait of an "until" line is met; null when it is, else how the run ends:
     * failed, naming the wait, when its time runs out first.
     */
    private Outcome until(Script.Command command) {
        String wait = "line " + command.line + ": " + command;
        if (!BattleProbe.nativeWatch(command.words[0], command.words[1])) {
            failure = wait + " could not be carried out: the battle harness does not know the wait";
            return Outcome.FAILED;
        }
        long frames = Math.round(command.number / dt);
        long lastWord = System.nanoTime();
        for (long i = 0; i < frames; i++) {
            if (BattleProbe.nativeWatchMet()) return null;
            if (!advance(1, null)) {
                if (stopped != null) return stopped;
                Out.host("time limit reached during line " + command.line);
                return Outcome.TIME_UP;
            }
            long now = System.nanoTime();
            if (now - lastWord >= progressEveryNanos) {
                lastWord = now;
                Out.host(String.format(Locale.ROOT, "still waiting (%s): %.3f s of game time done", wait,
                        (i + 1) * (double) dt));
            }
        }
        if (BattleProbe.nativeWatchMet()) return null;
        failure = wait + " timed out: " + (command.words[0].equals("state")
                ? "the battle never reached state " + command.words[1]
                : "no log line held \"" + command.words[1] + "\"")
                + " within " + format(command.number) + " s";
        return Outcome.FAILED;
    }

    /** A command of the battle harness; its dumps are printed as they are. Null when done. */
    public static String battle(String... words) {
        return battle(true, words);
    }

    /** The same, saying nothing when done unless it is a dump. */
    public static String battle(boolean say, String... words) {
        return answered(BattleProbe.nativeCommand(words), say, words);
    }

    /** The end of the run: the save goes into the event log. */
    public void finish() {
        BattleProbe.nativeFinish(ticks);
    }

    // --- frames a person can see ---------------------------------------------------------------

    private void afterFrame() {
        if (shotsDir != null && framesDrawn % shotEvery == 0) {
            Path file = shotsDir.resolve(String.format(Locale.ROOT, "frame-%06d.png", framesDrawn));
            String why = writeShot(file);
            if (why != null) {
                stop(Outcome.FAILED,
                        "frame " + framesDrawn + " could not be written as " + file + ": " + why);
                return;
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
                case Frames.CLOSED:
                    Out.host("the window was closed");
                    stopped = Outcome.WINDOW_CLOSED;
                    break;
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

    /** The last frame drawn as a PNG file; null when written, else why not. */
    public String shot(String file) {
        Path path = Path.of(file).toAbsolutePath().normalize();
        String why = null;
        if (!drawing) {
            why = "frames are not being drawn";
        } else if (framesDrawn == 0) {
            why = "no frame has been drawn yet";
        } else {
            why = writeShot(path);
        }
        if (why != null) {
            Out.host("shot: cannot write " + path + ": " + why);
            return "cannot write the shot " + path + ": " + why;
        }
        Out.host("shot " + path);
        return null;
    }

    /** Writes the last frame drawn; null when written, else why not, in plain words. */
    private static String writeShot(Path path) {
        Path folder = path.getParent();
        if (folder != null && !Files.isDirectory(folder)) return "there is no folder " + folder;
        if (Files.isDirectory(path)) return "a folder of that name is in the way";
        if (folder != null && !Files.isWritable(folder)) return "permission denied";
        if (!Frames.nativeWriteShot(path.toString())) return "the engine's log above says why";
        return null;
    }


    private static String whyNotFound(String path) {
        String why = EngineProbe.nativeWhyNotFound(path);
        return why != null ? why : "no visible node named \"" + path + "\" in the running scene";
    }

    /**
     * A command the game carries out; a dump's text is printed as it is, anything else as a
     * host line. Null when done, else why not.
     */
    public static String game(String... words) {
        return game(true, words);
    }

    /** The same, saying nothing when done unless it is a dump. */
    public static String game(boolean say, String... words) {
        return answered(EngineProbe.nativeCommand(words), say, words);
    }

    /** What the game answered a command: a dump printed, else said when asked; null when done. */
    private static String answered(String[] answer, boolean say, String... words) {
        if (answer == null || answer.length < 2) return "the game did not answer " + String.join(" ", words);
        if (!"ok".equals(answer[0])) return answer[1];
        if (words[0].equals("dump")) {
            Out.line(answer[1]);
        } else if (say) {
            Out.host(String.join(" ", words) + ": " + answer[1]);
        }
        return null;
    }

    /** A command the Java side's stand-ins carry out (the ad networks, the network state). Null when done. */
    public static String java(String... words) {
        if (words[0].equals("network")) {
            common.platform.networkAvailable = words[1].equals("on");
            Out.host("network " + words[1] + ": the device " + (words[1].equals("on") ? "has" : "has no") + " network");
            return null;
        }
        if (words[0].equals("installed")) {
            for (int i = 1; i < words.length; i++) common.platform.addInstalledApp(words[i]);
            Out.host(String.join(" ", words) + ": " + (words.length - 1) + " more installed on the device");
            return null;
        }
        if (words[0].equals("message")) return message(words[1], words[2]);
        String[] answer = words[0].equals("ad") ? AdNetwork.adCommand(words) : AdNetwork.command(words);
        if (!"ok".equals(answer[0])) return answer[1];
        Out.host(String.join(" ", words) + ": " + answer[1]);
        return null;
    }

    /**
     * The Java side's message to the native side, raised from a thread of its own as the app's
     * broadcast receivers do; the native side takes it to the engine thread. Null when handed over.
     */
    private static String message(String name, String data) {
        Thread sender = new Thread(() -> common.platform.nativeSendMessage2Cpp(name, data), "message");
        sender.setDaemon(true);
        sender.start();
        try {
            sender.join(10_000);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        if (sender.isAlive()) return "message " + name + ": the native side did not take it within 10 s";
        Out.host("message " + name + " \"" + data + "\"");
        return null;
    }

    /** Down and up at the centre of the node a path names (a plain name: the front-most of it). */
    public boolean tap(String name) {
        float[] at = EngineProbe.nativeFindNode(name);
        if (at == null || at.length < 2) {
            Out.host("tap: " + whyNotFound(name));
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
            case "eventlog": {
                // What the SDK's event log handed the analytics relay, as it received it.
                java.util.List<String> records = common.platform.eventLogRecords();
                StringBuilder text = new StringBuilder(records.size() + " event log records");
                for (String record : records) text.append('\n').append(record);
                Out.line(text.toString());
                break;
            }
            case "adnet":
                Out.line(AdNetwork.dump());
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
