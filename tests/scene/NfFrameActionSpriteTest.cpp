// The frame-index sprite: frames named by prefix and index, missing frames, and the timeline's
// frame-index target.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scene/NfFrameActionSprite.h"
#include "scene/QORTimelineTargets.h"
#include "support/ReaderFixture.h"

namespace {

using scenetest::SceneReaderTest;

class NfFrameActionSpriteTest : public SceneReaderTest {
protected:
    void SetUp() override {
        SceneReaderTest::SetUp();
        putSheet("fx.plist", {"fx_boom_1.png", "fx_boom_3.png", "a_1.png", "coin_-5.png", "0.png"});
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fx.plist");
        sprite = NfFrameActionSprite::create();
        ASSERT_NE(sprite, nullptr);
    }
    static engine::SpriteFrame* cached(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    NfFrameActionSprite* sprite = nullptr;
};

TEST_F(NfFrameActionSpriteTest, ANewSpriteShowsNothingAndHasIndexMinusOne) {
    EXPECT_EQ(sprite->getFrameIndex(), -1);
    EXPECT_EQ(sprite->getFrameNamePrefix(), "");
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
}

TEST_F(NfFrameActionSpriteTest, PrefixAndIndexShowTheCachedFrame) {
    sprite->setFrameNamePrefix("fx_boom_");
    sprite->setFrameIndex(3);

    EXPECT_EQ(sprite->getSpriteFrame(), cached("fx_boom_3.png"));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(2, 2));
    EXPECT_EQ(sprite->getFrameIndex(), 3);
}

TEST_F(NfFrameActionSpriteTest, AMissingFrameLeavesThePreviousOneAndLogsNothing) {
    sprite->setFrameNamePrefix("fx_boom_");
    sprite->setFrameIndex(3);
    logs.clear();

    sprite->setFrameIndex(12);

    EXPECT_EQ(sprite->getSpriteFrame(), cached("fx_boom_3.png"));
    EXPECT_EQ(sprite->getFrameIndex(), 12);
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(NfFrameActionSpriteTest, ANewPrefixWaitsForTheNextIndex) {
    sprite->setFrameNamePrefix("fx_boom_");
    sprite->setFrameIndex(1);

    sprite->setFrameNamePrefix("a_");
    EXPECT_EQ(sprite->getSpriteFrame(), cached("fx_boom_1.png"));

    sprite->setFrameIndex(1);
    EXPECT_EQ(sprite->getSpriteFrame(), cached("a_1.png"));
}

TEST_F(NfFrameActionSpriteTest, NamesAreThePrefixTheDecimalIndexAndPng) {
    struct Row {
        const char* name;
        const char* prefix;
        int index;
        const char* frame;
    };
    const Row rows[] = {
        {"negative index", "coin_", -5, "coin_-5.png"},
        {"empty prefix", "", 0, "0.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* fresh = NfFrameActionSprite::create();
        fresh->setFrameNamePrefix(row.prefix);
        fresh->setFrameIndex(row.index);
        EXPECT_EQ(fresh->getSpriteFrame(), cached(row.frame));
    }
}

TEST_F(NfFrameActionSpriteTest, TimelinesSetTheIndexOfFrameSpritesOnly) {
    sprite->setFrameNamePrefix("fx_boom_");
    EXPECT_TRUE(QORTimelineTargets::setFrameIndex(sprite, 3));
    EXPECT_EQ(sprite->getSpriteFrame(), cached("fx_boom_3.png"));

    auto* plain = engine::Sprite::create();
    EXPECT_FALSE(QORTimelineTargets::setFrameIndex(plain, 3));
    EXPECT_EQ(plain->getSpriteFrame(), nullptr);
}

} // namespace
