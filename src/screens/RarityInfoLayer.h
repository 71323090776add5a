#pragma once
// The bonuses of one rarity.

#include <string>

#include "ui/WqCoreLayer.h"

class RarityInfoLayer : public WqCoreLayer {
public:
    static RarityInfoLayer* create();

    // Only kept until the row draws itself.
    void setInfo(int itemRarity, int rowRarity, const std::string& text);

    const std::string& getInfo() const { return _info; }
    int getRowRarity() const { return _rowRarity; }
    int getItemRarity() const { return _itemRarity; }

private:
    std::string _info;
    int _rowRarity = 0;
    int _itemRarity = 0;
};

class RarityInfoLayerLoader : public LayerLoader {
public:
    static RarityInfoLayerLoader* loader();
    ~RarityInfoLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
