package org.merivand.host;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

import common.platform;
import org.merivand.engine.EngineBridge;
import org.merivand.engine.EngineHelper;

/**
 * The desktop host: plays the app's Java side for the engine's library on a headless surface.
 * Exit codes: 0 when the run ended as asked; 1 when the game could not start or could not save
 * at all, frames asked for could not be drawn or written, or a script command could not be
 * carried out (the last line says why), or a run without a script did not get to the level map
 * (the last line says where it stopped); 2 for a bad command line or script, or a window asked
 * for without a display.
 */
public final class Main {
    private Main() {}

    public static final int EXIT_OK = 0;
    public static final int EXIT_FAILED = 1;
    public static final int EXIT_USAGE = 2;

    /** How the engine's log is printed (HostProbe::kLogProperty). */
    static final String LOG_PROPERTY = "merivand.log";

    /**
     * The host's copy of the gateway addresses, in the writable folder under a name the SDK keeps
     * for itself (no download or archive may replace it); the SDK reads it only because the host
     * names it.
     */
    static final String GATEWAYS_FILE = "KorvathGateways.json";
    static final long GATEWAYS_MAX_BYTES = 1 << 20;

    /** The map level a first-time player's run plays before the level map. */
    static final int FIRST_MAP_LEVEL = 1;

    /** How much game time a run without a script has to get to the level map. */
    static final double MAP_LIMIT_SECONDS = 1200;

    static final String DEFAULT_WRITABLE = System.getProperty("merivand.writable", "writable");

    static final class Options {
        String writable = DEFAULT_WRITABLE;
        boolean fresh;
        String assets = System.getProperty("merivand.assets", "assets");
        String library = System.getProperty("merivand.library", "libmerivand.so");
        Long seed;
        Integer appVersion;
        Integer firstVersion;
        float dt = 1.0f / 60.0f;
        Double seconds;
        int width = 640;
        int height = 1280;
        String packageName = EngineHelper.DEFAULT_PACKAGE_NAME;
        String script;
        Long clock;
        String zone = "UTC";
        String shots;
        Integer shotEvery;
        boolean window;
        String gateways;
        byte[] gatewayBytes; // checked as they were read: what is copied
        boolean quiet;
        boolean autopilot;
        boolean safe;
        String events;
        boolean timings;
        boolean help;
    }

    static final class UsageError extends Exception {
        private static final long serialVersionUID = 1L;

        UsageError(String message) {
            super(message);
        }
    }

    /** What one option does with its value (null for an option without one). */
    private interface Setter {
        void set(Options options, String value) throws UsageError;
    }

    /** One option: its name, the value it takes (null: none), its help, and what it sets. */
    private static final class Option {
        final String name;
        final String value;
        final String help;
        final Setter setter;

        Option(String name, String value, String help, Setter setter) {
            this.name = name;
            this.value = value;
            this.help = help;
            this.setter = setter;
        }
    }

