#pragma once
// Ad-worth tests: a fresh install whose gateway services all point at a local peer on
// 127.0.0.1 (GatewayTest), with packaged files and the engine's settings store of its own. The
// peer answers the country page, the eCPM page and the log collector with what the test sets.

#include <string>

#include <json11.hpp>

#include "analytics/AnalyticsKit.h"
#include "engine/UserDefault.h"
#include "sdk/core/support/GatewayTest.h"
#include "sdk/worth/AdWorthUtils.h"
#include "sdk/worth/support/WorthTables.h"

namespace worthtest {

class WorthTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        resources = directory + "/resources";
        packageTables(resources, "{}");
        engine::UserDefault::getInstance()->reload();
        analytics::AnalyticsKit::getInstance()->reset();
        peer->setHandler([this](const peertest::PeerRequest& request) {
            if (request.path == ad::AdWorthUtils::kCountryPagePath)
                return peertest::PeerReply(200, countryReply);
            if (request.path == "/telvinor/getecpm.php") return peertest::PeerReply(ecpmStatus, ecpmReply);
            return peertest::PeerReply(200, "ok");
        });
    }
    void TearDown() override {
        peertest::settle();
        analytics::AnalyticsKit::getInstance()->reset();
        engine::UserDefault::getInstance()->reload();
        GatewayTest::TearDown();
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static ad::AdWorthUtils* worth() { return ad::AdWorthUtils::getInstance(); }
    // A stored JSON text, parsed.
    static json11::Json stored(const char* key) {
        std::string error;
        const json11::Json json = json11::Json::parse(store()->getStringForKey(key, ""), error);
        EXPECT_TRUE(error.empty()) << key << ": " << error;
        return json;
    }
    // The requests the peer had on that path.
    std::vector<peertest::PeerRequest> requestsTo(const std::string& path) const {
        std::vector<peertest::PeerRequest> found;
        for (const peertest::PeerRequest& request : peer->requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    // The next process of the install, its settings store read back from the file.
    void restart() {
        engine::UserDefault::getInstance()->reload();
        relaunch();
    }

    std::string resources;
    // Read by the peer's threads while a test changes them.
    peertest::Shared<std::string> countryReply{"US"};
    peertest::Shared<int> ecpmStatus{200};
    peertest::Shared<std::string> ecpmReply{"{}"};
};

} // namespace worthtest
