#pragma once
// The row of the other in-house ads inside the interstitial: one cell per creative of the open
// placement except the ad being shown, sliding into place as it appears; a touched cell opens its
// ad in place of the shown one. With fewer than two usable ads it is invisible.

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "engine/ccb/LayerLoader.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/NodeLoaderListener.h"
#include "engine/ccb/SelectorResolver.h"
#include "sdk/ads/IconCcbiPathData.h"
#include "sdk/ads/layer/KorvathViewLoader.h"
#include "sdk/ads/layer/KorvathViewReader.h"

class KorvathTableViewCell;

class KorvathTableViewLayer : public engine::Layer,
                              public engine::ccb::NodeLoaderListener,
                              public engine::ccb::MemberVariableAssigner,
                              public engine::ccb::SelectorResolver,
                              public engine::ccb::AnimationManagerDelegate,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static KorvathTableViewLayer* create() { return engine::createWithInit<KorvathTableViewLayer>(); }
    ~KorvathTableViewLayer() override;

    // Reads "KorvathTableViewLayer.ccbi" and fills it; none when the file is missing.
    static KorvathTableViewLayer* Layer();
    void setContent();
    void setAnimationManager(engine::ccb::AnimationManager* manager) { _timeline.set(manager, this); }

    void onNodeLoaded(engine::Node*, engine::ccb::NodeLoader*) override {}
    bool onAssignMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    engine::ccb::MenuHandler onResolveMenuItemSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    engine::ccb::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    void completedAnimationSequenceNamed(const std::string&) override {}

    engine::Size cellSizeForTable(engine::TableView*) override { return _cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return _cellCount; }
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onEnter() override;
    void onExit() override;

    engine::TableView* getTableView() const { return _tableView; }
    const std::vector<IconCcbiPathData>& getIcons() const { return _icons; }

private:
    void releaseCells();

    KorvathViewTimeline _timeline;
    ssize_t _cellCount = 0;
    engine::Size _cellSize;
    engine::Node* _nodeSlide = nullptr;
    engine::TableView* _tableView = nullptr;
    std::vector<KorvathTableViewCell*> _cells; // retained, one per icon below
    std::vector<IconCcbiPathData> _icons;      // the placement's icons without the shown ad
};

using KorvathTableViewLayerLoader = KorvathViewLoader<KorvathTableViewLayer, engine::ccb::LayerLoader>;
