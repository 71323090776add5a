/*
 * Checks how in-house ads are chosen, requested and shown, from the controllers down to the
 * adapter that the ad facade's networks share. Positions map to placements, a placement's saved
 * list supplies the ads, and an ad counts only when its creative has been unpacked. The tests
 * therefore prepare creatives and lists first, then register placements and ask for ads. The
 * controllers are singletons that share the stored device id, so the fixture simulates a new
 * process around each test.
 */
#include "sdk/ads/KorvathAdController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "host_support/JavaSide.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterKorvath.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/ads/KorvathAd.h"
#include "sdk/ads/KorvathIconAdController.h"
#include "sdk/ads/KorvathInterstitialAd.h"
#include "sdk/ads/KorvathTableViewAdController.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/startup/KorvathRelaunch.h"
#include "support/CreativeTest.h"

namespace {

namespace fs = std::filesystem;
using creativetest::CreativeTest;

// An adapter held by the test across frames.
struct Released {
    // Gives back the reference taken by retain in korvathAdapter; the adapter is reference counted
    // and must not be deleted directly.
    void operator()(ad::AdAdapter* adapter) const { adapter->release(); }
};
using HeldAdapter = std::unique_ptr<ad::AdAdapter, Released>;
// Retains the adapter before wrapping it, so that it outlives the frame that created it. When
// create returns null nothing is retained, and the unique_ptr never calls its deleter on null.
HeldAdapter korvathAdapter(const std::string& position, const std::string& placementId) {
    ad::AdAdapter* adapter =
        ad::AdAdapter::create(ad::AdType_Native_Korvath, position, placementId, "korvath");
    if (adapter) adapter->retain();
    return HeldAdapter(adapter);
}

class KorvathAdControllerTest : public CreativeTest {
protected:
    void SetUp() override {
        CreativeTest::SetUp();
        // Drops the placements registered so far, which would otherwise carry over through the
        // singletons from one test to the next.
        KorvathRelaunch::simulateNewProcess();
        KorvathTool::SetLogMode(true);
    }
    void TearDown() override {
        KorvathRelaunch::simulateNewProcess();
        CreativeTest::TearDown();
    }
    static KorvathAdController* controller() { return KorvathAdController::getInstance(); }
};

TEST_F(KorvathAdControllerTest, APositionWithoutAPlacementUsesPositionZero) {
    unpacked("zero");
    saveList("90", {{"a", "1", "zero"}, {"a", "1", "zero"}});
    EXPECT_FALSE(controller()->isHasAd("5"));
    EXPECT_TRUE(controller()->getValidAdResData("5").is_null());
    controller()->addAdInit("0", "90");
    EXPECT_TRUE(controller()->isHasAd("5"));
    EXPECT_EQ(controller()->getKorvathInterstitialAd("5"), controller()->getKorvathInterstitialAd("0"));
    // Placement 91 has no saved list. Once position 5 has a placement of its own it no longer
    // falls back to position 0, even though that one still has an ad.
    controller()->addAdInit("5", "91");
    EXPECT_FALSE(controller()->isHasAd("5"));
}

TEST_F(KorvathAdControllerTest, ASecondPlacementForATakenPositionStillAsksForItsList) {
    // Set before the placements are added, because without a device id no list request is sent.
    KorvathFile::getInstance()->setDeviceId("device-7");
    controller()->addAdInit("2", "91");
    controller()->addAdInit("2", "92");
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(controller()->getKorvathInterstitialAd("2")->getAdPlacementId(), "91");
    std::vector<std::string> asked;
    for (const json11::Json& request : gatewayRequests(106))
        asked.push_back(request["placementId"].string_value() + " " + request["DeviceID"].string_value());
    // Requests sent together may reach the peer in either order.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"91 device-7", "92 device-7"}));
}

TEST_F(KorvathAdControllerTest, AnEmptyDeviceIdStoresAndSendsNothingAndAGivenOneStartsAllThree) {
    controller()->addAdInit("1", "91");
    KorvathIconAdController::getInstance()->init("84");
    KorvathTableViewAdController::getInstance()->init("83");
    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and the braced list would not compile.
    for (auto* send :
         {+[](const std::string& id) { KorvathAdController::getInstance()->firstRequestAdMap(id); },
          +[](const std::string& id) { KorvathIconAdController::getInstance()->firstRequestAd(id); },
          +[](const std::string& id) { KorvathTableViewAdController::getInstance()->firstRequestAd(id); }})
        send("");
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(KorvathFile::getInstance()->getDeviceId(), "");
    EXPECT_TRUE(gatewayRequests(106).empty());

    // The empty id must not have used up the first request: the same controllers, still holding
    // their placements, now each ask for their list.
    controller()->firstRequestAdMap("device-9");
    KorvathIconAdController::getInstance()->firstRequestAd("device-9");
    KorvathTableViewAdController::getInstance()->firstRequestAd("device-9");
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(KorvathFile::getInstance()->getDeviceId(), "device-9");
    std::vector<std::string> asked;
    for (const json11::Json& request : gatewayRequests(106))
        asked.push_back(request["placementId"].string_value());
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"83", "84", "91"}));
}

