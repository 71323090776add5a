#pragma once
// What a headless battle did, as JSON lines keyed by frame: after every frame the log looks at
// the director, the plane, the kill counts, the pickups, the analytics kit, the sound engine
// and the running scene, and writes a line for each change (the battle's code logs nothing for
// it), and one for each switch to the level map with the six integers it carried. At the end, the save:
// the settings and the player tables a battle writes.
//
// The same seed, frame time, content and inputs give the same bytes: objects' keys are in
// byte order, numbers are written the same way on every run, and nothing is ordered by
// pointer.
//
// Engine thread only.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Node.h"

namespace battleharness {

class BattleEventLog : public engine::NodeDestroyObserver {
public:
    BattleEventLog();
    ~BattleEventLog() override;
    BattleEventLog(const BattleEventLog&) = delete;
    BattleEventLog& operator=(const BattleEventLog&) = delete;

    // Lines also go to that file as they come (truncated first). False when it cannot be made.
    bool writeTo(const std::string& path, std::string* why = nullptr);

    // After each frame.
    void poll(int64_t frame);
    // The save, once, at the end of the run.
    void finish(int64_t frame);

    // The latest lines (kKeptLines at most: a long run keeps the same few, its file keeps
    // them all), and how many were written since the start.
    static constexpr size_t kKeptLines = 20000;
    const std::deque<std::string>& lines() const { return _lines; }
    uint64_t lineCount() const { return _lineCount; }
    // The kept lines, each ending with a newline.
    std::string text() const;
    // Whether a kept line after the first `from` lines of the run holds that text.
    bool contains(const std::string& text, uint64_t from = 0) const;
    // From now on, whether a new line holds that text (checked as each line is written, so a
    // long wait costs nothing per frame).
    void listenFor(const std::string& text);
    bool heard() const { return _heard; }

    void onNodeDestroyed(engine::Node* node) override;

private:
    void add(int64_t frame, const std::string& kind, const json11::Json::object& fields);
    void pollDirector(int64_t frame);
    void pollAnalytics(int64_t frame);
    void pollSounds(int64_t frame);
    void pollScene(int64_t frame);
    void pollMapView(int64_t frame);
    void pollKills(int64_t frame);
    void pollItems(int64_t frame);
    void watchScene(engine::Node* scene);

    std::deque<std::string> _lines;
    uint64_t _lineCount = 0;
    std::string _listenFor;
    bool _heard = false;
    std::FILE* _file = nullptr;
    bool _finished = false;

    int _state = -1;
    json11::Json _wave;
    json11::Json _plane;
    uint64_t _analyticsSeen = 0; // of the analytics kit's tracked count
    uint64_t _soundsSeen = 0;    // of the sound engine's post count
    int _mapViews = 0;
    int _kills = 0;
    // Whether each pooled pickup, in the pool's order, was out on the field last frame.
    std::vector<bool> _itemsLive;
    engine::Node* _scene = nullptr; // watched: forgotten when freed
    bool _sceneChanged = true;
};

} // namespace battleharness
