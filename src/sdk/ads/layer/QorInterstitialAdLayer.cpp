/*
 * Shows the creative's scene over the running one and passes its buttons on to
 * QorAdLayerController. Show removes the live layer and builds a new one; while the file is read,
 * members and button handlers are bound by name and the row of other ads is added, and after that
 * the controller is told of the show. Entering the scene starts the autoplay timeline and fits the
 * scene to the window. Closing runs the "close" timeline, whose end removes the layer and reports
 * the close.
 */
#include "sdk/ads/layer/QorInterstitialAdLayer.h"

#include <algorithm>

#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/KorvathAdFacade.h"
#include "sdk/ads/layer/KorvathTableViewLayer.h"
#include "sdk/ads/layer/QorAdLayerController.h"
#include "sdk/core/KorvathPlatform.h"

namespace {

// A bound member of the kind its field wants; a node of another kind is logged and still taken
// as bound, with the field left empty.
template <class Kind> bool bindAs(const std::string& name, engine::Node* node, Kind*& field) {
    // Null when the types differ, so code using these fields has to check them first.
    field = dynamic_cast<Kind*>(node);
    if (!field)
        KorvathTool::AdLog("QorInterstitialAdLayer: assertion: member %s has the wrong kind", name.c_str());
    return true;
}

void scaleToWindow(engine::Node* node, bool cover) {
    if (!node) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size size = node->getContentSize();
    // Guards the divisions below against an empty node.
    if (size.width <= 0 || size.height <= 0) return;
    const float x = window.width / size.width;
    const float y = window.height / size.height;
    // In a 960x640 window a 480x640 node gives factors 2 and 1: covering takes 2 and overflows in
    // height, fitting takes 1 and leaves room at the sides.
    node->setScale(cover ? std::max(x, y) : std::min(x, y));
}

} // namespace

QorInterstitialAdLayer* QorInterstitialAdLayer::_instance = nullptr;

QorInterstitialAdLayer::~QorInterstitialAdLayer() {
    // When Show has already put a newer layer here, the old one's end must not clear it.
    if (_instance == this) _instance = nullptr;
    KorvathAdFacade::clearAdShowing();
}

QorInterstitialAdLayer* QorInterstitialAdLayer::Layer() {
    engine::ccb::AnimationManager* manager = nullptr;
    engine::Node* root = KorvathViewReader::read("QorInterstitialAd.ccbi", "QorInterstitialAd",
                                                 QorInterstitialAdLayerLoader::create(), &manager);
    // The creative supplies the file, so its root may be of another class; that counts as a
    // failure.
    auto* layer = dynamic_cast<QorInterstitialAdLayer*>(root);
    if (!layer) return nullptr;
    layer->setAnimationManager(manager);
    layer->setContent();
    return layer;
}

bool QorInterstitialAdLayer::Show() {
    if (_instance) {
        QorInterstitialAdLayer* old = _instance;
        // Cleared before the removal, which may destroy the old layer, so the pointer can't dangle
        // if building the new one fails.
        _instance = nullptr;
        old->removeFromParent();
    }
    // Asked first: building the layer already reports it shown.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    _instance = Layer();
    if (!_instance) return false;
    // The high z-order draws it above siblings with a lower one. The scene's reference keeps the
    // layer alive; the static pointer owns nothing.
    scene->addChild(_instance, 999999);
    return true;
}

void QorInterstitialAdLayer::setContent() {
    QorAdLayerController::getInstance()->showInterstitial();
}

// Closes at once, without the "close" timeline, and also calls setCanShowAdXall, which the
// timeline's way out does not.
void QorInterstitialAdLayer::removeSelf() {
    retain();
    autorelease(); // lives to the end of the frame, past the callers below
    removeFromParent();
    if (_instance == this) _instance = nullptr;
    KorvathPlatform::setCanShowAdXall();
    KorvathAdFacade::showBanner();
    QorAdLayerController::getInstance()->closeInterstitial();
}

