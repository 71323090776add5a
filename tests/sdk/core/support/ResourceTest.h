#pragma once
// SDK tests over packaged files of their own: a fresh install (SdkTest) whose resource root and
// writable folder lie in the test's directory, the engine's settings store kept there too.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/SdkTest.h"

namespace resourcetest {

class ResourceTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        resources = directory + "/resources/";
        writable = directory + "/writable/";
        std::filesystem::create_directories(resources);
        std::filesystem::create_directories(writable);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(resources);
        files->configureWritablePath(writable);
        engine::UserDefault::getInstance()->reload();
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->reset();
        engine::UserDefault::getInstance()->reload();
        SdkTest::TearDown();
    }

    // A packaged file of the test.
    void package(const std::string& name, const std::string& text) {
        std::ofstream(resources + name, std::ios::binary) << text;
    }
    // The next process: the store kept, the engine's settings store read back from its file.
    void relaunchKeepingSettings() {
        engine::UserDefault::getInstance()->reload();
        relaunch();
    }

    std::string resources, writable;
};

} // namespace resourcetest
