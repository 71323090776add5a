#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "AssetPackBuilder.h"
#include "base/BigFile.h"
#include "base/GameDefine.h"
#include "engine/engine.h"
#include "host_support/JavaSide.h"
#include "support/ResourceRootTest.h"

namespace {

namespace fs = std::filesystem;

const std::string kPackage = "org.merivand.game"; // the Java side's default package name
const engine::Color4B kTeal(0, 128, 128, 255);

std::string scrambled(const std::string& key, std::string bytes) {
    BigFile::crypt(key, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    return bytes;
}

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

class BigFileTest : public apptest::ResourceRootTest {
protected:
    // Builds a real pack under the resource root.
    void pack(const std::vector<std::tuple<std::string, std::string, bool>>& files,
              const std::string& packageName = kPackage) {
        assetpack::AssetPackBuilder builder(packageName);
        std::string error;
        for (const auto& [path, bytes, scramble] : files)
            ASSERT_TRUE(builder.add(path, bytes, scramble, &error)) << error;
        ASSERT_TRUE(builder.write(root, &error)) << error;
    }
    // A manifest written by hand (scrambled with the key).
    void manifest(const std::string& text, const std::string& packageName = kPackage) {
        put("bin/Data/mainData", scrambled(packageName, text));
    }
    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
};

TEST_F(BigFileTest, WithoutAManifestEveryReadIsUnchanged) {
    put("Plane_folder/a.txt", "plain a");
    put("d/x1", "plain x1");
    put("pic.png", png(2, 2, kTeal));
    files()->addSearchPath("Plane_folder");
    const std::string before = files()->fullPathForFilename("a.txt");

    BigFile* pack = BigFile::getInstance();
    EXPECT_TRUE(BigFile::inited);
    EXPECT_FALSE(pack->isEnabled());
    EXPECT_FALSE(pack->isLoaded());
    EXPECT_EQ(pack->getManifestPath(), "");
    EXPECT_EQ(pack->getRoot(), "");
    EXPECT_EQ(pack->getKey(), kPackage);

    EXPECT_EQ(files()->fullPathForFilename("a.txt"), before);
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "plain a");
    EXPECT_EQ(files()->getStringFromFile("d/x1"), "plain x1");
    EXPECT_FALSE(pack->needDecode(root + "d/x1"));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("pic.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixel(1, 1), kTeal);
}

TEST_F(BigFileTest, TheFirstInstanceIsTheOnlyOne) {
    EXPECT_FALSE(BigFile::inited);
    BigFile* first = BigFile::getInstance();
    EXPECT_TRUE(BigFile::inited);
    EXPECT_EQ(BigFile::getInstance(), first);
}

TEST_F(BigFileTest, ThePartInFrontOfTheManifestIsTheRoot) {
    manifest("{}");
    BigFile* pack = BigFile::getInstance();
    EXPECT_TRUE(pack->isEnabled());
    EXPECT_TRUE(pack->isLoaded());
    EXPECT_EQ(pack->getManifestPath(), root + "bin/Data/mainData");
    EXPECT_EQ(pack->getRoot(), root);
}

// The request a.png in Plane_folder under the search path "assets/" has the key
// Plane_folder/a.png; its entry's file d/x1 becomes the directory assets/d/ and the file x1.
TEST_F(BigFileTest, APackedNameMapsToItsFileUnderAssets) {
    manifest(R"({"path": {"Plane_folder/a.png": {"fileName": "d/x1"}}})");
    BigFile pack(false);
    std::string directory = "assets/Plane_folder/", file = "a.png";
    pack.targetFileNameFromDirAndFile(directory, file);
    EXPECT_EQ(directory, "assets/d/");
    EXPECT_EQ(file, "x1");

    struct Row {
        const char* name;
        std::string directory, file, wantDirectory, wantFile;
    };
    const std::vector<Row> rows = {
        {"no entry", "assets/", "b.png", "assets/", "b.png"},
        {"shorter than the asset root", "ab", "c", "ab", "c"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string d = row.directory, f = row.file;
        pack.targetFileNameFromDirAndFile(d, f);
        EXPECT_EQ(d, row.wantDirectory);
        EXPECT_EQ(f, row.wantFile);
    }
}

TEST_F(BigFileTest, PackedFilesReadUnderTheirUsualNames) {
    pack({{"Plane_folder/a.txt", "scrambled text", true},
          {"Plane_folder/b.txt", "plain text", false},
          {"ui/c.txt", "nested", true}});
    put("Plane_folder/a.txt", "not the packed one");
    files()->addSearchPath("Plane_folder");
    BigFile::getInstance();

    // The root search path misses (no key a.txt); "Plane_folder/" maps into the pack.
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), root + "d/x1");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "scrambled text");
    EXPECT_EQ(files()->getStringFromFile("b.txt"), "plain text");
    EXPECT_EQ(files()->getStringFromFile("ui/c.txt"), "nested");
    // The packed file itself, asked for by its full path, is unscrambled too.
    EXPECT_EQ(files()->getStringFromFile(root + "d/x1"), "scrambled text");
}

