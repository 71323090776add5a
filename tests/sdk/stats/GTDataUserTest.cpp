#include "sdk/stats/GTDataUser.h"

#include <string>

#include "sdk/stats/GTDataProp.h"
#include "sdk/stats/GTDataPurchase.h"
#include "support/StatsUserTest.h"

namespace {

using gtuser2::GTDataUser;

class GTDataUserTest : public statsusertest::StatsUserTest {
protected:
    // The record as a new process loads it from the settings store.
    GTDataUser* load(const std::string& saved) {
        settings()->setStringForKey(GTDataUser::kSavedKey, saved);
        GTDataUser* loaded = GTDataUser::create();
        EXPECT_NE(loaded, nullptr);
        return loaded;
    }
    static std::string states(int first, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += (i ? "," : "") + std::to_string(i == 0 ? first : 0);
        return text;
    }
};

TEST_F(GTDataUserTest, ASavedRecordLoadsItsDaysTotalsAndStates) {
    json11::Json::object saved{{"firstLoginTime", 1699000000},
                               {"totalMin", 300},
                               {"totalUseCount", 4},
                               {"totalPay", 1.5},
                               {"dbg", "x"},
                               {"customInt3", 7},
                               {"submit", states(2, 730)},
                               {"props", "3:4"},
                               {"deviceId", "old"},
                               {"2", "1,40,1,0,0,0,0,0,0.000,0,0,N,N,-1*0"},
                               {"5", "bad"}};
    GTDataUser* user = load(json11::Json(saved).dump());
    EXPECT_EQ(user->firstLoginTime, 1699000000);
    EXPECT_EQ(user->totalMin, 300);
    EXPECT_EQ(user->totalUseCount, 4);
    EXPECT_FLOAT_EQ(user->totalPay, 1.5f);
    EXPECT_EQ(user->dbg, "x");
    EXPECT_EQ(user->customInt3, 7);
    EXPECT_EQ(user->submit[0], 2);
    EXPECT_EQ(user->props.at(3), 4);
    EXPECT_NE(user->deviceId, "old"); // the id of now
    ASSERT_NE(user->getDay(2), nullptr);
    EXPECT_EQ(user->getDay(2)->playSeconds, 40);
    ASSERT_NE(user->getDay(5), nullptr); // an odd text is an empty day
    EXPECT_FALSE(user->getDay(5)->login);
    EXPECT_EQ(user->getDay(3), nullptr);
}

TEST_F(GTDataUserTest, AnyOtherNumberOfUploadStatesResetsThemAll) {
    for (const std::string& submit : {states(2, 729), states(2, 731), std::string("2")}) {
        GTDataUser* user = load(json11::Json(json11::Json::object{{"submit", submit}}).dump());
        EXPECT_EQ(user->submit[0], 0) << submit.size();
    }
}

TEST_F(GTDataUserTest, ARecordThatIsNoJsonStartsANewUserNow) {
    for (const char* saved : {"", "{\"firstLoginTime\":", "[1,2]"}) {
        GTDataUser* user = load(saved);
        EXPECT_EQ(user->firstLoginTime, static_cast<int>(now())) << saved;
        EXPECT_EQ(user->totalUseCount, 0) << saved;
    }
}

TEST_F(GTDataUserTest, HugeSavedNumbersStopAtTheIntRange) {
    GTDataUser* user = load(R"({"totalMin": 1e30, "gemCount": -1e30})");
    EXPECT_EQ(user->totalMin, 2147483647);
    EXPECT_EQ(user->gemCount, -2147483647 - 1);
}

TEST_F(GTDataUserTest, APropSeenTwiceKeepsItsFirstCount) {
    GTDataUser* user = load(R"({"props": "5:10|5:20|7:1||8"})");
    EXPECT_EQ(user->props, (std::map<int, int>{{5, 10}, {7, 1}}));
    EXPECT_EQ(user->getPropsString(), "5:10|7:1");
}

TEST_F(GTDataUserTest, TheCustomValuesAlwaysHoldTheAdKeys) {
    GTDataUser* user = load("");
    const std::string text = user->getCustomIntsString();
    for (int key = 18; key <= 41; ++key)
        EXPECT_NE(("|" + text + "|").find("|" + std::to_string(key) + ":"), std::string::npos) << key;
    user->customInts[18] = 99; // refilled at the next save
    const std::string saved = user->toJsonString();
    std::string error;
    EXPECT_EQ(json11::Json::parse(saved, error)["customInts"].string_value(), text);
}

TEST_F(GTDataUserTest, TheSavedFormReadsBackTheSame) {
    GTDataUser* user = load("");
    user->totalPay = 2.25f;
    user->gemCount = -3;
    user->props = {{1, 2}};
    user->submit[4] = 3;
    gtuser2::GTDataDay* day = gtuser2::GTDataDay::create("1,5,1,0,0,0,0,0,0.000,0,0,N,N,N");
    user->setDay(0, day);
    const std::string saved = user->toJsonString();
    GTDataUser* again = load(saved);
    EXPECT_EQ(again->toJsonString(), saved);
}

TEST_F(GTDataUserTest, RecordsTakeWholeMinutesAndConsecutiveIndexesAcrossRestarts) {
    gtuser2::GTDataProp* prop = gtuser2::GTDataProp::create(9, 5, -2, {}, 1, 2, 3, 4, 119, 1000);
    EXPECT_EQ(prop->ptm, 1);
    EXPECT_EQ(prop->ai, 1);
    const json11::Json json = prop->toJson();
    EXPECT_EQ(json["pid"].int_value(), 5);
    EXPECT_EQ(json["pc"].int_value(), -2);
    EXPECT_EQ(json["pltid"].int_value(), 9);
    EXPECT_EQ(json["cdi"].int_value(), 4);
    EXPECT_EQ(json["flt"].int_value(), 1000);
    EXPECT_TRUE(json["gais"].is_array());
    EXPECT_EQ(gtuser2::GTDataProp::create(json.dump())->toJson()["ai"].int_value(), 1);

    gtuser2::GTDataPurchase* purchase = gtuser2::GTDataPurchase::create(1, 2, 0.99f, {1}, 0, 0, 0, 0, 59, 0);
    EXPECT_EQ(purchase->ptm, 0);
    EXPECT_EQ(purchase->ai, 1); // counted per kind
    EXPECT_EQ(gtuser2::GTDataPurchase::create(purchase->toJson().dump())->pm, 0.99f);

    restart();
    EXPECT_EQ(gtuser2::GTDataProp::create(0, 0, 0, {}, 0, 0, 0, 0, 0, 0)->ai, 2);
    EXPECT_EQ(gtuser2::GTDataPurchase::create(0, 0, 0, {}, 0, 0, 0, 0, 0, 0)->ai, 2);
    EXPECT_EQ(gtuser2::GTDataProp::create("not json"), nullptr);
}

} // namespace