    // The options in the order --help lists them; a help text's "\n" starts an indented line.
    private static final List<Option> OPTIONS = List.of(
            new Option("--writable", "DIR",
                    "the writable folder, kept between runs\n(default: " + DEFAULT_WRITABLE + ")",
                    (o, v) -> o.writable = v),
            new Option("--fresh", null, "empty the writable folder first: a first-time player",
                    (o, v) -> o.fresh = true),
            new Option("--assets", "DIR", "the asset root (default: the built sample content)",
                    (o, v) -> o.assets = v),
            new Option("--seed", "N", "seed the engine's random engine and the C library's", (o, v) -> {
                long seed = integer(v, "--seed");
                if (seed < 0 || seed > 0xFFFFFFFFL) throw new UsageError("--seed takes 0 to 4294967295");
                o.seed = seed;
            }),
            new Option("--app-version", "N", "the app's version code the Java side reports (default 1)",
                    (o, v) -> o.appVersion = versionCode(v, "--app-version")),
            new Option("--first-version", "N",
                    "the version this install was first installed with (default: the first\n"
                            + "run's --app-version); with a later --app-version, the launch\n"
                            + "migrates the game database as after an update",
                    (o, v) -> o.firstVersion = versionCode(v, "--first-version")),
            new Option("--dt", "SECONDS", "the fixed frame time (default 1/60)", (o, v) -> {
                double dt = decimal(v, "--dt");
                if (!(dt > 0 && dt <= 1)) throw new UsageError("--dt takes a time above 0 and up to 1 s");
                o.dt = (float) dt;
            }),
            new Option("--seconds", "S",
                    "stop after S seconds of game time (an early end, exit 0);\nwithout a script "
                            + "or a window the run plays the first-time path\nwith --autopilot and --safe "
                            + "to the level map (exit 1 when it is not\nthere within "
                            + (int) MAP_LIMIT_SECONDS + " s)",
                    (o, v) -> {
                        double s = decimal(v, "--seconds");
                        if (!(s > 0)) throw new UsageError("--seconds takes a time above 0");
                        o.seconds = s;
                    }),
            new Option("--width", "W", "the surface's width in pixels (default 640)",
                    (o, v) -> o.width = size(v, "--width")),
            new Option("--height", "H", "the surface's height in pixels (default 1280)",
                    (o, v) -> o.height = size(v, "--height")),
            new Option("--package", "NAME", "the app's package name", (o, v) -> {
                if (!v.matches("[A-Za-z0-9_.]+"))
                    throw new UsageError("a package name is letters, digits, '_' and '.'");
                o.packageName = v;
            }),
            new Option("--script", "FILE",
                    "commands to run: wait S, tap PATH (NAME, a/b, NAME#k),\n"
                            + "touch down|move|up X Y, background, foreground, back, show FILE,\n"
                            + "set KEY VALUE, give equip ID [RARITY], clock +S | at EPOCH,\n"
                            + "ad PAGE ready|none,\n"
                            + "ad next reward|close|reward-close|refuse|defer,\n"
                            + "ad deliver reward|close,\n"
                            + "adnet load KEY ok|error [FLAG] [MSG]|continue|silent [after S],\n"
                            + "adnet failed KEY, adnet show KEY STEPS (pause,show,click@2,\n"
                            + "reward@5,close@6 or none), adnet price KEY VALUE|error|silent\n"
                            + "[after S] [cpm TEXT], adnet mode queued|sync,\n"
                            + "adnet throw METHOD...|none, network on|off, installed PKG...,\n"
                            + "message NAME DATA (a message of the Java side to the native one),\n"
                            + "dump settings|tree|package|eventlog|sounds|\n"
                            + "analytics|battle|events|adnet, dump table NAME, press HANDLER,\n"
                            + "autopilot on|off, until state N S, until log TEXT S (a wait that\n"
                            + "fails the run when S seconds pass first), shot FILE (the current\n"
                            + "frame as a PNG), quit",
                    (o, v) -> o.script = v),
            new Option("--clock", "EPOCH",
                    "the wall clock the game and its SDK read starts at EPOCH (seconds\n"
                            + "since 1970) and runs with the game time of the frames run",
                    (o, v) -> {
                        long epoch = integer(v, "--clock");
                        if (epoch < 0 || epoch > 253402300799L)
                            throw new UsageError("--clock takes seconds since 1970, 0 to 253402300799");
                        o.clock = epoch;
                    }),
            new Option("--tz", "ZONE", "the time zone of the game's local dates (default UTC)", (o, v) -> {
                // A zone the JDK knows by region name; its name is handed to the C library.
                if (!v.matches("[A-Za-z][A-Za-z0-9_+\\-]*(/[A-Za-z0-9_+\\-]+)*"))
                    throw new UsageError("--tz takes a zone name such as UTC or Europe/Paris");
                boolean known;
                try {
                    // An offset such as GMT+2 comes back renamed, and the C library reads its
                    // sign the other way round: only region names are taken.
                    known = java.time.ZoneId.of(v).getId().equals(v);
                } catch (java.time.DateTimeException e) {
                    known = false;
                }
                if (!known) throw new UsageError("--tz: no time zone named '" + v + "'");
                o.zone = v;
            }),
            new Option("--shots", "DIR", "draw the frames and write each as DIR/frame-000123.png",
                    (o, v) -> o.shots = v),
            new Option("--shot-every", "N", "with --shots, write only every Nth frame", (o, v) -> {
                long every = integer(v, "--shot-every");
                if (every < 1 || every > 1_000_000)
                    throw new UsageError("--shot-every takes 1 to 1000000 frames");
                o.shotEvery = (int) every;
            }),
            new Option("--window", null,
                    "show the frames in a window (needs a display): the mouse is the\n"
                            + "finger, Escape the back key, and the game clock keeps to real time;\n"
                            + "the run goes on until the window is closed, unless --seconds or a\n"
                            + "script ends it",
                    (o, v) -> o.window = true),
            new Option("--gateways", "FILE",
                    "the SDK's gateway addresses (a JSON object of service to\nhttp(s) address), "
                            + "copied into the writable folder as " + GATEWAYS_FILE,
                    (o, v) -> {
                        o.gateways = v;
                        o.gatewayBytes = gatewayFile(v);
                    }),
            new Option("--autopilot", null,
                    "the autopilot plays the battles: it presses what moves a battle\n"
                            + "on and slides the plane under the enemies, through touches",
                    (o, v) -> o.autopilot = true),
            new Option("--safe", null, "the player's plane takes no damage", (o, v) -> o.safe = true),
            new Option("--events", "FILE",
                    "write the battle's event log to FILE: JSON lines keyed by frame,\n"
                            + "the save at the end",
                    (o, v) -> o.events = v),
            new Option("--library", "FILE", "the engine library to load", (o, v) -> o.library = v),
            new Option("--quiet", null, "print only the host's own lines and errors, not the engine's log",
                    (o, v) -> o.quiet = true),
            new Option("--timings", null,
                    "after the first frame, one line of how long the launch took: the\n"
                            + "library asked for after the process start, its entry and its\n"
                            + "load after that, and the first frame after the library's entry",
                    (o, v) -> o.timings = true),
            new Option("--help", null, "this text (also -h)", (o, v) -> o.help = true));

