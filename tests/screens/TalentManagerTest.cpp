// The talent tree model over a copy of the sample game database.
#include <gtest/gtest.h>

#include <string>

#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "base/QXSQLiteManager.h"
#include "screens/TalentManager.h"
#include "support/ModelTest.h"

namespace {

// Each test starts with init() run again on top of the base fixture's setup, so the talent model
// is ready before a test changes the player's progress.
class TalentManagerTest : public screenstest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        talents()->init();
    }
    static TalentManager* talents() { return TalentManager::getInstance(); }
    static DataManager* data() { return DataManager::getInstance(); }
    // Sets the three inputs of the unlock decision together. Talents are learned strictly in chain
    // order, so one index describes the whole learned set: 10 means nodes 1 to 10.
    static void progress(int learned, int level, int coins) {
        data()->setUnlockTalentIdx(learned);
        data()->setUsrLevel(level);
        data()->setCoinNum(coins);
    }
};

TEST_F(TalentManagerTest, TheCacheHoldsTheTwoHundredFortyNodesInChainOrder) {
    const TalentData first = talents()->getTalentDataFromIdx(1);
    EXPECT_EQ(first.idx, 1);
    EXPECT_EQ(first.talent_id, 1);
    EXPECT_EQ(first.unlockLevel, 1);
    EXPECT_EQ(first.unlockCoin, 100);
    EXPECT_EQ(first.type, TalentType::MainGunATK);
    EXPECT_EQ(first.title, "Main Gun ATK");
    EXPECT_EQ(first.icon, "talent_icon_mainGun.png");
    EXPECT_FALSE(first.info.empty());
    const TalentData last = talents()->getTalentDataFromIdx(240);
    EXPECT_EQ(last.idx, 240);
    EXPECT_EQ(last.type, TalentType::HealAdd);
    EXPECT_EQ(last.unlockLevel, 80);
    // Starting at 0 lets node 1, which needs level 1, pass the same comparison as the rest;
    // neighbours may share a level, hence GE and not GT.
    int level = 0;
    for (int idx = 1; idx <= 240; ++idx) {
        const TalentData node = talents()->getTalentDataFromIdx(idx);
        EXPECT_EQ(node.idx, idx);
        EXPECT_NE(node.type, TalentType::None) << idx;
        EXPECT_GE(node.unlockLevel, level) << "the unlock level never goes down, node " << idx;
        level = node.unlockLevel;
    }
}

// The default record carries idx 1 and talent_id 1 like the real first node, so a caller can't
// detect a miss by idx. The type None tells them apart, as does the price of 0 where node 1 costs
// 100.
TEST_F(TalentManagerTest, AnIndexOutsideTheChainOrWithoutARowGivesTheDefaultRecord) {
    for (int idx : {0, 241, -5}) {
        const TalentData node = talents()->getTalentDataFromIdx(idx);
        EXPECT_EQ(node.idx, 1) << idx;
        EXPECT_EQ(node.talent_id, 1);
        EXPECT_EQ(node.unlockCoin, 0);
        EXPECT_EQ(node.unlockLevel, 1);
        EXPECT_EQ(node.type, TalentType::None);
        EXPECT_TRUE(node.title.empty());
    }
    // Queries the table directly, so the deleted row shows whatever init() loaded earlier. Node 6
    // must still come back as 6, which proves the lookup goes by idx and not by row position.
    ASSERT_TRUE(sql("DELETE FROM TalentTree WHERE idx = 5"));
    EXPECT_EQ(talents()->getTalentDataByIdxFromDB(5).type, TalentType::None);
    EXPECT_EQ(talents()->getTalentDataByIdxFromDB(6).idx, 6);
}

