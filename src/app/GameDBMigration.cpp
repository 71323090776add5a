#include "app/GameDBMigration.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/QXSQLiteManager.h"
#include "base/SQLiteTransaction.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Vector.h"
#include "screens/EquipManager.h"
#include "screens/Goods.h"
#include "screens/ShopManager.h"
#include "sdk/core/KorvathUserData.h"

namespace {

constexpr const char* kCreateDailyGoods =
    "CREATE TABLE UsrDailyGoods(id integer,title string,num integer,equip_id integer,rarity_id integer,"
    "design_id integer,goods_type string,currency_type string,price integer,discount integer,free_num "
    "integer,"
    "ad_num integer,buy_num integer,pos integer)";
constexpr const char* kCreateEquipData =
    "CREATE TABLE UsrEquipData(id integer,equipId integer,level integer,rarity integer,isEquipped integer)";
constexpr const char* kInsertDailyGoods =
    "INSERT INTO UsrDailyGoods (id,title,num,equip_id,rarity_id,design_id,goods_type,currency_type,price,"
    "discount,free_num,ad_num,buy_num,pos) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
constexpr const char* kInsertEquip =
    "INSERT INTO UsrEquipData(id,equipId,level,rarity,isEquipped) VALUES(?,?,?,?,?)";
constexpr const char* kInsertStarterEquip =
    "INSERT INTO UsrEquipData (id,equipId,level,rarity,isEquipped) VALUES(1,101,1,1,1)";

GameDBMigration::StepHook gStepHook;

void step(const std::string& name) {
    if (gStepHook) gStepHook(name);
}

// The player's rows, read from the live database before it is replaced.
struct SavedRows {
    engine::Vector<Equip*> equips;
    engine::Vector<Goods*> offers;
};

SavedRows saveRows() {
    SavedRows rows;
    // As stored: a row whose ids today's game tables do not know is kept all the same.
    rows.equips = EquipManager::getInstance()->getUsrEquipRowsFromDB();
    ShopManager* shop = ShopManager::getInstance();
    // Without an offer at position 1 the day's offers are not worth keeping.
    if (Goods* first = shop->getUsrDailyGoodsByPosFromDB(1)) {
        rows.offers.pushBack(first);
        for (int pos = 2; pos <= 6; ++pos)
            if (Goods* offer = shop->getUsrDailyGoodsByPosFromDB(pos)) rows.offers.pushBack(offer);
    }
    return rows;
}

bool failed(SQLiteConnection& db, const char* what) {
    engine::log("qx 数据库迁移失败: %s [%d] [%s]", what, db.getErrorCode(), db.getErrorMsg().c_str());
    return false;
}

// Writes the player tables with the saved rows, all or nothing.
bool writePlayerTables(SQLiteConnection& db, const SavedRows& rows) {
    SQLiteTransaction transaction(db);
    if (!transaction.isOpen()) return failed(db, "begin");
    if (!db.tableIsExist("UsrDailyGoods")) {
        engine::log("qx_新建表 UsrDailyGoods");
        if (db.createTable(kCreateDailyGoods, "UsrDailyGoods") != SQLITE_OK)
            return failed(db, "UsrDailyGoods");
    }
    step("shop table");
    if (!rows.offers.empty()) {
        engine::log("qx_插入商店信息");
        // A database kept in place already holds these offers: each is to stand once.
        if (db.deleteData("DELETE FROM UsrDailyGoods") != SQLITE_OK) return failed(db, "offers");
        for (Goods* offer : rows.offers) {
            const SQLiteConnection::Params values = {offer->id,
                                                     offer->title,
                                                     offer->num,
                                                     offer->equip_id,
                                                     offer->rarity_id,
                                                     offer->design_id,
                                                     changeGoodsTypeToString(offer->goods_type),
                                                     changeCurrencyTypeToString(offer->currency_type),
                                                     offer->getGoodsPrice(),
                                                     offer->discount,
                                                     offer->free_num,
                                                     offer->ad_num,
                                                     offer->buy_num,
                                                     offer->pos};
            if (db.insertData(kInsertDailyGoods, values) != SQLITE_OK) return failed(db, "offer");
            step("offer " + std::to_string(offer->pos));
        }
    }
    if (db.deleteTable("DROP TABLE IF EXISTS UsrEquipData", "UsrEquipData") != SQLITE_OK ||
        db.createTable(kCreateEquipData, "UsrEquipData") != SQLITE_OK)
        return failed(db, "UsrEquipData");
    step("equipment table");
    for (Equip* equip : rows.equips) {
        const SQLiteConnection::Params values = {equip->id, getEquipIDTranslate(equip->equipId), equip->level,
                                                 equip->rarity, equip->isEquipped ? 1 : 0};
        if (db.insertData(kInsertEquip, values) != SQLITE_OK) return failed(db, "item");
        step("item " + std::to_string(equip->id));
    }
    if (rows.equips.empty() && db.insertData(kInsertStarterEquip) != SQLITE_OK)
        return failed(db, "starter item");
    if (!transaction.commit()) return failed(db, "commit");
    step("committed");
    return true;
}

// Opens a file read-only without creating it and checks that it reads as a database.
int probeDatabase(const std::string& path) {
    // SQLite opens an empty name as a private temporary database.
    if (path.empty()) return SQLITE_CANTOPEN;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

// Why the file is no database SQLite can use: not a database, or failing the quick check.
// Empty when it is sound, missing, or cannot be looked at (busy, unreadable): none of those
// proves damage, and a player's file is never set aside on a guess.
std::string damage(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return "";
    sqlite3* db = nullptr;
    // Opened for writing (never created) as the game opens it, so that a hot journal is played
    // back first, as it will be: read only, SQLite refuses the file instead.
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::string verdict = "ok";
    if (rc == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(check);
            if (rc == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(check, 0);
                verdict = text ? reinterpret_cast<const char*>(text) : "";
                rc = SQLITE_OK;
            } else if (rc == SQLITE_DONE) {
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    rc &= 0xff;
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) return sqlite3_errstr(rc);
    if (rc == SQLITE_OK && verdict != "ok") return "quick check: " + verdict;
    return "";
}

// Moves a damaged live database (with its journal) aside; true when the live name is free.
bool setAsideIfDamaged(const std::string& path) {
    const std::string why = damage(path);
    if (why.empty()) return false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string aside = path + GameDBMigration::kDamagedSuffix;
    // The journal goes with its file: left behind, SQLite would play it into the new one.
    for (const char* companion : {"-journal", "-wal"})
        files->removeFile(aside + companion);
    if (!files->renameFile(path, aside)) {
        engine::log("GameDBMigration: %s is damaged (%s) and cannot be set aside; it is used as it is",
                    path.c_str(), why.c_str());
        return false;
    }
    for (const char* companion : {"-journal", "-wal"})
        files->renameFile(path + companion, aside + companion);
    files->removeFile(path + "-shm");
    engine::log("GameDBMigration: %s is damaged (%s); kept as %s, the packaged database goes in its place",
                path.c_str(), why.c_str(), aside.c_str());
    return true;
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

void migrateDB(const std::string& path) {
    QXSQLiteManager* game = QXSQLiteManager::getInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const SavedRows rows = saveRows();
    step("saved");

    const std::string copyPath = path + GameDBMigration::kCopySuffix;
    bool replaced = false;
    if (handleSql(path, copyPath)) {
        step("copied");
        SQLiteConnection copy;
        const bool written = copy.initDB(copyPath) == SQLITE_OK && writePlayerTables(copy, rows);
        copy.closeDB();
        if (written) {
            game->closeDB();
            step("closed");
            replaced = files->renameFile(copyPath, path);
            if (replaced)
                step("renamed");
            else
                engine::log("qx 数据库迁移失败: rename %s", copyPath.c_str());
        }
        if (!replaced) {
            files->removeFile(copyPath);
            files->removeFile(copyPath + "-journal");
        }
    }
    game->initDB(path);
    step("reopened");
    // No new database: the player tables are rewritten in the one that stays.
    if (!replaced) {
        writePlayerTables(*game, rows);
        step("kept in place");
    }
}

} // namespace

int getEquipIDTranslate(int oldId) {
    struct Range {
        int first, last, add;
    };
    static const Range kRanges[] = {{1, 5, 100}, {6, 9, 195}, {10, 14, 291}, {15, 17, 486}, {18, 19, 383}};
    for (const Range& r : kRanges)
        if (oldId >= r.first && oldId <= r.last) return oldId + r.add;
    return oldId;
}

bool isHandleSql() {
    KorvathUserData* user = KorvathUserData::getInstance();
    if (user->getFirstAppVersion() != user->getAppVersion()) {
        engine::log("qx_ 更换数据库: 首次版本号不为当前版本号");
        return true;
    }
    if (DataManager::getInstance()->getIsOldPhone()) return false;
    engine::log("qx_ 更换数据库: 首次版本号等于当前版本号，为新用户");
    return true;
}

bool handleSql(const std::string& livePath, const std::string& copyPath) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string packaged = files->fullPathForFilename(GameDBMigration::kFileName);
    const int rc = probeDatabase(packaged);
    if (rc != SQLITE_OK) engine::log("qx Open database file Failed! [%d] [%s]", rc, packaged.c_str());
    // A resource search that finds the live file itself has nothing to copy.
    if (sameFile(packaged, livePath)) return false;

    // A copy left by an interrupted start is stale, and so is its journal.
    files->removeFile(copyPath);
    files->removeFile(copyPath + "-journal");
    const engine::Data bytes = files->getDataFromFile(GameDBMigration::kFileName);
    if (bytes.empty()) {
        engine::log("qx 数据库迁移: no packaged %s to copy", GameDBMigration::kFileName);
        return false;
    }
    if (!files->writeDataToFile(bytes, copyPath)) {
        engine::log("qx Failed to create sql tmp data file!");
        files->removeFile(copyPath);
        return false;
    }
    const int copied = probeDatabase(copyPath);
    if (copied != SQLITE_OK) {
        engine::log("qx Open database file Failed! [%d] [%s]", copied, copyPath.c_str());
        files->removeFile(copyPath);
        return false;
    }
    return true;
}

std::string GameDBMigration::livePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kFileName;
}

void GameDBMigration::migrate(const std::string& path) {
    QXSQLiteManager::getInstance()->initDB(path);
    migrateDB(path);
}

void GameDBMigration::setStepHook(StepHook hook) {
    gStepHook = std::move(hook);
}

void GameDBMigration::openGameDB() {
    const std::string path = livePath();
    QXSQLiteManager* game = QXSQLiteManager::getInstance();
    game->closeDB();
    // A damaged database starts again as on a first start; the settings store is left as it is.
    const bool afresh = setAsideIfDamaged(path);
    game->initDB(path);
    // Before a migration, which keeps only the known player tables: an economy step that
    // committed its rows but was stopped before its settings were saved is finished here.
    EconomyStep::replayJournal();
    if (afresh || isHandleSql()) {
        migrateDB(path);
        return;
    }
    if (!game->tableIsExist("UsrDailyGoods")) {
        engine::log("新建表 UsrDailyGoods");
        game->createTable(kCreateDailyGoods, "UsrDailyGoods");
    }
}
