/*
 * Assembles the map page and drives its start button. The first onEnter creates the scroll and the
 * button; from then on updateButton picks the button's look each frame from TopBarView's countdown
 * text and the equipped weapon. A press goes to the scroll view, which knows the selected level.
 */
#include "screens/TZMap.h"

#include "base/DataManager.h"
#include "base/PlaneConfig.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "screens/EquipManager.h"
#include "screens/TZMapScrollView.h"
#include "screens/TopBarView.h"
#include "ui/QXButton.h"
#include "ui/WqClassLoader.h"

namespace {
constexpr int kScrollZOrder = 100;
constexpr int kButtonZOrder = 200;
constexpr int kLevelsPerPage = 32;
} // namespace

TZMap* TZMap::create() {
    return engine::createWithInit<TZMap>();
}

bool TZMap::init() {
    return Layer::init();
}

void TZMap::onEnter() {
    Layer::onEnter();
    if (_scrollView) return;

    const int levels = PlaneConfig::getLevelEndNum();
    // The whole-number division counts full pages of 32 levels: 100 levels give 3 page heights
    // plus 600.
    const float height = static_cast<float>(levels / kLevelsPerPage) * TZMapScrollView::kPageHeight + 600;
    engine::LayerColor* content =
        engine::LayerColor::create(engine::Color4B(128, 128, 128, 255), 640, height);
    // One page more than the division gives, since page 0 carries no level markers: 100 levels
    // make 4 pages, 0 to 3.
    _scrollView = TZMapScrollView::create(levels / kLevelsPerPage + 1, content);
    if (_scrollView) {
        _scrollView->setPosition(0, 0);
        addChild(_scrollView, kScrollZOrder);
    }

    _button = dynamic_cast<QXButton*>(loadFromCCB("btn_battle_ready", nullptr));
    if (!_button) {
        engine::log("TZMap: btn_battle_ready cannot be read; the map has no start button");
        return;
    }
    _button->schedule([this](float) { updateButton(); }, "btn_update");
    _button->callFuncCallback = [this](engine::Node*) {
        DataManager::getInstance()->setIsShowMapNotice(false);
        if (_scrollView) _scrollView->startGame();
    };
    addChild(_button, kButtonZOrder);
}

void TZMap::updateButton() {
    _button->setWqLableStr("label_timer", TopBarView::lastPlayTime);
    int state = kReady;
    const char* timeline = "loop";
    // A running countdown outranks a missing weapon, so with both the button shows the energy
    // state.
    if (!TopBarView::lastPlayTime.empty()) {
        state = kWaitingForEnergy;
        timeline = "disableLoop";
    } else if (EquipManager::getInstance()->getMainWeaponId() == -1) {
        state = kNoMainWeapon;
        timeline = "disableLoop_noWeapon";
    }
    // Without this test the timeline would restart every frame and never get past its beginning.
    // The state starts as kReady, so a button that is ready from the start keeps the look its
    // layout gave it.
    if (state == _buttonState) return;
    _buttonState = state;
    _button->playAnimation(timeline);
}