// The same pack read with the file layer's root where the phone has it: "assets/" under the
// working directory.
TEST_F(BigFileTest, PackedFilesReadUnderARelativeAssetRoot) {
    pack({{"Plane_folder/a.txt", "scrambled text", true}});
    struct WorkingDirectory {
        std::string previous = fs::current_path().string();
        ~WorkingDirectory() { fs::current_path(previous); }
    } restore;
    fs::current_path(base);
    files()->setDefaultResourceRootPath("assets/");
    files()->addSearchPath("Plane_folder");
    BigFile* pack = BigFile::getInstance();
    EXPECT_EQ(pack->getRoot(), "assets/");
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), "assets/d/x1");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "scrambled text");
}

TEST_F(BigFileTest, OnlyFilesMarkedInDecodeAreScrambled) {
    manifest(R"({"path": {}, "decode": {"d/x1": 1, "d/x2": null, "d/x3": false}})");
    BigFile pack(false);
    struct Row {
        const char* name;
        std::string fullPath;
        bool scrambled;
    };
    const std::vector<Row> rows = {
        {"marked", root + "d/x1", true},          {"null value", root + "d/x2", false},
        {"any other value", root + "d/x3", true}, {"absent", root + "d/x4", false},
        {"shorter than the root", "d/x1", false}, {"outside the root", "/elsewhere/assets/d/x1", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pack.needDecode(row.fullPath), row.scrambled);
    }
}

TEST_F(BigFileTest, AnEntryWithoutFileNameIsNotFound) {
    manifest(R"({"path": {"a.txt": {}}})");
    put("a.txt", "here");
    BigFile::getInstance();
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), "");
}

TEST_F(BigFileTest, ScrambledPicturesLoadOnTheImageLoadingThread) {
    const std::string picture = png(3, 2, kTeal);
    pack({{"async.png", picture, true}, {"sync.png", picture, true}});
    // Stored scrambled: the bytes on disk are not a picture.
    std::ifstream in(root + "d/x1", std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(stored, picture);
    BigFile::getInstance();

    auto* cache = engine::TextureCache::getInstance();
    engine::Texture2D* async = nullptr;
    bool called = false;
    cache->addImageAsync("async.png", [&](engine::Texture2D* t) {
        async = t;
        called = true;
    });
    cache->waitForAsyncLoads();
    ASSERT_TRUE(stepUntil([&] { return called; }));
    ASSERT_NE(async, nullptr);
    EXPECT_EQ(async->getPixelsWide(), 3);
    EXPECT_EQ(async->getPixel(2, 1), kTeal);

    engine::Texture2D* sync = cache->addImage("sync.png");
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->getPixel(0, 0), kTeal);
}

TEST_F(BigFileTest, ScramblingTwiceRestoresTheBytes) {
    std::string bytes;
    for (int i = 0; i < 700; ++i)
        bytes += static_cast<char>(i * 7);
    manifest("{}");
    BigFile pack(false);
    std::string buffer = bytes;
    pack.rc4_crypt(reinterpret_cast<unsigned char*>(buffer.data()), buffer.size());
    EXPECT_NE(buffer, bytes);
    pack.rc4_crypt(reinterpret_cast<unsigned char*>(buffer.data()), buffer.size());
    EXPECT_EQ(buffer, bytes);
}

