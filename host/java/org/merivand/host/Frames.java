package org.merivand.host;

/**
 * Frames a person can see: the engine's drawing back end (OpenGL ES 2 on Mesa, headless), PNG
 * shots of the last frame drawn, and a window that shows the frames and takes the mouse as the
 * finger. The natives are in the engine library's drawing back end.
 */
public final class Frames {
    private Frames() {}

    /** Event kinds that {@link #nativeShowInWindow} answers, as (kind, x, y) triples. */
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int BACK = 3;
    public static final int CLOSED = 4;

    /** Draws every frame from now on; null when it does, else why no GL context can be had. */
    public static native String nativeStartDrawing();

    /** Writes the last frame drawn as a PNG; false (logged) when it cannot. */
    public static native boolean nativeWriteShot(String path);

    /** Opens the window for frames of that size; null when it is open, else why it is not. */
    public static native String nativeOpenWindow(String title, int width, int height);

    /** Shows the last frame drawn; answers what the person did since, in surface pixels. */
    public static native float[] nativeShowInWindow();

    public static native void nativeCloseWindow();
}
