/*
 * Lets a script drive the running game from the desktop host: set the clock, show a scene file,
 * add equipment, print player data and redirect the gateway addresses. install hands the handlers
 * to HostProbe; a handler checks the words after the command's name, puts its answer or the
 * expected form into out and returns whether it succeeded. The clock command changes the shared
 * gClock, from which hostSeconds works out the time that both the game and the SDK read.
 */
#include "app/HostCommands.h"

#include <sys/time.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <json11.hpp>

#include "analytics/AnalyticsKit.h"
#include "base/EconomyStep.h"
#include "base/GameClock.h"
#include "base/QXSQLiteManager.h"
#include "engine/Director.h"
#include "engine/HostProbe.h"
#include "engine/Scene.h"
#include "numbertext/NumberText.h"
#include "scene/QORAnimationManager.h"
#include "screens/Equip.h"
#include "screens/EquipManager.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/KorvathSystem.h"
#include "soundengine/Harness.h"
#include "ui/WqCoreLayer.h"

namespace {

// The clock as the host sets it.
struct HostClock {
    bool fixed = false;      // epoch plus the host's game time, else the C library's clock
    time_t epoch = 0;        // the fixed start
    int64_t startMillis = 0; // the host's game time when it was fixed
    long long offset = 0;    // the jumps
};
HostClock gClock;

// Seconds with their fraction: the one clock that the game (whole seconds) and the SDK read.
double hostSeconds() {
    // Not fixed: the system's time of day plus the jumps, with the microseconds kept as the
    // fraction.
    if (!gClock.fixed) {
        timeval now{};
        gettimeofday(&now, nullptr);
        return static_cast<double>(now.tv_sec + gClock.offset) + static_cast<double>(now.tv_usec) / 1e6;
    }
    // Fixed: only the host's game time moves the clock. With epoch 1000 fixed at 5000 ms, a
    // reading at 7500 ms gives 1002.5, and 1062.5 after a jump of 60.
    const int64_t run = engine::HostProbe::logClockMillis() - gClock.startMillis;
    return static_cast<double>(gClock.epoch + gClock.offset) + static_cast<double>(run) / 1000.0;
}

// The game's whole seconds are the floor of the SDK's reading, so the two never disagree about the
// current second.
time_t hostNow() {
    return static_cast<time_t>(std::floor(hostSeconds()));
}

// Accepts a text only when the number uses up all of it, so "12x" fails. The limit of 19
// characters is the digit count of the largest long long; a number of 19 digits that still does
// not fit is left to the reader's result. On failure value may have been written, so callers must
// test the result first.
bool integer(const std::string& text, long long& value) {
    if (text.empty() || text.size() > 19) return false;
    size_t used = 0;
    return numbertext::leading(text, value, &used) == numbertext::Read::ok && used == text.size();
}

// One row of "dump table": the cells separated by '|', NULL as it is.
struct TableDump {
    bool header = false;
    std::string text;
    int rows = 0;
};

// Called by the database once per row, with the TableDump passed through user. The column names
// are written with the first row, so an empty table yields no header. Returning 0 asks for the
// next row. Cells are written as they are: a '|' or a line break inside one is not escaped.
int dumpRow(void* user, int columns, char** values, char** names) {
    auto* dump = static_cast<TableDump*>(user);
    if (!dump->header) {
        for (int i = 0; i < columns; ++i)
            dump->text += std::string(i ? "|" : "") + (names[i] ? names[i] : "");
        dump->text += "\n";
        dump->header = true;
    }
    for (int i = 0; i < columns; ++i)
        dump->text += std::string(i ? "|" : "") + (values[i] ? values[i] : "NULL");
    dump->text += "\n";
    ++dump->rows;
    return 0;
}

// Gives the members bound by a WqCoreLayer as name and node pairs; the node pointers stay owned by
// the layer. Any other node has an empty list.
std::vector<std::pair<std::string, engine::Node*>> membersOf(engine::Node* owner) {
    std::vector<std::pair<std::string, engine::Node*>> members;
    if (auto* layer = dynamic_cast<WqCoreLayer*>(owner))
        for (const auto& [name, node] : layer->getMemberNodes())
            members.emplace_back(name, node.get());
    return members;
}

// Empty unless the node is a WqCoreLayer with an animation manager that is running a sequence. The
// name goes through json11 so that quotes and control characters in it come out escaped.
std::string timelineOf(engine::Node* node) {
    auto* layer = dynamic_cast<WqCoreLayer*>(node);
    QORAnimationManager* timelines = layer ? layer->getAnimationManager() : nullptr;
    const char* running = timelines ? timelines->getRunningSequenceName() : nullptr;
    return running ? "timeline=" + json11::Json(std::string(running)).dump() : std::string();
}

} // namespace