// Reference outputs of the pack's cipher: the state's j is carried from the key schedule into
// the output, whose first byte uses index 0.
TEST_F(BigFileTest, TheScrambleIsTheStreamThePacksWereMadeWith) {
    struct Row {
        const char* name;
        std::string key;
        size_t length, from;
        std::string keystream;
    };
    const std::vector<Row> rows = {
        {"package name", kPackage, 16, 0, "893a60e2f836a59499b9b9c4c939f1fc"},
        {"short key", "Key", 8, 0, "ff724240f2041890"},
        {"past one round of the state", kPackage, 300, 255, "f7cf6264f9"},
        {"key bytes of 128 and above", "com.\xe4\xbe\x8b\xe5\xad\x90", 8, 0, "8fed03f9139d28c2"},
        {"the key ends at its first NUL", std::string("Key\0ignored", 11), 8, 0, "ff724240f2041890"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string zeros(row.length, '\0');
        BigFile::crypt(row.key, reinterpret_cast<unsigned char*>(zeros.data()), zeros.size());
        EXPECT_EQ(hex(zeros.substr(row.from, row.keystream.size() / 2)), row.keystream);
    }
    std::string untouched = "abc";
    BigFile::crypt("", reinterpret_cast<unsigned char*>(untouched.data()), untouched.size());
    EXPECT_EQ(untouched, "abc");
}

TEST_F(BigFileTest, EveryFileStartsAFreshCipherState) {
    pack({{"one.txt", "first file", true}, {"two.txt", "second file", true}});
    BigFile::getInstance();
    EXPECT_EQ(files()->getStringFromFile("two.txt"), "second file");
    EXPECT_EQ(files()->getStringFromFile("one.txt"), "first file");
    EXPECT_EQ(files()->getStringFromFile("one.txt"), "first file");
    EXPECT_EQ(files()->getStringFromFile("two.txt"), "second file");
}

TEST_F(BigFileTest, AManifestThatFailsToParseLeavesThePackLoadedButInert) {
    struct Row {
        const char* name;
        std::string stored;
    };
    const std::vector<Row> rows = {
        {"broken JSON", scrambled(kPackage, R"({"path": {"a.txt": {"fileName": "d/x1"})")},
        {"scrambled with another package name",
         scrambled("com.other.app", R"({"path": {"a.txt": {"fileName": "d/x1"}}, "decode": {"d/x1": 1}})")},
        {"stored plain", R"({"path": {"a.txt": {"fileName": "d/x1"}}, "decode": {"d/x1": 1}})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BigFile::purgeInstance();
        put("bin/Data/mainData", row.stored);
        put("a.txt", "plain a");
        put("d/x1", "plain x1");
        engine::LogCapture log;
        BigFile* pack = BigFile::getInstance();
        EXPECT_TRUE(pack->isEnabled());
        EXPECT_TRUE(pack->isLoaded());
        EXPECT_EQ(log.count("BigFile: manifest"), 1u);
        EXPECT_EQ(files()->getStringFromFile("a.txt"), "plain a");
        EXPECT_EQ(files()->getStringFromFile("d/x1"), "plain x1");
        EXPECT_FALSE(pack->needDecode(root + "d/x1"));
    }
}

TEST_F(BigFileTest, WithoutAPackageNameThePackStaysOff) {
    pack({{"a.txt", "scrambled", true}});
    put("a.txt", "plain a");
    hostsupport::JavaSide::get().setPackageName("");
    engine::LogCapture log;
    BigFile* pack = BigFile::getInstance();
    EXPECT_FALSE(pack->isEnabled());
    EXPECT_FALSE(pack->isLoaded());
    EXPECT_TRUE(log.contains("BigFile: no package name"));
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "plain a");
    EXPECT_FALSE(pack->needDecode(root + "d/x1"));
}

TEST_F(BigFileTest, AJsonFileReadThroughThePackIsTheSameDocument) {
    const std::string text =
        R"({"waves": ["wave_1", "wave_2"], "speed": 1.5, "名": "中文", "boss": {"hp": 900}})";
    pack({{"Plane_folder/Level1_v3g2.json", text, true}});
    put("plain/Level1_v3g2.json", text);
    files()->addSearchPath("Plane_folder");
    BigFile::getInstance();

    const json11::Json packed = getJsonFileData("Level1_v3g2.json");
    const json11::Json plain = getJsonFileData(root + "plain/Level1_v3g2.json");
    ASSERT_TRUE(packed.is_object());
    EXPECT_EQ(packed, plain);
    EXPECT_EQ(packed["名"].string_value(), "中文");
}

TEST_F(BigFileTest, TheCacheKeepsUnscrambledFilesByFullPath) {
    BigFile cached(true);
    const unsigned char first[] = {1, 2, 3};
    const unsigned char second[] = {9, 8};
    int32_t count = -1;
    EXPECT_EQ(cached.getDataFromCache("assets/d/x1", count), nullptr);
    cached.saveDataToCache("assets/d/x1", first, 3);
    // Two packed files of one name in two folders are two files.
    cached.saveDataToCache("assets/e/x1", second, 2);
    const unsigned char* got = cached.getDataFromCache("assets/d/x1", count);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::memcmp(got, first, 3), 0);
    std::vector<uint8_t> copy;
    ASSERT_TRUE(cached.copyDataFromCache("assets/e/x1", copy));
    EXPECT_EQ(copy, (std::vector<uint8_t>{9, 8}));
    EXPECT_EQ(cached.getDataFromCache("elsewhere/x1", count), nullptr);
    EXPECT_EQ(cached.getDataFromCache("x1", count), nullptr);
    cached.clearDataCache();
    EXPECT_EQ(cached.getDataFromCache("assets/d/x1", count), nullptr);

    BigFile uncached(false);
    uncached.saveDataToCache("assets/d/x1", first, 3);
    EXPECT_EQ(uncached.getDataFromCache("assets/d/x1", count), nullptr);
}

