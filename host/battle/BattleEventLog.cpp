/*
 * Turns the state of a running battle into JSON lines by comparing it, frame after frame, with
 * what was seen last. poll() runs the pollers in a fixed order; they keep their own last-seen
 * values and call add() for a change worth a line. add() is the single place a line is made: it
 * writes to the open file, checks the listened-for text and keeps the line in a bounded deque. A
 * destroy observer on the running scene keeps its pointer from being used after the scene is
 * freed.
 */
#include "BattleEventLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "analytics/AnalyticsKit.h"
#include "app/StartGame.h"
#include "app/TZController.h"
#include "base/QXSQLiteManager.h"
#include "battle/BaseEnemy.h"
#include "battle/BasePlane.h"
#include "battle/Item.h"
#include "battle/ItemManager.h"
#include "battle/LevelManager.h"
#include "battle/QX_ShotUtils.h"
#include "engine/Director.h"
#include "engine/HostProbe.h"
#include "engine/Scene.h"
#include "soundengine/Harness.h"

namespace battleharness {

namespace {

// The player tables a battle writes, in the order the save lists them.
const char* const kSavedTables[] = {"UsrEquipData", "技能获取表"};

// Called once per row in the manner of an sqlite3_exec callback: user is the array to fill, and
// returning 0 lets the query go on. An SQL NULL becomes a JSON null, so it stays distinct from an
// empty text.
int collectRow(void* user, int columns, char** values, char** names) {
    json11::Json::object row;
    for (int i = 0; i < columns; ++i)
        row[names[i] ? names[i] : ""] = values[i] ? json11::Json(std::string(values[i])) : json11::Json();
    static_cast<json11::Json::array*>(user)->push_back(row);
    return 0;
}

json11::Json tableRows(const std::string& table) {
    QXSQLiteManager* db = QXSQLiteManager::getInstance();
    // A missing table gives null and an empty one gives [], so the save tells the two apart.
    if (!db->tableIsExist(table)) return json11::Json();
    json11::Json::array rows;
    // The name is one of the fixed list above; rows in the order of their row ids.
    db->getDataInfo("SELECT * FROM \"" + table + "\" ORDER BY rowid", collectRow, &rows);
    return rows;
}

json11::Json childNames(const engine::Node* node) {
    json11::Json::array names;
    for (const engine::Node* child : node->getChildren())
        names.push_back(child->getName());
    return names;
}

} // namespace

BattleEventLog::BattleEventLog() = default;

BattleEventLog::~BattleEventLog() {
    if (_scene) _scene->removeDestroyObserver(this);
    if (_file) std::fclose(_file);
}

// A file open before is closed first. If the new one cannot be made, no file is written at all and
// lines are only kept in memory.
bool BattleEventLog::writeTo(const std::string& path, std::string* why) {
    if (_file) std::fclose(_file);
    _file = std::fopen(path.c_str(), "wb");
    if (!_file) {
        if (why) *why = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    for (const std::string& line : _lines)
        std::fprintf(_file, "%s\n", line.c_str());
    std::fflush(_file);
    return true;
}

std::string BattleEventLog::text() const {
    std::string out;
    for (const std::string& line : _lines)
        out += line + "\n";
    return out;
}

bool BattleEventLog::contains(const std::string& text, uint64_t from) const {
    // from counts lines since the start of the run, while the deque holds only the tail. With
    // 20005 lines written and 20000 kept, 5 were dropped: from = 8 starts at index 3, and from = 2
    // at index 0, the oldest line left.
    const uint64_t dropped = _lineCount - _lines.size();
    for (size_t i = from > dropped ? static_cast<size_t>(from - dropped) : 0; i < _lines.size(); ++i)
        if (_lines[i].find(text) != std::string::npos) return true;
    return false;
}

void BattleEventLog::listenFor(const std::string& text) {
    _listenFor = text;
    _heard = false;
}

void BattleEventLog::add(int64_t frame, const std::string& kind, const json11::Json::object& fields) {
    // The frame and kind first, for a reader's eye; the rest in key order.
    std::string line = "{\"frame\": " + std::to_string(frame) + ", \"kind\": " + json11::Json(kind).dump();
    const std::string rest = json11::Json(fields).dump();
    // An empty object dumps as {}, two characters, and adds nothing. Otherwise the outer braces
    // are cut off, so that the fields join the frame and kind in one object.
    if (rest.size() > 2) line += ", " + rest.substr(1, rest.size() - 2);
    line += "}";
    if (_file) {
        std::fprintf(_file, "%s\n", line.c_str());
        // Flushed line by line, so that lines already written reach the file even if the process
        // dies later.
        std::fflush(_file);
    }
    if (!_listenFor.empty() && !_heard && line.find(_listenFor) != std::string::npos) _heard = true;
    _lines.push_back(std::move(line));
    if (_lines.size() > kKeptLines) _lines.pop_front();
    ++_lineCount;
}

// This is also the order of lines within one frame, so changing it changes the log's bytes for the
// same run.
void BattleEventLog::poll(int64_t frame) {
    pollScene(frame);
    pollMapView(frame);
    pollDirector(frame);
    pollKills(frame);
    pollItems(frame);
    pollAnalytics(frame);
    pollSounds(frame);
}

void BattleEventLog::pollDirector(int64_t frame) {
    LevelManager* director = LevelManager::getInstance();
    const int state = static_cast<int>(director->getState());
    if (state != _state) {
        add(frame, "state", {{"from", _state}, {"to", state}});
        _state = state;
    }
    const json11::Json wave = json11::Json::object{
        {"stage", director->getStageLevelId()},  {"index", director->getWaveIndex()},
        {"count", director->getWaveNum()},       {"started", director->getWaveStartNum()},
        {"shown", director->getShowWaveIndex()}, {"shownCount", director->getShowWaveNum()}};
    if (wave != _wave) {
        add(frame, "wave", wave.object_items());
        _wave = wave;
    }
    json11::Json plane;
    if (BasePlane* p = director->getPlayerPlane())
        plane = json11::Json::object{{"hp", static_cast<double>(p->getHp())},
                                     {"max", static_cast<double>(p->getMaxHp())},
                                     {"destroyed", p->isDestroyed()}};
    // Null stands for no plane. _plane starts as null too, so "gone" is written only after a plane
    // has been seen.
    if (plane != _plane) {
        add(frame, "plane", plane.is_null() ? json11::Json::object{{"gone", true}} : plane.object_items());
        _plane = plane;
    }
}

void BattleEventLog::pollKills(int64_t frame) {
    // The count starts again with each stage level.
    const int kills = BaseEnemy::destroyEnemy;
    if (kills == _kills) return;
    // Several kills in one frame share a line: from 4 to 7 gives a count of 3 and a total of 7. A
    // lower number is only stored as the new base.
    if (kills > _kills)
        add(frame, "kill",
            {{"count", kills - _kills},
             {"total", kills},
             {"wave", BaseEnemy::destroyWaveEnemy},
             {"stage", LevelManager::getInstance()->getStageLevelId()}});
    _kills = kills;
}

void BattleEventLog::pollItems(int64_t frame) {
    // The pool keeps its pickups and reuses them: a drop is one coming out, a pickup one going
    // while still on screen (one falling off the screen is lost).
    const engine::Vector<Item*>& items = ItemManager::getInstance()->getAllItems();
    if (items.size() < _itemsLive.size()) _itemsLive.clear(); // the pool was emptied
    // New slots start as not live, so a pickup that joins the pool already out is written as a
    // drop in the same frame.
    _itemsLive.resize(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item* item = items.at(i);
        const bool live = !item->isDestroyed();
        if (live == _itemsLive[i]) continue;
        _itemsLive[i] = live;
        const json11::Json::object fields{{"id", item->getObjId()},
                                          {"name", item->getObjName()},
                                          {"type", static_cast<int>(item->getType())}};
        if (live)
            add(frame, "drop", fields);
        else
            add(frame, QX_ShotUtils::inScreen(item->getLogicPos()) ? "pickup" : "lost", fields);
    }
}

void BattleEventLog::pollAnalytics(int64_t frame) {
    // The kit keeps only its latest events, so the new ones are found by its running count.
    const analytics::AnalyticsKit* kit = analytics::AnalyticsKit::getInstance();
    const auto& events = kit->getEvents();
    const uint64_t tracked = kit->getTrackedCount();
    if (tracked < _analyticsSeen) _analyticsSeen = 0; // the kit was emptied
    // Bounded by what the kit still holds: with 12 tracked, 9 seen and 2 held, fresh is 2 and the
    // third event gets no line. The fresh ones are the last in the list.
    const size_t fresh = static_cast<size_t>(std::min<uint64_t>(tracked - _analyticsSeen, events.size()));
    for (size_t i = events.size() - fresh; i < events.size(); ++i)
        add(frame, "analytics", {{"name", events[i].name}, {"properties", events[i].properties}});
    _analyticsSeen = tracked;
}

void BattleEventLog::pollSounds(int64_t frame) {
    // Only the posts since the last look: the engine keeps its latest ones, and a walk over
    // them all every frame would slow a long run down.
    for (const std::string& name : soundengine::harness::postedEventNamesSince(_soundsSeen))
        add(frame, "sound", {{"name", name}});
}

void BattleEventLog::pollScene(int64_t frame) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // Only the pointers are compared. _sceneChanged starts as true, so the first poll writes a
    // scene line even when no scene runs.
    if (running != _scene) _sceneChanged = true;
    if (!_sceneChanged) return;
    _sceneChanged = false;
    watchScene(running);
    if (!running) {
        add(frame, "scene", {{"name", json11::Json()}});
        return;
    }
    add(frame, "scene", {{"name", running->getName()}, {"children", childNames(running)}});
}

void BattleEventLog::pollMapView(int64_t frame) {
    // Without a switcher there is nothing to count. Switches between two polls share one line,
    // with count as the running total.
    if (!gCtrl || gCtrl->getMapViewCount() == _mapViews) return;
    _mapViews = gCtrl->getMapViewCount();
    json11::Json::array args;
    for (int value : gCtrl->getMapViewArgs())
        args.push_back(value);
    add(frame, "mapView", {{"args", args}, {"count", _mapViews}});
}

// The observer sits on one scene at a time. The old scene must still be alive when it is taken
// off, which holds because onNodeDestroyed() clears _scene first.
void BattleEventLog::watchScene(engine::Node* scene) {
    if (_scene == scene) return;
    if (_scene) _scene->removeDestroyObserver(this);
    _scene = scene;
    if (_scene) _scene->addDestroyObserver(this);
}

void BattleEventLog::onNodeDestroyed(engine::Node* node) {
    // A new scene may come at the freed one's address: it is a switch all the same.
    if (node == _scene) {
        _scene = nullptr;
        _sceneChanged = true;
    }
}

void BattleEventLog::finish(int64_t frame) {
    if (_finished) return;
    _finished = true;
    std::string error;
    // Settings that do not parse are saved as null.
    json11::Json settings = json11::Json::parse(engine::HostProbe::settingsJson(), error);
    json11::Json::object tables;
    for (const char* table : kSavedTables)
        tables[table] = tableRows(table);
    add(frame, "save", {{"settings", settings}, {"tables", tables}});
}

} // namespace battleharness
