/*
 * Answers questions about skills and weapons from the SQLite tables and turns their rows into
 * values or objects. A lookup formats a statement and passes it to QXSQLiteManager with a row
 * callback and a local container; the callback appends what it reads, and the lookup returns the
 * first entry or a default when there is none. Column names are compared through one shared map,
 * and tables of member pointers lead text cells to the fields of the display and effect records.
 * Results are not cached, so a repeated question runs its statement again.
 */
#include "battle/SkillManager.h"

#include <cstring>
#include <new>

#include "numbertext/NumberText.h"
#include "base/QXSQLiteManager.h"
#include "battle/CommonWeapon.h"
#include "engine/Log.h"
#include "engine/Vector.h"
#include "sdk/Tool/KorvathTool.h"

namespace {

constexpr const char* kWeaponIcon = "SELECT icon FROM 武器表 WHERE 武器id == %d";
// The alias matters: dbGetSkillMaxLevel finds the value under "maxLevel".
constexpr const char* kSkillMaxLevel =
    "SELECT MAX(t1.技能等级) AS maxLevel FROM 技能表 AS t1 WHERE t1.技能id == %d";
// This statement and the next give different columns the same alias, weaponId, so one callback can
// read both.
constexpr const char* kSkillAddWeaponId =
    "SELECT t1.武器增加id AS weaponId FROM 技能表 AS t1 WHERE t1.技能id == %d AND t1.技能等级 == %d";
constexpr const char* kSkillDeployWeaponId =
    "SELECT t1.作用武器id AS weaponId FROM 技能表 AS t1 WHERE t1.技能id == %d AND t1.技能等级 == %d";
// dbGetWeaponType reads this by position, so the type has to stay the first column.
constexpr const char* kWeaponType = "SELECT 类型 FROM 武器表 WHERE 武器id == %d";
constexpr const char* kWeapon = "SELECT 武器id, 武器名, 类型, 配置文件 FROM 武器表 WHERE 武器id == %d";
// The first number is part of the table name: 3 reads 武器升级_3. dbGetUpgradeInfo takes the cells by
// position, so a change in the column order here has to be made there too.
constexpr const char* kUpgradeInfo =
    "SELECT 等级, 进度, 显示攻击力, 生命值, 射速, 升级金币消耗, 攻击力 FROM 武器升级_%d WHERE 等级 == %d";
// The CN and US statements differ only in the text table they join, so a column added to one
// belongs in the other as well.
constexpr const char* kDisplayInfoCN = "SELECT t2.title, t2.img_icon, t2.img_weaponTypeIcon, "
                                       "t2.info_1,t2.info_skill_1, t2.info_skill_2,t2.info_skill_3 "
                                       " FROM 技能表 AS t1 JOIN 技能信息表_CN AS t2 WHERE t1.技能信息id == "
                                       "t2.id AND t1.技能id == %d AND t1.技能等级 == %d";
constexpr const char* kDisplayInfoUS = "SELECT t2.title, t2.img_icon, t2.img_weaponTypeIcon, "
                                       "t2.info_1,t2.info_skill_1, t2.info_skill_2,t2.info_skill_3 "
                                       " FROM 技能表 AS t1 JOIN 技能信息表_US AS t2 WHERE t1.技能信息id == "
                                       "t2.id AND t1.技能id == %d AND t1.技能等级 == %d";
// Brings every column of both tables; initDbSkillData picks out the ones it knows by name and
// passes over the rest.
constexpr const char* kSkillCN =
    "SELECT * FROM 技能表 AS t1 INNER JOIN 技能信息表_CN AS t2 ON t1.技能信息id == t2.id "
    "WHERE t1.技能id == %d AND t1.技能等级 == %d";
constexpr const char* kSkillUS =
    "SELECT * FROM 技能表 AS t1 INNER JOIN 技能信息表_US AS t2 ON t1.技能信息id == t2.id "
    "WHERE t1.技能id == %d AND t1.技能等级 == %d";

// The column a callback compares with: the map's text for the name.
const char* column(const char* name) {
    // A name without an entry stands for itself, which is how aliases such as "weaponId" and
    // "maxLevel" match. The pointer returned belongs to the map or to the argument, so nothing has
    // to be freed.
    const auto found = SkillManager::skillInfoColumnName.find(name);
    return found != SkillManager::skillInfoColumnName.end() ? found->second.c_str() : name;
}

bool is(const char* name, const char* columnName) {
    return name && std::strcmp(name, column(columnName)) == 0;
}

// Callers test for a NULL cell first, so that a missing value keeps its own default instead of
// being parsed.
int integer(const char* text) {
    return numbertext::leadingInt(text);
}

float real(const char* text) {
    return static_cast<float>(numbertext::leadingDouble(text));
}

// The cell of the named column, null when the row lacks it or it is NULL.
const char* cell(int columnCount, char** values, char** names, const char* columnName) {
    // The first column of that name decides: if it is NULL, a later one of the same name is not
    // looked at.
    for (int c = 0; c < columnCount; ++c)
        if (is(names[c], columnName)) return values[c];
    return nullptr;
}

// How a text cell becomes an effect value.
enum class Reading { Int, IntAsFloat, Real, Flag };

// Ties a column to one member of SkillEffectInfo. Just one of the three pointers is set, the one
// that fits the reading; readEffect relies on this and does not test it.
struct EffectColumn {
    const char* name;
    Reading reading;
    int SkillEffectInfo::*intField;
    float SkillEffectInfo::*floatField;
    bool SkillEffectInfo::*flagField;
};

// The four helpers keep the reading and the pointer in step. Their parameter types help: a float
// member passed to whole does not compile.
constexpr EffectColumn whole(const char* name, int SkillEffectInfo::*field) {
    return {name, Reading::Int, field, nullptr, nullptr};
}
// For whole numbers kept in a float member: "25" becomes 25.0f. A column whose cells hold decimals
// belongs to fraction.
constexpr EffectColumn wholeAsReal(const char* name, float SkillEffectInfo::*field) {
    return {name, Reading::IntAsFloat, nullptr, field, nullptr};
}
constexpr EffectColumn fraction(const char* name, float SkillEffectInfo::*field) {
    return {name, Reading::Real, nullptr, field, nullptr};
}
constexpr EffectColumn flag(const char* name, bool SkillEffectInfo::*field) {
    return {name, Reading::Flag, nullptr, nullptr, field};
}

// The effect columns in the record's order.
const EffectColumn kEffectColumns[] = {
    whole("武器增加id", &SkillEffectInfo::addWeaponId),
    whole("主弹道增加", &SkillEffectInfo::shotWayMainAdd),
    whole("侧弹道增加", &SkillEffectInfo::shotWaySideAdd),
    whole("角度随机范围增加%", &SkillEffectInfo::angleRandomRangeAdd),
    whole("弹道数增加", &SkillEffectInfo::shotWayAdd),
    whole("子弹数增加个", &SkillEffectInfo::bulletNumAdd),
    wholeAsReal("宽度增加%", &SkillEffectInfo::bulletWidthAdd),
    wholeAsReal("半径增加%", &SkillEffectInfo::bulletRadiusAdd),
    wholeAsReal("射程增加%", &SkillEffectInfo::bulletLifeAdd),
    flag("击中分裂次", &SkillEffectInfo::split),
    whole("穿透次", &SkillEffectInfo::penetrateAdd),
    whole("弹射次", &SkillEffectInfo::ejectionAdd),
    whole("折射次", &SkillEffectInfo::refractionAdd),
    wholeAsReal("射速增加%", &SkillEffectInfo::fireRateAdd),
    wholeAsReal("伤害衰减%", &SkillEffectInfo::dmgDecay),
    wholeAsReal("伤害增加%", &SkillEffectInfo::dmgAdd),
    wholeAsReal("暴率%", &SkillEffectInfo::criticalRate),
    wholeAsReal("暴击增伤%", &SkillEffectInfo::criticalDmgAdd),
    fraction("生命恢复%", &SkillEffectInfo::hpRecover),
    fraction("生命上限增加%", &SkillEffectInfo::hpMaxAdd),
    wholeAsReal("金币吸附%", &SkillEffectInfo::coinMagnetAdd),
    flag("次级爆炸", &SkillEffectInfo::blast),
    fraction("子弹初速度增加%", &SkillEffectInfo::bulletSpeedAdd),
    fraction("追踪atk增加%", &SkillEffectInfo::trackAtkAdd),
    fraction("穿透atk增加%", &SkillEffectInfo::penetrateAtkAdd),
    fraction("弹射atk增加%", &SkillEffectInfo::ejectionAtkAdd),
    fraction("hp掉率增加%", &SkillEffectInfo::hpDropAdd),
    fraction("hp翻倍概率增加%", &SkillEffectInfo::hpDoubleAdd),
    fraction("金币掉落速度增加%", &SkillEffectInfo::coinSpeedAdd),
    fraction("金币翻倍概率增加%", &SkillEffectInfo::coinDoubleAdd),
    fraction("金币经验值增加%", &SkillEffectInfo::coinExpAdd),
};

// Expects a cell that is not NULL. The caller skips NULL cells, and that is what leaves a member
// at -1 or false.
void readEffect(const EffectColumn& column, const char* value, SkillEffectInfo& effect) {
    switch (column.reading) {
    case Reading::Int:
        effect.*column.intField = integer(value);
        break;
    case Reading::IntAsFloat:
        effect.*column.floatField = static_cast<float>(integer(value));
        break;
    case Reading::Real:
        effect.*column.floatField = real(value);
        break;
    case Reading::Flag:
        // Only zero or not zero is kept: "2" and "1" both give true, and the number itself is
        // lost.
        effect.*column.flagField = integer(value) != 0;
        break;
    }
}

// Pairs a column with the string member that takes its text, so a new text needs a table row and
// no new branch.
struct DisplayColumn {
    const char* name;
    std::string SkillDisplayInfo::*field;
};

// What a skill row copies of its texts: the weapon-kind icon is not among them.
const DisplayColumn kSkillDisplayColumns[] = {
    {"title", &SkillDisplayInfo::title},
    {"img_icon", &SkillDisplayInfo::img_icon},
    {"info_1", &SkillDisplayInfo::info_1},
    {"info_skill_1", &SkillDisplayInfo::info_skill_1},
    {"info_skill_2", &SkillDisplayInfo::info_skill_2},
    {"info_skill_3", &SkillDisplayInfo::info_skill_3},
};

// What the text query copies: all seven.
const DisplayColumn kDisplayColumns[] = {
    {"title", &SkillDisplayInfo::title},
    {"img_icon", &SkillDisplayInfo::img_icon},
    {"img_weaponTypeIcon", &SkillDisplayInfo::img_weaponTypeIcon},
    {"info_1", &SkillDisplayInfo::info_1},
    {"info_skill_1", &SkillDisplayInfo::info_skill_1},
    {"info_skill_2", &SkillDisplayInfo::info_skill_2},
    {"info_skill_3", &SkillDisplayInfo::info_skill_3},
};

// The cast is unchecked: T must be the very container type the lookup passed in, so a callback and
// its lookup have to change together.
template <typename T> T* records(void* user) {
    return static_cast<T*>(user);
}

// Runs the statement; false (and a log line naming it) when it gave no row.
template <typename T> bool query(const std::string& sql, SQLiteConnection::RowCallback callback, T& rows) {
    // The container has to be empty on entry, because its being filled is the only sign of
    // success. A row whose cells are all NULL still counts as a row, since the callbacks add an
    // entry for it.
    QXSQLiteManager::getInstance()->getDataInfo(sql, callback, &rows);
    if (!rows.empty()) return true;
    engine::log("SkillManager: no row for %s", sql.c_str());
    return false;
}

// A number of one skill level; -1 without a row.
int levelLookup(const std::string& sql, SQLiteConnection::RowCallback callback) {
    std::vector<int> rows;
    if (!query(sql, callback, rows)) return -1;
    return rows.front();
}

} // namespace

