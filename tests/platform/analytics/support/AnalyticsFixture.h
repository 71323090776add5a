#pragma once
// A fresh analytics kit over a writable directory of the test's own (test-tmp/<area>/<test>-<pid>,
// removed afterwards). Header-only: the SDK's statistics tests take it too.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "engine/engine.h"

namespace analyticstest {

class AnalyticsTest : public ::testing::Test {
protected:
    explicit AnalyticsTest(std::string area) : _area(std::move(area)) {}

    void SetUp() override {
        dir = std::filesystem::path(MERIVAND_BINARY_DIR) / "test-tmp" / _area /
              (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        engine::FileUtils::getInstance()->configureWritablePath(dir.string());
        kit()->reset();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static analytics::AnalyticsKit* kit() { return analytics::AnalyticsKit::getInstance(); }

    // The lines of the kit's event log file.
    std::vector<std::string> fileLines() const {
        std::ifstream in(kit()->getEventLogPath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path dir;

private:
    std::string _area;
};

} // namespace analyticstest
