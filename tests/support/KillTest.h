#pragma once
// Tests of what a killed process leaves on disk: a fresh writable directory whose settings store
// the engine reads, and work run in a child process that kills itself with SIGKILL right after
// it. Only for programs that never start a JVM (a fork of a process running one is unsafe).

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/KorvathSystem.h"
#include "support/AppTest.h"
#include "support/LocalPeer.h"

namespace killtest {

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        directory = apptest::freshDirectory(std::string("sdk-") + info->test_suite_name());
        writable = directory + "/writable/";
        std::filesystem::create_directories(writable);
        engine::FileUtils::getInstance()->configureWritablePath(writable);
        engine::UserDefault::getInstance()->reload();
    }
    void TearDown() override {
        KorvathSystem::reset();
        engine::FileUtils::getInstance()->reset();
        engine::UserDefault::getInstance()->reload();
        std::error_code ec;
        std::filesystem::remove_all(directory, ec);
    }

    // The child reads the settings store back from the file before the work.
    static void killedAfter(const std::function<void()>& work) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::UserDefault::getInstance()->reload();
            work();
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    // A child that is killed while its work waits on a local peer of this process: forked
    // before any thread of this process runs, it learns the peer's port (startPeer, run here
    // after the fork) through a pipe, reads the settings store back from the file, does its
    // work with the port and then waits to be killed (for waitSeconds at most).
    void startChild(const std::function<void(int port)>& work, const std::function<int()>& startPeer,
                    int waitSeconds) {
        int ports[2];
        ASSERT_EQ(pipe(ports), 0);
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ports[1]);
            pollfd ready{ports[0], POLLIN, 0};
            int port = 0;
            if (poll(&ready, 1, waitSeconds * 1000) != 1 || read(ports[0], &port, sizeof port) != sizeof port)
                _exit(3);
            engine::UserDefault::getInstance()->reload();
            work(port);
            sleep(waitSeconds);
            _exit(4); // nobody killed it
        }
        close(ports[0]);
        const int port = startPeer();
        EXPECT_EQ(write(ports[1], &port, sizeof port), static_cast<ssize_t>(sizeof port));
        close(ports[1]);
    }
    void killChild() {
        ASSERT_GT(child, 0);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        child = 0;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited with " << status;
    }
    void stopChild() {
        if (child <= 0) return;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        child = 0;
    }

    std::string directory;
    std::string writable;
    pid_t child = 0;
};

// A kill test whose child talks to a local peer of this process: the requests the test names
// are held back until release() (for kWaitSeconds at most), so that the child can be killed
// between its request and the reply; everything else is answered at once.
class PeerKillTest : public KillTest {
protected:
    static constexpr int kWaitSeconds = 20;

    using Held = std::function<bool(const peertest::PeerRequest&)>;

    void TearDown() override {
        stopChild();
        release();
        peertest::settle();
        peer.reset();
        KorvathGateways::getInstance()->reset();
        KillTest::TearDown();
    }

    // The child does its work with the peer's port; the peer holds what `held` names and then
    // answers it with heldReply.
    void startChildWithPeer(const std::function<void(int port)>& work, Held held,
                            peertest::PeerReply heldReply,
                            peertest::PeerReply otherReply = peertest::PeerReply(200, "{}")) {
        startChild(
            work,
            [this, held, heldReply, otherReply] {
                startPeer(held, heldReply, otherReply);
                return peer ? peer->port() : 0;
            },
            kWaitSeconds);
    }
    // Lets the held requests be answered.
    void release() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _holding = false;
        }
        _released.notify_all();
    }

    std::unique_ptr<peertest::LocalPeer> peer;

private:
    void startPeer(const Held& held, const peertest::PeerReply& heldReply,
                   const peertest::PeerReply& otherReply) {
        peer = std::make_unique<peertest::LocalPeer>();
        ASSERT_TRUE(peer->isRunning());
        peer->setHandler([this, held, heldReply, otherReply](const peertest::PeerRequest& request) {
            if (!held(request)) return otherReply;
            std::unique_lock<std::mutex> lock(_mutex);
            _released.wait_for(lock, std::chrono::seconds(kWaitSeconds), [this] { return !_holding; });
            return heldReply;
        });
    }

    std::mutex _mutex;
    std::condition_variable _released;
    bool _holding = true;
};

} // namespace killtest
