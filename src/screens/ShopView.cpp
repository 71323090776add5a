/*
 * Builds the shop page from a background and a scroll view, and moves the scroll to the wanted
 * section. setNormalView has to run first; until then the scrolling calls do nothing.
 */
#include "screens/ShopView.h"

#include "base/DataManager.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "screens/ShopScrollView.h"

ShopView* ShopView::create() {
    return engine::createWithInit<ShopView>();
}

bool ShopView::init() {
    return Layer::init();
}

engine::Vec2 ShopView::openingOffset() {
    if (DataManager::getInstance()->getUsrTech_Shop()) return engine::Vec2(0, kTutorialOffset);
    const float visible = engine::Director::getInstance()->getVisibleSize().height;
    // With a visible height of 1136 the offset is -(2400 - 1136) = -1264. The cast drops a
    // fraction, so the page rests on a whole point.
    return engine::Vec2(0, static_cast<float>(static_cast<int>(-(kContentHeight - visible))));
}

void ShopView::setNormalView() {
    // A second call keeps the existing scroll and its position.
    if (scrollview) return;
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("bg_shop.png")) {
        background->setNormalizedPosition(engine::Vec2(0.5f, 0.5f));
        addChild(background);
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* content = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), window.width, 0);
    scrollview = ShopScrollView::create(content);
    if (!scrollview) return;
    addChild(scrollview);
    scrollview->setContentOffset(openingOffset(), false);
}

void ShopView::setCoinView() {
    // Offset zero puts the content's lower end at the bottom of the view.
    if (scrollview) scrollview->setContentOffset(engine::Vec2::ZERO, false);
}

void ShopView::addTech() {
    if (scrollview) scrollview->addTech();
}