// Filled by a lambda called on the spot, so the map can be const. Each name maps to itself;
// mapping one to another text would make is() look for that column instead, while the tables above
// keep their names.
const std::map<std::string, std::string> SkillManager::skillInfoColumnName = [] {
    std::map<std::string, std::string> names;
    for (const char* name : {"title",
                             "img_icon",
                             "img_weaponTypeIcon",
                             "info_1",
                             "info_skill_1",
                             "info_skill_2",
                             "info_skill_3",
                             "技能id",
                             "技能等级",
                             "作用武器id",
                             "技能类型",
                             "投放次数",
                             "武器增加id",
                             "主弹道增加",
                             "侧弹道增加",
                             "角度随机范围增加%",
                             "弹道数增加",
                             "子弹数增加个",
                             "宽度增加%",
                             "半径增加%",
                             "射程增加%",
                             "击中分裂次",
                             "穿透次",
                             "弹射次",
                             "折射次",
                             "射速增加%",
                             "伤害衰减%",
                             "伤害增加%",
                             "暴率%",
                             "暴击增伤%",
                             "生命恢复%",
                             "生命上限增加%",
                             "金币吸附%",
                             "次级爆炸",
                             "子弹初速度增加%",
                             "追踪atk增加%",
                             "穿透atk增加%",
                             "弹射atk增加%",
                             "hp掉率增加%",
                             "hp翻倍概率增加%",
                             "金币掉落速度增加%",
                             "金币翻倍概率增加%",
                             "金币经验值增加%"})
        names.emplace(name, name);
    return names;
}();

