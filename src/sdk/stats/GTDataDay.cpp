/*
 * Keeps the counters of one day and turns them into a line of 14 comma-separated fields and back.
 * The fields go by position, so toJsonString and init(text) have to change together. In the three
 * list fields "|" parts the items and "*" the values of an item, which is why placement names lose
 * these characters before they are counted. The login mark decides whether a day has any text, and
 * each placement counter sets it through placement().
 */
#include "sdk/stats/GTDataDay.h"

#include <new>

#include "numbertext/NumberText.h"

#include "sdk/Tool/KorvathStringHelper.h"

namespace gtuser2 {

namespace {
// One login mark, seven counts, the pay sum, pay count and gems, and three lists: 1 + 7 + 3 + 3 =
// 14. Saved texts with another count read as empty days, so a change here drops the days already
// saved.
constexpr size_t kFieldCount = 14;
const char* const kNone = "N";

// Level 12 won in 95 seconds gives "12*1*95", or "12*1" without the seconds; further items follow
// after a "|".
std::string joinLevels(const std::vector<GTDataDay::LevelInfo>& list, bool withSeconds) {
    if (list.empty()) return kNone;
    std::string text;
    for (const GTDataDay::LevelInfo& info : list) {
        if (!text.empty()) text += "|";
        text += withSeconds ? format("%d*%d*%d", info.level, info.state, info.seconds)
                            : format("%d*%d", info.level, info.state);
    }
    return text;
}

// The "|"-separated items of a list field, each split at "*", those with two parts or more.
std::vector<std::vector<std::string>> listItems(const std::string& field) {
    std::vector<std::vector<std::string>> items;
    if (field == kNone) return items;
    for (const std::string& item : split1(field, "|")) {
        if (item.empty()) continue;
        std::vector<std::string> parts = split1(item, "*");
        // Callers read parts[0] and parts[1] unchecked and rely on this size test.
        if (parts.size() >= 2) items.push_back(std::move(parts));
    }
    return items;
}

// Lets a placement item with fewer than six parts load: "door*3" gives should 3 and 0 for the
// other counts.
int partOr0(const std::vector<std::string>& parts, size_t index) {
    return index < parts.size() ? string2Int(parts[index]) : 0;
}
} // namespace

GTDataDay* GTDataDay::create() {
    auto* day = new (std::nothrow) GTDataDay();
    if (!day) return nullptr;
    day->init();
    // The caller gets no reference of its own and has to retain the day to keep it, as
    // GTDataUser::setDay does.
    day->autorelease();
    return day;
}

GTDataDay* GTDataDay::create(const std::string& text) {
    auto* day = new (std::nothrow) GTDataDay();
    if (!day) return nullptr;
    day->init(text);
    day->autorelease();
    return day;
}

bool GTDataDay::init() {
    login = false;
    playSeconds = useCount = startCount = winCount = failCount = replayCount = quitCount = 0;
    levels.clear();
    interruptedLevels.clear();
    placements.clear();
    paySum = 0;
    payCount = gemsSpent = 0;
    return true;
}

bool GTDataDay::init(const std::string& text) {
    init();
    const std::vector<std::string> pieces = split1(text, ",");
    if (pieces.size() != kFieldCount) return true; // not a day text: an empty day
    login = string2Int(pieces[0]) == 1;
    // The order matches pieces 1 to 7 as toJsonString writes them; moving an entry would mix up
    // the counters of saved days.
    int* const counts[] = {&playSeconds, &useCount,    &startCount, &winCount,
                           &failCount,   &replayCount, &quitCount};
    for (size_t i = 0; i < sizeof(counts) / sizeof(counts[0]); ++i)
        *counts[i] = string2Int(pieces[i + 1]);
    paySum = string2Float(pieces[8]);
    payCount = string2Int(pieces[9]);
    gemsSpent = string2Int(pieces[10]);
    for (const auto& parts : listItems(pieces[11]))
        levels.push_back(
            {string2Int(parts[0]), string2Int(parts[1]), parts.size() == 3 ? string2Int(parts[2]) : 0});
    for (const auto& parts : listItems(pieces[12])) {
        // Each item overwrites the whole entry, so of two items with one name the last counts.
        AdPlacement& entry = placements[parts[0]];
        entry = {parts[0],          partOr0(parts, 1), partOr0(parts, 2),
                 partOr0(parts, 3), partOr0(parts, 4), partOr0(parts, 5)};
    }
    // Interrupted levels are saved without seconds, so they come back with 0.
    for (const auto& parts : listItems(pieces[13]))
        interruptedLevels.push_back({string2Int(parts[0]), string2Int(parts[1]), 0});
    return true;
}

std::string GTDataDay::toJsonString() const {
    // GTDataUser::loadAllLocalData takes an empty text as no day, so a day without the mark is
    // gone after a reload.
    if (!login) return std::string();
    std::string placementList;
    for (const auto& entry : placements) {
        const AdPlacement& p = entry.second;
        if (!placementList.empty()) placementList += "|";
        placementList += format("%s*%d*%d*%d*%d*%d", p.name.c_str(), p.should, p.netShould, p.display,
                                p.click, p.inHouseDisplay);
    }
    if (placementList.empty()) placementList = kNone;
    // The amount with three decimals and a "." whatever the locale.
    return format("1,%d,%d,%d,%d,%d,%d,%d,%s,%d,%d,%s,%s,%s", playSeconds, useCount, startCount, winCount,
                  failCount, replayCount, quitCount,
                  numbertext::fixed(static_cast<double>(paySum), 3).c_str(), payCount, gemsSpent,
                  joinLevels(levels, true).c_str(), placementList.c_str(),
                  joinLevels(interruptedLevels, false).c_str());
}

// "shop|main*2" is counted as "shopmain2"; names that differ only in separators share one entry.
std::string GTDataDay::cleanPlacementName(const std::string& name) {
    std::string cleaned = name;
    for (const char* separator : {"*", "|", ","})
        cleaned = replaceString(cleaned, separator, "");
    return cleaned;
}

// The first use of a name creates its entry with zero counts. The name is also stored in the
// entry, because toJsonString prints that and not the map key.
GTDataDay::AdPlacement& GTDataDay::placement(const std::string& name) {
    login = true;
    const std::string cleaned = cleanPlacementName(name);
    AdPlacement& entry = placements[cleaned];
    entry.name = cleaned;
    return entry;
}

void GTDataDay::shouldDisplayPlacement(const std::string& name) {
    ++placement(name).should;
}

void GTDataDay::netShouldDisplayPlacement(const std::string& name) {
    ++placement(name).netShould;
}

void GTDataDay::cancelDisplayPlacement(const std::string& name) {
    AdPlacement& entry = placement(name);
    // Takes back one earlier should count but never goes below 0; a name not seen before still
    // gets an entry.
    if (entry.should > 0) --entry.should;
}

void GTDataDay::hasDisplayPlacement(const std::string& name) {
    ++placement(name).display;
}

void GTDataDay::clickPlacement(const std::string& name) {
    ++placement(name).click;
}

void GTDataDay::korvathDisplayPlacement(const std::string& name) {
    ++placement(name).inHouseDisplay;
}

} // namespace gtuser2
