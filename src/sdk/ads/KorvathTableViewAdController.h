#pragma once
// The in-house list ads. Until they are built, init only keeps and logs its placement id.

#include <string>

class KorvathTableViewAdController {
public:
    // Created on the first call, never freed.
    static KorvathTableViewAdController* getInstance();

    void init(const std::string& placementId);
    const std::string& getPlacementId() const { return _placementId; }

private:
    KorvathTableViewAdController() = default;
    std::string _placementId;
};
