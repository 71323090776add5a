#pragma once
// A page's show conditions, asked in the order they were added; the first that fails ends the
// check. Built once from the page's "ctrl" object: "level" (highest reached level), "d" (launch
// day) and, for interstitial pages only, "msg" (seconds since the last interstitial closed; the
// facade's global show gap when absent). A value that is not a number counts as 0.

#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Ref.h"

namespace ad {

class AdChecker;

class AdCheckChain : public engine::Ref {
public:
    using Ctrl = std::map<std::string, json11::Json>;

    static AdCheckChain* create();
    ~AdCheckChain() override;

    // Appends and retains the checker.
    AdCheckChain* addChecker(AdChecker* checker);
    // True when every checker passes (an empty chain passes).
    bool check();

    void initForBannerPage(const Ctrl& ctrl);
    void initForVideoPage(const Ctrl& ctrl);
    void initForIntersitialPage(const Ctrl& ctrl);
    void _initLevelChecker(const Ctrl& ctrl);
    void _initDayChecker(const Ctrl& ctrl);

    const std::vector<AdChecker*>& getCheckers() const { return _checkers; }

private:
    AdCheckChain() = default;
    std::vector<AdChecker*> _checkers; // retained
};

} // namespace ad
