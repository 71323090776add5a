/*
 * Shows the talent chain as a vertical table whose content node also holds the backgrounds, so
 * both scroll together. onNodeLoaded loads the backgrounds, and the first onEnter places them and
 * builds the table, which then asks this view for its rows. A row reports an unlock through
 * unlockTalent, which stores the new index and moves the backgrounds once their animation has
 * ended. The backgrounds' positions, and the list's after updateView, are worked out from the
 * learned index alone.
 */
#include "screens/TalentView.h"

#include <algorithm>
#include <new>

#include "base/DataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "screens/ClippingNodeManager.h"
#include "screens/TalentCell.h"
#include "screens/TalentCellLayer.h"
#include "ui/ScreenRoutes.h"
#include "ui/WqClassLoader.h"

namespace {

constexpr const char* kBackgroundScene = "outGame_talent_onBG";
constexpr float kShopUnlockDelay = 0.5f;

WqCoreLayer* loadBackground() {
    auto* layer = dynamic_cast<WqCoreLayer*>(loadFromCCB(kBackgroundScene, nullptr));
    if (!layer) engine::log("TalentView: %s cannot be read", kBackgroundScene);
    return layer;
}

} // namespace

// Up to node 2 the list rests at 0; from there each learned node moves it one row further down.
// With 5 learned the offset is 2 - 5 = -3 rows.
float TalentView::listOffsetY(int unlockedIdx) {
    return std::min(0.0f, static_cast<float>(2 - unlockedIdx) * kRowHeight);
}

// Adding kBackgroundHeight to the result gives unlockedIdx + 1 rows: the first background spans
// the one background height that ends there.
float TalentView::firstBackgroundY(int unlockedIdx) {
    return static_cast<float>(unlockedIdx) * kRowHeight - kBackgroundHeight + kRowHeight;
}

// Counts the whole background heights that fit into the learned rows: rows 2.5 backgrounds tall
// give 2, and less than one background gives 0. The cap is the number of layers onNodeLoaded tries
// to load.
int TalentView::moreBackgroundCount(int unlockedIdx) {
    const float x = static_cast<float>(unlockedIdx) * kRowHeight;
    const int k = x < kBackgroundHeight ? 0 : static_cast<int>(x / kBackgroundHeight);
    return std::min(k, kMoreBackgrounds);
}

// Equals firstBackgroundY less (layer + 1) background heights, so layer 0 lies directly below the
// first background and each further one directly below the last. A change to one formula must be
// made in the other as well.
float TalentView::moreBackgroundY(int unlockedIdx, int layer) {
    return static_cast<float>(unlockedIdx) * kRowHeight - kBackgroundHeight -
           static_cast<float>(layer + 1) * kBackgroundHeight + kRowHeight;
}

TalentView* TalentView::create() {
    return engine::createWithInit<TalentView>();
}

TalentView::~TalentView() {
    // The table was given this view as data source and delegate, so both are cleared before the
    // view goes away; a table still held elsewhere would otherwise call into a destroyed object.
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
    // The backgrounds' timelines were started when the view was read; a view dropped without
    // being shown must stop them, or their actions keep the backgrounds alive for ever.
    if (_backgroundContainer) _backgroundContainer->cleanup();
}

void TalentView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    _backgroundContainer = engine::Node::create();
    _firstBackground = loadBackground();
    if (_firstBackground) {
        _firstBackground->playAnimation("start");
        _backgroundContainer->addChild(_firstBackground.get());
    }
    for (int i = 0; i < kMoreBackgrounds; ++i) {
        WqCoreLayer* layer = loadBackground();
        // Stops at the first failed load, so the list may be shorter than kMoreBackgrounds.
        if (!layer) break;
        layer->playAnimation("normal");
        _backgroundContainer->addChild(layer);
        layer->setVisible(false);
        _moreBackgrounds.pushBack(layer);
    }
}

void TalentView::onEnter() {
    WqCoreLayer::onEnter();
    initTalentTree();
}

void TalentView::initTalentTree() {
    // Entering again keeps the list it has.
    if (_tableView) return;
    // Covers a view that enters without onNodeLoaded having run; the table then gets an empty
    // content node.
    if (!_backgroundContainer) _backgroundContainer = engine::Node::create();
    updateBg();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _tableView = engine::TableView::create(this, engine::Size(window.width, window.height + 100),
                                           _backgroundContainer.get());
    if (!_tableView) return;
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    // Row 0 lies at the bottom and the chain grows upwards, which is why the offsets turn negative
    // as more nodes are learned.
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::BOTTOM_UP);
    _tableView->setPosition(0, 0);
    _tableView->setDelegate(this);
    _tableView->reloadData();
    _tableView->setContentOffset(engine::Vec2(0, 0), false);
    addChild(_tableView.get());
}

