/*
 * Runs the host's side of a battle: after each frame it feeds the event log, tells the account if
 * asked to and lets the autopilot act, and it also answers text commands and waits. tell()
 * compares the director with what it told last and collects the stages begun and won and the
 * results shown, which the "played" command reads through notPlayed(). watch() sets one wait,
 * which watchMet() tests. A wait for a log line hears two sources, the engine's log through a sink
 * and the battle's event log.
 */
#include "HostBattle.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "BattleDump.h"
#include "BattleInput.h"
#include "app/StartGame.h"
#include "app/TZController.h"
#include "base/PlaneConfig.h"
#include "battle/BasePlane.h"
#include "battle/GameStageWinView.h"
#include "battle/GameWinView.h"
#include "numbertext/NumberText.h"
#include "battle/LevelManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace battleharness {

namespace {

// What the engine's log has shown since the wait began (its lines come from any thread).
struct HeardLog {
    std::mutex mutex;
    // Guarded by the mutex, as watch() may replace it while another thread is comparing a line
    // with it.
    std::string text;
    std::atomic<bool> heard{false};
};
HeardLog& heardLog() {
    // Never freed, so a line logged while the process is ending still finds it.
    static HeardLog* heard = new HeardLog();
    return *heard;
}

bool onOff(const std::vector<std::string>& words, bool& on) {
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return false;
    on = words[1] == "on";
    return true;
}

// Indexed by the state's number, so the order must follow BattleState; a new state also needs the
// bound in stateName() raised.
const char* const kStateNames[] = {"not started", "fighting", "three-choice view", "paused", "revive offer",
                                   "won",         "lost"};

const char* stateName(int state) {
    return state >= 0 && state <= 6 ? kStateNames[state] : "unknown";
}

// A scene by its name, or by its first child's when it has none (a screen in a plain scene).
std::string screenName(const engine::Node* scene) {
    if (!scene->getName().empty() || scene->getChildren().empty()) return scene->getName();
    return scene->getChildren().front()->getName();
}

int mapViews() {
    return gCtrl ? gCtrl->getMapViewCount() : 0;
}

} // namespace

HostBattle& HostBattle::get() {
    static HostBattle* battle = new HostBattle();
    return *battle;
}

void HostBattle::afterFrame(int64_t frame) {
    _frame = frame;
    // The log looks before the autopilot acts, so what a press changes in this call shows in the
    // next poll.
    _log.poll(frame);
    if (_account) tell();
    _autopilot.act(frame);
}

void HostBattle::tell() {
    LevelManager* director = LevelManager::getInstance();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    const std::string screen = running ? screenName(running) : "";
    if (screen != _toldScreen) engine::log("account: the screen is \"%s\"", screen.c_str());
    _toldScreen = screen;
    // Off the battle scene the director's numbers are not told, and the last told ones stay for
    // the next battle scene to be compared with.
    if (!director->getBattleScene() || director->getBattleScene() != running) return;
    const int stage = director->getStageLevelId();
    const int wave = director->getWaveIndex();
    const int state = static_cast<int>(director->getState());
    if (stage != _toldStage) {
        engine::log("account: stage level %d of map level %d begins", stage, director->getMapLevel());
        // Forgotten, so that wave 1 of the new stage is told even if the last stage ended on its
        // wave 1.
        _toldWave = 0;
        _stagesBegun.insert(stage);
    }
    if (wave != _toldWave && wave >= 1 && wave <= director->getWaveNum())
        engine::log("account: wave %d of %d", wave, director->getWaveNum());
    if (state != _toldState) engine::log("account: the battle is %s (state %d)", stateName(state), state);
    // Won in this stage: a stage that begins while the last one's win still stands is not.
    if (state != _toldState && state == static_cast<int>(BattleState::Win)) _stagesWon.insert(stage);
    // 0 is no card, 1 the stage card and 2 the result. A card is told on the frame it appears, and
    // again only after it has gone or changed.
    int card = 0;
    for (const engine::Node* child : running->getChildren()) {
        if (dynamic_cast<const GameStageWinView*>(child)) card = 1;
        if (dynamic_cast<const GameWinView*>(child)) card = 2;
    }
    if (card != _toldCard && card == 1) engine::log("account: the stage card of stage level %d", stage);
    if (card != _toldCard && card == 2) {
        engine::log("account: the result of map level %d", director->getMapLevel());
        _resultsShown.insert(director->getMapLevel());
    }
    _toldCard = card;
    _toldStage = stage;
    _toldWave = wave;
    _toldState = state;
}

