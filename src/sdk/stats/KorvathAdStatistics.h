#pragma once
// Three small ad reports to the operator's "other" service: every shown ad with its position
// (the n-th show of the page in this process), once per day of use the ads shown on the last
// earlier day of use, and once per install the notice that the user has clicked interstitials
// ten times or more. The position and daily reports run only once opened (nothing opens them
// yet); the VIP report always runs. Day counts, the last reported day and the VIP flag are
// kept in the SDK's store and change only on a confirmed reply (or the very first show), so a
// failed report is made again at the next chance.

#include <map>
#include <string>

class KorvathRelaunch;

class KorvathAdStatistics {
public:
    // Created on the first call, never freed.
    static KorvathAdStatistics* getInstance();

    void setOpenAdPositionShowAdStatistics() { _open = true; }
    bool isOpen() const { return _open; }

    // One ad shown on the page.
    void sendAdPositionShow(const std::string& position);
    // Sends the VIP report when it is due.
    void sendAdVipUser();

private:
    friend class ::KorvathRelaunch;
    KorvathAdStatistics() = default;
    void sendDayShows(int last, int day);
    // No instance, as in a new process (tests).
    static void forget();
    static KorvathAdStatistics* _instance;

    bool _open = false;
    std::map<std::string, int> _positionShows;
};
