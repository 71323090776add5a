/*
 * Shows a battle's result and leads the player from it to the map. A show method stores the
 * figures and starts a timeline, whose callbacks drive the rest: "numberAdd" counts the percentage
 * up, and "cf1" hands the experience to the level cell, whose completion enables the continue
 * button. A press then runs _onContinue after a win, or leaves at once after a defeat. The leaving
 * step reads the stored level, coins, gems and design types, so a show method has to come first.
 */
#include "battle/GameWinView.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbertext/NumberText.h"
#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "base/QXSQLiteManager.h"
#include "base/SQLiteConnection.h"
#include "battle/DropManager.h"
#include "engine/Control.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "screens/ModalBackground.h"
#include "screens/UsrLvlCellView.h"
#include "sound/QorWise.h"
#include "ui/ScreenRoutes.h"
#include "ui/WqClassLoader.h"

namespace {

constexpr const char* kCountUpKey = "numberAnim";
constexpr double kNoRowPercent = 100;
constexpr double kLowPercent = 30;

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// The scheduler belongs to the director, not to this screen: a scale left at 3 would outlast the
// screen, so both "cf1" and the leaving step put it back to 1.
void setTimeScale(float scale) {
    engine::Director::getInstance()->getScheduler()->setTimeScale(scale);
}

std::string percentText(double value) {
    return numbertext::general(value) + "%";
}

// Appends each row's usrPercent (user: a std::vector<double>); a NULL cell adds nothing, a row
// without the column adds 0.
int dbGetUsrLevelPercent(void* user, int columns, char** values, char** names) {
    auto* list = static_cast<std::vector<double>*>(user);
    for (int i = 0; i < columns; ++i) {
        if (!names[i] || std::strcmp(names[i], "usrPercent") != 0) continue;
        if (values[i]) list->push_back(numbertext::leadingDouble(values[i]));
        // The scan stops at the column, so a row adds one value at most. Returning 0 is how an
        // sqlite3_exec callback asks for the next row.
        return 0;
    }
    list->push_back(0);
    return 0;
}

} // namespace

// While the talent system is still locked, winning level 3 gives false, losing it gives true, and
// level 4 gives true either way.
bool isTalentSystemUnlock(int levelId, bool win) {
    if (DataManager::getInstance()->getTalentUnlock()) return false;
    return levelId == 4 || !win;
}

// The pass count has to include the win just shown: the first pass of level 8 reads 1 and answers
// true, a replay reads 2 and answers false.
bool isEquipSystemUnlock(int levelId) {
    return levelId == 8 && DataManager::getInstance()->getLevelPassNum(8) == 1;
}

GameWinView* GameWinView::create() {
    return engine::createWithInit<GameWinView>();
}

GameWinView::~GameWinView() {
    *_alive = false;
}

// The cast also gives null when the file's root is of another class, so a caller has to check the
// result.
GameWinView* GameWinView::Layer() {
    auto* view = dynamic_cast<GameWinView*>(loadFromCCB("outGame_win", nullptr));
    if (!view) engine::log("GameWinView: outGame_win cannot be read");
    return view;
}

QORControlHandler GameWinView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target == this && selectorName) {
        if (std::strcmp(selectorName, "onContinue") == 0)
            return [this](engine::Ref* sender, int event) { onContinue(sender, event); };
        if (std::strcmp(selectorName, "onSkip") == 0) return controlHandler(&GameWinView::onSkip);
    }
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

QORCallFuncHandler GameWinView::onResolveQORCCCallFuncSelector(engine::Ref* target,
                                                               const char* selectorName) {
    if (target == this && selectorName) {
        if (std::strcmp(selectorName, "cf1") == 0) return [this](engine::Node*) { _bind_callFunc_cf1(); };
        if (std::strcmp(selectorName, "numberAdd") == 0)
            return [this](engine::Node*) { _bind_callFunc_cf2(); };
    }
    return WqCoreLayer::onResolveQORCCCallFuncSelector(target, selectorName);
}

void GameWinView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
    // Usable once the experience has been added.
    if (auto* button = dynamic_cast<engine::Control*>(getNode("btn_continue"))) button->setEnabled(false);
}

void GameWinView::setAmount(const char* cell, int value) {
    if (WqCoreLayer* layer = getWqCoreLayer(cell))
        layer->setWqLableStr("label_num", "x" + std::to_string(value));
}