std::string HostBattle::where() {
    LevelManager* director = LevelManager::getInstance();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (director->getBattleScene() && director->getBattleScene() == running) {
        const int state = static_cast<int>(director->getState());
        return "in the battle at stage level " + std::to_string(director->getStageLevelId()) + ", wave " +
               std::to_string(director->getWaveIndex()) + " of " + std::to_string(director->getWaveNum()) +
               ", " + stateName(state) + " (state " + std::to_string(state) + "), " +
               std::to_string(director->getCollideEnemyList().size()) + " enemies on the field";
    }
    if (!running) return "with no running scene";
    return "on the screen \"" + running->getName() + "\"";
}

// The sets read here are filled by tell(), so the account has to be on from before the first stage
// begins until the result is shown. An empty answer means nothing is missing; otherwise it names
// the first stage that falls short. Map level 3 checks stages 9 to 12, then its result.
std::string HostBattle::notPlayed(int mapLevel) const {
    // A run that started no battle (a returning player goes to the level map at once) had none
    // to play; a started battle sets the director's map level, which stays.
    if (_stagesBegun.empty() && LevelManager::getInstance()->getMapLevel() == 0) return "";
    // A map level L is played as the stage levels 4L-3 to 4L.
    for (int stage = 4 * mapLevel - 3; stage <= 4 * mapLevel; ++stage) {
        const char* why = !_stagesBegun.count(stage) ? "its battle never began (the log above says why)"
                          : !_stagesWon.count(stage) ? "its battle was not won"
                                                     : nullptr;
        if (why)
            return "stage level " + std::to_string(stage) + " of map level " + std::to_string(mapLevel) +
                   " could not be played: " + why;
    }
    if (!_resultsShown.count(mapLevel))
        return "the result of map level " + std::to_string(mapLevel) + " was not shown";
    return "";
}

void HostBattle::finish(int64_t frame) {
    // Polled once more so that changes since the last poll come before the save line; what was
    // logged already is not repeated.
    _log.poll(frame);
    _log.finish(frame);
}

