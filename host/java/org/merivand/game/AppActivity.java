package org.merivand.game;

/**
 * The game's activity as the native side sees it: one object that the sound engine's Android
 * layer takes as the activity. Tests may set it to null to play a missing activity.
 */
public final class AppActivity {
    private static volatile Object instance = new AppActivity();

    public static Object getHmqWwiseInstance() {
        return instance;
    }

    public static void setInstance(Object activity) {
        instance = activity;
    }

    public static void reset() {
        instance = new AppActivity();
    }

    @Override
    public String toString() {
        return "AppActivity";
    }
}
