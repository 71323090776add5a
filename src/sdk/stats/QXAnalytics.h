#pragma once
// The game's analytics facade: events named "TA_..." with properties named "ta_...", sent to
// the analytics kit.

#include <string>

namespace qx {

class QXAnalytics {
public:
    static QXAnalytics* getInstance();

    // Coins gained, with where they came from.
    void onGetRes_Coin(int num, const std::string& source);

private:
    QXAnalytics() = default;
};

} // namespace qx
