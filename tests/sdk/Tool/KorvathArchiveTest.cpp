#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "sdk/Tool/KorvathTool.h"
#include "support/SdkTest.h"

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    std::string content; // a directory entry's name ends in "/"
};

void writeZip(const fs::path& path, const std::vector<Entry>& entries) {
    zipFile zip = zipOpen(path.string().c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const Entry& entry : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        if (!entry.content.empty()) {
            ASSERT_EQ(
                zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())),
                ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class KorvathArchiveTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        folder = fs::path(directory) / "ads";
        fs::create_directories(folder);
        KorvathTool::SetLogMode(true);
    }
    void TearDown() override {
        KorvathTool::SetLogMode(false);
        engine::FileUtils::getInstance()->reset();
        SdkTest::TearDown();
    }
    static KorvathTool* tool() { return KorvathTool::getInstance(); }

    fs::path folder;
};

TEST_F(KorvathArchiveTest, AnArchiveWithAFolderAndAFileExtractsNextToItselfAndGoes) {
    const fs::path archive = folder / "creative.zip";
    writeZip(archive, {{"pics/", ""}, {"pics/a.png", "PNG bytes"}, {"layout.json", "{\"w\":640}"}});
    engine::LogCapture log;
    EXPECT_TRUE(tool()->unCompress(archive.string(), ""));
    EXPECT_TRUE(fs::is_directory(folder / "pics"));
    EXPECT_EQ(contentOf(folder / "pics" / "a.png"), "PNG bytes");
    EXPECT_EQ(contentOf(folder / "layout.json"), "{\"w\":640}");
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_TRUE(log.contains("【AD】start uncompressing"));
    EXPECT_TRUE(log.contains("【AD】end uncompressing"));
}

TEST_F(KorvathArchiveTest, AFileThatIsNotAZipStaysAndAnswersFalse) {
    const fs::path archive = folder / "broken.zip";
    std::ofstream(archive) << "this is no zip archive";
    engine::LogCapture log;
    EXPECT_FALSE(tool()->unCompress(archive.string(), ""));
    EXPECT_TRUE(log.contains("can not open downloaded zip file " + archive.string()));
    EXPECT_TRUE(fs::exists(archive));

    EXPECT_FALSE(tool()->unCompress("", ""));
    EXPECT_TRUE(log.contains("unCompress() - invalid arguments"));
}

TEST_F(KorvathArchiveTest, AnEntryThatLeavesTheFolderFailsTheExtraction) {
    const std::vector<std::string> refused = {"../evil.txt", "pics/../../evil.txt", "..\\evil.txt",
                                              (fs::path(directory) / "evil.txt").string()};
    for (const std::string& name : refused) {
        const fs::path archive = folder / "hostile.zip";
        writeZip(archive, {{"first.txt", "kept"}, {name, "outside"}, {"last.txt", "never"}});
        engine::LogCapture log;
        EXPECT_FALSE(tool()->unCompress(archive.string(), "")) << name;
        EXPECT_TRUE(log.contains("can not extract " + name)) << name;
        EXPECT_FALSE(fs::exists(fs::path(directory) / "evil.txt")) << name;
        EXPECT_FALSE(fs::exists(folder / "..\\evil.txt")) << name;
        // What came out before the hostile entry stays; nothing after it comes out.
        EXPECT_EQ(contentOf(folder / "first.txt"), "kept");
        EXPECT_FALSE(fs::exists(folder / "last.txt"));
        EXPECT_TRUE(fs::exists(archive));
        fs::remove(archive);
        fs::remove(folder / "first.txt");
    }
}

TEST_F(KorvathArchiveTest, ExtractionStopsOnceTheEntriesPassTheCap) {
    const size_t half = KorvathTool::kMaxExtractedBytes / 2;
    const fs::path archive = folder / "huge.zip";
    writeZip(archive, {{"one.bin", std::string(half, '\0')}, {"two.bin", std::string(half + 1, '\0')}});
    engine::LogCapture log;
    EXPECT_FALSE(tool()->unCompress(archive.string(), ""));
    EXPECT_TRUE(log.contains("can not extract two.bin, the archive holds more than 67108864 bytes"));
    EXPECT_EQ(fs::file_size(folder / "one.bin"), half);
    EXPECT_FALSE(fs::exists(folder / "two.bin"));
    EXPECT_TRUE(fs::exists(archive));
}

TEST_F(KorvathArchiveTest, LoadZipCopiesAnArchiveFromTheSearchPathsIntoTheWritableFolder) {
    const fs::path resources = fs::path(directory) / "resources";
    const fs::path writable = fs::path(directory) / "writable";
    fs::create_directories(resources);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->configureWritablePath(writable.string());
    files->addSearchPath(resources.string());
    writeZip(resources / "ad_83.zip", {{"ad_83/", ""}, {"ad_83/banner.png", "banner"}});

    EXPECT_TRUE(tool()->loadZIP("ad_83.zip", ""));
    EXPECT_EQ(contentOf(writable / "ad_83" / "banner.png"), "banner");
    EXPECT_FALSE(fs::exists(writable / "ad_83.zip"));
    EXPECT_TRUE(fs::exists(resources / "ad_83.zip"));

    engine::LogCapture log;
    EXPECT_FALSE(tool()->loadZIP("../ad_83.zip", ""));
    EXPECT_FALSE(tool()->loadZIP("/ad_83.zip", ""));
    EXPECT_EQ(log.count("loadZIP: refused"), 2u);
}

} // namespace
