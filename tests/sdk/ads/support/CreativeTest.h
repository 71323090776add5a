#pragma once
// In-house ad tests: an ad test (AdTest) whose gateways all point at a local peer on 127.0.0.1
// that answers the ad-list requests with the offers a test sets and serves creative archives
// under "/c/<file name>", and a writer of creatives: complete ones (an interstitial scene with
// the names the views bind, an icon scene and sheet, sheets, pictures and sounds), incomplete
// and hostile ones, as archives or already unpacked in the writable folder.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Log.h"
#include "support/AdTest.h"
#include "support/LocalPeer.h"

namespace engine {
class Node;
}

namespace creativetest {

struct ArchiveEntry {
    std::string name; // a folder's name ends in "/"
    std::string bytes;
};

struct Offer {
    std::string productId;
    std::string adsId;
    std::string path; // the archive's address, as the server sends it
};

// A 640 x 1280 window with an empty running scene, as the in-house layers show over.
void runWindow();
// A finger down and up at the middle of the node, through the engine's touch input.
void tapNode(engine::Node* node);

// A creative's files (CreativeTest::creative) written unpacked into a writable folder.
void writeUnpacked(const std::string& writable, const std::string& folder, bool complete = true);

class CreativeTest : public adtest::AdTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // --- the peer -------------------------------------------------------------------------------
    // The next ad-list replies offer these (status 1, the offers scrambled in "data").
    void offer(const std::vector<Offer>& offers);
    // The next ad-list replies are this text as it is.
    void listReply(const std::string& body);
    // Serves an archive under "/c/<name>".
    void serve(const std::string& name, const std::vector<ArchiveEntry>& entries);
    // The address of a served archive.
    std::string address(const std::string& name) const;
    // The gateway requests of one act (106, 105) so far, their data unscrambled; the tracking
    // page's queries as they came.
    std::vector<json11::Json> gatewayRequests(int act) const;
    std::vector<std::string> trackingQueries() const;
    std::vector<std::string> archiveRequests() const;
    // Runs frames until the condition holds; false after a bounded wait.
    bool waitFor(const std::function<bool()>& condition);

public:
    // --- creatives ------------------------------------------------------------------------------
    // A creative's files under its top folder: complete, or without the interstitial scene.
    static std::vector<ArchiveEntry> creative(const std::string& folder, bool complete = true);
    // The same written unpacked into the writable folder.
    void unpacked(const std::string& folder, bool complete = true);
    // Scene files of the views, compiled.
    static std::string interstitialScene();
    static std::string iconScene(const std::string& folder, int width);
    static std::string listScene(int width);
    static std::string cellScene(int width);
    // A sheet of one frame named after the sheet, over a picture of that name with ".png".
    static std::string sheet(const std::string& frameName, const std::string& textureFile);
    static std::string png(int width, int height);
    static std::string compile(const std::string& source);

    // A saved ad list of a placement, written as the service writes it.
    static void saveList(const std::string& placementId,
                         const std::vector<std::vector<std::string>>& entries);
    static std::vector<std::vector<std::string>> savedList(const std::string& placementId);

protected:
    // Every file under the writable folder with its bytes.
    std::map<std::string, std::string> writableFiles() const;

    std::unique_ptr<peertest::LocalPeer> peer;
    std::unique_ptr<engine::LogCapture> log;

private:
    mutable std::mutex _mutex;
    std::string _listReply = "{\"status\":1}";
    std::map<std::string, std::string> _archives; // name -> zip bytes
};

} // namespace creativetest
