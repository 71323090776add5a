package org.merivand.host;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.stream.Stream;

/**
 * The two folders a run needs: the assets, read only, and the writable folder, kept between
 * runs. Each check answers null when the folder will do, else why not in plain words.
 */
final class Folders {
    private Folders() {}

    private static final String WRITE_CHECK = ".merivand-write-check";

    static String checkAssets(Path dir) {
        if (!Files.exists(dir)) return dir + " does not exist";
        if (!Files.isDirectory(dir)) return dir + " is not a folder";
        try (Stream<Path> entries = Files.list(dir)) {
            if (entries.findAny().isEmpty()) return "the folder " + dir + " is empty";
        } catch (IOException e) {
            return dir + " cannot be read: " + Reasons.of(e);
        }
        return null;
    }

    /** Empties the folder first when fresh, makes it if need be, and proves it takes a file. */
    static String prepareWritable(Path dir, boolean fresh) {
        if (Files.exists(dir) && !Files.isDirectory(dir)) return dir + " is not a folder";
        try {
            if (fresh) empty(dir);
        } catch (IOException e) {
            return dir + " cannot be emptied: " + Reasons.of(e);
        }
        try {
            Files.createDirectories(dir);
        } catch (IOException e) {
            return dir + " cannot be made: " + Reasons.of(e);
        }
        Path probe = dir.resolve(WRITE_CHECK);
        try {
            Files.deleteIfExists(probe);
            Files.createFile(probe);
            Files.delete(probe);
        } catch (IOException e) {
            return dir + " cannot be written: " + Reasons.of(e);
        }
        return null;
    }

    /** Deletes what the folder holds (never following links out of it); the folder stays. */
    static void empty(Path dir) throws IOException {
        if (!Files.exists(dir, LinkOption.NOFOLLOW_LINKS)) return;
        if (!Files.isDirectory(dir, LinkOption.NOFOLLOW_LINKS))
            throw new IOException(dir + " is not a folder");
        if (dir.getParent() == null) throw new IOException("a file system root is never emptied");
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
