// The ads session of content/scripts played by the built host on the sample content: what the
// stand-in ad networks were asked, read from the script's `dump adnet` lines.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/HostProcess.h"
#include "support/TempDir.h"

namespace {

using hosttest::HostOutput;
using hosttest::runHost;

struct Ad {
    bool ready = false;
    bool visible = false;
    int preloads = 0;
    int shows = 0;
};

// The ad of the key in the k-th `dump adnet` of the run (from 0); shows -1 when it is not there.
Ad adInDump(const HostOutput& run, size_t k, const std::string& key) {
    size_t at = std::string::npos;
    for (size_t i = 0, from = 0; i <= k; ++i, from = at + 1) {
        at = run.output.find("adnet: ", from);
        if (at == std::string::npos) return Ad{false, false, 0, -1};
    }
    const size_t end = run.output.find("adnet: ", at + 1);
    const std::string dump = run.output.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const std::regex line("ad " + key +
                          " adKey=\\S+ type=\\d+ ready=(\\w+) visible=(\\w+) preloads=(\\d+) shows=(\\d+)");
    std::smatch m;
    if (!std::regex_search(dump, m, line)) return Ad{false, false, 0, -1};
    return Ad{m[1] == "true", m[2] == "true", std::stoi(m[3]), std::stoi(m[4])};
}

class AdsSession : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        writable = new hosttest::TempDir();
        run = new HostOutput(
            runHost({"--writable", writable->path(), "--fresh", "--seed", "3", "--clock", "1700000000",
                     "--script", std::string(MERIVAND_SOURCE_DIR) + "/content/scripts/ads-session.txt"}));
    }
    static void TearDownTestSuite() {
        delete run;
        delete writable;
    }
    static hosttest::TempDir* writable;
    static HostOutput* run;
};

hosttest::TempDir* AdsSession::writable = nullptr;
HostOutput* AdsSession::run = nullptr;

TEST_F(AdsSession, WinsTwoStagesAndLosesTheThirdAfterAVideoRevive) {
    ASSERT_EQ(run->exitCode, 0) << run->output;
    EXPECT_TRUE(run->has("levelFinish_statistics 1 1")) << run->output;
    EXPECT_TRUE(run->has("levelFinish_statistics 1 2")) << run->output;
    EXPECT_TRUE(run->has("levelFail_statistics 1 3")) << run->output;
    EXPECT_TRUE(run->has("【复活】广告复活")) << "revived by the video's reward\n" << run->output;
    // One video shown, the bidder's (it wins the auction over the pools), loaded again after.
    const Ad video = adInDump(*run, 0, "facebook_video_bid");
    EXPECT_EQ(video.shows, 1) << run->output;
    EXPECT_TRUE(video.ready);
    EXPECT_EQ(adInDump(*run, 0, "admob_video").shows, 0);
    EXPECT_EQ(adInDump(*run, 0, "unity_video").shows, 0);
    // No result asks for an interstitial.
    for (const char* key : {"admob_inter_high", "unity_inter", "facebook_inter_bid"})
        EXPECT_EQ(adInDump(*run, 0, key).shows, 0) << key;
}

TEST_F(AdsSession, TheSecondReturnADayLaterShowsTheResumeInterstitialTheFirstReloadedIt) {
    ASSERT_EQ(run->exitCode, 0) << run->output;
    const Ad before = adInDump(*run, 0, "admob_inter_high");
    const Ad firstReturn = adInDump(*run, 1, "admob_inter_high");
    const Ad secondReturn = adInDump(*run, 2, "admob_inter_high");
    const Ad closed = adInDump(*run, 3, "admob_inter_high");
    EXPECT_EQ(before.shows, 0);
    EXPECT_EQ(firstReturn.shows, 0) << "expired: nothing shown";
    EXPECT_EQ(firstReturn.preloads, before.preloads + 1) << "but loaded again";
    EXPECT_TRUE(firstReturn.ready);
    EXPECT_EQ(secondReturn.shows, 1) << run->output;
    EXPECT_EQ(closed.shows, 1);
    EXPECT_EQ(closed.preloads, secondReturn.preloads + 1) << "the pools load again after the close";
    // The page draws from the AdMob pool only.
    EXPECT_EQ(adInDump(*run, 3, "unity_inter").shows, 0);
}

TEST_F(AdsSession, TheBannerShowsAndRefreshesWhileTheFacebookBidderNeverBids) {
    ASSERT_EQ(run->exitCode, 0) << run->output;
    const Ad last = adInDump(*run, 4, "admob_banner_high");
    EXPECT_GE(last.shows, 2) << "shown, then refreshed\n" << run->output;
    EXPECT_TRUE(last.visible);
    EXPECT_EQ(adInDump(*run, 4, "facebook_banner_bid").shows, 0);
}

} // namespace
