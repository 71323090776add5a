package org.merivand.host;

/**
 * Loads the engine's library. Java code has to call System.load: the JVM binds a class's
 * native methods only to libraries loaded through that class's loader, and runs the library's
 * load entry (JNI_OnLoad) on this thread.
 */
public final class NativeLibrary {
    private NativeLibrary() {}

    private static String source;

    public static synchronized void load(String path) {
        if (source != null) return;
        System.load(path);
        source = path;
    }

    /**
     * For a program that carries the engine in its own executable and started this JVM: it
     * registers the native methods itself and tells the loader so.
     */
    public static synchronized void markRegisteredByProcess() {
        if (source == null) source = "(registered by the process)";
    }

    public static synchronized boolean isLoaded() {
        return source != null;
    }

    public static synchronized String getSource() {
        return source;
    }
}
