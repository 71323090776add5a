/*
 * Runs one skill draw from the opening animation to the return to the battle. Entering the view
 * draws the options and fills the cards; from then on the button handlers check _state, move it on
 * and start the matching animation. Confirm, both double buttons and cancel all lead to
 * returnGame, which grants whatever _selected holds and schedules the removal of the view.
 * _selected and _doubleAccepted must therefore be final before returnGame is called. A refresh
 * swaps the options in place and drops the selection.
 */
#include "battle/InGameSelectSkillView.h"

#include <cstring>
#include <string>

#include "battle/BasePlane.h"
#include "battle/LevelManager.h"
#include "battle/SkillLayer.h"
#include "battle/SkillManager.h"
#include "engine/AppearanceActions.h"
#include "engine/Control.h"
#include "engine/DelayTime.h"
#include "engine/InstantActions.h"
#include "engine/Sequence.h"
#include "screens/ModalBackground.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/AdManager.h"

namespace ingameselectskillview {

namespace {

// Does nothing when there is no sound instance, so callers need no check of their own.
void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// A missing node and a node that is not a Control are both ignored, because the cast yields null
// for either.
void enable(engine::Node* node, bool enabled) {
    if (auto* control = dynamic_cast<engine::Control*>(node)) control->setEnabled(enabled);
}

// The skills the plane's glow shows as a repair.
bool isRepairSkill(int skillId) {
    return skillId == 501 || skillId == 401;
}

} // namespace

InGameSelectSkillView* InGameSelectSkillView::create() {
    return engine::createWithInit<InGameSelectSkillView>();
}

QORControlHandler InGameSelectSkillView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                       const char* selectorName) {
    if (target != this || !selectorName) return nullptr;
    using Handler = void (InGameSelectSkillView::*)(engine::Ref*, int);
    static const std::pair<const char*, Handler> kHandlers[] = {
        {"onClickSkill1", &InGameSelectSkillView::onClickSkill1},
        {"onClickSkill2", &InGameSelectSkillView::onClickSkill2},
        {"onClickSkill3", &InGameSelectSkillView::onClickSkill3},
        {"OnRefreshSkill", &InGameSelectSkillView::OnRefreshSkill},
        {"OnCancel", &InGameSelectSkillView::OnCancel},
        {"OnSelectingConfirm", &InGameSelectSkillView::OnSelectingConfirm},
        {"OnDoubleSkill", &InGameSelectSkillView::OnDoubleSkill},
        {"OnDoubleCancel", &InGameSelectSkillView::OnDoubleCancel},
    };
    for (const auto& entry : kHandlers)
        if (std::strcmp(selectorName, entry.first) == 0) return controlHandler(entry.second);
    // An unknown name gets no handler; the base class is not asked.
    return nullptr;
}

void InGameSelectSkillView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
    initViewInfo();
}

void InGameSelectSkillView::initViewInfo() {
    _cards.clear();
    // A missing card is kept as a null entry, so indexes 0 to 2 still mean places 1 to 3. Loops
    // over _cards have to check for null.
    for (int place = 1; place <= 3; ++place)
        _cards.push_back(dynamic_cast<SkillLayer*>(getNode("skill" + std::to_string(place))));
    _doubleCard = dynamic_cast<SkillLayer*>(getNode("double_skill"));
}

SkillLayer* InGameSelectSkillView::getCard(int place) const {
    return place >= 1 && place <= static_cast<int>(_cards.size()) ? _cards[place - 1] : nullptr;
}

void InGameSelectSkillView::onEnter() {
    WqCoreLayer::onEnter();
    showInitialView();
    SkillLaunchManager::getInstance()->addLaunchTime();
}

float InGameSelectSkillView::playForCount(const char* one, const char* two, const char* three) {
    const char* names[] = {one, two, three};
    // The option count picks the name: two options give index 1, the second name. With no options,
    // or more than three, nothing plays and the result is 0.
    if (_options.empty() || _options.size() > 3) return 0;
    return playAnimation(names[_options.size() - 1]);
}

void InGameSelectSkillView::showInitialView() {
    updateSkillInfo();
    const float d = playForCount("C_in", "B_in", "A_in");
    _state = kChoosing;
    enable(getNode("btn_cancel"), false);
    // Cancel stays disabled for the time the opening animation returned, so the view cannot be
    // dismissed while it is still coming in.
    scheduleOnce([this](float) { enable(getNode("btn_cancel"), true); }, d, "delayCancelBtn");
    for (SkillLayer* card : _cards)
        if (card) card->playInAnim();
}

