package org.merivand.host;

import java.io.IOException;
import java.io.Reader;
import java.io.Writer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.StandardCharsets;
import java.nio.file.AtomicMoveNotSupportedException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;

/**
 * Texts under keys, kept in one file (or only in memory). Every change is written at once:
 * a temporary file is written and renamed over the old one, so a crash never leaves half a
 * store behind.
 */
public final class KeyValueStore {
    public static final String DAMAGED_SUFFIX = ".damaged";

    private final Path file; // null: in memory only
    private final TreeMap<String, String> values = new TreeMap<>();

    private KeyValueStore(Path file) {
        this.file = file;
    }

    public static KeyValueStore inMemory() {
        return new KeyValueStore(null);
    }

    /**
     * The store kept in the file; a missing file gives an empty store. A file that is not a
     * properties file is kept aside as FILE.damaged and the store starts empty; one that cannot
     * be read is never written over: the store then lives in memory only.
     */
    public static KeyValueStore open(Path file) {
        if (!Files.exists(file)) return new KeyValueStore(file);
        Properties loaded = new Properties();
        try (Reader in = Files.newBufferedReader(file, StandardCharsets.UTF_8)) {
            loaded.load(in);
        } catch (CharacterCodingException | IllegalArgumentException e) {
            return setAside(file);
        } catch (IOException e) {
            Out.host("the platform store " + file + " cannot be read: " + Reasons.of(e)
                    + "; starting empty, and nothing is written over it");
            return inMemory();
        }
        KeyValueStore store = new KeyValueStore(file);
        for (String key : loaded.stringPropertyNames()) store.values.put(key, loaded.getProperty(key));
        return store;
    }

    private static KeyValueStore setAside(Path file) {
        Path damaged = file.resolveSibling(file.getFileName() + DAMAGED_SUFFIX);
        try {
            Files.move(file, damaged, StandardCopyOption.REPLACE_EXISTING);
        } catch (IOException e) {
            Out.host("the platform store " + file + " is not a properties file and cannot be kept aside ("
                    + Reasons.of(e) + "); starting empty, and nothing is written over it");
            return inMemory();
        }
        Out.host("the platform store " + file
                + " is not a properties file; starting empty, the damaged copy kept as " + damaged);
        return new KeyValueStore(file);
    }

    public synchronized String get(String key) {
        return key == null ? null : values.get(key);
    }

    public synchronized void put(String key, String value) {
        if (key == null) return;
        values.put(key, value == null ? "" : value);
        save();
    }

    public synchronized Map<String, String> snapshot() {
        return new TreeMap<>(values);
    }

    private void save() {
        if (file == null) return;
        Path temp = file.resolveSibling(file.getFileName() + ".tmp");
        try {
            try (Writer out = Files.newBufferedWriter(temp, StandardCharsets.UTF_8)) {
                for (Map.Entry<String, String> e : values.entrySet())
                    out.write(escape(e.getKey()) + "=" + escape(e.getValue()) + "\n");
            }
            try {
                Files.move(temp, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            } catch (AtomicMoveNotSupportedException e) {
                Files.move(temp, file, StandardCopyOption.REPLACE_EXISTING);
            }
        } catch (IOException e) {
            Out.host("the platform store " + file + " cannot be written: " + Reasons.of(e));
        }
    }

    // The escapes that Properties.load reads back.
    private static String escape(String text) {
        StringBuilder out = new StringBuilder(text.length());
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            switch (c) {
                case '\\': out.append("\\\\"); break;
                case '\n': out.append("\\n"); break;
                case '\r': out.append("\\r"); break;
                case '\t': out.append("\\t"); break;
                case '\f': out.append("\\f"); break;
                case '=': case ':': case ' ': case '#': case '!': out.append('\\').append(c); break;
                default: out.append(c);
            }
        }
        return out.toString();
    }
}
