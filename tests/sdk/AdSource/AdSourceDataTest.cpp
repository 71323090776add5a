// The saved install sources, the request flags and the bounded attribution log, across a new
// process of the same install.
#include "sdk/AdSource/AdSourceData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/UserDefault.h"
#include "sdk/AdSource/AdSource.h"
#include "sdk/stats/support/EventLogTest.h"

namespace {

using adsource::AdSource;
using adsource::AdSourceData;

// The accessors ask getInstance() on each call, so a test that goes through relaunch() never keeps
// a pointer taken before it.
class AdSourceDataTest : public eventlogtest::EventLogTest {
protected:
    static AdSourceData* data() { return AdSourceData::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
};

// The kind is the suffix of the record's key, so kind 3 lands under "asd213_b1_3", while the best
// source has one key of its own and carries its kind inside.
TEST_F(AdSourceDataTest, ARecordIsKeptPerKindAndTheBestOneApart) {
    data()->saveAdSource(AdSource::create(3, "google-play", "f", "c", "US", 1.5f, "9", ""));
    data()->saveMaxPrioritySource(AdSource::create(0, "facebook", "p", "", "BR", 0, "", "qorgame://x"));
    relaunch();
    EXPECT_TRUE(store()->hasKey("asd213_b1_3"));
    AdSource* referrer = data()->getSource(3);
    EXPECT_EQ(referrer->fromType, 3);
    EXPECT_EQ(referrer->channel, "google-play");
    EXPECT_EQ(referrer->price, 1.5f);
    EXPECT_EQ(referrer->campaignId, "9");
    AdSource* best = data()->getMaxPrioritySource();
    EXPECT_EQ(best->fromType, 0);
    EXPECT_EQ(best->country, "BR");
    EXPECT_EQ(best->fbDeeplink, "qorgame://x");
}

// Three ways to have no record: kind 0 was never written, kind 1 holds text that doesn't parse,
// and the best source holds valid JSON that is an array, not an object.
TEST_F(AdSourceDataTest, AKindNeverStoredOrAnUnreadableTextGivesTheUnsetRecord) {
    store()->setStringForKey("asd213_b1_1", "{not json");
    store()->setStringForKey("asd213_z1", "[1, 2]");
    for (AdSource* source : {data()->getSource(0), data()->getSource(1), data()->getMaxPrioritySource()}) {
        EXPECT_EQ(source->fromType, 99);
        EXPECT_EQ(source->channel, "");
        EXPECT_EQ(source->price, 0.0f);
    }
}

TEST_F(AdSourceDataTest, AStoredObjectWithoutTheOptionalKeysReadsThemEmpty) {
    // Only "cmpid" and "fbdl" are left out here, the two keys a stored record may lack.
    store()->setStringForKey(
        "asd213_b1_1", "{\"c\":\"US\",\"ch\":\"net\",\"ft\":1,\"p\":0.5,\"scc\":\"cr\",\"scf\":\"fr\"}");
    AdSource* source = data()->getSource(1);
    EXPECT_EQ(source->channel, "net");
    EXPECT_EQ(source->price, 0.5f);
    EXPECT_EQ(source->campaignId, "");
    EXPECT_EQ(source->fbDeeplink, "");
}

TEST_F(AdSourceDataTest, FlagsOnlyGoOneWayAndSurviveANewProcess) {
    EXPECT_FALSE(data()->isSourceRequestFinished(4));
    EXPECT_FALSE(data()->isIgnoreS2SRequestSent());
    // This flag reads true when unset, the opposite of the other two, so an install that has
    // logged nothing counts as synched.
    EXPECT_TRUE(data()->isLogSynched()) << "never written";
    EXPECT_EQ(data()->_key_isSourceReuestFinished(4), "asd213_c1_4");
    data()->setSourceReuestFinished(4);
    data()->onIgnoreS2SRequestSent();
    data()->setLogSynched(false);
    relaunch();
    EXPECT_TRUE(data()->isSourceRequestFinished(4));
    // Kind 3 stays open although kind 4 is finished, since each kind has its own key.
    EXPECT_FALSE(data()->isSourceRequestFinished(3));
    EXPECT_TRUE(data()->isIgnoreS2SRequestSent());
    EXPECT_FALSE(data()->isLogSynched());
}

TEST_F(AdSourceDataTest, ALongTaggedEntryIsCutAndBareTagsAreNot) {
    // The entry is tag, "@_@" and text: 3 + 3 + 494 = 500 still fits, while 501 keeps its first
    // 499 characters and gains the seven of "_cutted", giving 506.
    const struct {
        size_t textSize;
        size_t entrySize;
        bool cut;
    } rows[] = {{494, 500, false}, {495, 506, true}};
    for (const auto& row : rows) {
        // Without the delete the second row would be appended to the first, and the entry size
        // would cover both.
        store()->deleteValueForKey("adsource_logs2");
        data()->addAndSaveLog("tag", std::string(row.textSize, 'x'));
        const std::string log = data()->getSourceLogString();
        ASSERT_EQ(log.compare(0, 8, "@@_@@tag"), 0);
        // Drops the five characters of "@@_@@" that stand before an entry.
        const std::string entry = log.substr(5);
        EXPECT_EQ(entry.size(), row.entrySize);
        EXPECT_EQ(entry.size() > 7 && entry.compare(entry.size() - 7, 7, "_cutted") == 0, row.cut);
    }
    store()->deleteValueForKey("adsource_logs2");
    // A tag without text is stored whole, even at 600 characters.
    data()->addAndSaveLog(std::string(600, 't'));
    EXPECT_EQ(data()->getSourceLogString(), "@@_@@" + std::string(600, 't'));
}

TEST_F(AdSourceDataTest, EntriesAreAppendedUntilTheLogReachesItsCap) {
    // The cap is checked against the stored length before appending, so 1999 still takes a whole
    // entry and the log grows to 1999 + 5 + 16 = 2020.
    store()->setStringForKey("adsource_logs2", std::string(1999, 'l'));
    data()->setLogSynched(true);
    data()->addAndSaveLog("callS2SApi_start");
    EXPECT_EQ(data()->getSourceLogString(), std::string(1999, 'l') + "@@_@@callS2SApi_start");
    EXPECT_FALSE(data()->isLogSynched());

    store()->setStringForKey("adsource_logs2", std::string(2000, 'l'));
    // Set to true first, so that a dropped entry that cleared the flag would show.
    data()->setLogSynched(true);
    data()->addAndSaveLog("ignoreS2SUser_finish", "{}");
    EXPECT_EQ(data()->getSourceLogString(), std::string(2000, 'l'));
    EXPECT_TRUE(data()->isLogSynched()) << "a dropped entry leaves the flag";
}

} // namespace
