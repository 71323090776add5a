/*
 * Turns inventory and game-data tables into Equip objects, writes changes back to UsrEquipData,
 * and answers the questions behind the badges. Reads send an SQL statement with a row callback,
 * and equipFromRow builds an object for each item row, so lists from separate reads do not share
 * their items. The level and rarity methods change the row and then the object passed in, while
 * equipping, unequipping and deleting change just the row. Ids of added or rarity-raised items
 * collect in _newEquipList for isNewEquip.
 */
#include "screens/EquipManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "base/DataManager.h"
#include "base/QXSQLiteManager.h"
#include "base/SQLiteRow.h"
#include "engine/Log.h"

namespace {

// The aliases are the column names equipFromRow asks for, so renaming one leaves that field at its
// default. The inner joins drop an item whose rarity or equipId has no catalogue row. The
// statement must end inside its WHERE clause, because kEquippedOnly is appended to it.
constexpr const char* kUsrEquipList =
    "SELECT t1.id,t1.equipId,t1.level,t1.rarity,t1.isEquipped,t2.rarityName,t2.maxLevel,t2.icon as "
    "img_rarityFrame,t2.icon_tag img_rarityTag,t2.icon_point as img_rarity_point,t2.icon_pointLock as "
    "img_rarity_pointLock,t3.icon as img_equip,t3.name as equip_name,t3.info as equip_info,t3.weaponType as "
    "weaponType,t3.rarityInfo_2,t3.rarityInfo_3,t3.rarityInfo_4,t3.rarityInfo_6,t3.rarityInfo_8 FROM "
    "UsrEquipData "
    "AS t1 INNER JOIN 品级表 AS t2 ON t1.rarity == t2.id INNER JOIN 武器表 AS t3 WHERE t1.equipId == "
    "t3.武器id";
constexpr const char* kEquippedOnly = " AND isEquipped == 1";
// Without the catalogue joins, items whose rarity or equipId is unknown there are listed too.
// Their kind stays 0 and their texts stay at the defaults.
constexpr const char* kUsrEquipRows = "SELECT id,equipId,level,rarity,isEquipped FROM UsrEquipData";
// A catalogue pair and not an owned item: the join has no condition of its own, and the two ids in
// WHERE pick one row from each table.
constexpr const char* kEquip =
    "SELECT t3.武器id as equipId,t2.id as rarity,t2.rarityName,t2.maxLevel,t2.icon as "
    "img_rarityFrame,t2.icon_tag "
    "img_rarityTag,t2.icon_point as img_rarity_point,t2.icon_pointLock as img_rarity_pointLock,t3.icon as "
    "img_equip,t3.name as equip_name,t3.info as equip_info,t3.weaponType as "
    "weaponType,t3.rarityInfo_2,t3.rarityInfo_3,t3.rarityInfo_4,t3.rarityInfo_6,t3.rarityInfo_8 FROM 品级表 "
    "AS t2  "
    "INNER JOIN 武器表 AS t3 WHERE t3.武器id == %d AND t2.id == %d";
constexpr const char* kMainWeaponId = "SELECT equipId FROM UsrEquipData AS t1 JOIN 武器表 AS t2 WHERE "
                                      "t1.equipId == t2.武器id AND t2.weaponType == 1 "
                                      "AND isEquipped == 1";
constexpr const char* kEquipSum =
    "SELECT * FROM UsrEquipData WHERE equipId == %d AND level == %d AND rarity == %d";
constexpr const char* kMaxId = "SELECT MAX(id) AS maxId FROM UsrEquipData";
constexpr const char* kAddEquip =
    "INSERT INTO UsrEquipData(id,equipId,level,rarity,isEquipped) VALUES(%d,%d,%d,%d,0)";
constexpr const char* kOnEquip = "UPDATE UsrEquipData SET isEquipped = 1 WHERE id == %d";
constexpr const char* kOnCancelEquip = "UPDATE UsrEquipData SET isEquipped = 0 WHERE id == %d";
constexpr const char* kOnDeleteEquip = "DELETE FROM UsrEquipData WHERE id = %d";
constexpr const char* kUpdateLevel = "UPDATE UsrEquipData SET level=%d WHERE id==%d";
// Also takes the item off: the row's isEquipped becomes 0 together with the new level and rarity.
constexpr const char* kUpdateLevelAndRarity =
    "UPDATE UsrEquipData SET level=%d,rarity=%d,isEquipped = 0 WHERE id==%d";
constexpr const char* kRarityATKAdd =
    "SELECT atkAdd FROM WeaponRarityUp WHERE equipId == %d AND rarity == %d";
constexpr const char* kRarityHpAdd = "SELECT hpAdd FROM WeaponRarityUp WHERE equipId == %d AND rarity == %d";
constexpr const char* kRarityReviveHp =
    "SELECT 复活回HP FROM WeaponRarityUp WHERE equipId == %d AND rarity == %d";
constexpr const char* kRaritySkill =
    "SELECT skillId FROM WeaponRarityUp WHERE equipId == %d AND rarity == %d";
// The level tables are one per equipId, so the first number completes the table name and the
// second is the level bound.
constexpr const char* kLevelUpCoinCost =
    "SELECT SUM(t1.coincost) AS allCoinCost FROM 装备升级_%d t1 WHERE level < %d";
constexpr const char* kLevelUpDesignCost =
    "SELECT SUM(t1.designcost) AS allDesignCost FROM 装备升级_%d t1 WHERE level < %d";
constexpr const char* kRefundedCoinNum =
    "SELECT SUM(coincost) AS allCoinCost FROM (select *from 装备升级_%d t1 WHERE level < %d)";
constexpr const char* kRefundedDesignNum =
    "SELECT SUM(designcost) AS allDesignCost FROM (select *from 装备升级_%d t1 WHERE level < %d)";
// The next level's row is joined on the left: the top row of a level table still gives its
// maxLevel, values and costs, with empty next texts.
constexpr const char* kLevelUpInfo =
    "SELECT t2.maxLevel, t1.ATK_view,t3.ATK_view as nextATK,t3.HP_view as nextHP,t1.ATK,t1.HP_view,t1.HP,"
    "t1.coincost,t1.designcost FROM 装备升级_%d AS t1 INNER JOIN 品级表 AS t2 LEFT JOIN 装备升级_%d AS t3 ON "
    "t3.level == %d WHERE t1.level == %d AND t2.id == %d";

constexpr int kDronesEquipped = 2;

QXSQLiteManager* db() {
    return QXSQLiteManager::getInstance();
}

// Writes log the statement when it fails; their callers go on either way.
void write(const std::string& sql) {
    // rfind with position 0 tests just the start of the text. A statement must therefore begin
    // with its keyword in capitals and no leading space, or it goes to updateData.
    const int rc = sql.rfind("INSERT", 0) == 0   ? db()->insertData(sql)
                   : sql.rfind("DELETE", 0) == 0 ? db()->deleteData(sql)
                                                 : db()->updateData(sql);
    if (rc != 0) engine::log("qx_装备 sql失败 [%d] %s: %s", rc, sql.c_str(), db()->getErrorMsg().c_str());
}

// Pairs a column with the member it fills, so a new display text needs one line here and a column
// in the statements.
const struct {
    const char* column;
    std::string EquipDisplayInfo::*field;
} kDisplayColumns[] = {
    {"img_rarityFrame", &EquipDisplayInfo::img_rarityFrame},
    {"img_rarityTag", &EquipDisplayInfo::img_rarityTag},
    {"img_rarity_point", &EquipDisplayInfo::img_rarity_point},
    {"img_rarity_pointLock", &EquipDisplayInfo::img_rarity_pointLock},
    {"img_equip", &EquipDisplayInfo::img_equip},
    {"rarityName", &EquipDisplayInfo::rarityName},
    {"equip_name", &EquipDisplayInfo::equip_name},
    {"equip_info", &EquipDisplayInfo::equip_info},
    {"rarityInfo_2", &EquipDisplayInfo::rarityInfo_2},
    {"rarityInfo_3", &EquipDisplayInfo::rarityInfo_3},
    {"rarityInfo_4", &EquipDisplayInfo::rarityInfo_4},
    {"rarityInfo_6", &EquipDisplayInfo::rarityInfo_6},
    {"rarityInfo_8", &EquipDisplayInfo::rarityInfo_8},
};

// One item from a row of the list statements or of the catalogue statement; columns the row
// lacks keep the item's defaults (level 1, row id 0, not equipped).
Equip* equipFromRow(const SQLiteRow& row) {
    // These starting values are what the item gets when a column is missing, so they must be set
    // before the reads.
    int id = 0, equipId = 0, level = 1, rarity = 1, isEquipped = 0, weaponType = 0;
    row.read("id", id);
    row.read("equipId", equipId);
    row.read("level", level);
    row.read("rarity", rarity);
    row.read("isEquipped", isEquipped);
    row.read("weaponType", weaponType);
    EquipDisplayInfo display;
    for (const auto& c : kDisplayColumns)
        row.read(c.column, display.*c.field);
    // The kind's picture is not a column; it follows from weaponType, which has to be read first.
    display.img_equipType = getImg_EquipType(static_cast<WeaponType>(weaponType));
    EquipLevelUpInfo levelInfo;
    row.read("maxLevel", levelInfo.maxLevel);
    Equip* equip = Equip::createWithData(id, equipId, level, rarity, static_cast<WeaponType>(weaponType),
                                         display, levelInfo);
    // Set afterwards because createWithData has no argument for it.
    if (equip) equip->isEquipped = isEquipped != 0;
    return equip;
}

// Called once per row with the list as user data. Returning 0 lets the query go on to the next
// row.
int dbGetUsrEquipList(void* user, int columnCount, char** values, char** names) {
    if (Equip* equip = equipFromRow(SQLiteRow(columnCount, values, names)))
        static_cast<engine::Vector<Equip*>*>(user)->pushBack(equip);
    return 0;
}

int dbGetEquip(void* user, int columnCount, char** values, char** names) {
    auto** out = static_cast<Equip**>(user);
    // Keeps the first item built and ignores later rows; the caller must start the pointer at
    // null.
    if (!*out) *out = equipFromRow(SQLiteRow(columnCount, values, names));
    return 0;
}

int dbGetEquipLevelUpInfo(void* user, int columnCount, char** values, char** names) {
    auto* first = static_cast<SQLiteRow::FirstCell<EquipLevelUpInfo>*>(user);
    // Later rows are skipped so that they cannot overwrite values from the first.
    if (first->seen) return 0;
    first->seen = true;
    const SQLiteRow row(columnCount, values, names);
    EquipLevelUpInfo& info = *first->field;
    row.read("maxLevel", info.maxLevel);
    row.read("ATK_view", info.ATK_view);
    row.read("nextATK", info.nextATK);
    row.read("ATK", info.ATK);
    row.read("HP_view", info.HP_view);
    row.read("nextHP", info.nextHP);
    row.read("HP", info.HP);
    row.read("coincost", info.coincost);
    row.read("designcost", info.designcost);
    return 0;
}

// The named column of the first row; the value stays as given when no row comes.
template <typename T> T firstValue(const std::string& sql, const char* column, T value) {
    // The cell points at the local value, which stays alive because getDataInfo finishes before
    // the return.
    SQLiteRow::FirstCell<T> first{column, &value};
    db()->getDataInfo(sql, SQLiteRow::readFirstCell<T>, &first);
    return value;
}

// The patterns go to formatSQL at the call sites, where the compiler can check them.
float rarityValue(const std::string& sql, const char* column) {
    return firstValue(sql, column, 0.0f);
}

int costSum(const std::string& sql, const char* column) {
    return firstValue(sql, column, 0);
}

} // namespace

