/*
 * Turns one JSON section of the ad configuration into linked pools, preloaders, bidders and pages,
 * or the whole ad object into a table of ad ids. The section readers build on each other through
 * the public members: readPoolInfo has to run before readStrategyInfo and readPageInfo, which look
 * pools up by name, and readBiddersInfo before readPageInfo, which takes bidders from
 * biddersByNetwork. Bad entries are mostly logged and skipped one by one, so the rest of the
 * section still loads. readMapAdIdAdIdInfo needs none of the other steps.
 */
#include "sdk/ads/AdUtilsReader.h"

#include <algorithm>
#include <new>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdCheckChain.h"
#include "sdk/ads/AdPage.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdPoolItem.h"
#include "sdk/ads/AdPoolPreloader.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/PreloadStrategy.h"

namespace ad {

namespace {

// Has static lifetime because requiredObject returns a reference; a local empty object would be
// gone before the caller's loop began.
const json11::Json::object kEmptyObject;

// Which chain a page of the show type gets.
using ChainInit = void (AdCheckChain::*)(const AdCheckChain::Ctrl&);

ChainInit chainInitFor(AdShowType showType) {
    switch (showType) {
    case AdShowType_Interstitial:
        return &AdCheckChain::initForIntersitialPage;
    case AdShowType_Video:
        return &AdCheckChain::initForVideoPage;
    default:
        // Banners take this branch, and so does any show type without a case of its own.
        return &AdCheckChain::initForBannerPage;
    }
}

const json11::Json* find(const json11::Json::object& in, const std::string& key) {
    const auto found = in.find(key);
    return found == in.end() ? nullptr : &found->second;
}

} // namespace

// The reader copies the section map, so the caller's map need not outlive it. The reader itself is
// autoreleased and has to be retained to be kept.
AdUtilsReader* AdUtilsReader::create(AdShowType showType, const Section& section) {
    auto* reader = new (std::nothrow) AdUtilsReader();
    if (!reader) return nullptr;
    reader->showType = showType;
    reader->section = section;
    reader->autorelease();
    return reader;
}

AdUtilsReader* AdUtilsReader::create(const Section& adObject) {
    return create(AdShowType_Unknown, adObject);
}

// These names are configuration keys as well as log labels: readMapAdIdAdIdInfo finds the three
// sections by them, so a changed spelling would leave a section out of the table.
std::string AdUtilsReader::getAdTypeKeyString(AdShowType showType) {
    switch (showType) {
    case AdShowType_Interstitial:
        return "interstitials";
    case AdShowType_Banner:
        return "banners";
    case AdShowType_Video:
        return "videos";
    default:
        return "";
    }
}

const json11::Json::object& AdUtilsReader::requiredObject(const json11::Json::object& in,
                                                          const std::string& key,
                                                          const std::string& where) const {
    const json11::Json* value = find(in, key);
    if (!value || !value->is_object()) {
        KorvathTool::AdLog("AdUtilsReader[%s]::%s缺少对象%s", getAdTypeKeyString(showType).c_str(),
                           where.c_str(), key.c_str());
        return kEmptyObject;
    }
    return value->object_items();
}

void AdUtilsReader::readPoolInfo() {
    allItems.clear();
    sortedItems.clear();
    for (const auto& poolEntry : requiredObject(section, "pools", "")) {
        if (!poolEntry.second.is_object()) {
            KorvathTool::AdLog("AdUtilsReader[%s]::pool[%s]不是对象", getAdTypeKeyString(showType).c_str(),
                               poolEntry.first.c_str());
            continue;
        }
        AdPool* pool = AdPool::create(poolEntry.first);
        if (!pool) continue;
        for (const auto& adEntry : poolEntry.second.object_items()) {
            // json11 gives 0 for a value that is not a number, so such an item stays in its pool
            // and sorts below those with a positive value.
            AdPoolItem* item = AdPoolItem::create(adEntry.first, poolEntry.first, adEntry.second.int_value());
            if (!item) continue;
            pool->items.pushBack(item);
        }
        pools.insert(poolEntry.first, pool);
    }
    // Pool-name then ad-key order before the sort, which keeps it among equal values.
    for (const auto& poolEntry : pools)
        for (AdPoolItem* item : poolEntry.second->items)
            allItems.push_back(item);
    // With pool a holding x=5 and y=9 and pool b holding z=5, the list goes in as x, y, z and
    // comes out as y, x, z: x stays ahead of z because the sort is stable.
    std::stable_sort(allItems.begin(), allItems.end(),
                     [](const AdPoolItem* a, const AdPoolItem* b) { return a->value > b->value; });
    for (AdPoolItem* item : allItems)
        sortedItems.pushBack(item);
}

void AdUtilsReader::readStrategyInfo() {
    const std::string name = getAdTypeKeyString(showType);
    const json11::Json::object& strategies = requiredObject(section, "pools_load_strategy", "");
    for (const auto& entry : strategies) {
        AdPool* pool = pools.at(entry.first);
        if (!pool) {
            KorvathTool::AdLog("AdUtilsReader[%s]::加载策略[%s]没有对应的pool", name.c_str(),
                               entry.first.c_str());
            continue;
        }
        PreloadStrategy* strategy = PreloadStrategy::createWithJson(entry.second);
        if (!strategy) {
            KorvathTool::AdLog("AdUtilsReader[%s]::pool[%s]加载策略无效", name.c_str(), entry.first.c_str());
            continue;
        }
        pool->setPreloader(AdPoolPreloader::create(strategy));
        AdAdapterFactory::getInstance()->createAllAdaptersFromStrategy(strategy, showType);
    }
    // A pool without a valid strategy is only reported; it stays in the map and pages can still
    // refer to it.
    for (const auto& entry : pools)
        if (!entry.second->getPreloader())
            KorvathTool::AdLog("AdUtilsReader[%s]::pool[%s]没有加载策略", name.c_str(), entry.first.c_str());
}

void AdUtilsReader::readBiddersInfo() {
    bidders.clear();
    biddersByNetwork.clear();
    const json11::Json* networks = find(section, "bidders");
    // Bidders are optional, so unlike pools, strategies and pages their absence is not logged.
    if (!networks) return;
    const bool levelOnlyFacebookBanners = !AdUtilsBanner::getInstance()->isFacebookRefreshWith120Second();
    for (const auto& network : networks->object_items()) {
        // Only the object's keys are used, as ad keys. For a network given as plain text json11
        // returns an empty object, so it adds no bidder here.
        for (const auto& adEntry : network.second.object_items()) {
            AdBidder* bidder =
                AdBidderFactory::getInstance()->getOrCreateAdapter(showType, network.first, adEntry.first);
            if (!bidder) continue;
            // With the 120-second refresh off, Facebook banner bidders become level-only; with it
            // on, the mark is cleared. Other networks and show types are left as they are.
            if (showType == AdShowType_Banner && network.first == "facebook")
                bidder->setLevelOnly(levelOnlyFacebookBanners);
            bidders.pushBack(bidder);
            biddersByNetwork[network.first].push_back(bidder);
        }
    }
}

void AdUtilsReader::readPageInfo() {
    const std::string name = getAdTypeKeyString(showType);
    const bool skipInHouse =
        showType == AdShowType_Interstitial && !AdUtils::shared()->interstitialAdActivate;
    for (const auto& pageEntry : requiredObject(section, "pages", "")) {
        const json11::Json& page = pageEntry.second;
        // A page that is not an object fails here too, since json11 yields a null value for a key
        // looked up on it.
        if (!page["ctrl"].is_object() || !page["pools"].is_array()) {
            KorvathTool::AdLog("AdUtilsReader[%s]::page[%s]缺少ctrl或pools", name.c_str(),
                               pageEntry.first.c_str());
            continue;
        }
        AdPage::Pools pagePools;
        AdPage::Bidders pageBidders;
        // Each name is looked up both as a pool and as a bidder network. For a list of p and n,
        // where p is a pool and n a network with two ad keys, the page gets one pool and two
        // bidders. A name that matches neither is passed over without a log line.
        for (const json11::Json& poolName : page["pools"].array_items()) {
            const std::string& text = poolName.string_value();
            if (skipInHouse && text == "korvath") continue;
            if (AdPool* pool = pools.at(text)) pagePools.insert(text, pool);
            const auto network = biddersByNetwork.find(text);
            if (network == biddersByNetwork.end()) continue;
            for (AdBidder* bidder : network->second)
                pageBidders.pushBack(bidder);
        }
        AdCheckChain* chain = AdCheckChain::create();
        if (chain) (chain->*chainInitFor(showType))(page["ctrl"].object_items());
        if (AdPage* built = AdPage::create(pageEntry.first, chain, pagePools, pageBidders))
            pages.insert(pageEntry.first, built);
    }
}

// emplace keeps the first entry for an ad key, so the order decides duplicates: interstitials
// before banners before videos, and pools before bidders within a section. A key with value 12 in
// an interstitial pool that also appears among the banners stays an interstitial with 12. Entries
// already in the table on entry win as well.
void AdUtilsReader::readMapAdIdAdIdInfo(std::map<std::string, AdIdInfo>& table) {
    static constexpr AdShowType kOrder[] = {AdShowType_Interstitial, AdShowType_Banner, AdShowType_Video};
    for (AdShowType type : kOrder) {
        const std::string key = getAdTypeKeyString(type);
        const json11::Json* sectionValue = find(section, key);
        if (!sectionValue || !sectionValue->is_object()) {
            KorvathTool::AdLog("AdUtilsReader::广告配置缺少%s", key.c_str());
            continue;
        }
        const json11::Json& typeSection = *sectionValue;
        for (const auto& pool : typeSection["pools"].object_items()) {
            for (const auto& adEntry : pool.second.object_items()) {
                AdIdInfo info{adEntry.first, type, AdAdapterFactory::adTypeForPlatform(type, pool.first),
                              pool.first, adEntry.second.int_value()};
                table.emplace(adEntry.first, info);
            }
        }
        // A network's bidders are one ad key as text, or an object whose keys are the ad keys
        // (the form the controllers read).
        for (const auto& network : typeSection["bidders"].object_items()) {
            std::vector<std::string> adKeys;
            // At most one of the two forms yields keys, because json11 returns an empty object for
            // a text value.
            if (network.second.is_string()) adKeys.push_back(network.second.string_value());
            for (const auto& adEntry : network.second.object_items())
                adKeys.push_back(adEntry.first);
            for (const std::string& adKey : adKeys) {
                if (adKey.empty()) continue;
                // The value is 0 because bidder entries are read for their keys alone.
                AdIdInfo info{adKey, type, AdAdapterFactory::adTypeForPlatform(type, network.first),
                              network.first, 0};
                table.emplace(adKey, info);
            }
        }
    }
}

} // namespace ad
