package org.merivand.host;

import java.io.IOException;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.NotDirectoryException;
import java.nio.file.Path;
import java.nio.file.Paths;

/** Why a file operation failed, in plain words ("permission denied"), without the path again. */
final class Reasons {
    private Reasons() {}

    static String of(IOException e) {
        if (e instanceof AccessDeniedException) return "permission denied";
        if (e instanceof NoSuchFileException) return "no such file or folder";
        if (e instanceof FileAlreadyExistsException) return "a file of that name is in the way";
        if (e instanceof NotDirectoryException) return "not a folder";
        String reason =
                e instanceof FileSystemException ? ((FileSystemException) e).getReason() : e.getMessage();
        if (reason == null || reason.isEmpty()) return e.getClass().getSimpleName();
        // Seen on the path itself, since the system's words follow the user's language.
        if (reason.equals("Not a directory") || underAFile(e)) return "a part of the path is not a folder";
        // The system's own words ("Read-only file system"), as the middle of a sentence.
        return Character.toLowerCase(reason.charAt(0)) + reason.substring(1);
    }

    private static boolean underAFile(IOException e) {
        if (!(e instanceof FileSystemException) || ((FileSystemException) e).getFile() == null) return false;
        for (Path p = Paths.get(((FileSystemException) e).getFile()).getParent(); p != null; p = p.getParent()) {
            if (Files.exists(p)) return !Files.isDirectory(p);
        }
        return false;
    }
}
