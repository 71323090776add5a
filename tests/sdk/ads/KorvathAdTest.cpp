/*
 * Runs KorvathAd against served archives, offered lists, saved lists and creative folders, and
 * checks its answers together with the saved list and the writable folder. An entry is three
 * strings: the app's package, the ad's id, and a location that begins as an archive address and
 * becomes a folder name once the creative is unpacked. Tests put the files and lists in place
 * before they build the KorvathAd that works on them. Where a request or download is involved they
 * poll with waitFor, since the result comes later than the call.
 */
#include "sdk/ads/KorvathAd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "host_support/JavaSide.h"
#include "sdk/core/KorvathFile.h"
#include "support/CreativeTest.h"

namespace {

namespace fs = std::filesystem;
using creativetest::CreativeTest;
using Entries = std::vector<std::vector<std::string>>;

class KorvathAdTest : public CreativeTest {};

// Follows one offer from request to unpacked folder. Two apps are offered, the installed one drops
// out, and the remaining one fills two entries, so getAdMaxNum gives 2 for a single creative.
TEST_F(KorvathAdTest, AnOfferedAppThatIsInstalledIsLeftOutAndTheOtherIsListedTwiceAndDownloaded) {
    hostsupport::JavaSide::get().addInstalledApp("com.example.installed");
    serve("other.zip", creative("other"));
    offer({{"com.example.installed", "11", address("installed.zip")},
           {"com.example.other", "12", address("other.zip")}});
    KorvathAd ad("p1");
    ad.requestAdArray("device-1");
    // The count reaches 2 when the offer is taken, but the location changes to the folder name
    // only after unpacking, so both are awaited. The count is tested first because && then keeps
    // the lambda from indexing an empty list.
    ASSERT_TRUE(waitFor([&] { return ad.getAdMaxNum() == 2 && ad.getAdDataArray()[0][2] == "other"; }));

    const std::vector<json11::Json> requests = gatewayRequests(106);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["placementId"], "p1");
    EXPECT_EQ(requests[0]["DeviceID"], "device-1");
    EXPECT_EQ(requests[0]["sdkVersion"], 2);
    EXPECT_EQ(requests[0]["launchDay"], 1);
    EXPECT_EQ(ad.getDeviceId(), "device-1");
    // The second copy of the entry is settled by the first look at its resources.
    EXPECT_EQ(savedList("p1"), (Entries{{"com.example.other", "12", "other"},
                                        {"com.example.other", "12", address("other.zip")}}));
    EXPECT_EQ(archiveRequests(), std::vector<std::string>{"other.zip"});
    EXPECT_FALSE(fs::exists(writable + "other.zip"));
    EXPECT_TRUE(fs::is_regular_file(writable + "other/QorInterstitialAd.ccbi"));
    EXPECT_EQ(KorvathFile::getInstance()->getAdPackageSet(),
              R"(["com.example.installed", "com.example.other"])");
    EXPECT_TRUE(log->contains("KorvathAd_已安装productId:com.example.installed"));
    // Each notice joins name and ad_id with a blank, so the config record's ad_id is ",12": the
    // ids with a comma before each, here a single one although the entry is listed twice.
    std::vector<std::string> notices;
    for (const auto& record : sent())
        if (record.name.find("InternalAd") != std::string::npos)
            notices.push_back(record.name + " " + record.record["ad_id"].string_value());
    EXPECT_EQ(notices, (std::vector<std::string>{"ANA_kInternalAdConfig ,12", "ANA_kInternalAdDownload 12"}));
    // Looking up slot 1 finds the folder that slot 0 unpacked and rewrites the saved location, so
    // this call has to come before the next check.
    EXPECT_FALSE(ad.getAdResData(1).is_null());
    EXPECT_EQ(savedList("p1")[1][2], "other");
}

struct ReplyCase {
    const char* name;
    std::string reply;
    bool keepsList;
    const char* logged;
};

class ListReplyTest : public KorvathAdTest, public ::testing::WithParamInterface<ReplyCase> {};

