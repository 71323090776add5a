// The ad configuration read into pools, strategies, bidders and pages, and the ad-id table;
// the sample configuration of the app's assets read the same way.
#include <gtest/gtest.h>

#include <json11.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdAuction.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdCheckChain.h"
#include "sdk/ads/AdIdInfo.h"
#include "sdk/ads/AdPage.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdPoolItem.h"
#include "sdk/ads/AdPoolPreloader.h"
#include "sdk/ads/AdPreloader.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdUtilsReader.h"
#include "sdk/ads/PreloadStrategy.h"
#include "sdk/core/KorvathFile.h"
#include "support/AdTest.h"

namespace {

using ad::AdUtilsReader;
using Strings = std::vector<std::string>;

// The function returns a value, so it cannot use ASSERT, which needs a void function. On bad text
// the test is marked failed but goes on with a null Json, whose object_items() is an empty map.
json11::Json parse(const std::string& text) {
    std::string error;
    const json11::Json parsed = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return parsed;
}

// Two pools with equal values across them, a strategy per pool, a bidder network and pages
// naming pools, the bidder network, both, and nothing known.
const char* kInterstitials = R"({
  "pools": {
    "admob": {"a_low": 1, "a_top": 5, "a_tie": 3},
    "korvath": {"k_tie": 3},
    "unity": {"u_tie": 3, "u_text": "9"}
  },
  "pools_load_strategy": {
    "admob": {"root": "a_top", "strategy": {
      "a_top": {"platform": "admob", "fail": 1, "fail_next": "a_tie"},
      "a_tie": {"platform": "admob", "fail": 1, "fail_next": "a_low"},
      "a_low": {"platform": "admob"}}},
    "korvath": {"root": "k_tie", "strategy": {"k_tie": {"platform": "korvath"}}},
    "unity": {"root": "u_tie", "strategy": {"u_tie": {"platform": "unity"}, "u_text": {"platform": "unity"}}},
    "ghost": {"root": "g", "strategy": {"g": {"platform": "admob"}}}
  },
  "bidders": {"facebook": {"fb_b1": 0, "fb_b2": 0}},
  "pages": {
    "inter_win": {"ctrl": {"level": 2}, "pools": ["facebook", "admob", "korvath", 7, "nobody"]},
    "bidOnly": {"ctrl": {}, "pools": ["facebook"]},
    "broken": {"pools": ["admob"]}
  }
})";

class AdUtilsReaderTest : public adtest::AdTest {
protected:
    // Both switches sit on shared instances and change what the reader builds, so each test sets
    // them to known values before it reads anything. Log mode is on because several tests look for
    // the reader's log lines.
    void SetUp() override {
        AdTest::SetUp();
        KorvathTool::SetLogMode(true);
        ad::AdUtils::shared()->interstitialAdActivate = true;
        ad::AdUtilsBanner::getInstance()->setFacebookRefreshWith120Second(false);
    }
    void TearDown() override {
        // One test turns the in-house interstitials off; this puts them back even if that test
        // stops at a failed check.
        ad::AdUtils::shared()->interstitialAdActivate = true;
        AdTest::TearDown();
    }
    // A reader over the section, read as a controller reads it.
    static AdUtilsReader* read(ad::AdShowType type, const std::string& text) {
        // The parsed Json is a temporary that ends with this statement, so the reads below work
        // from what the reader took over here.
        AdUtilsReader* reader = AdUtilsReader::create(type, parse(text).object_items());
        // The order matters. Strategies attach to pools already read, and one without a pool is
        // dropped; pages come last because they look up pools and bidders by name.
        reader->readPoolInfo();
        reader->readStrategyInfo();
        reader->readBiddersInfo();
        reader->readPageInfo();
        return reader;
    }
    // Writes each item as pool/key=value, so one comparison checks the order, the owning pool and
    // the parsed value together.
    static Strings keys(const engine::Vector<ad::AdPoolItem*>& items) {
        Strings out;
        for (const ad::AdPoolItem* item : items)
            out.push_back(item->poolName + "/" + item->adKey + "=" + std::to_string(item->value));
        return out;
    }
    // Takes any container whose entries are pairs and keeps its iteration order, which is why the
    // expected lists are written in key order and not in the order of the configuration.
    template <class M> static Strings names(const M& map) {
        Strings out;
        for (const auto& entry : map)
            out.push_back(entry.first);
        return out;
    }
    static Strings bidderKeys(const engine::Vector<ad::AdBidder*>& bidders) {
        Strings out;
        for (const ad::AdBidder* bidder : bidders)
            out.push_back(bidder->getAdapter()->getAdKey());
        return out;
    }
    engine::LogCapture log;
};

