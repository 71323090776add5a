#pragma once
// The analytics kit: configured and started once, then events are tracked by name with a
// property object (ordinary, first-only and updatable events), and user properties (set, set
// once, add), super properties and automatic tracking are set. Every call is kept as one typed
// record: in memory (for tests and dumps) and as one JSON line appended to
// "analytics_events.jsonl" in the writable directory. Calls made before init are kept too, as
// the kit queues them until it starts.
//
// A long run must not grow either without end: memory keeps the latest records only (the
// oldest half goes when the window is full, so getEvents() may lose its front; the counters
// keep counting), and the file, past a size, becomes "analytics_events.jsonl.1" (the one
// before it is dropped) and a new file begins.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <json11.hpp>

#include "analytics/AnalyticsProperties.h"

namespace analytics {

struct AnalyticsConfig {
    std::string appId;
    std::string serverUrl;
    enum class Mode { NORMAL, DEBUG, DEBUG_ONLY } mode = Mode::NORMAL;
};

// One call of the kit.
struct TrackedEvent {
    enum class Call {
        Track,
        TrackFirst,
        TrackUpdatable,
        UserSet,
        UserSetOnce,
        UserAdd,
        SuperProperties,
        AutoTrack
    };

    std::string name;        // the event's name; empty for the user and super property calls
    json11::Json properties; // always an object
    // The setter that typed each property (AnalyticsProperties::types); empty for a plain JSON
    // track.
    json11::Json types = json11::Json::object{};
    Call call = Call::Track;
    std::string eventId; // of an updatable event

    // "track", "track_first", "track_update", "user_set", "user_setOnce", "user_add",
    // "super_properties", "auto_track".
    static const char* callName(Call call);
};

class AnalyticsKit {
public:
    static constexpr size_t kDefaultFileBytes = 1024 * 1024;
    static constexpr size_t kDefaultKeptRecords = 4096;

    static AnalyticsKit* getInstance();

    void init(const AnalyticsConfig& config);
    bool isInitialized() const { return _initialized; }
    const AnalyticsConfig& getConfig() const { return _config; }

    // An ordinary event with plain JSON properties. Properties that are not a JSON object are
    // logged and tracked as an empty object.
    void track(const std::string& eventName, const json11::Json& properties = json11::Json::object{});
    // An ordinary, a first-only (counted once per device by the receiver) and an updatable
    // event (the receiver keeps the latest properties of the id).
    void track(const std::string& eventName, const AnalyticsProperties& properties);
    void trackFirst(const std::string& eventName, const AnalyticsProperties& properties);
    void trackUpdatable(const std::string& eventName, const AnalyticsProperties& properties,
                        const std::string& eventId);
    void userSet(const AnalyticsProperties& properties);
    void userSetOnce(const AnalyticsProperties& properties);
    // Numbers added to the user's numeric properties.
    void userAdd(const AnalyticsProperties& properties);
    // Properties every later event carries as well (the receiver adds them).
    void setSuperProperties(const AnalyticsProperties& properties);
    void enableAutoTrack();

    const json11::Json& getSuperProperties() const { return _superProperties; }
    bool isAutoTrackEnabled() const { return _autoTrack; }

    // The tracked events (the three track calls), oldest first, and every call: the latest
    // ones only (see above).
    const std::vector<TrackedEvent>& getEvents() const { return _events; }
    std::vector<TrackedEvent> getEvents(const std::string& eventName) const;
    const std::vector<TrackedEvent>& getRecords() const { return _records; }
    // How many events and calls were kept since the start (or the last reset), those no
    // longer held included: the newest n of getEvents() are the events tracked since the
    // count was last seen n lower.
    uint64_t getTrackedCount() const { return _trackedCount; }
    uint64_t getRecordCount() const { return _recordCount; }

    std::string getEventLogPath() const;
    // The size past which the event file is turned over, and how many records memory keeps
    // of each list (at least 2); the defaults unless changed (tests).
    void setLimits(size_t fileBytes, size_t keptRecords);

    // Back to the state of a new process (tests); the event file is left alone.
    void reset();

private:
    AnalyticsKit() = default;
    void keep(TrackedEvent record);
    void appendLine(const TrackedEvent& record);
    static std::string lineOf(const TrackedEvent& record);

    AnalyticsConfig _config;
    bool _initialized = false;
    bool _autoTrack = false;
    json11::Json _superProperties = json11::Json::object{};
    std::vector<TrackedEvent> _events;
    std::vector<TrackedEvent> _records;
    uint64_t _trackedCount = 0;
    uint64_t _recordCount = 0;
    size_t _fileLimit = kDefaultFileBytes;
    size_t _keptLimit = kDefaultKeptRecords;
    // The bytes of the file at _filePath, counted since it was last measured.
    std::string _filePath;
    uint64_t _fileBytes = 0;
};

} // namespace analytics