EquipManager* EquipManager::getInstance() {
    // Made on the first call and never deleted, so pointers to it stay valid during shutdown.
    static EquipManager* instance = new EquipManager(); // lives as long as the process
    return instance;
}

// --- reading the inventory ----------------------------------------------------------------

engine::Vector<Equip*> EquipManager::readList(const char* sql) {
    engine::Vector<Equip*> list;
    db()->getDataInfo(sql, dbGetUsrEquipList, &list);
    return list;
}

engine::Vector<Equip*> EquipManager::getUsrEquipListFromDB() {
    return readList(kUsrEquipList);
}

engine::Vector<Equip*> EquipManager::getUsrEquippedListFromDB() {
    // The joined string is a temporary, but it lives to the end of this full expression, so its
    // c_str is valid throughout readList.
    return readList((std::string(kUsrEquipList) + kEquippedOnly).c_str());
}

engine::Vector<Equip*> EquipManager::getUsrEquipRowsFromDB() {
    return readList(kUsrEquipRows);
}

// Gives null when the pair is not in the catalogue. The result has id 0 and level 1, so it stands
// for no stored row and should not go to the methods that write by id.
Equip* EquipManager::getEquip(int equipId, int rarity) {
    Equip* equip = nullptr;
    db()->getDataInfo(SQLiteConnection::formatSQL(kEquip, equipId, rarity), dbGetEquip, &equip);
    return equip;
}

