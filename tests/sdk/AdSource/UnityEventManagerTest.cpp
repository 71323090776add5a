// Unity Ads conversion events against a local events endpoint: session and ad-revenue events of
// "unityads" installs kept pending until a reply of status 200, their URLs, the 300-second
// roll-up of the eCPMs, one ad-revenue request at a time, and the pending logs as a restart (or a
// kill) finds them.
#include "sdk/AdSource/UnityEventManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/UserDefault.h"
#include "engine/network/NetworkSettings.h"
#include "host_support/JavaSide.h"
#include "sdk/AdSource/AdSource.h"
#include "sdk/AdSource/AdSourceUtils.h"
#include "sdk/core/IDFATool.h"
#include "sdk/core/support/GatewayTest.h"

namespace {

// Each test drives the manager singleton against a local peer and reads the outcome from three
// places: the requests that arrived, the manager's own lists and the store file. Time stands still
// unless a test moves it, which is why exact time stamps can be expected.
class UnityEventManagerTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        engine::UserDefault::getInstance()->reload(); // the test's own writable folder
        hostsupport::JavaSide::get().setPackageName("com.merivand.game");
        // Runs on the peer's threads and picks up _reply when a request arrives, so answer()
        // affects requests that arrive after it. Other paths get a 404 and are left out of sent().
        peer->setHandler([this](const peertest::PeerRequest& request) {
            if (request.path != "/v1/events") return peertest::PeerReply(404);
            std::lock_guard<std::mutex> lock(_replyMutex);
            return _reply;
        });
    }
    void TearDown() override {
        GatewayTest::TearDown();
        engine::UserDefault::getInstance()->reload();
    }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static UnityEventManager* unity() { return UnityEventManager::GetUnityEventManager(); }
    // Makes the given channel the current one; tests pass "facebook" to get an install that is not
    // Unity's. A failed ASSERT here returns from this helper alone, and the calling test carries
    // on.
    static void unityInstall(const char* channel = UnityEventManager::kUnityChannel) {
        adsource::AdSourceUtils::getInstance()->receiveAdSource(
            "s2s", adsource::AdSource::create(1, channel, "", "", "", 0, "", ""));
        ASSERT_EQ(adsource::AdSourceUtils::getInstance()->getCurrentChannel(), channel);
    }
    // The space and the ampersand are there to show the encoding: query() expects them back as
    // camp+1 and gamer%262.
    static void knownIds() { unity()->SaveActData("camp 1", "gamer&2", "game"); }
    static void advertisingId() { store()->setStringForKey(IDFATool::kStoreKey, "ad-id"); }
    // The events endpoint's requests so far, each its query.
    std::vector<std::string> sent() const {
        std::vector<std::string> queries;
        // A target without a question mark is kept whole, because npos + 1 wraps round to 0.
        for (const peertest::PeerRequest& request : peer->requests())
            if (request.path == "/v1/events")
                queries.push_back(request.target.substr(request.target.find('?') + 1));
        return queries;
    }
    // The query expected for one event, with parameters in the order they are sent. An empty value
    // leaves out both value and currency, as for a session; "0.25" adds value=0.25&currency=USD
    // before ts. The install time is fixed here, so a test comparing with this must store
    // 1690000000 under kInstallTimeKey.
    static std::string query(const std::string& event, long ts, const std::string& value = "") {
        return "aid=ad-id&tracking_enabled=1&campaign_id=camp+1&game_id=game&platform=android&"
               "store_id=com.merivand.game&event=" +
               event + "&" + (value.empty() ? "" : "value=" + value + "&currency=USD&") +
               "ts=" + std::to_string(ts) +
               "&install_ts=1690000000&was_conversion_attributed=1&gamer_id=gamer%262";
    }
    // What a load of the store's file holds under the key: what a killed process would leave.
    static std::string onDisk(const char* key) {
        // Reads the file afresh instead of asking the store, so a value that is set but not yet
        // written would show. "(none)" means the key is absent, which differs from a key holding
        // an empty text.
        engine::UserDefault::Entries entries;
        engine::UserDefault::loadFromFile(store()->getFilePath(), entries);
        const auto found = entries.find(key);
        return found == entries.end() ? std::string("(none)") : found->second.text;
    }
    // Plays a restart inside one process. Requests still out are settled first, so that no reply
    // of the old run arrives in the new one; the gateway address, log mode and package name are
    // then set again after the relaunch.
    void nextProcess() {
        ASSERT_TRUE(peertest::settle());
        store()->reload();
        relaunch();
        pointGatewaysAt(peer->base());
        KorvathTool::SetLogMode(true);
        hostsupport::JavaSide::get().setPackageName("com.merivand.game");
    }
    // Ticks of the ad-revenue check, the wall clock moving with them.
    void revenueTicks(int count) {
        for (int i = 0; i < count; ++i) {
            // The wall clock moves before the tick, so the check that runs in it already sees the
            // new time.
            setNow(now() + 3);
            runClock(3);
        }
    }

    // What the events endpoint answers from now on (the peer answers on its own threads).
    void answer(const peertest::PeerReply& reply) {
        std::lock_guard<std::mutex> lock(_replyMutex);
        _reply = reply;
    }

