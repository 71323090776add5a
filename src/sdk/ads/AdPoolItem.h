#pragma once
// One ad key of a pool, with the pool's name and the value the configuration gives it.

#include <cstdint>
#include <string>

#include "engine/Ref.h"

namespace ad {

class AdPoolItem : public engine::Ref {
public:
    static AdPoolItem* create(const std::string& adKey, const std::string& poolName, int32_t value);

    std::string adKey;
    std::string poolName;
    int32_t value = 0;

private:
    AdPoolItem() = default;
};

} // namespace ad
