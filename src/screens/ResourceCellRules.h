#pragma once
// The rules the top bar's cells follow each frame, as plain functions of the saved values: the
// energy regeneration, the coin and gem count-up, the level cell's display and the chain of
// player levels that an amount of experience reaches.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace cells {

constexpr int kEnergyInterval = 420; // seconds for one energy point
constexpr int kEnergyShownMax = 100; // the bar counts to this and regenerates below it
constexpr int kHighestUsrLevel = 80; // no experience is added at it
constexpr int kEnergyPerUsrLevel = 10;

// --- energy ---------------------------------------------------------------------------------

// What one frame of the energy cell does.
struct EnergyFrame {
    int points = 0;           // to add now (all whole intervals at once); 0 for none
    time_t newStart = 0;      // the refill start to write with them
    bool full = false;        // plays "full", else "refill"
    std::string timeText;     // "label_time"
    std::string energyText;   // "label_energy", of the energy as it was read
    std::string lastPlayTime; // TopBarView::lastPlayTime: empty when the energy pays a level
};

// energy and start as saved, now from the game clock, cost the energy of one level.
EnergyFrame energyFrame(int energy, time_t start, time_t now, int cost);

// --- coins and gems -------------------------------------------------------------------------

constexpr int kCountUpRepeats = 36; // calls after the first

// The amount added per call of a count-up from shown to target.
int countUpStep(int shown, int target);
// What the call with that tick count shows; reached is set when it passed the target (the
// value is then the target).
int countUpValue(int shown, int ticks, int step, int target, bool* reached);

// --- player level ---------------------------------------------------------------------------

struct LevelDisplay {
    std::string levelText; // "label_usrLevel"
    std::string expText;   // "label_usrExp"
    std::string bonusText; // "label_bonusNum"; empty: left as it is
    float barScale = 1;    // "node_expBar", horizontally
};

// need and gems of the level as UsrLevelUpBonus gives them. A need of 0 or less shows a full
// bar.
LevelDisplay levelDisplay(int level, int exp, int need, int gems);

// Experience over need, limited to 0 ... 1; 1 for a need of 0 or less.
float expRatio(int exp, int need);

// One player level reached.
struct LevelReached {
    int oldLevel = 0;
    int gems = 0; // UsrLevelUpBonus.gem of the old level
};

// What an amount of experience does: the levels it reaches, one after the other, and the
// saved level and experience at the end.
struct ExpChain {
    std::vector<LevelReached> levels;
    int finalLevel = 1;
    int finalExp = 0;
    int lastAmount = 0; // added within the final level (bar animation); 0 when none
};

using LevelValue = std::function<int(int level)>;
ExpChain planExp(int level, int exp, int amount, const LevelValue& need, const LevelValue& gems);

} // namespace cells