TEST_F(AdUtilsReaderTest, TheSectionNamesFollowTheShowType) {
    EXPECT_EQ(AdUtilsReader::getAdTypeKeyString(ad::AdShowType_Interstitial), "interstitials");
    EXPECT_EQ(AdUtilsReader::getAdTypeKeyString(ad::AdShowType_Banner), "banners");
    EXPECT_EQ(AdUtilsReader::getAdTypeKeyString(ad::AdShowType_Video), "videos");
    EXPECT_EQ(AdUtilsReader::getAdTypeKeyString(ad::AdShowType_Unknown), "");
}

TEST_F(AdUtilsReaderTest, PoolsHoldTheirKeysInKeyOrderAndAllItemsRankByValueThenPoolThenKey) {
    AdUtilsReader* reader = read(ad::AdShowType_Interstitial, kInterstitials);
    EXPECT_EQ(names(reader->pools), (Strings{"admob", "korvath", "unity"}));
    // The configuration lists a_top before a_tie, but json11 keeps an object's members in a map
    // sorted by key, so the written order is lost on parsing.
    EXPECT_EQ(keys(reader->pools.at("admob")->items),
              (Strings{"admob/a_low=1", "admob/a_tie=3", "admob/a_top=5"}));
    // The three items of value 3 fall back to the pool name: admob, korvath, unity. The text "9"
    // is not a number and reads as 0, so u_text comes last, even behind a_low with 1.
    EXPECT_EQ(keys(reader->sortedItems), (Strings{"admob/a_top=5", "admob/a_tie=3", "korvath/k_tie=3",
                                                  "unity/u_tie=3", "admob/a_low=1", "unity/u_text=0"}));
    EXPECT_EQ(reader->allItems.size(), 6u);
}

TEST_F(AdUtilsReaderTest, EachStrategyGivesItsPoolAPreloaderAndAnAdapterPerEntry) {
    AdUtilsReader* reader = read(ad::AdShowType_Interstitial, kInterstitials);
    for (const char* pool : {"admob", "korvath", "unity"}) {
        ad::AdPoolPreloader* preloader = reader->pools.at(pool)->getPreloader();
        ASSERT_NE(preloader, nullptr) << pool;
        // Reading only builds the preloaders; no load has started yet.
        EXPECT_FALSE(preloader->isBusy());
    }
    EXPECT_EQ(reader->pools.at("admob")->getPreloader()->getStrategy()->root, "a_top");
    ad::AdAdapterFactory* factory = ad::AdAdapterFactory::getInstance();
    ASSERT_NE(factory->getAdapter("a_low"), nullptr);
    // The ad type follows from the strategy's platform and the section's show type together. The
    // in-house platform below gets its native type although it stands in the interstitial section.
    EXPECT_EQ(factory->getAdapter("a_low")->getAdType(), ad::AdType_Interstitial_Admob);
    EXPECT_EQ(factory->getAdapter("k_tie")->getAdType(), ad::AdType_Native_Korvath);
    EXPECT_EQ(factory->getAdapter("g"), nullptr) << "a strategy for no pool is left out";
    EXPECT_TRUE(log.contains("AdUtilsReader[interstitials]::加载策略[ghost]没有对应的pool"));
}

TEST_F(AdUtilsReaderTest, PagesTakeTheirPoolsAndBiddersInConfigurationOrderAndSkipUnknownNames) {
    AdUtilsReader* reader = read(ad::AdShowType_Interstitial, kInterstitials);
    // "broken" has pools but no ctrl and is left out as a whole, with a log line.
    EXPECT_EQ(names(reader->pages), (Strings{"bidOnly", "inter_win"}));
    EXPECT_TRUE(log.contains("AdUtilsReader[interstitials]::page[broken]缺少ctrl或pools"));
    ad::AdPage* win = reader->pages.at("inter_win");
    EXPECT_EQ(win->name, "inter_win");
    // Of the five names in the list, "facebook" is a bidder network and goes to the bidders, while
    // the number 7 and "nobody" are skipped without harming the rest of the page.
    EXPECT_EQ(names(win->pools), (Strings{"admob", "korvath"}));
    EXPECT_EQ(bidderKeys(win->bidders), (Strings{"fb_b1", "fb_b2"}));
    ASSERT_NE(win->checkChain, nullptr);
    // The page's ctrl names only the level; the gap checker is added without being configured
    // there.
    EXPECT_EQ(win->checkChain->getCheckers().size(), 2u) << "the level and the global gap";
    ad::AdPage* bidOnly = reader->pages.at("bidOnly");
    EXPECT_TRUE(bidOnly->pools.empty());
    EXPECT_EQ(bidderKeys(bidOnly->bidders), (Strings{"fb_b1", "fb_b2"}));
    EXPECT_EQ(reader->biddersByNetwork.size(), 1u);
    EXPECT_EQ(bidderKeys(reader->bidders), (Strings{"fb_b1", "fb_b2"}));
}