// Gives -1 when no main weapon is equipped.
int EquipManager::getMainWeaponId() {
    return firstValue(kMainWeaponId, "equipId", -1);
}

// Copies must agree in equipId, level and rarity. The item's own row counts as well, so a single
// stored item gives 1.
int EquipManager::getEuipSum(const Equip* item) {
    if (!item) return 0;
    return db()->getDataCount(
        SQLiteConnection::formatSQL(kEquipSum, item->equipId, item->level, item->rarity));
}

// --- changing the inventory ---------------------------------------------------------------

int EquipManager::addEquip(int equipId, int level, int rarity) {
    DataManager* data = DataManager::getInstance();
    int id = data->getUsrEquipIdMax();
    // A counter behind the table (an older save, a restored file) must not hand out an id a
    // row already has.
    const int maxId = firstValue(kMaxId, "maxId", 0);
    // With the counter at 5 and the table reaching 9, the item gets id 10 and the counter moves to
    // 11. The INT_MAX test keeps maxId + 1 from overflowing.
    if (id <= maxId && maxId < INT_MAX) {
        engine::log("qx_装备 id %d is taken (the table reaches %d); the next free one is used", id, maxId);
        id = maxId + 1;
        // The counter holds the next id to hand out, hence one past the id just taken, except at
        // INT_MAX, where adding one would overflow.
        data->setUsrEquipIdMax(id == INT_MAX ? id : id + 1);
    }
    write(SQLiteConnection::formatSQL(kAddEquip, id, equipId, level, rarity));
    _newEquipList.push_back(id);
    return id;
}

