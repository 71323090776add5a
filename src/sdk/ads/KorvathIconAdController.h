#pragma once
// The in-house icon ads. Until they are built, init only keeps and logs its placement id.

#include <string>

class KorvathIconAdController {
public:
    // Created on the first call, never freed.
    static KorvathIconAdController* getInstance();

    void init(const std::string& placementId);
    const std::string& getPlacementId() const { return _placementId; }

private:
    KorvathIconAdController() = default;
    std::string _placementId;
};
