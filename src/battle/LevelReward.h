#pragma once
// The reward formulas of stage and level results. Integer arithmetic throughout; a divisor
// that is not 0 divides the result (integer division, toward 0), 0 leaves it as it is.

// A first clear's coins and gems; nothing for a repeat.
int WinCalCoin(int level, bool repeat);
int WinCalGem(int level, bool repeat);
int DeadCalCoin(int level, int x);
int LevelToGoldReward(int level, int divisor);
int LevelBossToGoldReward(int level, int divisor);
// Only every fourth level pays the boss reward of its map level.
int CampainGoldBossReward(int level, int divisor);
