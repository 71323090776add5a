/*
 * Adds experience to the player and plays the result on the cell. addExp plans the levels the
 * amount reaches, saves them in one economy step and then starts a chain of callbacks:
 * showLevelReached fills the bar and opens a popup, whose close callback calls it again for the
 * next level or goes on to finishChain. The data is written before the first popup, so the screens
 * can fail or be skipped without losing a reward. Where no level is reached, complete runs before
 * addExp returns.
 */
#include "screens/UsrLvlCellView.h"

#include <memory>
#include <string>
#include <utility>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/QXSQLiteManager.h"
#include "base/SQLiteConnection.h"
#include "base/SQLiteRow.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/TransformActions.h"
#include "screens/UsrLevelUpView.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"

namespace {

constexpr const char* kLevelUpExp = "SELECT exp FROM UsrLevelUpBonus WHERE usrLevel == %d";
constexpr const char* kLevelUpGem = "SELECT gem FROM UsrLevelUpBonus WHERE usrLevel == %d";
constexpr float kBarSeconds = 0.6f;

// The user pointer is the FirstCell that levelValue passes to the query; the column name in it
// goes with the callback.
int dbGetUsrLevelUpExp(void* user, int columns, char** values, char** names) {
    return SQLiteRow::readFirstCell<int>(user, columns, values, names);
}
int dbGetUsrLevelUpGem(void* user, int columns, char** values, char** names) {
    return SQLiteRow::readFirstCell<int>(user, columns, values, names);
}

// The pattern goes to formatSQL at the call site, where the compiler can check it.
int levelValue(const std::string& sql, const char* column, SQLiteConnection::RowCallback callback) {
    // The callback writes through a pointer to this local, so the query has to finish before
    // levelValue returns. Without a row the 0 stays.
    int value = 0;
    SQLiteRow::FirstCell<int> first{column, &value};
    QXSQLiteManager::getInstance()->getDataInfo(sql, callback, &first);
    return value;
}

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// Keeps the cell while a popup or an action may still call it.
std::shared_ptr<UsrLvlCellView> kept(UsrLvlCellView* cell) {
    // One retain is paired with one release in the deleter. Copies of the pointer in nested
    // lambdas share that single reference, and the cell is released when the last of them is gone.
    cell->retain();
    return std::shared_ptr<UsrLvlCellView>(cell, [](UsrLvlCellView* c) { c->release(); });
}

} // namespace

UsrLvlCellView* UsrLvlCellView::create() {
    return engine::createWithInit<UsrLvlCellView>();
}

void UsrLvlCellView::onEnter() {
    WqCoreLayer::onEnter();
    updateLabel();
}

int UsrLvlCellView::getUsrLevelUpExp(int level) {
    return levelValue(SQLiteConnection::formatSQL(kLevelUpExp, level), "exp", dbGetUsrLevelUpExp);
}

int UsrLvlCellView::getUsrLevelUpGem(int level) {
    return levelValue(SQLiteConnection::formatSQL(kLevelUpGem, level), "gem", dbGetUsrLevelUpGem);
}

void UsrLvlCellView::updateLabel() {
    DataManager* data = DataManager::getInstance();
    const int level = data->getUsrLevel();
    // At the highest level there is nothing left to reach, so the table is not asked and zeros go
    // to levelDisplay.
    const bool top = level >= cells::kHighestUsrLevel;
    const cells::LevelDisplay display = cells::levelDisplay(
        level, data->getUsrExp(), top ? 0 : getUsrLevelUpExp(level), top ? 0 : getUsrLevelUpGem(level));
    setWqLableStr("label_usrLevel", display.levelText);
    setWqLableStr("label_usrExp", display.expText);
    // An empty bonus text leaves the label as it is instead of blanking it.
    if (!display.bonusText.empty()) setWqLableStr("label_bonusNum", display.bonusText);
    if (engine::Node* bar = getNode("node_expBar")) bar->setScaleX(display.barScale);
}

void UsrLvlCellView::updateUsrLvl() {
    DataManager::getInstance()->addUsrLevel(1);
}

// The callback is not cleared after it runs, so a later addExp calls the same one unless the owner
// replaces it.
void UsrLvlCellView::complete() {
    if (completion) {
        completion();
    } else {
        engine::log("UsrLvlCellView: addExp without a completion callback");
    }
}

// Without a bar the continuation runs before this returns, so a chain of levels goes on even if
// the scene file has no "node_expBar". Otherwise the action holds the cell until it is done.
void UsrLvlCellView::animateBar(float scale, const std::function<void()>& then) {
    engine::Node* bar = getNode("node_expBar");
    if (!bar) {
        if (then) then();
        return;
    }
    auto self = kept(this);
    bar->runAction(engine::Sequence::create(engine::ScaleTo::create(kBarSeconds, scale, 1.0f),
                                            engine::CallFunc::create([self, then] {
                                                if (then) then();
                                            })));
}

