/*
 * Gives each model test a game database on the one shared connection, open from SetUp to TearDown.
 * SetUp opens the sample database first, because the player tables are created through that
 * connection, then seeds the random engine and empties the list of new items. The helpers sql,
 * rows and setItems go through the same QXSQLiteManager singleton, so they work on what the code
 * under test sees.
 */
#include "support/ModelTest.h"

#include <filesystem>

#include "base/QXSQLiteManager.h"
#include "engine/Random.h"
#include "screens/EquipManager.h"

namespace screenstest {

namespace {

int appendRow(void* user, int columns, char** values, char**) {
    auto* out = static_cast<std::string*>(user);
    for (int c = 0; c < columns; ++c)
        *out += std::string(c ? "|" : "") + (values[c] ? values[c] : "NULL");
    *out += "\n";
    // Zero tells SQLite to go on to the next row; another value would abort the query.
    return 0;
}

} // namespace

bool createPlayerTables() {
    return QXSQLiteManager::getInstance()->updateData(
               "CREATE TABLE UsrEquipData(id integer,equipId integer,level integer,rarity integer,isEquipped "
               "integer);"
               "INSERT INTO UsrEquipData (id,equipId,level,rarity,isEquipped) VALUES(1,101,1,1,1);"
               "CREATE TABLE UsrDailyGoods(id integer,title string,num integer,equip_id integer,rarity_id "
               "integer,design_id integer,goods_type string,currency_type string,price integer,discount "
               "integer,free_num integer,ad_num integer,buy_num integer,pos integer);") == 0;
}

void ModelTest::SetUp() {
    AppTest::SetUp();
    dbPath = directory + "PlaneDB.db";
    ASSERT_TRUE(apptest::openSampleDatabase(dbPath));
    ASSERT_TRUE(createPlayerTables());
    engine::seedRandom(kSeed);
    EquipManager::getInstance()->clearNewEquipList();
}

void ModelTest::TearDown() {
    QXSQLiteManager::getInstance()->closeDB();
    AppTest::TearDown();
}

bool ModelTest::sql(const std::string& script) {
    return QXSQLiteManager::getInstance()->updateData(script) == 0;
}

std::string ModelTest::rows(const std::string& query) {
    std::string out;
    if (QXSQLiteManager::getInstance()->getDataInfo(query, appendRow, &out) != 0) return "<error>";
    return out;
}

void ModelTest::setItems(const std::string& values) {
    // The text must hold at least one row: with an empty one, VALUES has no list and the assertion
    // fails.
    ASSERT_TRUE(sql("DELETE FROM UsrEquipData; INSERT INTO UsrEquipData VALUES" + values + ";"));
}

} // namespace screenstest