// Hands the reply straight to onAdListResponse, without a request. The saved entries hold an
// address and not a folder name, so a kept list still has a download to start.
TEST_P(ListReplyTest, AFailedRequestKeepsTheListAndAnEmptyOfferEmptiesIt) {
    serve("kept.zip", creative("kept"));
    const Entries saved = {{"com.example.kept", "5", address("kept.zip")},
                           {"com.example.kept", "5", address("kept.zip")}};
    saveList("p1", saved);
    KorvathAd ad("p1");
    ad.onAdListResponse(GetParam().reply);
    EXPECT_TRUE(log->contains(GetParam().logged));
    // An emptied list must end here: the wait further down reads the first saved entry, which
    // would not exist.
    if (!GetParam().keepsList) {
        EXPECT_EQ(ad.getAdMaxNum(), 0);
        EXPECT_EQ(savedList("p1"), Entries{});
        EXPECT_TRUE(archiveRequests().empty());
        return;
    }
    EXPECT_EQ(ad.getAdMaxNum(), 2);
    // What the kept list lacks is still downloaded (once: the doubled entry is the same address).
    ASSERT_TRUE(waitFor([&] { return savedList("p1")[0][2] == "kept"; }));
    EXPECT_EQ(archiveRequests(), std::vector<std::string>{"kept.zip"});
}

