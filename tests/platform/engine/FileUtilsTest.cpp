/*
 * Checks how a requested name becomes a file and then bytes. A relative name is tried under each
 * search path in order, and the mapping hook may rewrite each candidate before it is looked up.
 * The bytes found then pass through the read hook before the caller or a parser sees them. The
 * rest covers writing, path helpers, and property lists, both good and malformed. The tests put
 * small files below the fixture's root and read them back.
 */
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/ResourceFixture.h"

using namespace engine;
using enginetest::ResourceTest;

namespace {

using FileUtilsTest = ResourceTest;

// A pack in the manner of the asset pack: requests are looked up by their path below the root
// and rewritten to another file; files under "packed/" are XOR-scrambled.
struct FakePack {
    // Ends with a slash, because keys are cut off right behind it and names are appended to it
    // directly.
    std::string root;
    std::map<std::string, std::string> names; // request below the root -> packed name below it
    // Both hooks keep a pointer to this pack, so it must stay alive and in place while they may be
    // called.
    void install(FileUtils* files) {
        files->setNameMappingHook([this](std::string& dir, std::string& file) {
            // The directory must start with root for this cut to give the right key: root +
            // "Plane_folder/" and "a.txt" become "Plane_folder/a.txt".
            const std::string key = (dir + file).substr(root.size());
            auto it = names.find(key);
            // A request that is not in the table keeps its names, so ordinary files beside the
            // pack are still found.
            if (it == names.end()) return;
            const std::string full = root + it->second;
            // The packed name is split again at its last slash, which stays with the directory:
            // "packed/x1" becomes root + "packed/" and "x1".
            dir = full.substr(0, full.find_last_of('/') + 1);
            file = full.substr(full.find_last_of('/') + 1);
        });
        files->setReadHook([this](const std::string& fullPath, Data& bytes) {
            // Only files below packed/ are unscrambled. Other files are stored plain, and the XOR
            // would garble them.
            if (fullPath.compare(0, (root + "packed/").size(), root + "packed/") != 0) return;
            for (auto& b : bytes)
                b ^= 0x5A;
        });
    }
};

// XOR with the same byte undoes itself, so this function writes what the read hook turns back.
std::string scramble(std::string s) {
    for (auto& c : s)
        c = static_cast<char>(c ^ 0x5A);
    return s;
}

} // namespace

TEST(FileUtilsNames, OnlyNamesBelowTheirRootAreSafe) {
    // Two dots count only as a whole path part, so "..a/b.." is accepted. "ui/../a" is refused
    // although it would end up below the root. A backslash separates parts like a slash does, and
    // a leading one of either kind is refused.
    struct Row {
        const char* name;
        bool safe;
    } rows[] = {
        {"", true},        {"a.png", true},          {"ui/a.png", true},
        {"..a/b..", true}, {"ui/./a.png", true},     {"/etc/a", false},
        {"..", false},     {"../a.png", false},      {"ui/../a", false},
        {"ui/..", false},  {"ui\\..\\..\\a", false}, {"\\a", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(engine::FileUtils::isSafeRelativePath(row.name), row.safe) << row.name;
}

TEST_F(FileUtilsTest, SearchPathOrderDecidesWhichFileWins) {
    put("a.txt", "root");
    put("Plane_folder/a.txt", "plane");
    put("Plane_folder/b.txt", "plane b");
    put("hd/a.txt", "hd");
    files->addSearchPath("Plane_folder"); // after the root
    EXPECT_EQ(files->getStringFromFile("a.txt"), "root");
    EXPECT_EQ(files->getStringFromFile("b.txt"), "plane b");
    files->addSearchPath("hd", true); // before the root
    EXPECT_EQ(files->getStringFromFile("a.txt"), "hd");
    // Neither hd nor the root has b.txt, so the search has to go on to the third path.
    EXPECT_EQ(files->fullPathForFilename("b.txt"), root + "Plane_folder/b.txt");
    // Relative search paths are stored as full paths below the root with a slash at the end.
    EXPECT_EQ(files->getSearchPaths(),
              (std::vector<std::string>{root + "hd/", root, root + "Plane_folder/"}));
}

TEST_F(FileUtilsTest, SearchPathsReadBackCanBeEditedAndSetAgain) {
    put("ad/a.txt", "ad");
    put("a.txt", "root");
    files->addSearchPath(writable, true); // a "/" path stays as it is
    files->addSearchPath("ad", true);
    std::vector<std::string> paths = files->getSearchPaths();
    ASSERT_EQ(paths, (std::vector<std::string>{root + "ad/", writable, root}));
    EXPECT_EQ(files->getStringFromFile("a.txt"), "ad");
    paths.erase(paths.begin());
    // The list read back holds full paths, so setting it again must not put the root in front of
    // them a second time.
    files->setSearchPaths(paths);
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{writable, root}));
    EXPECT_EQ(files->getStringFromFile("a.txt"), "root");
    files->setSearchPaths({"ad"}); // a list without the root gets it at the end
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{root + "ad/", root}));
}

