/*
 * Checks how the music and effects switches are turned into events, saved and read back, and how
 * the counter table beneath them behaves. The switches are stored as one JSON text in UserDefault,
 * where key "1" stands for effects and key "2" for music. A test may put a text there before the
 * layer starts, then changes switches and compares the posted event names and the text on disk.
 * The SoundCounters tests use the table directly, without a layer or a sound engine.
 */
#include <string>
#include <vector>

#include "support/SoundFixture.h"

using namespace soundengine;
using soundtest::SoundTest;

namespace {

const char* kKey = "_2021_02_27_QorWise";

std::string saved() {
    return engine::UserDefault::getInstance()->getStringForKey(kKey, "<none>");
}

// What a new process would read from the settings file.
std::string savedOnDisk() {
    // Reloading first makes the check compare what was written out and not just what is held in
    // memory.
    engine::UserDefault::getInstance()->reload();
    return saved();
}

// Writes both banks but does not start the layer, so that a test can set saved text or other
// content before the start reads it.
class MusicTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        writeInit();
        writeMuteBank();
    }
    // The extra frame lets the short events of the start end, so they do not mix with what the
    // test does next. A null layer is passed on, and callers that expect one check for it.
    QorWise* startAndSettle() {
        QorWise* layer = start();
        frames(1);
        return layer;
    }
};

using Keys = QorWise::DataKeys;
using Counters = QorWise::Counters;

} // namespace

TEST_F(MusicTest, TheFirstStartTurnsBothOnAndWritesNothing) {
    QorWise* layer = startAndSettle();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(harness::postedEventNames(), (std::vector<std::string>{"unmuteBGM", "BGM", "unmuteSFX"}));
    EXPECT_TRUE(layer->isBGMEnable());
    EXPECT_TRUE(layer->isSFXEnable());
    // Switches that still have their default value are not written by the start, so the key stays
    // absent until a change or a trip to the background.
    EXPECT_EQ(savedOnDisk(), "<none>");
}

TEST_F(MusicTest, TheFirstStartWithTheSampleContentPlaysTheSameEvents) {
    useSampleContent();
    ASSERT_NE(startAndSettle(), nullptr);
    EXPECT_EQ(harness::postedEventNames(), (std::vector<std::string>{"unmuteBGM", "BGM", "unmuteSFX"}));
    EXPECT_EQ(harness::playingCount("BGM"), 1u);
}

TEST_F(MusicTest, SavedSwitchesAreReadAtStart) {
    // Effects are off and music is on in this text, so the start posts muteSFX in place of
    // unmuteSFX and still starts "BGM".
    engine::UserDefault::getInstance()->setStringForKey(kKey, "{\"1\": 0, \"2\": 1}");
    QorWise* layer = startAndSettle();
    EXPECT_EQ(harness::postedEventNames(), (std::vector<std::string>{"unmuteBGM", "BGM", "muteSFX"}));
    EXPECT_FALSE(layer->isSFXEnable());
    EXPECT_TRUE(layer->isBGMEnable());
}

TEST_F(MusicTest, BackgroundWritesTheSwitchesAndTheNextStartReadsThem) {
    QorWise* layer = startAndSettle();
    layer->applicationDidEnterBackground();
    // Going to the background writes the switches even though neither was changed.
    EXPECT_EQ(savedOnDisk(), "{\"1\": 1, \"2\": 1}");

    layer->applicationWillEnterForeground();
    layer->setBGMStatus(false);
    layer->applicationDidEnterBackground();
    EXPECT_EQ(savedOnDisk(), "{\"1\": 1, \"2\": 0}");

    // Destroying the layer and resetting the harness stand in for a new process, while UserDefault
    // keeps its text. Music was saved as off, so the start posts muteBGM and no "BGM".
    QorWise::destroyInstance(); // the next run
    harness::reset();
    harness::clearPosts();
    layer = startAndSettle();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(harness::postedEventNames(), (std::vector<std::string>{"muteBGM", "unmuteSFX"}));
    EXPECT_FALSE(layer->isBGMEnable());
}

