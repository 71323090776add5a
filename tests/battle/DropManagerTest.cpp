// The crate table: which stage levels award a crate on their first clear, and of which kind.
#include <gtest/gtest.h>

#include "base/DataManager.h"
#include "battle/DropManager.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/ResourceRootTest.h"

namespace {

class DropManagerCrates : public apptest::ResourceRootTest {
protected:
    void SetUp() override {
        ResourceRootTest::SetUp();
        engine::UserDefault::getInstance()->reload();
    }
    void TearDown() override {
        put("LootGain_v3g2.json", "{}");
        DropManager::getInstance()->loadLootJson("LootGain_v3g2.json");
        ResourceRootTest::TearDown();
    }
};

TEST_F(DropManagerCrates, ALevelAwardsItsCrateUntilItsFirstClearAndKeepsItsKind) {
    put("LootGain_v3g2.json",
        R"({"8": {"loot_type": 0}, "16": {"loot_type": 1}, "024": {"loot_type": 2}, "key": {"loot_type": 1}})");
    engine::LogCapture log;
    DropManager* drops = DropManager::getInstance();
    drops->loadLootJson("LootGain_v3g2.json");
    EXPECT_TRUE(log.contains("crate key \"key\" is not a level"));

    struct Row {
        int level;
        bool loot;
        int type;
    } rows[] = {{8, true, 0}, {16, true, 1}, {24, true, 2}, {7, false, -1}, {0, false, -1}, {32, false, -1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        EXPECT_EQ(drops->isLootLevel(r.level), r.loot);
        EXPECT_EQ(drops->getLootType(r.level), r.type);
    }
    DataManager::getInstance()->addLevelPass(8);
    EXPECT_FALSE(drops->isLootLevel(8));
    EXPECT_EQ(drops->getLootType(8), 0) << "the kind stays for the result screens";
    EXPECT_TRUE(drops->isLootLevel(16));
}

TEST_F(DropManagerCrates, AMissingOrBrokenTableAwardsNothing) {
    DropManager* drops = DropManager::getInstance();
    put("LootGain_v3g2.json", R"({"8": {"loot_type": 0}})");
    drops->loadLootJson("LootGain_v3g2.json");
    ASSERT_TRUE(drops->isLootLevel(8));
    for (const char* bytes : {"{\"8\": ", "[1, 2]"}) {
        SCOPED_TRACE(bytes);
        put("LootGain_v3g2.json", bytes);
        drops->loadLootJson("LootGain_v3g2.json");
        EXPECT_FALSE(drops->isLootLevel(8));
        EXPECT_EQ(drops->getLootType(8), -1);
    }
}

} // namespace