SkillManager* SkillManager::getInstance() {
    // The initialiser runs once, and init is finished before a caller gets the pointer. If the
    // allocation fails, null is kept and later calls do not try again.
    static SkillManager* instance = [] {
        auto* manager = new (std::nothrow) SkillManager(); // lives as long as the process
        if (manager) manager->init();
        return manager;
    }();
    return instance;
}

const char* SkillManager::skillInfoTable() {
    // The code "zh" selects the Chinese texts; any other language code gets the US table.
    return KorvathTool::getCurrentLanguageCode() == "zh" ? "技能信息表_CN" : "技能信息表_US";
}

// --- lookups ----------------------------------------------------------------------------------

std::string SkillManager::getWeaponIcon(int weaponId) {
    std::vector<std::string> rows;
    // The empty string covers both a weapon without a row and a row without an icon.
    if (!query(SQLiteConnection::formatSQL(kWeaponIcon, weaponId), dbGetWeaponIcon, rows)) return "";
    return rows.front();
}

int SkillManager::getSkillMaxLevel(int skillId) {
    std::vector<int> rows;
    if (!query(SQLiteConnection::formatSQL(kSkillMaxLevel, skillId), dbGetSkillMaxLevel, rows)) return -1;
    // MAX over no rows still gives one row, with NULL: the default stays.
    if (rows.front() < 0) engine::log("SkillManager: no levels of skill %d", skillId);
    return rows.front();
}

