#pragma once
// The in-house list ads. Until they are built, init only keeps and logs its placement id.

#include <string>

class KorvathTableViewAdController {
public:
    // Created on the first call, never freed.
    static KorvathTableViewAdController* getInstance();

    void init(const std::string& placementId);
    const std::string& getPlacementId() const { return _placementId; }
    // The device id the Java side delivered: once the set-up has made the in-house ad, a
    // non-empty id is stored and the ad asks for its ad list with it; before, nothing.
    void firstRequestAd(const std::string& deviceId);

private:
    KorvathTableViewAdController() = default;
    std::string _placementId;
};
