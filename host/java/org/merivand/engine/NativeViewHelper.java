package org.merivand.engine;

import org.merivand.host.JavaCalls;

/** The engine's native views (an ad's media view placed over the game): only recorded here. */
public final class NativeViewHelper {
    private NativeViewHelper() {}

    public static void setNativeMediaViewFrame(int x, int y, int width, int height) {
        JavaCalls.record("NativeViewHelper", "setNativeMediaViewFrame", x, y, width, height);
    }
}
