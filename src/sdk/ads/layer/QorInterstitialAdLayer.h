#pragma once
// The in-house full-screen interstitial, read from the creative's "QorInterstitialAd.ccbi" on top
// of the running scene: it takes every touch, keeps the back and menu keys from what lies below,
// embeds the list of the other ads where its scene has "nodeTableView", and closes itself through
// its "close" timeline. One at a time: each Show replaces the live one.

#include <string>

#include "engine/Scene.h"
#include "engine/ccb/LayerLoader.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/NodeLoaderListener.h"
#include "engine/ccb/SelectorResolver.h"
#include "sdk/ads/layer/KorvathViewLoader.h"
#include "sdk/ads/layer/KorvathViewReader.h"

namespace engine {
class ControlButton;
}

class QorInterstitialAdLayer : public engine::Layer,
                               public engine::ccb::NodeLoaderListener,
                               public engine::ccb::MemberVariableAssigner,
                               public engine::ccb::SelectorResolver,
                               public engine::ccb::AnimationManagerDelegate {
public:
    static QorInterstitialAdLayer* create() { return engine::createWithInit<QorInterstitialAdLayer>(); }
    ~QorInterstitialAdLayer() override;

    // Reads the interstitial scene; none when the file is not found or is no interstitial.
    static QorInterstitialAdLayer* Layer();
    // Replaces the live interstitial with a new one on the running scene; false without a file
    // or a running scene.
    static bool Show();
    static QorInterstitialAdLayer* getInstance() { return _instance; }

    void setContent();
    void setAnimationManager(engine::ccb::AnimationManager* manager) { _timeline.set(manager, this); }
    engine::ccb::AnimationManager* getAnimationManager() const { return _timeline.get(); }
    void removeSelf();

    // Scene reading.
    void onNodeLoaded(engine::Node* node, engine::ccb::NodeLoader* loader) override;
    bool onAssignMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    engine::ccb::MenuHandler onResolveMenuItemSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    engine::ccb::ControlHandler onResolveControlSelector(engine::Ref* target,
                                                         const std::string& name) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    void onDownloadClick(engine::Ref* sender, engine::Control::EventType event);
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    void onUrlClick(engine::Ref* sender, engine::Control::EventType event);

    engine::ControlButton* getBtnClose() const { return _btnClose; }
    engine::ControlButton* getBtnDownload() const { return _btnDownload; }
    engine::Node* getNodeTableView() const { return _nodeTableView; }

private:
    static QorInterstitialAdLayer* _instance;

    KorvathViewTimeline _timeline;
    engine::ControlButton* _btnClose = nullptr;
    engine::ControlButton* _btnDownload = nullptr;
    engine::Node* _nodeTableView = nullptr;
    engine::Layer* _layerWrapper = nullptr;
    engine::Node* _ndBg = nullptr;
};

using QorInterstitialAdLayerLoader = KorvathViewLoader<QorInterstitialAdLayer, engine::ccb::LayerLoader>;
