#pragma once
// The level map's scroll: the map pages stacked in one vertical content, one marker per map
// level (index 0 is map level 1), and the selection of the level the start button starts.
// Only touches between 33.7 % and 90 % of the screen's height scroll and select, so the start
// button and the bars below and above keep theirs; the view never swallows a touch.

#include <vector>

#include "engine/ScrollView.h"
#include "scene/RefPtr.h"

class WqCoreLayer;

class TZMapScrollView : public engine::ScrollView {
public:
    static constexpr float kPageHeight = 1136;
    static constexpr float kTouchBandLow = 0.337f;
    static constexpr float kTouchBandHigh = 0.9f;

    static TZMapScrollView* create(int pages, engine::Node* content);
    bool initView(int pages, engine::Node* content);

    void onEnter() override;
    // Builds pages and markers, marks each marker's state and opens the map at the current
    // level.
    void initMap();
    // 1-based index of the marker whose touch area "level" holds the world point; 0 for none.
    int indexFromPoint(const engine::Vec2& point) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Spends the level's energy and starts the selected map level after the "loading"
    // transition; once started, later presses do nothing (the page is rebuilt after a battle).
    void startGame();

    int getPages() const { return _pages; }
    int getSelectedLevel() const { return _selectedLevel; }
    int getFocusIndex() const { return _focusIndex; }
    int getPressedMarker() const { return _pressedMarker; }
    bool isStarting() const { return _starting; }
    const std::vector<lumivex::RefPtr<WqCoreLayer>>& getMarkers() const { return _markers; }

private:
    // The current map level: the saved level pass in map levels, plus one.
    static int currentMapLevel();
    void markLootKey(WqCoreLayer* marker, int mapLevel) const;

    int _pages = 0;
    int _contentWidth = 0;
    int _contentHeight = 0;
    std::vector<lumivex::RefPtr<WqCoreLayer>> _markers;
    int _pressedMarker = 0;
    int _selectedLevel = 1;
    int _focusIndex = 0;
    bool _mapBuilt = false;
    bool _starting = false;
};
