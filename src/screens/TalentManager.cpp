/*
 * Reads the talent chain from the database and answers what a node holds, whether it can be
 * learned and what the learned nodes add up to. getInstance fills a map with one record per node,
 * which getTalentDataFromIdx serves; readNode runs the query behind both that fill and the direct
 * lookup. Progress is not kept here: each check asks DataManager for the learned index, level and
 * coins, so the answers follow the player's state without a refresh.
 */
#include "screens/TalentManager.h"

#include <string>
#include <utility>
#include <vector>

#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "base/QXSQLiteManager.h"
#include "base/SQLiteRow.h"
#include "engine/Log.h"

namespace {

constexpr const char* kTalentTreeNode =
    "SELECT * FROM TalentTree AS t1 JOIN Talent AS t2 WHERE t1.talent_id = t2.id AND t1.idx == %d";
// The kind's key text is bound, not formatted into the statement.
constexpr const char* kUsrTalentValue =
    "SELECT SUM(t1.value) AS value FROM Talent AS t1 JOIN TalentTree AS t2 WHERE "
    "t1.id == t2.talent_id AND t1.type == ? AND idx <= %d";

// Called once per result row, with "user" pointing to the vector that readNode passed in. Fields
// are found by column name because the query joins two tables with SELECT *. Returning 0 lets
// SQLite go on to the next row.
int dbGetTalentTreeData(void* user, int columnCount, char** values, char** names) {
    const SQLiteRow row(columnCount, values, names);
    TalentData talent;
    row.read("idx", talent.idx);
    row.read("talent_id", talent.talent_id);
    std::string type;
    if (row.read("type", type)) talent.type = changeStringToTalentType(type);
    row.read("unlockCoin", talent.unlockCoin);
    row.read("unlockLevel", talent.unlockLevel);
    row.read("title", talent.title);
    row.read("info", talent.info);
    row.read("icon", talent.icon);
    static_cast<std::vector<TalentData>*>(user)->push_back(std::move(talent));
    return 0;
}

} // namespace

TalentManager* TalentManager::getInstance() {
    // The static's initializer runs once. init must not call getInstance, since entering the
    // initializer again from within itself is undefined behaviour.
    static TalentManager* instance = [] {
        auto* manager = new TalentManager(); // lives as long as the process
        manager->init();
        return manager;
    }();
    return instance;
}

void TalentManager::init() {
    _talents.clear();
    int missing = 0;
    for (int idx = 1; idx <= kNodeCount; ++idx) {
        std::vector<TalentData> rows = readNode(idx);
        if (rows.empty()) ++missing;
        // A node without a row still gets a default record, so the map holds each index from 1 to
        // kNodeCount; the gaps are counted and logged together after the loop.
        _talents[idx] = rows.empty() ? TalentData() : rows.front();
    }
    if (missing)
        engine::log("qx_天赋 %d of %d nodes have no row [%d] %s", missing, kNodeCount,
                    QXSQLiteManager::getInstance()->getErrorCode(), kTalentTreeNode);
}

std::vector<TalentData> TalentManager::readNode(int idx) {
    std::vector<TalentData> rows;
    QXSQLiteManager::getInstance()->getDataInfo(SQLiteConnection::formatSQL(kTalentTreeNode, idx),
                                                dbGetTalentTreeData, &rows);
    return rows;
}

TalentData TalentManager::getTalentDataByIdxFromDB(int idx) {
    std::vector<TalentData> rows = readNode(idx);
    return rows.empty() ? TalentData() : rows.front();
}

TalentData TalentManager::getTalentDataFromIdx(int idx) const {
    const auto it = _talents.find(idx);
    return it == _talents.end() ? TalentData() : it->second;
}

bool TalentManager::isTalentCanUnlock() {
    DataManager* data = DataManager::getInstance();
    const int learned = data->getUnlockTalentIdx();
    if (learned >= kNodeCount) return false;
    const TalentData next = getTalentDataByIdxFromDB(learned + 1);
    if (next.idx != learned + 1) engine::log("qx_天赋 node %d has no row; it reads as free", learned + 1);
    return data->getUsrLevel() >= next.unlockLevel && data->getCoinNum() >= next.unlockCoin;
}

// Level and coins may equal the requirement exactly. The index test keeps the chain in order: with
// 5 learned, only node 6 can pass.
bool TalentManager::isTalentCanUnlock(const TalentData& talent) const {
    DataManager* data = DataManager::getInstance();
    return data->getUsrLevel() >= talent.unlockLevel && data->getCoinNum() >= talent.unlockCoin &&
           talent.idx == data->getUnlockTalentIdx() + 1;
}

// With 5 nodes learned, the query sums the values of this kind over the tree's nodes up to index
// 5. SUM over no rows yields NULL rather than a number, and value starts at 0 for that case.
int TalentManager::getUsrTalentValueFromDB(TalentType type) {
    int value = 0;
    SQLiteRow::FirstCell<int> first{"value", &value};
    const std::string sql =
        SQLiteConnection::formatSQL(kUsrTalentValue, DataManager::getInstance()->getUnlockTalentIdx());
    QXSQLiteManager::getInstance()->getDataInfo(sql, {changeTalentTypeToString(type)},
                                                SQLiteRow::readFirstCell<int>, &first);
    return value;
}