// Each change is checked against the disk straight after the call, with no frame and no background
// step between.
TEST_F(MusicTest, AChangeIsSavedAtOnceSoAKilledRunKeepsIt) {
    QorWise* layer = startAndSettle();
    layer->setSFXStatus(false);
    EXPECT_EQ(savedOnDisk(), "{\"1\": 0, \"2\": 1}"); // no trip to the background needed
    layer->setSFXStatus(false);                       // no change, nothing new to save
    layer->setSFXStatus(true);
    EXPECT_EQ(savedOnDisk(), "{\"1\": 1, \"2\": 1}");
    layer->setBGMStatus(false);
    EXPECT_EQ(savedOnDisk(), "{\"1\": 1, \"2\": 0}");
}

TEST_F(MusicTest, SettingTheSwitchesPostsTheirEvents) {
    QorWise* layer = startAndSettle();
    harness::clearPosts();
    layer->setSFXStatus(false);
    layer->setBGMStatus(false);
    layer->setBGMStatus(true);
    frames(1);
    // The looping "BGM" from the start still plays, so the unforced one is refused.
    EXPECT_EQ(harness::postedEventNames(), (std::vector<std::string>{"muteSFX", "muteBGM", "unmuteBGM"}));
    // Effects are off here, so this call is a change, while music is already on and the next call
    // changes nothing. Both return 1, so the value does not tell the two cases apart.
    EXPECT_EQ(layer->setSFXStatus(true), 1);
    EXPECT_EQ(layer->setBGMStatus(true), 1);
}

TEST_F(MusicTest, ApplyingAStashThatWasNeverTakenMutes) {
    QorWise* layer = startAndSettle();
    harness::clearPosts();
    // A stash that was not taken reads as 0, as any absent counter does, and 0 means off. Applying
    // it therefore mutes effects that were on.
    EXPECT_EQ(layer->applyStashedSFXStatus(), 1);
    EXPECT_FALSE(layer->isSFXEnable());
    EXPECT_EQ(harness::postedEventNames(), std::vector<std::string>{"muteSFX"});
}

TEST_F(MusicTest, AStashedSwitchComesBack) {
    QorWise* layer = startAndSettle();
    // While the looping "BGM" plays, an unforced post of it is refused. Stopping it and running a
    // frame first is what lets the third event in the list below appear.
    layer->stopEvent();
    frames(1); // the start's music ends
    harness::clearPosts();
    // The stash holds "on" while the switch is turned off. Applying it then turns music on again,
    // which posts unmuteBGM and "BGM".
    EXPECT_EQ(layer->stashBGMStatus(), 1);
    layer->setBGMStatus(false);
    EXPECT_EQ(layer->applyStashedBGMStatus(), 1);
    EXPECT_TRUE(layer->isBGMEnable());
    EXPECT_EQ(harness::postedEventNames(), (std::vector<std::string>{"muteBGM", "unmuteBGM", "BGM"}));
}

TEST_F(MusicTest, StashesAreNeverSaved) {
    QorWise* layer = startAndSettle();
    layer->stashSFXStatus();
    layer->stashBGMStatus();
    layer->applicationDidEnterBackground();
    // Both stashes hold a value at this point, yet the saved text has the two switch keys alone.
    EXPECT_EQ(savedOnDisk(), "{\"1\": 1, \"2\": 1}");
}

// A saved text and the switch states expected after a start that reads it.
struct SavedText {
    const char* name;
    const char* text;
    bool sfx;
    bool bgm;
};

class MusicSavedText : public MusicTest, public ::testing::WithParamInterface<SavedText> {};

TEST_P(MusicSavedText, IsReadIntoTheSwitches) {
    engine::UserDefault::getInstance()->setStringForKey(kKey, GetParam().text);
    QorWise* layer = startAndSettle();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->isSFXEnable(), GetParam().sfx);
    EXPECT_EQ(layer->isBGMEnable(), GetParam().bgm);
}