// The status has to be the number 1: the text "1" fails just like 0, and the list is kept. With
// status 1, missing or unusable data counts as an offer without ads, and the list is emptied.
const ReplyCase kReplies[] = {
    {"NetworkFail", "NETWORK_FAIL", true, "KorvathAd_发送失败1"},
    {"StatusNotOne", R"({"status":0,"data":"x"})", true, "KorvathAd_发送失败2"},
    {"StatusText", R"({"status":"1"})", true, "KorvathAd_发送失败2"},
    {"NoData", R"({"status":1})", false, "KorvathAd_没有广告"},
    {"DataNotText", R"({"status":1,"data":[1]})", false, "KorvathAd_没有广告"},
    {"DataNotJson", R"({"status":1,"data":"not a scramble"})", false, "KorvathAd_没有广告2"},
};
INSTANTIATE_TEST_SUITE_P(Replies, ListReplyTest, ::testing::ValuesIn(kReplies),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST_F(KorvathAdTest, AnAddressWhoseFolderIsThereIsStoredByNameWithoutADownload) {
    unpacked("here");
    offer({{"com.example.here", "3", address("here.zip")}});
    KorvathAd ad("p1");
    ad.requestAdArray("d");
    ASSERT_TRUE(waitFor([&] { return ad.getAdMaxNum() == 2; }));
    EXPECT_EQ(savedList("p1"),
              (Entries{{"com.example.here", "3", "here"}, {"com.example.here", "3", "here"}}));
    EXPECT_TRUE(archiveRequests().empty());
}

// In these rows a slash or backslash makes a location an address. The file name is what follows
// the last separator, and the folder name drops just the last extension, so abc.new.zip gives
// abc.new; a trailing slash leaves both empty.
TEST(KorvathAdNames, AddressesGiveTheirFileAndFolderNames) {
    struct Case {
        std::string location;
        bool address;
        std::string fileName, folderName;
    };
    const Case cases[] = {
        {"http://h/x/abc.new.zip", true, "abc.new.zip", "abc.new"},
        {"abc", false, "abc", "abc"},
        {"c:\\ads\\abc.zip", true, "abc.zip", "abc"},
        {"http://h/x/", true, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KorvathAd::isAddress(c.location), c.address) << c.location;
        EXPECT_EQ(KorvathAd::getFileName(c.location), c.fileName) << c.location;
        EXPECT_EQ(KorvathAd::getFolderName(c.location), c.folderName) << c.location;
    }
}

TEST_F(KorvathAdTest, ResourceDataListsTheTopLevelFilesByKindAndACompleteFolderOnly) {
    const std::string folder = writable + "F";
    fs::create_directories(folder + "/sub");
    // d.png is the one picture expected back: the _qorAdPng and _adIcon pictures and the file in
    // sub are there to be left out. The .ccbi file makes the folder complete but is in no group of
    // the result.
    for (const char* name : {"QorInterstitialAd.ccbi", "a.plist", "b.jpg", "c.mp3", "d.png", "x_qorAdPng.png",
                             "y_adIcon.png", "sub/e.png"})
        std::ofstream(folder + "/" + name) << name;
    saveList("p1", {{"com.example.f", "1", "F"}, {"com.example.g", "2", "G"}});
    std::ofstream(writable + "G") << "a file, no folder";
    fs::create_directories(writable + "H");
    std::ofstream(writable + "H/a.plist") << "sheet";
    KorvathAd ad("p1");
    EXPECT_EQ(
        ad.getAdResData(0).dump(),
        json11::Json(json11::Json::array{folder, json11::Json::array{"a.plist"}, json11::Json::array{"b.jpg"},
                                         json11::Json::array{"c.mp3"}, json11::Json::array{"d.png"}})
            .dump());
    EXPECT_TRUE(ad.getAdResData(1).is_null());
    EXPECT_TRUE(ad.getAdResData(-1).is_null());
    EXPECT_TRUE(ad.getAdResData(2).is_null());

    // A folder without the interstitial scene goes.
    saveList("p2", {{"com.example.h", "3", "H"}});
    KorvathAd incomplete("p2");
    EXPECT_TRUE(incomplete.getAdResData(0).is_null());
    EXPECT_FALSE(fs::exists(writable + "H"));
    EXPECT_TRUE(fs::exists(folder));
}

// Four creatives fill eight slots: three give an icon, while broken gives none and loses its
// folder during the update.
TEST_F(KorvathAdTest, IconsComeOnceEachAtTheFirstIndexOfTheirCreative) {
    for (const char* name : {"one", "two", "three"})
        unpacked(name);
    unpacked("broken", false);
    saveList("p1", {{"a", "1", "one"},
                    {"a", "1", "one"},
                    {"b", "2", "two"},
                    {"b", "2", "two"},
                    {"c", "3", "three"},
                    {"c", "3", "three"},
                    {"d", "4", "broken"},
                    {"d", "4", "broken"}});
    KorvathAd ad("p1");
    ad.updateIconCcbiPathArray();
    const std::vector<IconCcbiPathData> icons = ad.getIconCcbiPathArray();
    ASSERT_EQ(icons.size(), 3u);
    const char* names[] = {"one", "two", "three"};
    for (int i = 0; i < 3; ++i) {
        // With two slots per creative, creative i begins at 2 * i, so three is reported at 4.
        EXPECT_EQ(icons[i].adIndex, 2 * i);
        EXPECT_EQ(icons[i].iconCcbiPath, writable + names[i] + "/" + names[i] + "_adIcon.ccbi");
        EXPECT_EQ(icons[i].iconPlistPath, writable + names[i] + "/" + names[i] + "_adIcon.plist");
    }
    EXPECT_FALSE(fs::exists(writable + "broken"));
    EXPECT_EQ(ad.getIconCcbiPath(8).adIndex, -1);
}

TEST_F(KorvathAdTest, AdsIdsByIndexAreZeroOutsideTheList) {
    saveList("p1", {{"a", "7", "x"}, {"a", "7", "x"}});
    KorvathAd ad("p1");
    EXPECT_EQ(ad.getAdPlacementIdByMapIndex(-1), "0");
    EXPECT_EQ(ad.getAdPlacementIdByMapIndex(2), "0");
    EXPECT_EQ(ad.getAdPlacementIdByMapIndex(1), "7");
    EXPECT_EQ(ad.getAdPlacementIdSavedAll(), ",7,7");
    EXPECT_EQ(KorvathAd("empty").getAdPlacementIdSavedAll(), "0");
}

TEST_F(KorvathAdTest, ImpressionAndClickReportTheAdAndOpenItsStorePage) {
    hostsupport::JavaSide::get().setStaticString("common/platform", "countryCode", "FR");
    saveList("p1", {{"com.example.a", "7", "x"}, {"com.example.a", "7", "x"}});
    KorvathAd ad("p1");
    // Index 2 lies past the two entries and must report nothing, so the one impression counted
    // below comes from showAd(1).
    ad.showAd(2);
    ad.showAd(1);
    ASSERT_TRUE(peertest::settle());
    std::vector<json11::Json> reports = gatewayRequests(105);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["cmd"], "Impressions");
    EXPECT_EQ(reports[0]["adsId"], "7");
    EXPECT_EQ(reports[0]["placementId"], "p1");
    javaCalls();
    ad.clickAd(0);
    ASSERT_TRUE(peertest::settle());
    reports = gatewayRequests(105);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]["cmd"], "Click");
    const std::vector<std::string> queries = trackingQueries();
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_NE(queries[0].find("&placementId=p1&adsId=7&pn=com.example.a&lan="), std::string::npos)
        << queries[0];
    EXPECT_NE(queries[0].find("&launchDay=1&maxLevel="), std::string::npos) << queries[0];
    const std::vector<std::string> calls = javaCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "platform.showMarketForKorvath(\"com.example.a\")"),
              calls.end());
}