TEST_F(FileUtilsTest, NameWithDirectoryPartIsTriedUnderEverySearchPathInOrder) {
    put("Plane_folder/ui/icon.txt", "icon");
    files->addSearchPath("Plane_folder");
    std::vector<std::pair<std::string, std::string>> tried;
    // This hook only records what it is given and changes nothing, so the list shows the
    // candidates in the order tried.
    files->setNameMappingHook([&](std::string& dir, std::string& file) { tried.emplace_back(dir, file); });
    EXPECT_EQ(files->fullPathForFilename("ui/icon.txt"), root + "Plane_folder/ui/icon.txt");
    // The directory part of the request is joined to the search path, so the hook receives root +
    // "ui/" and the bare file name.
    EXPECT_EQ(tried, (std::vector<std::pair<std::string, std::string>>{
                         {root + "ui/", "icon.txt"}, {root + "Plane_folder/ui/", "icon.txt"}}));
    // Search paths are not searched recursively: a file in ui/ is not found by its bare name.
    EXPECT_EQ(files->fullPathForFilename("icon.txt"), "");
    EXPECT_TRUE(files->isFileExist("ui/icon.txt"));
    EXPECT_TRUE(files->isDirectoryExist("ui"));
    EXPECT_FALSE(files->isFileExist("ui"));
}

// A full path skips both the search paths and the mapping hook. It is returned unchanged if the
// file exists and as an empty string if not.
TEST_F(FileUtilsTest, FullPathsAreAnsweredAsTheyAreWithoutSearching) {
    const std::string full = put("x/y.txt", "y");
    EXPECT_TRUE(FileUtils::isAbsolutePath(full));
    // Whether a path is absolute is judged by its form, so this file need not exist.
    EXPECT_TRUE(FileUtils::isAbsolutePath(root + "nothing"));
    EXPECT_FALSE(FileUtils::isAbsolutePath("x/y.txt"));
    int hookCalls = 0;
    files->setNameMappingHook([&](std::string&, std::string&) { ++hookCalls; });
    EXPECT_EQ(files->fullPathForFilename(full), full);
    EXPECT_EQ(files->fullPathForFilename(root + "x/missing.txt"), "");
    EXPECT_EQ(hookCalls, 0);
    EXPECT_EQ(files->fullPathForFilename(""), "");
}

TEST_F(FileUtilsTest, MappingHookRedirectsARequestIntoThePack) {
    put("packed/x1", scramble("packed text"));
    FakePack pack{root, {{"Plane_folder/a.txt", "packed/x1"}}};
    pack.install(files);
    // Under the root search path the request "Plane_folder/a.txt" has the key Plane_folder/a.txt.
    EXPECT_EQ(files->fullPathForFilename("Plane_folder/a.txt"), root + "packed/x1");
    EXPECT_EQ(files->getStringFromFile("Plane_folder/a.txt"), "packed text");
    // The size is that of "packed text", 11 bytes. XOR keeps the length, so the packed file has
    // the same size.
    EXPECT_EQ(files->getFileSize("Plane_folder/a.txt"), 11);
}

