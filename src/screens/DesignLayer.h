#pragma once
// The design cell ("equip_cell_designs"): the designs of one weapon kind with their count; a
// click closes every cell's description, then opens this one's ("popup").

#include <functional>

#include "base/GameDefine.h"
#include "ui/WqCoreLayer.h"

struct DesignData {
    WeaponType type = WeaponType::None;
    int count = 0;
};

class DesignLayer : public WqCoreLayer {
public:
    static DesignLayer* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setDesignData(const DesignData& entry);
    void updateLayer();
    void onShowDefault();
    void onClick(engine::Ref* sender, int controlEvent);

    const DesignData& getDesignData() const { return _data; }

    std::function<void()> clickDesign;

private:
    DesignData _data;
};

class DesignLayerLoader : public LayerLoader {
public:
    static DesignLayerLoader* loader();
    ~DesignLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
