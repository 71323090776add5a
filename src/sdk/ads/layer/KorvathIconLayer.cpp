/*
 * Loads an icon scene and shows it inside another node. Layer() reads the file and hands over its
 * animation manager, then toParentLayer() wraps the icon in a clipping node sized like the parent;
 * that call and onEnter() both play "open".
 */
#include "sdk/ads/layer/KorvathIconLayer.h"

#include "engine/ClippingNode.h"
#include "engine/LayerColor.h"
#include "sdk/Tool/KorvathTool.h"

KorvathIconLayer* KorvathIconLayer::Layer(const std::string& iconCcbiPath) {
    const std::string className =
        KorvathTool::getFileNameNoSuffix(KorvathTool::getFileNameForPath(iconCcbiPath));
    engine::ccb::AnimationManager* manager = nullptr;
    engine::Node* root =
        KorvathViewReader::read(iconCcbiPath, className, KorvathIconLayerLoader::create(), &manager);
    // A null root or one of another class gives null, which the caller has to check.
    auto* icon = dynamic_cast<KorvathIconLayer*>(root);
    if (icon) icon->setAnimationManager(manager);
    return icon;
}

void KorvathIconLayer::toParentLayer(engine::Node* parent) {
    if (!parent) return;
    const engine::Size size = parent->getContentSize();
    engine::LayerColor* stencil =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), size.width, size.height);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    if (!clip) return;
    clip->setContentSize(size);
    clip->setInverted(false);
    parent->addChild(clip);
    const float width = getContentSize().width;
    // One factor serves both directions: a 200 wide icon in a 100 wide parent is scaled by 0.5. A
    // width of 0 keeps the scale and avoids the division.
    if (width > 0) setScale(size.width / width);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(engine::Vec2(size.width / 2, size.height / 2));
    clip->addChild(this);
    _timeline.play("open");
}

void KorvathIconLayer::onEnter() {
    engine::Node::onEnter();
    _timeline.play("open");
}

void KorvathIconLayer::onExit() {
    _timeline.clearDelegate();
    engine::Node::onExit();
}