    static final String USAGE = usage();

    private static String usage() {
        List<String> lines = new ArrayList<>();
        lines.add("usage: merivand-host [options]");
        for (Option option : OPTIONS) {
            String head = "  " + option.name + (option.value == null ? "" : " " + option.value);
            String[] help = option.help.split("\n");
            lines.add(String.format("%-20s %s", head, help[0]));
            for (int i = 1; i < help.length; i++) lines.add(String.format("%-20s %s", "", help[i]));
        }
        lines.add("Every log line starts with the game time and frame number: [ 12.350 s #741].");
        lines.add("Exit codes: 0 the run ended as asked; 1 the game could not start or could not save,");
        lines.add("frames could not be drawn or written, or a script command could not be carried out");
        lines.add("(the last line says why); 2 a bad command line or script, or --window without a");
        lines.add("display.");
        lines.add("A run without a script exits 1 when it did not get to the level map (the last line");
        lines.add("says where it stopped).");
        return String.join("\n", lines);
    }

    public static void main(String[] args) {
        System.exit(run(args));
    }

    static int run(String[] args) {
        Options options;
        try {
            options = parse(args);
        } catch (UsageError e) {
            // The cause alone, so that the usage does not scroll it away.
            Out.usage(e.getMessage() + " (see --help)");
            return EXIT_USAGE;
        }
        if (options.help) {
            Out.line(USAGE);
            return EXIT_OK;
        }
        Script script = null;
        try {
            if (options.script != null) script = Script.read(Path.of(options.script));
        } catch (Script.SyntaxError e) {
            Out.usage(e.getMessage());
            return EXIT_USAGE;
        } catch (IOException e) {
            Out.usage("cannot read the script " + options.script + ": " + Reasons.of(e));
            return EXIT_USAGE;
        }
        if (options.window && !hasDisplay()) {
            Out.usage("--window needs a display, and there is none (DISPLAY and WAYLAND_DISPLAY are unset)");
            return EXIT_USAGE;
        }

        Path assets = Path.of(options.assets).toAbsolutePath().normalize();
        String noAssets = Folders.checkAssets(assets);
        if (noAssets != null) return failed("the game could not start: no assets: " + noAssets);
        Path writable = Path.of(options.writable).toAbsolutePath().normalize();
        String noSaving = Folders.prepareWritable(writable, options.fresh);
        if (noSaving != null)
            return failed("the game could not save at all: the writable folder " + noSaving);

        if (options.gatewayBytes != null) {
            try {
                Path copy = writable.resolve(GATEWAYS_FILE);
                Path temp = writable.resolve(GATEWAYS_FILE + ".tmp");
                Files.write(temp, options.gatewayBytes);
                Files.move(temp, copy, StandardCopyOption.REPLACE_EXISTING);
            } catch (IOException e) {
                Out.usage("cannot copy the gateway addresses " + options.gateways + ": " + Reasons.of(e));
                return EXIT_USAGE;
            }
        }

        // The Java side's state first: the library's entry may already ask for it.
        platform.reset();
        platform.deviceResolution = options.width + "x" + options.height;
        platform.openStore(writable.toString());
        if (options.appVersion != null) platform.appVersion = options.appVersion;
        if (options.firstVersion != null) platform.setFirstVersion(options.firstVersion);
        EngineHelper.setPackageName(options.packageName);

        String library = Path.of(options.library).toAbsolutePath().toString();
        // Read by the library as it loads, so that its first line carries the clock already.
        System.setProperty(LOG_PROPERTY, options.quiet ? "host-quiet" : "host");
        LaunchTimings timings = options.timings ? LaunchTimings.atLibraryRequest() : null;
        try {
            NativeLibrary.load(library);
        } catch (UnsatisfiedLinkError e) {
            if (!new File(library).isFile())
                return failed("the game could not start: the engine library " + library + " does not exist");
            return failed("the game could not start: the engine library " + library + " cannot be loaded: "
                    + e.getMessage());
        }
        if (timings != null) timings.libraryLoaded();
        Out.host("engine loaded from " + NativeLibrary.getSource());
        EngineBridge.nativeSetPaths(assets.toString() + "/", writable.toString() + "/");
        if (options.seed != null) EngineProbe.nativeSeedRandom((int) options.seed.longValue());
        // Before the launch: it reads dates already.
        String noClock = Host.game(false, "clock", "zone", options.zone);
        if (noClock == null && options.clock != null)
            noClock = Host.game(false, "clock", "fixed", Long.toString(options.clock));
        if (noClock != null) return failed("the game could not start: its clock cannot be set: " + noClock);
        Path gateways = writable.resolve(GATEWAYS_FILE);
        if (Files.isRegularFile(gateways)) {
            String noGateways = Host.game(false, "gateways", gateways.toString());
            if (noGateways != null) return failed("the run could not be set up: " + noGateways);
        }
        // Without a script or a window the run plays the first-time path to the level map.
        boolean toMap = script == null && !options.window;
        String noHarness = null;
        if (options.events != null) noHarness = Host.battle(false, "events", options.events);
        if (noHarness == null && (options.safe || toMap)) noHarness = Host.battle(false, "safe", "on");
        if (noHarness == null && (options.autopilot || toMap))
            noHarness = Host.battle(false, "autopilot", "on");
        if (noHarness == null && toMap) noHarness = Host.battle(false, "account", "on");
        if (noHarness != null) return failed("the run could not be set up: " + noHarness);

        // A window runs until it is closed, unless told otherwise.
        double limit = options.seconds != null ? options.seconds : (toMap ? MAP_LIMIT_SECONDS : 0.0);
        Host host = new Host(options.dt, limit);
        host.requireRunningScene();
        if (timings != null) host.onFirstFrame(() -> Out.host(timings.firstFrame()));
        int framesSetUp = setUpFrames(options, script, host);
        if (framesSetUp != EXIT_OK) return framesSetUp;
        host.start(options.width, options.height);
        Host.Outcome outcome = script != null ? host.run(script) : toMap ? host.runToMap() : host.runToLimit();
        if (options.window) Frames.nativeCloseWindow();
        host.finish();
        Out.host(String.format(Locale.ROOT, "run ended (%s) after %.3f s of game time, %d frames drawn",
                outcome.name().toLowerCase().replace('_', ' '), host.time(), host.framesDrawn()));
        if (host.failure() != null) return failed(host.failure());
        if (toMap && outcome == Host.Outcome.TIME_UP && options.seconds == null)
            return failed(String.format(Locale.ROOT, "the level map was not reached within %.0f s of game time: "
                    + "the run stopped %s", MAP_LIMIT_SECONDS, where()));
        if (outcome == Host.Outcome.REACHED_MAP) {
            // The map alone proves nothing: the battles the run announces must have been played.
            String notPlayed = toMap ? Host.battle(false, "played", Integer.toString(FIRST_MAP_LEVEL)) : null;
            if (notPlayed != null)
                return failed("the run got to the level map without playing map level " + FIRST_MAP_LEVEL
                        + " whole: " + notPlayed);
            Out.host("the run got to the level map");
        }
        return outcome.exitCode;
    }

