#pragma once
// The floor-price requests. Until they are built, a level start asks for nothing.

namespace ad {

class AdWorthRequestController {
public:
    // Created on the first call, never freed.
    static AdWorthRequestController* getInstance();

    // A level starts (the level number).
    void onLevelStart(int) {}

private:
    AdWorthRequestController() = default;
};

} // namespace ad
