package org.merivand.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * A script of the host: one command a line, blank lines and lines starting with '#' ignored.
 *
 * <pre>
 *   wait SECONDS               run frames for that much game time
 *   tap PATH                   touch down and up at the centre of the node PATH names: steps
 *                              split by '/', each a node or scene member name looked for inside
 *                              the step before; NAME#k the k-th visible match in drawing order,
 *                              else the front-most
 *   touch down|move|up X Y     one touch in window pixels
 *   background | foreground    the app leaves or returns
 *   back                       the back key, pressed and released
 *   show FILE                  a scene file's root as the running scene
 *   set KEY VALUE              one settings value, flushed
 *   give equip ID [RARITY]     one owned item at level 1, as a crate adds it
 *   clock +SECONDS | at EPOCH  moves the wall clock the game and its SDK read
 *   ad PAGE ready|none         the stand-in networks load the page's ads from now on, or fail
 *                              them (see AdNetwork)
 *   ad next reward|close|reward-close|refuse|defer   how the next video show reports
 *   ad deliver reward|close    a report for a deferred video show
 *   adnet ...                  the stand-in ad networks' scripts (see AdNetwork): load, failed,
 *                              show, price, mode, throw
 *   network on|off             whether the device has a network
 *   installed PKG...           these packages count as installed on the device
 *   message NAME [DATA]        the Java side's message to the native side (a custom event of
 *                              that name with the rest of the line as its data), from a Java
 *                              thread of its own
 *   dump settings|tree|package the settings store, the running scene's tree, the package name
 *   dump eventlog              the SDK event-log records the analytics relay was handed
 *   dump adnet                 the stand-in ad networks: each ad and the reports waiting
 *   dump table NAME|sounds|analytics   a player table, the sound events posted, the analytics
 *                              kit's calls (events and user properties, with their types)
 *   dump battle|events         the battle as JSON (counters, plane, enemies, bullets,
 *                              pickups), the event log so far
 *   press HANDLER              touch down and up inside the front-most visible enabled control
 *                              the scene files bound to that handler ("onClickBtn")
 *   autopilot on|off           the autopilot plays the battle, or stops
 *   until state N SECONDS      run frames until the battle's state is N; failed after SECONDS
 *   until log TEXT SECONDS     run frames until a line of the log or the event log holds TEXT
 *   shot FILE                  the last frame drawn, as a PNG (relative to the working directory)
 *   quit                       ends the run
 * </pre>
 */
public final class Script {
    public enum Kind {
        WAIT, TAP, TOUCH_DOWN, TOUCH_MOVE, TOUCH_UP, BACKGROUND, FOREGROUND, BACK, DUMP, SHOT, QUIT,
        /** Carried out by the game: its words, the verb first. */
        GAME,
        /** Carried out by the battle harness: its words, the verb first. */
        BATTLE,
        /** Carried out by the Java side's stand-ins: its words, the verb first. */
        JAVA,
        /** Frames until a wait is met (words: its kind and argument), for at most number seconds. */
        UNTIL
    }

    public static final class Command {
        public final int line;
        public final Kind kind;
        public final String text; // the node name, what to dump, or the shot's file
        public final double number; // seconds
        public final float x;
        public final float y;
        public final String[] words; // a GAME command's words

        Command(int line, Kind kind, String text, double number, float x, float y) {
            this(line, kind, text, number, x, y, null);
        }

        Command(int line, Kind kind, String text, double number, float x, float y, String[] words) {
            this.line = line;
            this.kind = kind;
            this.text = text;
            this.number = number;
            this.x = x;
            this.y = y;
            this.words = words;
        }

        static Command game(int line, String... words) {
            return new Command(line, Kind.GAME, null, 0, 0, 0, words);
        }

        static Command java(int line, String... words) {
            return new Command(line, Kind.JAVA, null, 0, 0, 0, words);
        }

        static Command battle(int line, String... words) {
            return new Command(line, Kind.BATTLE, null, 0, 0, 0, words);
        }