// Text that does not parse to an object leaves both switches at their default, on. A value that is
// not a number counts as 0, so "off" turns effects off. A key is read by its leading digits, so
// "2x" acts as key 2 and turns music off. Other keys change neither switch.
INSTANTIATE_TEST_SUITE_P(Texts, MusicSavedText,
                         ::testing::Values(SavedText{"BothOff", "{\"1\": 0, \"2\": 0}", false, false},
                                           SavedText{"Broken", "{\"1\": 0", true, true},
                                           SavedText{"Empty", "", true, true},
                                           SavedText{"NotAnObject", "[0, 0]", true, true},
                                           SavedText{"NotANumber", "{\"1\": \"off\"}", false, true},
                                           SavedText{"KeyWithSuffix", "{\"2x\": 0}", true, false},
                                           SavedText{"UnknownKeys", "{\"7\": 0, \"name\": 0}", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the counter table ---------------------------------------------------------------------

TEST(SoundCounters, AnAbsentCounterReadsAsZeroAndIsAdded) {
    // A null store is enough here, as these counters are neither loaded nor saved.
    Counters counters(nullptr);
    EXPECT_FALSE(counters.hasCounter(Keys::StashedSFX));
    // The read itself adds the counter, so hasCounter gives a different answer before and after
    // it.
    EXPECT_EQ(counters.getTriggeredTimes(Keys::StashedSFX), 0);
    EXPECT_TRUE(counters.hasCounter(Keys::StashedSFX));
    // Returns the new count, so an absent counter gives 1 on its first trigger.
    EXPECT_EQ(counters.triggerOnce(Keys::StashedBGM), 1);
    EXPECT_EQ(counters.triggerOnce(Keys::StashedBGM), 2);
    // The 1 returned here is not the stored value, which is -5: negative counts are kept as they
    // are.
    EXPECT_EQ(counters.setTriggeredTimes(Keys::StashedBGM, -5), 1);
    EXPECT_EQ(counters.getTriggeredTimes(Keys::StashedBGM), -5);
}

TEST(SoundCounters, KeyListsEndAtZero) {
    Counters counters(nullptr);
    // Keys::None ends the list wherever it stands. BGMEnable comes after it and is dropped, which
    // leaves one key, while the next list ends after two.
    counters.addSaveKeys({Keys::SFXEnable, Keys::None, Keys::BGMEnable});
    EXPECT_EQ(counters.getSaveKeys().size(), 1u);
    counters.addUploadKeys({Keys::SFXEnable, Keys::BGMEnable, Keys::None});
    EXPECT_EQ(counters.getUploadKeys().size(), 2u);
}

TEST(SoundCounters, TheSaveMapHoldsSaveKeysWithCountersAndKeepsWhatIsThere) {
    Counters counters(nullptr);
    counters.addSaveKeys({Keys::SFXEnable, Keys::BGMEnable, Keys::None});
    counters.setTriggeredTimes(Keys::SFXEnable, 1);
    counters.setTriggeredTimes(Keys::StashedSFX, 1); // not a save key
    // The entry for key "1" is already there, so its 9 stays and the counter's value 1 does not
    // replace it.
    std::unordered_map<std::string, int> map{{"1", 9}};
    counters.getToSaveMap(map);
    EXPECT_EQ(map.size(), 1u); // key 2 has no counter
    EXPECT_EQ(map.at("1"), 9);
}

TEST(SoundCounters, NothingToSaveWritesNothing) {
    Counters counters(engine::UserDefault::getInstance());
    counters.setStorageKey("sound_counter_test");
    counters.setTriggeredTimes(Keys::SFXEnable, 1); // not a save key
    // The one counter is not a save key, so there is nothing to store and the storage key must not
    // even be created with an empty text.
    counters.saveToLocal(false);
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("sound_counter_test"));
}