void GameWinView::fillCommon(int kills) {
    setWqLableStr("label_killNum", std::to_string(kills));
    setWqLableStr("label_levelId", "LEVEL " + std::to_string(_levelId));
    setWqLableStr("label_usrInfo", percentText(getUsrLevelPercent(_levelId)));
}

void GameWinView::showWin_g2(int levelId, int kills, int exp, int gems, int coins, int type1, int type2,
                             int type3, int amount1, int amount2, int amount3) {
    post("outGame_win_onfirst");
    _win = true;
    _exp = exp;
    _coins = coins;
    _levelId = levelId;
    _gems = gems;
    _targetPercent = 100;
    fillCommon(kills);
    setAmount("ccb_gemPick", gems);
    setAmount("ccb_exp", exp);
    setAmount("ccb_coinPick", coins);
    playAnimation("in_v3g2");
    setDesignInfo(type1, type2, type3, amount1, amount2, amount3);
}

// _win keeps its initial false, which later sends the continue press straight to the map and lets
// a defeat raise the talent unlock.
void GameWinView::showLose(int levelId, double donePercent, int kills, int gems, int exp, int coins) {
    _levelId = levelId;
    // The fraction is cut off: 45.9 counts up to 45%. The colour below is chosen from the uncut
    // value, so 30.5 ends at 30% but takes the second colour.
    _targetPercent = static_cast<int>(donePercent);
    _gems = gems;
    _exp = exp;
    _coins = coins;
    if (engine::Label* label = getLabel("label_donePercent1"))
        label->setColor(donePercent <= kLowPercent ? engine::Color3B(255, 84, 51)
                                                   : engine::Color3B(255, 216, 100));
    if (engine::Label* label = getLabel("label_donePercent2")) label->setColor(engine::Color3B(255, 0, 183));
    fillCommon(kills);
    setAmount("ccb_gemPick", gems);
    setAmount("ccb_exp", exp);
    setAmount("ccb_coinPick", coins);
    playAnimation("lose_in");
}

// Types 2, 5, 5 with amounts 3, 4, 6 become amounts 3, 10, 0, and the third cell is not made
// visible. With three equal types the first addition empties amount3, so the second adds nothing
// and no design counts twice.
void GameWinView::setDesignInfo(int type1, int type2, int type3, int amount1, int amount2, int amount3) {
    if (type3 == type1) {
        amount1 += amount3;
        amount3 = 0;
    }
    if (type3 == type2) {
        amount2 += amount3;
        amount3 = 0;
    }
    const int types[] = {type1, type2, type3};
    const int amounts[] = {amount1, amount2, amount3};
    for (int k = 0; k < 3; ++k)
        if (WqCoreLayer* cell = getWqCoreLayer("ccb_design" + std::to_string(k + 1)))
            cell->setWqLableStr("label_num", "x" + changeToK(amounts[k]));
    if (amount3 != 0) setWqNodeVisible("ccb_design3", true);
    for (int k = 0; k < 3; ++k) {
        WqCoreLayer* cell = getWqCoreLayer("ccb_design" + std::to_string(k + 1));
        const std::string icon = getWeaponTypeResImg(static_cast<WeaponType>(types[k]));
        if (cell && !icon.empty()) cell->setWqSpriteFrame("img_weaponType", icon);
        // The types are kept as given, even when the amounts were merged, because onContinue
        // passes all three to the map.
        _designTypes[k] = types[k];
    }
}

void GameWinView::showWin(int levelId, bool entryFlag, int kills, int winCoins, int winGems, int pickedGems,
                          int exp, int pickedCoins) {
    post("outGame_win_onfirst");
    _win = true;
    _entryFlag = entryFlag;
    _exp = exp;
    // The cells show won and picked amounts apart, while the map gets their sum: 200 won and 35
    // picked make 235.
    _coins = winCoins + pickedCoins;
    _levelId = levelId;
    _gems = winGems + pickedGems;
    _targetPercent = 100;
    fillCommon(kills);
    setAmount("ccb_gemWin", winGems);
    setAmount("ccb_coinWin", winCoins);
    setAmount("ccb_gemPick", pickedGems);
    setAmount("ccb_exp", exp);
    setAmount("ccb_coinPick", pickedCoins);
    if (entryFlag) {
        playAnimation("in");
        return;
    }
    DropManager* drops = DropManager::getInstance();
    if (!drops->isLootLevel(levelId)) {
        playAnimation("first_in");
        return;
    }
    playAnimation("first_in_key");
    const int lootType = drops->getLootType(levelId);
    WqCoreLayer* key = getWqCoreLayer("ccb_key");
    // Loot types 0 and 1 have a key animation here; with another value none is started.
    if (key && (lootType == 0 || lootType == 1)) key->playAnimation("res_key_" + std::to_string(lootType));
}

