#pragma once
// SDK statistics tests: a fresh install (SdkTest) whose engine settings store and analytics kit
// live in the test's own writable folder, and the records the SDK event log handed the Java
// side's relay, read back from the stand-in's recorded calls.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <json11.hpp>

#include "analytics/AnalyticsKit.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "host_support/JavaSide.h"
#include "support/SdkTest.h"

namespace eventlogtest {

struct SentRecord {
    std::string name;
    json11::Json record;
};

class EventLogTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        writable = directory + "/writable/";
        std::filesystem::create_directories(writable);
        engine::FileUtils::getInstance()->configureWritablePath(writable);
        engine::UserDefault::getInstance()->reload();
        analytics::AnalyticsKit::getInstance()->reset();
    }
    void TearDown() override {
        analytics::AnalyticsKit::getInstance()->reset();
        engine::FileUtils::getInstance()->reset();
        engine::UserDefault::getInstance()->reload();
        SdkTest::TearDown();
    }

    static void setJava(const char* field, const std::string& value) {
        hostsupport::JavaSide::get().setStaticString("common/platform", field, value);
    }
    static void setJava(const char* field, int value) {
        hostsupport::JavaSide::get().setStaticInt("common/platform", field, value);
    }

    // The records handed to the relay since the last look, in order.
    static std::vector<SentRecord> sent() {
        std::vector<SentRecord> records;
        static const std::string call = "platform.SendGoogleAnalyticsEventLog(";
        for (const std::string& line : javaCalls()) {
            if (line.compare(0, call.size(), call) != 0) continue;
            size_t at = call.size();
            const std::string name = quoted(line, at);
            at += 2; // ", "
            const std::string text = quoted(line, at);
            std::string error;
            records.push_back({name, json11::Json::parse(text, error)});
            EXPECT_TRUE(error.empty()) << text;
        }
        return records;
    }

    std::string writable;

private:
    // The quoted text that begins at `at` (the recorder's escapes undone); `at` moves past it.
    static std::string quoted(const std::string& line, size_t& at) {
        std::string text;
        if (at >= line.size() || line[at] != '"') return text;
        for (++at; at < line.size() && line[at] != '"'; ++at) {
            if (line[at] == '\\' && at + 1 < line.size()) {
                ++at;
                text += line[at] == 'n' ? '\n' : line[at];
            } else {
                text += line[at];
            }
        }
        ++at;
        return text;
    }
};

} // namespace eventlogtest
