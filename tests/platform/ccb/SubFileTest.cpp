// Sub-files: another scene file spliced in where a "SubFile" node names it, and the names and
// depths the reader refuses.
#include <fstream>

#include <sys/stat.h>

#include "support/CcbFixture.h"

namespace ccbtest {
namespace {

// Writes scene files into a directory of its own under the build directory and adds it to the
// search path, so that tests and sub-file properties can name the files without a path.
class SubFiles : public CcbTest {
protected:
    void SetUp() override {
        CcbTest::SetUp();
        // The trailing slash matters: save puts the file name directly behind this string.
        dir = std::string(MERIVAND_BINARY_DIR) + "/ccb-subfile-test/";
        ::mkdir(dir.c_str(), 0755);
        FileUtils::getInstance()->addSearchPath(dir);
        owner = RecordingOwner::create();
        owner->retain();
    }
    void TearDown() override {
        owner->release();
        CcbTest::TearDown();
    }
    void save(const std::string& name, const DocBuilder& d) {
        std::vector<uint8_t> bytes = d.bytes();
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when a reader opens it next.
        std::ofstream(dir + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A host named "host" holding the given file, inside a 200 x 100 root.
    DocBuilder hostOf(const std::string& file) {
        DocBuilder d;
        NodeRecord root = d.node("Node");
        d.prop(root, "contentSize", PropertyType::Size, d.blob().f(200).f(100).b(0));
        NodeRecord host = d.node("SubFile");
        d.member(host, "host", TargetType::Owner);
        d.prop(host, "position", PropertyType::Position, d.blob().f(100).f(50).b(0));
        d.prop(host, "scale", PropertyType::ScaleLock, d.blob().f(2).f(2).b(0));
        d.prop(host, "tag", PropertyType::Integer, d.blob().i(7));
        d.prop(host, "subFile", PropertyType::SubFile, d.blob().s(file));
        // The host gets a child of its own, to show that it is carried over to the root that
        // replaces the host.
        host.children.push_back(d.node("Node"));
        root.children.push_back(host);
        d.doc.root = root;
        return d;
    }
    std::string dir;
    RecordingOwner* owner = nullptr;
};

// The spliced root keeps its own class and children and takes over the host's position, scale,
// tag, child and member name.
TEST_F(SubFiles, TheSubFileRootTakesItsHostsPlace) {
    DocBuilder cell;
    cell.sequence("shine", 0, 0.5f);
    cell.doc.autoPlaySequenceId = 0;
    NodeRecord cellRoot = cell.node("Layer");
    NodeRecord label = cell.node("Node");
    cell.member(label, "title", TargetType::Owner);
    cell.animate(label, 0, "opacity", PropertyType::Byte,
                 {cell.keyframe(0, cell.blob().b(0)), cell.keyframe(0.5f, cell.blob().b(255))});
    cellRoot.children.push_back(label);
    cell.doc.root = cellRoot;
    save("cell.ccbi", cell);

    Node* tree = read(hostOf("cell.ccb"), owner); // the stored extension is replaced
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->getChildrenCount(), 1);
    Node* spliced = tree->getChildren().at(0);
    EXPECT_EQ(spliced->getDescription(), "Layer");
    EXPECT_EQ(spliced->getPosition(), Vec2(100, 50));
    EXPECT_FLOAT_EQ(spliced->getScaleX(), 2);
    EXPECT_EQ(spliced->getTag(), 7);
    EXPECT_EQ(spliced->getChildrenCount(), 2); // its own label and the host's child
    // The order tells how the read runs: the inner file binds its own "title" before the outer
    // file binds "host", which by then means the spliced root.
    EXPECT_EQ(owner->members, (std::vector<std::string>{"title", "host"}));
    EXPECT_EQ(owner->title, spliced->getChildren().at(0));

    // Each file has its own player, attached to that file's root, so the inner sequence starts and
    // completes apart from the outer tree.
    AnimationManager* cellPlayer = AnimationManager::fromNode(spliced);
    ASSERT_NE(cellPlayer, nullptr);
    EXPECT_NE(cellPlayer, AnimationManager::fromNode(tree));
    EXPECT_EQ(cellPlayer->getRunningSequenceName(), "shine"); // its autoplay
    // Sixty steps make a second, so forty last longer than the half second of "shine".
    steps(40);
    EXPECT_EQ(owner->title->getOpacity(), 255);
    EXPECT_EQ(cellPlayer->getLastCompletedSequenceName(), "shine");
}

TEST_F(SubFiles, NamesOutsideTheirDirectoryAreRefusedAndTheHostStays) {
    // One name climbs at once, one is absolute, and the last goes down one directory and then up
    // two. In each case the rest of the tree is still built and the host node stays where it was,
    // without the content.
    for (const char* name : {"../cell.ccbi", "/tmp/cell.ccbi", "a/../../cell"}) {
        LogCapture log;
        Node* tree = read(hostOf(name), owner);
        ASSERT_NE(tree, nullptr) << name;
        EXPECT_EQ(tree->getChildren().at(0)->getDescription(), "SubFileNode") << name;
        EXPECT_TRUE(log.contains(std::string("ccb: refused sub-file name '") + name + "'")) << name;
    }
}

TEST_F(SubFiles, AFileThatIncludesItselfStopsAtTheDepthLimit) {
    DocBuilder loop;
    NodeRecord root = loop.node("Node");
    NodeRecord host = loop.node("SubFile");
    loop.prop(host, "subFile", PropertyType::SubFile, loop.blob().s("loop.ccbi"));
    root.children.push_back(host);
    loop.doc.root = root;
    save("loop.ccbi", loop);
    LogCapture log;
    Reader* reader = Reader::create(library);
    Node* tree = reader->readNodeGraphFromFile("loop", owner);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(log.contains("nested deeper than 8 files"));
    int depth = 0;
    for (Node* n = tree; n && n->getChildrenCount() > 0; n = n->getChildren().at(0))
        ++depth;
    // Every file adds one root whose only child is the host, and the next file's root replaces
    // that host. With a limit of 8 the way down passes the outer root and eight spliced ones and
    // ends at the host left unfilled, which is nine steps.
    EXPECT_EQ(depth, kMaxSubFileDepth + 1);
}

TEST_F(SubFiles, AMissingOrBrokenSubFileLeavesTheHost) {
    // This file exists but holds no valid scene, while the other name has no file at all. Both
    // must end in the same way.
    std::ofstream(dir + "broken.ccbi") << "not a scene";
    for (const char* name : {"absent.ccbi", "broken.ccbi"}) {
        LogCapture log;
        Node* tree = read(hostOf(name), owner);
        ASSERT_NE(tree, nullptr) << name;
        EXPECT_EQ(tree->getChildren().at(0)->getDescription(), "SubFileNode") << name;
        EXPECT_TRUE(log.contains("ccb: cannot read scene file")) << name;
    }
}

TEST_F(SubFiles, AFileIsReadByNameWithOrWithoutItsExtension) {
    DocBuilder panel;
    panel.doc.root = panel.node("Layer");
    save("panel.ccbi", panel);
    Reader* a = Reader::create(library);
    Reader* b = Reader::create(library);
    EXPECT_NE(a->readNodeGraphFromFile("panel"), nullptr);
    EXPECT_NE(b->readNodeGraphFromFile("panel.ccbi"), nullptr);
    Scene* s = Reader::create(library)->createSceneWithNodeGraphFromFile("panel");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getChildrenCount(), 1);
}

// The depth limit alone doesn't keep this small: four hosts in each file make 4, 16, 64 and then
// 256 files, which passes 128 by the fourth level. The bound counts files over the whole read, and
// reaching it still returns a tree.
TEST_F(SubFiles, AFileThatNamesItselfManyTimesOpensABoundedNumberOfFiles) {
    DocBuilder fan;
    NodeRecord root = fan.node("Node");
    for (int i = 0; i < 4; ++i) {
        NodeRecord host = fan.node("SubFile");
        fan.prop(host, "subFile", PropertyType::SubFile, fan.blob().s("fan.ccbi"));
        root.children.push_back(host);
    }
    fan.doc.root = root;
    save("fan.ccbi", fan);
    LogCapture log;
    Reader* reader = Reader::create(library);
    ASSERT_NE(reader->readNodeGraphFromFile("fan", owner), nullptr); // 4^8 files without the bound
    EXPECT_TRUE(log.contains("more than 128 sub-files in one read"));
}

} // namespace
} // namespace ccbtest
