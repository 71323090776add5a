/*
 * Decides the id and rarity of a crate's item and moves the save data's counters as it does so. A
 * draw runs in a fixed order: the rarity picker, then reading and raising the crate's opening
 * count, then the scripted openings, and last the periodic rules in sharedTail. Since a draw
 * writes counters, it belongs in the same economy step as the payment and the granted item. The
 * overloads without a list read the player's items anew for each draw.
 */
#include "screens/ShopLootRandomManager.h"

#include <algorithm>
#include <map>

#include "base/DataManager.h"
#include "engine/Random.h"
#include "screens/Equip.h"
#include "screens/EquipManager.h"

namespace {

const std::vector<int> kMainGuns = {101, 102, 103, 104};
const std::vector<int> kWingGuns = {201, 202, 203, 204};
const std::vector<int> kArmours = {401, 402};
const std::vector<int> kDrones = {501, 502, 503};
const std::vector<int> kMissiles = {301, 302, 303, 304};

constexpr int kEpic = 4;
// Start value of every score in getEquipId_option9. It is on both sides of the comparison there,
// so only the added weights decide.
constexpr int kUnscored = 99999;
constexpr int kOwnedCopyLevelPass = 50;

// Both ends of the random range are inclusive, hence size minus one. The -1 for an empty list is
// what callers catch with their "id > 0" tests.
int pick(const std::vector<int>& ids) {
    if (ids.empty()) return -1;
    return ids[static_cast<size_t>(engine::random(0, static_cast<int>(ids.size()) - 1))];
}

DataManager* data() {
    return DataManager::getInstance();
}

} // namespace

ShopLootRandomManager* ShopLootRandomManager::getInstance() {
    static ShopLootRandomManager* instance = new ShopLootRandomManager(); // lives as long as the process
    return instance;
}

int ShopLootRandomManager::getEquipRarity_p(int rarity) {
    static const int kWeights[] = {1, 3, 9, 27, 54, 108, 216, 432};
    // A rarity outside 1 to 8 weighs 1, like the lowest. One rarity 4 copy (27) weighs as much as
    // nine rarity 2 copies (3 each).
    return rarity >= 1 && rarity <= 8 ? kWeights[rarity - 1] : 1;
}

int ShopLootRandomManager::getRandomMainGunEquip() {
    return pick(kMainGuns);
}
int ShopLootRandomManager::getRandomWingGunEquip() {
    return pick(kWingGuns);
}
int ShopLootRandomManager::getRandomArmorEquip() {
    return pick(kArmours);
}
int ShopLootRandomManager::getRandomDroneEquip() {
    return pick(kDrones);
}
int ShopLootRandomManager::getRandomMissileEquip() {
    return pick(kMissiles);
}
int ShopLootRandomManager::getRandomEquip() {
    return pick(equipList);
}

int ShopLootRandomManager::getBlueRarityId() {
    const int x = engine::random(1, 100);
    // The counter holds the run of rarity 1 results. After ten in a row it stands at 10, and the
    // next opening gives rarity 2 whatever the roll, which sets the run back to 0.
    if (x <= 67 && data()->getBlueOpenGreateNum() != 10) {
        data()->addBlueOpenGreateNum(1);
        return 1;
    }
    data()->setBlueOpenGreateNum(0);
    return 2;
}

int ShopLootRandomManager::getPurpleRarityId() {
    const int x = engine::random(1, 100);
    if (x >= 99) {
        data()->setPurpleOpenEpicNum(1);
        return kEpic;
    }
    const int candidate = x >= 83 ? 3 : 2;
    // An epic sets the counter to 1 and each poorer result adds 1. Nine of those bring it to 10,
    // so the tenth opening after an epic is epic even on a roll of 5. The candidate is dropped in
    // that case.
    if (data()->getPurpleOpenEpicNum() == 10) {
        data()->setPurpleOpenEpicNum(1);
        return kEpic;
    }
    data()->addPurpleOpenEpicNum(1);
    return candidate;
}

int ShopLootRandomManager::getHugeRarityId() {
    const int x = engine::random(1, 100);
    // Uses the count before getHuge1LootOpen raises it, so the picker has to run first. Ten draws
    // in a row meet exactly one multiple of ten, so a ten-item crate holds at least one epic
    // result from this picker.
    if (data()->getHugeOpenNum() % 10 == 0) return kEpic;
    return x <= 82 ? 2 : x <= 98 ? 3 : kEpic;
}

int ShopLootRandomManager::getEquipId_option6(const std::vector<Owned>& owned) {
    std::vector<int> unowned;
    for (int id : equipList) {
        const bool has =
            std::any_of(owned.begin(), owned.end(), [id](const Owned& item) { return item.equipId == id; });
        if (!has) unowned.push_back(id);
    }
    // Sorted so that a given random index means the same id whatever the order of equipList.
    std::sort(unowned.begin(), unowned.end());
    return pick(unowned);
}

EquipData ShopLootRandomManager::getEquipId_option7(const std::vector<Owned>& owned) {
    EquipData result;
    result.equipId = -1;
    result.rarity = 0;
    if (owned.empty()) return result;
    // Picks among owned rows, not among ids: an id with three rows is three times as likely as one
    // with a single row.
    const Owned& item = owned[static_cast<size_t>(engine::random(0, static_cast<int>(owned.size()) - 1))];
    result.equipId = item.equipId;
    result.rarity = item.rarity;
    return result;
}

