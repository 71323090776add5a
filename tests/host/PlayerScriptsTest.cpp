// The scripts of content/scripts that play what a player meets, each through the built host
// with the fixed seed and clock, pressing and tapping only what the screen shows. Each test
// reads what the script's dumps and the game's log show.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/HostProcess.h"
#include "support/TempDir.h"

namespace {

using hosttest::HostOutput;

// The script from a fresh install, run in the test's own folder (shots land there).
HostOutput play(const hosttest::TempDir& dir, const std::string& script,
                const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {"--writable", dir.file("writable"), "--fresh", "--seed", "3",
                                     "--clock",    "1700000000"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back("--script");
    args.push_back(std::string(MERIVAND_SOURCE_DIR) + "/content/scripts/" + script);
    return hosttest::runHostUnder({"env", "-C", dir.path()}, args);
}

// The output from the n-th dump of the tree on (1 the first).
std::string fromTreeDump(const HostOutput& run, int n) {
    size_t at = 0;
    for (int i = 0; i < n && at != std::string::npos; ++i)
        at = run.output.find("\nScene name=", at + 1);
    return at == std::string::npos ? std::string() : run.output.substr(at);
}

// The line of the tree for the member, "" when none.
std::string memberLine(const std::string& tree, const std::string& member) {
    std::smatch found;
    const std::regex line("[^\n]*member=\"" + member + "\"[^\n]*");
    return std::regex_search(tree, found, line) ? found.str() : std::string();
}

// The last screen added to the running scene in that tree dump (the popup on top).
std::string topScreen(const std::string& tree) {
    // The tree's lines are indented below its scene line; the first that is not ends it.
    size_t end = tree.find('\n', 1);
    while (end != std::string::npos && tree.compare(end, 3, "\n  ") == 0)
        end = tree.find('\n', end + 1);
    const std::string dump = tree.substr(0, end);
    size_t at = std::string::npos;
    for (size_t i = dump.find("\n  "); i != std::string::npos; i = dump.find("\n  ", i + 1))
        if (i + 3 < dump.size() && dump[i + 3] != ' ') at = i;
    return at == std::string::npos ? std::string() : dump.substr(at);
}

bool shown(const std::string& tree, const std::string& member) {
    return memberLine(tree, member).find("visible=true") != std::string::npos;
}

size_t count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

TEST(PlayerScripts, ReviveWithoutAVideoClosesTheNoticeAndOffersTheCoinRevive) {
    hosttest::TempDir dir;
    const HostOutput run = play(dir, "revive-without-video.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string notice = fromTreeDump(run, 1);
    EXPECT_NE(notice.find("name=\"adFail\""), std::string::npos) << "the no-video notice opened\n" << notice;
    const std::string after = fromTreeDump(run, 2);
    EXPECT_EQ(after.find("name=\"adFail\""), std::string::npos) << "the notice closed\n" << after;
    EXPECT_TRUE(run.has("【复活】：无广告 进行第二次复活")) << run.output;
    EXPECT_TRUE(shown(after, "btn_coin")) << memberLine(after, "btn_coin");
    EXPECT_FALSE(shown(after, "btn_ad")) << memberLine(after, "btn_ad");
    // The coin offer revives: the battle fights again.
    EXPECT_TRUE(run.has("【复活】金币复活")) << run.output;
    EXPECT_TRUE(run.has("\"qx_a1\": \"4000\"")) << run.output;
}

TEST(PlayerScripts, AWonBattleStaysWonWhereThePauseButtonWas) {
    hosttest::TempDir dir;
    const HostOutput run = play(dir, "pause-after-win.txt", {"--safe"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string won = fromTreeDump(run, 1);
    EXPECT_FALSE(shown(won, "btn_pause")) << memberLine(won, "btn_pause");
    EXPECT_FALSE(run.has("qx_test onPuase")) << run.output;
    EXPECT_TRUE(run.has("qx_ stageStartLevel")) << run.output;
    const std::string next = fromTreeDump(run, 2);
    EXPECT_TRUE(shown(next, "btn_pause")) << "the next stage's HUD\n" << memberLine(next, "btn_pause");
}

TEST(PlayerScripts, ADailyEquipmentOfferIsBoughtForGemsAlone) {
    hosttest::TempDir dir;
    const HostOutput run = play(dir, "shop-equip-offer.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string popup = topScreen(fromTreeDump(run, 1));
    for (const char* member : {"btn_buy", "label_price"})
        EXPECT_TRUE(shown(popup, member)) << memberLine(popup, member);
    EXPECT_NE(memberLine(popup, "label_price").find("text=\"x120\""), std::string::npos)
        << memberLine(popup, "label_price");
    // The buttons of an owned item sit in the group that "shop" hides.
    EXPECT_TRUE(std::regex_search(
        popup, std::regex(R"(Node name="" position=\(0, 0\) visible=false\n +Sprite name="" )"
                          R"(position=\(140, 470\) visible=true frame="outGame_UI_coin.png")")))
        << popup;
    // Owned at level 1, 120 of the 500 gems taken, coins and armour designs untouched.
    EXPECT_TRUE(run.has("id|equipId|level|rarity|isEquipped\n1|101|1|1|1\n2|401|1|2|0\n")) << run.output;
    EXPECT_TRUE(run.has("\"qx_a16\": \"380\"")) << run.output;
    EXPECT_TRUE(run.has("\"qx_a1\": \"100000\"")) << run.output;
    EXPECT_TRUE(run.has("\"qx_Design_5\": \"500\"")) << run.output;
    EXPECT_FALSE(run.has("TA_OnMaxLevelUpEquip")) << run.output;
}

TEST(PlayerScripts, TwoItemsEquippedAThirdOfASecondApartAreBothEquipped) {
    hosttest::TempDir dir;
    const HostOutput run = play(dir, "equip-two-items.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("id|equipId|level|rarity|isEquipped\n1|101|1|1|0\n2|102|1|1|1\n3|201|1|1|1\n"))
        << run.output;
}

TEST(PlayerScripts, TheLevelButtonsNoticeShowsAndArmourShowsItsOwnArrow) {
    hosttest::TempDir dir;
    const HostOutput run = play(dir, "level-notice-and-armour.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string popup = fromTreeDump(run, 1);
    EXPECT_TRUE(shown(popup, "sprite_hp")) << memberLine(popup, "sprite_hp");
    EXPECT_FALSE(shown(popup, "sprite_atk")) << memberLine(popup, "sprite_atk");
    EXPECT_TRUE(shown(popup, "label_unavailable")) << memberLine(popup, "label_unavailable");
    EXPECT_FALSE(shown(popup, "label_max")) << memberLine(popup, "label_max");
}

TEST(PlayerScripts, NoBonusShowsWhileAnOrdinaryWaveIsFought) {
    hosttest::TempDir dir;
    const HostOutput run = play(dir, "no-bonus-outside-bonus-wave.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string tree = fromTreeDump(run, 1);
    ASSERT_NE(tree.find("text=\"BONUS\""), std::string::npos) << tree;
    EXPECT_EQ(tree.find("visible=true text=\"BONUS\""), std::string::npos) << tree;
}

TEST(PlayerScripts, TheSettingsPopupOpensOnTheScreenAndCloses) {
    hosttest::TempDir dir;
    const HostOutput run = play(dir, "settings-popup.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.file("settings-popup.png"))) << run.output;
    EXPECT_TRUE(shown(fromTreeDump(run, 1), "btn_sfx")) << fromTreeDump(run, 1);
    // Its close button is tapped where it is drawn: on the screen.
    std::smatch at;
    ASSERT_TRUE(
        std::regex_search(run.output, at, std::regex(R"(tap "btn_close" at \(([-0-9.]+), ([-0-9.]+)\))")))
        << run.output;
    const double x = std::stod(at[1]), y = std::stod(at[2]);
    EXPECT_TRUE(x >= 0 && x <= 640 && y >= 0 && y <= 1280) << at.str();
    EXPECT_EQ(memberLine(fromTreeDump(run, 2), "btn_sfx"), "") << "closed";
}

TEST(PlayerScripts, TheShopPagesBackgroundCoversTheScreen) {
    hosttest::TempDir dir;
    const HostOutput run = play(dir, "shop-page-shot.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.file("shop-page.png"))) << run.output;
    const std::string tree = fromTreeDump(run, 1);
    EXPECT_NE(tree.find("position=(320, 640) visible=true frame=\"bg_shop.png\""), std::string::npos) << tree;
}

TEST(PlayerScripts, ThreeGemClaimsLeaveNoRewardPopupBehind) {
    hosttest::TempDir dir;
    const HostOutput run = play(dir, "shop-gem-claims.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("\"qx_a16\": \"90\"")) << run.output;
    EXPECT_EQ(fromTreeDump(run, 1).find("member=\"img_key_B\""), std::string::npos) << "a reward fly stayed";
}

TEST(PlayerScripts, TheMenusTourAsksTheNetworkForEachVideoAtMostOnceALoad) {
    hosttest::TempDir dir;
    const HostOutput run = play(dir, "menus-tour.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The screens ask for videos every time they draw; a page without one starts one reload,
    // which the networks see as one preload of each ad it walks, not one a frame.
    const std::regex videoAd(
        R"(ad (\S+) adKey=\S+ type=3\d\d ready=\S+ visible=\S+ preloads=(\d+) shows=(\d+))");
    size_t videos = 0;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), videoAd);
         it != std::sregex_iterator(); ++it, ++videos) {
        const int preloads = std::stoi((*it)[2]);
        const int shows = std::stoi((*it)[3]);
        EXPECT_GE(preloads, 1) << (*it)[1];
        EXPECT_LE(preloads, shows + 3) << (*it)[1] << "\n" << run.output;
    }
    EXPECT_GT(videos, 0u) << run.output;
    EXPECT_GE(count(run.output, " shows=1 "), 1u) << "the gift's video\n" << run.output;
}

} // namespace