    /** Where the run is, for the line that says where it stopped. */
    private static String where() {
        String[] answer = BattleProbe.nativeCommand(new String[] {"where"});
        return answer != null && answer.length == 2 && "ok".equals(answer[0]) ? answer[1] : "(unknown)";
    }

    /** The run's last line says why it failed. */
    private static int failed(String why) {
        Out.error(why);
        return EXIT_FAILED;
    }

    static Options parse(String[] args) throws UsageError {
        Options o = new Options();
        for (int i = 0; i < args.length; i++) {
            String name = args[i].equals("-h") ? "--help" : args[i];
            Option option = OPTIONS.stream().filter(opt -> opt.name.equals(name)).findFirst()
                    .orElseThrow(() -> new UsageError("unknown option " + name));
            String value = null;
            if (option.value != null) {
                if (++i >= args.length) throw new UsageError(name + " needs a value");
                value = args[i];
            }
            option.setter.set(o, value);
        }
        if (o.shotEvery != null && o.shots == null) throw new UsageError("--shot-every needs --shots DIR");
        return o;
    }

    // --- frames a person can see (drawing, shots, the window) -----------------------------------

    private static boolean hasDisplay() {
        String x = System.getenv("DISPLAY");
        String wayland = System.getenv("WAYLAND_DISPLAY");
        return (x != null && !x.isEmpty()) || (wayland != null && !wayland.isEmpty());
    }