int SkillManager::getSkillAddWeaponId(int skillId, int level) {
    return levelLookup(SQLiteConnection::formatSQL(kSkillAddWeaponId, skillId, level), dbGetSkillAddWeaponId);
}

// A 0 read from the cell and the -1 of a failed lookup mean different things: refreshSkillPool
// skips the carried-weapon check for 0 but makes it for -1.
int SkillManager::getSkillDeployWeaponId(int skillId, int level) {
    return levelLookup(SQLiteConnection::formatSQL(kSkillDeployWeaponId, skillId, level),
                       dbGetSkillDeployWeaponId);
}

WeaponType SkillManager::getWeaponTypeFromDB(int weaponId) {
    std::vector<WeaponType> rows;
    // None also comes back for a row whose type is NULL, though only a missing row is logged.
    if (!query(SQLiteConnection::formatSQL(kWeaponType, weaponId), dbGetWeaponType, rows))
        return WeaponType::None;
    return rows.front();
}

CommonWeapon* SkillManager::getWeaponFromDB(int weaponId) {
    // These rows go to getDataInfo directly and not through query(), so the log line can name the
    // weapon id instead of the whole statement.
    engine::Vector<CommonWeapon*> rows;
    QXSQLiteManager::getInstance()->getDataInfo(SQLiteConnection::formatSQL(kWeapon, weaponId), dbGetWeaopon,
                                                &rows);
    if (rows.empty()) {
        engine::log("SkillManager: no weapon %d in 武器表", weaponId);
        return nullptr;
    }
    return rows.front();
}

