// The shows and worth by show type, network and worth level, read live from the totals over the
// ad keys of the configuration, and the statistics codes of the per-user record.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <json11.hpp>

#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/AdWorthStatistic.h"
#include "sdk/worth/support/WorthTest.h"

namespace {

using ad::AdWorthStatistic;

// Drives the AdWorthStatistic singleton through the steps the tests share: a configuration goes in
// by initWithAdJson, shows are added to the totals AdWorthDataUtils keeps per key, and the sums
// are read back afterwards. Singletons carry state from one step to the next, so a test that needs
// a second, separate pool calls relaunch() in between.
class AdWorthStatisticTest : public worthtest::WorthTest {
protected:
    static AdWorthStatistic* statistic() { return AdWorthStatistic::getInstance(); }
    // A failed ASSERT_TRUE returns from this helper but not from the calling test, which then goes
    // on without the new configuration. The macro also needs the function to return void.
    static void configure(const char* text) {
        std::string error;
        const json11::Json json = json11::Json::parse(text, error);
        ASSERT_TRUE(error.empty()) << error;
        statistic()->initWithAdJson(json.object_items());
    }
    // Interstitial pool keys of the network with these priorities ("k<priority>").
    static void interstitials(const std::vector<int>& priorities) {
        json11::Json::object pool;
        // The priority is both the key's name and its value, so {50, 40} gives k50 with 50 and k40
        // with 40. A priority given twice would collapse into one key.
        for (int priority : priorities)
            pool["k" + std::to_string(priority)] = priority;
        const json11::Json ad = json11::Json::object{
            {"interstitials", json11::Json::object{{"pools", json11::Json::object{{"admob", pool}}}}},
            {"banners", json11::Json::object{{"pools", json11::Json::object{}}}},
            {"videos", json11::Json::object{{"pools", json11::Json::object{}}}}};
        statistic()->initWithAdJson(ad.object_items());
    }
    // Keys come out in the map's iteration order, and the expected lists are written to match it:
    // k40 stands before k50 although 50 ranks higher.
    static std::vector<std::string> keys(const AdWorthStatistic::InfoMap& map) {
        std::vector<std::string> found;
        for (const auto& entry : map)
            found.push_back(entry.first);
        return found;
    }
    static std::vector<std::string> level(ad::AdWorthLevel level) {
        return keys(
            AdWorthStatistic::_filte(statistic()->getStatisticMap(), ad::AdShowType_Interstitial, level));
    }
    // One call adds one show and its worth to the key's total, so a worth of 0.5 with times 2
    // leaves 2 shows and a worth of 1.0.
    static void show(const std::string& key, float worth, int times = 1) {
        for (int i = 0; i < times; ++i)
            ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(key, worth);
    }
};

// The key "both" is listed under interstitials (5) and banners (9), and admob serves three
// sections, so selections by network and by show type overlap. A bidder entry names its key
// directly and gives no priority, where a pool maps keys to priorities.
const char* const kConfig = R"({
  "interstitials": {
    "pools": {"admob": {"ai": 30, "both": 5}, "korvath": {"kv": 1}},
    "bidders": {"facebook": "fi"}
  },
  "banners": {"pools": {"admob": {"ab": 3, "both": 9}}},
  "videos": {"pools": {"unity": {"uv": 10}, "admob": {"av": 20}}}
})";

// Counted from the highest priority down, two keys go to level 2, the next two to level 1 and the
// last one to level 0.
TEST_F(AdWorthStatisticTest, FivePrioritiesSplitIntoLevelsTwoOneAndZero) {
    interstitials({50, 40, 30, 20, 10});
    EXPECT_EQ(level(ad::AdWorthLevel_2), (std::vector<std::string>{"k40", "k50"}));
    EXPECT_EQ(level(ad::AdWorthLevel_1), (std::vector<std::string>{"k20", "k30"}));
    EXPECT_EQ(level(ad::AdWorthLevel_0), (std::vector<std::string>{"k10"}));
    EXPECT_EQ(statistic()->adInterstitialAdWorthLevel("k30"), 1);
    EXPECT_EQ(statistic()->adInterstitialAdWorthLevel("k50"), 2);
    EXPECT_EQ(statistic()->adInterstitialAdWorthLevel("k10"), 0);
}