void InGameSelectSkillView::updateSkillInfo() {
    SkillLaunchManager* launch = SkillLaunchManager::getInstance();
    // _refreshMode has to be set before this point, as it picks both the draw and the flag sent to
    // analytics.
    _options = _refreshMode ? launch->getRandomSkillsRefresh() : launch->getRandomSkills();
    std::vector<std::string> drawn;
    // Skill 501 at level 2 is reported as "501_2".
    for (const SkillOption& option : _options)
        drawn.push_back(std::to_string(option.skillId) + "_" + std::to_string(option.level));
    qx::QXAnalytics::getInstance()->skillAppear_3s1(drawn, _refreshMode ? 1 : 0);
    // The cards are about to show other skills, so an earlier selection no longer matches what is
    // on them.
    _selected = nullptr;
    SkillManager* skills = SkillManager::getInstance();
    // Stops at the shorter list: two options fill cards 1 and 2 and leave card 3 untouched.
    for (size_t i = 0; i < _options.size() && i < _cards.size(); ++i) {
        if (!_cards[i]) continue;
        const SkillOption& option = _options[i];
        _cards[i]->updateLayer(option, skills->getSkillDisplayInfo(option.skillId, option.level),
                               skills->getSkillMaxLevel(option.skillId));
    }
}

void InGameSelectSkillView::onClickSkill1(engine::Ref*, int) {
    onClickSkillLayer(getCard(1));
}

void InGameSelectSkillView::onClickSkill2(engine::Ref*, int) {
    onClickSkillLayer(getCard(2));
}

void InGameSelectSkillView::onClickSkill3(engine::Ref*, int) {
    onClickSkillLayer(getCard(3));
}

void InGameSelectSkillView::onClickSkillLayer(SkillLayer* card) {
    if (_state != kChoosing && _state != kSelected) return;
    // Tapping the selected card again is ignored; a selection can be moved to another card but not
    // taken back.
    if (!card || card == _selected) return;
    // A card left empty by a short offer holds no skill to choose.
    bool offered = false;
    for (size_t i = 0; i < _options.size() && i < _cards.size(); ++i)
        offered = offered || _cards[i] == card;
    if (!offered) return;
    if (_selected) _selected->playUnSelectAnim();
    card->playSelectAnim();
    _selected = card;
    post("levelUP_ability_select");
    // The first selection plays the selecting timeline. Later ones only show the confirm button
    // again, which a refresh hides while leaving the state at kSelected.
    if (_state == kChoosing) {
        _state = kSelected;
        showSelectingView();
    } else {
        setWqNodeVisible("btn_selecting_confirm", true);
    }
    // All cards are set to unselected, the chosen one included, so its select animation has to be
    // started again afterwards.
    for (SkillLayer* each : _cards)
        if (each) each->playUnSelectAnim();
    _selected->playSelectAnim();
}

void InGameSelectSkillView::showSelectingView() {
    playForCount("selecting_C", "selecting_B", "selecting_A");
}

void InGameSelectSkillView::OnRefreshSkill(engine::Ref*, int) {
    if (_state != kChoosing && _state != kSelected) return;
    // One refresh per view: nothing clears _refreshed again.
    if (_refreshed) return;
    _refreshed = true;
    post("levelUP_refresh");
    // The refresh does not wait for the ad: it applies whether one shows or not.
    _adBusy = true;
    // The busy flag covers just this call, so a cancel or confirm raised from inside it is turned
    // away.
    AdManager::getInstance()->showInter_3s1Refresh([] {});
    _adBusy = false;
    refreshSkill();
    setWqNodeVisible("btn_ads_refresh", false);
    // The refresh has dropped the selection, so confirm stays hidden until a card is tapped again.
    setWqNodeVisible("btn_selecting_confirm", false);
}

void InGameSelectSkillView::refreshSkill() {
    qx::QXAnalytics::getInstance()->skillRefresh_3s1();
    _refreshMode = true;
    updateSkillInfo();
    for (SkillLayer* card : _cards)
        if (card) card->playRefreshAnim();
}

void InGameSelectSkillView::OnCancel(engine::Ref*, int) {
    // In kChoosing nothing is selected yet, so returnGame closes the view without granting a
    // skill.
    if (_adBusy || _state != kChoosing) return;
    _state = kClosing;
    post("levelUP_nothing");
    qx::QXAnalytics::getInstance()->quit3s1(qx::QUIT_3s1::Close);
    // The fade and the return use the same delay, so the view is removed as it finishes fading.
    runAction(engine::FadeOut::create(kCancelSeconds));
    returnGame(kCancelSeconds);
}

void InGameSelectSkillView::OnSelectingConfirm(engine::Ref*, int) {
    if (_adBusy || _state != kSelected || !_selected) return;
    post("levelUP_confirm");
    // With a double offer the grant waits for the player's answer; otherwise closing starts at
    // once.
    if (SkillLaunchManager::getInstance()->isDoubleSkill(_selected->getOption())) {
        _state = kDoubleOffer;
        showDoubleView();
    } else {
        _state = kClosing;
        showSelectedApply();
    }
}

void InGameSelectSkillView::showDoubleView() {
    playAnimation("double_in");
    const SkillOption& chosen = _selected->getOption();
    qx::QXAnalytics::getInstance()->skillDouble_3s1(chosen.skillId);
    if (!_doubleCard) return;
    // Works on a copy, so raising the level leaves the chosen card's own option alone: a choice at
    // level 2 is offered here at level 3.
    SkillOption next = chosen;
    ++next.level;
    SkillManager* skills = SkillManager::getInstance();
    _doubleCard->updateLayer(next, skills->getSkillDisplayInfo(next.skillId, next.level),
                             skills->getSkillMaxLevel(next.skillId));
}