int ShopLootRandomManager::getEquipId_option8() {
    // sharedTail raises the count before it calls this, so an epic that moves the count from 4 to
    // 5 gives armour and the following one a main gun.
    switch (data()->getEpicOpenNum() % 5) {
    case 0:
        return getRandomArmorEquip();
    case 1:
        return getRandomMainGunEquip();
    case 2:
        return getRandomWingGunEquip();
    case 3:
        return getRandomMissileEquip();
    default:
        return getRandomDroneEquip();
    }
}

int ShopLootRandomManager::getEquipId_option9(const std::vector<Owned>& owned) {
    std::map<int, int> scores; // ascending ids
    for (int id : equipList)
        scores[id] = kUnscored;
    for (const Owned& item : owned) {
        // An id outside the crate list is no candidate.
        auto it = scores.find(item.equipId);
        if (it != scores.end()) it->second += getEquipRarity_p(item.rarity);
    }
    // With 101 owned at rarities 1 and 2 its added weight is 1 + 3 = 4: an id owned once at rarity
    // 3 (9) drops out, an unowned one (0) stays. If the crate list lacks 101, only unowned ids
    // pass.
    const int threshold = scores.count(101) ? scores[101] : kUnscored;
    std::vector<int> candidates;
    for (const auto& entry : scores)
        if (entry.second <= threshold) candidates.push_back(entry.first);
    return pick(candidates);
}

EquipData ShopLootRandomManager::sharedTail(int n, EquipData result, bool epicRule,
                                            const std::vector<Owned>& owned) {
    // The rules are tried in order and the first to find an id ends the draw, so the order
    // matters. At n = 28, divisible by both 4 and 7, an unowned id comes first, and a copy is
    // tried only when everything is owned.
    if (n % 4 == 0) {
        const int id = getEquipId_option6(owned);
        if (id > 0) {
            result.equipId = id;
            return result;
        }
    }
    // A copy of an owned item, and only when there is one: nothing owned draws on.
    if (data()->getLevelPass() >= kOwnedCopyLevelPass) {
        // From this level pass on the copy brings its own rarity and replaces the rolled one; the
        // branch for lower levels takes only the id and keeps the roll.
        if (n % 9 == 0) {
            const EquipData copy = getEquipId_option7(owned);
            if (copy.equipId > 0) return copy;
        }
    } else if (n % 7 == 0) {
        const EquipData copy = getEquipId_option7(owned);
        if (copy.equipId > 0) {
            result.equipId = copy.equipId;
            return result;
        }
    }
    // Only epics that no rule above has settled get here, so epicOpenNum counts those and not
    // every epic drawn.
    if (epicRule && result.rarity == kEpic) {
        data()->addEpicOpenNum(1);
        result.equipId = getEquipId_option8();
        if (result.equipId > 0) return result;
    }
    if (n % 19 == 0 || n % 11 == 0) {
        const int id = getEquipId_option9(owned);
        if (id > 0) {
            result.equipId = id;
            return result;
        }
    }
    result.equipId = getRandomEquip();
    return result;
}

EquipData ShopLootRandomManager::getBlueLootOpen(const std::vector<Owned>& owned) {
    EquipData result;
    result.equipId = -1;
    result.rarity = getBlueRarityId();
    // Read before it is raised: n is this opening's own number, and the cases below match on it.
    const int n = data()->getBlueOpenNum();
    data()->addBlueOpenNum(1);
    switch (n) {
    case 1:
        result.equipId = 102;
        // Overrides the rolled rarity, but the picker has already moved its run counter by the
        // roll.
        result.rarity = 2;
        return result;
    case 2:
    case 6:
        result.equipId = getRandomWingGunEquip();
        return result;
    case 3:
    case 8:
        result.equipId = getRandomArmorEquip();
        return result;
    case 4:
    case 5:
        result.equipId = getRandomDroneEquip();
        return result;
    case 7:
        result.equipId = getRandomMissileEquip();
        return result;
    default:
        return sharedTail(n, result, false, owned);
    }
}

EquipData ShopLootRandomManager::getPurpleLootOpen(bool byKey, const std::vector<Owned>& owned) {
    EquipData result;
    result.equipId = -1;
    result.rarity = getPurpleRarityId();
    const int n = data()->getPurpleOpenNum();
    data()->addPurpleOpenNum(1);
    // The screen counts the key before it draws, so 1 means this is the first opening by key. This
    // test comes before those on n, and n has been used up: a first key opening at n = 1 takes the
    // place of the scripted missile.
    if (byKey && data()->getPurpleKeyOpenNum() == 1) {
        result.equipId = 402;
        result.rarity = 3;
        return result;
    }
    if (n == 1) {
        result.equipId = getRandomMissileEquip();
        return result;
    }
    if (n == 2) {
        result.equipId = getRandomArmorEquip();
        return result;
    }
    return sharedTail(n, result, true, owned);
}

EquipData ShopLootRandomManager::getHuge1LootOpen(const std::vector<Owned>& owned) {
    EquipData result;
    result.equipId = -1;
    result.rarity = getHugeRarityId();
    const int n = data()->getHugeOpenNum();
    data()->addHugeOpenNum(1);
    return sharedTail(n, result, true, owned);
}

std::vector<ShopLootRandomManager::Owned> ShopLootRandomManager::ownedNow() {
    std::vector<Owned> owned;
    for (Equip* item : EquipManager::getInstance()->getUsrEquipListFromDB())
        owned.push_back({item->equipId, item->rarity});
    return owned;
}

EquipData ShopLootRandomManager::getBlueLootOpen() {
    return getBlueLootOpen(ownedNow());
}

EquipData ShopLootRandomManager::getPurpleLootOpen(bool byKey) {
    return getPurpleLootOpen(byKey, ownedNow());
}

EquipData ShopLootRandomManager::getHuge1LootOpen() {
    return getHuge1LootOpen(ownedNow());
}
