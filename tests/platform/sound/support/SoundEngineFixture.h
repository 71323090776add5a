#pragma once
// Each test starts from a sound engine in the state of a new process, with a scratch asset
// folder that tests fill with bank files.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "soundengine/BankFile.h"
#include "soundengine/FilePackageIO.h"
#include "soundengine/Harness.h"
#include "soundengine/SoundEngine.h"

namespace soundtest {

class SoundEngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a bank file (our bank format) into the asset folder, under the sub folder.
    void writeBank(const std::string& fileName, const std::vector<soundengine::BankEvent>& events,
                   const std::string& subFolder = "");
    void writeFile(const std::string& relativePath, const std::string& text);

    // Memory, streams, the device, Android I/O with base path, the sound engine, and one
    // registered game object (1).
    void startEngine(const std::string& basePath = "");

    std::string assets; // the scratch asset folder, ending in '/'
    soundengine::FilePackageIO io;
    int fakeJavaVM = 0;
    int fakeActivity = 0;
};

// Records the end callbacks it receives, with the thread they came on.
struct EndRecorder {
    static EndRecorder* current;
    std::vector<soundengine::EventCallbackInfo> ends;
    std::vector<std::thread::id> threads;
    static void callback(uint32_t type, soundengine::EventCallbackInfo* info);
};

} // namespace soundtest
