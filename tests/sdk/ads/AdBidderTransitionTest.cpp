// The bidder's transition table, one row a case: the bidder is brought to the row's state the
// way the network and the auction would, then the row's event happens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "support/AdTest.h"

namespace {

using ad::AdBidder;
using Strings = std::vector<std::string>;

class Transition;
using Step = std::function<void(Transition&, AdBidder*)>;

struct Row {
    const char* name;
    Step reach; // from a new bidder to the row's state
    int from;
    Step event;
    int to;
    Strings journal; // the calls the event made, "" for none
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << r.name;
}

class Transition : public adtest::AdTest, public ::testing::WithParamInterface<Row> {
public:
    void request(AdBidder* b) {
        b->requestPrice([this] { ++callbacks; });
    }
    using adtest::AdTest::adnet;
    using adtest::AdTest::advance;
    int callbacks = 0;
    adtest::RecordingListener listener;
};

// The ways to a state, as a network and an auction lead there.
void none(Transition&, AdBidder*) {}
void requesting(Transition& t, AdBidder* b) {
    t.adnet("price b silent");
    t.request(b);
}
void priceReady(Transition& t, AdBidder* b) {
    t.request(b);
    t.advance(0.5);
}
void won(Transition& t, AdBidder* b) {
    priceReady(t, b);
    b->notifyWin(1.0f);
}
void lost(Transition& t, AdBidder* b) {
    priceReady(t, b);
    b->notifyLoss(0.5f);
}
void preloading(Transition& t, AdBidder* b) {
    t.adnet("load b silent");
    won(t, b);
    b->preloadAd(&t.listener);
}
void adReady(Transition& t, AdBidder* b) {
    won(t, b);
    b->preloadAd(&t.listener);
    t.advance(1.0);
}
void preloadError(Transition& t, AdBidder* b) {
    t.adnet("load b error");
    adReady(t, b);
}
void priceError(Transition& t, AdBidder* b) {
    t.adnet("price b error");
    priceReady(t, b);
}
void hungUp(Transition& t, AdBidder* b) {
    requesting(t, b);
    t.advance(4.0);
}

// The events, each followed by the time its outcome needs.
void query(Transition& t, AdBidder* b) {
    t.adnet("price b 1.0 after 0.5");
    t.request(b);
}
Step answer(const char* script, double wait) {
    return [script, wait](Transition& t, AdBidder* b) {
        t.adnet(std::string("price b ") + script);
        t.request(b);
        t.advance(wait);
    };
}
void winAt2(Transition&, AdBidder* b) {
    b->notifyWin(2.0f);
}
void lossAt2(Transition&, AdBidder* b) {
    b->notifyLoss(2.0f);
}
void preload(Transition& t, AdBidder* b) {
    t.adnet("load b ok");
    b->preloadAd(&t.listener);
}
void showAd(Transition& t, AdBidder* b) {
    t.adnet("show b show");
    b->showAd(&t.listener);
    t.advance(1.0 / 60.0);
}

const Row kRows[] = {
    {"QueryFromInit", none, 1, query, 2, {"AdUtils.bidQueryPrice(\"b\")"}},
    {"QueryFromRequesting", requesting, 2, query, 2, {"AdUtils.bidQueryPrice(\"b\")"}},
    {"QueryFromLoss", lost, 5, query, 2, {"AdUtils.bidQueryPrice(\"b\")"}},
    {"QueryFromPreloadError", preloadError, 8, query, 2, {"AdUtils.bidQueryPrice(\"b\")"}},
    {"QueryFromPriceError", priceError, 9, query, 2, {"AdUtils.bidQueryPrice(\"b\")"}},
    {"NoQueryFromPriceReady", priceReady, 3, query, 3, {}},
    {"NoQueryFromWin", won, 4, query, 4, {}},
    {"NoQueryFromPreloading", preloading, 6, query, 6, {}},
    {"NoQueryFromAdReady", adReady, 7, query, 7, {}},
    {"NoQueryFromHangUp", hungUp, 10, query, 10, {}},
    {"PriceGivesPriceReady", none, 1, answer("2.0", 0.5), 3, {"AdUtils.bidQueryPrice(\"b\")"}},
    {"NonPositivePriceGivesError", none, 1, answer("0", 0.5), 9, {"AdUtils.bidQueryPrice(\"b\")"}},
    {"ErrorGivesError", none, 1, answer("error", 0.5), 9, {"AdUtils.bidQueryPrice(\"b\")"}},
    {"NoAnswerHangsUp", none, 1, answer("silent", 4.0), 10, {"AdUtils.bidQueryPrice(\"b\")"}},
    {"HangUpReleasedAfter120",
     hungUp,
     10,
     [](Transition& t, AdBidder*) { t.advance(120.0); },
     1,
     {"AdUtils.destructCallback(\"b\")"}},
    {"WinFromPriceReady", priceReady, 3, winAt2, 4, {"AdUtils.bidNotifyWin(\"b\", 2.0)"}},
    {"NoWinFromInit", none, 1, winAt2, 1, {}},
    {"NoWinFromHangUp", hungUp, 10, winAt2, 10, {}},
    {"LossFromPriceReady", priceReady, 3, lossAt2, 5, {"AdUtils.bidNotifyLoss(\"b\", 2.0)"}},
    {"NoLossFromWin", won, 4, lossAt2, 4, {}},
    {"PreloadFromWin", won, 4, preload, 6, {"AdUtils.preload(\"b\")"}},
    {"PreloadFromInit", none, 1, preload, 6, {"AdUtils.preload(\"b\")"}},
    {"LoadedGivesAdReady", preloading, 6, [](Transition&, AdBidder* b) { b->onLoadSuccess(nullptr); }, 7, {}},
    {"FailedGivesPreloadError",
     preloading,
     6,
     [](Transition&, AdBidder* b) { b->onLoadFail(nullptr); },
     8,
     {}},
    {"PreloadTimesOutAtSix", preloading, 6, [](Transition& t, AdBidder*) { t.advance(6.0); }, 10, {}},
    {"ShowReportFromAdReady", adReady, 7, showAd, 1, {"AdUtils.show(\"b\")"}},
    {"ShowReportFromHangUp",
     hungUp,
     10,
     [](Transition&, AdBidder* b) { b->onVideoAdClosed(nullptr); },
     1,
     {}},
};

TEST_P(Transition, LeadsFromItsStateToTheNext) {
    const Row& r = GetParam();
    AdBidder* b =
        ad::AdBidderFactory::getInstance()->getOrCreateAdapter(ad::AdShowType_Interstitial, "facebook", "b");
    ASSERT_NE(b, nullptr);
    r.reach(*this, b);
    ASSERT_EQ(b->getState(), r.from) << b->getStateString();
    calls();
    r.event(*this, b);
    EXPECT_EQ(b->getState(), r.to) << b->getStateString();
    EXPECT_EQ(calls(), r.journal);
}

INSTANTIATE_TEST_SUITE_P(Table, Transition, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