// Marks just this row. Another item of the same kind stays equipped until onCancelEquip is called
// for it, and the object's own isEquipped is left to the caller.
void EquipManager::onEquip(const Equip* item) {
    if (item) write(SQLiteConnection::formatSQL(kOnEquip, item->id));
}

void EquipManager::onCancelEquip(const Equip* item) {
    if (item) write(SQLiteConnection::formatSQL(kOnCancelEquip, item->id));
}

void EquipManager::onDeleteEquip(const Equip* item) {
    if (item) write(SQLiteConnection::formatSQL(kOnDeleteEquip, item->id));
}

// The parameters are id then level, but the statement takes level first; both are ints, so the
// compiler would not notice a swap.
void EquipManager::updateEquipLevel(int id, int level) {
    write(SQLiteConnection::formatSQL(kUpdateLevel, level, id));
}

void EquipManager::updateEquipLevelAndRarity(int id, int level, int rarity) {
    write(SQLiteConnection::formatSQL(kUpdateLevelAndRarity, level, rarity, id));
}

// Neither takes the cost nor checks maxLevel. The row is written with level + 1 before the object
// is raised; the other order would store a level too high.
void EquipManager::onLevelUpEquip(Equip* item) {
    if (!item) return;
    updateEquipLevel(item->id, item->level + 1);
    item->level += 1;
}

