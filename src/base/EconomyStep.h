#pragma once
// One change of the player's wealth, saved whole or not at all whatever moment the process is
// killed: its statements on the game database (QXSQLiteManager) and its saved values
// (DataManager) land together. Every spend, credit, purchase, crate opening, level-up, merge
// and unlock is one step.
//
//     EconomyStep step;                                   // opens the step
//     DataManager::getInstance()->reduceCoinNum(cost);    // held by the step
//     DataManager::getInstance()->addDesignNum(type, -n);
//     EquipManager::getInstance()->onLevelUpEquip(item);  // runs inside its transaction
//     if (!step.commit()) { /* nothing changed */ }
//
// or EconomyStep::apply([&] { ... }) for the same in one call.
//
// While a step is open:
// - every DataManager setter (add, reduce, start ...) keeps its value in the step under its own
//   key, the getters read those values, nothing is flushed and "updateTalentNotice" waits for
//   the commit (DataManager's batch); the row-id counter of new items is the exception: an id
//   handed out is flushed at once and never handed out again;
// - statements on the game connection run inside one transaction.
//
// commit():
// 1. when a statement of the step failed (a write that did not take effect), everything is
//    rolled back and forgotten, and the result is false;
// 2. when the step changed the database and holds saved values, the values go into the
//    journal table "UsrEconomyJournal" (key, isBool, value) in the same transaction;
// 3. the transaction commits (a failing commit rolls everything back: false);
// 4. the values are written to the settings store with one flush, then the waiting notice;
// 5. the journal is cleared (kept when the flush failed, so the next launch writes them).
// The result is true when the change is in effect. A step destroyed without commit, or
// discarded, leaves nothing behind but the row ids it handed out; what callers changed in
// memory (an Equip's fields, the new-item list) is theirs to forget.
//
// Recovery: replayJournal(), at launch before the game database is migrated (a migration keeps
// only the known player tables), writes the values of a step whose transaction committed but
// whose flush never happened, with one flush, and clears the journal. The values are the
// results, not the differences, so writing them twice does no harm.
//
// Steps nest: a step opened while one is open joins it and only the outermost commits; an
// inner step left without commit makes the whole change fail. Engine thread only.

#include <functional>
#include <memory>
#include <string>

class SQLiteTransaction;

class EconomyStep {
public:
    static constexpr const char* kJournalTable = "UsrEconomyJournal";

    EconomyStep();
    ~EconomyStep();
    EconomyStep(const EconomyStep&) = delete;
    EconomyStep& operator=(const EconomyStep&) = delete;

    // Applies the step (see above); a second call answers what the first did.
    bool commit();
    // Drops the step: nothing of it is saved.
    void discard();

    // Whether any step is open.
    static bool isStepOpen();
    // One step around the change; the result is commit's.
    static bool apply(const std::function<void()>& change);

    // Writes the journal's values, if any, and clears it; returns how many values were
    // written (0 when there was no journal), -1 when the flush failed (the journal is kept).
    static int replayJournal();

    // Called after each saving write of an outermost commit with its name ("committed",
    // "flushed", "cleared"); tests stop the process there. None by default.
    using StepHook = std::function<void(const std::string& point)>;
    static void setStepHook(StepHook hook);

private:
    void close();

    bool _outer = false;
    bool _closed = false;
    bool _result = false;
    std::unique_ptr<SQLiteTransaction> _transaction;
    long long _failedWritesAtStart = 0;
    long long _changesAtStart = 0;
};
