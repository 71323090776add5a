/*
 * Runs the three-choice skill draw of a battle on top of two database tables. Recording a level
 * with updateSkillGetTable makes the pool query offer the level after it. getRandomSkills rebuilds
 * and filters the pool, draws by weight and keeps the offer in _lastOptions, from which
 * getRandomSkillsRefresh fills up a later draw. The launch count switches the special weights, and
 * nothing here raises it: the caller does so through addLaunchTime, after the first draw if the
 * first-view rule is to apply.
 */
#include "battle/SkillLaunchManager.h"

#include <algorithm>
#include <cstring>

#include "numbertext/NumberText.h"
#include "base/QXSQLiteManager.h"
#include "battle/BasePlane.h"
#include "battle/SkillManager.h"
#include "engine/Random.h"
#include "screens/EquipManager.h"

namespace {

constexpr const char* kResetLevels = "UPDATE 技能获取表 SET 技能等级 = 0";
constexpr const char* kSetLevel = "UPDATE 技能获取表 SET 技能等级 = %d WHERE 技能id = %d";
constexpr const char* kSetShown = "UPDATE 技能获取表 SET 出现次数 = %d WHERE 技能id = %d";
// For every skill the player may take: the level after the one held, when it is offerable.
constexpr const char* kSkillPool =
    "SELECT t1.技能id AS 技能id, t1.技能等级 AS 技能等级, t1.初始权重 AS 权重, t1.技能类型 AS 技能类型, "
    "t2.出现次数 AS 出现次数 FROM 技能投放表 AS t1 JOIN 技能获取表 AS t2 WHERE t1.技能id == t2.技能id AND "
    "t1.技能等级 == t2.技能等级+1 ";

constexpr int kOptionCount = 3;
// Large enough to swamp the table's weights: against others totalling 1000, the first pick takes
// this option in about 99 of 100 cases.
constexpr float kMainGunFirstWeight = 100000.0f;
// Skill 501 waits for the fourth view of a battle.
constexpr int kBlastSkillId = 501;
constexpr int kBlastFirstLaunch = 3;
constexpr int kDoubleChance = 30; // percent
constexpr int kDoubleMax = 4;
// The main guns' ids; their skills are not held at a battle's start.
constexpr int kFirstMainGun = 101;
constexpr int kLastMainGun = 106;

QXSQLiteManager* db() {
    return QXSQLiteManager::getInstance();
}

bool isColumn(const char* name, const char* column) {
    return name && std::strcmp(name, column) == 0;
}

// The x of a weighted pick: uniform in [0, total), reckoned in 32-bit floats.
float drawBelow(float total) {
    // Scaling by 2^-32 maps a raw draw of 2147483648 to 0.5, so a total of 300 gives 150.
    const float unit = static_cast<float>(engine::RandomEngine::shared().next()) * 0x1p-32f;
    return total * unit;
}

} // namespace

SkillLaunchManager* SkillLaunchManager::getInstance() {
    static SkillLaunchManager* instance = new SkillLaunchManager(); // lives as long as the process
    return instance;
}

void SkillLaunchManager::onLevelStart(BasePlane* plane) {
    _launchTime = 0;
    _doubleTime = 0;
    _pool.clear();
    _lastOptions.clear();
    setPlayer(plane);
    // The reset comes before the loop below, or it would wipe the levels the loop writes.
    db()->updateData(kResetLevels);
    if (!plane) return;
    // Weapon 203 is held as skill 203 * 100 + 1 = 20301 at level 1, so level 2 is what the pool
    // offers next. Main guns stay at level 0 and can still be offered from level 1.
    for (int weaponId : plane->getWeaponIdList())
        if (weaponId < kFirstMainGun || weaponId > kLastMainGun) updateSkillGetTable(weaponId * 100 + 1, 1);
}

