/*
 * Gives creative tests a local server that plays both the gateways and the archive host, and
 * builds what it hands out: list replies, zip archives, compiled scenes, frame sheets and
 * pictures. A test sets a list and archives, lets the app fetch them, then compares the requests
 * the server noted and the files in the writable folder. The list reply and the archives are
 * shared between the test and the server's handler, so both sides take the same mutex. Scenes and
 * sheets refer to each other by names built from the folder name, which must stay in step.
 */
#include "support/CreativeTest.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BattleInput.h"
#include "CcbCompiler.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/network/NetworkSettings.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/support/GatewayTest.h"

namespace creativetest {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty text, the same as an empty file.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The archive is built as a file and read back into memory, then removed, so nothing of it stays
// in the folder. If it cannot be created, the test is marked as failed and an empty text returned.
std::string zipBytes(const std::string& folder, const std::vector<ArchiveEntry>& entries) {
    const fs::path path = fs::path(folder) / "archive.tmp.zip";
    zipFile zip = zipOpen(path.string().c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr);
    if (!zip) return std::string();
    for (const ArchiveEntry& entry : entries) {
        zip_fileinfo info{};
        EXPECT_EQ(zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        // An entry without bytes is still opened and closed, so it stands in the archive with
        // length zero; that is how a folder entry such as "k/" gets in.
        if (!entry.bytes.empty()) {
            EXPECT_EQ(zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())),
                      ZIP_OK);
        }
        EXPECT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    // Closing writes the zip's central directory, so the file may be read only after this.
    EXPECT_EQ(zipClose(zip, nullptr), ZIP_OK);
    std::string bytes = readAll(path);
    fs::remove(path);
    return bytes;
}

// "<target>?act=106&data=TEXT" -> TEXT
std::string dataOf(const std::string& target, int act) {
    // The "&" right after the number keeps act 10 from matching "act=106". All that follows the
    // marker is returned, so data has to be the last parameter.
    const std::string marker = "act=" + std::to_string(act) + "&data=";
    const size_t at = target.find(marker);
    return at == std::string::npos ? std::string() : target.substr(at + marker.size());
}

// With an empty member name the button is bound to no field of the root, and a test can reach it
// only by its position.
std::string controlButton(const std::string& member, const std::string& selector, int x, int y) {
    std::string text = R"({ "class": "ControlButton", )";
    if (!member.empty()) text += R"("member": { "target": "root", "name": ")" + member + R"(" }, )";
    return text + R"("properties": [
        { "name": "position", "type": "Position", "value": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(, 0] },
        { "name": "preferedSize", "type": "Size", "value": [120, 60, 0] },
        { "name": "title|1", "type": "String", "value": "B" },
        { "name": "titleTTF|1", "type": "FontTTF", "value": "Arial" },
        { "name": "titleTTFSize|1", "type": "FloatScale", "value": [20, 0] },
        { "name": "enabled", "type": "Check", "value": true },
        { "name": "ccControl", "type": "BlockControl", "value": [")" +
           selector + R"(", 1, 32] } ] })";
}

} // namespace

// Frame and design size are equal, so one design unit is one pixel and tap positions need no
// scaling. The closing step runs a frame with no time passing.
void runWindow() {
    engine::Director* director = engine::Director::getInstance();
    auto* view = engine::GLView::create("test");
    view->setFrameSize(640, 1280);
    view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);
    director->runWithScene(engine::Scene::create());
    director->step(0);
}

