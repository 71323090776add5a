#pragma once
// The per-user statistics. Until they are built, their calls are logged.

class KorvathRelaunch;

namespace gtuser2 {

class GTUser {
public:
    // Created on the first call, never freed.
    static GTUser* getInstance();

    // Loads the user data and keeps the user group.
    void setup(int group);
    void onPause();
    void onResume();
    // The user's total play in seconds; 0 while there is no user record (none is kept yet).
    int getTotalGameTime() const { return 0; }

    // The level statistics' notices: a level started, won (with its first further value),
    // failed, quit or replayed, and a new maximum level. Not counted yet.
    void addStartLevel(int) {}
    void addWinLevel(int, int) {}
    void addFailLevel(int) {}
    void addQuitLevel(int) {}
    void addReplayLevel(int) {}
    void setMaxLv(int) {}

private:
    friend class ::KorvathRelaunch;
    GTUser();
    // No instance, as in a new process (tests).
    static void forget();
    static GTUser* _instance;
};

} // namespace gtuser2