TEST_F(AdWorthStatisticTest, OneTwoAndTwentyTwoCandidates) {
    // A lone candidate lands in the middle level, not the top one; with two, the better one takes
    // level 1 and the other level 0.
    interstitials({7});
    EXPECT_EQ(level(ad::AdWorthLevel_1), (std::vector<std::string>{"k7"}));
    EXPECT_TRUE(level(ad::AdWorthLevel_0).empty());
    EXPECT_TRUE(level(ad::AdWorthLevel_2).empty());

    // Entries of an earlier configuration can stay in place within one process, so the next pool
    // starts after a relaunch to be ranked by itself.
    relaunch();
    interstitials({7, 3});
    EXPECT_EQ(level(ad::AdWorthLevel_1), (std::vector<std::string>{"k7"}));
    EXPECT_EQ(level(ad::AdWorthLevel_0), (std::vector<std::string>{"k3"}));

    relaunch();
    std::vector<int> many;
    // Both ends are included, which gives 22 keys. The levels take 6 + 7 + 7 = 20 of them and
    // leave k101 and k102 over.
    for (int p = 101; p <= 122; ++p)
        many.push_back(p);
    interstitials(many);
    EXPECT_EQ(level(ad::AdWorthLevel_2).size(), 6u);
    EXPECT_EQ(level(ad::AdWorthLevel_1).size(), 7u);
    EXPECT_EQ(level(ad::AdWorthLevel_0).size(), 7u);
    // A level of 0 from this lookup does not prove membership: the two left-over keys get it as
    // well. The loop below therefore looks into the level lists themselves.
    for (const char* lowest : {"k101", "k102"})
        EXPECT_EQ(statistic()->adInterstitialAdWorthLevel(lowest), 0) << lowest;
    for (ad::AdWorthLevel l : {ad::AdWorthLevel_0, ad::AdWorthLevel_1, ad::AdWorthLevel_2})
        for (const std::string& key : level(l))
            EXPECT_TRUE(key != "k101" && key != "k102") << "the two lowest belong to no level";
}

TEST_F(AdWorthStatisticTest, TheInHouseInterstitialCountsInItsShowTypeOnly) {
    configure(kConfig);
    show("kv", 0.5f, 2);
    show("ai", 1.0f);
    EXPECT_EQ(statistic()->getAdTypeByAdKey("kv"), 206);
    // The 2 shows of kv and the 1 of ai make 3; leaving the korvath network out leaves 1.
    EXPECT_EQ(statistic()->adShow(ad::AdShowType_Interstitial), 3);
    EXPECT_EQ(statistic()->adShowExceptKorvath(ad::AdShowType_Interstitial), 1);
    for (ad::AdWorthLevel l : {ad::AdWorthLevel_0, ad::AdWorthLevel_1, ad::AdWorthLevel_2})
        for (const std::string& key : level(l))
            EXPECT_NE(key, "kv");
    // With the flag set, a korvath key answers 999, the same value an unknown key gets, instead of
    // its show type 1.
    EXPECT_EQ(statistic()->adInterstitialAdWorthType("kv", false), 1);
    EXPECT_EQ(statistic()->adInterstitialAdWorthType("kv", true), 999);
}

