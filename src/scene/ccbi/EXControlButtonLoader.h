#pragma once
// Loads EXControlButton from ".ccbi" files: the control properties, "zoomOnTouchDown"
// (Check), "preferedSize" (Size, so spelled in the files) and "scaleRatio" (Float).

#include "engine/ccb/ControlLoader.h"

namespace ccbi {

class EXControlButtonLoader : public engine::ccb::ControlLoader {
public:
    static EXControlButtonLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::ccb::Reader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::ccb::Reader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& name,
                              const engine::Size& value, engine::ccb::Reader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::ccb::Reader* reader) override;
};

} // namespace ccbi
