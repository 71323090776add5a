#pragma once
// One condition a page's ad must meet before it is shown.

#include "engine/Ref.h"

namespace ad {

class AdChecker : public engine::Ref {
public:
    ~AdChecker() override = default;
    // True when the ad may be shown now.
    virtual bool check() = 0;
};

} // namespace ad
