/*
 * Turns each analytics call into a TrackedEvent and passes it to keep(), which appends it to a log
 * file as one JSON line and then holds it in memory. Events go into two lists, one for events
 * alone and one for records of each kind, both cut to the same limit, while the counters go on
 * counting what was dropped. The log file is turned over by size, using a byte count that is
 * measured once per path and then carried forward. reset() returns the shared instance to its
 * defaults but leaves the files on disk.
 */
#include "analytics/AnalyticsKit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace analytics {

namespace {

// True for a Track call without type information, which lineOf() writes in a shorter form. A typed
// track with no properties set counts as plain too, since its type map is empty.
bool isPlainTrack(const TrackedEvent& record) {
    return record.call == TrackedEvent::Call::Track && record.types.object_items().empty();
}

// Keeps the newest records: once full, the oldest half goes in one step, so a record costs
// the same however long the run.
void keepBounded(std::vector<TrackedEvent>& records, TrackedEvent record, size_t limit) {
    // With a limit of 4 and 4 records held, the oldest 2 go and the new one makes 3. Halving
    // removes something only from 2 records up, which is why setLimits() accepts no limit below 2.
    if (records.size() >= limit)
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(records.size() / 2));
    records.push_back(std::move(record));
}

} // namespace

const char* TrackedEvent::callName(Call call) {
    switch (call) {
    case Call::Track:
        return "track";
    case Call::TrackFirst:
        return "track_first";
    case Call::TrackUpdatable:
        return "track_update";
    case Call::UserSet:
        return "user_set";
    case Call::UserSetOnce:
        return "user_setOnce";
    case Call::UserAdd:
        return "user_add";
    case Call::SuperProperties:
        return "super_properties";
    case Call::AutoTrack:
        return "auto_track";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new call lacks its name.
    return "track";
}

AnalyticsKit* AnalyticsKit::getInstance() {
    static AnalyticsKit* kit = new AnalyticsKit(); // lives as long as the process
    return kit;
}

void AnalyticsKit::init(const AnalyticsConfig& config) {
    _config = config;
    _initialized = true;
}

void AnalyticsKit::track(const std::string& eventName, const json11::Json& properties) {
    TrackedEvent event;
    event.name = eventName;
    event.properties = properties;
    if (!properties.is_object()) {
        engine::log("analytics: properties of %s are not an object", eventName.c_str());
        // The event is still recorded, with an empty object, so the log line keeps its shape and
        // the counts include it.
        event.properties = json11::Json::object{};
    }
    keep(std::move(event));
}

void AnalyticsKit::track(const std::string& eventName, const AnalyticsProperties& properties) {
    keep({eventName, properties.values(), properties.types(), TrackedEvent::Call::Track, ""});
}

void AnalyticsKit::trackFirst(const std::string& eventName, const AnalyticsProperties& properties) {
    keep({eventName, properties.values(), properties.types(), TrackedEvent::Call::TrackFirst, ""});
}

void AnalyticsKit::trackUpdatable(const std::string& eventName, const AnalyticsProperties& properties,
                                  const std::string& eventId) {
    keep({eventName, properties.values(), properties.types(), TrackedEvent::Call::TrackUpdatable, eventId});
}

void AnalyticsKit::userSet(const AnalyticsProperties& properties) {
    keep({"", properties.values(), properties.types(), TrackedEvent::Call::UserSet, ""});
}

void AnalyticsKit::userSetOnce(const AnalyticsProperties& properties) {
    keep({"", properties.values(), properties.types(), TrackedEvent::Call::UserSetOnce, ""});
}

void AnalyticsKit::userAdd(const AnalyticsProperties& properties) {
    keep({"", properties.values(), properties.types(), TrackedEvent::Call::UserAdd, ""});
}

// Merges into the properties already set: {a:1, b:2} followed by {b:3} gives {a:1, b:3}.
void AnalyticsKit::setSuperProperties(const AnalyticsProperties& properties) {
    json11::Json::object merged = _superProperties.object_items();
    // object_items() returns a reference into the Json value, so this local keeps the map alive
    // for the whole loop.
    const json11::Json values = properties.values();
    for (const auto& [key, value] : values.object_items())
        merged[key] = value;
    _superProperties = merged;
    // The record carries just the values passed in this call, not the merged set.
    keep({"", properties.values(), properties.types(), TrackedEvent::Call::SuperProperties, ""});
}

void AnalyticsKit::enableAutoTrack() {
    _autoTrack = true;
    keep({"", json11::Json::object{}, json11::Json::object{}, TrackedEvent::Call::AutoTrack, ""});
}

void AnalyticsKit::keep(TrackedEvent record) {
    // Written first, because the last line of this method moves the record away.
    appendLine(record);
    const bool isEvent = record.call == TrackedEvent::Call::Track ||
                         record.call == TrackedEvent::Call::TrackFirst ||
                         record.call == TrackedEvent::Call::TrackUpdatable;
    if (isEvent) {
        ++_trackedCount;
        // Passes a copy, since the same record also goes into _records below.
        keepBounded(_events, record, _keptLimit);
    }
    ++_recordCount;
    keepBounded(_records, std::move(record), _keptLimit);
}

// Searches only what is still in memory: events dropped by keepBounded() are not found, though the
// log file may have them. The result is in recording order and empty when nothing matches.
std::vector<TrackedEvent> AnalyticsKit::getEvents(const std::string& eventName) const {
    std::vector<TrackedEvent> found;
    for (const auto& event : _events)
        if (event.name == eventName) found.push_back(event);
    return found;
}

std::string AnalyticsKit::getEventLogPath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + "analytics_events.jsonl";
}

