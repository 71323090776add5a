#pragma once
// The game's interstitial moments: each one shows an interstitial on its fixed placement page
// through the ad facade and hands over the callback that continues the game once the ad is over
// (or at once when none is shown). The facade decides whether an ad is shown.

#include <functional>

class AdManager {
public:
    // Created on the first call, never freed.
    static AdManager* getInstance();

    void showInter_3s1Refresh(const std::function<void()>& callback); // "inter_3s1_refresh"
    void showInter_3s1Double(const std::function<void()>& callback);  // "inter_3s1_double"
    void showInter_lose(const std::function<void()>& callback);       // "inter_lose"
    void showInter_win(const std::function<void()>& callback);        // "inter_win"
    void showInter_winCoin(const std::function<void()>& callback);    // "inter_win_coin"

    // Moments without an ad: nothing is shown and the callback is never called.
    void showInter_returnGame(const std::function<void()>& callback);
    void showInter_returnMap(const std::function<void()>& callback);
    void showInter_winNextLevel(const std::function<void()>& callback);
    void showVideo_revive();

private:
    AdManager() = default;
    static AdManager* instance;
};
