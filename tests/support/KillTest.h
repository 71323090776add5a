#pragma once
// Tests of what a killed process leaves on disk: a fresh writable directory whose settings store
// the engine reads, and work run in a child process that kills itself with SIGKILL right after
// it. Only for programs that never start a JVM (a fork of a process running one is unsafe).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "sdk/core/KorvathSystem.h"
#include "support/AppTest.h"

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

    std::string directory;
    std::string writable;
};

} // namespace killtest
