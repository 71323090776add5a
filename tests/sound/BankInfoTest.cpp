/*
 * Checks how the sound layer turns a folder of bank files and their text info files into lookup
 * tables. The tests write the files first and then call start(), because the tables are inspected
 * as they stand after the layer has come up. From there they read bankTable() directly, or go
 * through the search methods that walk it. The info files are TAB-separated sections, and many
 * cases feed malformed or unusual ones to pin down what the reader makes of them. A parameterized
 * group at the end covers the splitting of text into pieces.
 */
#include <string>
#include <unistd.h>
#include <vector>

#include "support/SoundFixture.h"

using namespace soundengine;
using soundtest::infoEvents;
using soundtest::infoGroups;
using soundtest::infoMembers;
using soundtest::SoundTest;

namespace {

// Returns nullptr for a bank without a table entry, so a test can tell "not read" from "read but
// empty". The pointer leads into the layer's own table and is good only while that entry exists.
const QorWise::BankInfo* bank(QorWise* layer, const std::string& name) {
    auto it = layer->bankTable().find(name);
    return it == layer->bankTable().end() ? nullptr : &it->second;
}

// Bank names follow the order in which files are found, which a test must not depend on, so they
// are compared sorted.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Runs the test from another folder, as the app runs from its own.
class WorkingDirectory {
public:
    // The old folder has to be fetched before the change, or there would be no way back. If it
    // cannot be fetched, the empty text tells the destructor to leave the folder as it is. A
    // constructor cannot use a fatal assertion, so the result of the change is kept for ok().
    explicit WorkingDirectory(const std::string& dir) {
        if (::getcwd(_previous, sizeof _previous) == nullptr) _previous[0] = '\0';
        _ok = ::chdir(dir.c_str()) == 0;
    }
    // Runs on leaving the test body, also after a failed ASSERT, so later tests start from the old
    // folder.
    ~WorkingDirectory() {
        if (_previous[0] && ::chdir(_previous) != 0) ADD_FAILURE() << "could not return to " << _previous;
    }
    bool ok() const { return _ok; }

private:
    char _previous[4096];
    bool _ok = false;
};

} // namespace

// --- resource folders and bank names -------------------------------------------------------

TEST_F(SoundTest, TheResourceFoldersAreTheInitBankFolderAndItsAssetRelativeForm) {
    // As on the phone: a relative asset root, banks in a search path under it.
    WorkingDirectory cwd(scratch);
    ASSERT_TRUE(cwd.ok());
    writeAsset("Plane_folder/Init.bnk", writeBankFile({}));
    auto* files = engine::FileUtils::getInstance();
    // The asset root and the search path together lead to assets/Plane_folder/Init.bnk. The first
    // folder expected below is that path without the file name, the second one also drops the
    // asset root.
    files->setDefaultResourceRootPath("assets/");
    files->addSearchPath("Plane_folder");

    QorWise* layer = start();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getResourceDirFor_EngineIO_In_MAC_IOS(), "assets/Plane_folder");
    EXPECT_EQ(layer->getResourceDirFor_WwiseIO(), "Plane_folder");
    EXPECT_TRUE(logs->contains("getResourceDirFor_EngineIO_In_MAC_IOS:assets/Plane_folder"));
    EXPECT_TRUE(logs->contains("getResourceDirForWwiseAndroidIO:Plane_folder"));
    EXPECT_EQ(layer->getAllBanksName(), std::vector<std::string>{"Init"});
}

TEST_F(SoundTest, BanksAtTheAssetRootGiveAnEmptyBasePath) {
    WorkingDirectory cwd(scratch);
    ASSERT_TRUE(cwd.ok());
    writeInit();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath("assets/");
    setAssetRoot("assets/");
    QorWise* layer = start();
    ASSERT_NE(layer, nullptr);
    // With Init.bnk directly in the root, the folder is the root without its trailing slash, and
    // nothing is left over for the relative form.
    EXPECT_EQ(layer->getResourceDirFor_EngineIO_In_MAC_IOS(), "assets");
    EXPECT_EQ(layer->getResourceDirFor_WwiseIO(), "");
    EXPECT_TRUE(isInitialized()); // the sound engine read Init.bnk from the asset root
}