void SkillLaunchManager::setPlayer(BasePlane* plane) {
    // Setting the same plane again must not register this observer twice.
    if (plane == _player) return;
    if (_player) _player->removeDestroyObserver(this);
    _player = plane;
    if (_player) _player->addDestroyObserver(this);
}

void SkillLaunchManager::onNodeDestroyed(engine::Node* node) {
    // The comparison keeps a notice about another node from clearing the current plane.
    if (node == _player) _player = nullptr;
}

void SkillLaunchManager::updateSkillGetTable(int skillId, int level) {
    // The level comes first because SET stands before WHERE in the statement. Both are ints, so
    // swapped arguments would compile. UPDATE adds no rows: a skill without a row stays
    // unrecorded.
    db()->updateData(SQLiteConnection::formatSQL(kSetLevel, level, skillId));
}

void SkillLaunchManager::updateSkillGetTable(const SkillOption& option) {
    updateSkillGetTable(option.skillId, option.level);
}

int SkillLaunchManager::dbGetSkillPool(void* user, int columnCount, char** values, char** names) {
    auto* pool = static_cast<std::vector<SkillOption>*>(user);
    SkillOption option;
    for (int c = 0; c < columnCount; ++c) {
        const char* value = values[c];
        // A NULL cell leaves the field at its default; a weight left at 0 drops the option in
        // refreshSkillPool.
        if (!value) continue;
        if (isColumn(names[c], "技能id"))
            option.skillId = numbertext::leadingInt(value);
        else if (isColumn(names[c], "技能等级"))
            option.level = numbertext::leadingInt(value);
        else if (isColumn(names[c], "权重"))
            option.weight = static_cast<float>(numbertext::leadingDouble(value));
        else if (isColumn(names[c], "技能类型"))
            option.type = stringToSkillType(value);
        else if (isColumn(names[c], "出现次数"))
            option.showNum = numbertext::leadingInt(value);
    }
    pool->push_back(option);
    // Zero tells SQLite to go on to the next row.
    return 0;
}

void SkillLaunchManager::getSkillPool() {
    db()->getDataInfo(kSkillPool, &SkillLaunchManager::dbGetSkillPool, &_pool);
}

// Marks options that cannot be offered with a weight of -1 and then keeps the positive ones. The
// order of the rules matters, since a later rule overwrites the weight an earlier one set.
void SkillLaunchManager::refreshSkillPool() {
    _pool.clear();
    _lastOptions.clear();
    getSkillPool();
    SkillManager* skills = SkillManager::getInstance();
    // Asked once: the first view favours the skill of the equipped main gun.
    const int mainGunSkill = _launchTime == 0 ? EquipManager::getInstance()->getMainWeaponId() * 100 + 1 : -1;
    std::vector<SkillOption> kept;
    for (SkillOption option : _pool) {
        // Without a plane nothing has a free place and no weapon is carried.
        if (option.type == SkillType::Weapon) {
            const int weaponId = skills->getSkillAddWeaponId(option.skillId, option.level);
            const WeaponType kind = skills->getWeaponTypeFromDB(weaponId);
            if (!_player || _player->isFullWeaponCapacity(kind)) option.weight = -1;
        }
        if (option.type == SkillType::Skill) {
            const int deployId = skills->getSkillDeployWeaponId(option.skillId, option.level);
            // A deploy id of 0 passes at once. Any other id, the -1 of a lookup without a result
            // included, has to be carried by the plane.
            if (deployId != 0 && (!_player || !_player->isHaveWeaponId({deployId}))) option.weight = -1;
        }
        // Main weapon 103 gives skill 10301. This runs after the two checks above, so it also
        // replaces a -1 they have set.
        if (_launchTime == 0 && option.skillId == mainGunSkill) option.weight = kMainGunFirstWeight;
        if (_launchTime < kBlastFirstLaunch && option.skillId == kBlastSkillId) option.weight = -1;
        // With only positive weights kept, the running sums of the draw rise at every option.
        if (option.weight > 0) kept.push_back(option);
    }
    _pool = std::move(kept);
}