// Each branch tests the verb and the number of words, so a known verb with the wrong words falls
// through to the list of commands at the end. out is set on success and on failure.
bool HostBattle::command(const std::vector<std::string>& words, std::string& out) {
    const std::string verb = words.empty() ? "" : words[0];
    bool on = false;
    if (verb == "press" && words.size() == 2) {
        if (!BattleInput::press(words[1], &out)) return false;
        out = "pressed \"" + words[1] + "\"";
        return true;
    }
    if (verb == "hit" && words.size() == 3 && words[1] == "plane") {
        // The damage an enemy's bullet would deal, for scripts that need a death.
        BasePlane* plane = LevelManager::getInstance()->getPlayerPlane();
        const float damage = numbertext::leadingFloating<float>(words[2]);
        if (!plane || !(damage > 0)) {
            out = plane ? "expected a damage above 0" : "no plane to hit";
            return false;
        }
        plane->reduceHp(damage);
        out = "the plane takes " + words[2] + " damage";
        return true;
    }
    if (verb == "autopilot" && onOff(words, on)) {
        _autopilot.setEnabled(on);
        out = on ? "the autopilot flies" : "the autopilot is off";
        return true;
    }
    if (verb == "safe" && onOff(words, on)) {
        PlaneConfig::setPlaneSafe(on);
        out = on ? "the plane takes no damage" : "the plane takes damage";
        return true;
    }
    if (verb == "events" && words.size() == 2) {
        if (!_log.writeTo(words[1], &out)) return false;
        out = "the event log goes to " + words[1];
        return true;
    }
    if (verb == "account" && onOff(words, on)) {
        _account = on;
        out = on ? "the battle's account is told" : "the battle's account is not told";
        return true;
    }
    if (verb == "played" && words.size() == 2) {
        int mapLevel = 0;
        size_t used = 0;
        // The whole word must be read: "3x" is refused and not taken as 3. Setting 0 sends it to
        // the check below.
        if (numbertext::leading(words[1], mapLevel, &used) != numbertext::Read::ok || used != words[1].size())
            mapLevel = 0;
        if (mapLevel < 1) {
            out = "played takes a map level from 1";
            return false;
        }
        out = notPlayed(mapLevel);
        if (!out.empty()) return false;
        out = "map level " + words[1] + "'s four stages were played and won, and its result shown";
        return true;
    }
    if (verb == "where" && words.size() == 1) {
        out = where();
        return true;
    }
    if (verb == "dump" && words.size() == 2 && words[1] == "battle") {
        out = battleJson().dump();
        return true;
    }
    if (verb == "dump" && words.size() == 2 && words[1] == "events") {
        out = std::to_string(_log.lineCount()) + " events";
        if (_log.lineCount() > _log.lines().size())
            out += " (the latest " + std::to_string(_log.lines().size()) + " kept)";
        for (const std::string& line : _log.lines())
            out += "\n" + line;
        return true;
    }
    out = "expected: press HANDLER, hit plane DAMAGE, autopilot on|off, safe on|off, events FILE, account "
          "on|off, where, played MAPLEVEL, dump battle or dump events";
    return false;
}

// A new wait replaces the one before it. When this returns false, the kind of wait stays as it
// was.
bool HostBattle::watch(const std::string& kind, const std::string& argument) {
    if (kind == "state") {
        size_t used = 0;
        if (numbertext::leading(argument, _state, &used) != numbertext::Read::ok || used != argument.size())
            return false;
        _watch = Watch::State;
        return true;
    }
    if (kind == "log" && !argument.empty()) {
        hearLog();
        HeardLog& heard = heardLog();
        {
            std::lock_guard<std::mutex> lock(heard.mutex);
            heard.text = argument;
        }
        // Cleared after the new text is in place: cleared first, a line matching the old text
        // could set it again.
        heard.heard = false;
        _log.listenFor(argument);
        _watch = Watch::Log;
        return true;
    }
    if (kind == "map") {
        // Counted from here, so a switch made before the wait does not meet it.
        _mapViewsBefore = mapViews();
        _watch = Watch::Map;
        return true;
    }
    return false;
}

// The state is compared as it is now, so one that came and went between two calls is missed. A
// heard line stays heard until the next wait for a log line.
bool HostBattle::watchMet() const {
    switch (_watch) {
    case Watch::State:
        return static_cast<int>(LevelManager::getInstance()->getState()) == _state;
    case Watch::Log:
        return heardLog().heard || _log.heard();
    case Watch::Map:
        return mapViews() > _mapViewsBefore;
    case Watch::None:
        break;
    }
    return false;
}

void HostBattle::hearLog() {
    // Installed once: a second sink would pass lines on to the first, and each line would be
    // tested twice.
    if (_hearing) return;
    _hearing = true;
    // Passes every line on to where it went before.
    auto previous = std::make_shared<engine::LogSink>();
    *previous = engine::setLogSink([previous](const std::string& line) {
        if (*previous) (*previous)(line);
        HeardLog& heard = heardLog();
        // Once the text is heard, later lines skip the lock and the search.
        if (heard.heard) return;
        std::lock_guard<std::mutex> lock(heard.mutex);
        // An empty text would be found in any line, so it is ruled out first.
        if (!heard.text.empty() && line.find(heard.text) != std::string::npos) heard.heard = true;
    });
}

} // namespace battleharness
