#pragma once
// The energy gift ("outGame_buyEnergy"): a rewarded video on the page "buyEnergy" gives 50
// energy, at most 10 times in a period of 24 hours that starts with the first gift taken; the
// period is checked when the popup opens. "label_giftNum" shows the gifts left, "btn_ad" is
// disabled without a video or without gifts. Handlers "onShowAD" and "onClose" (timeline "off",
// then the popup goes). It blocks the touches beneath it.
//
// One showing grants one gift, whichever of its reward and close reports come and in whatever
// order; the showing keeps the popup until its reports are in.

#include "ui/WqCoreLayer.h"

class GiftEnergyView : public WqCoreLayer {
public:
    static constexpr int kGiftEnergy = 50;
    static constexpr int kGiftsPerPeriod = 10;
    static constexpr int kPeriodSeconds = 86400;
    static constexpr const char* kVideoPage = "buyEnergy";

    static GiftEnergyView* create();

    void onEnter() override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    void onShowAD(engine::Ref* sender, int controlEvent);
    void onClose(engine::Ref* sender, int controlEvent);
    // One gift: a gift spent, 50 energy (one economy step).
    void onGetEnergy();
    void reduceGiftNum();

    bool isClosing() const { return _closing; }

private:
    void disableVideoButton();

    bool _closing = false;
};

class GiftEnergyViewLoader : public LayerLoader {
public:
    static GiftEnergyViewLoader* loader();
    ~GiftEnergyViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
