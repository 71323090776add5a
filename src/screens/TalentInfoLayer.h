#pragma once
// The info bubble of one talent: its title, text and price (red while the coins are short),
// and the unlock button ("onUnLock"). Timelines: "default" (closed), "btn" (with the unlock),
// "normal" (without), "free" (the tutorial's).

#include <functional>
#include <string>

#include "ui/WqCoreLayer.h"

class TalentInfoLayer : public WqCoreLayer {
public:
    static TalentInfoLayer* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setInfo(const std::string& title, const std::string& info, int price);
    void onUnLock(engine::Ref* sender, int controlEvent);

    int getPrice() const { return _price; }

    std::function<void()> _onUnLock;

private:
    int _price = 0;
};

class TalentInfoLayerLoader : public LayerLoader {
public:
    static TalentInfoLayerLoader* loader();
    ~TalentInfoLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
