#pragma once
// One network's ad keys of one show type, with the pool's preloader and how many shows in a row
// the pool has lost (the preloader restarts a pool that has lost too often).

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/Vector.h"
#include "sdk/ads/AdPoolItem.h"

namespace ad {

class AdPoolPreloader;

class AdPool : public engine::Ref {
public:
    static AdPool* create(const std::string& name);
    ~AdPool() override;

    // Retains the new preloader and releases the old one.
    void setPreloader(AdPoolPreloader* preloader);
    AdPoolPreloader* getPreloader() const { return preloader; }

    std::string name;
    engine::Vector<AdPoolItem*> items; // ascending ad-key order
    AdPoolPreloader* preloader = nullptr;
    int32_t priceFailCount = 0;

private:
    AdPool() = default;
};

} // namespace ad
