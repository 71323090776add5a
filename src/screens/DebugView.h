#pragma once
// The developer panel "qx_debug": the A/B user group, an invulnerable plane for the rest of
// the process, the light-shader test scene and the way to the level map.

#include "ui/WqCoreLayer.h"

class DebugView : public WqCoreLayer {
public:
    static DebugView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onChangeGroup1(engine::Ref* sender, int controlEvent);
    void onChangeGroup2(engine::Ref* sender, int controlEvent);
    // There is no way back from the panel.
    void onChangeSafe(engine::Ref* sender, int controlEvent);
    void onShowLightShader(engine::Ref* sender, int controlEvent);
    void onShowCameraShake(engine::Ref* sender, int controlEvent);
    void onPlay(engine::Ref* sender, int controlEvent);
};

class DebugViewLoader : public LayerLoader {
public:
    static DebugViewLoader* loader();
    ~DebugViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