UpgradeInfo SkillManager::getUpgradeInfoFromDB(int tableNum, int level) {
    std::vector<UpgradeInfo> rows;
    if (!query(SQLiteConnection::formatSQL(kUpgradeInfo, tableNum, level), dbGetUpgradeInfo, rows)) {
        // Even the empty answer carries the table number that was asked for; its other fields keep
        // their defaults.
        UpgradeInfo none;
        none.tableNum = tableNum;
        return none;
    }
    UpgradeInfo info = rows.front();
    // The number is part of the table's name and not a column, so the callback cannot fill it in.
    info.tableNum = tableNum;
    return info;
}

SkillDisplayInfo SkillManager::getSkillDisplayInfo(int skillId, int level) {
    // The table name serves only as a switch here, since each language has its own complete
    // statement.
    const std::string sql = std::strcmp(skillInfoTable(), "技能信息表_CN") == 0
                                ? SQLiteConnection::formatSQL(kDisplayInfoCN, skillId, level)
                                : SQLiteConnection::formatSQL(kDisplayInfoUS, skillId, level);
    std::vector<SkillDisplayInfo> rows;
    // Without a row the record has seven empty strings, so a caller can use it without a test.
    if (!query(sql, dbGetSkillDisplayInfo, rows)) return {};
    return rows.front();
}

Skill* SkillManager::getSkillFromDB(int skillId, int level) {
    const std::string sql = std::strcmp(skillInfoTable(), "技能信息表_CN") == 0
                                ? SQLiteConnection::formatSQL(kSkillCN, skillId, level)
                                : SQLiteConnection::formatSQL(kSkillUS, skillId, level);
    // This container ends with the method. The skill outlives it through the autorelease in
    // createWithData, so a caller that keeps the result must retain it.
    engine::Vector<Skill*> rows;
    QXSQLiteManager::getInstance()->getDataInfo(sql, dbGetSkill, &rows);
    if (rows.empty()) {
        engine::log("SkillManager: no skill %d at level %d", skillId, level);
        return nullptr;
    }
    return rows.front();
}

// --- row callbacks ----------------------------------------------------------------------------

int SkillManager::dbGetWeaponIcon(void* user, int columnCount, char** values, char** names) {
    const char* icon = cell(columnCount, values, names, "icon");
    // A std::string must not be built from a null pointer, so a NULL icon becomes an empty string.
    // It is still added, which keeps query() from reporting a missing row.
    records<std::vector<std::string>>(user)->push_back(icon ? icon : "");
    return 0;
}

int SkillManager::dbGetSkillMaxLevel(void* user, int columnCount, char** values, char** names) {
    const char* level = cell(columnCount, values, names, "maxLevel");
    // The -1 stored for a NULL maximum is what getSkillMaxLevel tests for when it logs a skill
    // without levels.
    records<std::vector<int>>(user)->push_back(level ? integer(level) : -1);
    return 0;
}

int SkillManager::dbGetSkillAddWeaponId(void* user, int columnCount, char** values, char** names) {
    const char* id = cell(columnCount, values, names, "weaponId");
    records<std::vector<int>>(user)->push_back(id ? integer(id) : -1);
    return 0;
}

int SkillManager::dbGetSkillDeployWeaponId(void* user, int columnCount, char** values, char** names) {
    // Works only while both statements name their result weaponId.
    return dbGetSkillAddWeaponId(user, columnCount, values, names);
}

int SkillManager::dbGetWeaponType(void* user, int columnCount, char** values, char**) {
    // The column count is tested before the first cell is read; the names are not needed for a
    // single column.
    const char* type = columnCount > 0 ? values[0] : nullptr;
    records<std::vector<WeaponType>>(user)->push_back(type ? stringToWeaponType(type) : WeaponType::None);
    return 0;
}