    /** Starts drawing when shots or the window ask for frames; an exit code when that fails. */
    private static int setUpFrames(Options options, Script script, Host host) {
        boolean shotsInScript = script != null && script.hasShots();
        if (options.shots == null && !options.window && !shotsInScript) return EXIT_OK;
        Path shots = null;
        if (options.shots != null) {
            shots = Path.of(options.shots).toAbsolutePath().normalize();
            try {
                Files.createDirectories(shots);
            } catch (IOException e) {
                return failed("the shots folder " + shots + " cannot be made: " + Reasons.of(e));
            }
        }
        String noDrawing = Frames.nativeStartDrawing();
        if (noDrawing != null) return failed("frames cannot be drawn: no OpenGL ES 2 context: " + noDrawing);
        if (options.window) {
            String why = Frames.nativeOpenWindow("Merivand", options.width, options.height);
            if (why != null) {
                Out.error("--window needs a display: " + why);
                return EXIT_USAGE;
            }
        }
        int every = options.shotEvery != null ? options.shotEvery : 1;
        host.drawFrames(shots, every, options.window);
        if (shots != null)
            Out.host("frames written to " + shots + (every == 1 ? "" : ", one in every " + every));
        if (options.window) Out.host("frames shown in a window; the game clock keeps to real time");
        return EXIT_OK;
    }

    /** The bytes of a --gateways file, refused unless they are a usable one. */
    private static byte[] gatewayFile(String file) throws UsageError {
        byte[] bytes;
        try {
            Path path = Path.of(file);
            // A few lines of addresses; anything far larger is no such file.
            if (Files.isRegularFile(path) && Files.size(path) > GATEWAYS_MAX_BYTES)
                throw new UsageError("--gateways " + file + ": it is larger than " + GATEWAYS_MAX_BYTES
                        + " bytes; nothing copied");
            bytes = Files.readAllBytes(path);
        } catch (java.nio.file.InvalidPathException e) {
            throw new UsageError("cannot copy the gateway addresses " + file + ": not a file name");
        } catch (IOException e) {
            throw new UsageError("cannot copy the gateway addresses " + file + ": " + Reasons.of(e));
        }
        String why = GatewayFile.whyNot(bytes);
        if (why != null) throw new UsageError("--gateways " + file + ": " + why + "; nothing copied");
        return bytes;
    }

    private static int versionCode(String text, String option) throws UsageError {
        long code = integer(text, option);
        if (code < 1 || code > Integer.MAX_VALUE) throw new UsageError(option + " takes a version code from 1");
        return (int) code;
    }

    private static long integer(String text, String option) throws UsageError {
        try {
            return Long.parseLong(text);
        } catch (NumberFormatException e) {
            throw new UsageError(option + ": '" + text + "' is not a whole number");
        }
    }

    private static double decimal(String text, String option) throws UsageError {
        try {
            double v = Double.parseDouble(text);
            if (Double.isFinite(v)) return v;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new UsageError(option + ": '" + text + "' is not a number");
    }

    private static int size(String text, String option) throws UsageError {
        long v = integer(text, option);
        if (v < 1 || v > 16384) throw new UsageError(option + " takes 1 to 16384 pixels");
        return (int) v;
    }
}