private:
    std::mutex _replyMutex;
    // Tests that do not call answer() get every event accepted.
    peertest::PeerReply _reply{200, "ok"};
};

TEST_F(UnityEventManagerTest, AUnityInstallsSessionIsPendingUntilTheEndpointAcceptsIt) {
    store()->setIntegerForKey(UnityEventManager::kInstallTimeKey, 1690000000);
    unityInstall();
    knownIds();
    advertisingId();
    const long ts = static_cast<long>(now());
    answer({503, "busy"});
    unity()->SendSessionEventByAuto();
    // Stored before the request left.
    EXPECT_EQ(onDisk(UnityEventManager::kSessionLogKey), std::to_string(ts) + "*");
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(sent(), (std::vector<std::string>{query("session", ts)}));
    // A refused event keeps its record but leaves the sending list; if it stayed there, the next
    // scan would skip it as still under way.
    EXPECT_EQ(unity()->getSessionRecords(), (std::vector<std::string>{std::to_string(ts)}));
    EXPECT_TRUE(unity()->getSessionSending().empty());
    // rfind with position 0 is a starts-with test: the hook text opens with the reply's body, here
    // "busy", followed by the outcome.
    EXPECT_EQ(unity()->getLogHookTexts().back().rfind("busySendSessionEvent_Error_", 0), 0u);

    // A scan later sends it again with its own time stamp, and the reply deletes it.
    answer({200, "ok"});
    // With the clock 100 seconds on, a stamp taken at the time of resending would differ from ts
    // and fail the comparison below.
    setNow(now() + 100);
    unity()->scanUnityEventLogSend();
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(sent().back(), query("session", ts));
    EXPECT_TRUE(unity()->getSessionRecords().empty());
    // The key stays in the file with an empty text once the last record is deleted, so this is not
    // "(none)".
    EXPECT_EQ(onDisk(UnityEventManager::kSessionLogKey), "");
    EXPECT_EQ(unity()->getLogHookTexts().back().rfind("okSendSessionEvent_OK_", 0), 0u);
}

TEST_F(UnityEventManagerTest, AnotherChannelsSessionIsSentButNotKept) {
    store()->setIntegerForKey(UnityEventManager::kInstallTimeKey, 1690000000);
    unityInstall("facebook");
    knownIds();
    advertisingId();
    // A failing reply rules out that the log is empty merely because the event was accepted.
    answer({500, ""});
    unity()->SendSessionEventByAuto();
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(onDisk(UnityEventManager::kSessionLogKey), "(none)");
    unity()->scanUnityEventLogSend();
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(sent().size(), 1u) << "nothing pending";
}