// Text, property list, texture and asynchronous texture loading must all go through the two hooks.
// The hooks record each call, and the decoded results show that unscrambling happened before
// parsing.
TEST_F(FileUtilsTest, MappingAndReadHooksSeeEveryRead) {
    put("packed/sheet", scramble("<plist><dict><key>k</key><string>v</string></dict></plist>"));
    std::vector<uint8_t> png;
    ASSERT_TRUE(Image::encodePNG(enginetest::makePixels(2, 2, [](int, int) { return solid(9, 8, 7); }).data(),
                                 2, 2, png));
    put("packed/pic", scramble(std::string(png.begin(), png.end())));
    put("packed/pic2", scramble(std::string(png.begin(), png.end())));
    put("packed/text", scramble("hello"));
    FakePack pack{root,
                  {{"sheet.plist", "packed/sheet"},
                   {"pic.png", "packed/pic"},
                   {"pic2.png", "packed/pic2"},
                   {"text.txt", "packed/text"}}};

    // The asynchronous load calls the hooks from another thread, so both records are guarded by
    // this mutex.
    std::mutex m;
    std::set<std::string> requested;
    std::vector<std::pair<std::string, std::thread::id>> reads;
    auto mapping = [&pack](std::string& dir, std::string& file) {
        const std::string key = (dir + file).substr(pack.root.size());
        auto it = pack.names.find(key);
        if (it == pack.names.end()) return;
        dir = pack.root + "packed/";
        // Drops the seven characters of "packed/", so "packed/sheet" leaves "sheet".
        file = it->second.substr(7);
    };
    files->setNameMappingHook([&](std::string& dir, std::string& file) {
        {
            std::lock_guard<std::mutex> lock(m);
            // The name is recorded before the mapping rewrites it, so the set holds what was asked
            // for and not the packed names.
            requested.insert(file);
        }
        mapping(dir, file);
    });
    files->setReadHook([&](const std::string& fullPath, Data& bytes) {
        {
            std::lock_guard<std::mutex> lock(m);
            reads.emplace_back(fullPath, std::this_thread::get_id());
        }
        for (auto& b : bytes)
            b ^= 0x5A;
    });

    EXPECT_EQ(files->getStringFromFile("text.txt"), "hello");
    EXPECT_EQ(files->getValueMapFromFile("sheet.plist").at("k").asString(), "v");
    Texture2D* sync = TextureCache::getInstance()->addImage("pic.png");
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->getPixel(1, 1), solid(9, 8, 7));
    Texture2D* async = nullptr;
    // A second image name is used so that this load needs a read of its own and cannot be served
    // by the texture just loaded.
    TextureCache::getInstance()->addImageAsync("pic2.png", [&](Texture2D* t) { async = t; });
    // Waiting ends the background work, and the steps after it let the callback run, so the
    // texture pointer and the read list are complete when they are checked.
    TextureCache::getInstance()->waitForAsyncLoads();
    steps(2);
    ASSERT_NE(async, nullptr);
    EXPECT_EQ(async->getPixel(0, 0), solid(9, 8, 7));

    EXPECT_EQ(requested, (std::set<std::string>{"text.txt", "sheet.plist", "pic.png", "pic2.png"}));
    // One read per file and no more. The thread ids then tell the direct texture load, on the
    // calling thread, from the asynchronous one.
    ASSERT_EQ(reads.size(), 4u);
    EXPECT_EQ(reads[0].first, root + "packed/text");
    EXPECT_EQ(reads[1].first, root + "packed/sheet");
    EXPECT_EQ(reads[2].first, root + "packed/pic");
    EXPECT_EQ(reads[3].first, root + "packed/pic2");
    EXPECT_EQ(reads[2].second, std::this_thread::get_id());
    EXPECT_NE(reads[3].second, std::this_thread::get_id()); // the image-loading worker
}

TEST_F(FileUtilsTest, MissingFilesReadEmptyWithALogLineUnlessNotificationIsOff) {
    LogCapture log;
    Data data;
    EXPECT_EQ(files->getContents("nope.txt", data), FileUtils::Status::NotExists);
    EXPECT_TRUE(files->getDataFromFile("nope.txt").empty());
    EXPECT_TRUE(log.contains("nope.txt"));
    // Clearing the log makes the next check see only what is written after notification was
    // switched off.
    log.clear();
    files->setPopupNotify(false);
    EXPECT_EQ(files->getStringFromFile("nope.txt"), "");
    EXPECT_FALSE(log.contains("nope.txt"));
    put("empty.txt", "");
    // An empty file is not a missing one: the data is empty in both cases, and only the status
    // tells them apart.
    EXPECT_EQ(files->getContents("empty.txt", data), FileUtils::Status::OK);
    EXPECT_TRUE(data.empty());
}