TEST_F(KorvathAdControllerTest, TheSearchForAnAdWrapsToTheFirstWithACreativeAndStaysThere) {
    unpacked("first");
    saveList("91", {{"a", "1", "first"},
                    {"a", "1", "first"},
                    {"b", "2", "gone"},
                    {"b", "2", "gone"},
                    {"c", "3", "none"},
                    {"c", "3", "none"}});
    KorvathInterstitialAd ad("91");
    // Each close moves on by one, so four closes lead from index 0 to 4. Entries 4 and 5 have no
    // unpacked creative, so the search wraps and stops at 0. Later two closes lead to 2, and the
    // search passes 2 to 5 before it wraps again.
    for (int i = 0; i < 4; ++i)
        ad.closeAd();
    EXPECT_EQ(ad.getCurShowAdIndex(), 4);
    const json11::Json data = ad.getValidAdResData();
    ASSERT_FALSE(data.is_null());
    EXPECT_EQ(data[0], writable + "first");
    EXPECT_EQ(ad.getCurShowAdIndex(), 0);
    ad.closeAd();
    ad.closeAd();
    EXPECT_EQ(ad.getCurShowAdIndex(), 2);
    EXPECT_EQ(ad.getValidAdResData()[0], writable + "first");
    EXPECT_EQ(ad.getCurShowAdIndex(), 0);

    // With no list there is nothing to step through: the search ends with null and a close leaves
    // the index at 0.
    KorvathInterstitialAd empty("92");
    EXPECT_TRUE(empty.getValidAdResData().is_null());
    empty.closeAd();
    EXPECT_EQ(empty.getCurShowAdIndex(), 0);
}

TEST_F(KorvathAdControllerTest, TheNextIconStartsAtTheFirstAdAndSkipsAdsWithoutOne) {
    EXPECT_EQ(KorvathIconAdController::getInstance()->getNextIconPath().adIndex, -1);
    unpacked("one");
    unpacked("two");
    saveList("84", {{"a", "1", "one"},
                    {"a", "1", "one"},
                    {"b", "2", "none"},
                    {"b", "2", "none"},
                    {"c", "3", "two"},
                    {"c", "3", "two"}});
    KorvathIconAdController* icons = KorvathIconAdController::getInstance();
    icons->init("84");
    EXPECT_EQ(icons->getCurShowAdIndex(), -1);
    std::vector<int> handed;
    for (int i = 0; i < 5; ++i)
        handed.push_back(icons->getNextIconPath().adIndex);
    // The index starts at -1, so the first call gives 0. Entries 2 and 3 have no unpacked creative
    // and are passed over, and after 5 the search wraps to 0.
    EXPECT_EQ(handed, (std::vector<int>{0, 1, 4, 5, 0}));
}

TEST_F(KorvathAdControllerTest, InstalledPackagesAreTheStoredOnesOnTheDevice) {
    ASSERT_EQ(hostsupport::JavaSide::get().runScript("installed com.example.b com.example.c\n"), 0);
    EXPECT_TRUE(controller()->getInstalledAdArray().empty());
    KorvathFile::getInstance()->setAdPackageSet("not a list");
    EXPECT_TRUE(controller()->getInstalledAdArray().empty());
    // Package a is stored but not installed, and the number 3 is not a package name, so both drop
    // out.
    KorvathFile::getInstance()->setAdPackageSet(R"(["com.example.a","com.example.b",3,"com.example.c"])");
    EXPECT_EQ(json11::Json(controller()->getInstalledAdArray()).dump(),
              R"(["com.example.b", "com.example.c"])");
}

TEST_F(KorvathAdControllerTest, TheAdapterIsReadyOnlyWithACreativeAndFailsAShowWithoutAPlacement) {
    adtest::RecordingListener listener;
    HeldAdapter adapter = korvathAdapter("7", "95");
    ASSERT_NE(adapter.get(), nullptr);
    auto* korvath = dynamic_cast<ad::AdAdapterKorvath*>(adapter.get());
    ASSERT_NE(korvath, nullptr);
    // Creating the adapter is enough to register its placement for position 7; the test never
    // calls addAdInit.
    ASSERT_NE(controller()->getKorvathInterstitialAd("7"), nullptr);

    korvath->preload(&listener);
    EXPECT_FALSE(korvath->isReady());
    EXPECT_EQ(listener.take(), std::vector<std::string>{"onLoadFail 7"});
    EXPECT_TRUE(log->contains("Korvath No Fill"));

    unpacked("seven");
    saveList("95", {{"a", "1", "seven"}, {"a", "1", "seven"}});
    // The list was saved after the first adapter had been set up, so a new process is simulated
    // and a second adapter starts out with it.
    KorvathRelaunch::simulateNewProcess();
    HeldAdapter again = korvathAdapter("7", "95");
    auto* ready = dynamic_cast<ad::AdAdapterKorvath*>(again.get());
    ready->preload(&listener);
    EXPECT_TRUE(ready->isReady());
    EXPECT_EQ(listener.take(), std::vector<std::string>{"onLoadSuccess 7"});

    // Without a running scene the layer cannot come up: the show fails and leaves no mark.
    ready->show(&listener);
    advance(0.2);
    EXPECT_EQ(listener.take(),
              std::vector<std::string>{"onIntersitialAdShowFailed Korvath could not show its layer"});
    // A flag left set after a failed show would keep the next return from the background from
    // offering its interstitial.
    EXPECT_FALSE(ad::AdConditionGameResume::shared()->isNativeAdShowing);

    // A position that lost its placement opens nothing and says so.
    KorvathRelaunch::simulateNewProcess();
    // The test still holds the adapter, but its placement went with the old process. The failure
    // is reported within the call, with no frame advanced.
    ready->show(&listener);
    EXPECT_FALSE(ready->isReady());
    const std::vector<std::string> heard = listener.take();
    ASSERT_EQ(heard.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the reason open.
    EXPECT_EQ(heard[0].rfind("onIntersitialAdShowFailed ", 0), 0u) << heard[0];
}

} // namespace