        @Override
        public String toString() {
            switch (kind) {
                case WAIT: return "wait " + number;
                case TAP: return "tap " + text;
                case TOUCH_DOWN: return "touch down " + x + " " + y;
                case TOUCH_MOVE: return "touch move " + x + " " + y;
                case TOUCH_UP: return "touch up " + x + " " + y;
                case DUMP: return "dump " + text;
                case GAME:
                case JAVA:
                case BATTLE: return String.join(" ", words);
                case UNTIL: return "until " + words[0] + " " + words[1] + " " + number;
                case SHOT: return "shot " + text;
                default: return kind.name().toLowerCase();
            }
        }
    }

    /** A line that is not a command. */
    public static final class SyntaxError extends Exception {
        private static final long serialVersionUID = 1L;

        SyntaxError(String source, int line, String message) {
            super(source + ":" + line + ": " + message);
        }
    }

    public final List<Command> commands;

    private Script(List<Command> commands) {
        this.commands = commands;
    }

    /** Whether a command asks for a frame, so frames must be drawn. */
    public boolean hasShots() {
        for (Command c : commands)
            if (c.kind == Kind.SHOT) return true;
        return false;
    }

    public static Script read(Path file) throws IOException, SyntaxError {
        return parse(file.toString(), new String(Files.readAllBytes(file), StandardCharsets.UTF_8));
    }

    public static Script parse(String source, String text) throws SyntaxError {
        List<Command> commands = new ArrayList<>();
        String[] lines = text.split("\r?\n", -1);
        for (int i = 0; i < lines.length; i++) {
            String line = lines[i].strip();
            if (line.isEmpty() || line.startsWith("#")) continue;
            commands.add(parseLine(source, i + 1, line));
        }
        return new Script(commands);
    }

