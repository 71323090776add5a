#pragma once
// Each sound-layer test starts as a new process would: no sound layer, the sound engine down,
// a fresh director with a 640 x 1280 view, an empty settings store in a scratch writable
// folder, and a Java side that hands out an activity. Assets come from a scratch folder the
// test fills, or from the built sample content.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "sound/HmqWwise.h"
#include "sound/QorWise.h"
#include "soundengine/BankFile.h"
#include "soundengine/Harness.h"

namespace soundtest {

constexpr float kFrame = 1.0f / 60.0f;

// One section of a bank-info file, as the sound tools write it ("\r\n" line ends).
std::string infoEvents(const std::vector<std::string>& names);
std::string infoGroups(const char* header,
                       const std::vector<std::pair<std::string, std::string>>& groupsAndOwners);
std::string infoMembers(const char* header,
                        const std::vector<std::pair<std::string, std::string>>& groupAndName);

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The built sample content as the asset root.
    void useSampleContent();
    // Writes a file into the scratch asset folder (made the asset root by SetUp).
    void writeAsset(const std::string& relativePath, const std::string& text);
    // A bank with its info file; the info lists the events unless another text is given.
    void writeBank(const std::string& bank, const std::vector<soundengine::BankEvent>& events);
    void writeBank(const std::string& bank, const std::vector<soundengine::BankEvent>& events,
                   const std::string& info);
    void writeInit() { writeAsset("Init.bnk", soundengine::writeBankFile({})); }
    // The mute and unmute events the start-up posts, in a bank of their own.
    void writeMuteBank();

    QorWise* start();
    void frames(int n, float dt = kFrame);

    engine::Director* director = nullptr;
    std::string scratch; // ends in '/'
    std::string assets;  // scratch asset root, ends in '/'
    int fakeJavaVM = 0;
    int fakeActivity = 0;
    std::unique_ptr<engine::LogCapture> logs;
};

} // namespace soundtest
