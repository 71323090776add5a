// A process killed while its Unity session request was out and before the reply came: the
// pending record it stored before the request left is on disk, and the next process sends the
// event again with its own time stamp. The child runs no Java side (no JVM is ever started in
// this program); the events endpoint is a local peer of this process that holds its answer
// until the child is dead.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/UserDefault.h"
#include "sdk/AdSource/AdSource.h"
#include "sdk/AdSource/AdSourceData.h"
#include "sdk/AdSource/UnityEventManager.h"
#include "sdk/core/IDFATool.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/KorvathSystem.h"
#include "support/KillTest.h"
#include "support/LocalPeer.h"

namespace {

// 2023-11-15 02:00:00 UTC.
constexpr int kNow = 1700013600;

class UnityEventKillTest : public killtest::PeerKillTest {
protected:
    void SetUp() override {
        PeerKillTest::SetUp();
        KorvathSystem::setWallClock([] { return static_cast<double>(kNow); });
    }

    // The events endpoint holds every request, then accepts it.
    void startChild(const std::function<void()>& work) {
        startChildWithPeer(
            [work](int port) {
                pointEventsAt(port);
                work();
            },
            [](const peertest::PeerRequest&) { return true; }, peertest::PeerReply(200, "ok"));
    }

    static void pointEventsAt(int port) {
        KorvathGateways::getInstance()->reset();
        KorvathGateways::getInstance()->setBaseAddress(UnityEventManager::kEventsService,
                                                       "http://127.0.0.1:" + std::to_string(port));
    }
    // The time stamps of the session events that reached the peer, in order.
    std::vector<std::string> sessionStamps() const {
        std::vector<std::string> found;
        for (const peertest::PeerRequest& request : peer->requests()) {
            const size_t at = request.target.find("&ts=");
            if (request.target.find("event=session") == std::string::npos || at == std::string::npos)
                continue;
            found.push_back(request.target.substr(at + 4, request.target.find('&', at + 4) - at - 4));
        }
        return found;
    }
    // Waits (bounded) until that many session events have reached the peer.
    bool received(size_t count) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
        while (sessionStamps().size() < count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    // An install that the attribution ascribed to Unity Ads, with its ids and advertising id.
    static void unityInstall() {
        adsource::AdSource* source =
            adsource::AdSource::create(1, UnityEventManager::kUnityChannel, "", "", "", 0, "", "");
        adsource::AdSourceData::getInstance()->saveMaxPrioritySource(source);
        engine::UserDefault::getInstance()->setStringForKey(IDFATool::kStoreKey, "ad-id");
        UnityEventManager::GetUnityEventManager()->SaveActData("camp", "gamer", "game");
    }
};

TEST_F(UnityEventKillTest, ASessionCutByAKillIsSentAgainByTheNextProcessWithItsOwnTimeStamp) {
    startChild([] {
        unityInstall();
        UnityEventManager::GetUnityEventManager()->SendSessionEventByAuto();
    });
    ASSERT_TRUE(received(1));
    killChild();
    EXPECT_EQ(sessionStamps(), (std::vector<std::string>{std::to_string(kNow)}));
    release();

    // The next process (this one), a minute later: the killed one's record is on disk and goes
    // again with its own time stamp.
    KorvathSystem::setWallClock([] { return static_cast<double>(kNow + 60); });
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->reload();
    EXPECT_EQ(store->getStringForKey(UnityEventManager::kSessionLogKey, ""), std::to_string(kNow) + "*");
    pointEventsAt(peer->port());
    UnityEventManager* unity = UnityEventManager::GetUnityEventManager();
    unity->scanUnityEventLogSend();
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(sessionStamps(), (std::vector<std::string>{std::to_string(kNow), std::to_string(kNow)}));
    EXPECT_TRUE(unity->getSessionRecords().empty());
    store->reload();
    EXPECT_EQ(store->getStringForKey(UnityEventManager::kSessionLogKey, "?"), "");
}

} // namespace
