#pragma once
// One card of the three-choice view: the offered skill level with its icon, kind, title, its
// level marks and the level texts below. The card binds no handlers; the view takes its taps.
//
// Level texts: each text is cut at "?" into lines, 20 units apart, the texts one under the
// other; the first line of each text starts with a bullet picture; a line is cut at "#" into
// pieces whose every second piece is the highlighted value.

#include <string>

#include "battle/Skill.h"
#include "battle/SkillLaunchManager.h"
#include "ui/WqCoreLayer.h"

class SkillLayer : public WqCoreLayer {
public:
    static constexpr const char* kInfoFont = "Exo-semibold.ttf";
    static constexpr float kInfoFontSize = 15;
    static constexpr float kLineSpacing = 20;
    static constexpr const char* kBulletFrame = "rarity_point_rare.png";
    static constexpr float kBulletScale = 0.6f;
    static constexpr float kBulletX = -75;
    static constexpr float kFirstPieceX = -65;

    static SkillLayer* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    void updateLayer(const SkillOption& option, const SkillDisplayInfo& info, int maxLevel);
    void updateLevelState(int level, int maxLevel);
    void updateInfoLabel(const std::string& text1, const std::string& text2, const std::string& text3,
                         bool highlight);

    void playInAnim();
    void playRefreshAnim();
    void playGetAnim();
    void playOutAnim();
    void playSelectAnim();
    void playUnSelectAnim();
    void playNormalAnim();

    const SkillOption& getOption() const { return _option; }
    const SkillDisplayInfo& getDisplayInfo() const { return _displayInfo; }
    int getMaxLevel() const { return _maxLevel; }
    WqCoreLayer* getSkillLayerNode() const { return _skillLayer; }
    WqCoreLayer* getSkillLevelNode() const { return _skillLevel; }

private:
    // The top level of a main-gun skill shows as "max"; any other level by its own marks.
    bool showsMax(int level, int maxLevel) const;
    // The card's timeline, then the level marks: "max", or the level's timeline of that prefix.
    void playWithLevel(const char* cardTimeline, const char* levelTimeline);
    void playLevel(const char* prefix, int level);

    SkillOption _option;
    SkillDisplayInfo _displayInfo;
    int _maxLevel = 0;
    // Held by the member lists of this card and of "ccb_skillLayer".
    engine::Sprite* _imgNew = nullptr;
    engine::Sprite* _imgWeaponType = nullptr;
    engine::Sprite* _imgIcon = nullptr;
    engine::Label* _labelTitle = nullptr;
    engine::Label* _labelInfo1 = nullptr;
    WqCoreLayer* _skillLayer = nullptr;
    WqCoreLayer* _skillLevel = nullptr;
};

class SkillLayerLoader : public LayerLoader {
public:
    static SkillLayerLoader* loader();
    ~SkillLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
