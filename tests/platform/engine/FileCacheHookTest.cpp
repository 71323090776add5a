/*
 * Checks where the cache hook sits in a file read. The name is first resolved to an existing file,
 * then the hook is asked with the full path. If it returns true, its bytes are the result and
 * neither the disk nor the read hook is used. If it returns false, the read goes on as usual.
 */
#include <string>
#include <vector>

#include "support/ResourceFixture.h"

using namespace engine;
using enginetest::ResourceTest;

namespace {

using FileCacheHookTest = ResourceTest;

TEST_F(FileCacheHookTest, AnAnsweredReadSkipsTheFileAndTheReadHook) {
    const std::string full = put("a.txt", "on disk");
    std::vector<std::string> asked, hooked;
    files->setCacheHook([&](const std::string& path, Data& bytes) {
        asked.push_back(path);
        // Other paths are declined, so the cached text can only appear if the hook was given the
        // full path and not the requested name.
        if (path != full) return false;
        const std::string cached = "from the cache";
        bytes.assign(cached.begin(), cached.end());
        return true;
    });
    files->setReadHook([&](const std::string& path, Data&) { hooked.push_back(path); });
    EXPECT_EQ(files->getStringFromFile("a.txt"), "from the cache");
    EXPECT_TRUE(hooked.empty());
    EXPECT_EQ(asked, std::vector<std::string>{full});
}

TEST_F(FileCacheHookTest, ADeclinedReadGoesToTheFileAndTheReadHook) {
    const std::string full = put("b.txt", "on disk");
    std::vector<std::string> hooked;
    files->setCacheHook([](const std::string&, Data& bytes) {
        bytes.assign(3, 'x'); // left over by a hook that declines: not what the caller gets
        return false;
    });
    files->setReadHook([&](const std::string& path, Data&) { hooked.push_back(path); });
    EXPECT_EQ(files->getStringFromFile("b.txt"), "on disk");
    EXPECT_EQ(hooked, std::vector<std::string>{full});
}

// This hook would answer any path, so a count of zero proves that existence is checked first.
TEST_F(FileCacheHookTest, MissingFilesNeverReachTheCache) {
    int asked = 0;
    files->setCacheHook([&](const std::string&, Data&) {
        ++asked;
        return true;
    });
    Data out;
    EXPECT_EQ(files->getContents("missing.txt", out), FileUtils::Status::NotExists);
    EXPECT_EQ(asked, 0);
}

TEST_F(FileCacheHookTest, ResetRemovesTheHook) {
    put("c.txt", "on disk");
    files->setCacheHook([](const std::string&, Data& bytes) {
        bytes.assign(1, 'x');
        return true;
    });
    files->reset();
    // The root is set again after the reset so that the relative name can be found.
    files->setDefaultResourceRootPath(root);
    EXPECT_EQ(files->getStringFromFile("c.txt"), "on disk");
}

} // namespace
