// Preloading over the stand-in networks: a pool's strategy walked one adapter at a time, its
// finish 0.1 s after the walk stops, and a show type's preload: every pool, then the bidders'
// prices, then the auction; without a network one retry after 3 minutes.
#include <gtest/gtest.h>

#include <json11.hpp>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdAuction.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdPoolPreloader.h"
#include "sdk/ads/AdPreloader.h"
#include "sdk/ads/PreloadStrategy.h"
#include "support/MediationTest.h"

namespace {

using ad::AdPoolPreloader;
using ad::PreloadStrategy;
using Strings = std::vector<std::string>;

// Malformed text is recorded as a failure but does not stop the test; the caller then goes on with
// a null Json value.
json11::Json parse(const std::string& text) {
    std::string error;
    const json11::Json parsed = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return parsed;
}

class AdPreloaderTest : public adtest::MediationTest {
protected:
    // Many of these tests follow the walk through its log lines, so log mode is turned on before
    // anything runs.
    void SetUp() override {
        MediationTest::SetUp();
        KorvathTool::SetLogMode(true);
    }
    // A pool preloader over the strategy, with an adapter made for every entry.
    AdPoolPreloader* walker(const std::string& strategyJson) {
        PreloadStrategy* strategy = PreloadStrategy::createWithJson(parse(strategyJson));
        EXPECT_NE(strategy, nullptr);
        // The walk deals with adapters by key, so they must exist before start(). Making them also
        // causes calls to Java, which the calls() below throws away so that the journal begins
        // with the walk.
        ad::AdAdapterFactory::getInstance()->createAllAdaptersFromStrategy(strategy,
                                                                           ad::AdShowType_Interstitial);
        AdPoolPreloader* made = AdPoolPreloader::create(strategy);
        held.pushBack(made);
        calls();
        return made;
    }
    void start(AdPoolPreloader* p) {
        // The first function is called when the walk is over, with the adapters that loaded; the
        // second after each single success. The results gather in finished and perLoads, which is
        // how a test can tell a second finish from a first.
        p->start(
            [this](const std::vector<ad::AdAdapter*>& loaded) {
                Strings keys;
                for (ad::AdAdapter* a : loaded)
                    keys.push_back(a->getKey());
                finished.push_back(keys);
            },
            [this] { ++perLoads; });
    }
    // The preload calls of the journal.
    static Strings preloads() {
        // Reading the calls also empties the journal, so each use returns only the preloads made
        // since the one before. Calls of other kinds are dropped for good, so a test that needs
        // them must read them first.
        Strings out;
        for (const std::string& call : calls())
            if (call.find("AdUtils.preload(") == 0) out.push_back(call);
        return out;
    }
    engine::Vector<AdPoolPreloader*> held;
    // One list of keys for each finish, in the order of loading.
    std::vector<Strings> finished;
    int perLoads = 0;
    // Being a member, it captures from before SetUp until the test ends. A test that must judge
    // one step alone calls clear() first.
    engine::LogCapture log;
};

// a1 leads to a2 on failure and to a3 on success, a2 leads to a3 on success, and a3 has no edges,
// so the walk ends there either way.
const char* kChain = R"({"root": "a1", "strategy": {
    "a1": {"platform": "admob", "fail": 1, "fail_next": "a2", "suc": 1, "suc_next": "a3"},
    "a2": {"platform": "admob", "suc": 1, "suc_next": "a3"},
    "a3": {"platform": "admob"}}})";

TEST_F(AdPreloaderTest, AWalkFollowsTheFailureAndSuccessEdgesAndFinishesWithTheLoadedAdapters) {
    // Failing a1 makes the walk use both kinds of edge: a1 fails, a2 loads, a3 loads. Each load
    // takes up to a second, and the next request goes out only when the one before has answered.
    adnet("load a1 error");
    AdPoolPreloader* p = walker(kChain);
    start(p);
    EXPECT_TRUE(p->isBusy());
    EXPECT_EQ(preloads(), Strings{"AdUtils.preload(\"a1\")"});
    advance(1.0);
    EXPECT_EQ(preloads(), Strings{"AdUtils.preload(\"a2\")"});
    advance(1.0);
    EXPECT_EQ(preloads(), Strings{"AdUtils.preload(\"a3\")"});
    advance(1.0);
    EXPECT_TRUE(log.contains("AdPoolPreloader::本次请求全部结束"));
    EXPECT_TRUE(finished.empty()) << "the finish comes 0.1 s later";
    advance(0.1);
    // A hard stop, because the next check reads the first element.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], (Strings{"a2", "a3"}));
    // a2 and a3 loaded; the failure of a1 does not count as a load.
    EXPECT_EQ(perLoads, 2);
    EXPECT_FALSE(p->isBusy());
    EXPECT_TRUE(log.contains("AdPoolPreloader::广告加载失败: a1"));
    EXPECT_TRUE(log.contains("AdPoolPreloader::广告加载成功: a3"));
}

