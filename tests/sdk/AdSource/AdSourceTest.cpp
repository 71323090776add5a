// An install source's priority, its stored JSON form and the deep link cut for the analytics
// log.
#include "sdk/AdSource/AdSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sdk/AdSource/AdSourceReferrer.h"
#include "sdk/stats/support/EventLogTest.h"

namespace {

using adsource::AdSource;

class AdSourceTest : public eventlogtest::EventLogTest {};

TEST_F(AdSourceTest, PriorityFollowsTheKindAndAFacebookReferrerCountsAsFacebookData) {
    // Kind 4 ranks 4, kind 0 ranks 3, kind 1 ranks 2, kinds 2 and 3 rank 1, and other kinds rank
    // 0. The exact channel "facebook" lifts kinds 2 and 3 to 3 but changes no other kind.
    const struct {
        int kind;
        const char* channel;
        int priority;
    } rows[] = {
        {0, "", 3},         {1, "", 2},          {2, "", 1},         {3, "", 1},         {4, "", 4},
        {99, "", 0},        {-1, "", 0},         {5, "facebook", 0}, {3, "facebook", 3}, {2, "facebook", 3},
        {3, "Facebook", 1}, {3, "facebook2", 1}, {0, "facebook", 3}, {4, "facebook", 4}, {1, "facebook", 2},
    };
    for (const auto& row : rows) {
        AdSource* source = AdSource::create(row.kind, row.channel, "", "", "", 0, "", "");
        EXPECT_EQ(source->getPriority(), row.priority) << row.kind << " " << row.channel;
    }
}

TEST_F(AdSourceTest, AFreshRecordIsUnset) {
    // Kind 99 has priority 0, below each of the kinds 0 to 4, so a first real source can replace
    // it.
    AdSource* source = AdSource::create();
    EXPECT_EQ(source->fromType, 99);
    EXPECT_EQ(source->getPriority(), 0);
    EXPECT_TRUE(source->channel.empty() && source->fbDeeplink.empty() && source->campaignId.empty());
    EXPECT_EQ(source->price, 0.0f);
}

TEST_F(AdSourceTest, TheJsonFormCarriesEightKeysAndReadsBackWhole) {
    AdSource* source = AdSource::create(3, "ch", "from", "creative", "US", 0.7f, "camp", "link");
    const json11::Json::object json = source->toJson();
    // A json11 object is a sorted map, which fixes the key order. The price is widened from float
    // to double, so its text isn't "0.7"; the expected part is dumped from the same cast.
    EXPECT_EQ(json11::Json(json).dump(),
              "{\"c\": \"US\", \"ch\": \"ch\", \"cmpid\": \"camp\", \"fbdl\": \"link\", \"ft\": 3, \"p\": " +
                  json11::Json(static_cast<double>(0.7f)).dump() +
                  ", \"scc\": \"creative\", \"scf\": \"from\"}");
    AdSource* back = AdSource::create();
    back->initWithJsonObject(json);
    EXPECT_EQ(back->fromType, 3);
    EXPECT_EQ(back->channel, "ch");
    EXPECT_EQ(back->subChannelFrom, "from");
    EXPECT_EQ(back->subChannelCreative, "creative");
    EXPECT_EQ(back->country, "US");
    // Widening to double loses nothing, so narrowing it again gives the same float.
    EXPECT_EQ(back->price, 0.7f);
    EXPECT_EQ(back->campaignId, "camp");
    EXPECT_EQ(back->fbDeeplink, "link");
}

TEST_F(AdSourceTest, OptionalKeysKeepTheFieldsAndWrongTypesReadAsDefaults) {
    AdSource* source = AdSource::create(0, "x", "", "", "", 0, "keep", "keep too");
    // "cmpid" and "fbdl" are absent and leave their fields alone, while a present key of the wrong
    // type still overwrites: the number under "ch" empties the channel. 1e300 is far above the
    // largest float, about 3.4e38.
    source->initWithJsonObject(
        json11::Json::object{{"ft", "1"}, {"ch", 5}, {"scf", "f"}, {"scc", "c"}, {"c", "DE"}, {"p", 1e300}});
    EXPECT_EQ(source->fromType, 0) << "a text \"ft\" reads as 0";
    EXPECT_EQ(source->channel, "");
    EXPECT_EQ(source->country, "DE");
    EXPECT_TRUE(std::isinf(source->price)) << "a price beyond the float range";
    EXPECT_EQ(source->campaignId, "keep");
    EXPECT_EQ(source->fbDeeplink, "keep too");

    AdSource* untouched = AdSource::create(4, "ch", "", "", "", 2, "", "");
    // An empty object changes nothing, not even the fields whose keys are otherwise expected.
    untouched->initWithJsonObject({});
    EXPECT_EQ(untouched->fromType, 4);
    EXPECT_EQ(untouched->channel, "ch");
    EXPECT_EQ(untouched->price, 2.0f);
}

TEST_F(AdSourceTest, ALongDeepLinkLosesThePrefixThenTheCreativeThenThePidThenItsTail) {
    const std::string prefix = adsource::getFacebookDeeplinkPrefix();
    auto padTo = [](std::string text, size_t size) {
        text.resize(size, 'z');
        return text;
    };
    // Each step runs only while the link is over 100 characters. In the video row 95 + 8 = 103
    // loses "&video=v" twice and ends at 87, so the pid stays; the leading "?video=v" has no "&"
    // and stays too. In the pid row 120 loses the six characters of "pid=pp", and 114 is still too
    // long, so it is cut to 99. The last row loses "pid=p" twice, and 110 becomes exactly 100,
    // which is kept.
    const struct {
        std::string link;
        // The creative and the from value of the record itself are what the removal looks for, so
        // "c1" leaves "creative_name=c" in place.
        std::string creative;
        std::string from;
        std::string expected;
        const char* why;
    } rows[] = {
        {std::string(100, 'a'), "", "", std::string(100, 'a'), "100 characters stay"},
        {std::string(101, 'a'), "", "", std::string(99, 'a'), "nothing to remove: 99 characters"},
        {prefix + std::string(100, 'a'), "", "", std::string(100, 'a'), "the prefix alone is enough"},
        {prefix + "?creative_name=c&creative_name=c1" + std::string(80, 'b'), "c1", "",
         "?creative_name=c" + std::string(80, 'b'), "the creative parameter of the creative form"},
        {padTo("?video=v&video=v&pid=p", 95) + "&video=v", "v", "p", padTo("?video=v&pid=p", 87),
         "every video parameter"},
        {padTo("?pid=pp&x=1&", 120), "", "pp", padTo("?&x=1&", 99), "the pid, then the tail"},
        {padTo("?pid=p&pid=p&", 110), "", "p", padTo("?&&", 100),
         "100 characters after the removals: nothing cut"},
    };
    for (const auto& row : rows) {
        AdSource* source = AdSource::create(0, "facebook", row.from, row.creative, "", 0, "", row.link);
        EXPECT_EQ(source->getProcessedFbDeeplink(), row.expected) << row.why;
    }
}

} // namespace