int SkillManager::dbGetWeaopon(void* user, int columnCount, char** values, char** names) {
    const char* id = cell(columnCount, values, names, "武器id");
    const char* name = cell(columnCount, values, names, "武器名");
    const char* type = cell(columnCount, values, names, "类型");
    const char* file = cell(columnCount, values, names, "配置文件");
    CommonWeapon* weapon =
        CommonWeapon::createWithData(id ? integer(id) : -1, name ? name : "",
                                     type ? stringToWeaponType(type) : WeaponType::None, file ? file : "");
    // A null weapon is left out, so the lookup sees an empty container and returns null.
    if (weapon) records<engine::Vector<CommonWeapon*>>(user)->pushBack(weapon);
    return 0;
}

int SkillManager::dbGetUpgradeInfo(void* user, int columnCount, char** values, char**) {
    UpgradeInfo info;
    // Gives null for a position past the end of the row, so a short row and a NULL cell are
    // treated alike: the field keeps its default.
    auto at = [&](int c) -> const char* { return c < columnCount ? values[c] : nullptr; };
    if (at(0)) info.level = integer(at(0));
    if (at(1)) info.progress = real(at(1));
    if (at(2)) info.showAtk = integer(at(2));
    if (at(3)) info.hp = integer(at(3));
    // Taken over as text, while the other cells are parsed into numbers.
    if (at(4)) info.fireRate = at(4);
    if (at(5)) info.upgradeCoin = integer(at(5));
    if (at(6)) info.atk = real(at(6));
    records<std::vector<UpgradeInfo>>(user)->push_back(info);
    return 0;
}

int SkillManager::dbGetSkillDisplayInfo(void* user, int columnCount, char** values, char** names) {
    SkillDisplayInfo info;
    for (int c = 0; c < columnCount; ++c) {
        // Assigning a null pointer to a std::string is undefined, so a NULL text has to be passed
        // over and stays empty.
        if (!values[c]) continue;
        for (const DisplayColumn& display : kDisplayColumns)
            if (is(names[c], display.name)) info.*display.field = values[c];
    }
    // Added after all columns are read, so one row makes one record whatever the order of its
    // columns.
    records<std::vector<SkillDisplayInfo>>(user)->push_back(info);
    return 0;
}

int SkillManager::dbGetSkill(void* user, int columnCount, char** values, char** names) {
    // The parts are gathered here first because the columns arrive one at a time and
    // createWithData wants them together. An id or level the row lacks stays -1.
    SkillDisplayInfo display;
    SkillEffectInfo effect;
    std::vector<int> weaponIds;
    int skillId = -1;
    int level = -1;
    for (int c = 0; c < columnCount; ++c)
        if (values[c] && names[c])
            initDbSkillData(names[c], values[c], skillId, level, weaponIds, display, effect);
    if (Skill* skill = Skill::createWithData(skillId, level, weaponIds, display, effect))
        records<engine::Vector<Skill*>>(user)->pushBack(skill);
    return 0;
}

// Puts one cell of a skill row where it belongs: first the texts, then the id, level and weapon
// list, then the effects. A repeated column name overwrites the earlier value, unlike cell(),
// which stops at the first.
void SkillManager::initDbSkillData(const std::string& name, const char* value, int& skillId, int& level,
                                   std::vector<int>& weaponIds, SkillDisplayInfo& display,
                                   SkillEffectInfo& effect) {
    const char* n = name.c_str();
    for (const DisplayColumn& column : kSkillDisplayColumns) {
        if (is(n, column.name)) {
            display.*column.field = value;
            return;
        }
    }
    if (is(n, "技能id")) {
        skillId = integer(value);
    } else if (is(n, "技能等级")) {
        level = integer(value);
    } else if (is(n, "作用武器id")) {
        // Replaces the list as a whole, so ids from an earlier cell are not mixed in.
        weaponIds = getWeaponIds(value);
    } else {
        // A column that matches nothing is passed over without a log line. A new effect therefore
        // needs both a member in SkillEffectInfo and a row in kEffectColumns, or its values never
        // reach the skill.
        for (const EffectColumn& column : kEffectColumns) {
            if (is(n, column.name)) {
                readEffect(column, value, effect);
                return;
            }
        }
    }
}
