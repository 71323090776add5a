/*
 * A Downloader fetches from a local HTTP peer whose replies the tests script, and the fixture
 * turns its callbacks into a list of Report entries. A test queues its tasks, waits in finished(),
 * which pumps until nothing is pending, and only then reads the reports and the disk. The director
 * and NetworkSettings are shared global state, so both are reset before and after each test, and
 * each test works in a fresh directory.
 */
#include "engine/network/Downloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/network/NetworkSettings.h"
#include "support/AppTest.h"
#include "support/LocalPeer.h"

namespace {

namespace fs = std::filesystem;
using peertest::LocalPeer;
using peertest::PeerReply;
using peertest::PeerRequest;

// Reads in binary so that the comparison is byte for byte. A file that cannot be opened gives an
// empty string, so only an exists() check tells a missing file from an empty one.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// One callback, flattened. The byte counts are filled only for "progress" and the code only for
// "error"; otherwise they stay zero.
struct Report {
    std::string kind; // "progress", "success", "error"
    std::string identifier;
    int64_t received = 0;
    int64_t expected = 0;
    int code = 0;
    std::thread::id thread;
};

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::NetworkSettings::reset();
        directory = apptest::freshDirectory("downloader");
        downloader = std::make_unique<engine::Downloader>();
        // The handlers append to reports without a lock, which holds as long as they run on the
        // thread that pumps. The recorded thread id lets a test check exactly that.
        downloader->onTaskProgress = [this](const engine::DownloadTask& task, int64_t, int64_t received,
                                            int64_t expected) {
            reports.push_back(
                {"progress", task.identifier, received, expected, 0, std::this_thread::get_id()});
        };
        downloader->onFileTaskSuccess = [this](const engine::DownloadTask& task) {
            reports.push_back({"success", task.identifier, 0, 0, 0, std::this_thread::get_id()});
        };
        downloader->onTaskError = [this](const engine::DownloadTask& task, int code, int,
                                         const std::string&) {
            reports.push_back({"error", task.identifier, 0, 0, code, std::this_thread::get_id()});
        };
    }
    void TearDown() override {
        // The downloader goes first, while the director and settings it worked with are still
        // untouched and before its folder is deleted.
        downloader.reset();
        engine::NetworkSettings::reset();
        engine::Director::getInstance()->reset();
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(directory, ec);
    }
    // True once no task is pending, whether the tasks succeeded or failed, so the outcome still
    // has to be read from reports.
    bool finished() {
        return peertest::pumpUntil([this] { return downloader->pendingCount() == 0; });
    }

    std::string directory;
    std::unique_ptr<engine::Downloader> downloader;
    std::vector<Report> reports;
};

TEST_F(DownloaderTest, AFileArrivesWholeUnderItsPathWithProgressOnTheEngineThread) {
    LocalPeer peer;
    const std::string payload(200 * 1024, 'p');
    peer.setHandler([payload](const PeerRequest&) { return PeerReply{200, payload, "application/zip"}; });
    const std::string path = directory + "/ad_83.zip";
    downloader->createDownloadFileTask(peer.base() + "/ad_83.zip", path, "abcde");
    ASSERT_TRUE(finished());

    EXPECT_EQ(contentOf(path), payload);
    EXPECT_FALSE(fs::exists(path + ".download"));
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.back().kind, "success");
    EXPECT_EQ(reports.back().identifier, "abcde");
    // Success is the last report, so the one before it is the final progress, which must already
    // show the full 204800 bytes both received and expected.
    const Report& lastProgress = reports[reports.size() - 2];
    EXPECT_EQ(lastProgress.kind, "progress");
    EXPECT_EQ(lastProgress.received, static_cast<int64_t>(payload.size()));
    EXPECT_EQ(lastProgress.expected, static_cast<int64_t>(payload.size()));
    for (const Report& report : reports)
        EXPECT_EQ(report.thread, std::this_thread::get_id());
}