void UsrLvlCellView::addExp(int amount) {
    DataManager* data = DataManager::getInstance();
    const int level = data->getUsrLevel();
    // Nothing is saved for an amount of zero or less or at the highest level, but the completion
    // still runs, so a caller waiting for it is not left hanging.
    if (amount <= 0 || level >= cells::kHighestUsrLevel) {
        complete();
        return;
    }
    const cells::ExpChain chain =
        cells::planExp(level, data->getUsrExp(), amount, getUsrLevelUpExp, getUsrLevelUpGem);
    // No level is reached: the amount is added to the saved experience and the bar moves to the
    // new ratio. complete does not wait for the bar, so the completion may take the cell off the
    // screen while the action still holds it.
    if (chain.levels.empty()) {
        const float ratio = cells::expRatio(chain.finalExp, getUsrLevelUpExp(level));
        data->addUsrExp(amount);
        post("level_up_progress_bar_play");
        auto self = kept(this);
        animateBar(ratio, [self] {
            post("level_up_progress_bar_stop");
            self->updateLabel();
        });
        complete();
        return;
    }
    // Everything the amount earns is saved now; the popups only show it.
    int gems = 0;
    for (const cells::LevelReached& reached : chain.levels)
        gems += reached.gems;
    const int levels = static_cast<int>(chain.levels.size());
    // The four writes belong together, so they go through one step. Three levels with 20, 30 and
    // 50 gems add 3 levels, 30 energy and 100 gems. If the step fails, no popup announces rewards
    // that were not saved.
    const bool saved = EconomyStep::apply([&] {
        data->addUsrLevel(levels);
        data->setUsrExp(chain.finalExp);
        data->addEnergyNum(cells::kEnergyPerUsrLevel * levels);
        data->addGemNum(gems);
    });
    if (!saved) {
        engine::log("UsrLvlCellView: the levels reached could not be saved");
        complete();
        return;
    }
    // Reported after the save succeeded, one entry per level rather than the sum.
    for (const cells::LevelReached& reached : chain.levels)
        qx::QXAnalytics::getInstance()->onGetRes_Gem(reached.gems, "用户升级");
    showLevelReached(chain, 0);
}

void UsrLvlCellView::showLevelReached(const cells::ExpChain& chain, size_t index) {
    post("level_up_progress_bar");
    auto self = kept(this);
    // The lambda takes its own copy of the chain: the one in addExp is gone by the time the bar is
    // full.
    animateBar(1.0f, [self, chain, index] {
        const cells::LevelReached& reached = chain.levels[index];
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        UsrLevelUpView* popup = running ? UsrLevelUpView::Layer() : nullptr;
        // With no running scene or no readable popup the remaining popups are dropped too. The
        // rewards are already saved, so the labels are refreshed and the chain ends normally.
        if (!popup) {
            engine::log("UsrLvlCellView: outgame_LevelUp cannot be opened");
            self->updateLabel();
            self->finishChain(chain);
            return;
        }
        running->addChild(popup, kLevelUpPopupZ);
        popup->setInfo(reached.oldLevel, reached.oldLevel + 1, reached.gems);
        popup->closeCallback = [self, chain, index] {
            // Puts the bar back from full to the saved ratio, so the next fill can be seen. With
            // two levels, closing popup 0 opens popup 1 (0 + 1 < 2), and closing that one ends the
            // chain.
            self->updateLabel();
            if (index + 1 < chain.levels.size()) {
                self->showLevelReached(chain, index + 1);
            } else {
                self->finishChain(chain);
            }
        };
    });
}

// Ends the chain and runs the completion without waiting for the last bar movement. The chain is
// read before this returns, so the lambda needs just the cell.
void UsrLvlCellView::finishChain(const cells::ExpChain& chain) {
    if (chain.lastAmount > 0) {
        // The rest of the amount within the final level, as an addExp below the need shows it.
        post("level_up_progress_bar_play");
        auto self = kept(this);
        animateBar(cells::expRatio(chain.finalExp, getUsrLevelUpExp(chain.finalLevel)), [self] {
            post("level_up_progress_bar_stop");
            self->updateLabel();
        });
    }
    complete();
}

UsrLvlCellViewLoader* UsrLvlCellViewLoader::loader() {
    auto* loader = new (std::nothrow) UsrLvlCellViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

UsrLvlCellViewLoader::~UsrLvlCellViewLoader() = default;

engine::Node* UsrLvlCellViewLoader::createNode(engine::Node*, QORReader*) {
    return UsrLvlCellView::create();
}