TEST_F(AdPreloaderTest, OnlyAFlagOfOneContinuesTheWalk) {
    // Each row names a next entry, yet only the root may be requested: the first two because the
    // flag is present but not 1, the third because the name leads nowhere.
    struct Row {
        const char* name;
        const char* strategy;
        const char* outcome;
        Strings requested;
    } rows[] = {
        {"suc 2 stops after a success",
         R"({"root": "s1", "strategy": {"s1": {"platform": "admob", "suc": 2, "suc_next": "s2"},
             "s2": {"platform": "admob"}}})",
         "ok",
         {"AdUtils.preload(\"s1\")"}},
        {"fail present but not 1 stops after a failure",
         R"({"root": "f1", "strategy": {"f1": {"platform": "admob", "fail": 0, "fail_next": "f2"},
             "f2": {"platform": "admob"}}})",
         "error",
         {"AdUtils.preload(\"f1\")"}},
        {"a next that names no entry ends the walk",
         R"({"root": "n1", "strategy": {"n1": {"platform": "admob", "fail": 1, "fail_next": "nobody"}}})",
         "error",
         {"AdUtils.preload(\"n1\")"}},
    };
    for (const Row& row : rows) {
        const json11::Json strategy = parse(row.strategy);
        // Scripts the outcome for the row's root, since only an answer on the tested edge shows
        // whether that edge is followed.
        adnet(std::string("load ") + strategy["root"].string_value() + " " + row.outcome);
        AdPoolPreloader* p = walker(row.strategy);
        // The rows share the fixture, so the finishes of the row before must go or the size check
        // would count them too.
        finished.clear();
        start(p);
        // One second for the load, 0.1 for the delayed finish and a little to spare.
        advance(1.2);
        EXPECT_EQ(preloads(), row.requested) << row.name;
        EXPECT_EQ(finished.size(), 1u) << row.name;
        EXPECT_FALSE(p->isBusy()) << row.name;
    }
}

TEST_F(AdPreloaderTest, AnAdapterAlreadyLoadedCountsWithoutAskingTheNetwork) {
    loaded("r1", 1.0f);
    AdPoolPreloader* p = walker(R"({"root": "r1", "strategy": {"r1": {"platform": "admob"}}})");
    start(p);
    EXPECT_TRUE(preloads().empty());
    EXPECT_TRUE(log.contains("AdPoolPreloader::广告本就加载成功直接回调:r1"));
    // Even with nothing to wait for, the finish is not called from inside start() but after the
    // usual 0.1 s.
    advance(0.1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], Strings{"r1"});
}

// Loaded adapters answer at once, so without a stop this walk would circle within a single call
// and never return. It goes c1, c2, then finds c1 already tried and ends, with each key listed
// once.
TEST_F(AdPreloaderTest, ACycleOfLoadedAdaptersEndsAtTheFirstEntryTriedAgain) {
    loaded("c1", 1.0f);
    loaded("c2", 1.0f);
    AdPoolPreloader* p = walker(R"({"root": "c1", "strategy": {
        "c1": {"platform": "admob", "suc": 1, "suc_next": "c2"},
        "c2": {"platform": "admob", "suc": 1, "suc_next": "c1"}}})");
    start(p);
    advance(0.1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], (Strings{"c1", "c2"}));
    EXPECT_TRUE(preloads().empty());
}