// Taps the middle of the node: for a size of 120 by 60 the local point (60, 30) is turned into
// world coordinates. A null node fails the test but ends only this function, so the caller carries
// on.
void tapNode(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    battleharness::BattleInput::touchDown(
        node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    battleharness::BattleInput::touchUp();
}

// The server has to run before the gateways are pointed at it, since its base address is known
// only then. The handler is set before any test body can cause a request.
void CreativeTest::SetUp() {
    AdTest::SetUp();
    engine::Director::getInstance()->reset();
    engine::NetworkSettings::reset();
    peer = std::make_unique<peertest::LocalPeer>();
    ASSERT_TRUE(peer->isRunning());
    KorvathGateways::getInstance()->reset();
    for (const char* service : gatewaytest::kServices)
        KorvathGateways::getInstance()->setBaseAddress(service, peer->base());
    // The lock is held for the whole answer, because a test may replace the list or an archive
    // while requests come in.
    peer->setHandler([this](const peertest::PeerRequest& request) {
        std::lock_guard<std::mutex> lock(_mutex);
        // Archives are matched first: "/c/a.zip" looks up "a.zip", and an unknown name gets a 404,
        // which lets a test play a failed download.
        if (request.path.compare(0, 3, "/c/") == 0) {
            auto found = _archives.find(request.path.substr(3));
            if (found == _archives.end()) return peertest::PeerReply(404, "no such archive");
            return peertest::PeerReply(200, found->second, "application/zip");
        }
        if (request.target.find("act=106") != std::string::npos)
            return peertest::PeerReply(200, _listReply, "application/json");
        // Any other request is answered with a plain success, so statistics and tracking calls do
        // not fail for want of a prepared reply.
        return peertest::PeerReply(200, "{\"status\":1}", "application/json");
    });
    log = std::make_unique<engine::LogCapture>();
    KorvathTool::SetLogMode(true);
}

// Settling comes first, while the log and the server still exist. The server's handler holds a
// pointer to this test, so the server is ended here, before the base class is torn down.
void CreativeTest::TearDown() {
    peertest::settle();
    KorvathTool::SetLogMode(false);
    log.reset();
    peer.reset();
    KorvathGateways::getInstance()->reset();
    engine::NetworkSettings::reset();
    engine::Director::getInstance()->reset();
    AdTest::TearDown();
}

// The list is encrypted as JSON text and put as a string into the outer reply. No lock is taken
// here, because listReply takes it and a std::mutex must not be locked twice by one thread.
void CreativeTest::offer(const std::vector<Offer>& offers) {
    json11::Json::array list;
    for (const Offer& o : offers)
        list.push_back(
            json11::Json::object{{"productId", o.productId}, {"adsId", o.adsId}, {"Path", o.path}});
    const std::string data = KorvathTool::getInstance()->encrypt(json11::Json(list).dump());
    listReply(json11::Json(json11::Json::object{{"status", 1}, {"data", data}}).dump());
}

// The body is served exactly as given, so a test can also hand out a malformed or refused reply.
void CreativeTest::listReply(const std::string& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    _listReply = body;
}

// The archive is built before the lock is taken, so the handler waits only for the assignment.
// Serving a name again replaces its archive.
void CreativeTest::serve(const std::string& name, const std::vector<ArchiveEntry>& entries) {
    const std::string bytes = zipBytes(directory, entries);
    std::lock_guard<std::mutex> lock(_mutex);
    _archives[name] = bytes;
}

std::string CreativeTest::address(const std::string& name) const {
    return peer->base() + "/c/" + name;
}

std::vector<json11::Json> CreativeTest::gatewayRequests(int act) const {
    std::vector<json11::Json> out;
    for (const peertest::PeerRequest& request : peer->requests()) {
        if (request.path != "/newPush/www/wwwroot/gateway.php") continue;
        const std::string data = dataOf(request.target, act);
        if (data.empty()) continue;
        std::string error;
        // A request whose data does not parse is still added, as a null value, and fails the test;
        // the number of results thus stays the number of requests with that act.
        out.push_back(json11::Json::parse(KorvathTool::getInstance()->decrypt(data), error));
        EXPECT_TRUE(error.empty()) << request.target;
    }
    return out;
}

std::vector<std::string> CreativeTest::trackingQueries() const {
    std::vector<std::string> out;
    for (const peertest::PeerRequest& request : peer->requests()) {
        if (request.path != "/adtrack/www/wwwroot/push/tracking.php") continue;
        const size_t mark = request.target.find('?');
        // A request without a query is kept as an empty text, so it still counts.
        out.push_back(mark == std::string::npos ? std::string() : request.target.substr(mark + 1));
    }
    return out;
}

std::vector<std::string> CreativeTest::archiveRequests() const {
    std::vector<std::string> out;
    for (const peertest::PeerRequest& request : peer->requests())
        if (request.path.compare(0, 3, "/c/") == 0) out.push_back(request.path.substr(3));
    return out;
}

bool CreativeTest::waitFor(const std::function<bool()>& condition) {
    return peertest::pumpUntil(condition, 20);
}

// For folder "k" this gives "k/k_adIcon.ccbi", "k/a.png" and so on. An incomplete creative lacks
// only the interstitial scene. The folder entry must stay first, because writeUnpacked makes the
// folder when it meets that entry and the files after it need it.
std::vector<ArchiveEntry> CreativeTest::creative(const std::string& folder, bool complete) {
    const std::string top = folder + "/";
    std::vector<ArchiveEntry> entries = {
        {top, ""},
        {top + folder + "_adIcon.ccbi", iconScene(folder, 100)},
        {top + folder + "_adIcon.plist", sheet(folder + "_icon", folder + "_adIcon.png")},
        {top + folder + "_adIcon.png", png(16, 16)},
        {top + "a.plist", sheet(folder + "_a", "a.png")},
        {top + "a.png", png(16, 16)},
        {top + "b.jpg", png(8, 8)},
        {top + "c.mp3", "sound"},
    };
    if (complete) entries.push_back({top + "QorInterstitialAd.ccbi", interstitialScene()});
    return entries;
}

void CreativeTest::unpacked(const std::string& folder, bool complete) {
    writeUnpacked(writable, folder, complete);
}

// Writes the same entries that an archive would hold, so unpacked and downloaded creatives can be
// compared. Nothing is deleted: an incomplete creative written over a complete one leaves the old
// interstitial scene in place.
void writeUnpacked(const std::string& writable, const std::string& folder, bool complete) {
    for (const ArchiveEntry& entry : CreativeTest::creative(folder, complete)) {
        const fs::path path = fs::path(writable) / entry.name;
        if (entry.name.back() == '/') {
            fs::create_directories(path);
            continue;
        }
        std::ofstream(path, std::ios::binary) << entry.bytes;
    }
}

// A source that does not compile fails the test with the first error, or with the source itself
// when no error was given.
std::string CreativeTest::compile(const std::string& source) {
    std::vector<uint8_t> bytes;
    std::vector<std::string> errors;
    EXPECT_TRUE(ccbc::CcbCompiler::compileToBytes(source, bytes, errors))
        << (errors.empty() ? source : errors.front());
    return std::string(bytes.begin(), bytes.end());
}

// The three buttons lie far enough apart that their 120 by 60 areas do not overlap, so a tap on
// one cannot hit another. The one for onUrlClick has no member name.
std::string CreativeTest::interstitialScene() {
    return compile(R"({
  "sequences": [ { "name": "open", "id": 0, "duration": 0.2 }, { "name": "close", "id": 1, "duration": 0.2 } ],
  "autoPlay": "open",
  "root": { "class": "QorInterstitialAd",
    "properties": [ { "name": "contentSize", "type": "Size", "value": [640, 1280, 0] } ],
    "children": [
      { "class": "Node", "member": { "target": "root", "name": "ndBg" },
        "properties": [ { "name": "contentSize", "type": "Size", "value": [320, 320, 0] } ] },
      { "class": "Layer", "member": { "target": "root", "name": "layerWrapper" },
        "properties": [ { "name": "contentSize", "type": "Size", "value": [1280, 1280, 0] } ],
        "children": [
          )" + controlButton("btnClose", "onCloseClick", 580, 1200) +
                   ",\n" + controlButton("btnDownload", "onDownloadClick", 320, 200) + ",\n" +
                   controlButton("", "onUrlClick", 100, 100) + R"(,
          { "class": "Node", "member": { "target": "root", "name": "nodeTableView" },
            "properties": [ { "name": "position", "type": "Position", "value": [20, 400, 0] },
                            { "name": "contentSize", "type": "Size", "value": [600, 200, 0] } ] } ] } ] } })");
}

