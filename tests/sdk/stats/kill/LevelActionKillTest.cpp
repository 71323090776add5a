// A process killed right after it ended a level, and one killed in the background inside the
// next level: the row and the snapshot they wrote are on disk, and the next start reconciles
// them. The children run no Java side (no JVM is ever started in this program).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json11.hpp>

#include "base/SQLiteConnection.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "sdk/core/KorvathSystem.h"
#include "sdk/stats/LevelActionStatistics.h"
#include "support/KillTest.h"

namespace {

constexpr int kStart = 1700000000;
double gNow = kStart;

int keepRow(void* user, int columnCount, char** values, char**) {
    auto* rows = static_cast<std::vector<std::string>*>(user);
    std::string row;
    for (int c = 0; c < columnCount; ++c)
        row += (c ? "," : "") + std::string(values[c] ? values[c] : "NULL");
    rows->push_back(row);
    return 0;
}

class LevelActionKillTest : public killtest::KillTest {
protected:
    void SetUp() override {
        KillTest::SetUp();
        KorvathSystem::setWallClock([] { return gNow; });
    }

    std::vector<std::string> rows() {
        SQLiteConnection db;
        std::vector<std::string> out;
        EXPECT_EQ(db.initDB(writable + LevelActionStatistics::kDatabaseName), 0);
        EXPECT_EQ(db.getDataInfo("SELECT * FROM level_action ORDER BY start_time", keepRow, &out), 0);
        return out;
    }
    static json11::Json snapshots() {
        engine::UserDefault::getInstance()->reload();
        std::string error;
        return json11::Json::parse(
            engine::UserDefault::getInstance()->getStringForKey(LevelActionStatistics::kSnapshotKey, ""),
            error);
    }
};

TEST_F(LevelActionKillTest, WhatAKilledProcessWroteIsFoundAndReconciledAtTheNextStart) {
    // The first process ends level 5 after 30 s and is killed at once.
    killedAfter([] {
        LevelActionStatistics* stats = LevelActionStatistics::getInstance();
        stats->levelActionHandle(1, 5, 1);
        gNow += 30;
        stats->levelActionHandle(1, 5, 2);
    });
    const std::string first = std::to_string(kStart) + "," + std::to_string(kStart + 30) + ",1,5,2,30";
    EXPECT_EQ(rows(), std::vector<std::string>{first});

    // The second starts level 6 and is killed in the background 20 s into it.
    gNow = kStart + 100;
    killedAfter([] {
        LevelActionStatistics* stats = LevelActionStatistics::getInstance();
        stats->levelActionHandle(1, 6, 1);
        gNow += 20;
        stats->onPause();
    });
    const json11::Json kept = snapshots();
    ASSERT_EQ(kept.array_items().size(), 1u);
    EXPECT_EQ(kept[0]["level_id"].int_value(), 6);
    EXPECT_EQ(kept[0]["end_state"].int_value(), 0);
    EXPECT_EQ(rows().size(), 1u);

    // The next start stores the interrupted level and empties the list.
    gNow = kStart + 500;
    engine::UserDefault::getInstance()->reload();
    LevelActionStatistics::getInstance();
    EXPECT_EQ(rows(), (std::vector<std::string>{first, std::to_string(kStart + 100) + "," +
                                                           std::to_string(kStart + 120) + ",1,6,0,20"}));
    EXPECT_TRUE(snapshots().array_items().empty());
}

} // namespace
