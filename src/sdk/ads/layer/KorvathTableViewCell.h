/*
 * Holds one icon cell of the in-house ad row and takes part in the reading of its own scene file.
 * Layer builds a cell and setContent then gives it the path of an icon scene; the row does both
 * for an icon and keeps its own reference to the cell. The cell is at once load listener, member
 * assigner, selector resolver and timeline delegate, so the callbacks of reader and timeline
 * player arrive at one object.
 */
#pragma once
// One cell of the in-house list: "KorvathTableViewCell.ccbi", with the ad's icon clipped into its
// "nodeIconAd".

#include <string>

#include "engine/TableViewCell.h"
#include "engine/ccb/MemberVariableAssigner.h"
#include "engine/ccb/NodeLoader.h"
#include "engine/ccb/NodeLoaderListener.h"
#include "engine/ccb/SelectorResolver.h"
#include "sdk/ads/layer/KorvathViewLoader.h"
#include "sdk/ads/layer/KorvathViewReader.h"

class KorvathTableViewCell : public engine::TableViewCell,
                             public engine::ccb::NodeLoaderListener,
                             public engine::ccb::MemberVariableAssigner,
                             public engine::ccb::SelectorResolver,
                             public engine::ccb::AnimationManagerDelegate {
public:
    static KorvathTableViewCell* create() { return engine::createWithInit<KorvathTableViewCell>(); }

    // Reads the cell file; none when it is missing.
    static KorvathTableViewCell* Layer();
    // Shows the icon scene of that path in "nodeIconAd".
    void setContent(const std::string& iconCcbiPath);
    // The timeline keeps a reference to the player, but the player gets the cell as a plain
    // delegate; the timeline's destructor clears it again.
    void setAnimationManager(engine::ccb::AnimationManager* manager) { _timeline.set(manager, this); }
    engine::Node* getNodeIconAd() const { return _nodeIconAd; }

    void onNodeLoaded(engine::Node*, engine::ccb::NodeLoader*) override {}
    bool onAssignMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    // Null for any name: the cell offers no handler of its own, and a touch reaches the ad through
    // the table's tableCellTouched.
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
    engine::Node* _nodeIconAd = nullptr;
};

using KorvathTableViewCellLoader = KorvathViewLoader<KorvathTableViewCell, engine::ccb::NodeLoader>;
