#pragma once
// The reward fly-in popup "outGame_RewardFly": coins, gems, design icons or a crate key flying
// into the top bar. What it shows has already been credited and saved where it was earned, so
// a start, a switch or a kill before the end loses nothing; the timeline's "cf1" only settles
// the hangar badge and chains one pending unlock screen (the talent's before the shop's).
// The popup goes with its scene.

#include <string>

#include "ui/WqCoreLayer.h"

class RewardView : public WqCoreLayer {
public:
    static constexpr float kUnlockDelay = 0.5f;

    static RewardView* create();
    // Reads "outGame_RewardFly" with no owner; none when it cannot be read.
    static RewardView* Layer();
    // The small icon of a weapon type 1 to 5; empty for anything else.
    static std::string getWeaponTypeImg(int weaponType);

    void onEnter() override;
    QORCallFuncHandler onResolveQORCCCallFuncSelector(engine::Ref* target, const char* selectorName) override;

    // A level's reward: "key_B" for key kind 0, "key_P" for 1, "anim" for any other.
    void setInfo(int coins, int gems, int type1, int type2, int type3, int keyKind);
    // A level-down refund: the coins and three designs of one type ("leveldown").
    void setRefundedFly(int coins, int type);
    void showCoinFly(int coins);
    void showGemFly(int gems);
    // Nine icons of one design type ("design").
    void showDesignFly(int type);

    // The timeline's end: the hangar badge, then at most one unlock screen.
    void onFlyEnd();

    int getCoins() const { return _coins; }
    int getGems() const { return _gems; }
    int getDesignType(int i) const { return i >= 1 && i <= 3 ? _types[i - 1] : 0; }

private:
    // The amounts shown by the optional labels "label_coin" and "label_gem".
    void showAmounts();
    void setDesignIcons(int first, int last, int type);

    int _coins = 0;
    int _gems = 0;
    int _types[3] = {0, 0, 0};
};

class RewardViewLoader : public LayerLoader {
public:
    static RewardViewLoader* loader();
    ~RewardViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