TEST_F(AdUtilsReaderTest, WithTheInHouseInterstitialsOffTheirPoolIsNoPartOfAnyPage) {
    // Must be set before read(), because the pages collect their pools while they are read.
    ad::AdUtils::shared()->interstitialAdActivate = false;
    AdUtilsReader* reader = read(ad::AdShowType_Interstitial, kInterstitials);
    EXPECT_EQ(names(reader->pages.at("inter_win")->pools), (Strings{"admob"}));
    EXPECT_TRUE(reader->pools.contains("korvath")) << "the pool itself is still read";
}

TEST_F(AdUtilsReaderTest, FacebookBannerBiddersAreLevelOnlyUnlessTheirBannersRefreshEvery120Seconds) {
    const std::string banners = R"({"pools": {}, "pools_load_strategy": {},
        "bidders": {"facebook": {"fb_banner": 0}, "pangle": {"pg_banner": 0}},
        "pages": {"banner": {"ctrl": {}, "pools": ["facebook", "pangle"]}}})";
    AdUtilsReader* reader = read(ad::AdShowType_Banner, banners);
    // Stops the test here if a network is missing, since front() on an empty list below would be
    // undefined.
    ASSERT_EQ(reader->bidders.size(), 2u);
    EXPECT_TRUE(reader->biddersByNetwork["facebook"].front()->isLevelOnly());
    EXPECT_FALSE(reader->biddersByNetwork["pangle"].front()->isLevelOnly());
    // The section is read anew after the switch, so this checks the value the reader gives a new
    // bidder, not a change to one that already exists.
    ad::AdUtilsBanner::getInstance()->setFacebookRefreshWith120Second(true);
    reader = read(ad::AdShowType_Banner, banners);
    EXPECT_FALSE(reader->biddersByNetwork["facebook"].front()->isLevelOnly());
}

TEST_F(AdUtilsReaderTest, MissingSectionsAreLoggedAndLeaveNothingBehind) {
    AdUtilsReader* reader = read(ad::AdShowType_Video, "{}");
    EXPECT_TRUE(reader->pools.empty());
    EXPECT_TRUE(reader->pages.empty());
    EXPECT_TRUE(reader->bidders.empty());
    // "bidders" is not in this list because a section may do without it.
    for (const char* key : {"pools", "pools_load_strategy", "pages"})
        EXPECT_TRUE(log.contains(std::string("AdUtilsReader[videos]::缺少对象") + key)) << key;
}

TEST_F(AdUtilsReaderTest, TheAdIdTableTakesInterstitialsFirstAndEitherBidderForm) {
    // a_top stands in two sections, with 5 among the interstitials and 7 among the banners, to
    // show which entry wins. The two bidder forms are an object with ids as keys and a plain
    // string holding a single id.
    const json11::Json ad = parse(std::string(R"({"interstitials": )") + kInterstitials + R"(,
        "banners": {"pools": {"admob": {"a_top": 7, "b_ban": 2}}, "bidders": {"facebook": "fb_text"}},
        "videos": {"pools": {"unity": {"u_vid": 4}}, "bidders": {"facebook": {"fb_vid": 0}}}})");
    std::map<std::string, ad::AdIdInfo> table;
    // This create() takes the whole ad object instead of one section, so the reader has no show
    // type of its own and each entry gets the type of the section it was found in.
    AdUtilsReader::create(ad.object_items())->readMapAdIdAdIdInfo(table);
    EXPECT_EQ(AdUtilsReader::create(ad.object_items())->showType, ad::AdShowType_Unknown);
    // Six pool keys and two bidders come from the interstitials, two ids each from the banners and
    // the videos, twelve in all. The strategy-only key "g" is missing, as strategies add nothing
    // to the table.
    EXPECT_EQ(names(table), (Strings{"a_low", "a_tie", "a_top", "b_ban", "fb_b1", "fb_b2", "fb_text",
                                     "fb_vid", "k_tie", "u_text", "u_tie", "u_vid"}));
    const ad::AdIdInfo& top = table.at("a_top");
    EXPECT_EQ(top.showType, ad::AdShowType_Interstitial) << "the first entry stays";
    EXPECT_EQ(top.value, 5);
    EXPECT_EQ(top.platform, "admob");
    EXPECT_EQ(top.adType, ad::AdType_Interstitial_Admob);
    // The banners here have no strategies, so the platform can only come from the pool's name.
    EXPECT_EQ(table.at("b_ban").adType, ad::AdType_Banner_Admob);
    EXPECT_EQ(table.at("u_vid").adType, ad::AdType_Video_Unity);
    const ad::AdIdInfo& bid = table.at("fb_text");
    EXPECT_EQ(bid.showType, ad::AdShowType_Banner);
    EXPECT_EQ(bid.platform, "facebook");
    EXPECT_EQ(bid.value, 0);
    EXPECT_EQ(table.at("fb_vid").adType, ad::AdType_Video_Facebook);
}

