/*
 * Fills and animates one card of the skill choice. onNodeLoaded finds the nested layers, sprites
 * and labels; updateLayer then stores the offer, sets the pictures and texts and builds the level
 * lines as new child nodes. The play methods that show level marks read the stored option and top
 * level, so updateLayer has to run before them. A node the layout lacks stays null, and its step
 * is skipped.
 */
#include "battle/SkillLayer.h"

#include <vector>

#include "base/GameDefine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

const engine::Color3B kValueColour(110, 190, 30);
const engine::Color3B kTextColour(110, 160, 200);
const engine::Color3B kHighlightColour(190, 110, 220);

std::vector<std::string> cut(const std::string& text, const char* separator) {
    std::vector<std::string> pieces;
    SplitString(text, pieces, separator);
    return pieces;
}

} // namespace

SkillLayer* SkillLayer::create() {
    return engine::createWithInit<SkillLayer>();
}

QORControlHandler SkillLayer::onResolveQORCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

void SkillLayer::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    _skillLayer = getWqCoreLayer("ccb_skillLayer");
    // Without this layer the pointers below stay null, which is why each use of them is checked.
    if (!_skillLayer) return;
    _imgWeaponType = _skillLayer->getSprite("img_weaponType");
    _imgNew = _skillLayer->getSprite("img_new");
    _imgIcon = _skillLayer->getSprite("img_icon");
    _labelTitle = _skillLayer->getLabel("label_title");
    _labelInfo1 = _skillLayer->getLabel("label_info1");
    _skillLevel = _skillLayer->getWqCoreLayer("ccb_skillLevel");
}

void SkillLayer::updateLayer(const SkillOption& option, const SkillDisplayInfo& info, int maxLevel) {
    // Stored first, because showsMax reads the skill id from _option further down.
    _option = option;
    _displayInfo = info;
    _maxLevel = maxLevel;
    if (_imgWeaponType) _imgWeaponType->setSpriteFrame(info.img_weaponTypeIcon);
    if (_imgIcon) _imgIcon->setSpriteFrame(info.img_icon);
    if (_labelTitle) _labelTitle->setString(info.title);
    if (_labelInfo1) _labelInfo1->setString(info.info_1);
    // The marks are set even when the card goes on to show "normal_max", since that timeline plays
    // on _skillLayer and not on _skillLevel.
    playLevel("level_", option.level);
    updateLevelState(option.level, maxLevel);
    // Top level 6 of 6 is highlighted, but 5 of 5 is not.
    const bool highlight = option.level == maxLevel && option.level > 5;
    updateInfoLabel(info.info_skill_1, info.info_skill_2, info.info_skill_3, highlight);
}

bool SkillLayer::showsMax(int level, int maxLevel) const {
    return level == maxLevel && isMainWeaponSkill(_option.skillId);
}

void SkillLayer::playLevel(const char* prefix, int level) {
    if (_skillLevel) _skillLevel->playAnimation(prefix + std::to_string(level));
}

void SkillLayer::updateLevelState(int level, int maxLevel) {
    if (showsMax(level, maxLevel)) {
        if (_skillLayer) _skillLayer->playAnimation("normal_max");
    } else {
        playLevel("level_", level);
    }
}

void SkillLayer::updateInfoLabel(const std::string& text1, const std::string& text2, const std::string& text3,
                                 bool highlight) {
    engine::Node* box = _skillLayer ? _skillLayer->getNode("node_info2") : nullptr;
    if (!box) return;
    // A card can be filled again; without this the new lines would lie over the old ones.
    box->removeAllChildren();
    // The lines fade with the card.
    box->setCascadeOpacityEnabled(true);
    // The box hangs at the lower end of label_info1, so that label needs its string first: its
    // height depends on it. A label at y 40 with height 18 puts the box at 22.
    if (_labelInfo1)
        box->setPosition(_labelInfo1->getPosition() - engine::Vec2(0, _labelInfo1->getContentSize().height));
    // Counts on through all three texts. If the first has two lines, the second starts at -20 * 2
    // = -40.
    int linesBefore = 0;
    for (const std::string* text : {&text1, &text2, &text3}) {
        const std::vector<std::string> lines = cut(*text, "?");
        // Both counters advance in the loop header, so the continue for a blank line still uses up
        // its place.
        for (size_t j = 0; j < lines.size(); ++j, ++linesBefore) {
            const std::vector<std::string> pieces = cut(lines[j], "#");
            // Blank and empty lines show nothing but keep their place.
            if (lines[j] == " " || pieces.empty()) continue;
            engine::Node* line = engine::Node::create();
            line->setPosition(0, -kLineSpacing * static_cast<float>(linesBefore));
            line->setCascadeOpacityEnabled(true);
            box->addChild(line);
            if (j == 0) {
                if (engine::Sprite* bullet = engine::Sprite::createWithSpriteFrameName(kBulletFrame)) {
                    bullet->setScale(kBulletScale);
                    bullet->setPosition(kBulletX, 0);
                    line->addChild(bullet);
                }
            }
            // Left edge of the next piece. Labels are anchored at their middle, so a piece 30 wide
            // is placed at -65 + 15 = -50 and the next one starts at -35.
            float x = kFirstPieceX;
            for (size_t k = 0; k < pieces.size(); ++k) {
                engine::Label* label = engine::Label::createWithTTF(
                    pieces[k], kInfoFont, kInfoFontSize, engine::Size::ZERO, engine::TextHAlignment::CENTER);
                if (!label) continue;
                label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                // "Damage +#20#%" is cut into three pieces, and the "20" at index 1 gets the value
                // colour. That colour holds on highlighted cards too; the highlight changes only
                // the even pieces.
                label->setColor(k % 2 == 1 ? kValueColour : highlight ? kHighlightColour : kTextColour);
                const float width = label->getContentSize().width;
                label->setPosition(x + width / 2, 0);
                x += width;
                line->addChild(label);
            }
        }
    }
}

// Plays on the card itself and then on a nested layer, so both timelines run together.
void SkillLayer::playWithLevel(const char* cardTimeline, const char* levelTimeline) {
    playAnimation(cardTimeline);
    if (showsMax(_option.level, _maxLevel)) {
        if (_skillLayer) _skillLayer->playAnimation("normal_max");
    } else {
        playLevel(levelTimeline, _option.level);
    }
}

void SkillLayer::playInAnim() {
    playWithLevel("in", "wink_");
}

void SkillLayer::playRefreshAnim() {
    playWithLevel("refresh", "wink_");
}

void SkillLayer::playGetAnim() {
    playAnimation("get");
    // Shows the steady "level_" marks, where the in and refresh animations use "wink_".
    updateLevelState(_option.level, _maxLevel);
}

void SkillLayer::playOutAnim() {
    playAnimation("out");
    updateLevelState(_option.level, _maxLevel);
}

void SkillLayer::playSelectAnim() {
    // The select, unselect and normal timelines leave the level marks as they are.
    playAnimation("select");
}

void SkillLayer::playUnSelectAnim() {
    playAnimation("not_select");
}

void SkillLayer::playNormalAnim() {
    playAnimation("normal");
}

SkillLayerLoader* SkillLayerLoader::loader() {
    auto* loader = new (std::nothrow) SkillLayerLoader();
    // Autoreleased, so a caller that keeps the loader must retain it; null when there is no
    // memory.
    if (loader) loader->autorelease();
    return loader;
}

SkillLayerLoader::~SkillLayerLoader() = default;

engine::Node* SkillLayerLoader::createNode(engine::Node*, QORReader*) {
    return SkillLayer::create();
}
