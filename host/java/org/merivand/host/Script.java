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
 *   tap NAME                   touch down and up at the centre of the front-most visible node
 *   touch down|move|up X Y     one touch in window pixels
 *   background | foreground    the app leaves or returns
 *   back                       the back key, pressed and released
 *   dump settings|tree|package the settings store, the running scene's tree, the package name
 *   shot FILE                  the last frame drawn, as a PNG (relative to the working directory)
 *   quit                       ends the run
 * </pre>
 */
public final class Script {
    public enum Kind {
        WAIT, TAP, TOUCH_DOWN, TOUCH_MOVE, TOUCH_UP, BACKGROUND, FOREGROUND, BACK, DUMP, SHOT, QUIT
    }

    public static final class Command {
        public final int line;
        public final Kind kind;
        public final String text; // the node name, what to dump, or the shot's file
        public final double number; // seconds
        public final float x;
        public final float y;

        Command(int line, Kind kind, String text, double number, float x, float y) {
            this.line = line;
            this.kind = kind;
            this.text = text;
            this.number = number;
            this.x = x;
            this.y = y;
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
                if (name.isEmpty()) throw new SyntaxError(source, n, "tap needs a node name");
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
                expectWords(source, n, words, 2, "dump settings|tree|package");
                if (!words[1].equals("settings") && !words[1].equals("tree") && !words[1].equals("package"))
                    throw new SyntaxError(source, n, "dump settings, tree or package, not '" + words[1] + "'");
                return new Command(n, Kind.DUMP, words[1], 0, 0, 0);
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
