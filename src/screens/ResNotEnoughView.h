#pragma once
// Too few coins for a purchase ("shop_insufficient"): the amount needed, a close button and
// the way to the shop's coin packs. It blocks the touches below and removes itself.

#include "ui/WqCoreLayer.h"

class ResNotEnoughView : public WqCoreLayer {
public:
    static ResNotEnoughView* create();
    // Reads "shop_insufficient" with no owner; none when it cannot be read.
    static ResNotEnoughView* Layer();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // The amount in decimal.
    void setInfo(int num);

    void onClose(engine::Ref* sender, int controlEvent);
    // To the shop page, scrolled to its coin packs.
    void onGoToCoinPack(engine::Ref* sender, int controlEvent);

private:
    bool _pressed = false;
};

class ResNotEnoughViewLoader : public LayerLoader {
public:
    static ResNotEnoughViewLoader* loader();
    ~ResNotEnoughViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
