#pragma once
// SDK transport tests: a fresh install (SdkTest), the director on its manual clock, a local
// peer on 127.0.0.1 that every gateway service points at, the SDK log captured in log mode,
// the writable folder in the test's directory. Every wait has a wall-clock deadline.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/network/NetworkSettings.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathGateways.h"
#include "support/LocalPeer.h"
#include "support/SdkTest.h"

namespace gatewaytest {

inline const char* const kServices[] = {"newPush",    "adtrack", "other",    "adsaccount", "appfloor",
                                        "statistics", "remain",  "telvinor", "favrlog",    "unityEvents"};

class GatewayTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        director = engine::Director::getInstance();
        director->reset();
        engine::NetworkSettings::reset();
        writable = directory + "/writable/";
        std::filesystem::create_directories(writable);
        engine::FileUtils::getInstance()->configureWritablePath(writable);
        peer = std::make_unique<peertest::LocalPeer>();
        ASSERT_TRUE(peer->isRunning());
        pointGatewaysAt(peer->base());
        log = std::make_unique<engine::LogCapture>();
        KorvathTool::SetLogMode(true);
    }
    void TearDown() override {
        peertest::settle();
        log.reset();
        peer.reset();
        KorvathGateways::getInstance()->reset();
        engine::NetworkSettings::reset();
        engine::FileUtils::getInstance()->reset();
        director->reset();
        SdkTest::TearDown();
    }

    static void pointGatewaysAt(const std::string& base) {
        KorvathGateways::getInstance()->reset();
        for (const char* service : kServices)
            KorvathGateways::getInstance()->setBaseAddress(service, base);
    }

    // A callback that keeps what it is given.
    std::function<void(const std::string&)> keep() {
        return [this](const std::string& text) { texts.push_back(text); };
    }

    // Runs the manual clock for the seconds in steps of half a second, letting every request
    // finish before the clock moves on; notes the clock time at which each request reached
    // the peer.
    void runClock(double seconds) {
        ASSERT_TRUE(peertest::settle());
        note();
        const double until = director->getTotalTime() + seconds;
        while (director->getTotalTime() < until - 1e-9) {
            director->step(0.5f);
            ASSERT_TRUE(peertest::settle());
            note();
        }
    }
    void note() {
        while (tryTimes.size() < peer->requestCount())
            tryTimes.push_back(director->getTotalTime());
    }

    engine::Director* director = nullptr;
    std::string writable;
    std::unique_ptr<peertest::LocalPeer> peer;
    std::unique_ptr<engine::LogCapture> log;
    std::vector<std::string> texts;
    std::vector<double> tryTimes;
};

} // namespace gatewaytest
