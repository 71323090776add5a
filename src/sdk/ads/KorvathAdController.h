#pragma once
// The in-house interstitials by position. Until they are built, the table holds only what the
// ad part enters, each position's "valid creative data" published for the Java side's query.

#include <map>
#include <string>

class KorvathRelaunch;

class KorvathAdController {
public:
    // Created on the first call with an empty table, never freed.
    static KorvathAdController* getInstance();

    // The device id the Java side delivered: stored (unless empty), then every in-house
    // interstitial asks for its ad list with it.
    void firstRequestAdMap(const std::string& deviceId);
    // Whether the position's interstitial, or position "0"'s when it has none, has valid data.
    bool isHasAd(const std::string& position) const;

    // The mediation's in-house adapter of the position: its placement is entered unless the
    // position is taken (the earlier one stays), without creative data until the in-house ads
    // are built.
    void addAdInit(const std::string& position, const std::string& placementId);

    // Enters the position's interstitial with whether its creative data is valid.
    void setAd(const std::string& position, bool valid);

private:
    friend class ::KorvathRelaunch;
    KorvathAdController() = default;
    static void forget();
    static KorvathAdController* _instance;

    std::map<std::string, bool> _ads; // position -> valid data
};
