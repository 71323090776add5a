/*
 * Builds the horizontal row of the other ads and serves it to the engine's table as data source
 * and delegate. Layer reads the scene, hands over the timeline player and calls setContent, which
 * asks QorAdLayerController for the open placement and the current ad, so both must be set before.
 * The lists of cells and icons run in parallel: position i in the table is cell i and icon i, and
 * a touch turns that position back into an ad index for the controller.
 */
#include "sdk/ads/layer/KorvathTableViewLayer.h"

#include "engine/SpriteFrameCache.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/KorvathAd.h"
#include "sdk/ads/layer/KorvathTableViewCell.h"
#include "sdk/ads/layer/QorAdLayerController.h"

KorvathTableViewLayer::~KorvathTableViewLayer() {
    releaseCells();
}

KorvathTableViewLayer* KorvathTableViewLayer::Layer() {
    engine::ccb::AnimationManager* manager = nullptr;
    engine::Node* root = KorvathViewReader::read("KorvathTableViewLayer.ccbi", "KorvathTableViewLayer",
                                                 KorvathTableViewLayerLoader::create(), &manager);
    auto* layer = dynamic_cast<KorvathTableViewLayer*>(root);
    if (!layer) return nullptr;
    layer->setAnimationManager(manager);
    layer->setContent();
    return layer;
}

// Gives back the reference setContent took on each cell and empties both lists together, so that
// their positions keep matching.
void KorvathTableViewLayer::releaseCells() {
    for (KorvathTableViewCell* cell : _cells)
        cell->release();
    _cells.clear();
    _icons.clear();
}

void KorvathTableViewLayer::setContent() {
    releaseCells();
    QorAdLayerController* controller = QorAdLayerController::getInstance();
    KorvathAd* placement = controller->getKorvathAd();
    std::vector<IconCcbiPathData> icons;
    if (placement) {
        placement->updateIconCcbiPathArray();
        icons = placement->getIconCcbiPathArray();
    }
    // Counted before the shown ad is taken out: two icons, one of them the shown ad, leave one
    // cell.
    if (icons.size() < 2) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // Icons with ad indexes 0, 1 and 2 and current ad 1 leave 0 and 2. The erase invalidates the
    // iterator, so the loop has to stop there.
    for (auto it = icons.begin(); it != icons.end(); ++it) {
        if (it->adIndex != controller->getCurAdIndex()) continue;
        icons.erase(it);
        break;
    }
    for (const IconCcbiPathData& icon : icons) {
        KorvathTableViewCell* cell = KorvathTableViewCell::Layer();
        // A cell that can't be built drops its icon as well, which keeps the two lists in step.
        if (!cell) continue;
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(icon.iconPlistPath);
        cell->setContent(icon.iconCcbiPath);
        cell->retain();
        _cells.push_back(cell);
        _icons.push_back(icon);
    }
    if (_cells.empty() || !_nodeSlide) {
        setVisible(false);
        return;
    }
    // The first cell's size stands for the whole row. Size and count must be set before
    // reloadData, which asks this object for them.
    _cellSize = _cells.front()->getContentSize();
    _cellCount = static_cast<ssize_t>(_cells.size());
    _tableView = engine::TableView::create(this, _nodeSlide->getContentSize());
    if (!_tableView) return;
    _tableView->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    _tableView->setDelegate(this);
    _nodeSlide->addChild(_tableView);
    _tableView->reloadData();
    // The row slides in from one row's width to the left.
    const int rowWidth = static_cast<int>(static_cast<float>(_cellCount) * _cellSize.width);
    // Two cells 120 wide start at offset -240 and slide to 0.
    _tableView->setContentOffset(engine::Vec2(static_cast<float>(-rowWidth), 0));
    float duration = 0;
    // The shares add up to about 0.3 s for any count: three cells give 0.1 s each.
    for (ssize_t i = 0; i < _cellCount; ++i)
        duration += 0.3f / static_cast<float>(_cellCount);
    _tableView->setContentOffsetInDuration(engine::Vec2(0, 0), duration);
}

bool KorvathTableViewLayer::onAssignMemberVariable(engine::Ref*, const std::string& name,
                                                   engine::Node* node) {
    if (name != "nodeSlide") return false;
    _nodeSlide = node;
    return true;
}

engine::TableViewCell* KorvathTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    KorvathTool::AdLog("idx:%zd", idx);
    table->dequeueCell(); // the prebuilt cells are used, never a recycled one
    if (idx < 0 || idx >= static_cast<ssize_t>(_cells.size())) return nullptr;
    return _cells[static_cast<size_t>(idx)];
}

void KorvathTableViewLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const ssize_t idx = cell ? cell->getIdx() : engine::TableViewCell::INVALID_INDEX;
    KorvathTool::AdLog("tableCellTouched:%zd", idx);
    if (idx < 0 || idx >= static_cast<ssize_t>(_icons.size())) return;
    // The controller shows the new ad from a timer, so this touch callback returns before the
    // interstitial holding the row is replaced.
    QorAdLayerController::getInstance()->changeInterstitialAdIndexLayer(
        _icons[static_cast<size_t>(idx)].adIndex);
}

void KorvathTableViewLayer::onEnter() {
    engine::Layer::onEnter();
    _timeline.playAutoIfIdle();
}

void KorvathTableViewLayer::onExit() {
    _timeline.clearDelegate();
    engine::Layer::onExit();
}
