/*
 * Sends interstitial requests to the shared ad facade, with a fixed page name per game moment. The
 * methods that show an ad forward to one helper, which looks the facade up on each call and passes
 * on the page and the continuation callback. The other moments have empty bodies, and the class
 * keeps no ad state of its own.
 */
#include "ui/AdManager.h"

#include "sdk/ads/AdUtils.h"

AdManager* AdManager::instance = nullptr;

namespace {
// Checks both the facade and its interstitial object, so the callers need no checks of their own.
void showInterstitial(const char* page, const std::function<void()>& callback) {
    ad::AdUtils* ads = ad::AdUtils::shared();
    if (ads && ads->interstitial) ads->interstitial->show(page, callback);
}
} // namespace

AdManager* AdManager::getInstance() {
    if (!instance) instance = new AdManager();
    return instance;
}

void AdManager::showInter_3s1Refresh(const std::function<void()>& callback) {
    showInterstitial("inter_3s1_refresh", callback);
}

void AdManager::showInter_3s1Double(const std::function<void()>& callback) {
    showInterstitial("inter_3s1_double", callback);
}

void AdManager::showInter_lose(const std::function<void()>& callback) {
    showInterstitial("inter_lose", callback);
}

void AdManager::showInter_win(const std::function<void()>& callback) {
    showInterstitial("inter_win", callback);
}

void AdManager::showInter_winCoin(const std::function<void()>& callback) {
    showInterstitial("inter_win_coin", callback);
}

void AdManager::showInter_returnGame(const std::function<void()>&) {}

void AdManager::showInter_returnMap(const std::function<void()>&) {}

void AdManager::showInter_winNextLevel(const std::function<void()>&) {}

void AdManager::showVideo_revive() {}
