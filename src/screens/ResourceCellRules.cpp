/*
 * Computes what the top bar shows and changes, without touching any view or saved data: callers
 * pass values in and apply the results themselves. Energy, count-up and level display are each
 * worked out from their arguments alone. planExp walks through level after level using lookups
 * supplied by the caller.
 */
#include "screens/ResourceCellRules.h"

#include <cstdio>

namespace cells {

namespace {

std::string minutesAndSeconds(long long seconds) {
    char text[32];
    // Two digits are a minimum, not a limit: 420 seconds give "07:00" and 6000 give "100:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

std::string ofMax(int energy) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", energy, kEnergyShownMax);
    return text;
}

} // namespace

EnergyFrame energyFrame(int energy, time_t start, time_t now, int cost) {
    EnergyFrame frame;
    // Whole seconds, truncated toward zero; a start in the future gives no points.
    const long long elapsed = static_cast<long long>(now) - static_cast<long long>(start);
    const long long points = elapsed / kEnergyInterval;
    const long long rest = elapsed % kEnergyInterval;
    // The new start is moved back by the unfinished part, so no waiting time is lost: after 1000
    // seconds 2 points are due and the start becomes now minus 160. At the shown maximum nothing
    // is added.
    if (points > 0 && energy < kEnergyShownMax) {
        frame.points = points > 1000000 ? 1000000 : static_cast<int>(points);
        frame.newStart = static_cast<time_t>(static_cast<long long>(now) - rest);
    }
    frame.energyText = ofMax(energy);
    if (energy >= kEnergyShownMax) {
        frame.full = true;
        frame.timeText = minutesAndSeconds(0);
    } else {
        frame.timeText = minutesAndSeconds(kEnergyInterval - rest);
        // Time until the energy covers the cost: with energy 3, cost 5 and 60 seconds gone, 2 *
        // 420 - 60 = 780 seconds, shown as "13:00".
        if (energy < cost)
            frame.lastPlayTime =
                minutesAndSeconds(static_cast<long long>(cost - energy) * kEnergyInterval - rest);
    }
    return frame;
}

int countUpStep(int shown, int target) {
    // The added 1 makes up for the division's rounding and keeps a small rise from getting a step
    // of 0. From 100 to 460 the step is 360 / 36 + 1 = 11.
    return static_cast<int>((static_cast<long long>(target) - shown) / kCountUpRepeats + 1);
}

int countUpValue(int shown, int ticks, int step, int target, bool* reached) {
    const long long value = static_cast<long long>(shown) + static_cast<long long>(ticks) * step;
    // The target must be exceeded, not just met. From 100 with step 11 and target 460, tick 32
    // shows 452, and tick 33 would give 463, so it shows 460 and reports reached.
    const bool passed = value > target;
    if (reached) *reached = passed;
    return passed ? target : static_cast<int>(value);
}

float expRatio(int exp, int need) {
    if (need <= 0) return 1;
    const float ratio = static_cast<float>(exp) / static_cast<float>(need);
    return ratio < 0 ? 0 : ratio > 1 ? 1 : ratio;
}

LevelDisplay levelDisplay(int level, int exp, int need, int gems) {
    LevelDisplay display;
    char text[48];
    // At the highest level the function returns early with fixed texts, ignoring exp and need and
    // leaving bonusText empty.
    if (level >= kHighestUsrLevel) {
        std::snprintf(text, sizeof text, "%d", kHighestUsrLevel);
        display.levelText = text;
        display.expText = "4792/4792";
        display.barScale = 1;
        return display;
    }
    std::snprintf(text, sizeof text, "%d", level);
    display.levelText = text;
    std::snprintf(text, sizeof text, "%d/%d", exp, need);
    display.expText = text;
    display.barScale = expRatio(exp, need);
    std::snprintf(text, sizeof text, "x%d", gems);
    display.bonusText = text;
    return display;
}

ExpChain planExp(int level, int exp, int amount, const LevelValue& need, const LevelValue& gems) {
    ExpChain chain;
    long long left = amount;
    long long gathered = exp;
    // Each level reached moves one level up, so the chain ends at the highest level at most.
    while (left > 0 && level < kHighestUsrLevel) {
        const int needed = need ? need(level) : 0;
        const long long total = gathered + left;
        // Meeting the need exactly also raises the level. With level 1, exp 50, amount 200 and
        // needs of 100 then 300, the first pass reaches level 2 with 150 left, and the second ends
        // there with finalExp and lastAmount both 150.
        if (total < needed) {
            gathered = total;
            chain.lastAmount = static_cast<int>(left);
            break;
        }
        // The gems are looked up before the level goes up, so they belong to the level being left.
        chain.levels.push_back({level, gems ? gems(level) : 0});
        ++level;
        gathered = 0;
        left = total - needed;
    }
    // Experience left over on reaching the highest level is dropped and finalExp is 0; a chain
    // that starts there returns its exp unchanged.
    chain.finalLevel = level;
    chain.finalExp = static_cast<int>(gathered);
    return chain;
}

} // namespace cells
