/*
 * Builds a list cell from its scene file and puts an ad's icon into it. Reading the scene assigns
 * the icon's node, so setContent() comes after Layer().
 */
#include "sdk/ads/layer/KorvathTableViewCell.h"

#include "sdk/ads/layer/KorvathIconLayer.h"

KorvathTableViewCell* KorvathTableViewCell::Layer() {
    engine::ccb::AnimationManager* manager = nullptr;
    engine::Node* root = KorvathViewReader::read("KorvathTableViewCell.ccbi", "KorvathTableViewCell",
                                                 KorvathTableViewCellLoader::create(), &manager);
    auto* cell = dynamic_cast<KorvathTableViewCell*>(root);
    if (cell) cell->setAnimationManager(manager);
    return cell;
}

void KorvathTableViewCell::setContent(const std::string& iconCcbiPath) {
    // An icon that cannot be read leaves the cell as it is, and toParentLayer() does nothing for a
    // null node.
    if (KorvathIconLayer* icon = KorvathIconLayer::Layer(iconCcbiPath)) icon->toParentLayer(_nodeIconAd);
}

bool KorvathTableViewCell::onAssignMemberVariable(engine::Ref*, const std::string& name, engine::Node* node) {
    // Other names in the scene are answered with false and leave the member untouched.
    if (name != "nodeIconAd") return false;
    _nodeIconAd = node;
    return true;
}

void KorvathTableViewCell::onEnter() {
    engine::TableViewCell::onEnter();
    _timeline.playAutoIfIdle();
}

void KorvathTableViewCell::onExit() {
    _timeline.clearDelegate();
    engine::TableViewCell::onExit();
}
