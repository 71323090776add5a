/*
 * Gives scene reader tests a temporary asset directory, ways to fill it, and doubles that record
 * what the reader calls. SetUp creates the directory, points file lookup at it and resets shared
 * engine state; the put functions write compiled scenes, pictures and sheets there, and read or
 * readData run a new QORReader over them. RecordingLayer records calls made to a node in the
 * scene, Fallbacks those made to the objects handed to the reader, and ProbeLoader the property
 * values it receives. TearDown releases all of this and deletes the directory.
 */
#include "ReaderFixture.h"

#include <ftw.h>
#include <stdlib.h>

#include <cstdlib>
#include <sstream>

#include "SceneTool.h"
#include "base/EngineConfig.h"
#include "scene/SceneAssets.h"

namespace scenetest {

using engine::Node;
using engine::Ref;

// --- FileBuilder -------------------------------------------------------------------------------

FileBuilder::FileBuilder() {
    _file.set_version(2);
    _file.set_autoplaysequenceid(-1);
}

// Gives each distinct text one index in the file's string table. The index is the table size
// before the text is added: the first text gets 0, the next new one 1, and a repeat gets its
// earlier index. This holds only while entries are added through here.
int FileBuilder::str(const std::string& text) {
    auto it = _indexes.find(text);
    if (it != _indexes.end()) return it->second;
    const int index = _file.stringcache_size();
    _file.add_stringcache(text);
    _indexes[text] = index;
    return index;
}

// A null parent means the file's root. Asking for the root again returns the same message with its
// class name replaced and its children kept. The file owns the returned node.
LumivexInfo::Node* FileBuilder::node(LumivexInfo::Node* parent, const std::string& className) {
    LumivexInfo::Node* child = parent ? parent->add_children() : _file.mutable_root();
    child->set_classname(str(className));
    return child;
}

// The name goes in as a string-table index and the type as its number; the value is left for the
// caller to fill.
LumivexInfo::Property* FileBuilder::property(LumivexInfo::Node* node, const std::string& name,
                                             QORReader::PropertyType type) {
    LumivexInfo::Property* property = node->add_properties();
    property->set_name(str(name));
    property->set_type(static_cast<int>(type));
    return property;
}

// Counts whole-text matches, so "member:" does not count "member:title".
size_t CallLog::count(const std::string& call) const {
    size_t n = 0;
    for (const auto& c : calls)
        n += c == call;
    return n;
}

// --- RecordingLayer ----------------------------------------------------------------------------

RecordingLayer* RecordingLayer::create() {
    return engine::createWithInit<RecordingLayer>();
}

// Logs before deciding, so a refused lookup is visible too. Only "onTap" aimed at this very layer
// gets a handler, and that handler captures the layer, so it must not be called after the layer is
// gone.
QORMenuHandler RecordingLayer::onResolveQORCCMenuItemSelector(Ref* target, const char* name) {
    log.add(std::string("menu:") + name);
    if (target != this || std::string(name) != "onTap") return nullptr;
    return [this](Ref*) { log.add("tapped"); };
}

QORControlHandler RecordingLayer::onResolveQORCCControlSelector(Ref* target, const char* name) {
    log.add(std::string("control:") + name);
    if (target != this || std::string(name) != "onPress") return nullptr;
    // The event number ends up in the log: event 4 is recorded as "pressed 4".
    return [this](Ref*, int event) { log.add("pressed " + std::to_string(event)); };
}

// The request is logged even when acceptMembers is false, but the node is then not recorded and
// the answer is false.
bool RecordingLayer::onAssignQORMemberVariable(Ref*, const char* name, Node* node) {
    log.add(std::string("member:") + name);
    if (!acceptMembers) return false;
    members.emplace(name, node);
    return true;
}

void RecordingLayer::onAssignQORMemberVariableWithClass(Ref*, const char* name, Node*,
                                                        std::string className) {
    log.add(std::string("memberClass:") + name + ":" + className);
}

// Keeps the value yet answers false, whereas the Fallbacks version answers true and keeps only the
// name.
bool RecordingLayer::onAssignQORCustomProperty(Ref*, const char* name, const engine::Value& value) {
    log.add(std::string("custom:") + name);
    customProperties.emplace(name, value);
    return false;
}

// Nodes are told apart by tag alone: one tagged 42 gives "loaded:42". A test that checks the order
// of loading needs distinct tags.
void RecordingLayer::onNodeLoaded(Node* node, NodeLoader*) {
    log.add("loaded:" + std::to_string(node->getTag()));
}

// The loader comes back autoreleased, so whoever wants to keep it must take a reference before the
// pool is next cleared.
RecordingLayerLoader* RecordingLayerLoader::loader() {
    auto* loader = new RecordingLayerLoader();
    loader->autorelease();
    return loader;
}

Node* RecordingLayerLoader::createNode(Node*, QORReader*) {
    return RecordingLayer::create();
}

// --- Fallbacks ---------------------------------------------------------------------------------

QORMenuHandler Fallbacks::onResolveQORCCMenuItemSelector(Ref*, const char* name) {
    log.add(std::string("menu:") + name);
    if (name != resolvableName) return nullptr;
    return [this](Ref*) { log.add("fallback tapped"); };
}

QORControlHandler Fallbacks::onResolveQORCCControlSelector(Ref*, const char* name) {
    log.add(std::string("control:") + name);
    if (name != resolvableName) return nullptr;
    return [this](Ref*, int) { log.add("fallback pressed"); };
}

bool Fallbacks::onAssignQORMemberVariable(Ref*, const char* name, Node*) {
    log.add(std::string("member:") + name);
    return true;
}

void Fallbacks::onAssignQORMemberVariableWithClass(Ref*, const char* name, Node*, std::string className) {
    log.add(std::string("memberClass:") + name + ":" + className);
}

bool Fallbacks::onAssignQORCustomProperty(Ref*, const char* name, const engine::Value&) {
    log.add(std::string("custom:") + name);
    return true;
}

void Fallbacks::onNodeLoaded(Node* node, NodeLoader*) {
    log.add("loaded:" + std::to_string(node->getTag()));
}

// --- ProbeLoader -------------------------------------------------------------------------------

ProbeLoader* ProbeLoader::loader() {
    auto* loader = new ProbeLoader();
    loader->autorelease();
    return loader;
}

// The frame is stored as received, a null one included, so frames has one entry per call.
void ProbeLoader::onHandlePropTypeSpriteFrame(Node*, Node*, const char* name, engine::SpriteFrame* frame,
                                              QORReader*) {
    log.add(std::string("spriteFrame:") + name);
    frames.push_back(frame);
}

void ProbeLoader::onHandlePropTypeTexture(Node*, Node*, const char* name, engine::Texture2D* texture,
                                          QORReader*) {
    log.add(std::string("texture:") + name);
    textures.push_back(texture);
}

void ProbeLoader::onHandlePropTypeBlock(Node*, Node*, const char* name, BlockData* block, QORReader*) {
    log.add(std::string("block:") + name);
    // A null block is stored as a default BlockData, which keeps the entries in step with the
    // calls.
    blocks.push_back(block ? *block : BlockData());
}

void ProbeLoader::onHandlePropTypeBlockControl(Node*, Node*, const char* name, BlockControlData* block,
                                               QORReader*) {
    log.add(std::string("blockControl:") + name);
    controlBlocks.push_back(*block);
}

// Curves, like the gradients and emissions below, get no log entry; a test finds them by their
// order of arrival.
void ProbeLoader::onHandlePropTypeMinMaxCurveData(Node*, Node*, const char*, const QLP::MinMaxCurveData& data,
                                                  QORReader*) {
    curves.push_back(data);
}

void ProbeLoader::onHandlePropTypeMinMaxGradientData(Node*, Node*, const char*,
                                                     const QLP::MinMaxGradientData& data, QORReader*) {
    gradients.push_back(data);
}

void ProbeLoader::onHandlePropTypeEmissionData(Node*, Node*, const char*, const QLP::EmissionData& data,
                                               QORReader*) {
    emissions.push_back(data);
}

// --- SceneReaderTest ---------------------------------------------------------------------------

void SceneReaderTest::SetUp() {
    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/merivand-scene-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer that ends in
    // a zero byte, which the vector copy does not have by itself.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    ASSERT_NE(mkdtemp(buf.data()), nullptr);
    // Set only once the directory exists; TearDown relies on an empty _base to know that there is
    // nothing to delete.
    _base = buf.data();
    // The closing slash matters: the put functions append file names directly to root.
    root = _base + "/assets/";

    engine::Director::getInstance()->reset();
    auto* files = engine::FileUtils::getInstance();
    // The reset precedes the calls that set up the new root, so it clears what an earlier test
    // left and not this test's path.
    files->reset();
    files->createDirectory(root);
    files->setDefaultResourceRootPath(root);
    engine::TextureCache::getInstance()->reset();
    engine::SpriteFrameCache::getInstance()->reset();
    // The reader keeps the bytes of files it has read, and tests reuse names in different
    // directories, so a stale entry could stand in for this test's file.
    QORReader::releaseAllQORFileCache();
    QORReader::setResolutionScale(1.0f);
    SceneAssets::setIgnoreScenePath(false);

    library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // The fixture holds its own reference, so a test can look at what the probe recorded after the
    // read.
    probe = ProbeLoader::loader();
    library->registerNodeLoader("Probe", probe.get());
    library->registerNodeLoader("RecordingLayer", RecordingLayerLoader::loader());
}

void SceneReaderTest::TearDown() {
    // The reader goes first, then the autoreleased objects, while the library and the engine
    // caches are still there; only after that are those released and reset.
    _reader.reset();
    engine::AutoreleasePool::getInstance()->clear();
    probe.reset();
    library.reset();
    QORReader::releaseAllQORFileCache();
    QORReader::setResolutionScale(1.0f);
    SceneAssets::setIgnoreScenePath(false);
    EngineConfig::setDefaultEmptyPic("");
    engine::SpriteFrameCache::getInstance()->reset();
    engine::TextureCache::getInstance()->reset();
    engine::FileUtils::getInstance()->reset();
    engine::Director::getInstance()->reset();
    // FTW_DEPTH visits a directory after its contents, as remove needs it empty by then. FTW_PHYS
    // does not follow symbolic links, so the walk stays inside the temporary tree.
    if (!_base.empty())
        nftw(
            _base.c_str(),
            [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }, 16,
            FTW_DEPTH | FTW_PHYS);
}

// Compiles the JSON in memory and writes only the binary result; the ".json" path is merely handed
// to the compiler along with the text. A compile error fails the test with the diagnostics but
// does not end it.
std::string SceneReaderTest::putScene(const std::string& name, const std::string& json) {
    scenec::Diagnostics diag;
    std::string bytes;
    const bool ok = scenec::SceneTool::compileText(json, root + name + ".json", {}, &bytes, diag);
    EXPECT_TRUE(ok) << diag.text();
    return putBytes(name, bytes);
}

std::string SceneReaderTest::putBytes(const std::string& name, const std::string& bytes) {
    const std::string full = root + name;
    auto* files = engine::FileUtils::getInstance();
    // For "ui/pic.png" this creates the "ui" directory below root. A plain file name has its last
    // slash at the end of root, so root itself is meant.
    files->createDirectory(full.substr(0, full.find_last_of('/')));
    EXPECT_TRUE(files->writeStringToFile(bytes, full)) << full;
    return full;
}

std::string SceneReaderTest::putPng(const std::string& name, int w, int h, engine::Color4B color) {
    std::vector<uint8_t> rgba;
    // Every pixel gets the same color: a 4 x 8 picture is 32 pixels, or 128 bytes.
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
    std::vector<uint8_t> png;
    EXPECT_TRUE(engine::Image::encodePNG(rgba.data(), w, h, png));
    return putBytes(name, std::string(png.begin(), png.end()));
}

std::string SceneReaderTest::putSheet(const std::string& name, const std::vector<std::string>& frameNames) {
    const std::string picture = name.substr(0, name.rfind('.')) + ".png";
    // Each frame is 2 x 2 and they lie side by side: four names give an 8 x 2 picture, with frame
    // i starting at x = 2i, so the third begins at x 4.
    putPng(picture, 2 * static_cast<int>(frameNames.size()), 2);
    std::ostringstream plist;
    // The plist names no picture; only the base name it shares with the ".png" ties the two
    // together.
    plist
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (size_t i = 0; i < frameNames.size(); ++i)
        plist << "<key>" << frameNames[i] << "</key><dict><key>x</key><integer>" << 2 * i
              << "</integer><key>y</key><integer>0</integer><key>width</key><integer>2</integer>"
                 "<key>height</key><integer>2</integer><key>offsetX</key><real>0</real><key>offsetY</key>"
                 "<real>0</real><key>originalWidth</key><integer>2</integer><key>originalHeight</key>"
                 "<integer>2</integer></dict>";
    plist << "</dict><key>metadata</key><dict><key>format</key><integer>0</integer></dict></dict></plist>";
    return putBytes(name, plist.str());
}

Node* SceneReaderTest::read(const std::string& name, Ref* owner, Fallbacks* fallbacks) {
    // The reader stays in _reader after the call, until the next read or TearDown replaces it. The
    // one fallbacks object fills all three helper roles, and null leaves them empty.
    _reader =
        lumivex::RefPtr<QORReader>::adopt(new QORReader(library.get(), fallbacks, fallbacks, fallbacks));
    return _reader->readNodeGraphFromFile(name.c_str(), owner);
}

// Skips the file system, so there is no name to look up or cache under; the window size is passed
// explicitly here.
Node* SceneReaderTest::readData(const std::string& bytes, Ref* owner, Fallbacks* fallbacks) {
    _reader =
        lumivex::RefPtr<QORReader>::adopt(new QORReader(library.get(), fallbacks, fallbacks, fallbacks));
    auto data = std::make_shared<const engine::Data>(bytes.begin(), bytes.end());
    return _reader->readNodeGraphFromData(data, owner, engine::Director::getInstance()->getWinSize());
}

} // namespace scenetest