// The image-loading thread reads through the cache while the engine thread fills it.
TEST_F(BigFileTest, TheCacheServesTwoThreadsAtOnce) {
    BigFile cached(true);
    auto fill = [&cached](const std::string& folder, unsigned char value) {
        for (int i = 0; i < 2000; ++i) {
            const std::string path = "assets/" + folder + "/f" + std::to_string(i % 50);
            const std::vector<unsigned char> bytes(static_cast<size_t>(i % 7 + 1), value);
            cached.saveDataToCache(path, bytes.data(), static_cast<int32_t>(bytes.size()));
            std::vector<uint8_t> back;
            if (cached.copyDataFromCache(path, back)) {
                for (uint8_t b : back) {
                    ASSERT_EQ(b, value);
                }
            }
        }
    };
    std::thread loader(fill, "d", 1);
    fill("e", 2);
    loader.join();
    std::vector<uint8_t> back;
    EXPECT_TRUE(cached.copyDataFromCache("assets/d/f0", back));
    EXPECT_TRUE(cached.copyDataFromCache("assets/e/f49", back));
}

TEST_F(BigFileTest, TheIOSAppIdIsEmpty) {
    BigFile pack(false);
    EXPECT_EQ(pack._getIOSAppId(), "");
    EXPECT_EQ(pack._getAndroidPackageName(), kPackage);
}

// The sample content's pack, built for the host's package name, reads back as its source.
TEST_F(BigFileTest, TheSampleContentPackReadsAsItsSource) {
    const std::string assets = std::string(MERIVAND_BINARY_DIR) + "/assets/";
    ASSERT_TRUE(fs::exists(assets + "bin/Data/mainData"));
    files()->setDefaultResourceRootPath(assets);
    files()->addSearchPath("Plane_folder");
    BigFile* pack = BigFile::getInstance();
    ASSERT_TRUE(pack->isEnabled());
    const json11::Json read = getJsonFileData("PackSample.json");
    std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/pack/files/Plane_folder/PackSample.json");
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const json11::Json expected = json11::Json::parse(source, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(read.is_object());
    EXPECT_EQ(read, expected);
}

} // namespace