double GameWinView::getUsrLevelPercent(int levelId) {
    std::vector<double> list;
    QXSQLiteManager::getInstance()->getDataInfo(
        SQLiteConnection::formatSQL("SELECT usrPercent FROM UsrLevelPercent WHERE levelId == %d", levelId),
        dbGetUsrLevelPercent, &list);
    // The first row counts. No row, or only rows with a NULL usrPercent, leave the list empty and
    // give 100.
    return list.empty() ? kNoRowPercent : list.front();
}

void GameWinView::_bind_callFunc_cf2() {
    post("mission_completed");
    // The + 1 makes the step large enough to reach the target within the 37 calls: for 100 it is
    // 100 / 36 + 1 = 3, so the 34th call shows 99 and the 35th reaches 102, which countUpStep cuts
    // to 100.
    _countStep = _targetPercent / 36 + 1;
    if (_targetPercent != 0 && _countStep == 0) _countStep = 1;
    schedule([this](float) { countUpStep(); }, 0.0f, kCountUpRepeat, 0.0f, kCountUpKey);
}

void GameWinView::countUpStep() {
    int value = _ticks * _countStep;
    if (value > _targetPercent) {
        post("mission_completed_stop");
        value = _targetPercent;
    }
    const std::string text = std::to_string(value) + "%";
    setWqLableStr("label_donePercent1", text);
    setWqLableStr("label_donePercent2", text);
    ++_ticks;
}

void GameWinView::_bind_callFunc_cf1() {
    setTimeScale(1.0f);
    auto* cell = dynamic_cast<UsrLvlCellView*>(getWqCoreLayer("ccb_usrLevel"));
    if (!cell) {
        // Without the level cell nothing would ever let the player out.
        engine::log("GameWinView: no ccb_usrLevel; the experience is not added");
        if (auto* button = dynamic_cast<engine::Control*>(getNode("btn_continue"))) button->setEnabled(true);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // Assigned before addExp, so that a finish during that call is not missed; the weak pointer
    // keeps a later one from touching a screen already freed.
    cell->completion = [this, alive] {
        if (alive.expired() || !*alive.lock()) return;
        if (auto* button = dynamic_cast<engine::Control*>(getNode("btn_continue"))) button->setEnabled(true);
    };
    cell->addExp(_exp);
}

void GameWinView::onSkip(engine::Ref*, int) {
    setTimeScale(kSkipTimeScale);
}

void GameWinView::onContinue(engine::Ref*, int) {
    // The flag is never cleared: a second press would otherwise leave the battle, or run the
    // callback, twice.
    if (_continuePressed) return;
    _continuePressed = true;
    post("continue_btn");
    if (_win) {
        auto callback = _onContinue;
        if (callback) callback();
    } else {
        onContinue();
    }
}

void GameWinView::onContinue() {
    // A skip pressed after "cf1" leaves the scale at 3, so it is reset here too before the scene
    // changes.
    setTimeScale(1.0f);
    DataManager* data = DataManager::getInstance();
    if (isTalentSystemUnlock(_levelId, _win)) data->setUsrUnlock_Talent(true);
    if (isEquipSystemUnlock(_levelId)) {
        data->setUsrUnlock_Shop(true);
        data->setUsrUnlock_Equip(true);
    }
    DropManager* drops = DropManager::getInstance();
    // -1 stands for a level without loot, since 0 is itself a loot type.
    const int lootType = drops->isLootLevel(_levelId) ? drops->getLootType(_levelId) : -1;
    ScreenRoutes::runMapView(_coins, _gems, _designTypes[0], _designTypes[1], _designTypes[2], lootType);
}

GameWinViewLoader* GameWinViewLoader::loader() {
    auto* loader = new (std::nothrow) GameWinViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GameWinViewLoader::~GameWinViewLoader() = default;

engine::Node* GameWinViewLoader::createNode(engine::Node*, QORReader*) {
    return GameWinView::create();
}