// Gives nothing back itself. The refund depends on the old level, so it has to be worked out
// before this call.
void EquipManager::onLevelDownEquip(Equip* item) {
    if (!item) return;
    updateEquipLevel(item->id, 1);
    item->level = 1;
}

// The level is kept while the rarity goes up by one. The id joins the new list even if it is there
// already, which isNewEquip does not mind, as it just looks for a match.
void EquipManager::onRarityUpEquip(Equip* item) {
    if (!item) return;
    updateEquipLevelAndRarity(item->id, item->level, item->rarity + 1);
    item->rarity += 1;
    _newEquipList.push_back(item->id);
}

// --- game-data lookups --------------------------------------------------------------------

float EquipManager::getEquipRarityATKAdd(const Equip* item) {
    return item ? rarityValue(SQLiteConnection::formatSQL(kRarityATKAdd, item->equipId, item->rarity),
                              "atkAdd")
                : 0;
}

// Asks for the row one rarity up, so an item of rarity 3 reads the bonus of 4. Where no such row
// exists the result is 0.
float EquipManager::getEquipNxtRarityATKAdd(const Equip* item) {
    return item ? rarityValue(SQLiteConnection::formatSQL(kRarityATKAdd, item->equipId, item->rarity + 1),
                              "atkAdd")
                : 0;
}

float EquipManager::getEquipRarityHPAdd(const Equip* item) {
    return item ? rarityValue(SQLiteConnection::formatSQL(kRarityHpAdd, item->equipId, item->rarity), "hpAdd")
                : 0;
}

float EquipManager::getEquipRarityReviveHp(const Equip* item) {
    return item ? rarityValue(SQLiteConnection::formatSQL(kRarityReviveHp, item->equipId, item->rarity),
                              "复活回HP")
                : 0;
}

float EquipManager::getEquipRaritySkill(const Equip* item) {
    if (!item) return 0;
    // Read as an int and converted, so that the id is parsed as a whole number although the method
    // returns a float.
    const int skill =
        firstValue(SQLiteConnection::formatSQL(kRaritySkill, item->equipId, item->rarity), "skillId", 0);
    return static_cast<float>(skill);
}

// What has been spent to reach the current level, not the price of the next one: at level 4 it
// sums rows 1 to 3. The next price is coincost in getEquipLevelUpInfo.
int EquipManager::getLevelUpCoinCost(const Equip* item) {
    return item ? costSum(SQLiteConnection::formatSQL(kLevelUpCoinCost, item->equipId, item->level),
                          "allCoinCost")
                : 0;
}

int EquipManager::getLevelUpDesignCost(const Equip* item) {
    return item ? costSum(SQLiteConnection::formatSQL(kLevelUpDesignCost, item->equipId, item->level),
                          "allDesignCost")
                : 0;
}

// Takes plain numbers, so it can price a level without an item. For the same equipId and level it
// sums the same rows as getLevelUpCoinCost.
int EquipManager::getWeaponRefundedCoinNum(int equipId, int level) {
    return costSum(SQLiteConnection::formatSQL(kRefundedCoinNum, equipId, level), "allCoinCost");
}

int EquipManager::getWeaponRefundedDesignNum(int equipId, int level) {
    return costSum(SQLiteConnection::formatSQL(kRefundedDesignNum, equipId, level), "allDesignCost");
}

