/*
 * Checks the free functions declared in the two base headers: conversions between kinds and their
 * texts, icon names, number formatting, string splitting, talent unlocking and JSON loading. Where
 * a function has many cases, a local table of named rows is looped over, and the row name goes
 * into the failure trace. Two groups touch state shared by the whole process, the settings store
 * and the file search paths, and each cleans up after itself so that the order of tests does not
 * matter.
 */
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <engine/engine.h>

#include "base/GameDefine.h"
#include "base/TalentData.h"

namespace {

TEST(GameDefine, KindTextsRoundTripForEveryKind) {
    // Values run without gaps from 1, so the loops reach each kind by number. Two kinds sharing
    // one text would fail here, because the text can only lead back to one of them. A kind added
    // at the end needs the bound raised.
    for (int v = 1; v <= 5; ++v) {
        auto type = static_cast<WeaponType>(v);
        EXPECT_EQ(stringToWeaponType(weaponTypeToString(type)), type) << v;
    }
    for (int v = 1; v <= 2; ++v) {
        auto type = static_cast<SkillType>(v);
        EXPECT_EQ(stringToSkillType(skillTypeToString(type)), type) << v;
    }
    for (int v = 1; v <= 8; ++v) {
        auto type = static_cast<TalentType>(v);
        EXPECT_EQ(changeStringToTalentType(changeTalentTypeToString(type)), type) << v;
    }
}

TEST(GameDefine, KindTextsAreTheDatabaseNames) {
    EXPECT_EQ(weaponTypeToString(WeaponType::MainGun), "主炮");
    EXPECT_EQ(weaponTypeToString(WeaponType::Drone), "无人机");
    EXPECT_EQ(skillTypeToString(SkillType::Skill), "技能");
    EXPECT_EQ(changeTalentTypeToString(TalentType::DamageReduce), "DamageReduce");
}

TEST(GameDefine, KindTextsCompareExactlyByteForByte) {
    EXPECT_EQ(stringToWeaponType("装甲"), WeaponType::Armour);
    // There is no trimming and no case folding: one extra blank, newline or lower-case letter
    // makes the text unknown, and unknown text gives None.
    EXPECT_EQ(stringToWeaponType("装甲 "), WeaponType::None);
    EXPECT_EQ(stringToWeaponType(" 装甲"), WeaponType::None);
    EXPECT_EQ(stringToSkillType("武器\n"), SkillType::None);
    EXPECT_EQ(changeStringToTalentType("MaxHP"), TalentType::MaxHP);
    EXPECT_EQ(changeStringToTalentType("maxhp"), TalentType::None);
    EXPECT_EQ(changeStringToTalentType("MaxHP "), TalentType::None);
    EXPECT_EQ(changeStringToTalentType(""), TalentType::None);
}

TEST(GameDefine, KindsWithoutATextGiveEmptyText) {
    EXPECT_EQ(weaponTypeToString(WeaponType::None), "");
    // 6, 3 and 9 are each one past the last value of the round-trip loops above.
    EXPECT_EQ(weaponTypeToString(static_cast<WeaponType>(6)), "");
    EXPECT_EQ(skillTypeToString(static_cast<SkillType>(3)), "");
    EXPECT_EQ(changeTalentTypeToString(static_cast<TalentType>(9)), "");
}

TEST(GameDefine, WeaponIconsFallBackForNone) {
    EXPECT_EQ(getWeaponTypeResImg(WeaponType::Missile), "equip_icon_mini_rocket_light.png");
    EXPECT_EQ(getWeaponTypeIcon(WeaponType::Armour), "equip_icon_big_sheild.png");
    EXPECT_EQ(getWeaponTypeResImg(WeaponType::None), "");
    // The two lookups differ for a kind without a picture: getWeaponTypeResImg gives an empty
    // name, while getWeaponTypeIcon gives a default picture, also for a number outside the enum.
    EXPECT_EQ(getWeaponTypeIcon(WeaponType::None), "equip_icon_mini_mg_dark.png");
    EXPECT_EQ(getWeaponTypeIcon(static_cast<WeaponType>(-1)), "equip_icon_mini_mg_dark.png");
}

TEST(GameDefine, DoublePercentCompoundsTwoIncreases) {
    struct Row {
        const char* name;
        float x;
        float expected;
    };
    // Applying x percent twice gives 2x + x * x / 100. For 10 that is 20 + 1 = 21, for -10 it is
    // -20 + 1 = -19, and for 0.5 it is 1 + 0.0025.
    const Row rows[] = {
        {"ten", 10, 21},         {"zero", 0, 0},          {"hundred", 100, 300},
        {"minus ten", -10, -19}, {"half", 0.5f, 1.0025f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(doublePercent(row.x), row.expected);
    }
}

TEST(GameDefine, ChangeToKShowsThousandsWithoutExponentOrLostSign) {
    struct Row {
        const char* name;
        int n;
        const char* expected;
    };
    // Below 1000 the number stays plain. Up to 99499 it keeps two significant digits, so 12345 is
    // 12k and 1999 rounds to 2k. From 99500 on it is rounded to whole thousands, so 150500 becomes
    // 151k. The sign follows the same path. The smallest int is written as a subtraction because
    // 2147483648 does not fit an int.
    const Row rows[] = {
        {"zero", 0, "0"},
        {"below a thousand", 999, "999"},
        {"one thousand", 1000, "1k"},
        {"one and a half", 1500, "1.5k"},
        {"two significant digits", 12345, "12k"},
        {"rounds up to two", 1999, "2k"},
        {"last two-digit form", 99499, "99k"},
        {"first whole thousands", 99500, "100k"},
        {"hundred thousand", 100000, "100k"},
        {"hundred and fifty thousand", 150000, "150k"},
        {"whole thousands round", 150500, "151k"},
        {"largest int", 2147483647, "2147484k"},
        {"small negative", -999, "-999"},
        {"negative thousands", -1500, "-1.5k"},
        {"negative whole thousands", -150000, "-150k"},
        {"smallest int", -2147483647 - 1, "-2147484k"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(changeToK(row.n), row.expected);
    }
}

TEST(GameDefine, SplitStringAppendsPiecesAndDropsOnlyATrailingEmptyOne) {
    struct Row {
        const char* name;
        const char* text;
        const char* separator;
        std::vector<std::string> expected;
    };
    // An empty piece is kept at the front and in the middle but not at the end, so "-" gives one
    // empty piece (before the separator) and empty text gives none. With an empty separator there
    // is nothing to split at, and the whole text is one piece.
    const Row rows[] = {
        {"two pieces", "a-b", "-", {"a", "b"}},
        {"empty text", "", "-", {}},
        {"leading separator", "-a", "-", {"", "a"}},
        {"repeated separator", "a--b", "-", {"a", "", "b"}},
        {"trailing separator", "a-b-", "-", {"a", "b"}},
        {"only a separator", "-", "-", {""}},
        {"no separator", "abc", "-", {"abc"}},
        {"long separator", "a::b::", "::", {"a", "b"}},
        {"separator longer than the rest", "a::b:", "::", {"a", "b:"}},
        {"empty separator", "a-b", "", {"a-b"}},
        {"empty separator and text", "", "", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> pieces;
        SplitString(row.text, pieces, row.separator);
        EXPECT_EQ(pieces, row.expected);
    }
}

TEST(GameDefine, SplitStringAppendsWithoutClearing) {
    // The caller's vector is extended, so reusing one without clearing it mixes old and new
    // pieces.
    std::vector<std::string> pieces = {"kept"};
    SplitString("x,y", pieces, ",");
    EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "x", "y"}));
}

TEST(GameDefine, WeaponIdsAreTheLeadingNumbersOfThePieces) {
    EXPECT_EQ(getWeaponIds("101-102-103"), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(getWeaponIds(""), std::vector<int>{});
    // "7x" reads as 7 and "abc", having no leading digits, as 0. The trailing separator adds no
    // third id.
    EXPECT_EQ(getWeaponIds("7x-abc-"), (std::vector<int>{7, 0}));
    // A number too large for int is clamped to the largest int.
    EXPECT_EQ(getWeaponIds("99999999999"), (std::vector<int>{2147483647}));
}

TEST(GameDefine, NoLevelIsHard) {
    EXPECT_FALSE(isHardLevel(1));
    EXPECT_FALSE(isHardLevel(64));
}

// Sets just the two fields the unlock rule is tested with.
TalentData talentAt(int idx, int unlockLevel) {
    TalentData talent;
    talent.idx = idx;
    talent.unlockLevel = unlockLevel;
    return talent;
}

TEST(GameDefine, OnlyTheNextTalentAtItsLevelCanBeUnlocked) {
    struct Row {
        const char* name;
        TalentData talent;
        bool expected;
    };
    // Player level 5, last talent learned 2.
    const Row rows[] = {
        {"next at its level", talentAt(3, 5), true},
        {"next below the player level", talentAt(3, 1), true},
        {"next above the player level", talentAt(3, 6), false},
        {"already learned", talentAt(2, 1), false},
        {"one too far", talentAt(4, 1), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(canUnlockTalent(row.talent, 5, 2), row.expected);
    }
}

TEST(GameDefine, TalentUnlockReadsTheSavedProgress) {
    auto* store = engine::UserDefault::getInstance();
    // The store is shared by the process, so values left by earlier code would hide the defaults
    // tested first.
    store->deleteValueForKey("qx_usrLevel");
    store->deleteValueForKey("unlockTalentIdx");
    // A new player: level 1, nothing learned.
    EXPECT_TRUE(canUnlockTalent(talentAt(1, 1)));
    EXPECT_FALSE(canUnlockTalent(talentAt(1, 2)));

    // The one-argument form takes level and progress from these keys. With 4 learned, 5 is next,
    // and its level 7 is just reached.
    store->setIntegerForKey("qx_usrLevel", 7);
    store->setIntegerForKey("unlockTalentIdx", 4);
    EXPECT_TRUE(canUnlockTalent(talentAt(5, 7)));
    EXPECT_FALSE(canUnlockTalent(talentAt(4, 1)));
    store->deleteValueForKey("qx_usrLevel");
    store->deleteValueForKey("unlockTalentIdx");
}

// Gives each test its own temporary folder on the search paths and removes it afterwards.
class JsonFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/merivand-json-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        engine::FileUtils::getInstance()->addSearchPath(dir);
    }
    void TearDown() override {
        auto* files = engine::FileUtils::getInstance();
        // rmdir removes only an empty folder, so the written files have to go first.
        for (const auto& name : written)
            files->removeFile(dir + "/" + name);
        ::rmdir(dir.c_str());
        files->reset();
    }
    // ASSERT_TRUE returns from this function only, so the calling test goes on after a failed
    // write. The name is recorded after success, which leaves tear-down only files that exist.
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, dir + "/" + name));
        written.push_back(name);
    }
    std::string dir;
    std::vector<std::string> written;
};

TEST_F(JsonFileTest, MissingEmptyOrBrokenFilesReadAsNullSilently) {
    write("empty.json", "");
    write("broken.json", "{\"waves\": [1, 2");
    // A complete document followed by further text is rejected as a whole.
    write("trailing.json", "{} x");
    // Capturing starts after the files are written, so the check at the end covers the reads
    // alone.
    engine::LogCapture log;
    for (const char* name : {"missing.json", "empty.json", "broken.json", "trailing.json"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(getJsonFileData(name).is_null());
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(JsonFileTest, AValidFileGivesTheDocumentFoundOnTheSearchPaths) {
    write("Level99_v3g2.json", "{\"waves\": [\"wave_1\", \"wave_2\"], \"speed\": 1.5}");
    engine::LogCapture log;
    json11::Json document = getJsonFileData("Level99_v3g2.json");
    ASSERT_TRUE(document.is_object());
    ASSERT_EQ(document["waves"].array_items().size(), 2u);
    EXPECT_EQ(document["waves"][1].string_value(), "wave_2");
    EXPECT_DOUBLE_EQ(document["speed"].number_value(), 1.5);
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
