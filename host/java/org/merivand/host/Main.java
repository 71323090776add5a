package org.merivand.host;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;

import common.platform;
import org.merivand.engine.EngineBridge;
import org.merivand.engine.EngineHelper;

/**
 * The desktop host: plays the app's Java side for the engine's library on a headless surface.
 * Exit codes: 0 when the run ended as asked, 1 when it failed, 2 for a bad command line or
 * script.
 */
public final class Main {
    private Main() {}

    public static final int EXIT_OK = 0;
    public static final int EXIT_FAILED = 1;
    public static final int EXIT_USAGE = 2;

    static final String USAGE = String.join("\n",
            "usage: merivand-host [options]",
            "  --writable DIR   the writable directory, kept between runs",
            "  --fresh          empty the writable directory first (a first-time player)",
            "  --assets DIR     the asset root (default: the built sample content)",
            "  --seed N         seed the engine's random engine and the C library's",
            "  --dt SECONDS     the fixed frame time (default 1/60)",
            "  --seconds S      stop after S seconds of game time (default 10 without a script)",
            "  --width W, --height H  the surface in pixels (default 640 x 1280)",
            "  --package NAME   the app's package name",
            "  --script FILE    commands to run: wait S, tap NAME, touch down|move|up X Y,",
            "                   background, foreground, back, dump settings|tree|package,",
            "                   shot FILE (the current frame as a PNG), quit",
            "  --shots DIR      draw the frames and write each as DIR/frame-000123.png",
            "  --shot-every N   with --shots, write only every Nth frame",
            "  --window         show the frames in a window (needs a display): the mouse is the",
            "                   finger, Escape the back key, and the game clock keeps to real time",
            "  --library FILE   the engine library to load",
            "  --help           this text");

    static final class Options {
        String writable = System.getProperty("merivand.writable", "writable");
        boolean fresh;
        String assets = System.getProperty("merivand.assets", "assets");
        String library = System.getProperty("merivand.library", "libmerivand.so");
        Long seed;
        float dt = 1.0f / 60.0f;
        Double seconds;
        int width = 640;
        int height = 1280;
        String packageName = EngineHelper.DEFAULT_PACKAGE_NAME;
        String script;
        String shots;
        Integer shotEvery;
        boolean window;
        boolean help;
    }

    static final class UsageError extends Exception {
        private static final long serialVersionUID = 1L;

        UsageError(String message) {
            super(message);
        }
    }

    public static void main(String[] args) {
        System.exit(run(args));
    }

    static int run(String[] args) {
        Options options;
        Script script = null;
        try {
            options = parse(args);
            if (options.help) {
                Out.line(USAGE);
                return EXIT_OK;
            }
            if (options.script != null) script = Script.read(Path.of(options.script));
        } catch (UsageError e) {
            System.err.println("merivand-host: " + e.getMessage());
            System.err.println(USAGE);
            return EXIT_USAGE;
        } catch (Script.SyntaxError e) {
            System.err.println("merivand-host: " + e.getMessage());
            return EXIT_USAGE;
        } catch (IOException e) {
            System.err.println("merivand-host: cannot read the script: " + e.getMessage());
            return EXIT_USAGE;
        }

        if (options.window && !hasDisplay()) {
            System.err.println("merivand-host: --window needs a display, and there is none (DISPLAY and WAYLAND_DISPLAY are unset)");
            return EXIT_USAGE;
        }

        Path assets = Path.of(options.assets).toAbsolutePath().normalize();
        if (!Files.isDirectory(assets)) {
            System.err.println("merivand-host: no asset directory " + assets);
            return EXIT_USAGE;
        }
        Path writable = Path.of(options.writable).toAbsolutePath().normalize();
        try {
            if (options.fresh) empty(writable);
            Files.createDirectories(writable);
        } catch (IOException | IllegalArgumentException e) {
            System.err.println("merivand-host: writable directory " + writable + ": " + e.getMessage());
            return EXIT_FAILED;
        }

        // The Java side's state first: the library's entry may already ask for it.
        platform.reset();
        platform.deviceResolution = options.width + "x" + options.height;
        platform.openStore(writable.toString());
        EngineHelper.setPackageName(options.packageName);

        try {
            NativeLibrary.load(Path.of(options.library).toAbsolutePath().toString());
        } catch (UnsatisfiedLinkError e) {
            System.err.println("merivand-host: cannot load the engine: " + e.getMessage());
            return EXIT_FAILED;
        }
        Out.host("engine loaded from " + NativeLibrary.getSource());
        EngineBridge.nativeSetPaths(assets.toString() + "/", writable.toString() + "/");
        if (options.seed != null) EngineProbe.nativeSeedRandom((int) options.seed.longValue());

        // A window runs until it is closed, unless told otherwise.
        double limit = options.seconds != null ? options.seconds : (script == null && !options.window ? 10.0 : 0.0);
        Host host = new Host(options.dt, limit);
        int framesSetUp = setUpFrames(options, script, host);
        if (framesSetUp != EXIT_OK) return framesSetUp;
        host.start(options.width, options.height);
        Host.Outcome outcome = script == null ? host.runToLimit() : host.run(script);
        if (options.window) Frames.nativeCloseWindow();
        Out.host(String.format("run ended (%s) after %.3f s of game time, %d frames drawn",
                outcome.name().toLowerCase().replace('_', ' '), host.time(), host.framesDrawn()));
        return outcome.exitCode;
    }

