/*
 * Builds mediation objects in stages on top of one another: loaded starts from adapter, adReady
 * from priced, and pool makes an adapter for each of its keys. A stage that needs the network's
 * answer advances time and then checks the state reached. The shared listener is emptied after a
 * load, so a test hears only what follows.
 */
#include "support/MediationTest.h"

#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdPoolItem.h"
#include "sdk/worth/AdWorthUtils.h"

namespace adtest {

void MediationTest::SetUp() {
    AdTest::SetUp();
    ad::AdWorthUtils::getInstance()->setCountry("US");
}

ad::AdAdapter* MediationTest::adapter(const std::string& key, const std::string& platform,
                                      ad::AdShowType showType) {
    return ad::AdAdapterFactory::getInstance()->getOrCreateAdapter(
        ad::AdAdapterFactory::adTypeForPlatform(showType, platform), key, key, platform);
}

ad::AdAdapter* MediationTest::loaded(const std::string& key, float ecpm, const std::string& platform,
                                     ad::AdShowType showType) {
    ad::AdWorthUtils::getInstance()->setEcpmForAdKey(key, ecpm);
    ad::AdAdapter* a = adapter(key, platform, showType);
    a->preload(&listener);
    advance(1.0);
    EXPECT_TRUE(a->isReady()) << key;
    listener.take();
    return a;
}

ad::AdBidder* MediationTest::priced(const std::string& key, float price, const std::string& platform,
                                    ad::AdShowType showType) {
    // The price is scripted before it is asked for, so the network has it when the query comes.
    adnet("price " + key + " " + std::to_string(price));
    ad::AdBidder* b = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(showType, platform, key);
    b->requestPrice([] {});
    advance(0.5);
    EXPECT_EQ(b->getState(), ad::AdBidderState_PRICE_READY) << key;
    return b;
}

ad::AdBidder* MediationTest::adReady(const std::string& key, float price, const std::string& platform,
                                     ad::AdShowType showType) {
    ad::AdBidder* b = priced(key, price, platform, showType);
    // The win is told between the price and the load, taking the bidder from PRICE_READY to
    // AD_READY.
    b->notifyWin(0);
    b->preloadAd(&listener);
    advance(1.0);
    EXPECT_EQ(b->getState(), ad::AdBidderState_AD_READY) << key;
    listener.take();
    return b;
}

ad::AdPool* MediationTest::pool(const std::string& name, const std::vector<std::string>& keys,
                                ad::AdShowType showType) {
    ad::AdPool* made = ad::AdPool::create(name);
    for (const std::string& key : keys) {
        made->items.pushBack(ad::AdPoolItem::create(key, name, 0));
        // The pool's name doubles as the platform: pool("admob", {"k1", "k2"}) makes two admob
        // adapters.
        adapter(key, name, showType);
    }
    // No frame has run since create, so the pool is still alive when the map takes it.
    pools.insert(name, made);
    return made;
}

} // namespace adtest
