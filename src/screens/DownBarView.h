#pragma once
// The tab-bar screen of the main menu; its pages are made on first use.

#include "ui/WqCoreLayer.h"

class DownBarView : public WqCoreLayer {
public:
    static DownBarView* create();

    // Reads the scene file "downbar" and returns its root, the tab-bar screen (none when the
    // file cannot be read).
    static DownBarView* Layer();

    // Switch the tab bar to its map, shop or equipment page.
    void showMapView();
    void showShopView();
    void showEquipView();
};

class DownBarViewLoader : public LayerLoader {
public:
    static DownBarViewLoader* loader();
    ~DownBarViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