    private static Command parseLine(String source, int n, String line) throws SyntaxError {
        String[] words = line.split("\\s+");
        String verb = words[0];
        switch (verb) {
            case "wait": {
                expectWords(source, n, words, 2, "wait SECONDS");
                double seconds = number(source, n, words[1]);
                if (seconds < 0) throw new SyntaxError(source, n, "wait needs a time of 0 or more");
                return new Command(n, Kind.WAIT, null, seconds, 0, 0);
            }
            case "tap": {
                String name = line.substring(verb.length()).strip();
                if (name.isEmpty()) throw new SyntaxError(source, n, "tap needs a node name or path");
                return new Command(n, Kind.TAP, name, 0, 0, 0);
            }
            case "touch": {
                expectWords(source, n, words, 4, "touch down|move|up X Y");
                Kind kind;
                switch (words[1]) {
                    case "down": kind = Kind.TOUCH_DOWN; break;
                    case "move": kind = Kind.TOUCH_MOVE; break;
                    case "up": kind = Kind.TOUCH_UP; break;
                    default: throw new SyntaxError(source, n, "touch down, move or up, not '" + words[1] + "'");
                }
                float x = (float) number(source, n, words[2]);
                float y = (float) number(source, n, words[3]);
                return new Command(n, kind, null, 0, x, y);
            }
            case "dump": {
                String usage =
                        "dump settings|tree|package|eventlog|sounds|analytics|battle|events|adnet or dump table NAME";
                if (words.length == 3 && words[1].equals("table")) return Command.game(n, words);
                expectWords(source, n, words, 2, usage);
                switch (words[1]) {
                    case "settings":
                    case "tree":
                    case "package":
                    case "eventlog":
                    case "adnet":
                        return new Command(n, Kind.DUMP, words[1], 0, 0, 0);
                    case "sounds":
                    case "analytics":
                        return Command.game(n, words);
                    case "battle":
                    case "events":
                        return Command.battle(n, words);
                    default:
                        throw new SyntaxError(source, n, "expected: " + usage + ", not '" + words[1] + "'");
                }
            }
            case "show":
                expectWords(source, n, words, 2, "show FILE");
                return Command.game(n, words);
            case "give":
                if ((words.length != 3 && words.length != 4) || !words[1].equals("equip")
                        || !words[2].matches("[0-9]{1,6}") || (words.length == 4 && !words[3].matches("[1-8]")))
                    throw new SyntaxError(source, n, "expected: give equip EQUIPID [RARITY 1-8]");
                return Command.game(n, words);
            case "set": {
                if (words.length < 3) throw new SyntaxError(source, n, "expected: set KEY VALUE");
                // The value is the rest of the line, spaces and all.
                String value = line.substring(verb.length()).strip().substring(words[1].length()).strip();
                return Command.game(n, "set", words[1], value);
            }
            case "clock": {
                boolean jump = words.length == 2 && words[1].matches("\\+[0-9]{1,12}");
                boolean at = words.length == 3 && words[1].equals("at") && words[2].matches("[0-9]{1,12}");
                if (!jump && !at) throw new SyntaxError(source, n, "expected: clock +SECONDS or clock at EPOCH");
                return Command.game(n, words);
            }
            case "ad": {
                String why = AdNetwork.adUsageError(words);
                if (why != null) throw new SyntaxError(source, n, why);
                return Command.java(n, words);
            }
            case "adnet": {
                String why = AdNetwork.usageError(words);
                if (why != null) throw new SyntaxError(source, n, why);
                return Command.java(n, words);
            }
            case "installed":
                if (words.length < 2) throw new SyntaxError(source, n, "expected: installed PKG...");
                return Command.java(n, words);
            case "network":
                if (words.length != 2 || !words[1].matches("on|off"))
                    throw new SyntaxError(source, n, "expected: network on|off");
                return Command.java(n, words);
            case "message": {
                if (words.length < 2) throw new SyntaxError(source, n, "expected: message NAME DATA");
                // The data is the rest of the line, spaces and all (empty when none).
                String data = line.substring(verb.length()).strip().substring(words[1].length()).strip();
                return Command.java(n, "message", words[1], data);
            }
            case "press":
                expectWords(source, n, words, 2, "press HANDLER");
                return Command.battle(n, words);
            case "hit":
                if (words.length != 3 || !words[1].equals("plane") || !words[2].matches("[0-9]{1,6}"))
                    throw new SyntaxError(source, n, "expected: hit plane DAMAGE");
                return Command.battle(n, words);
            case "autopilot":
                if (words.length != 2 || !words[1].matches("on|off"))
                    throw new SyntaxError(source, n, "expected: autopilot on|off");
                return Command.battle(n, words);
            case "until": {
                String usage = "until state N SECONDS or until log TEXT SECONDS";
                if (words.length < 4) throw new SyntaxError(source, n, "expected: " + usage);
                double seconds = number(source, n, words[words.length - 1]);
                if (!(seconds > 0)) throw new SyntaxError(source, n, "until needs a time above 0");
                if (words[1].equals("state")) {
                    if (words.length != 4 || !words[2].matches("[0-6]"))
                        throw new SyntaxError(source, n, "expected: until state N SECONDS, N from 0 to 6");
                    return new Command(n, Kind.UNTIL, null, seconds, 0, 0, new String[] {"state", words[2]});
                }
                if (!words[1].equals("log")) throw new SyntaxError(source, n, "expected: " + usage);
                // The text is everything between "log" and the time, spaces and all.
                String rest = line.substring(verb.length()).strip().substring(words[1].length()).strip();
                String text = rest.substring(0, rest.length() - words[words.length - 1].length()).strip();
                return new Command(n, Kind.UNTIL, null, seconds, 0, 0, new String[] {"log", text});
            }
            case "shot": {
                String file = line.substring(verb.length()).strip();
                if (file.isEmpty()) throw new SyntaxError(source, n, "shot needs a file name");
                return new Command(n, Kind.SHOT, file, 0, 0, 0);
            }
            case "background":
            case "foreground":
            case "back":
            case "quit":
                expectWords(source, n, words, 1, verb);
                return new Command(n, Kind.valueOf(verb.toUpperCase()), null, 0, 0, 0);
            default:
                throw new SyntaxError(source, n, "unknown command '" + verb + "'");
        }
    }

    private static void expectWords(String source, int n, String[] words, int count, String usage)
            throws SyntaxError {
        if (words.length != count) throw new SyntaxError(source, n, "expected: " + usage);
    }

    private static double number(String source, int n, String word) throws SyntaxError {
        try {
            double v = Double.parseDouble(word);
            if (Double.isFinite(v)) return v;
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new SyntaxError(source, n, "'" + word + "' is not a number");
    }
}