void SkillLaunchManager::refreshSkillPoolByAd() {}

std::vector<SkillOption> SkillLaunchManager::getRandomOptionList() {
    // A small pool is returned as a copy and keeps its options, unlike the weighted picks below.
    if (_pool.size() <= static_cast<size_t>(kOptionCount)) return _pool;
    std::vector<SkillOption> result;
    std::vector<float> sums(_pool.size());
    for (int pick = 0; pick < kOptionCount; ++pick) {
        // The sums are rebuilt for each pick because the last one was erased. Weights 10, 30 and
        // 60 give sums 10, 40 and 100; an x of 25 takes the second option, the first whose sum
        // reaches it.
        float total = 0;
        for (size_t i = 0; i < _pool.size(); ++i) {
            total += _pool[i].weight;
            sums[i] = total;
        }
        const float x = drawBelow(total);
        // The last one when rounding leaves every sum below x.
        size_t chosen = _pool.size() - 1;
        for (size_t i = 0; i < _pool.size(); ++i)
            if (sums[i] >= x) {
                chosen = i;
                break;
            }
        result.push_back(_pool[chosen]);
        _pool.erase(_pool.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return result;
}

void SkillLaunchManager::countShown(const std::vector<SkillOption>& options) {
    // From the count loaded with the option: an option offered again by a refresh writes the
    // same count once more.
    for (const SkillOption& option : options)
        db()->updateData(SQLiteConnection::formatSQL(kSetShown, option.showNum + 1, option.skillId));
}

std::vector<SkillOption> SkillLaunchManager::getRandomSkills() {
    refreshSkillPool();
    _lastOptions = getRandomOptionList();
    countShown(_lastOptions);
    return _lastOptions;
}

// With five options in the pool, the first draw takes three; the refresh then gets the remaining
// two and one of the earlier three.
std::vector<SkillOption> SkillLaunchManager::getRandomSkillsRefresh() {
    refreshSkillPoolByAd();
    std::vector<SkillOption> result = getRandomOptionList();
    for (const SkillOption& last : _lastOptions) {
        if (result.size() >= static_cast<size_t>(kOptionCount)) break;
        // A pool of three or fewer still holds the options of the last draw, so without this check
        // a skill could appear twice.
        const bool taken = std::any_of(result.begin(), result.end(),
                                       [&last](const SkillOption& o) { return o.skillId == last.skillId; });
        if (!taken) result.push_back(last);
    }
    _lastOptions = std::move(result);
    countShown(_lastOptions);
    return _lastOptions;
}

// A true result uses up one of the battle's doubles, so ask once per chosen option. A skill at its
// top level is refused because no further level exists.
bool SkillLaunchManager::isDoubleSkill(const SkillOption& option) {
    if (option.type == SkillType::Weapon) return false;
    if (option.level == SkillManager::getInstance()->getSkillMaxLevel(option.skillId)) return false;
    // The roll comes before the limit check, so it takes place even when all four doubles are
    // spent.
    if (engine::random(1, 100) > kDoubleChance) return false;
    if (_doubleTime >= kDoubleMax) return false;
    ++_doubleTime;
    return true;
}

std::string SkillLaunchManager::printSkillPoolMap() const {
    std::string text = "【三选一池子】";
    for (const SkillOption& option : _pool)
        text += "  技能id:" + std::to_string(option.skillId) + "  等级:" + std::to_string(option.level);
    return text;
}

// The ids are main guns 101 to 106 in the form weapon * 100 + 1. Another main gun needs a case
// here as well as a wider range in the constants above.
bool isMainWeaponSkill(int skillId) {
    switch (skillId) {
    case 10101:
    case 10201:
    case 10301:
    case 10401:
    case 10501:
    case 10601:
        return true;
    default:
        return false;
    }
}
