#include "sdk/core/KorvathDownloads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GatewayTest.h"

namespace {

namespace fs = std::filesystem;
using peertest::PeerReply;
using peertest::PeerRequest;

class KorvathDownloadsTest : public gatewaytest::GatewayTest {};

TEST_F(KorvathDownloadsTest, AnIdentifierStillPendingIsDrawnAgainSoEachResultReachesItsCaller) {
    // The first two draws collide; the third is new.
    std::vector<std::string> draws = {"same1", "same1", "other"};
    size_t next = 0;
    KorvathDownloads downloads(false, [&draws, &next] { return draws[next++ % draws.size()]; });
    peer->setHandler([](const PeerRequest& request) {
        return request.path == "/missing.zip" ? PeerReply{404, "no"}
                                              : PeerReply{200, "file", "application/zip"};
    });
    std::vector<std::string> first, second;
    downloads.downloadFile(peer->base() + "/missing.zip", writable + "a.zip",
                           [&first](const std::string& t) { first.push_back(t); });
    downloads.downloadFile(peer->base() + "/present.zip", writable + "b.zip",
                           [&second](const std::string& t) { second.push_back(t); });
    EXPECT_EQ(next, 3u);
    ASSERT_TRUE(peertest::pumpUntil([&] { return !first.empty() && !second.empty(); }));
    EXPECT_EQ(first, std::vector<std::string>{"DOWNLOAD_FAIL"});
    EXPECT_EQ(second, std::vector<std::string>{"DOWNLOAD_SCUESS"});
    EXPECT_TRUE(log->contains("identifier(same1)"));
    EXPECT_TRUE(log->contains("Download success [other]."));
}

TEST_F(KorvathDownloadsTest, ALinkInsideTheWritableFolderDoesNotLeadOutOfIt) {
    const std::string outside = directory + "/outside";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, writable + "link");
    EXPECT_FALSE(KorvathDownloads::isInsideWritableFolder(writable + "link/ad.zip"));
    EXPECT_TRUE(KorvathDownloads::isInsideWritableFolder(writable + "ads/new/ad.zip"));
    EXPECT_FALSE(KorvathDownloads::isInsideWritableFolder(writable + "ads/../../ad.zip"));

    KorvathDownloads downloads(true, [] { return std::string("abcde"); });
    std::vector<std::string> texts;
    downloads.downloadFile(peer->base() + "/ad.zip", writable + "link/ad.zip",
                           [&texts](const std::string& t) { texts.push_back(t); });
    ASSERT_TRUE(peertest::pumpUntil([&texts] { return !texts.empty(); }));
    EXPECT_EQ(texts, std::vector<std::string>{"DOWNLOAD_FAIL"});
    EXPECT_EQ(peer->requestCount(), 0u);
    EXPECT_TRUE(fs::is_empty(outside));
}

} // namespace