TEST_F(AdPreloaderTest, ASecondStartDuringAWalkIsRefusedButTakesTheNewPerLoadFunction) {
    AdPoolPreloader* p = walker(R"({"root": "w1", "strategy": {"w1": {"platform": "admob"}}})");
    start(p);
    int secondPerLoads = 0;
    bool secondFinished = false;
    // The two arguments meet different fates. The finish function is dropped, so the first caller
    // still gets its result, while the per-load function replaces the old one, which is why the
    // single load counts in secondPerLoads and not in perLoads.
    p->start([&](const std::vector<ad::AdAdapter*>&) { secondFinished = true; }, [&] { ++secondPerLoads; });
    EXPECT_TRUE(log.contains("AdPoolPreloader::上次请求尚未结束，不可执行"));
    advance(1.2);
    EXPECT_EQ(secondPerLoads, 1);
    EXPECT_EQ(perLoads, 0);
    EXPECT_FALSE(secondFinished);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AdPreloaderTest, AStrategyMissingARequiredKeyIsRefused) {
    // Each text lacks one required key: the first the root, the second the strategy, the third the
    // platform of its entry.
    for (const char* text :
         {R"({"strategy": {}})", R"({"root": "x"})", R"({"root": "x", "strategy": {"x": {"suc": 1}}})"})
        EXPECT_EQ(PreloadStrategy::createWithJson(parse(text)), nullptr) << text;
    PreloadStrategy* read = PreloadStrategy::createWithJson(parse(kChain));
    ASSERT_NE(read, nullptr);
    const ad::Preload_Strategy_Item& a1 = read->entries.at("a1");
    // The JSON entry has no key field of its own; the adapter key is the name under which the
    // entry stands.
    EXPECT_EQ(a1.adapterKey, "a1");
    EXPECT_TRUE(a1.suc);
    EXPECT_TRUE(a1.fail);
    EXPECT_EQ(a1.sucNext, "a3");
    EXPECT_EQ(a1.failNext, "a2");
    // An edge left out is read as an empty name, which is how the end of a walk looks in the
    // parsed form.
    EXPECT_TRUE(read->entries.at("a3").sucNext.empty());
}

// --- a show type's preload ----------------------------------------------------------------------

class AdShowTypePreloadTest : public AdPreloaderTest {
protected:
    // The preload of a show type asks for a network before it begins, which the pool walks above
    // do not, so these tests switch it on first.
    void SetUp() override {
        AdPreloaderTest::SetUp();
        adnet("network on");
    }
    // A pool of the test whose strategy walks its one key.
    void strategyPool(const std::string& name, const std::string& key) {
        // The pool and its strategy hold the same single key without edges, so walking the pool
        // means exactly one request. The key goes into the JSON as it is and must need no
        // escaping.
        ad::AdPool* made = pool(name, {key});
        PreloadStrategy* strategy = PreloadStrategy::createWithJson(
            parse("{\"root\": \"" + key + "\", \"strategy\": {\"" + key + "\": {\"platform\": \"admob\"}}}"));
        made->setPreloader(AdPoolPreloader::create(strategy));
    }
    // The auction and the preloader are given the same pools and bidders, because the auction
    // judges what the preloader has loaded. The tests fill both before calling this, and calls()
    // drops the journal of that preparation.
    ad::AdPreloader* preloader() {
        ad::AdAuction* auction = ad::AdAuction::create();
        auction->init(ad::AdShowType_Interstitial, pools, bidders);
        ad::AdPreloader* made = ad::AdPreloader::create();
        made->init(auction, pools, bidders);
        made->showType = ad::AdShowType_Interstitial;
        heldPreloaders.pushBack(made);
        calls();
        return made;
    }
    engine::Vector<ad::AdPreloader*> heldPreloaders;
};

TEST_F(AdShowTypePreloadTest, ThePricesAreAskedOnlyAfterTheLastPoolAndTheAuctionRunsWhenAllHaveAnswered) {
    // With slow needing three seconds the pools finish apart: the requests go out at 5 s, quick is
    // finished at about 6.1 and slow at about 8.1. The checks at 6.3 and 8.3 fall just after each.
    adnet("load slow ok after 3");
    strategyPool("admob", "quick");
    strategyPool("unity", "slow");
    ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(ad::AdShowType_Interstitial,
                                                                                  "facebook", "fb_p");
    bidders.pushBack(bidder);
    ad::AdPreloader* p = preloader();
    p->firstPreloadAllPool();
    advance(4.9);
    EXPECT_TRUE(preloads().empty()) << "the first preload waits 5 s";
    advance(0.2);
    EXPECT_EQ(preloads(), (Strings{"AdUtils.preload(\"quick\")", "AdUtils.preload(\"slow\")"}));
    advance(1.2);
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::pool[admob]请求全部结束，共成功1个"));
    // One finished pool is not enough. The bidder must remain unasked, because the price step
    // waits for the last pool.
    EXPECT_EQ(bidder->getState(), ad::AdBidderState_INIT) << "the unity pool is still loading";
    advance(2.0);
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::pool[unity]请求全部结束，共成功1个"));
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::pool[facebook]开始问价"));
    // The prices have been asked but not answered yet, so the auction must not have been
    // announced.
    EXPECT_FALSE(log.contains("比价就绪"));
    advance(0.5);
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::加载全部完成，比价就绪"));
    // Winning the auction is what makes a bidder load its ad, so this state proves that the
    // auction ran and that the bidder beat the pools.
    EXPECT_EQ(bidder->getState(), ad::AdBidderState_PRELOADING_AD) << "1.0 beats the pools' eCPM of 0";
}