void QorInterstitialAdLayer::onNodeLoaded(engine::Node*, engine::ccb::NodeLoader*) {
    KorvathTool::swallowTouches(this);
    // A creative without this node simply has no row. The row reads the controller's placement and
    // current index, both set before Show is called.
    if (!_nodeTableView) return;
    if (KorvathTableViewLayer* list = KorvathTableViewLayer::Layer()) _nodeTableView->addChild(list);
}

bool QorInterstitialAdLayer::onAssignMemberVariable(engine::Ref*, const std::string& name,
                                                    engine::Node* node) {
    if (name == "btnClose") return bindAs(name, node, _btnClose);
    if (name == "btnDownload") return bindAs(name, node, _btnDownload);
    if (name == "nodeTableView") return bindAs(name, node, _nodeTableView);
    if (name == "layerWrapper") return bindAs(name, node, _layerWrapper);
    if (name == "ndBg") return bindAs(name, node, _ndBg);
    // Names not listed here are reported as not taken.
    return false;
}

engine::ccb::ControlHandler QorInterstitialAdLayer::onResolveControlSelector(engine::Ref*,
                                                                             const std::string& name) {
    struct Selector {
        const char* name;
        engine::ccb::ControlHandler handler;
    };
    static const Selector selectors[] = {
        {"onDownloadClick", engine::Control::handler(&QorInterstitialAdLayer::onDownloadClick)},
        {"onCloseClick", engine::Control::handler(&QorInterstitialAdLayer::onCloseClick)},
        {"onUrlClick", engine::Control::handler(&QorInterstitialAdLayer::onUrlClick)},
    };
    for (const Selector& selector : selectors)
        if (name == selector.name) return selector.handler;
    // A button naming any other selector gets no handler from this layer.
    return nullptr;
}

void QorInterstitialAdLayer::completedAnimationSequenceNamed(const std::string& name) {
    // The autoplay timeline reports its end here too, and that must not close the ad.
    if (name != "close") return;
    retain();
    autorelease(); // the timeline player that calls here lives as long as this layer
    // Leaving the scene runs onExit, which detaches the timeline delegate. The static pointer is
    // cleared by the destructor.
    removeFromParent();
    QorAdLayerController::getInstance()->closeInterstitial();
}

void QorInterstitialAdLayer::onEnter() {
    engine::Layer::onEnter();
    _timeline.playAutoIfIdle();
    // The background covers the whole window and may be cropped; the wrapper has to stay fully
    // visible, so it is fitted.
    scaleToWindow(_ndBg, true);
    scaleToWindow(_layerWrapper, false);
    setKeyboardEnabled(true);
}

void QorInterstitialAdLayer::onExit() {
    _timeline.clearDelegate();
    KorvathAdFacade::clearAdShowing();
    engine::Layer::onExit();
}

void QorInterstitialAdLayer::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key == engine::EventKeyboard::KeyCode::KEY_BACK || key == engine::EventKeyboard::KeyCode::KEY_MENU)
        event->stopPropagation();
}

void QorInterstitialAdLayer::onDownloadClick(engine::Ref*, engine::Control::EventType) {
    QorAdLayerController::getInstance()->clickInterstitial();
}

void QorInterstitialAdLayer::onCloseClick(engine::Ref*, engine::Control::EventType) {
    // Disabled at the first tap, so that a second one can't start the closing again.
    if (_btnClose) _btnClose->setEnabled(false);
    // A creative without the timeline still closes: nothing else would let the player out.
    if (!_timeline.get() || _timeline.get()->getSequenceId("close") == -1) {
        // Calls the completion directly, so both ways out share the same removal and report.
        completedAnimationSequenceNamed("close");
        return;
    }
    _timeline.play("close");
}

void QorInterstitialAdLayer::onUrlClick(engine::Ref*, engine::Control::EventType) {
    KorvathTool::openKorvathCpiUrl();
}