void HostCommands::install() {
    engine::HostProbe::setMemberHook(membersOf);
    engine::HostProbe::setDescribeHook(timelineOf);
    engine::HostProbe::setCommandHook("clock", clock);
    engine::HostProbe::setSeedHook([](uint32_t seed) { KorvathSystem::setMinStdSeed(seed); });
    engine::HostProbe::setCommandHook("show", show);
    engine::HostProbe::setCommandHook("dump", dump);
    engine::HostProbe::setCommandHook("give", give);
    engine::HostProbe::setCommandHook("gateways", gateways);
}

const std::vector<std::string>& HostCommands::playerTables() {
    static const std::vector<std::string> tables = {"UsrEquipData", "UsrDailyGoods", "技能获取表",
                                                    "UsrEconomyJournal"};
    return tables;
}

bool HostCommands::clock(const std::vector<std::string>& words, std::string& out) {
    long long value = 0;
    if (words.size() == 2 && words[1] == "real") {
        // A fresh HostClock also drops the jumps made so far; only later ones count.
        gClock = HostClock{};
    } else if (words.size() == 3 && words[1] == "fixed" && integer(words[2], value) && value >= 0) {
        // The host's game time at this moment becomes the zero point, and earlier jumps are
        // dropped, so the clock reads exactly the given epoch now.
        gClock = HostClock{true, static_cast<time_t>(value), engine::HostProbe::logClockMillis(), 0};
    } else if (words.size() == 2 && words[1].size() > 1 && words[1][0] == '+' &&
               integer(words[1].substr(1), value) && value >= 0) {
        // Jumps add up: +60 followed by +30 puts the clock 90 seconds ahead. A second sign or a
        // negative number is refused, so this form moves the clock forward only.
        gClock.offset += value;
    } else if (words.size() == 3 && words[1] == "at" && integer(words[2], value) && value >= 0) {
        // The jump is the distance from the present whole second, so the fraction carries over: at
        // 1002.5, "at 5000" adds 3998 and the clock then reads 5000.5, which the game sees as
        // 5000. An earlier epoch gives a negative jump and turns the clock back.
        gClock.offset += value - static_cast<long long>(hostNow());
    } else if (words.size() == 3 && words[1] == "zone" && !words[2].empty()) {
        // The host has checked the zone's name; local dates follow it from now on.
        setenv("TZ", words[2].c_str(), 1);
        // Makes the C library take up the changed TZ. This form returns before the clock sources
        // are set, because it changes how a time is shown and not the time itself.
        tzset();
        out = "local time in " + words[2];
        return true;
    } else {
        out = "expected: clock +SECONDS or clock at EPOCH";
        return false;
    }
    // Both sources read gClock at each call, so setting them again on a later command changes
    // nothing. Until the first successful clock command the game and the SDK keep the clocks they
    // had.
    GameClock::setSource(hostNow);
    KorvathSystem::setWallClock(hostSeconds);
    out = "the clock reads " + std::to_string(static_cast<long long>(GameClock::now()));
    return true;
}

bool HostCommands::show(const std::vector<std::string>& words, std::string& out) {
    if (words.size() != 2 || words[1].empty()) {
        out = "expected: show FILE";
        return false;
    }
    // The reader keeps the name below the scene root.
    engine::Node* root = WqCoreLayer::loadCCB(words[1]);
    // Tested before a scene is made, so an unreadable file leaves the running scene in place.
    if (!root) {
        out = "the scene file \"" + words[1] + "\" cannot be read";
        return false;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root, 0);
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    out = "showing " + words[1];
    return true;
}

