// The Play referrer's channel and the fields of Facebook install data, as the Java side
// delivers them.
#include "sdk/AdSource/AdSourceReferrer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sdk/stats/support/EventLogTest.h"

namespace {

using adsource::readUrlParam;

class AdSourceReferrerTest : public eventlogtest::EventLogTest {
protected:
    static std::string prefix() { return adsource::getFacebookDeeplinkPrefix(); }
};

TEST_F(AdSourceReferrerTest, AParameterIsTheTextAfterTheFirstNameAndEqualsUpToTheNextAmpersand) {
    // The name is searched as plain text, not at parameter borders, so "b" is found inside "ab=1".
    // The value may hold further "=" signs, and an encoded "a%3D1" doesn't count as "a=".
    const struct {
        const char* text;
        const char* name;
        const char* value;
    } rows[] = {
        {"a=1&b=2", "b", "2"},  {"a=1&b=2", "a", "1"}, {"a=1&b=2", "c", ""},
        {"a=", "a", ""},        {"ab=1", "b", "1"},    {"x=1&a=2&a=3", "a", "2"},
        {"a=1=2&", "a", "1=2"}, {"", "a", ""},         {"a%3D1&a=2", "a", "2"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(readUrlParam(row.text, row.name), row.value) << row.text << " " << row.name;
}

TEST_F(AdSourceReferrerTest, TheChannelIsTheFirstRuleThatApplies) {
    // A non-empty utm_source wins even over the Facebook prefix, and an empty one falls through to
    // the later rules. The prefix and gclid count only at the very start, and mat_click_id goes
    // before gclid. The adsplayload value is matched with its case, so "cae" gives nothing.
    const struct {
        std::string referrer;
        const char* channel;
    } rows[] = {
        {"", ""},
        {"utm_source=google-play&utm_medium=organic", "google-play"},
        {prefix() + "/x?utm_source=ads", "ads"},
        {prefix() + "/x?pid=1", "facebook"},
        {"x" + prefix(), ""},
        {"gclid=1&utm_source=", "gclid"},
        {"a=1&gclid=2", ""},
        {"gclid=1&mat_click_id=2", "mat_click_id"},
        {"q=1&adsplayload=CAE7", "adsplayload"},
        {"adsplayload=cae", ""},
        {"campaigntype=a&network=y", "campaigntype=a"},
        {"x&pcampaignid=inline|youtubeads", "youtubeads"},
        {"pcampaignid=inline", ""},
        {"utm_source=&x=1", ""},
    };
    // The broadcast and the API parser must agree on every row.
    for (const auto& row : rows) {
        EXPECT_EQ(adsource::parseGoogleReferrerBoradcast(row.referrer), row.channel) << row.referrer;
        EXPECT_EQ(adsource::parseGoogleReferrerApi(row.referrer), row.channel) << row.referrer;
    }
}

// The six outputs start at "old" and -1, values no parse here produces, so a field left alone can
// be told from one set to empty or 0.
struct FacebookFields {
    std::string from = "old";
    std::string creative = "old";
    std::string country = "old";
    float price = -1;
    std::string campaign = "old";
    std::string link = "old";
    void parse(const std::string& data) {
        // Five of the outputs are strings, so swapping two of them would still compile; the order
        // is from, creative, country, price, campaign, link.
        adsource::parseFacebookApiReferrer(data, from, creative, country, price, campaign, link);
    }
};

TEST_F(AdSourceReferrerTest, TheCreativeFormReadsTheEcpmAndKeepsTheWholeLink) {
    // With creative_name present the price comes from ecpm, so price=7 is ignored.
    const std::string data = prefix() + "/s?creative_name=c1&ecpm=2.5&pid=p&country=US&campaign_id=9&price=7";
    FacebookFields fields;
    fields.parse(data);
    EXPECT_EQ(fields.creative, "c1");
    EXPECT_EQ(fields.price, 2.5f);
    EXPECT_EQ(fields.from, "p");
    EXPECT_EQ(fields.country, "US");
    EXPECT_EQ(fields.campaign, "9");
    EXPECT_EQ(fields.link, data);
}

TEST_F(AdSourceReferrerTest, TheVideoFormReadsThePriceAndLeavesTheLink) {
    FacebookFields fields;
    // With video present instead, price is read and ecpm=3 is ignored.
    fields.parse(prefix() + "/s?video=w&price=0.7&ecpm=3");
    EXPECT_EQ(fields.creative, "w");
    EXPECT_EQ(fields.price, 0.7f);
    EXPECT_EQ(fields.link, "old");
    EXPECT_EQ(fields.from, "") << "read even when absent";
    EXPECT_EQ(fields.country, "");
    EXPECT_EQ(fields.campaign, "");
}

TEST_F(AdSourceReferrerTest, APriceThatIsEmptyOrNoNumberIsZeroAndALeadingNumberCounts) {
    const struct {
        const char* price;
        float value;
    } rows[] = {{"", 0.0f}, {"abc", 0.0f}, {"1.25usd", 1.25f}, {"-2", -2.0f}, {"1e999", INFINITY}};
    for (const auto& row : rows) {
        FacebookFields fields;
        // The video parameter selects the form that reads price.
        fields.parse(prefix() + "?price=" + row.price + "&video=v");
        EXPECT_EQ(fields.price, row.value) << row.price;
    }
}

TEST_F(AdSourceReferrerTest, DataThatDoesNotBeginWithThePrefixChangesNothing) {
    // The last text holds the whole prefix, but not at its start, and so is refused like the
    // others.
    for (const std::string& data :
         {std::string("null"), std::string(""), prefix().substr(0, 5), "https://x/?" + prefix() + "&pid=p"}) {
        FacebookFields fields;
        fields.parse(data);
        EXPECT_EQ(fields.from, "old") << data;
        EXPECT_EQ(fields.price, -1.0f) << data;
        EXPECT_EQ(fields.link, "old") << data;
    }
}

} // namespace
