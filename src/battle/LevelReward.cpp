/*
 * Turns a level number into coins, gems or gold by fixed stepwise formulas, keeping no state
 * between calls.
 */
#include "battle/LevelReward.h"

namespace {

int divided(int value, int divisor) {
    return divisor != 0 ? value / divisor : value;
}

} // namespace

int WinCalCoin(int level, bool repeat) {
    return repeat ? 0 : 1000 * level;
}

int WinCalGem(int, bool repeat) {
    return repeat ? 0 : 50;
}

int DeadCalCoin(int, int) {
    return 0;
}

// Past level 20 the inner integer division makes steps: levels 22 and 23 both give 100 * 1 + 3000
// = 3100.
int LevelToGoldReward(int level, int divisor) {
    int gold;
    if (level <= 20)
        gold = 100 * level + 1000;
    else if (level <= 60)
        gold = 100 * ((level - 20) / 2) + 3000;
    else if (level <= 100)
        gold = 100 * ((level - 60) / 3) + 5000;
    else
        gold = 100 * ((level - 100) / 4) + 5800;
    return divided(gold, divisor);
}

int LevelBossToGoldReward(int level, int divisor) {
    const int gold = level <= 10 ? 100 * level + 200 : 100 * ((level - 10) / 2) + 1200;
    return divided(gold, divisor);
}

int CampainGoldBossReward(int level, int divisor) {
    if (level % 4 != 0) return 0;
    // Level 8 is paid as boss level 2: 400 before the divisor.
    return LevelBossToGoldReward(level / 4, divisor);
}
