/*
 * Gives each sound test a reset harness and a new temporary asset folder, and clears both away
 * afterwards. The write helpers fill that folder, and startEngine() brings up the parts in the
 * order in which they depend on each other.
 */
#include "support/SoundEngineFixture.h"

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace soundtest {

using namespace soundengine;

EndRecorder* EndRecorder::current = nullptr;

void EndRecorder::callback(uint32_t type, EventCallbackInfo* info) {
    // Finds the recorder through current and not the cookie, so tests may pass any cookie.
    if (!current || !(type & kCallbackEndOfEvent)) return;
    current->ends.push_back(*info);
    current->threads.push_back(std::this_thread::get_id());
}

namespace {
// Creates every folder in the path that is followed by a '/'. Results are ignored because mkdir
// also fails for folders that already exist.
void makeDirs(const std::string& path) {
    std::string partial;
    for (size_t i = 0; i < path.size(); ++i) {
        partial += path[i];
        if (path[i] == '/') ::mkdir(partial.c_str(), 0755);
    }
}
} // namespace

void SoundEngineTest::SetUp() {
    harness::reset();
    // mkdtemp() writes the final name into this array, so it cannot be a string constant.
    char pattern[] = "/tmp/soundengine-test-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    assets = std::string(dir) + "/";
    setAssetRoot(assets);
}

void SoundEngineTest::TearDown() {
    // Cleared first: the recorder was a local of the finished test body, and shutdown must not
    // reach it.
    EndRecorder::current = nullptr;
    io.term();
    soundengine::term();
    harness::reset();
    std::string cmd = "rm -rf '" + assets + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << assets;
}

void SoundEngineTest::writeFile(const std::string& relativePath, const std::string& text) {
    std::string path = assets + relativePath;
    makeDirs(path.substr(0, path.rfind('/') + 1));
    std::ofstream out(path, std::ios::binary);
    out << text;
}

void SoundEngineTest::writeBank(const std::string& fileName, const std::vector<BankEvent>& events,
                                const std::string& subFolder) {
    writeFile((subFolder.empty() ? "" : subFolder + "/") + fileName, writeBankFile(events));
}

void SoundEngineTest::startEngine(const std::string& basePath) {
    MemorySettings mem;
    memory::getDefaultSettings(mem);
    // A failed ASSERT returns only from this helper; the test is marked failed but its body
    // carries on.
    ASSERT_EQ(memory::init(mem), Result::Success);
    StreamManagerSettings stm;
    streaming::getDefaultSettings(stm);
    ASSERT_NE(streaming::create(stm), nullptr);
    DeviceSettings dev;
    streaming::getDefaultDeviceSettings(dev);
    ASSERT_EQ(io.init(dev, false), Result::Success);
    ASSERT_EQ(io.initAndroidIO(&fakeJavaVM, &fakeActivity), Result::Success);
    ASSERT_EQ(io.setBasePath(basePath.c_str()), Result::Success);
    InitSettings init;
    getDefaultInitSettings(init);
    PlatformInitSettings platform;
    getDefaultPlatformInitSettings(platform);
    platform.javaVM = &fakeJavaVM;
    platform.activity = &fakeActivity;
    ASSERT_EQ(soundengine::init(init, platform), Result::Success);
    ASSERT_EQ(registerGameObject(1, "main"), Result::Success);
}

} // namespace soundtest