TEST_F(TalentManagerTest, WithNothingLearnedOnlyNodeOneIsACandidate) {
    // Level 99 and a million coins exceed what the chain's nodes ask (the last needs level 80), so
    // chain order alone decides here.
    progress(0, 99, 1000000);
    EXPECT_TRUE(talents()->isTalentCanUnlock(talents()->getTalentDataFromIdx(1)));
    EXPECT_FALSE(talents()->isTalentCanUnlock(talents()->getTalentDataFromIdx(2)));
    EXPECT_FALSE(talents()->isTalentCanUnlock(talents()->getTalentDataFromIdx(240)));
    EXPECT_TRUE(talents()->isTalentCanUnlock());
}

TEST_F(TalentManagerTest, ExactCoinsAndAnExactLevelAreEnough) {
    struct Row {
        const char* name;
        // Both numbers are offsets from what the next node asks: 0 is an exact match, -1 is one
        // short.
        int learned, levelMinusNeed, coinsMinusPrice;
        bool can;
    } rowsTable[] = {
        {"exact level and coins, first node", 0, 0, 0, true},
        {"exact level and coins, middle node", 100, 0, 0, true},
        {"exact level and coins, last node", 239, 0, 0, true},
        {"one coin short", 100, 0, -1, false},
        {"one level short", 100, -1, 0, false},
        {"plenty of both", 100, 10, 5000, true},
    };
    for (const Row& r : rowsTable) {
        SCOPED_TRACE(r.name);
        const TalentData next = talents()->getTalentDataFromIdx(r.learned + 1);
        // For the first row learned is 0, so the next node is 1 with level 1 and price 100, and
        // the call becomes progress(0, 1, 100).
        progress(r.learned, next.unlockLevel + r.levelMinusNeed, next.unlockCoin + r.coinsMinusPrice);
        EXPECT_EQ(talents()->isTalentCanUnlock(), r.can);
        EXPECT_EQ(talents()->isTalentCanUnlock(next), r.can);
        // The screen's own click test leaves the coins out.
        EXPECT_EQ(canUnlockTalent(next), r.levelMinusNeed >= 0);
    }
}

TEST_F(TalentManagerTest, AfterTheLastNodeNothingCanBeLearnedAndNothingIsAsked) {
    progress(240, 99, 1000000);
    QXSQLiteManager* db = QXSQLiteManager::getInstance();
    // The failing query plants a nonzero error code as a marker: a later statement would replace
    // it, so finding it unchanged shows that the database was not asked.
    db->getDataInfo("SELECT * FROM NoSuchTable", nullptr, nullptr);
    const int code = db->getErrorCode();
    ASSERT_NE(code, 0);
    EXPECT_FALSE(talents()->isTalentCanUnlock());
    EXPECT_EQ(db->getErrorCode(), code) << "no statement ran";
    // An index beyond the end must behave like 240, so the end check can't be a plain equality
    // with the last node.
    progress(300, 99, 1000000);
    EXPECT_FALSE(talents()->isTalentCanUnlock());
}

// The sums depend on the learned index alone, so level and coins stay unset. Node 1 gives 2 for
// the main gun, and by node 10 the kind has come round again for 4; a kind with no learned node
// sums to 0.
TEST_F(TalentManagerTest, BonusesSumOverTheLearnedNodesOfTheirKind) {
    struct Row {
        const char* name;
        int learned;
        TalentType type;
        int sum;
    } rowsTable[] = {
        {"nothing learned", 0, TalentType::MainGunATK, 0},
        {"a kind not yet reached", 4, TalentType::FireRate, 0},
        {"first node", 1, TalentType::MainGunATK, 2},
        {"two rounds of the chain", 10, TalentType::MainGunATK, 4},
        {"wing guns twice", 10, TalentType::WingGunATK, 4},
        {"fire rate once", 10, TalentType::FireRate, 1},
        {"max HP once", 10, TalentType::MaxHP, 3},
        {"the whole chain", 240, TalentType::DamageReduce, 30},
        {"no kind", 240, TalentType::None, 0},
    };
    for (const Row& r : rowsTable) {
        SCOPED_TRACE(r.name);
        data()->setUnlockTalentIdx(r.learned);
        EXPECT_EQ(talents()->getUsrTalentValueFromDB(r.type), r.sum);
    }
}

} // namespace
