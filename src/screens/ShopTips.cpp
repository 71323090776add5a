/*
 * Shows a refusal by playing a timeline on a layer that is loaded when needed and then reused
 * under the same parent.
 */
#include "screens/ShopTips.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"

bool ShopTips::play(const std::string& timeline, engine::Node* parent) {
    if (!parent) parent = engine::Director::getInstance()->getRunningScene();
    if (!parent) return false;
    if (_layer && _layer->getParent() == parent) {
        // Brought above whatever popup opened since it was added.
        lumivex::RefPtr<WqCoreLayer> keep = _layer;
        // Detached without cleanup, because the layer is added again at once and its actions and
        // schedules should survive the move.
        _layer->removeFromParentAndCleanup(false);
        parent->addChild(_layer.get(), kZOrder);
    } else {
        auto* layer = dynamic_cast<WqCoreLayer*>(loadFromCCB("shop_tips", nullptr));
        if (!layer) {
            engine::log("ShopTips: shop_tips cannot be read; the refusal %s is not shown", timeline.c_str());
            return false;
        }
        // Replaces the reference to a layer left under another parent.
        _layer = layer;
        parent->addChild(layer, kZOrder);
    }
    _layer->playAnimation(timeline);
    return true;
}