TEST_F(DownloaderTest, AFailedDownloadLeavesNoFile) {
    LocalPeer peer;
    peer.setHandler([](const PeerRequest&) { return PeerReply{404, "no such creative"}; });
    const std::string path = directory + "/missing.zip";
    downloader->createDownloadFileTask(peer.base() + "/missing.zip", path, "id404");
    // The peer would answer 404 here too, but the target folder does not exist, and the test
    // expects that file error to be the one reported.
    downloader->createDownloadFileTask(peer.base() + "/x.zip", directory + "/no folder/x.zip", "nodir");
    ASSERT_TRUE(finished());

    // Exactly two: a failed task sends a single error and no progress, and the errors arrive in
    // the order the tasks were queued.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kind, "error");
    EXPECT_EQ(reports[0].code, engine::Downloader::kErrorNetwork);
    EXPECT_EQ(reports[1].kind, "error");
    EXPECT_EQ(reports[1].code, engine::Downloader::kErrorFile);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".download"));
}

TEST_F(DownloaderTest, OnlyA2xxReplyIsAFile) {
    LocalPeer peer;
    peer.setHandler([](const PeerRequest& request) {
        if (request.path == "/moved.zip") {
            PeerReply moved(302, "see elsewhere");
            // Following this redirect would reach /elsewhere.zip, which the handler answers with
            // 204, a success. The expected error therefore proves that the redirect is not
            // followed.
            moved.headers = {{"Location", "/elsewhere.zip"}};
            return moved;
        }
        if (request.path == "/cached.zip") return PeerReply{304};
        return PeerReply{204};
    });
    for (const std::string name : {"moved.zip", "cached.zip"}) {
        reports.clear();
        const std::string path = directory + "/" + name;
        downloader->createDownloadFileTask(peer.base() + "/" + name, path, name);
        ASSERT_TRUE(finished()) << name;
        // Stops the test before back() is called on an empty vector.
        ASSERT_FALSE(reports.empty()) << name;
        EXPECT_EQ(reports.back().kind, "error") << name;
        EXPECT_EQ(reports.back().code, engine::Downloader::kErrorNetwork) << name;
        EXPECT_FALSE(fs::exists(path)) << name;
        EXPECT_FALSE(fs::exists(path + ".download")) << name;
    }
    // An empty file is still a file when the reply says so.
    reports.clear();
    // This path falls through to the 204 reply: no body, but a 2xx status, so a file of zero bytes
    // must be created.
    downloader->createDownloadFileTask(peer.base() + "/empty.zip", directory + "/empty.zip", "empty");
    ASSERT_TRUE(finished());
    EXPECT_EQ(reports.back().kind, "success");
    EXPECT_TRUE(fs::exists(directory + "/empty.zip"));
}

TEST_F(DownloaderTest, AFileAboveTheCapFails) {
    // Works on a copy and hands it back whole, so the other settings keep their values. It is in
    // place before the task is created, and TearDown undoes it.
    engine::NetworkSettings settings = engine::NetworkSettings::get();
    settings.maxDownloadBytes = 1024;
    engine::NetworkSettings::set(settings);
    LocalPeer peer;
    peer.setHandler([](const PeerRequest&) { return PeerReply{200, std::string(4096, 'z')}; });
    const std::string path = directory + "/big.zip";
    downloader->createDownloadFileTask(peer.base() + "/big.zip", path, "big");
    ASSERT_TRUE(finished());
    ASSERT_FALSE(reports.empty());
    // Progress may be reported before the limit is hit, so only the last entry is checked: 4096
    // bytes against a cap of 1024.
    EXPECT_EQ(reports.back().kind, "error");
    EXPECT_EQ(reports.back().code, engine::Downloader::kErrorTooLarge);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DownloaderTest, HandlersSetLaterTakeTheLaterReports) {
    LocalPeer peer;
    downloader->createDownloadFileTask(peer.base() + "/a.zip", directory + "/a.zip", "first");
    std::vector<std::string> later;
    // This replaces the fixture's handler after the task was queued. The report must still go to
    // the new one, so the handler is looked up on delivery, which happens inside finished() while
    // later is still in scope.
    downloader->onFileTaskSuccess = [&later](const engine::DownloadTask& task) {
        later.push_back(task.identifier);
    };
    ASSERT_TRUE(finished());
    EXPECT_EQ(later, std::vector<std::string>{"first"});
}

} // namespace