TEST_F(AdUtilsReaderTest, TheSampleConfigurationGivesEverySectionItsPagesAndEveryPoolAStrategy) {
    // Read from the source tree. If the file cannot be opened the text is empty, parse() records a
    // failure, and the is_object check stops the test before the sections are used.
    std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/assets/ad.json");
    std::ostringstream text;
    text << in.rdbuf();
    const json11::Json ad = parse(text.str())["ad"];
    ASSERT_TRUE(ad.is_object());
    EXPECT_TRUE(ad["platform_ids"].is_array());
    EXPECT_TRUE(ad["global"]["showGap"].is_number());
    // The names are in byte order, so "Resume" and "Game_revive_reward" come before the names that
    // start with a small letter. A page added to the sample must be added here in that order.
    const std::map<ad::AdShowType, Strings> pages = {
        {ad::AdShowType_Banner, {"banner"}},
        {ad::AdShowType_Interstitial, {"Resume", "inter_lose", "inter_win", "inter_win_coin"}},
        {ad::AdShowType_Video,
         {"Game_revive_reward", "buyEnergy", "video_blueLoot", "video_freeGem", "video_purpleLoot"}},
    };
    for (const auto& entry : pages) {
        const std::string name = AdUtilsReader::getAdTypeKeyString(entry.first);
        // Cleared for each section, so the check at the end of the loop sees only this section's
        // lines. The reader logs missing objects, strategies without a pool and incomplete pages
        // under that prefix, so a single such line fails the sample.
        log.clear();
        AdUtilsReader* reader = read(entry.first, ad[name].dump());
        EXPECT_EQ(names(reader->pages), entry.second) << name;
        for (const auto& pool : reader->pools)
            EXPECT_NE(pool.second->getPreloader(), nullptr) << name << " " << pool.first;
        // A page with neither pools nor bidders would have no source for an ad.
        for (const auto& page : reader->pages)
            EXPECT_FALSE(page.second->pools.empty() && page.second->bidders.empty()) << page.first;
        EXPECT_FALSE(log.contains("AdUtilsReader[")) << name;
    }
    std::map<std::string, ad::AdIdInfo> table;
    AdUtilsReader::create(ad.object_items())->readMapAdIdAdIdInfo(table);
    for (const auto& entry : table)
        EXPECT_NE(entry.second.adType, ad::AdType_Unknown) << entry.first;
}

TEST_F(AdUtilsReaderTest, TheSampleInterstitialsPreloadAuctionAndLeaveTheWinPageReady) {
    std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/assets/ad.json");
    std::ostringstream text;
    text << in.rdbuf();
    adnet("network on");
    AdUtilsReader* reader =
        read(ad::AdShowType_Interstitial, parse(text.str())["ad"]["interstitials"].dump());
    // The pages are gathered here before any time passes; after advance() the test looks them up
    // in this list and does not touch the reader again.
    engine::Vector<ad::AdPage*> pages;
    for (const auto& page : reader->pages)
        pages.pushBack(page.second);
    ad::AdAuction* auction = ad::AdAuction::create();
    auction->init(ad::AdShowType_Interstitial, reader->pools, reader->bidders);
    ad::AdPreloader* preloader = ad::AdPreloader::create();
    // The test holds its own reference across advance() and gives it back with release() at the
    // end.
    preloader->retain();
    preloader->init(auction, reader->pools, reader->bidders);
    // Set before the preload starts; the preloader's log line checked below carries this type's
    // name.
    preloader->showType = ad::AdShowType_Interstitial;
    preloader->firstPreloadAllPool();
    advance(10);
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::加载全部完成，比价就绪"));
    EXPECT_TRUE(log.contains("AdAuction[interstitial]::比价结束"));
    ad::AdPage* win = nullptr;
    for (ad::AdPage* page : pages)
        if (page->name == "inter_win") win = page;
    ASSERT_NE(win, nullptr);
    // Only the level changes between the two checks, with the same ads loaded, so the change in
    // readiness comes from the page's level condition: 2 is refused, 3 passes.
    KorvathFile::getInstance()->setMaxLevel(2);
    EXPECT_FALSE(win->isReady()) << "the page asks for level 3";
    KorvathFile::getInstance()->setMaxLevel(3);
    EXPECT_TRUE(win->isReady());
    const ad::AdBiddable best = win->getMaxPriceBiddable(true);
    EXPECT_TRUE(best.isBidder) << "the network's price of 1.0 beats the pools' unknown eCPM";
    preloader->release();
}

} // namespace