TEST_F(UnityEventManagerTest, WithoutTheIdsRecordsWaitUntilTheAttributionNamesThem) {
    store()->setIntegerForKey(UnityEventManager::kInstallTimeKey, 1690000000);
    unityInstall();
    advertisingId();
    const long first = static_cast<long>(now());
    unity()->SendSessionEventByAuto();
    // Ten seconds apart, the two records get different time stamps and can be told apart in the
    // queries.
    setNow(now() + 10);
    unity()->SendSessionEventByAuto();
    ASSERT_TRUE(peertest::settle());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(unity()->getLogHookTexts().back().rfind("SendSessionEvent_ParaIDError_", 0), 0u);
    EXPECT_EQ(unity()->getSessionRecords().size(), 2u);
    knownIds();
    unity()->scanUnityEventLogSend();
    ASSERT_TRUE(peertest::settle());
    std::vector<std::string> queries = sent(); // sent side by side: in either order
    // The queries differ in ts alone and the stamps have equally many digits, so sorting as text
    // puts the earlier one first.
    std::sort(queries.begin(), queries.end());
    EXPECT_EQ(queries, (std::vector<std::string>{query("session", first), query("session", first + 10)}));
    EXPECT_TRUE(unity()->getSessionRecords().empty());
}

TEST_F(UnityEventManagerTest, OnlyASuccessWithStatus200IsAccepted) {
    // Each row sends one session and states whether the reply deletes its record. The second row
    // has the right status, but its 27-character body exceeds the 8-byte cap set below, so the
    // request does not count as a success.
    const struct {
        const char* name;
        int status;
        std::string body;
        bool accepted;
    } rows[] = {
        {"200", 200, "", true},
        {"200 without a whole reply", 200, "a reply longer than the cap", false},
        {"204", 204, "", false},
        {"404", 404, "", false},
    };
    store()->setIntegerForKey(UnityEventManager::kInstallTimeKey, 1690000000);
    unityInstall();
    knownIds();
    advertisingId();
    for (const auto& row : rows) {
        engine::NetworkSettings settings;
        settings.maxBodyBytes = 8;
        engine::NetworkSettings::set(settings);
        answer({row.status, row.body});
        // A second per row gives each session a time stamp of its own.
        setNow(now() + 1);
        unity()->SendSessionEventByAuto();
        ASSERT_TRUE(peertest::settle());
        EXPECT_EQ(unity()->getSessionRecords().empty(), row.accepted) << row.name;
        EXPECT_TRUE(unity()->getSessionSending().empty()) << row.name;
        // A refused row leaves its record behind. Emptying the stored log and reading it again
        // clears the manager's list too, so the next row starts with nothing pending.
        store()->setStringForKey(UnityEventManager::kSessionLogKey, "");
        unity()->readUnityEventRecordSession();
    }
}

TEST_F(UnityEventManagerTest, TwoSessionsOfOneSecondGoOneAtATime) {
    store()->setIntegerForKey(UnityEventManager::kInstallTimeKey, 1690000000);
    unityInstall();
    knownIds();
    advertisingId();
    const long ts = static_cast<long>(now());
    // Adds records without sending them, which allows two with the same stamp. The stamp is what
    // identifies a record, so two equal ones cannot be under way together.
    unity()->setNewEventRecordSession(std::to_string(ts));
    unity()->setNewEventRecordSession(std::to_string(ts));
    unity()->scanUnityEventLogSend();
    EXPECT_EQ(unity()->getSessionSending(), (std::vector<std::string>{std::to_string(ts)}))
        << "the twin is skipped";
    ASSERT_TRUE(peertest::settle());
    // One reply deletes one of the two equal records; the other waits for the next scan.
    EXPECT_EQ(unity()->getSessionRecords(), (std::vector<std::string>{std::to_string(ts)}));
    unity()->scanUnityEventLogSend();
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_TRUE(unity()->getSessionRecords().empty());
}

