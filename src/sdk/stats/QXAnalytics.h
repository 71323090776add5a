#pragma once
// The game's analytics facade: events named "TA_..." with properties named "ta_...", sent to
// the analytics kit.

#include <string>

namespace qx {

class QXAnalytics {
public:
    static QXAnalytics* getInstance();

    // Starts the analytics for the user group (1 or 2), once at launch.
    void init(int usrGroup);
    int getUsrGroup() const { return _usrGroup; }

    // The application's transitions; the background seconds are counted from them.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Tutorial steps: the shop, the equipment and the talent system have been unlocked.
    void onTech_ShopUnLock();
    void onTech_EquipUnLock();
    void onTech_TalentSystemUnLock();

    // Coins gained, with where they came from.
    void onGetRes_Coin(int num, const std::string& source);

private:
    QXAnalytics() = default;
    int _usrGroup = 0;
};

} // namespace qx
