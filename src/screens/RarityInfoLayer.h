#pragma once
// One rarity bonus row of the detail popup ("equip_rarity_row"): the rarity's point picture,
// the bonus text with its highlighted words, and whether the item has reached that rarity.

#include <string>

#include "ui/WqCoreLayer.h"

// The point pictures of a rarity; empty for rarity 5 and any number outside 1 to 8.
std::string getRarityPointImg(int rarity);
std::string getRarityPointLockImg(int rarity);
// The text without its highlight marks "#".
std::string removeHashes(std::string text);

class RarityInfoLayer : public WqCoreLayer {
public:
    static constexpr float kFontSize = 20.36f;
    static constexpr const char* kFont = "Exo-SemiBold.ttf";

    static RarityInfoLayer* create();

    void setInfo(int itemRarity, int rowRarity, const std::string& text);
    void updateLayer();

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
