#pragma once
// The desktop host's battle commands and per-frame work: the event log, the autopilot, the
// presses by handler name, the plane's safe switch and the waits on the battle's state or on
// a log line. The host's Java side reaches it through "org/merivand/host/BattleProbe".
//
// Engine thread only (the log watch excepted: lines come from worker threads too).

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "BattleEventLog.h"

namespace battleharness {

class HostBattle {
public:
    static HostBattle& get();
    // Binds BattleProbe's native methods in a process that starts its own JVM (the library the
    // host loads has them found by name).
    static bool registerNatives();

    // After every frame the host runs: the log looks, then the autopilot acts.
    void afterFrame(int64_t frame);
    // The end of the run: the save goes into the event log.
    void finish(int64_t frame);

    // "press HANDLER", "autopilot on|off", "safe on|off", "events FILE", "account on|off",
    // "where", "played MAPLEVEL" (whether the account saw that map level's four stages begin
    // and be won and its result come up; out names the first stage that was not),
    // "dump battle", "dump events". out gets what to print, or why not when the
    // answer is false.
    bool command(const std::vector<std::string>& words, std::string& out);

    // A wait: "state N" (the director's state is N), "log TEXT" (a line of the engine's log
    // or of the event log written from now on holds TEXT) or "map -" (the level map is shown
    // from now on). False for anything else.
    bool watch(const std::string& kind, const std::string& argument);
    bool watchMet() const;

    BattleEventLog& eventLog() { return _log; }
    Autopilot& autopilot() { return _autopilot; }

    // Where the run is, in one line: the screen, or the battle's stage, wave and state.
    static std::string where();
    // Empty when the account saw map level mapLevel played whole (its four stage levels begun
    // and won, its result shown) or the run started no battle at all; else what was not,
    // naming the stage.
    std::string notPlayed(int mapLevel) const;

private:
    HostBattle() = default;
    void hearLog();
    // The account's lines: a screen shows, a stage begins, a wave comes, the battle's state
    // changes, the stage card or the result comes up.
    void tell();

    BattleEventLog _log;
    Autopilot _autopilot;
    int64_t _frame = 0;
    enum class Watch { None, State, Log, Map } _watch = Watch::None;
    int _mapViewsBefore = 0;
    bool _account = false;
    int _toldStage = 0, _toldWave = 0, _toldState = 0;
    std::string _toldScreen;
    int _toldCard = 0; // 1 the stage card, 2 the level result
    // What the account saw: stage levels begun and won, map levels whose result came up.
    std::set<int> _stagesBegun, _stagesWon, _resultsShown;
    int _state = 0;
    bool _hearing = false;
};

} // namespace battleharness
