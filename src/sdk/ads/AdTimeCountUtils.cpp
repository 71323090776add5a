/*
 * Builds the in-game clock from two numbers, the stored total of finished stretches and the second
 * the running stretch began. A pause folds the running stretch into the total and a resume begins
 * a new one. Level and Facebook lengths are differences between two readings of that sum, so each
 * needs its start set before it is measured.
 */
#include "sdk/ads/AdTimeCountUtils.h"

#include <new>

#include "base/SaturatingInt.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/stats/QorGoogleAnalytics.h"

namespace ad {

namespace {

// Sums and differences of seconds stop at the ends of the int range (a clock set far off).
int32_t clamped(int64_t seconds) {
    // Callers widen to int64_t before they add or subtract, and a few int32 terms stay far below
    // 2^53, so the double holds the value exactly.
    return saturating::toInt(static_cast<double>(seconds));
}

} // namespace

AdTimeCountUtils* AdTimeCountUtils::_instance = nullptr;

AdTimeCountUtils* AdTimeCountUtils::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdTimeCountUtils(); // lives as long as the process
    return _instance;
}

void AdTimeCountUtils::destroyInstance() {
    forget();
}

AdTimeCountUtils::AdTimeCountUtils() {
    engine::log("ad::AdTimeCountUtils created");
    setInGameTimeStart();
}

void AdTimeCountUtils::forget() {
    delete _instance;
    _instance = nullptr;
}

int32_t AdTimeCountUtils::nowSeconds() {
    return KorvathTool::getCurTimeSec();
}

void AdTimeCountUtils::setInGameTimeStart() {
    inGameTimeStart = nowSeconds();
}

void AdTimeCountUtils::onAppPause() {
    engine::log("ad::AdTimeCountUtils::onAppPause");
    paused = true;
    addInGameTimeTotal(clamped(int64_t{nowSeconds()} - inGameTimeStart));
    // The start moves up at once, so the seconds just added are not counted again by
    // getInGameTimeTotalNow.
    setInGameTimeStart();
}

void AdTimeCountUtils::onAppResume() {
    engine::log("ad::AdTimeCountUtils::onAppResume");
    // A resume without a pause leaves the running stretch alone; restarting it would drop its
    // seconds from the total.
    if (!paused) return;
    setInGameTimeStart();
    paused = false;
}

int32_t AdTimeCountUtils::getInGameTimeTotal() {
    // A negative field means no total has been read yet. With nothing stored it stays -1, the
    // caller gets 0 and the next call asks the store again.
    if (inGameTimeTotal >= 0) return inGameTimeTotal;
    inGameTimeTotal = engine::UserDefault::getInstance()->getIntegerForKey(kInGameTimeTotalKey, -1);
    return inGameTimeTotal < 0 ? 0 : inGameTimeTotal;
}

int32_t AdTimeCountUtils::getInGameTimeTotalNow() {
    // With a total of 100, a start at 1000 and the time now 1030, this gives 130.
    return clamped(int64_t{getInGameTimeTotal()} + nowSeconds() - inGameTimeStart);
}

void AdTimeCountUtils::addInGameTimeTotal(int32_t seconds) {
    inGameTimeTotal = clamped(int64_t{seconds} + getInGameTimeTotal());
    // The settings store writes through: the total is on disk without a flush.
    engine::UserDefault::getInstance()->setIntegerForKey(kInGameTimeTotalKey, inGameTimeTotal);
}

void AdTimeCountUtils::setLevelStartTime() {
    levelStartTime = getInGameTimeTotalNow();
}

void AdTimeCountUtils::countLevelStartTime() {
    const int32_t length = clamped(int64_t{getInGameTimeTotalNow()} - levelStartTime);
    // A level that runs from 130 to 170 on this clock stores 40; one of exactly 5 seconds keeps
    // the earlier value.
    if (length > kShortestLevelSeconds) lastLevelTime = length;
    if (length < 0)
        qorAnalytics::QorGoogleAnalytics::getInstance()->onFacebookBannerBid(levelStartTime, length);
}

int32_t AdTimeCountUtils::getLastLevelTime() const {
    return lastLevelTime > 0 ? lastLevelTime : kDefaultLastLevelTime;
}

void AdTimeCountUtils::setFacebookShowTime(bool showing) {
    facebookShowStart = showing ? getInGameTimeTotalNow() : 0;
    facebookShowing = showing;
}

int32_t AdTimeCountUtils::getFacebookShowTime() {
    return facebookShowing ? clamped(int64_t{getInGameTimeTotalNow()} - facebookShowStart)
                           : kNoFacebookShowTime;
}

} // namespace ad
