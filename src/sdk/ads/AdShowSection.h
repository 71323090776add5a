#pragma once
// What one show controller builds from its section of the "ad" configuration: the pages, the
// pool items (all of them, and highest value first), the bidders, the pools, the auction and the
// preloader, with the few steps both full-screen controllers take over them alike.

#include <string>
#include <vector>

#include "engine/Map.h"
#include "engine/Vector.h"
#include "sdk/ads/AdBiddable.h"
#include "sdk/ads/AdPoolItem.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUtilsReader.h"

namespace ad {

class AdAuction;
class AdBidder;
class AdPage;
class AdPool;
class AdPreloader;

class AdShowSection {
public:
    AdShowSection() = default;
    AdShowSection(const AdShowSection&) = delete;
    AdShowSection& operator=(const AdShowSection&) = delete;
    ~AdShowSection();

    // Drops what an earlier build made, reads the section, makes the auction and the preloader
    // of the show type and arms the first preload.
    void build(AdShowType showType, const AdUtilsReader::Section& section);
    void clear();

    // The page of that name; null for a name the configuration does not have.
    AdPage* page(const std::string& name) const { return pages.at(name); }
    // Every pool loads again (nothing without a build).
    void preloadAllPool();
    // A show started with the candidate: every pool lost one more auction, except the one whose
    // plain adapter won.
    void countPriceFails(const AdBiddable& candidate);
    // The pool items, highest value first, each retained for the copy.
    engine::Vector<AdPoolItem*> getAllPoolMap() const { return sortedItems; }

    engine::Map<std::string, AdPage*> pages;
    std::vector<AdPoolItem*> allItems; // held by their pools
    engine::Vector<AdPoolItem*> sortedItems;
    engine::Vector<AdBidder*> bidders;
    engine::Map<std::string, AdPool*> pools;
    AdAuction* auction = nullptr;     // retained
    AdPreloader* preloader = nullptr; // retained
};

} // namespace ad