// The sprite's frame, "k_icon" for folder "k", is the name creative gives the icon's sheet; change
// one and the other must follow. Unlike the interstitial scene, this one names no sequence to play
// by itself.
std::string CreativeTest::iconScene(const std::string& folder, int width) {
    const std::string w = std::to_string(width);
    return compile(R"({
  "sequences": [ { "name": "open", "id": 0, "duration": 0.5 } ],
  "root": { "class": ")" +
                   folder + R"(_adIcon",
    "properties": [ { "name": "contentSize", "type": "Size", "value": [)" +
                   w + ", " + w + R"(, 0] } ],
    "children": [ { "class": "Sprite", "properties": [
      { "name": "displayFrame", "type": "SpriteFrame", "value": ["", ")" +
                   folder + R"(_icon"] } ] } ] } })");
}

std::string CreativeTest::listScene(int width) {
    return compile(R"({
  "root": { "class": "KorvathTableViewLayer",
    "properties": [ { "name": "contentSize", "type": "Size", "value": [)" +
                   std::to_string(width) + R"(, 200, 0] } ],
    "children": [ { "class": "Node", "member": { "target": "root", "name": "nodeSlide" },
      "properties": [ { "name": "contentSize", "type": "Size", "value": [)" +
                   std::to_string(width) + R"(, 200, 0] } ] } ] } })");
}

// Only the cell takes the given width; the icon's node stays 200 by 200, so a narrower cell is
// overhung by it.
std::string CreativeTest::cellScene(int width) {
    return compile(R"({
  "root": { "class": "KorvathTableViewCell",
    "properties": [ { "name": "contentSize", "type": "Size", "value": [)" +
                   std::to_string(width) + R"(, 200, 0] } ],
    "children": [ { "class": "Node", "member": { "target": "root", "name": "nodeIconAd" },
      "properties": [ { "name": "contentSize", "type": "Size", "value": [200, 200, 0] } ] } ] } })");
}

// The single frame covers 16 by 16 pixels from the corner, so the texture must be at least that
// large, as the pictures creative pairs with it are.
std::string CreativeTest::sheet(const std::string& frameName, const std::string& textureFile) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict><key>)" +
           frameName + R"(</key><dict><key>frame</key><string>{{0,0},{16,16}}</string>
<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{16,16}</string></dict></dict>
<key>metadata</key><dict><key>format</key><integer>1</integer><key>textureFileName</key><string>)" +
           textureFile + R"(</string></dict></dict></plist>)";
}

std::string CreativeTest::png(int width, int height) {
    // Four bytes for each pixel, all 200, give an even, partly transparent grey; 16 by 16 takes
    // 1024 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
    std::vector<uint8_t> out;
    EXPECT_TRUE(engine::Image::encodePNG(rgba.data(), width, height, out));
    return std::string(out.begin(), out.end());
}

// Stores the list directly, without a gateway reply. Entries may differ in length, so a test can
// also save ones that are too short.
void CreativeTest::saveList(const std::string& placementId,
                            const std::vector<std::vector<std::string>>& entries) {
    json11::Json::array list;
    for (const auto& entry : entries)
        list.push_back(json11::Json(entry));
    KorvathFile::getInstance()->setAdDataArrayString(placementId, json11::Json(list).dump());
}

// Text that is empty or does not parse gives an empty list, not a failure, and an item that is not
// a string comes back as an empty text.
std::vector<std::vector<std::string>> CreativeTest::savedList(const std::string& placementId) {
    std::string error;
    const json11::Json saved =
        json11::Json::parse(KorvathFile::getInstance()->getAdDataArrayString(placementId), error);
    std::vector<std::vector<std::string>> out;
    for (const json11::Json& entry : saved.array_items()) {
        std::vector<std::string> texts;
        for (const json11::Json& item : entry.array_items())
            texts.push_back(item.string_value());
        out.push_back(texts);
    }
    return out;
}

// Keys are paths relative to the writable folder. Folders are listed too, so an empty one left
// behind shows up, and the sorted map makes comparisons independent of the order in which the disk
// lists them.
std::map<std::string, std::string> CreativeTest::writableFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(writable)) {
        const std::string name = fs::relative(item.path(), writable).string();
        files[name] = item.is_directory() ? "<folder>" : readAll(item.path());
    }
    return files;
}

} // namespace creativetest
