#pragma once
// The overlay that opens every stage level: the level, the number of waves and a "new" mark,
// over a background that takes every touch. Its button continues once.

#include <functional>

#include "ui/WqCoreLayer.h"

class InGameStartView : public WqCoreLayer {
public:
    static InGameStartView* create();

    // Binds "onClickBtn".
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Runs the continue callback, the first time only.
    void onClick(engine::Ref* sender, int controlEvent);
    bool isClicked() const { return _clicked; }

    // Set by the battle director.
    std::function<void(engine::Ref* sender, int controlEvent)> _onContinue = [](engine::Ref*, int) {};

private:
    // "colorback" claims and swallows every touch, so nothing below the view can be touched.
    void initColorBack();

    bool _clicked = false;
};

class InGameStartViewLoader : public LayerLoader {
public:
    static InGameStartViewLoader* loader();
    ~InGameStartViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