void AnalyticsKit::setLimits(size_t fileBytes, size_t keptRecords) {
    _fileLimit = fileBytes;
    _keptLimit = keptRecords < 2 ? 2 : keptRecords;
}

std::string AnalyticsKit::lineOf(const TrackedEvent& record) {
    // A plain track has only "event" and "properties"; a reader can tell the other records by
    // their "call" key.
    if (isPlainTrack(record))
        return json11::Json(json11::Json::object{{"event", record.name}, {"properties", record.properties}})
            .dump();
    json11::Json::object line = {{"call", TrackedEvent::callName(record.call)},
                                 {"properties", record.properties},
                                 {"types", record.types}};
    if (!record.name.empty()) line["event"] = record.name;
    if (record.call == TrackedEvent::Call::TrackUpdatable) line["event_id"] = record.eventId;
    return json11::Json(line).dump();
}

void AnalyticsKit::appendLine(const TrackedEvent& record) {
    const std::string path = getEventLogPath();
    // Measures the file when the path is new, was cleared by reset() or was cleared after a failed
    // write. An error, such as a file that does not exist yet, counts as 0 bytes.
    if (path != _filePath) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        _filePath = path;
        _fileBytes = ec ? 0 : size;
    }
    const std::string line = lineOf(record) + '\n';
    // With a limit of 100 and 90 bytes in the file, a 20-byte line turns the file over first,
    // while a 10-byte line still fits. The test for a non-empty file lets a line longer than the
    // limit go into an empty file instead of turning over nothing.
    if (_fileBytes > 0 && _fileBytes + line.size() > _fileLimit) {
        const std::string previous = path + ".1";
        // On POSIX systems the rename replaces an earlier ".1" file, so one previous file is kept.
        // If it fails, the count stays and the line is appended to the current file, beyond the
        // limit.
        if (std::rename(path.c_str(), previous.c_str()) == 0)
            _fileBytes = 0;
        else
            engine::log("analytics: could not turn %s over", path.c_str());
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) out << line;
    if (!out) {
        engine::log("analytics: could not append to %s", path.c_str());
        _filePath.clear(); // measure again next time
        return;
    }
    _fileBytes += line.size();
}

void AnalyticsKit::reset() {
    _config = AnalyticsConfig();
    _initialized = false;
    _autoTrack = false;
    _superProperties = json11::Json::object{};
    _events.clear();
    _records.clear();
    _trackedCount = 0;
    _recordCount = 0;
    _fileLimit = kDefaultFileBytes;
    _keptLimit = kDefaultKeptRecords;
    // An empty path makes the next append measure the file again, so the 0 below is not taken for
    // its real size.
    _filePath.clear();
    _fileBytes = 0;
}

} // namespace analytics