    static Options parse(String[] args) throws UsageError {
        Options o = new Options();
        for (int i = 0; i < args.length; i++) {
            String a = args[i];
            switch (a) {
                case "--help": case "-h": o.help = true; break;
                case "--fresh": o.fresh = true; break;
                case "--writable": o.writable = value(args, ++i, a); break;
                case "--assets": o.assets = value(args, ++i, a); break;
                case "--library": o.library = value(args, ++i, a); break;
                case "--script": o.script = value(args, ++i, a); break;
                case "--package": {
                    o.packageName = value(args, ++i, a);
                    if (!o.packageName.matches("[A-Za-z0-9_.]+"))
                        throw new UsageError("a package name is letters, digits, '_' and '.'");
                    break;
                }
                case "--seed": {
                    long seed = integer(value(args, ++i, a), a);
                    if (seed < 0 || seed > 0xFFFFFFFFL) throw new UsageError("--seed takes 0 to 4294967295");
                    o.seed = seed;
                    break;
                }
                case "--dt": {
                    double dt = decimal(value(args, ++i, a), a);
                    if (!(dt > 0 && dt <= 1)) throw new UsageError("--dt takes a time above 0 and up to 1 s");
                    o.dt = (float) dt;
                    break;
                }
                case "--seconds": {
                    double s = decimal(value(args, ++i, a), a);
                    if (!(s > 0)) throw new UsageError("--seconds takes a time above 0");
                    o.seconds = s;
                    break;
                }
                case "--width": o.width = size(value(args, ++i, a), a); break;
                case "--height": o.height = size(value(args, ++i, a), a); break;
                case "--shots": o.shots = value(args, ++i, a); break;
                case "--shot-every": {
                    long every = integer(value(args, ++i, a), a);
                    if (every < 1 || every > 1_000_000) throw new UsageError("--shot-every takes 1 to 1000000 frames");
                    o.shotEvery = (int) every;
                    break;
                }
                case "--window": o.window = true; break;
                default: throw new UsageError("unknown option " + a);
            }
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
                System.err.println("merivand-host: shots directory " + shots + ": " + e.getMessage());
                return EXIT_FAILED;
            }
        }
        if (!Frames.nativeStartDrawing()) {
            System.err.println("merivand-host: frames cannot be drawn: no OpenGL ES context (the engine's log says why)");
            return EXIT_FAILED;
        }
        if (options.window) {
            String why = Frames.nativeOpenWindow("Merivand", options.width, options.height);
            if (why != null) {
                System.err.println("merivand-host: --window needs a display: " + why);
                return EXIT_USAGE;
            }
        }
        int every = options.shotEvery != null ? options.shotEvery : 1;
        host.drawFrames(shots, every, options.window);
        if (shots != null) Out.host("frames written to " + shots + (every == 1 ? "" : ", one in every " + every));
        if (options.window) Out.host("frames shown in a window; the game clock keeps to real time");
        return EXIT_OK;
    }

    private static String value(String[] args, int i, String option) throws UsageError {
        if (i >= args.length) throw new UsageError(option + " needs a value");
        return args[i];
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

    /** Deletes what the directory holds (never following links out of it); the directory stays. */
    static void empty(Path dir) throws IOException {
        if (!Files.exists(dir, LinkOption.NOFOLLOW_LINKS)) return;
        if (!Files.isDirectory(dir, LinkOption.NOFOLLOW_LINKS))
            throw new IllegalArgumentException("not a directory");
        if (dir.getParent() == null) throw new IllegalArgumentException("will not empty a file system root");
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(dir)) {
            for (Path entry : entries) deleteTree(entry);
        }
    }

    private static void deleteTree(Path path) throws IOException {
        if (Files.isDirectory(path, LinkOption.NOFOLLOW_LINKS)) {
            try (DirectoryStream<Path> entries = Files.newDirectoryStream(path)) {
                for (Path entry : entries) deleteTree(entry);
            }
        }
        Files.delete(path);
    }
}