TEST_F(AdWorthStatisticTest, SumsBySelection) {
    configure(kConfig);
    show("ai", 1.5f);
    show("both", 0.25f, 2);
    show("ab", 0.5f);
    show("uv", 2.0f);
    show("av", 4.0f, 3);
    show("fi", 3.0f);
    // The shows are 1 + 2 + 1 + 1 + 3 + 1 = 9. The key "both" is in two sections but its 2 shows
    // are counted once, under interstitials.
    EXPECT_EQ(statistic()->adShow_All(), 9);
    EXPECT_FLOAT_EQ(statistic()->adWorth_All(), 1.5f + 0.5f + 0.5f + 2.0f + 12.0f + 3.0f);
    EXPECT_EQ(statistic()->adShow(ad::AdShowType_Video), 4);
    EXPECT_FLOAT_EQ(statistic()->adWorth(ad::AdShowType_Video), 14.0f);
    // Across the sections admob has ai 1, both 2, ab 1 and av 3, which makes 7.
    EXPECT_EQ(statistic()->adShow(std::string("admob")), 7);
    EXPECT_FLOAT_EQ(statistic()->adWorth(std::string("facebook")), 3.0f);
    EXPECT_EQ(statistic()->adShow(ad::AdShowType_Interstitial, "admob"), 3);
    EXPECT_FLOAT_EQ(statistic()->adWorth(ad::AdShowType_Video, "unity"), 2.0f);
    // The maximum is taken over the configured priority, not over shows or worth: "both" has more
    // shows, yet ai is the key that answers.
    EXPECT_EQ(statistic()->adShow_Max(ad::AdShowType_Interstitial, "admob"), 1) << "ai (30) over both (5)";
    EXPECT_FLOAT_EQ(statistic()->adWorth_Max(ad::AdShowType_Interstitial, "admob"), 1.5f);
    EXPECT_EQ(statistic()->adShow_Max(ad::AdShowType_Banner, "unity"), 0) << "an empty selection";
}

TEST_F(AdWorthStatisticTest, AKeyInTwoSectionsKeepsItsFirstShowTypeAndUnknownKeysHaveNone) {
    configure(kConfig);
    EXPECT_EQ(statistic()->adInterstitialAdWorthType("both", false), 1);
    EXPECT_EQ(statistic()->getStatisticMap().at("both").showType, ad::AdShowType_Interstitial);
    EXPECT_EQ(statistic()->adInterstitialAdWorthType("ab", false), 0);
    EXPECT_EQ(statistic()->adInterstitialAdWorthType("uv", false), 2);
    EXPECT_EQ(statistic()->adInterstitialAdWorthType("nobody", false), 999);
    EXPECT_EQ(statistic()->getAdTypeByAdKey("nobody"), 999);
    // This configuration lists "both" under banners alone, so an answer of 0 would mean the first
    // show type had been overwritten.
    configure(R"({"interstitials": {"pools": {}}, "banners": {"pools": {"admob": {"both": 1, "new": 2}}},
                  "videos": {"pools": {}}})");
    EXPECT_EQ(statistic()->adInterstitialAdWorthType("both", false), 1) << "a second configuration keeps it";
    EXPECT_EQ(statistic()->adInterstitialAdWorthType("new", false), 0);
}

TEST_F(AdWorthStatisticTest, TheStatisticsCodes) {
    configure(R"({
      "interstitials": {"pools": {"facebook": {"a_fb": 7}, "korvath": {"b_kv": 7}, "admob": {"c_am": 2}}},
      "banners": {"pools": {"other": {"d_ot": 1}}},
      "videos": {"pools": {}}
    })");
    show("a_fb", 9.0f, 3);
    show("b_kv", 1.25f, 2);
    show("c_am", 0.5f);
    // Shows are stored under 10000 plus the key's code, worth times 1000 under 20000 plus the same
    // code. For c_am the code is 1000 + 200 + 2, so 11202 holds 1 show and 21202 holds 500. The
    // totals of a_fb (3 shows, worth 27) are replaced by those of b_kv, not added to them. d_ot
    // was not shown and still gets both entries, with 0.
    const std::map<int, int> expected = {
        {10000 + 2000 + 200 + 7, 2}, // "korvath" lands on Facebook's code; the later key wins
        {20000 + 2000 + 200 + 7, 2500}, {10000 + 1000 + 200 + 2, 1}, {20000 + 1000 + 200 + 2, 500},
        {10000 + 100 + 1, 0},           {20000 + 100 + 1, 0},
    };
    EXPECT_EQ(statistic()->statisticMap(), expected);
}

TEST_F(AdWorthStatisticTest, WorthTimesAThousandIsCutTowardZero) {
    configure(R"({"interstitials": {"pools": {"admob": {"k": 0}}}, "banners": {"pools": {}},
                  "videos": {"pools": {}}})");
    // 1.2345 times 1000 is about 1234.5, which rounding to the nearest whole number could turn
    // into 1235. The key's priority of 0 adds nothing to the code.
    show("k", 1.2345f);
    EXPECT_EQ(statistic()->statisticMap().at(20000 + 1000 + 200), 1234);
}

} // namespace
