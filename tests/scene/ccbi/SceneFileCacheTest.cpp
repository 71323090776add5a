// Scene files read by name: the bytes cache, the views always read again, reads that found
// nothing, the recorded scene file name and sub-files.
#include <cstdio>
#include <map>

#include "support/CcbiFixture.h"

namespace ccbitest {
namespace {

// Tests save a file, read it by name and compare two things: the root's tag, which tells which
// saved version was used, and the count in reads, which tells whether storage was touched.
class SceneFileCache : public CcbiTest {
protected:
    void SetUp() override {
        CcbiTest::SetUp();
        // Counts whole-file reads from storage by file name.
        FileUtils::getInstance()->setReadHook([this](const std::string& fullPath, Data&) {
            // Counts go under the bare file name, so "a/b/panel.ccbi" is counted as "panel.ccbi";
            // a path without a slash is its own key.
            size_t slash = fullPath.find_last_of('/');
            ++reads[slash == std::string::npos ? fullPath : fullPath.substr(slash + 1)];
        });
    }
    // A one-node file whose root carries the tag.
    static DocBuilder tagged(int tag, const char* className = "Node") {
        // Files that differ only in their tag let a test tell old bytes from new ones.
        DocBuilder d;
        d.doc.root = d.node(className);
        d.prop(d.doc.root, "tag", PropertyType::Integer, d.blob().i(tag));
        return d;
    }
    std::map<std::string, int> reads;
};

TEST_F(SceneFileCache, ReadingAFileTwiceReadsStorageOnce) {
    save("panel.ccbi", tagged(1));
    Node* first = readSceneFile("panel");
    Node* second = readSceneFile("panel.ccbi");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Only the bytes are shared: each request builds its own node tree. The name with and without
    // the extension leads to the same cache entry, hence the single read.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->getTag(), 1);
    EXPECT_EQ(reads["panel.ccbi"], 1);
}

TEST_F(SceneFileCache, ACachedFileKeepsItsBytesAfterStorageChanges) {
    save("panel.ccbi", tagged(1));
    ASSERT_NE(readSceneFile("panel"), nullptr);
    save("panel.ccbi", tagged(2));
    Node* again = readSceneFile("panel");
    ASSERT_NE(again, nullptr);
    // Storage already holds tag 2, but the cached bytes win until the whole cache is released.
    EXPECT_EQ(again->getTag(), 1);

    ccbi::SceneReader::releaseAllSceneFileCache();
    Node* fresh = readSceneFile("panel");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getTag(), 2);
}

// The parameter is the view's name without its extension; the tests add ".ccbi" where a full file
// name is needed.
class AlwaysFreshViews : public SceneFileCache, public ::testing::WithParamInterface<const char*> {};

// The views are matched by their file name wherever they lie.
TEST_P(AlwaysFreshViews, AreReadFromStorageOnEveryRequest) {
    const std::string name = GetParam();
    save(name + ".ccbi", tagged(1));
    ASSERT_NE(readSceneFile(name), nullptr);
    save(name + ".ccbi", tagged(2));
    Node* again = readSceneFile(name);
    ASSERT_NE(again, nullptr);
    // The opposite of the ordinary cached file: the second save shows up without releasing the
    // cache, at the price of a second storage read.
    EXPECT_EQ(again->getTag(), 2);
    EXPECT_EQ(reads[name + ".ccbi"], 2);
    // The check gives the same answer with a directory in front and for the bare file name.
    EXPECT_TRUE(ccbi::SceneReader::isAlwaysReadFromStorage(dir + name + ".ccbi"));
    EXPECT_TRUE(ccbi::SceneReader::isAlwaysReadFromStorage(name + ".ccbi"));
}

INSTANTIATE_TEST_SUITE_P(Views, AlwaysFreshViews,
                         ::testing::Values("QorInterstitialAd", "KorvathTableViewLayer",
                                           "KorvathTableViewCell"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// Three near misses: a longer name that ends in a listed one, a directory that bears a listed
// name, and a name that differs only in case.
TEST_F(SceneFileCache, OnlyTheWholeFileNameMakesAViewAlwaysFresh) {
    EXPECT_FALSE(ccbi::SceneReader::isAlwaysReadFromStorage(dir + "MyKorvathTableViewCell.ccbi"));
    EXPECT_FALSE(ccbi::SceneReader::isAlwaysReadFromStorage(dir + "KorvathTableViewCell.ccbi/panel.ccbi"));
    EXPECT_FALSE(ccbi::SceneReader::isAlwaysReadFromStorage(dir + "korvathtableviewcell.ccbi"));
}

TEST_F(SceneFileCache, AnIconSceneAskedForBeforeItsDownloadEndsLoadsOnceItIsThere) {
    // The failed request must leave nothing behind. If the miss were remembered, the file saved
    // next would stay invisible until the cache was released.
    EXPECT_EQ(readSceneFile("shop_adIcon"), nullptr);
    save("shop_adIcon.ccbi", tagged(5));
    Node* icon = readSceneFile("shop_adIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTag(), 5);
}

TEST_F(SceneFileCache, BytesOfAMissingOrEmptyFileAreNotKept) {
    const std::string late = dir + "late_adIcon.ccbi";
    // A missing file yields an empty buffer, not a null pointer, so the result can be dereferenced
    // without a null check.
    EXPECT_TRUE(ccbi::SceneReader::getBytesFromSceneFileByName(late)->empty());
    save("late_adIcon.ccbi", tagged(3));
    // Same path as the miss above, now with the full contents, so the empty result was not cached.
    EXPECT_EQ(*ccbi::SceneReader::getBytesFromSceneFileByName(late), tagged(3).bytes());

    save("half.ccbi", std::vector<uint8_t>{});
    EXPECT_EQ(readSceneFile("half"), nullptr); // refused by the header check
    save("half.ccbi", tagged(4));
    Node* half = readSceneFile("half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->getTag(), 4);
}

TEST_F(SceneFileCache, AFileThatFailsToReadIsTakenAgainOnceComplete) {
    const std::vector<uint8_t> whole = tagged(6).bytes();
    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The first row has a correct beginning but stops halfway, so it fails later than the header;
    // the second fails at the header itself. Neither may leave its bytes in the cache.
    const Row rows[] = {
        {"half a download", std::vector<uint8_t>(whole.begin(), whole.begin() + whole.size() / 2)},
        {"a wrong header", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 's', 'c', 'e', 'n', 'e'}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both rows use one file name. Without this, the second row would get the good bytes
        // cached by the first, and its broken file would load.
        ccbi::SceneReader::releaseAllSceneFileCache();
        save("_adIcon.ccbi", row.bytes);
        EXPECT_EQ(readSceneFile("_adIcon"), nullptr);
        save("_adIcon.ccbi", whole);
        Node* icon = readSceneFile("_adIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getTag(), 6);
    }
}

TEST_F(SceneFileCache, AnEmptyNameOrABrokenFileGivesNone) {
    ccbi::SceneReader* reader = newReader();
    EXPECT_EQ(reader->readNodeGraphFromFile("", nullptr), nullptr);
    save("broken.ccbi", std::vector<uint8_t>{0x89, 'S', 'C', 'B', 1, 9});
    EXPECT_EQ(readSceneFile("broken"), nullptr);
    // A root of a class nobody loads: no tree, no timeline player left behind.
    save("stranger.ccbi", tagged(1, "NoSuchClass"));
    // This file is well formed, unlike the one before; it fails only because no loader is
    // registered for its root's class.
    EXPECT_EQ(readSceneFile("stranger"), nullptr);
}

TEST_F(SceneFileCache, ThePlayerRecordsTheNameTheFileWasAskedFor) {
    save("panel.ccbi", tagged(1));
    ccbi::SceneReader* reader = newReader();
    Node* root = reader->readNodeGraphFromFile(dir + "panel", nullptr);
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    // The file was asked for without its extension; the recorded name keeps the directory as given
    // and has ".ccbi" added.
    EXPECT_EQ(reader->getSceneAnimationManager()->getSceneFileName(), dir + "panel.ccbi");
    // The player can be reached from the loaded root alone, and it is the reader's own, not a
    // copy.
    EXPECT_EQ(ccbi::SceneAnimationManager::fromNode(root), reader->getSceneAnimationManager());
}

TEST_F(SceneFileCache, SubFilesAreReadWithoutTheCacheAndRecordTheirCcbiName) {
    DocBuilder cell;
    cell.doc.root = cell.node("Node");
    save("cell.ccbi", cell);
    DocBuilder host;
    NodeRecord root = host.node("Node");
    NodeRecord sub = host.node("SubFile");
    // The reference is stored with the ".ccb" ending, while the file on storage and the recorded
    // name below end in ".ccbi", so the reader has to convert it.
    host.prop(sub, "subFile", PropertyType::SubFile, host.blob().s("cell.ccb"));
    root.children.push_back(sub);
    host.doc.root = root;
    save("host.ccbi", host);

    Node* first = readSceneFile("host");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getChildrenCount(), 1);
    auto* cellPlayer = ccbi::SceneAnimationManager::fromNode(first->getChildren().at(0));
    ASSERT_NE(cellPlayer, nullptr);
    EXPECT_EQ(cellPlayer->getSceneFileName(), "cell.ccbi");
    ASSERT_NE(readSceneFile("host"), nullptr);
    EXPECT_EQ(reads["host.ccbi"], 1);
    // Two reads of the host cost one storage read for the host, because its bytes are cached, but
    // two for the cell, which is fetched again each time a host is built.
    EXPECT_EQ(reads["cell.ccbi"], 2);
}

} // namespace
} // namespace ccbitest
