#pragma once
// An in-house ad's animated icon, read from the creative's "<folder>_adIcon.ccbi" by its full
// path, scaled to the width of the node it goes into, centred there and clipped to it.

#include <string>

#include "engine/Node.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/NodeLoader.h"
#include "engine/ccb/NodeLoaderListener.h"
#include "engine/ccb/SelectorResolver.h"
#include "sdk/ads/layer/KorvathViewLoader.h"
#include "sdk/ads/layer/KorvathViewReader.h"

class KorvathIconLayer : public engine::Node,
                         public engine::ccb::NodeLoaderListener,
                         public engine::ccb::MemberVariableAssigner,
                         public engine::ccb::SelectorResolver,
                         public engine::ccb::AnimationManagerDelegate {
public:
    static KorvathIconLayer* create() { return engine::createWithInit<KorvathIconLayer>(); }

    // The icon scene at that path (its class is its file name without folder and extension);
    // none when the file is missing or holds no icon.
    static KorvathIconLayer* Layer(const std::string& iconCcbiPath);
    void toParentLayer(engine::Node* parent);
    void setAnimationManager(engine::ccb::AnimationManager* manager) { _timeline.set(manager, nullptr); }

    void onNodeLoaded(engine::Node*, engine::ccb::NodeLoader*) override {}
    bool onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    engine::ccb::MenuHandler onResolveMenuItemSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    engine::ccb::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    void completedAnimationSequenceNamed(const std::string&) override {}

    void onEnter() override;
    void onExit() override;

private:
    KorvathViewTimeline _timeline;
};

using KorvathIconLayerLoader = KorvathViewLoader<KorvathIconLayer, engine::ccb::NodeLoader>;