TEST_F(AdShowTypePreloadTest, AWalkInWhichNothingLoadsStillReachesTheAuction) {
    adnet("load dud error");
    strategyPool("admob", "dud");
    ad::AdPreloader* p = preloader();
    // Goes straight to the pools, without the 5 s wait of firstPreloadAllPool().
    p->preloadAllPool();
    advance(1.2);
    // The count of loads may be zero; what moves the preload on is that every pool has finished.
    // There are no bidders either, so the auction has nothing to compare and still has to end.
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::pool[admob]请求全部结束，共成功0个"));
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::加载全部完成，比价就绪"));
    EXPECT_TRUE(log.contains("AdAuction[interstitial]::比价结束"));
}

TEST_F(AdShowTypePreloadTest, AHungUpBidderSendsThePriceStepStraightToTheAuction) {
    adnet("price fb_hung silent");
    ad::AdBidder* hung = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(ad::AdShowType_Interstitial,
                                                                                "facebook", "fb_hung");
    // The network stays silent, so after 4.1 s without an answer the bidder has given up and is in
    // HANG_UP. The ASSERT below makes sure of this starting point, without which the rest would
    // prove nothing.
    hung->requestPrice([] {});
    advance(4.1);
    ASSERT_EQ(hung->getState(), ad::AdBidderState_HANG_UP);
    bidders.pushBack(hung);
    ad::AdPreloader* p = preloader();
    // Clears what the first request logged, so that the absence of the asking line is judged for
    // preloadAllPool() alone.
    log.clear();
    p->preloadAllPool();
    // No frame is advanced: with no pool to walk and no bidder able to answer, the whole chain
    // runs through inside the call.
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::加载全部完成，比价就绪"));
    EXPECT_FALSE(log.contains("开始问价"));
}

TEST_F(AdShowTypePreloadTest, WithoutANetworkThePreloadIsRetriedOnceAfterThreeMinutes) {
    adnet("network off");
    strategyPool("admob", "offline");
    ad::AdPreloader* p = preloader();
    p->preloadAllPool();
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::无网络，等待3分钟尝试重新加载"));
    // The second request comes at 60 s and must neither restart the wait nor add another. At 60 +
    // 119 = 179 s nothing has been sent, and at 180.1 s exactly one preload goes out; a restarted
    // wait would have lasted until 240 s.
    advance(60);
    p->preloadAllPool();
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::无网络，等待尝试重新加载"));
    EXPECT_TRUE(preloads().empty());
    advance(119);
    EXPECT_TRUE(preloads().empty());
    advance(1.1);
    EXPECT_EQ(preloads(), Strings{"AdUtils.preload(\"offline\")"}) << "the retry does not ask for a network";
}

TEST_F(AdShowTypePreloadTest, APoolThatLostMoreThanFourTimesIsWalkedAgainWithTheNamedOne) {
    strategyPool("admob", "lost");
    strategyPool("unity", "named");
    // The two counts sit on either side of the limit: 5 is more than four and sends the pool back
    // to its start, 4 is not.
    pools.at("admob")->priceFailCount = 5;
    pools.at("unity")->priceFailCount = 4;
    ad::AdPreloader* p = preloader();
    p->preload("unity");
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::[admob]比价失败次数[5]"));
    EXPECT_TRUE(log.contains("AdPreloader[interstitial]::[admob]累计5次比价失败，从头开始加载"));
    EXPECT_FALSE(log.contains("[unity]累计5次"));
    // Only the pool that was restarted has its count reset. The named pool is walked because it
    // was asked for and keeps its 4.
    EXPECT_EQ(pools.at("admob")->priceFailCount, 0);
    EXPECT_EQ(pools.at("unity")->priceFailCount, 4);
    // The restarted pool is requested before the named one, and each once.
    EXPECT_EQ(preloads(), (Strings{"AdUtils.preload(\"lost\")", "AdUtils.preload(\"named\")"}));
}

} // namespace
