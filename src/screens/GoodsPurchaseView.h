#pragma once
// The buy confirmation of a daily offer or a coin pack ("shop_BuyPopup"): title, goods picture,
// price with its currency. It only shows and forwards: the opener's purchase callback decides,
// pays and closes the popup when the purchase goes through. It blocks the touches below.

#include <functional>
#include <string>

#include "engine/Math.h"
#include "scene/RefPtr.h"
#include "screens/Goods.h"
#include "ui/WqCoreLayer.h"

class GoodsPurchaseView : public WqCoreLayer {
public:
    static GoodsPurchaseView* create();
    // Reads "shop_BuyPopup" with no owner; none when it cannot be read.
    static GoodsPurchaseView* Layer();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Shows the offer and holds it while the popup lives.
    void setGoods(Goods* goods);
    // A coin pack: its coins for a price in gems.
    void setCoinPackInfo(const std::string& title, int coins, int price);
    void setLabelPriceColor(const engine::Color3B& colour);

    // Removes the popup after a purchase went through; later presses do nothing.
    void closePopup();

    void onClose(engine::Ref* sender, int controlEvent);
    void onPurchase(engine::Ref* sender, int controlEvent);

    Goods* getGoods() const { return _goods.get(); }

    std::function<void()> _onPurchase = [] {};

private:
    lumivex::RefPtr<Goods> _goods;
    bool _closed = false;
};

class GoodsPurchaseViewLoader : public LayerLoader {
public:
    static GoodsPurchaseViewLoader* loader();
    ~GoodsPurchaseViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
