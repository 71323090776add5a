#pragma once
// The analytics kit: configured and started once, then events are tracked by name with a JSON
// object of properties. Every tracked event is kept in memory (for tests and dumps) and
// appended as one JSON line to "analytics_events.jsonl" in the writable directory. Events
// tracked before init are kept too, as the kit queues them until it starts.

#include <string>
#include <vector>

#include <json11.hpp>

namespace analytics {

struct AnalyticsConfig {
    std::string appId;
    std::string serverUrl;
    enum class Mode { NORMAL, DEBUG, DEBUG_ONLY } mode = Mode::NORMAL;
};

struct TrackedEvent {
    std::string name;
    json11::Json properties; // always an object
};

class AnalyticsKit {
public:
    static AnalyticsKit* getInstance();

    void init(const AnalyticsConfig& config);
    bool isInitialized() const { return _initialized; }
    const AnalyticsConfig& getConfig() const { return _config; }

    // Properties that are not a JSON object are logged and tracked as an empty object.
    void track(const std::string& eventName, const json11::Json& properties = json11::Json::object{});

    const std::vector<TrackedEvent>& getEvents() const { return _events; }
    std::vector<TrackedEvent> getEvents(const std::string& eventName) const;
    std::string getEventLogPath() const;

    // Back to the state of a new process (tests); the event file is left alone.
    void reset();

private:
    AnalyticsKit() = default;
    void appendLine(const TrackedEvent& event) const;

    AnalyticsConfig _config;
    bool _initialized = false;
    std::vector<TrackedEvent> _events;
};

} // namespace analytics
