#pragma once
// The revive offer after the first and the second death of a battle: the first offer revives
// for a rewarded video, the second for 1000 coins; giving up, or letting the "on" countdown run
// out, loses the battle. Without a video the offer turns into the coin offer once the no-video
// notice is dismissed. Whatever happens, the offer ends once: the first of revive and give-up
// wins, the other is ignored.

#include <functional>
#include <memory>

#include "ui/WqCoreLayer.h"

class GameReviveView : public WqCoreLayer {
public:
    static constexpr int kReviveCoins = 1000;
    static constexpr const char* kVideoPage = "Game_revive_reward";

    static GameReviveView* create();
    ~GameReviveView() override;

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Which offer this is (the deaths so far) and the player's coins; starts the countdown.
    void show(int offerNum, int coins);
    int getOfferNum() const { return _offerNum; }
    int getCoins() const { return _coins; }
    bool isBusy() const { return _busy; }

    void OnRevive_Coin(engine::Ref* sender, int controlEvent);
    void OnRevive_Ad(engine::Ref* sender, int controlEvent);
    void OnCloseView(engine::Ref* sender, int controlEvent);

    void revive_success();
    void revive_fail();
    void reShow();
    void refreshBtn();
    void initLabel();
    // The no-video notice dismissed.
    void ad_SaveClose();

    // Set by the battle director: the player gives up, or revives.
    std::function<void()> _onGiveUp = [] {};
    std::function<void()> _onRevive = [] {};

private:
    void startCountdown();

    bool _busy = false;
    int _offerNum = 0;
    int _coins = 0;
    // Set by the first of revive_success and revive_fail.
    bool _ended = false;
    // The video's callbacks may come after the screen is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class GameReviveViewLoader : public LayerLoader {
public:
    static GameReviveViewLoader* loader();
    ~GameReviveViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