TEST_F(SoundTest, EveryBankFileGivesOneNameAndInitIsListedButNotRead) {
    writeInit();
    // Init gets an info file with an event on purpose: without it, the missing table entry would
    // not show that the file was passed over.
    writeAsset("Init.txt", infoEvents({"never_read"}));
    writeBank("Music", {{"BGM", -1}});
    writeAsset("Orphan.bnk", writeBankFile({{"lost", 1}})); // no info file
    writeAsset("notes.txt", "not a bank");
    QorWise* layer = start();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(sorted(layer->getAllBanksName()), (std::vector<std::string>{"Init", "Music", "Orphan"}));
    EXPECT_EQ(bank(layer, "Init"), nullptr);
    // A bank without an info file still gets an entry, with empty tables. The text file notes.txt
    // has no bank beside it and yields no name.
    ASSERT_NE(bank(layer, "Orphan"), nullptr);
    EXPECT_TRUE(bank(layer, "Orphan")->events.empty());
    EXPECT_EQ(bank(layer, "Music")->bankFileName, "Music.bnk");
}

// --- reading info files -------------------------------------------------------------------

TEST_F(SoundTest, AnInfoFileFillsTheBankTables) {
    // Links are built in both directions. A group record lists its owner events, and those events
    // receive the group's name in their own sets; a switch or state record names its group, and
    // the group receives the member.
    writeInit();
    std::string info =
        "Soundbank\tID\tName\r\n\t1\tMusic\r\n\r\n" + infoEvents({"BGM", "BGM_IG1"}) +
        infoGroups("Switch Group", {{"Music_Stage", "BGM,BGM_IG1"}, {"Empty_Group", ""}}) +
        infoMembers("Switch", {{"Music_Stage", "Stage_Menu"}, {"Music_Stage", "Stage_Battle"}}) +
        infoGroups("State Group", {{"Pause_State", "BGM_IG1"}}) +
        infoMembers("State", {{"Pause_State", "Pause_On"}}) +
        infoGroups("Game Parameter", {{"Music_Intensity", "BGM"}});
    writeBank("Music", {{"BGM", -1}, {"BGM_IG1", -1}}, info);
    QorWise* layer = start();
    ASSERT_NE(layer, nullptr);
    const QorWise::BankInfo* music = bank(layer, "Music");
    ASSERT_NE(music, nullptr);

    // Two events and not three: the record in the Soundbank section is not taken for an event.
    ASSERT_EQ(music->events.size(), 2u);
    const QorWise::EventInfo& bgm = music->events.at("BGM");
    EXPECT_EQ(bgm.id, idFromName("BGM"));
    EXPECT_EQ(bgm.bankName, "Music");
    EXPECT_EQ(bgm.switchGroups, std::set<std::string>{"Music_Stage"});
    EXPECT_EQ(bgm.parameters, std::set<std::string>{"Music_Intensity"});
    EXPECT_TRUE(bgm.stateGroups.empty());
    EXPECT_EQ(music->events.at("BGM_IG1").stateGroups, std::set<std::string>{"Pause_State"});

    const QorWise::SwitchGroupInfo& stage = music->switchGroups.at("Music_Stage");
    EXPECT_EQ(stage.id, idFromName("Music_Stage"));
    // Switches are a set and come out sorted, with Stage_Battle first although the file has
    // Stage_Menu first. Owner events are a vector and keep the order of the file.
    EXPECT_EQ(stage.switches, (std::set<std::string>{"Stage_Battle", "Stage_Menu"}));
    EXPECT_EQ(stage.ownerEvents, (std::vector<std::string>{"BGM", "BGM_IG1"}));
    EXPECT_TRUE(music->switchGroups.at("Empty_Group").switches.empty());
    // An empty owner field gives no owners, not one owner with an empty name.
    EXPECT_TRUE(music->switchGroups.at("Empty_Group").ownerEvents.empty());
    EXPECT_EQ(music->switches.at("Stage_Menu").groupName, "Music_Stage");
    EXPECT_EQ(music->switches.at("Stage_Menu").id, idFromName("Stage_Menu"));
    EXPECT_EQ(music->stateGroups.at("Pause_State").states, std::set<std::string>{"Pause_On"});
    EXPECT_EQ(music->states.at("Pause_On").groupName, "Pause_State");
    EXPECT_EQ(music->parameters.at("Music_Intensity").ownerEvents, std::vector<std::string>{"BGM"});
}