EquipLevelUpInfo EquipManager::getEquipLevelUpInfo(const Equip* item) {
    EquipLevelUpInfo info;
    if (!item) return info;
    SQLiteRow::FirstCell<EquipLevelUpInfo> first{nullptr, &info};
    // The arguments follow the statement's order: the table name twice, the next level, the
    // current level, the rarity. At level 4 the values and costs come from row 4 and the next
    // texts from row 5.
    db()->getDataInfo(SQLiteConnection::formatSQL(kLevelUpInfo, item->equipId, item->equipId, item->level + 1,
                                                  item->level, item->rarity),
                      dbGetEquipLevelUpInfo, &first);
    return info;
}

// --- questions ----------------------------------------------------------------------------

bool EquipManager::isEquipLevelup(const Equip* item) {
    if (!item) return false;
    const EquipLevelUpInfo info = getEquipLevelUpInfo(item);
    // At or past the top (an older save may hold levels above today's maxLevel, and an item
    // with no level row reads maxLevel 0).
    if (item->level >= info.maxLevel) return false;
    DataManager* data = DataManager::getInstance();
    // Both must suffice, and having exactly the cost is enough. Designs are counted per kind, so
    // items of one kind draw on the same stock.
    return data->getCoinNum() >= info.coincost && data->getDesignNum(item->weaponType) >= info.designcost;
}

bool EquipManager::getIsLevelUp() {
    // One query fetches the equipped items and each item tested adds another for its level row;
    // any_of stops at the first that can be raised.
    const engine::Vector<Equip*> equipped = getUsrEquippedListFromDB();
    return std::any_of(equipped.begin(), equipped.end(),
                       [this](const Equip* e) { return isEquipLevelup(e); });
}

// Tells whether some item has enough matching copies. Rarities 1 to 3 need three and the others
// two; copies match by equipId, except at rarities 4 and 6, where the kind is enough.
bool EquipManager::getIsMerged() {
    const engine::Vector<Equip*> all = getUsrEquipListFromDB();
    for (const Equip* item : all) {
        const bool byKind = item->rarity == 4 || item->rarity == 6;
        const int needed = item->rarity >= 1 && item->rarity <= 3 ? 3 : 2;
        // The item finds itself in the list, so the count includes it: three equal items of rarity
        // 2 give 3, which means the item and two partners.
        const auto partners = std::count_if(all.begin(), all.end(), [item, byKind](const Equip* other) {
            if (other->rarity != item->rarity) return false;
            return byKind ? other->weaponType == item->weaponType : other->equipId == item->equipId;
        });
        if (partners >= needed) return true;
    }
    return false;
}

// True when the kind has no equipped item or this one beats an equipped one in rarity. Drones have
// two places: with one equipped, a second of equal rarity is still worth it, and with two it must
// beat at least one of them. For other kinds an equal rarity gives false.
bool EquipManager::getIsEquipped(const Equip* item) {
    if (!item || item->isEquipped) return false;
    const engine::Vector<Equip*> equipped = getUsrEquippedListFromDB();
    const auto drones = std::count_if(equipped.begin(), equipped.end(),
                                      [](const Equip* e) { return e->weaponType == WeaponType::Drone; });
    bool worth = true;
    for (const Equip* e : equipped) {
        if (e->weaponType != item->weaponType) continue;
        if (item->rarity > e->rarity) return true;
        // Assigned without returning, because a later item of the same kind may still be lower in
        // rarity and make the answer true.
        worth = item->weaponType == WeaponType::Drone && drones != kDronesEquipped;
    }
    return worth;
}

bool EquipManager::getIsEquipped() {
    const engine::Vector<Equip*> all = getUsrEquipListFromDB();
    // Each unequipped item tested reads the equipped list again, so the cheap isEquipped test goes
    // first to spare that query.
    return std::any_of(all.begin(), all.end(),
                       [this](const Equip* e) { return !e->isEquipped && getIsEquipped(e); });
}

bool EquipManager::isEquipCanEquipped(const Equip*) const {
    return true;
}

// A linear search, where an id listed twice gives the same answer as one listed once.
bool EquipManager::isNewEquip(int id) const {
    return std::find(_newEquipList.begin(), _newEquipList.end(), id) != _newEquipList.end();
}