TEST_F(UnityEventManagerTest, AdRevenueRollsUpEveryThreeHundredSecondsIntoOnePendingEvent) {
    const int start = static_cast<int>(now());
    store()->setIntegerForKey(UnityEventManager::kInstallTimeKey, 1690000000);
    // Places the last roll-up so that the first tick, at start + 3, finds 299 seconds gone. One
    // more second, at start + 4, makes the full 300.
    store()->setIntegerForKey(UnityEventManager::kOldTimeKey, start + 3 - 299);
    unityInstall();
    knownIds();
    advertisingId();
    unity()->UnityPurchaseEventCountEcpm(2.5f);
    unity()->UnityPurchaseEventCountEcpm(1.5f);
    // The running sum, 2.5 + 1.5, is on disk before any roll-up, so a kill would not lose it.
    EXPECT_EQ(onDisk(UnityEventManager::kEcpmCountKey), "4");
    unity()->scanUnityEventRevenue();
    revenueTicks(1); // 299 s after the last roll-up
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(unity()->getEcpmCount(), 4.0f);
    setNow(now() + 1);
    runClock(3); // 300 s
    ASSERT_TRUE(peertest::settle());
    const long ts = start + 4;
    // The value is the summed eCPM divided by 1000, as an eCPM is a price per thousand
    // impressions: 4 becomes 0.004. The event carries the time of the roll-up.
    EXPECT_EQ(sent(), (std::vector<std::string>{query("ad_revenue", ts, "0.004")}));
    EXPECT_EQ(unity()->getEcpmCount(), 0.0f);
    EXPECT_EQ(onDisk(UnityEventManager::kOldTimeKey), std::to_string(ts));
    // These ticks fall 3 and 6 seconds after the roll-up, too early for another, so the request
    // count must stay at one.
    revenueTicks(2);
    EXPECT_TRUE(unity()->getAdRevenueRecords().empty()) << "accepted";
    EXPECT_EQ(onDisk(UnityEventManager::kAdRevenueLogKey), "[]");
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(UnityEventManagerTest, AnotherChannelsRevenueIsDroppedWhileTheCountStillResets) {
    unityInstall("facebook");
    knownIds();
    advertisingId();
    unity()->UnityPurchaseEventCountEcpm(3.0f);
    unity()->scanUnityEventRevenue();
    revenueTicks(2);
    // The sum is cleared although no record is made from it, so revenue gathered under another
    // channel cannot turn up in a later event.
    EXPECT_EQ(unity()->getEcpmCount(), 0.0f);
    EXPECT_TRUE(unity()->getAdRevenueRecords().empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(UnityEventManagerTest, TheOldestRevenueGoesFirstAndTheNextWaitsForItsReply) {
    store()->setIntegerForKey(UnityEventManager::kInstallTimeKey, 1690000000);
    // A last roll-up of just now keeps new records out, leaving the two stored ones.
    store()->setIntegerForKey(UnityEventManager::kOldTimeKey, static_cast<int>(now()));
    // Pairs of time stamp and value, with the later one first on purpose: the order of sending
    // follows the stamps, not the text. The values go out as they stand, so the division by 1000
    // happens before a record is stored.
    store()->setStringForKey(UnityEventManager::kAdRevenueLogKey, "[[100, 0.5], [50, 0.25]]");
    unityInstall();
    knownIds();
    advertisingId();
    // A late reply, so that both steps below run while the request for 50 is still out.
    answer({200, "ok", "text/plain", 300});
    unity()->scanUnityEventRevenue();
    setNow(now() + 3);
    director->step(3.0f);
    director->step(3.0f); // the first reply has not come: nothing more leaves
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(sent(), (std::vector<std::string>{query("ad_revenue", 50, "0.25")}));
    EXPECT_EQ(unity()->getAdRevenueRecords().count(50), 0u);
    // The accepted reply removed record 50, and it takes another tick of the check to send record
    // 100.
    revenueTicks(1);
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(sent().back(), query("ad_revenue", 100, "0.5"));
}

TEST_F(UnityEventManagerTest, ARequestCutByAKillGoesAgainInTheNextProcess) {
    store()->setIntegerForKey(UnityEventManager::kInstallTimeKey, 1690000000);
    unityInstall();
    knownIds();
    advertisingId();
    const long ts = static_cast<long>(now());
    answer({200, "ok", "text/plain", 300});
    unity()->SendSessionEventByAuto();
    // Killed before the reply: the next process reads the log as it is on the disk.
    const std::string left = onDisk(UnityEventManager::kSessionLogKey);
    EXPECT_EQ(left, std::to_string(ts) + "*");
    nextProcess();
    // nextProcess() let the late reply arrive, which may have deleted the record. Putting the
    // saved text back restores the disk as the kill would have left it.
    store()->setStringForKey(UnityEventManager::kSessionLogKey, left);
    advertisingId();
    setNow(now() + 60);
    answer({200, "ok"});
    // The campaign and gamer ids are not given again, yet query() expects them, so they must
    // outlast the relaunch.
    unity()->scanUnityEventLogSend();
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(sent().back(), query("session", ts));
    EXPECT_TRUE(unity()->getSessionRecords().empty());
}

TEST_F(UnityEventManagerTest, StoredLogsReadBackWhateverTheirLength) {
    // Session pieces that are no time stamp could never be deleted: they are left out.
    store()->setStringForKey(UnityEventManager::kSessionLogKey, "100**200*x*-5*300");
    std::string longLog = "[";
    for (int ts = 1; ts <= 400; ++ts)
        longLog += (ts > 1 ? ", [" : "[") + std::to_string(ts) + ", 0.125]";
    // A zero stamp and a text in place of a stamp are dropped, so the count below stays at 400.
    longLog += ", [0, 9], [\"text\", 1]]";
    ASSERT_GE(longLog.size(), 3000u);
    store()->setStringForKey(UnityEventManager::kAdRevenueLogKey, longLog);
    EXPECT_EQ(unity()->getSessionRecords(), (std::vector<std::string>{"100", "200", "300"}));
    EXPECT_EQ(unity()->getAdRevenueRecords().size(), 400u);
    EXPECT_EQ(unity()->getAdRevenueRecords().begin()->first, 1);
    // 0.125 is exact in binary, so the float can be compared for equality after its trip through
    // text.
    EXPECT_EQ(unity()->getAdRevenueRecords().rbegin()->second, 0.125f);
}

TEST_F(UnityEventManagerTest, TheUrlsEncodeTheirValuesInTheirOrder) {
    // The URLs take the campaign, game and gamer ids from here; the structs below do not set them.
    knownIds();
    SessionEvent_st session;
    session.ifa = "a b";
    session.tracking_enabled = 1;
    session.platform = "ios";
    session.store_id = "com.x";
    session.ts = 7;
    session.install_ts = 3;
    session.was_conversion_attributed = 1;
    const std::string base = peer->base() + "/v1/events?";
    EXPECT_EQ(unity()->FormatSessionUrl(&session),
              base + "ifa=a+b&tracking_enabled=1&campaign_id=camp+1&game_id=game&platform=ios&store_id=com.x&"
                     "event=session&ts=7&install_ts=3&was_conversion_attributed=1&gamer_id=gamer%262");
    // No advertising id is set, and its parameter is left out altogether, while numbers left at
    // zero are still written, as in ts=0.
    PurchaseEvent_st purchase;
    purchase.platform = "android";
    purchase.store_id = "com.x";
    // Printed with six significant digits this becomes 1.23457e+06, and its plus sign has to be
    // sent as %2B, since a bare plus would be read as a space.
    purchase.value = 1234567.0f;
    purchase.currency = "USD";
    EXPECT_EQ(unity()->FormatAdRevenueUrl(&purchase),
              base + "tracking_enabled=0&campaign_id=camp+1&game_id=game&platform=android&store_id=com.x&"
                     "event=ad_revenue&value=1.23457e%2B06&currency=USD&ts=0&install_ts=0&"
                     "was_conversion_attributed=0&gamer_id=gamer%262");
}

} // namespace