TEST_F(SoundTest, AnInfoFileWithBareLineFeedsStillEndsItsSections) {
    writeInit();
    // The lines end in a plain line feed, so the blank line that closes a section has no carriage
    // return either. In the group record the fields are id, name, a path and the owner events.
    std::string info =
        "Event\tID\tName\n\t11\tfirst\n\nSwitch Group\tID\tName\n\t12\tGroup_A\t\\p\tfirst\n\n";
    writeBank("Plain", {{"first", 1}}, info);
    QorWise* layer = start();
    ASSERT_NE(layer, nullptr);
    const QorWise::BankInfo* plain = bank(layer, "Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->events.size(), 1u); // the header of the next section is not an event
    ASSERT_EQ(plain->switchGroups.count("Group_A"), 1u);
    EXPECT_EQ(plain->switchGroups.at("Group_A").id, 12u);
    EXPECT_EQ(plain->switchGroups.at("Group_A").ownerEvents, std::vector<std::string>{"first"});
}

TEST_F(SoundTest, ASectionLeftOpenAtTheEndOfAFileDoesNotReachTheNextBank) {
    writeInit();
    // Both files end inside their event section; whichever is read second must still see
    // its own switch header as a header.
    std::string a = "Event\tID\tName\r\n\t21\tevent_a\r\n";
    std::string b = "Switch\tID\tName\tGroup\r\n\t22\tswitch_b\tGroup_B\r\n";
    writeBank("BankA", {{"event_a", 1}}, a);
    writeBank("BankB", {}, b);
    QorWise* layer = start();
    ASSERT_NE(layer, nullptr);
    // Together these checks cover both reading orders. If an open section carried over, the header
    // of the second file would be stored as a record: as an extra event in BankB, or as a switch
    // in place of the event section of BankA.
    EXPECT_EQ(bank(layer, "BankA")->events.size(), 1u);
    EXPECT_TRUE(bank(layer, "BankB")->events.empty());
    ASSERT_EQ(bank(layer, "BankB")->switches.count("switch_b"), 1u);
    EXPECT_EQ(bank(layer, "BankB")->switches.at("switch_b").groupName, "Group_B");
}

TEST_F(SoundTest, InsideASectionEveryLineIsData) {
    writeInit();
    // No blank line before the second header: it is read as an event line.
    std::string info = "Event\tID\tName\r\n\t31\tone\r\nState\tID\tName\r\n\r\n";
    writeBank("Run", {{"one", 1}}, info);
    QorWise* layer = start();
    const QorWise::BankInfo* run = bank(layer, "Run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->events.size(), 2u);
    ASSERT_EQ(run->events.count("ID"), 1u);
    EXPECT_EQ(run->events.at("ID").id, 0u); // "State" is no id
    EXPECT_TRUE(run->states.empty());
}

TEST_F(SoundTest, OddLinesGiveRecordsWithIdZeroOrEmptyNames) {
    writeInit();
    // An id is read from its leading digits, so 42abc gives 42 and x gives 0. A line of TABs is
    // not blank: it does not close the section and becomes a record with an empty name.
    std::string info = "Event\tID\tName\r\n\t41\tname with blank\r\n\tx\r\n\r\n"
                       "Game Parameter\tID\tName\r\n\t42abc\tSpeed\t\\p\tone, two\r\n\t\t\r\n\r\n";
    writeBank("Odd", {}, info);
    QorWise* layer = start();
    const QorWise::BankInfo* odd = bank(layer, "Odd");
    ASSERT_NE(odd, nullptr);
    ASSERT_EQ(odd->events.count("name"), 1u); // cut at the blank
    EXPECT_EQ(odd->events.at("name").id, 41u);
    ASSERT_EQ(odd->events.count(""), 1u); // "x" is the id, not a name
    EXPECT_EQ(odd->events.at("").id, 0u);
    ASSERT_EQ(odd->parameters.count("Speed"), 1u);
    EXPECT_EQ(odd->parameters.at("Speed").id, 42u);
    // Owner events are cut at commas only and keep their blanks, unlike the event name above,
    // which ends at its first blank.
    EXPECT_EQ(odd->parameters.at("Speed").ownerEvents, (std::vector<std::string>{"one", " two"}));
    EXPECT_EQ(odd->parameters.count(""), 1u); // the line of TABs only
}

TEST_F(SoundTest, LaterRecordsReplaceEarlierOnesExceptSwitchesAndStates) {
    writeInit();
    std::string info = "Switch\tID\tName\tGroup\r\n\t51\tsw\tFirst_Group\r\n\t52\tsw\tSecond_Group\r\n\r\n"
                       "Game Parameter\tID\tName\r\n\t53\tp\t\\x\tone\r\n\t54\tp\t\\x\ttwo\r\n\r\n";
    writeBank("Dup", {}, info);
    QorWise* layer = start();
    const QorWise::BankInfo* dup = bank(layer, "Dup");
    ASSERT_NE(dup, nullptr);
    // For a switch the first record stays: the one with id 52 and Second_Group does not change it.
    EXPECT_EQ(dup->switches.at("sw").groupName, "First_Group");
    // A later parameter record replaces the earlier one as a whole. The id becomes 54, and the
    // owners are "two" alone, not "one" and "two" merged.
    EXPECT_EQ(dup->parameters.at("p").id, 54u);
    EXPECT_EQ(dup->parameters.at("p").ownerEvents, std::vector<std::string>{"two"});
}

// --- lookups -------------------------------------------------------------------------------

TEST_F(SoundTest, SearchesFindSwitchesStatesParametersAndEventsByName) {
    useSampleContent();
    QorWise* layer = start();
    ASSERT_NE(layer, nullptr);
    // The placeholders show which outputs a search writes: "third" comes back empty, so it was
    // written and not merely skipped.
    std::string owner = "?", group = "?", third = "?", bankName = "?";
    EXPECT_EQ(layer->searchSwitch("Stage_Boss", owner, group, third), 1);
    EXPECT_EQ(owner, "BGM");
    EXPECT_EQ(group, "Music_Stage");
    EXPECT_EQ(third, "");

    owner = group = third = "?";
    EXPECT_EQ(layer->searchState("Pause_On", owner, group, bankName, third), 1);
    EXPECT_EQ(owner, "BGM_IG1");
    EXPECT_EQ(group, "Pause_State");
    EXPECT_EQ(bankName, "Music");
    EXPECT_EQ(third, "");

    owner = "?";
    EXPECT_EQ(layer->searchParameter("Player_HP", owner), 1);
    EXPECT_EQ(owner, "engine_loop");

    // A failed search returns 0 and leaves its outputs as they were, so a caller has to look at
    // the result before using them.
    owner = group = "unchanged";
    EXPECT_EQ(layer->searchSwitch("No_Such_Switch", owner, group, third), 0);
    EXPECT_EQ(owner, "unchanged");
    EXPECT_EQ(layer->searchParameter("No_Such_Parameter", owner), 0);

    QorWise::EventInfo* event = nullptr;
    // This search has its own result codes, 5 for found and 4 for not found, so both are nonzero
    // and cannot be tested as a plain yes or no. On a miss it sets the event pointer to nullptr
    // instead of leaving the old one.
    EXPECT_EQ(layer->searchEventByID(idFromName("btn_battle_disable"), event), 5);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->name, "btn_battle_disable");
    EXPECT_EQ(event->bankName, "UI");
    EXPECT_EQ(layer->searchEventByID(12345, event), 4);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(layer->verifyBankInfo(), 1);
}

TEST_F(SoundTest, ASwitchWhoseGroupIsMissingHasNoOwnerEvent) {
    writeInit();
    writeBank("Loose", {}, infoMembers("Switch", {{"Nowhere", "lonely"}}));
    QorWise* layer = start();
    std::string owner = "?", group, third;
    // The switch itself is found, so the result is 1 and the group name comes from its own record.
    // The owner would come from the group's record, which does not exist, so it is overwritten
    // with an empty text.
    EXPECT_EQ(layer->searchSwitch("lonely", owner, group, third), 1);
    EXPECT_EQ(owner, "");
    EXPECT_EQ(group, "Nowhere");
}

// One case of the split: the input, the separator, the pieces it should append, and what is left
// in the input text, which the call may shorten.
struct Split {
    const char* name;
    const char* text;
    char separator;
    std::vector<std::string> pieces;
    const char* textAfter;
};

class SoundSplit : public SoundTest, public ::testing::WithParamInterface<Split> {};

TEST_P(SoundSplit, DropsEmptyPiecesAndEverythingFromTheFirstCarriageReturn) {
    writeInit();
    QorWise* layer = start();
    ASSERT_NE(layer, nullptr);
    // A modifiable copy is needed, because the split cuts the text it is given at the first
    // carriage return.
    std::string text = GetParam().text;
    // The piece already in the vector shows that results are appended and that the caller's
    // earlier content is not cleared.
    std::vector<std::string> pieces{"kept"};
    layer->splitSTDString(text, GetParam().separator, pieces);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), GetParam().pieces.begin(), GetParam().pieces.end());
    EXPECT_EQ(pieces, expected);
    EXPECT_EQ(text, GetParam().textAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSplit,
    ::testing::Values(Split{"Tabs", "\t1\t\tname\t", '\t', {"1", "name"}, "\t1\t\tname\t"},
                      Split{"CarriageReturn", "a,b\r,c\r\n", ',', {"a", "b"}, "a,b"},
                      Split{"Empty", "", ',', {}, ""}, Split{"OnlySeparators", ",,,", ',', {}, ",,,"},
                      Split{"BlanksKept", "a, b", ',', {"a", " b"}, "a, b"}),
    [](const auto& info) { return std::string(info.param.name); });
