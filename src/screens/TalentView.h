#pragma once
// The talent page of the tab bar ("outGame_talent_bg"): the chain of 240 talents as a list that
// grows upward from the bottom of the screen, one TalentCell a row (rows 0, 241 and 242 stay
// empty), over a background of layers that follows the last learned node. The background lies
// in the list's own container, so it scrolls with the rows.

#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "engine/Vector.h"
#include "scene/RefPtr.h"
#include "ui/WqCoreLayer.h"

class TalentView : public WqCoreLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kRowCount = 243;
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 200;
    // Background layers after the first, each this tall.
    static constexpr int kMoreBackgrounds = 23;
    static constexpr float kBackgroundHeight = 1280;

    // The list's offset that puts the last learned node two rows above the bottom.
    static float listOffsetY(int unlockedIdx);
    // The first background layer's y, and how many more layers show, for a saved index.
    static float firstBackgroundY(int unlockedIdx);
    static int moreBackgroundCount(int unlockedIdx);
    static float moreBackgroundY(int unlockedIdx, int layer);

    static TalentView* create();
    ~TalentView() override;

    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    void onEnter() override;

    void initTalentTree();
    void updateView();
    void updateBg();
    void updateNotice();
    void unlockTalent(int idx);
    void addTech();
    void removeTech();

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableTouchBegan(engine::TableView* table) override;

    engine::TableView* getTableView() const { return _tableView.get(); }
    WqCoreLayer* getFirstBackground() const { return _firstBackground.get(); }
    const engine::Vector<WqCoreLayer*>& getMoreBackgrounds() const { return _moreBackgrounds; }

private:
    lumivex::RefPtr<engine::TableView> _tableView;
    lumivex::RefPtr<engine::Node> _backgroundContainer;
    lumivex::RefPtr<WqCoreLayer> _firstBackground;
    engine::Vector<WqCoreLayer*> _moreBackgrounds;
};

class TalentViewLoader : public LayerLoader {
public:
    static TalentViewLoader* loader();
    ~TalentViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
