#pragma once
// A map level started from the menus: the level's energy is spent, the "loading" transition
// plays its "anim_in" over the running scene and the battle starts 0.1 s after it has played
// (one-shot under "1" on the transition). The transition is read before the energy is spent;
// without it, or without a running scene, the battle starts at once for the energy spent. The
// caller has checked that the energy covers the cost.

class LevelStart {
public:
    static void spendAndStart(int mapLevel, int transitionZOrder);
};