void InGameSelectSkillView::OnDoubleSkill(engine::Ref*, int) {
    if (_state != kDoubleOffer) return;
    // Set before the ad call, so a second tap on the button cannot accept twice.
    _state = kClosing;
    post("levelUP_btn_double");
    _adBusy = true;
    AdManager::getInstance()->showInter_3s1Double([] {});
    _adBusy = false;
    showDoubleApply();
}

// Refusing the extra level still grants the chosen one: _doubleAccepted stays false, and
// returnGame gives the single level.
void InGameSelectSkillView::OnDoubleCancel(engine::Ref*, int) {
    if (_adBusy || _state != kDoubleOffer) return;
    _state = kClosing;
    post("levelUP_btn_back");
    showDoubleCancelApply();
}

void InGameSelectSkillView::showSelectedApply() {
    qx::QXAnalytics::getInstance()->quit3s1(qx::QUIT_3s1::Choose);
    playForCount("C_out", "B_out", "A_out");
    playPlaneEffect(false);
    for (SkillLayer* card : _cards)
        if (card) card->playOutAnim();
    // The chosen card was sent the out animation with the others; its get animation is started
    // after that.
    if (_selected) _selected->playGetAnim();
    returnGame(kApplySeconds);
}

void InGameSelectSkillView::showDoubleApply() {
    qx::QXAnalytics::getInstance()->quit3s1(qx::QUIT_3s1::DoubleAccept);
    // Has to come before returnGame, which reads it for the report, the extra level and the stored
    // level.
    _doubleAccepted = true;
    playAnimation("double_apply");
    playPlaneEffect(true);
    returnGame(kApplySeconds);
}

void InGameSelectSkillView::showDoubleCancelApply() {
    qx::QXAnalytics::getInstance()->quit3s1(qx::QUIT_3s1::DoubleRefuse);
    playAnimation("double_cancel");
    playPlaneEffect(false);
    returnGame(kApplySeconds);
}

void InGameSelectSkillView::playPlaneEffect(bool doubled) {
    BasePlane* plane = SkillLaunchManager::getInstance()->getPlayer();
    if (!plane || !_selected) return;
    const bool repair = isRepairSkill(_selected->getOption().skillId);
    // Skill 401 taken double plays "hp2"; a skill that is not a repair, taken once, plays "atk".
    const std::string name = repair ? (doubled ? "hp2" : "hp") : (doubled ? "atk2" : "atk");
    // The plane runs it: the effect goes with the plane, not with this view.
    plane->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kEffectDelay), engine::CallFunc::create([plane, name] {
             // The glow is looked up when the delay ends rather than now, and the effect is
             // skipped if the plane's scene has none.
             auto* body = dynamic_cast<WqCoreLayer*>(plane->getCcbNode());
             WqCoreLayer* glow = body ? body->getWqCoreLayer("ccb_3s1Efx") : nullptr;
             if (glow) glow->playAnimation(name);
         })}));
}

// The grant happens at once and only the closing waits for the delay. Callers set kClosing first,
// which keeps this to one run per view; a second run would give the skill again.
void InGameSelectSkillView::returnGame(float delay) {
    if (_selected) {
        const SkillOption chosen = _selected->getOption();
        qx::QXAnalytics::getInstance()->skillGet_3s1(chosen.skillId, _doubleAccepted);
        if (BasePlane* plane = SkillLaunchManager::getInstance()->getPlayer()) {
            // The chosen level goes first, then the one above it: level 2 taken double calls this
            // with 2 and 3, and 3 is stored below.
            plane->get3s1Skill(chosen.skillId, chosen.level);
            if (_doubleAccepted) plane->get3s1Skill(chosen.skillId, chosen.level + 1);
        }
        SkillLaunchManager::getInstance()->updateSkillGetTable(chosen.skillId,
                                                               chosen.level + (_doubleAccepted ? 1 : 0));
    }
    scheduleOnce(
        [this](float) {
            LevelManager::getInstance()->onAfter3s1View();
            // Comes last because removal can free the view, and with it the object this callback
            // works on.
            removeFromParentAndCleanup(true);
        },
        delay, "returnGame");
}

// The loader is returned autoreleased, so a caller that keeps it has to retain it. The result is
// null if the allocation fails.
InGameSelectSkillViewLoader* InGameSelectSkillViewLoader::loader() {
    auto* loader = new (std::nothrow) InGameSelectSkillViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

InGameSelectSkillViewLoader::~InGameSelectSkillViewLoader() = default;

engine::Node* InGameSelectSkillViewLoader::createNode(engine::Node*, QORReader*) {
    return InGameSelectSkillView::create();
}

} // namespace ingameselectskillview
