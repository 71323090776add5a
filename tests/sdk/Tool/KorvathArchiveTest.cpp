/*
 * Writes small zip archives into a folder of the test's own, has KorvathTool extract them, and
 * compares the files, the log and the archive itself with what should be left. The rule behind the
 * tests is all or nothing: a success puts the entries next to the archive and deletes it, while a
 * failure leaves the archive and none of its entries. The failures cover unreadable files, names
 * that lead outside the folder, overlong names, the player's own files, too many bytes and damaged
 * data. A log capture has to exist before the call whose messages it checks.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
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

// method: Z_DEFLATED, or 0 to store the entries as they are.
void writeZip(const fs::path& path, const std::vector<Entry>& entries, int method = Z_DEFLATED) {
    // Creating replaces a file already at that path, so a test can write its archive again under
    // the same name.
    zipFile zip = zipOpen(path.string().c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const Entry& entry : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                      method ? Z_DEFAULT_COMPRESSION : 0),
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

// A missing file also gives an empty text, so a match with a non-empty one proves that the file
// exists.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The names in the folder, sorted.
std::vector<std::string> listing(const fs::path& folder) {
    // Goes into subfolders and gives paths relative to the folder, such as pics/a.png. Directory
    // iteration has no fixed order, hence the sort.
    std::vector<std::string> names;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(item.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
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
        // The file utilities are shared by the whole program, and some tests change their writable
        // path or search paths.
        engine::FileUtils::getInstance()->reset();
        SdkTest::TearDown();
    }
    static KorvathTool* tool() { return KorvathTool::getInstance(); }

    // Lies one level below the test's directory, so an entry that climbs out with ".." would land
    // where the test can look for it.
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
    // The archive goes once its entries are out; the failing cases below expect it to stay.
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_TRUE(log.contains("【AD】start uncompressing"));
    EXPECT_TRUE(log.contains("【AD】end uncompressing"));
}

TEST_F(KorvathArchiveTest, AFileThatIsNotAZipStaysAndAnswersFalse) {
    const fs::path archive = folder / "broken.zip";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // call reads it.
    std::ofstream(archive) << "this is no zip archive";
    engine::LogCapture log;
    EXPECT_FALSE(tool()->unCompress(archive.string(), ""));
    EXPECT_TRUE(log.contains("can not open downloaded zip file " + archive.string()));
    EXPECT_TRUE(fs::exists(archive));

    EXPECT_FALSE(tool()->unCompress("", ""));
    EXPECT_TRUE(log.contains("unCompress() - invalid arguments"));
}

TEST_F(KorvathArchiveTest, AnEntryThatLeavesTheFolderFailsTheExtraction) {
    // Four ways out of the folder: a direct step up, steps up hidden behind a subfolder, a
    // backslash as separator, and an absolute path.
    const std::vector<std::string> refused = {"../evil.txt", "pics/../../evil.txt", "..\\evil.txt",
                                              (fs::path(directory) / "evil.txt").string()};
    for (const std::string& name : refused) {
        const fs::path archive = folder / "hostile.zip";
        // The refused entry sits in the middle, so the checks cover both the entry before it and
        // the one after it.
        writeZip(archive, {{"first.txt", "kept"}, {name, "outside"}, {"last.txt", "never"}});
        engine::LogCapture log;
        EXPECT_FALSE(tool()->unCompress(archive.string(), "")) << name;
        EXPECT_TRUE(log.contains("can not extract " + name)) << name;
        EXPECT_FALSE(fs::exists(fs::path(directory) / "evil.txt")) << name;
        // Where a backslash is an ordinary character, the entry could come out as a file with this
        // literal name inside the folder.
        EXPECT_FALSE(fs::exists(folder / "..\\evil.txt")) << name;
        // Nothing comes out, before the hostile entry or after it.
        EXPECT_FALSE(fs::exists(folder / "first.txt"));
        EXPECT_FALSE(fs::exists(folder / "last.txt"));
        EXPECT_TRUE(fs::exists(archive));
        fs::remove(archive);
    }
}

TEST_F(KorvathArchiveTest, ExtractionStopsOnceTheEntriesPassTheCap) {
    const size_t half = KorvathTool::kMaxExtractedBytes / 2;
    const fs::path archive = folder / "huge.zip";
    // The sizes add up to the cap plus one byte, 67108865, so the second entry is the one that
    // passes it. Zeros deflate to very little: the limit is on what comes out, not on the size of
    // the archive.
    writeZip(archive, {{"one.bin", std::string(half, '\0')}, {"two.bin", std::string(half + 1, '\0')}});
    engine::LogCapture log;
    EXPECT_FALSE(tool()->unCompress(archive.string(), ""));
    EXPECT_TRUE(log.contains("can not extract two.bin, the archive holds more than 67108864 bytes"));
    EXPECT_FALSE(fs::exists(folder / "one.bin"));
    EXPECT_FALSE(fs::exists(folder / "two.bin"));
    // The archive is the sole item left, so no temporary file or folder remains either.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder), {}), std::vector<fs::path>{archive});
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
    // The copy in the writable folder is deleted after extraction like any archive, while the one
    // in the search path stays.
    EXPECT_FALSE(fs::exists(writable / "ad_83.zip"));
    EXPECT_TRUE(fs::exists(resources / "ad_83.zip"));

    engine::LogCapture log;
    // A name that climbs up or starts at the root is refused before any archive is looked at, once
    // per call.
    EXPECT_FALSE(tool()->loadZIP("../ad_83.zip", ""));
    EXPECT_FALSE(tool()->loadZIP("/ad_83.zip", ""));
    EXPECT_EQ(log.count("loadZIP: refused"), 2u);
}

TEST_F(KorvathArchiveTest, AnEntryNameIsReadWithItsLengthAndALongOneIsRefused) {
    // Folder names of 255 bytes at most, as a file system takes them.
    auto nameOf = [](size_t bytes) {
        std::string name;
        // Fills up to one byte short of the length and lets the final slash complete it. Every
        // 200th character is a slash, so folder names have at most 199 bytes and the limit on a
        // single name does not interfere.
        while (name.size() + 1 < bytes)
            name += name.size() % 200 == 199 ? '/' : 'n';
        return name + "/";
    };
    const std::string longest = nameOf(KorvathTool::kMaxEntryNameBytes);
    ASSERT_EQ(longest.size(), 1023u);
    const fs::path archive = folder / "names.zip";
    writeZip(archive, {{longest, ""}, {"a.txt", "a"}});
    EXPECT_TRUE(tool()->unCompress(archive.string(), ""));
    EXPECT_TRUE(fs::is_directory(folder / longest));
    EXPECT_EQ(contentOf(folder / "a.txt"), "a");

    // Starts one byte past the limit and ends at 65535, the largest length the zip format's
    // two-byte field can hold.
    for (const size_t bytes : {size_t{1024}, size_t{1025}, size_t{4000}, size_t{65535}}) {
        // The successful extraction above left this file; with it gone, its absence after the call
        // shows that nothing was extracted.
        fs::remove(folder / "a.txt");
        writeZip(archive, {{"a.txt", "a"}, {nameOf(bytes), ""}, {"b.txt", "b"}});
        engine::LogCapture log;
        EXPECT_FALSE(tool()->unCompress(archive.string(), "")) << bytes;
        EXPECT_TRUE(log.contains("its name has " + std::to_string(bytes) + " bytes (at most 1023)")) << bytes;
        EXPECT_FALSE(fs::exists(folder / "a.txt")) << bytes;
        EXPECT_FALSE(fs::exists(folder / "b.txt")) << bytes;
        EXPECT_TRUE(fs::exists(archive)) << bytes;
    }
}

TEST_F(KorvathArchiveTest, AnArchiveNamingThePlayersFilesIsRefusedAndTheyStayAsTheyWere) {
    const fs::path writable = fs::path(directory) / "writable";
    fs::create_directories(writable);
    engine::FileUtils::getInstance()->configureWritablePath(writable.string() + "/");
    const std::vector<std::string> own = {
        "UserDefault.txt",    "UserDefault.txt.bak", "UserDefault.txt.tmp",  "PlaneDB.db",
        "PlaneDB.db-journal", "database.db",         "KorvathGateways.json", "platform-store.properties"};
    for (const std::string& name : own)
        std::ofstream(writable / name) << "kept";
    // The last three are other spellings that all resolve to PlaneDB.db, so comparing the raw
    // entry name with a list would not be enough.
    const std::vector<std::string> hostile = {
        "UserDefault.txt",           "UserDefault.txt.bak", "PlaneDB.db",
        "PlaneDB.db-journal",        "database.db",         "KorvathGateways.json",
        "platform-store.properties", "./PlaneDB.db",        "PlaneDB.db/",
        "pics/../PlaneDB.db"};
    const std::vector<std::string> before = listing(writable);
    for (const std::string& name : hostile) {
        const fs::path archive = writable / "ad_9.zip";
        writeZip(archive, {{"ad_9/", ""}, {"ad_9/banner.png", "banner"}, {name, "{\"statistics\": \"x\"}"}});
        engine::LogCapture log;
        EXPECT_FALSE(tool()->unCompress(archive.string(), "")) << name;
        EXPECT_TRUE(log.contains("can not extract " + name)) << name;
        // A refused archive stays, so it has to go before the listing can equal the one taken
        // without it. The comparison also shows that no ad_9 folder was left behind.
        fs::remove(archive);
        EXPECT_EQ(listing(writable), before) << name;
    }
    for (const std::string& name : own)
        EXPECT_EQ(contentOf(writable / name), "kept") << name;

    // A name of the player's files is one like any other in a folder of an archive's own.
    const fs::path archive = writable / "ad_9" / "ad_9.zip";
    fs::create_directories(archive.parent_path());
    writeZip(archive, {{"PlaneDB.db", "creative"}});
    EXPECT_TRUE(tool()->unCompress(archive.string(), ""));
    EXPECT_EQ(contentOf(writable / "ad_9" / "PlaneDB.db"), "creative");
    EXPECT_FALSE(tool()->loadZIP("PlaneDB.db", ""));
    EXPECT_EQ(contentOf(writable / "PlaneDB.db"), "kept");
}

TEST_F(KorvathArchiveTest, AnEntryThatFailsMidwayLeavesNothingExtracted) {
    const fs::path archive = folder / "damaged.zip";
    // Stored without compression, the content appears in the archive byte for byte and can be
    // found and changed there.
    writeZip(archive, {{"pics/", ""}, {"pics/a.png", "FIRST-ENTRY"}, {"second.txt", "SECOND-ENTRY"}}, 0);
    // The stored bytes of the second entry no longer match its checksum.
    std::string bytes = contentOf(archive);
    const size_t at = bytes.find("SECOND-ENTRY");
    ASSERT_NE(at, std::string::npos);
    // One changed byte of the same length keeps the archive's structure intact, so the first entry
    // still reads well and the failure comes at the checksum of the second.
    bytes[at] = 'X';
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;

    engine::LogCapture log;
    EXPECT_FALSE(tool()->unCompress(archive.string(), ""));
    EXPECT_TRUE(log.contains("can not read zip file second.txt, error code is"));
    EXPECT_EQ(listing(folder), std::vector<std::string>{"damaged.zip"});

    // A file where the archive has a folder: found before anything moves.
    std::ofstream(folder / "pics") << "a file";
    // An undamaged archive this time, so the file named pics is what stops it.
    writeZip(archive, {{"pics/", ""}, {"pics/a.png", "FIRST-ENTRY"}, {"second.txt", "SECOND-ENTRY"}});
    EXPECT_FALSE(tool()->unCompress(archive.string(), ""));
    EXPECT_TRUE(log.contains("can not extract pics/, " + (folder / "pics").string() + " is in the way"));
    EXPECT_EQ(listing(folder), (std::vector<std::string>{"damaged.zip", "pics"}));
}

} // namespace
