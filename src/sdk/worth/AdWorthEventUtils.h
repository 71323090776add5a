#pragma once
// The worth-event engine: the events of "ad_worth_event.json", checked every 3 seconds once the
// install's first version is at least the start version of the worth events, and the queue of
// Facebook events decided but not yet handed to the Java relay, one handed on per tick.
//
// The queue survives restarts in two settings keys. A report never leaves before its effects
// are stored: a passing event's effects (state, record, queue entry) are written together and
// flushed before its reports go out, and the drain removes and stores an entry before handing it
// on, so a kill loses at most one hand-off and never doubles one.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Ref.h"

class KorvathRelaunch;

namespace ad {

class AdWorthEvent;

// 64-bit FNV-1a of a text, each character taken as a signed byte (sign-extended before the XOR).
constexpr uint64_t hash_(const char* text) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char* c = text; c && *c; ++c) {
        hash ^= static_cast<uint64_t>(static_cast<int64_t>(static_cast<signed char>(*c)));
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

class AdWorthEventUtils : public engine::Ref {
public:
    static constexpr const char* kTimerKey = "AdWorthDataUtils_ScheduleCountTimeInGameForEvent";
    static constexpr const char* kEventsFile = "ad_worth_event.json";
    static constexpr const char* kQueueTypesKey = "eventIndexVectorSaveKey_list";
    static constexpr const char* kQueueValuesKey = "eventSendWorthFloatSaveKey_list";
    static constexpr float kTickSeconds = 3.0f;
    // The Facebook event number whose stored values a repair keeps.
    static constexpr int kValuedFacebookEvent = 8;

    // Created on the first call (which runs init()), never freed by the system.
    static AdWorthEventUtils* getInstance();
    static void destroyInstance();
    ~AdWorthEventUtils() override;

    void init();
    // The start-up send of the "eventType5" events that are sent with the game's start.
    void sendTotalWorthForEventByGame();

    // A sent event's Facebook number and value at the end of the queue, stored.
    void addFacebookEvent(int number, float value);

    void _read();
    void _scheduler();
    void _tick();
    void _sendEvent();
    void _sendFackBookEvent();
    void _readEventIndexVector();
    void _saveEventIndexVector();
    void _checkFacebookEventVector();

    static std::vector<int> readUserDafaultByVector(const std::string& key, char separator);
    static void saveUserDafaultByVector(const std::string& key, const std::vector<int>& numbers,
                                        char separator);
    void printEventIndexVector() const;

    const std::vector<AdWorthEvent*>& getEvents() const { return events; }
    const std::vector<int>& getFacebookEventTypes() const { return facebookEventTypes; }
    const std::vector<float>& getFacebookEventValues() const { return facebookEventValues; }

private:
    friend class ::KorvathRelaunch;
    AdWorthEventUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthEventUtils* _instance;

    // Checks the event and, when it passes and sending is asked for, sends it: the check's
    // effects and the send's in one write, flushed, then the reports. Whether it passed.
    static bool _checkAndSend(AdWorthEvent* event, bool send);

    std::vector<AdWorthEvent*> events;
    std::vector<int> facebookEventTypes;
    std::vector<float> facebookEventValues;
    std::map<std::string, json11::Json> eventsJson;
};

} // namespace ad