ssize_t TalentView::numberOfCellsInTableView(engine::TableView*) {
    return kRowCount;
}

engine::Size TalentView::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::TableViewCell* TalentView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The cast gives null both when no row is free for reuse and when the row is of another type;
    // in either case a new one is made. New and reused rows alike are filled by updateWithInfo.
    auto* cell = table ? dynamic_cast<TalentCell*>(table->dequeueCell()) : nullptr;
    if (!cell) cell = TalentCell::createNode(this);
    if (cell) cell->updateWithInfo(idx);
    return cell;
}

void TalentView::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

// The event is a broadcast, so the table need not know which row has its bubble open; each row
// layer decides from its own flag.
void TalentView::tableTouchBegan(engine::TableView*) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        TalentCellLayer::kCloseInfoEvent);
}

void TalentView::updateView() {
    if (!_tableView) return;
    _tableView->reloadData();
    const int n = DataManager::getInstance()->getUnlockTalentIdx();
    _tableView->setContentOffset(engine::Vec2(0, listOffsetY(n)), false);
}

void TalentView::updateBg() {
    const int n = DataManager::getInstance()->getUnlockTalentIdx();
    if (_firstBackground) _firstBackground->setPositionY(firstBackgroundY(n));
    const int k = moreBackgroundCount(n);
    // Both limits are needed: k comes from arithmetic alone, while the list holds only the layers
    // that could be loaded.
    for (int i = 0; i < k && static_cast<size_t>(i) < _moreBackgrounds.size(); ++i) {
        WqCoreLayer* layer = _moreBackgrounds.at(static_cast<size_t>(i));
        layer->setVisible(true);
        layer->setPositionY(moreBackgroundY(n, i));
    }
}

void TalentView::updateNotice() {
    if (!_tableView) return;
    const int next = DataManager::getInstance()->getUnlockTalentIdx() + 1;
    // Only the row of the next node to learn is refreshed; if the table has no cell for it at the
    // moment, nothing is done.
    auto* cell = dynamic_cast<TalentCell*>(_tableView->cellAtIndex(next));
    if (cell && cell->getLayer()) cell->getLayer()->updateNotice();
}

// The index is stored first because updateBg reads it back when the timer fires. The shop's unlock
// waits for a second timer: if "active" lasts 1 s, the backgrounds move at 1 s and the shop view
// opens at 1.5 s.
void TalentView::unlockTalent(int idx) {
    DataManager::getInstance()->setUnlockTalentIdx(idx);
    const float delay = _firstBackground ? _firstBackground->playAnimation("active") : 0.0f;
    scheduleOnce(
        [this](float) {
            updateBg();
            if (!DataManager::getInstance()->getUsrUnlock_Shop()) return;
            scheduleOnce(
                [](float) {
                    DataManager::getInstance()->setUsrTech_Shop(true);
                    ScreenRoutes::runUnLockShopView();
                },
                kShopUnlockDelay, "delayUnlockShop");
        },
        delay, "delayUpdateTalentBg");
}

// The mask hangs on the view's grandparent, so the view must already be attached two levels deep;
// otherwise nothing is shown. The pointer goes to the hole's centre, 135 + 75 = 210 and 325 + 75 =
// 400.
void TalentView::addTech() {
    engine::Node* holder = getParent() ? getParent()->getParent() : nullptr;
    if (!holder || !DataManager::getInstance()->getUsrTech_Talent()) return;
    // One mask at a time: a second would swallow the touches in the first one's hole.
    if (holder->getChildByName("cnm")) return;
    const engine::Rect hole(135, 325, 150, 150);
    if (ClippingNodeManager* mask = ClippingNodeManager::create()) {
        mask->setName("cnm");
        mask->forcedRect(hole);
        holder->addChild(mask);
    }
    if (engine::Node* pointer = loadFromCCB("mask_tut", nullptr)) {
        pointer->setName("ccb_mut");
        pointer->setPosition(hole.getMidX(), hole.getMidY());
        holder->addChild(pointer);
    }
}

// Removes only the nodes that addTech put on the grandparent. The tutorial flag stays set, because
// the row's own mask takes over next and TalentCellLayer::removeTech clears the flag.
void TalentView::removeTech() {
    engine::Node* holder = getParent() ? getParent()->getParent() : nullptr;
    if (!holder) return;
    holder->removeChildByName("ccb_mut");
    holder->removeChildByName("cnm");
}

TalentViewLoader* TalentViewLoader::loader() {
    auto* loader = new (std::nothrow) TalentViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

TalentViewLoader::~TalentViewLoader() = default;

engine::Node* TalentViewLoader::createNode(engine::Node*, QORReader*) {
    return TalentView::create();
}