bool HostCommands::give(const std::vector<std::string>& words, std::string& out) {
    long long equipId = 0;
    long long rarity = 1;
    // The words are tested from left to right and stop at the first failure, so words[2] and
    // words[3] are read only when they exist. With three words rarity keeps its 1.
    const bool shaped = (words.size() == 3 || words.size() == 4) && words[1] == "equip" &&
                        integer(words[2], equipId) && (words.size() == 3 || integer(words[3], rarity));
    if (!shaped) {
        out = "expected: give equip EQUIPID [RARITY]";
        return false;
    }
    const bool known = std::find(equipList.begin(), equipList.end(), equipId) != equipList.end();
    // Both numbers are checked here as long long, before they are narrowed to int for addEquip.
    if (!known || rarity < 1 || rarity > 8) {
        out = "no equipment " + words[2] + " at rarity " + std::to_string(rarity);
        return false;
    }
    int id = 0;
    // The item is added inside one economy step; when the step reports failure, the id set within
    // it is not announced.
    if (!EconomyStep::apply([&] {
            id =
                EquipManager::getInstance()->addEquip(static_cast<int>(equipId), 1, static_cast<int>(rarity));
        })) {
        out = "the item could not be saved";
        return false;
    }
    out = "item " + std::to_string(id) + ": equipment " + words[2] + " at rarity " + std::to_string(rarity);
    return true;
}

bool HostCommands::dump(const std::vector<std::string>& words, std::string& out) {
    if (words.size() == 3 && words[1] == "table") {
        const auto& tables = playerTables();
        // The name goes into the SQL text below, so it has to match a fixed entry exactly, case
        // included.
        if (std::find(tables.begin(), tables.end(), words[2]) == tables.end()) {
            out = "\"" + words[2] + "\" is not a player table (";
            for (size_t i = 0; i < tables.size(); ++i)
                out += (i ? ", " : "") + tables[i];
            out += ")";
            return false;
        }
        QXSQLiteManager* db = QXSQLiteManager::getInstance();
        // A table that does not exist yet is a valid answer and not an error, so a script can tell
        // it from a failed read.
        if (!db->tableIsExist(words[2])) {
            out = "table " + words[2] + ": none";
            return true;
        }
        TableDump dump;
        // The name is one of the fixed list above, never the script's text.
        if (db->getDataInfo("SELECT * FROM \"" + words[2] + "\"", dumpRow, &dump) != 0) {
            out = "table " + words[2] + " cannot be read: " + db->getErrorMsg();
            return false;
        }
        out = "table " + words[2] + ": " + std::to_string(dump.rows) + " rows\n" + dump.text;
        return true;
    }
    if (words.size() == 2 && words[1] == "sounds") {
        const std::vector<std::string> posted = soundengine::harness::postedEventNames();
        out = std::to_string(posted.size()) + " sound events posted";
        for (const std::string& name : posted)
            out += "\n" + name;
        return true;
    }
    if (words.size() == 2 && words[1] == "analytics") {
        // Every call the kit keeps: an event by its name, the other calls by the call's name;
        // then the properties and, when they were set through typed setters, their types.
        using analytics::TrackedEvent;
        const analytics::AnalyticsKit* kit = analytics::AnalyticsKit::getInstance();
        const auto& records = kit->getRecords();
        // The two counts differ in scope: events come from getEvents, records from getRecords, and
        // only the records are listed below.
        out = std::to_string(kit->getEvents().size()) + " analytics events, " +
              std::to_string(records.size()) + " analytics records";
        for (const TrackedEvent& record : records) {
            std::string line;
            switch (record.call) {
            case TrackedEvent::Call::Track:
                line = record.name;
                break;
            case TrackedEvent::Call::TrackFirst:
                line = record.name + " (first)";
                break;
            case TrackedEvent::Call::TrackUpdatable:
                line = record.name + " (update " + record.eventId + ")";
                break;
            default:
                line = TrackedEvent::callName(record.call);
                break;
            }
            line += " " + record.properties.dump();
            if (!record.types.object_items().empty()) line += " " + record.types.dump();
            out += "\n" + line;
        }
        return true;
    }
    out = "expected: dump table NAME, dump sounds or dump analytics";
    return false;
}

bool HostCommands::gateways(const std::vector<std::string>& words, std::string& out) {
    if (words.size() != 2 || words[1].empty()) {
        out = "expected: gateways FILE";
        return false;
    }
    // The file is not opened here, so success means the name was handed over and not that the file
    // can be read.
    KorvathGateways::getInstance()->setOverrideFile(words[1]);
    out = "the gateway addresses come from " + words[1];
    return true;
}
