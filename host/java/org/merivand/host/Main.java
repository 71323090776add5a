package org.merivand.host;

import java.io.File;
import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

import common.platform;
import org.merivand.engine.EngineBridge;
import org.merivand.engine.EngineHelper;

/**
 * The desktop host: plays the app's Java side for the engine's library on a headless surface.
 * Exit codes: 0 when the run ended as asked; 1 when the game could not start or could not save
 * at all, or a script command could not be carried out (the last line says why); 2 for a bad
 * command line or script.
 */
public final class Main {
    private Main() {}

    public static final int EXIT_OK = 0;
    public static final int EXIT_FAILED = 1;
    public static final int EXIT_USAGE = 2;

    /** How the engine's log is printed (HostProbe::kLogProperty). */
    static final String LOG_PROPERTY = "merivand.log";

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
        boolean quiet;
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
            new Option("--seconds", "S", "stop after S seconds of game time (default 10 without a script)",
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
                    "commands to run: wait S, tap NAME, touch down|move|up X Y,\n"
                            + "background, foreground, back, dump settings|tree|package, quit",
                    (o, v) -> o.script = v),
            new Option("--library", "FILE", "the engine library to load", (o, v) -> o.library = v),
            new Option("--quiet", null, "print only the host's own lines and errors, not the engine's log",
                    (o, v) -> o.quiet = true),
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
        lines.add("or a script command could not be carried out (the last line says why); 2 a bad");
        lines.add("command line or script.");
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
            Out.usage(e.getMessage());
            Out.usage(USAGE);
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

        Path assets = Path.of(options.assets).toAbsolutePath().normalize();
        String noAssets = Folders.checkAssets(assets);
        if (noAssets != null) return failed("the game could not start: no assets: " + noAssets);
        Path writable = Path.of(options.writable).toAbsolutePath().normalize();
        String noSaving = Folders.prepareWritable(writable, options.fresh);
        if (noSaving != null)
            return failed("the game could not save at all: the writable folder " + noSaving);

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
        try {
            NativeLibrary.load(library);
        } catch (UnsatisfiedLinkError e) {
            if (!new File(library).isFile())
                return failed("the game could not start: the engine library " + library + " does not exist");
            return failed("the game could not start: the engine library " + library + " cannot be loaded: "
                    + e.getMessage());
        }
        Out.host("engine loaded from " + NativeLibrary.getSource());
        EngineBridge.nativeSetPaths(assets.toString() + "/", writable.toString() + "/");
        if (options.seed != null) EngineProbe.nativeSeedRandom((int) options.seed.longValue());

        double limit = options.seconds != null ? options.seconds : (script == null ? 10.0 : 0.0);
        Host host = new Host(options.dt, limit);
        host.requireRunningScene();
        host.start(options.width, options.height);
        Host.Outcome outcome = script == null ? host.runToLimit() : host.run(script);
        Out.host(String.format(Locale.ROOT, "run ended (%s) after %.3f s of game time, %d frames drawn",
                outcome.name().toLowerCase().replace('_', ' '), host.time(), host.framesDrawn()));
        if (host.failure() != null) return failed(host.failure());
        return outcome.exitCode;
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
        return o;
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
