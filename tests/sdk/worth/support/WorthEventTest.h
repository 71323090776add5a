#pragma once
// Worth-event tests: the ad-worth fixture with the network on, events made from JSON texts and
// held for the test, an "ad_worth_event.json" packaged in the test's resources, and what left
// for the Java side's relays and the analytics log.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Ref.h"
#include "host_support/JavaSide.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/worth/AdWorthEvent.h"
#include "sdk/worth/AdWorthEventDataUtils.h"
#include "sdk/worth/AdWorthEventUtils.h"
#include "sdk/worth/support/WorthTest.h"

namespace worthtest {

class WorthEventTest : public WorthTest {
protected:
    void SetUp() override {
        WorthTest::SetUp();
        setNetwork(true);
        // The analytics log's first record (the user's registration) is out of the way.
        qorAnalytics::QorGoogleAnalytics::getInstance();
        javaCalls();
    }
    void TearDown() override {
        for (ad::AdWorthEvent* event : _held)
            event->release();
        _held.clear();
        WorthTest::TearDown();
    }

    static void setNetwork(bool on) {
        hostsupport::JavaSide::get().setStaticBool("common/platform", "networkAvailable", on);
    }
    static ad::AdWorthEventDataUtils* counters() { return ad::AdWorthEventDataUtils::getInstance(); }

    // An event of the type over the JSON object text, held until the test ends.
    ad::AdWorthEvent* event(const std::string& type, const std::string& text) {
        std::string error;
        const json11::Json json = json11::Json::parse(text, error);
        EXPECT_TRUE(error.empty()) << text << ": " << error;
        ad::AdWorthEvent* made = ad::AdWorthEvent::create(json.object_items(), type);
        made->retain();
        _held.push_back(made);
        return made;
    }

    // Packages "ad_worth_event.json" with that text in the test's resources.
    void packageEvents(const std::string& text) const {
        std::ofstream(resources + "/" + ad::AdWorthEventUtils::kEventsFile, std::ios::binary) << text;
    }

    // The Facebook relay's calls since the last look ("8, 1.5").
    static std::vector<std::string> facebookCalls(const std::vector<std::string>& calls) {
        static const std::string prefix = "platform.EventUserAdWorthEventAllIn1(";
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.compare(0, prefix.size(), prefix) == 0)
                found.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
        return found;
    }
    // The analytics log's records handed on since the last look: each its name and record.
    static std::vector<std::pair<std::string, json11::Json>>
    analyticsRecords(const std::vector<std::string>& calls) {
        static const std::string prefix = "platform.SendGoogleAnalyticsEventLog(\"";
        std::vector<std::pair<std::string, json11::Json>> found;
        for (const std::string& call : calls) {
            if (call.compare(0, prefix.size(), prefix) != 0) continue;
            const size_t nameEnd = call.find('"', prefix.size());
            const std::string name = call.substr(prefix.size(), nameEnd - prefix.size());
            std::string text;
            for (size_t at = nameEnd + 4; at < call.size() && call[at] != '"'; ++at) {
                if (call[at] == '\\' && at + 1 < call.size()) ++at;
                text += call[at];
            }
            std::string error;
            found.push_back({name, json11::Json::parse(text, error)});
        }
        return found;
    }
    // What a load of the store's file holds under the key: what a killed process would leave.
    static std::string onDisk(const std::string& key) {
        engine::UserDefault::Entries entries;
        engine::UserDefault::loadFromFile(store()->getFilePath(), entries);
        const auto found = entries.find(key);
        return found == entries.end() ? std::string("(none)") : found->second.text;
    }

private:
    std::vector<ad::AdWorthEvent*> _held;
};

} // namespace worthtest