// Paths and archives a server could send: none of them may touch the writable folder's other
// files, and none gives the ad a creative.
TEST_F(KorvathAdTest, HostilePathsLeaveTheWritableFolderAsItWas) {
    std::ofstream(writable + "database.db") << "statistics";
    std::ofstream(writable + "PlaneDB.db") << "game";
    fs::create_directories(writable + "keep");
    std::ofstream(writable + "keep/file") << "kept";
    const std::map<std::string, std::string> files = writableFiles();
    // Without directory and extension these come down to an empty name, dots, or the name of a
    // file that exists: x/..zip leaves a single dot, h/PlaneDB.db.zip leaves PlaneDB.db. Taken as
    // a folder name, a dot would mean the writable folder itself, which must not be removed as an
    // incomplete creative.
    const std::vector<std::string> paths = {
        "",  ".zip",          "..",         "x/..zip",          "x/..",
        ".", "http://h/.zip", "PlaneDB.db", "h/PlaneDB.db.zip", "http://h/"};
    for (const std::string& path : paths) {
        saveList("p1", {{"a", "1", path}, {"a", "1", path}});
        KorvathAd ad("p1");
        EXPECT_TRUE(ad.getAdResData(0).is_null()) << path;
        EXPECT_EQ(ad.getIconCcbiPath(1).adIndex, -1) << path;
        ad.updateIconCcbiPathArray();
        ad.onAdListResponse("NETWORK_FAIL");
        // Reports a finished download that never took place, so the handler has to cope with the
        // path and no archive.
        ad.onCreativeDownloaded(0, "DOWNLOAD_SCUESS");
        EXPECT_EQ(writableFiles(), files) << path;
    }
    // A failed reply starts downloads for a kept list, yet none of these addresses may be fetched.
    EXPECT_TRUE(archiveRequests().empty());
}

TEST_F(KorvathAdTest, AnArchiveWithEntriesOutsideItsFolderIsRefusedWhole) {
    std::ofstream(writable + "database.db") << "statistics";
    const std::map<std::string, std::string> files = writableFiles();
    std::vector<creativetest::ArchiveEntry> beside = creative("ad");
    beside.push_back({"database.db", "replaced"});
    std::vector<creativetest::ArchiveEntry> other = creative("ad");
    other.push_back({"other/x.png", "png"});
    std::vector<creativetest::ArchiveEntry> climbing = creative("ad");
    // This entry begins with the right folder, so a check of the first part alone would let it
    // through; resolved, it lands one level above the writable folder.
    climbing.push_back({"ad/../../x", "out"});
    std::vector<creativetest::ArchiveEntry> absolute = creative("ad");
    absolute.push_back({writable + "x", "out"});
    const std::vector<std::vector<creativetest::ArchiveEntry>> archives = {beside, other, climbing, absolute};
    for (size_t i = 0; i < archives.size(); ++i) {
        serve("ad.zip", archives[i]);
        saveList("p1", {{"a", "1", address("ad.zip")}});
        KorvathAd ad("p1");
        ad.startDownloadTask();
        // The download succeeds and the unpacking is refused, so the wait is for the log text: the
        // location must not change to a folder name here.
        ASSERT_TRUE(waitFor(
            [&] { return log->contains("KorvathAd_startDownloadTask_responseStr:DOWNLOAD_SCUESS"); }));
        // Otherwise the next round's wait would be met by this round's text.
        log->clear();
        EXPECT_EQ(savedList("p1")[0][2], address("ad.zip")) << i;
        EXPECT_TRUE(ad.getAdResData(0).is_null()) << i;
        // The snapshot dates from before the first archive came, so the archive is taken away
        // before comparing. fs::remove accepts a file that is already gone.
        fs::remove(writable + "ad.zip");
        EXPECT_EQ(writableFiles(), files) << i;
        // writable ends in a slash, so the first parent_path merely drops that and the second
        // gives the folder above, where ad/../../x would land.
        EXPECT_FALSE(fs::exists(fs::path(writable).parent_path().parent_path() / "x")) << i;
    }
}

} // namespace
