/*
 * Builds a list of checkers from the page's settings and runs it until one refuses. Each init
 * method appends level, then day, and the interstitial one adds the gap last, so that is also the
 * order of asking. Calling an init method twice would append a second set.
 */
#include "sdk/ads/AdCheckChain.h"

#include <new>

#include "sdk/ads/AdInterstitialShowGapChecker.h"
#include "sdk/ads/AdLaunchDayChecker.h"
#include "sdk/ads/AdLevelChecker.h"
#include "sdk/ads/AdUtils.h"

namespace ad {

namespace {

// Points into the caller's map, so the result is good only while that map lives; null means
// absent, which differs from a present 0.
const json11::Json* member(const AdCheckChain::Ctrl& ctrl, const char* key) {
    const auto found = ctrl.find(key);
    return found == ctrl.end() ? nullptr : &found->second;
}

} // namespace

AdCheckChain* AdCheckChain::create() {
    auto* chain = new (std::nothrow) AdCheckChain();
    if (chain) chain->autorelease();
    return chain;
}

AdCheckChain::~AdCheckChain() {
    for (AdChecker* checker : _checkers)
        checker->release();
}

AdCheckChain* AdCheckChain::addChecker(AdChecker* checker) {
    if (checker) {
        // The chain's own hold on the checker, given back in the destructor.
        checker->retain();
        _checkers.push_back(checker);
    }
    return this;
}

bool AdCheckChain::check() {
    for (AdChecker* checker : _checkers)
        if (!checker->check()) return false;
    return true;
}

void AdCheckChain::_initLevelChecker(const Ctrl& ctrl) {
    const json11::Json* value = member(ctrl, "level");
    // Without the key no checker is added, so the level puts no limit on the page.
    if (!value) return;
    if (AdLevelChecker* checker = AdLevelChecker::create()) {
        checker->init(value->int_value());
        addChecker(checker);
    }
}

void AdCheckChain::_initDayChecker(const Ctrl& ctrl) {
    const json11::Json* value = member(ctrl, "d");
    if (!value) return;
    if (AdLaunchDayChecker* checker = AdLaunchDayChecker::create()) {
        checker->init(value->int_value());
        addChecker(checker);
    }
}

void AdCheckChain::initForBannerPage(const Ctrl& ctrl) {
    _initLevelChecker(ctrl);
    _initDayChecker(ctrl);
}

void AdCheckChain::initForVideoPage(const Ctrl& ctrl) {
    _initLevelChecker(ctrl);
    _initDayChecker(ctrl);
}

void AdCheckChain::initForIntersitialPage(const Ctrl& ctrl) {
    _initLevelChecker(ctrl);
    _initDayChecker(ctrl);
    const json11::Json* gap = member(ctrl, "msg");
    // Unlike level and day, the gap checker is added even without its key: "msg" 30 means 30
    // seconds, no "msg" means the global gap.
    if (AdInterstitialShowGapChecker* checker = AdInterstitialShowGapChecker::create()) {
        checker->init(gap ? gap->int_value() : AdUtils::shared()->showGap);
        addChecker(checker);
    }
}

} // namespace ad
