#include "analytics/AnalyticsKit.h"

#include <fstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace analytics {

AnalyticsKit* AnalyticsKit::getInstance() {
    static AnalyticsKit* kit = new AnalyticsKit(); // lives as long as the process
    return kit;
}

void AnalyticsKit::init(const AnalyticsConfig& config) {
    _config = config;
    _initialized = true;
}

void AnalyticsKit::track(const std::string& eventName, const json11::Json& properties) {
    TrackedEvent event{eventName, properties};
    if (!properties.is_object()) {
        engine::log("analytics: properties of %s are not an object", eventName.c_str());
        event.properties = json11::Json::object{};
    }
    _events.push_back(event);
    appendLine(event);
}

std::vector<TrackedEvent> AnalyticsKit::getEvents(const std::string& eventName) const {
    std::vector<TrackedEvent> found;
    for (const auto& event : _events)
        if (event.name == eventName) found.push_back(event);
    return found;
}

std::string AnalyticsKit::getEventLogPath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + "analytics_events.jsonl";
}

void AnalyticsKit::appendLine(const TrackedEvent& event) const {
    const std::string path = getEventLogPath();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out)
        out << json11::Json(json11::Json::object{{"event", event.name}, {"properties", event.properties}})
                   .dump()
            << '\n';
    if (!out) engine::log("analytics: could not append to %s", path.c_str());
}

void AnalyticsKit::reset() {
    _config = AnalyticsConfig();
    _initialized = false;
    _events.clear();
}

} // namespace analytics
