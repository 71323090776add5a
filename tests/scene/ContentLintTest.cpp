// The content check over scene sources: timelines the code plays must do something (or say why
// they are empty) and every control's events must complete its handler's press machine. Each
// planted fault is one the sample content had: an empty timeline, an up-inside-only control.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ContentLint.h"

namespace {

namespace fs = std::filesystem;
using scenec::ContentLint;
using scenec::Diagnostics;

// A one-button notice: its timelines "up" (animated unless told) and "down" (empty unless
// told), its button bound to the handler with those events.
std::string scene(const std::string& handler, int events, bool upAnimated = true,
                  const std::string& downNote = "") {
    // The note begins with its own comma because it is spliced straight after the duration of
    // "down". With no note the string is empty and the JSON stays valid. The text goes in
    // unescaped, so a note must not contain a double quote.
    const std::string note = downNote.empty() ? "" : ", \"intentionallyEmpty\": \"" + downNote + "\"";
    // The keyframes sit on the button and refer to "up" by sequenceId 1; the timeline entry itself
    // holds only a name and a length. Whether a timeline is empty therefore depends on the nodes
    // of the tree, not on its own entry.
    const std::string upKeys = upAnimated ? R"(, "animatedProperties": [{ "sequenceId": 1, "properties": [
          { "type": "Check", "name": "visible", "keyframes": [{ "time": 0, "value": { "boolvalue": true } }] }] }])"
                                          : "";
    return R"({ "sequences": [
      { "sequenceId": 0, "name": "down", "duration": 0.05)" +
           note + R"( },
      { "sequenceId": 1, "name": "up", "duration": 0.05 } ],
      "root": { "className": "WqCoreLayer", "children": [
        { "className": "CCControlButton", "memberVarAssignmentType": 1, "memberVarAssignmentName": "btn_ok")" +
           upKeys +
           R"(, "properties": [ { "name": "ccControl", "type": "BlockControl", "value": { "block_control": {
            "selectorName": ")" +
           handler + R"(", "selectorTarget": 1, "controlEvents": )" + std::to_string(events) +
           R"( } } } ] } ] } })";
}

// Each call starts with fresh diagnostics, so a failure in one table row cannot carry over into
// the next.
Diagnostics check(const std::string& json, const std::vector<std::string>& played) {
    Diagnostics diag;
    ContentLint::checkScene("notice", json, played, diag);
    return diag;
}

TEST(ContentLint, APlayedTimelineWithNothingInItFailsUnlessItSaysWhy) {
    struct Case {
        const char* name;
        std::vector<std::string> played;
        bool upAnimated;
        std::string downNote;
        bool ok;
    } cases[] = {
        {"animated timeline", {"up"}, true, "", true},
        {"planted empty timeline", {"down"}, true, "", false},
        {"emptied timeline", {"up"}, false, "", false},
        {"empty with its reason", {"down"}, true, "its length is the wait", true},
        {"missing timeline", {"out"}, true, "", false},
        {"empty but never played", {}, false, "", true},
    };
    for (const Case& c : cases) {
        const Diagnostics diag = check(scene("onClose", 32, c.upAnimated, c.downNote), c.played);
        EXPECT_EQ(diag.ok(), c.ok) << c.name << "\n" << diag.text();
    }
    // Failing is not enough: the message must also name the timeline, or the author of a scene
    // could not find it.
    const Diagnostics planted = check(scene("onClose", 32), {"down"});
    EXPECT_NE(planted.text().find("timeline \"down\""), std::string::npos) << planted.text();
}

TEST(ContentLint, AControlMustSendWhatItsHandlersPressMachineNeeds) {
    // The events are a bit mask. OnClickCCBButton fails with 32 and with 1, and passes with 33 =
    // 32 + 1, so it needs both bits, while onClose is content with either one.
    struct Case {
        const char* handler;
        int events;
        bool ok;
    } cases[] = {
        {"OnClickCCBButton", 32, false}, // the planted fault: the release alone never completes it
        {"OnClickCCBButton", 1, false},  {"OnClickCCBButton", 33, true},
        {"onClose", 32, true},           {"onClose", 1, true},
        {"onClose", 64, false}, // up outside only: a tap never reaches it
        {"onClose", 0, false},
    };
    for (const Case& c : cases) {
        // The played list is empty, so the empty "down" timeline raises nothing and the result
        // depends on the control alone.
        const Diagnostics diag = check(scene(c.handler, c.events), {});
        EXPECT_EQ(diag.ok(), c.ok) << c.handler << " " << c.events << "\n" << diag.text();
    }
    const Diagnostics planted = check(scene("OnClickCCBButton", 32), {});
    EXPECT_NE(planted.text().find("btn_ok"), std::string::npos) << planted.text();
}

TEST(ContentLint, TheListNamesScenesThatExistAndReadsItsComments) {
    Diagnostics diag;
    // Comment lines and blank lines still count towards the line number. "bad line" has no colon
    // and is the fourth line, hence "list:4" below, where "list" is the label passed in here.
    const auto played =
        ContentLint::readPlayed("# comment\nnotice: up down # both\n\nbad line\n", "list", diag);
    // This must stop the test on failure, because at() throws when the key is absent.
    ASSERT_EQ(played.count("notice"), 1u);
    EXPECT_EQ(played.at("notice"), (std::vector<std::string>{"up", "down"}));
    EXPECT_NE(diag.text().find("list:4"), std::string::npos) << diag.text();

    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("content-lint-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // checkFolder reads the file.
    std::ofstream(dir / "notice.json") << scene("OnClickCCBButton", 33);
    std::ofstream(dir / "played.txt") << "notice: up\nmissing: on\n";
    Diagnostics folder;
    EXPECT_FALSE(ContentLint::checkFolder(dir, dir / "played.txt", folder));
    EXPECT_NE(folder.text().find("\"missing\" has no source"), std::string::npos) << folder.text();
    // Opening the file again truncates it, so the "missing" entry is gone. The second check needs
    // its own Diagnostics because the first already holds an error.
    std::ofstream(dir / "played.txt") << "notice: up\n";
    Diagnostics fixed;
    EXPECT_TRUE(ContentLint::checkFolder(dir, dir / "played.txt", fixed)) << fixed.text();
    fs::remove_all(dir);
}

} // namespace
