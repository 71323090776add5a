#pragma once
// The three-choice skill draw: up to three offered skills on cards, one refresh of the offer
// behind an interstitial, and after a choice sometimes a "double" offer (the next level as well,
// behind another interstitial). Closing gives the chosen skill to the plane, stores the level
// taken and hands the battle back to the director.
//
// States: 1 choosing, 2 a card selected, 3 double offer shown, 4 closing. States 1 and 2 take
// card taps and the refresh, state 1 the cancel, state 2 the confirm, state 3 the two double
// buttons; in state 4 nothing acts.

#include <vector>

#include "battle/SkillLaunchManager.h"
#include "ui/WqCoreLayer.h"

class SkillLayer;

namespace ingameselectskillview {

class InGameSelectSkillView : public WqCoreLayer {
public:
    enum State : int { kChoosing = 1, kSelected = 2, kDoubleOffer = 3, kClosing = 4 };
    // Seconds from a choice to the return to the battle, and from a cancel.
    static constexpr float kApplySeconds = 1.5f;
    static constexpr float kCancelSeconds = 0.5f;
    static constexpr float kEffectDelay = 1.0f;

    static InGameSelectSkillView* create();

    // Binds the eight handlers below by name, and nothing else.
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    void onEnter() override;

    void onClickSkill1(engine::Ref* sender, int controlEvent);
    void onClickSkill2(engine::Ref* sender, int controlEvent);
    void onClickSkill3(engine::Ref* sender, int controlEvent);
    void OnRefreshSkill(engine::Ref* sender, int controlEvent);
    void OnCancel(engine::Ref* sender, int controlEvent);
    void OnSelectingConfirm(engine::Ref* sender, int controlEvent);
    void OnDoubleSkill(engine::Ref* sender, int controlEvent);
    void OnDoubleCancel(engine::Ref* sender, int controlEvent);

    int getState() const { return _state; }
    const std::vector<SkillOption>& getOptions() const { return _options; }
    // The card of place 1 to 3 (none when the scene lacks it).
    SkillLayer* getCard(int place) const;
    SkillLayer* getSelected() const { return _selected; }
    SkillLayer* getDoubleCard() const { return _doubleCard; }
    bool isDoubleAccepted() const { return _doubleAccepted; }

private:
    void initViewInfo();
    void showInitialView();
    void updateSkillInfo();
    void onClickSkillLayer(SkillLayer* card);
    void showSelectingView();
    void refreshSkill();
    void showDoubleView();
    void showSelectedApply();
    void showDoubleApply();
    void showDoubleCancelApply();
    // The plane's three-choice glow after a second: a repair for 501 and 401, else an attack.
    void playPlaneEffect(bool doubled);
    void returnGame(float delay);
    // The timeline of the view for the number of options (none for 0): names for 1, 2, 3.
    float playForCount(const char* one, const char* two, const char* three);

    std::vector<SkillOption> _options;
    std::vector<SkillLayer*> _cards; // places 1 to 3; held by the member list
    SkillLayer* _selected = nullptr;
    SkillLayer* _doubleCard = nullptr;
    bool _doubleAccepted = false;
    int _state = 0;
    bool _refreshMode = false;
    bool _adBusy = false;
    bool _refreshed = false;
};

class InGameSelectSkillViewLoader : public LayerLoader {
public:
    static InGameSelectSkillViewLoader* loader();
    ~InGameSelectSkillViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};

} // namespace ingameselectskillview
