#pragma once
// Tests of the meta-game's models: a fresh install each (empty settings, clock fixed at
// apptest::kStartTime), a copy of the built sample game database opened as the game
// connection with the player tables the loading screen makes (the starter item in
// UsrEquipData, an empty UsrDailyGoods), and the engine's random engine seeded.

#include <cstdint>
#include <string>

#include "support/AppTest.h"

namespace screenstest {

// The player tables the loading screen makes, on the game connection: the starter item (101,
// equipped) in UsrEquipData and an empty UsrDailyGoods. False when the statements fail.
bool createPlayerTables();

class ModelTest : public apptest::AppTest {
protected:
    static constexpr uint32_t kSeed = 20240601;

    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the game connection; false when it fails.
    static bool sql(const std::string& script);
    // The rows of a query on the game connection, one line each, cells joined by "|", NULL as
    // "NULL"; "<error>" when it fails.
    static std::string rows(const std::string& query);
    // The player's items replaced by these rows, e.g. "(1,101,1,1,1),(2,501,1,3,0)".
    static void setItems(const std::string& values);

    std::string dbPath;
};

} // namespace screenstest
