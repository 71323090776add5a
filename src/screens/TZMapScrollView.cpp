/*
 * Builds the level map inside a scroll view, lets the player pick a level by tapping its marker,
 * and starts the picked one. initMap runs on the first entry, stacks the pages, collects their
 * markers in _markers and scrolls to the player's progress. Index i in that list stands for map
 * level i + 1, and the touch code, the lock state and the crate keys all rely on this.
 * onTouchBegan remembers the pressed marker, onTouchEnded turns it into _selectedLevel, and
 * startGame passes that level on.
 */
#include "screens/TZMapScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/DataManager.h"
#include "base/PlaneConfig.h"
#include "battle/DropManager.h"
#include "battle/LevelStart.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TransformActions.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr int kMarkersPerPage = 8;
// The transition's z-order above the map (the switcher's level start uses 999).
constexpr int kLoadingZOrder = 998;

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// Returns null after logging, and the callers leave that piece out and carry on.
engine::Node* loadPage(const std::string& name) {
    engine::Node* page = loadFromCCB(name.c_str(), nullptr);
    if (!page) engine::log("TZMap: %s cannot be read; the map goes without it", name.c_str());
    return page;
}

} // namespace

TZMapScrollView* TZMapScrollView::create(int pages, engine::Node* content) {
    auto* view = new (std::nothrow) TZMapScrollView();
    if (view && view->initView(pages, content)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool TZMapScrollView::initView(int pages, engine::Node* content) {
    if (!initWithViewSize(engine::Director::getInstance()->getWinSize(), content)) return false;
    _pages = pages;
    if (content) {
        _contentWidth = static_cast<int>(content->getContentSize().width);
        _contentHeight = static_cast<int>(content->getContentSize().height);
    }
    setDirection(Direction::VERTICAL);
    updateInset();
    return true;
}

void TZMapScrollView::onEnter() {
    ScrollView::onEnter();
    setSwallowTouches(false);
    // The pages stay in the content when the view leaves the stage, so building again on a later
    // entry would double them.
    if (!_mapBuilt) initMap();
}

// The level after the last passed one: a stored 0 gives map level 1.
int TZMapScrollView::currentMapLevel() {
    return DataManager::getInstance()->getLevelPass_g2() + 1;
}

void TZMapScrollView::markLootKey(WqCoreLayer* marker, int mapLevel) const {
    // The crate table is keyed by stage level: a marker shows the crate of the stage that ends
    // its map level.
    DropManager* drops = DropManager::getInstance();
    // Four stages make one map level, so the marker of map level 3 looks up stage 12.
    const int stageLevel = 4 * mapLevel;
    if (!drops->isLootLevel(stageLevel)) return;
    // The crate type picks the timeline by number; type 2 plays "key_2".
    if (WqCoreLayer* key = marker->getWqCoreLayer("ccb_key"))
        key->playAnimation("key_" + std::to_string(drops->getLootType(stageLevel)));
}

void TZMapScrollView::initMap() {
    _mapBuilt = true;
    engine::Node* content = getContainer();
    if (engine::Node* end = loadPage("a39_outGame_map_end")) {
        // Sits 350 points above the multiple of the page height that belongs to the last page.
        end->setPosition(0, static_cast<float>(_pages - 1) * kPageHeight + 350);
        content->addChild(end);
    }
    engine::log("qx_debug mapNum %d", _pages);

    // Slots are addressed by page number; a page that fails to load leaves null in its own slot
    // and the others keep theirs.
    std::vector<engine::Node*> pages(static_cast<size_t>(std::max(_pages, 0)), nullptr);
    auto place = [&](int i) {
        engine::Node* page = loadPage("a39_outGame_map_" + std::to_string(i));
        if (!page) return;
        page->setPosition(0, static_cast<float>(i) * kPageHeight - 786);
        content->addChild(page);
        pages[static_cast<size_t>(i)] = page;
    };
    if (_pages > 0) place(0);
    // Siblings of equal z-order draw in the order they were added, so with four pages the order 0,
    // 3, 2, 1 lets each numbered page overlap the one above it and leaves page 0 beneath them all.
    for (int i = _pages - 1; i >= 1; --i)
        place(i);

    std::vector<WqCoreLayer*> levelMaps;
    for (int i = 1; i < _pages; ++i) {
        auto* page = dynamic_cast<WqCoreLayer*>(pages[static_cast<size_t>(i)]);
        WqCoreLayer* levelMap = page ? page->getWqCoreLayer("level_map") : nullptr;
        if (!levelMap) engine::log("TZMap: page %d has no level_map", i);
        // Null is stored as well, so entry m always belongs to page m + 1 and the level numbers do
        // not slip.
        levelMaps.push_back(levelMap);
    }
    // The first marker page has none before it and the last none after it, so their outer lines
    // are hidden. A single page loses both.
    if (!levelMaps.empty() && levelMaps.front()) levelMaps.front()->setWqNodeVisible("line_0", false);
    if (!levelMaps.empty() && levelMaps.back()) levelMaps.back()->setWqNodeVisible("line_8", false);

    for (size_t m = 0; m < levelMaps.size(); ++m) {
        if (!levelMaps[m]) continue;
        for (int j = 1; j <= kMarkersPerPage; ++j) {
            WqCoreLayer* marker = levelMaps[m]->getWqCoreLayer("level_" + std::to_string(j));
            if (!marker) {
                engine::log("TZMap: page %d has no marker level_%d", static_cast<int>(m) + 1, j);
                continue;
            }
            marker->playAnimation("unlock");
            // Numbers run on across pages: marker 3 of entry 2 shows 3 + 8 * 2 = 19.
            marker->setWqLableStr("level_num", std::to_string(j + kMarkersPerPage * static_cast<int>(m)));
            // The order of adding defines the level. Index and shown number agree as long as each
            // marker before this one was found.
            _markers.emplace_back(marker);
        }
    }

    const int current = currentMapLevel();
    const int count = static_cast<int>(_markers.size());
    for (int i = 0; i < count; ++i) {
        WqCoreLayer* marker = _markers[static_cast<size_t>(i)].get();
        // With current at 5, indexes 0 to 4 are unlocked and those from 5 on are locked; index 4
        // then changes to "now" below.
        marker->playAnimation(i >= current ? "lock" : "unlock");
        markLootKey(marker, i + 1);
    }
    // Once the last marker's level is passed, current is count + 1 and no marker is the present
    // one.
    if (current - 1 < count) _markers[static_cast<size_t>(current - 1)]->playAnimation("now");
    _selectedLevel = current;
    // As an index this points one marker past the current level: current 5 focuses index 5, which
    // is level 6. It is capped at the last marker and becomes -1 when there are none, which the
    // next test also keeps out.
    _focusIndex = std::min(current, count - 1);

    if (_focusIndex > 4) {
        // Marker pages start at 1, so index 9, which is level 10, gives 9 / 8 + 1 = 2.
        const size_t pageIndex = static_cast<size_t>(_focusIndex / kMarkersPerPage + 1);
        engine::Node* page = pageIndex < pages.size() ? pages[pageIndex] : nullptr;
        engine::Node* marker = _markers[static_cast<size_t>(_focusIndex)].get();
        // Moves the content down until the marker stands 568 points above the bottom of the view.
        // With the page at 1200 and the marker at 300 in it, the offset is -1200 - 300 + 568 =
        // -932.
        if (page)
            setContentOffset(engine::Vec2(0, -page->getPositionY() - marker->getPositionY() + 568), false);
    }
}

// Returns the level number, index plus one, of the first marker under the point, so that 0 can
// mean a miss.
int TZMapScrollView::indexFromPoint(const engine::Vec2& point) const {
    for (size_t i = 0; i < _markers.size(); ++i) {
        WqCoreLayer* marker = _markers[i].get();
        engine::Node* area = marker->getNode("level");
        if (!area || !marker->getParent()) continue;
        const engine::Vec2 at = marker->getParent()->convertToWorldSpace(marker->getPosition());
        const engine::Size size = area->getContentSize();
        // The rectangle is centred on the marker and takes the plain size of its "level" node, so
        // the enlargement of a pressed marker does not widen its hit area. The corner loses its
        // fraction: centre 100.7 with width 50 gives 75.
        const engine::Rect rect(std::trunc(at.x - size.width / 2), std::trunc(at.y - size.height / 2),
                                size.width, size.height);
        if (rect.containsPoint(point)) return static_cast<int>(i) + 1;
    }
    return 0;
}

bool TZMapScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const float y = touch->getLocation().y;
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    // A touch outside the band is refused here, so neither a drag nor a selection can begin from
    // it.
    if (y >= kTouchBandHigh * height || y <= kTouchBandLow * height) return false;
    ScrollView::onTouchBegan(touch, event);
    // A press that hits no marker forgets the last one, so it cannot select on release.
    _pressedMarker = indexFromPoint(touch->getLocation());
    if (_pressedMarker > 0)
        _markers[static_cast<size_t>(_pressedMarker - 1)]->runAction(engine::ScaleTo::create(0.2f, 1.2f));
    return true;
}

void TZMapScrollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (_pressedMarker > 0) {
        WqCoreLayer* pressed = _markers[static_cast<size_t>(_pressedMarker - 1)].get();
        // Undoes the growth from the press wherever the finger lifts, even when nothing gets
        // selected.
        pressed->runAction(engine::ScaleTo::create(0.3f, 1.0f));
        const int index = indexFromPoint(touch->getLocation());
        // Press and release must hit the same marker; a drag that ends elsewhere selects nothing.
        if (index == _pressedMarker) {
            _pressedMarker = 0;
            if (index > currentMapLevel()) {
                // This branch returns early, so the base class has to be told of the touch's end
                // here or its scrolling state would stay open.
                ScrollView::onTouchEnded(touch, event);
                if (WqCoreLayer* hint = pressed->getWqCoreLayer("ccb_hint"))
                    hint->playAnimation("level_hint");
                engine::log("【未解锁关卡点击】%d", index);
                post("btn_level_locked");
                return;
            }
            if (index <= PlaneConfig::getLevelEndNum()) {
                pressed->runAction(engine::ScaleTo::create(0.3f, 1.0f));
                // The old choice is reset before the new one is marked, so tapping the selected
                // marker again still ends on "now". The range test is needed because the selection
                // starts at current, which can be count + 1.
                if (_selectedLevel >= 1 && _selectedLevel <= static_cast<int>(_markers.size()))
                    _markers[static_cast<size_t>(_selectedLevel - 1)]->playAnimation("unlock");
                pressed->playAnimation("now");
                _selectedLevel = index;
                engine::log("【关卡点击】%d", index);
                post("btn_level");
            }
        }
        _pressedMarker = 0;
    }
    ScrollView::onTouchEnded(touch, event);
}

void TZMapScrollView::startGame() {
    if (_starting) return;
    DataManager* data = DataManager::getInstance();
    const int cost = PlaneConfig::getEnergyCost();
    if (data->getEnergyNum() < cost) return;
    // Set only after the energy check, so a refused try can be repeated, while a second press
    // after a successful one cannot spend the energy twice.
    _starting = true;
    LevelStart::spendAndStart(_selectedLevel, kLoadingZOrder);
}
