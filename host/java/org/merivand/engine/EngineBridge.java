package org.merivand.engine;

/**
 * The engine's native side, as the activity drives it: the surface, frames, touches, the
 * life cycle and keys. Touch coordinates are window pixels with the origin at the top left.
 */
public final class EngineBridge {
    private EngineBridge() {}

    /** Android's key code of the back key. */
    public static final int KEYCODE_BACK = 4;
    /** Android's key code of the menu key. */
    public static final int KEYCODE_MENU = 82;

    public static native void nativeSetPaths(String assetsRoot, String writableDirectory);

    public static native void nativeInit(int width, int height);

    public static native void nativeRender(float dt);

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native boolean nativeKeyEvent(int keyCode, boolean pressed);
}