TEST_F(FileUtilsTest, WritablePathComesFromTheHostNotFromTheGame) {
    // The call is accepted but has no effect; the path set up by the fixture stays in force.
    files->setWritablePath("Plane_folder");
    EXPECT_EQ(files->getWritablePath(), writable);
    ASSERT_TRUE(files->writeStringToFile("db", writable + "PlaneDB.db"));
    EXPECT_EQ(files->getStringFromFile(writable + "PlaneDB.db"), "db");
    ASSERT_TRUE(files->writeDataToFile(Data{1, 2, 3}, writable + "b.bin"));
    EXPECT_EQ(files->getDataFromFile(writable + "b.bin"), (Data{1, 2, 3}));
}

TEST_F(FileUtilsTest, PathHelpers) {
    // The extension comes back in lower case with its dot. A dot in a directory name does not
    // count, so "dir.v2/noext" has none.
    EXPECT_EQ(FileUtils::getFileExtension("ui/Sheet.PLIST"), ".plist");
    EXPECT_EQ(FileUtils::getFileExtension("dir.v2/noext"), "");
    // The first name is placed in the directory of the second file, as for a sheet naming its
    // image. With no directory there it stays bare, and a full path is kept.
    EXPECT_EQ(files->fullPathFromRelativeFile("sheet.png", "ui/sheet.plist"), "ui/sheet.png");
    EXPECT_EQ(files->fullPathFromRelativeFile("sheet.png", "sheet.plist"), "sheet.png");
    EXPECT_EQ(files->fullPathFromRelativeFile(root + "a.png", "ui/sheet.plist"), root + "a.png");
}

TEST_F(FileUtilsTest, PropertyListsReadIntoValues) {
    put("list.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>name</key><string>a &amp; b</string>
    <key>count</key><integer>-12</integer>
    <key>huge</key><integer>99999999999</integer>
    <key>ratio</key><real>0.25</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>blob</key><data>
    aGVs
    bG8=
    </data>
    <key>list</key><array><integer>1</integer><string>two</string><dict><key>x</key><real>3</real></dict></array>
</dict>
</plist>)");
    ValueMap map = files->getValueMapFromFile("list.plist");
    EXPECT_EQ(map.at("name").asString(), "a & b");
    EXPECT_EQ(map.at("count").getType(), Value::Type::INTEGER);
    EXPECT_EQ(map.at("count").asInt(), -12);
    // The number in the file does not fit an int and is held at the largest int instead of
    // wrapping round.
    EXPECT_EQ(map.at("huge").asInt(), 2147483647);
    EXPECT_EQ(map.at("ratio").asFloat(), 0.25f);
    EXPECT_TRUE(map.at("on").asBool());
    EXPECT_FALSE(map.at("off").asBool());
    std::vector<uint8_t> blob;
    // A data element is kept as its base64 text. Here "aGVs" and "bG8=", on two lines in the file,
    // decode together to "hello".
    ASSERT_TRUE(Base64::decode(map.at("blob").asString(), blob));
    EXPECT_EQ(std::string(blob.begin(), blob.end()), "hello");
    const ValueVector& list = map.at("list").asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_EQ(list[2].asValueMap().at("x").asDouble(), 3.0);
}

// Any error must discard the whole result, including pairs read before it: the cut-off list has a
// complete key and value and still reads as empty.
TEST_F(FileUtilsTest, MalformedPropertyListsReadEmptyWithALogLine) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"cut off", "<plist><dict><key>a</key><string>b</string>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"unknown element", "<plist><dict><key>a</key><color>red</color></dict></plist>"},
        {"value without key", "<plist><dict><string>b</string></dict></plist>"},
        {"not xml", "\x01\x02\x03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put("bad.plist", c.text);
        // A new capture for each case, so a log line from an earlier one cannot satisfy the check.
        LogCapture log;
        EXPECT_TRUE(files->getValueMapFromFile("bad.plist").empty());
        EXPECT_TRUE(log.contains("bad property list")) << c.name;
    }
    // The 300 arrays are all closed again, so the depth is what gets refused. Plist::parse is
    // called directly here because it hands back the error text.
    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += "<array>";
    for (int i = 0; i < 300; ++i)
        deep += "</array>";
    Value root;
    std::string error;
    EXPECT_FALSE(Plist::parse(deep.data(), deep.size(), root, &error));
    EXPECT_EQ(error, "nested too deeply");
}
