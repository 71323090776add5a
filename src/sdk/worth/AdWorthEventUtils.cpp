/*
 * Loads the event definitions, tests them on a timer and passes queued Facebook events to the
 * platform layer. Start-up builds the event list, restores the queue and then sets the timer; a
 * tick refreshes the shared counters, runs the events through _checkAndSend() and drains one queue
 * entry. The queue is two parallel lists in which equal positions belong together, so code that
 * changes one must change the other and save both.
 */
#include "sdk/worth/AdWorthEventUtils.h"

#include <new>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "numbertext/NumberText.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/worth/AdWorthEvent.h"
#include "sdk/worth/AdWorthEventDataUtils.h"

namespace ad {

namespace {

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// The pieces of a stored list: the text split at the separator, a last empty piece (the one
// after the final separator) left out.
std::vector<std::string> pieces(const std::string& text, char separator) {
    // "3*8*" gives "3" and "8": after the second separator start is 4, the text's size, and the
    // loop ends. Empty text gives no pieces, while "3**" gives "3" and an empty piece, so
    // positions are kept.
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Puts the separator after each element, the last one too, which is the form pieces() undoes; an
// empty list becomes empty text. Floats keep six significant digits, so 0.1234567 is stored as
// 0.123457.
template <class T> std::string joined(const std::vector<T>& values, char separator) {
    std::string text;
    for (const T& value : values)
        text += to_string_event(value) + separator;
    return text;
}

} // namespace

AdWorthEventUtils* AdWorthEventUtils::_instance = nullptr;

AdWorthEventUtils* AdWorthEventUtils::getInstance() {
    if (!_instance) {
        // The pointer is set before init() runs, so a getInstance() call made during init() gets
        // this object instead of building another. A failed allocation returns null, and the next
        // call tries again.
        _instance = new (std::nothrow) AdWorthEventUtils(); // lives as long as the process
        if (_instance) _instance->init();
    }
    return _instance;
}

void AdWorthEventUtils::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

AdWorthEventUtils::AdWorthEventUtils() {
    engine::log("ad::AdWorthEventUtils created");
}

AdWorthEventUtils::~AdWorthEventUtils() {
    // The timer's lambda holds a bare this, so it has to be gone before the object is.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    for (AdWorthEvent* event : events)
        event->release();
}

void AdWorthEventUtils::forget() {
    destroyInstance();
}

// The queue is restored before the timer is set, so a tick never saves over a stored queue that
// has not been read. A missing or unreadable events file ends only _read(); the queue and the
// timer are still set up.
void AdWorthEventUtils::init() {
    _read();
    _readEventIndexVector();
    _scheduler();
}

void AdWorthEventUtils::_read() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(kEventsFile)) {
        engine::log("worth events: no %s, no events", kEventsFile);
        return;
    }
    std::string error;
    const json11::Json file = json11::Json::parse(files->getStringFromFile(kEventsFile), error);
    if (!error.empty() || !file["events"].is_object()) {
        engine::log("worth events: %s %s, no events", kEventsFile,
                    error.empty() ? "has no \"events\" object" : ("does not parse: " + error).c_str());
        return;
    }
    // The members come out sorted by name as text, not in file order, and events are later checked
    // in that order: an entry "10" comes before "2".
    eventsJson = file["events"].object_items();
    for (const auto& type : eventsJson) {
        if (!type.second.is_object()) {
            engine::log("worth events: %s is no object, left out", type.first.c_str());
            continue;
        }
        for (const auto& entry : type.second.object_items()) {
            if (!entry.second.is_object()) {
                engine::log("worth events: %s of %s is no object, left out", entry.first.c_str(),
                            type.first.c_str());
                continue;
            }
            AdWorthEvent* event = AdWorthEvent::create(entry.second.object_items(), type.first);
            if (!event) continue;
            // This reference keeps the event alive while the list holds it; the destructor gives
            // it back.
            event->retain();
            events.push_back(event);
        }
    }
}

void AdWorthEventUtils::_scheduler() {
    const int first = KorvathFile::getInstance()->getFirstVersionCode();
    const int start = KorvathAppConfig::getInstance()->getAdSourceStartUseEventAppVersion();
    // The first installed version counts, not the running one: with a start version of 120, an
    // install begun at 119 gets no timer even after updating, while one begun at 120 does.
    if (first < start) {
        KorvathTool::AdLog("adworth get first version %d,event version %d,close", first, start);
        return;
    }
    KorvathTool::AdLog("adworth get first version %d,event version %d,start", first, start);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Clears a timer left by an earlier call, so calling this again restarts the tick rather than
    // relying on how the scheduler treats a repeated key.
    scheduler->unschedule(kTimerKey, this);
    scheduler->schedule([this](float) { _tick(); }, this, kTickSeconds, false, kTimerKey);
}

void AdWorthEventUtils::_tick() {
    // Offline, the whole tick is skipped: no counter is refreshed, no event is checked and the
    // queue stays as it is.
    if (!KorvathPlatform::isNetworkAvailable()) return;
    AdWorthEventDataUtils* data = AdWorthEventDataUtils::getInstance();
    data->updateCommonValue();
    data->checkUserFirstLoginDayPlayTime();
    // Runs after the counters are refreshed, since the events test them, and before the drain, so
    // an event queued now can leave in this same tick if the queue was empty.
    _sendEvent();
    _sendFackBookEvent();
}

bool AdWorthEventUtils::_checkAndSend(AdWorthEvent* event, bool send) {
    bool passed = false;
    {
        // The inner block ends the batch before flush() is called, so the flush covers the
        // finished write. With send false the check still runs and may store its own effects, but
        // nothing is flushed or reported here.
        engine::UserDefault::Batch batch;
        passed = event->checkEventSend();
        if (passed && send) event->prepareSend();
    }
    if (passed && send) {
        store()->flush();
        event->sendReports();
    }
    return passed;
}

void AdWorthEventUtils::_sendEvent() {
    for (AdWorthEvent* event : events)
        _checkAndSend(event, true);
}

void AdWorthEventUtils::_sendFackBookEvent() {
    if (facebookEventTypes.empty()) return;
    const int number = facebookEventTypes.front();
    // A type without a value goes out with 0. With types 3, 8 and values 0, 0.5, this call hands
    // on 3 with 0 and leaves 8 with 0.5 for the next one.
    const float value = facebookEventValues.empty() ? 0.0f : facebookEventValues.front();
    facebookEventTypes.erase(facebookEventTypes.begin());
    if (!facebookEventValues.empty()) facebookEventValues.erase(facebookEventValues.begin());
    _saveEventIndexVector();
    store()->flush();
    KorvathPlatform::UserAdWorthEventAllIn1(number, value);
}

void AdWorthEventUtils::sendTotalWorthForEventByGame() {
    engine::log("ad::AdWorthEventUtils::sendTotalWorthForEventByGame");
    if (!KorvathPlatform::isNetworkAvailable()) return;
    for (AdWorthEvent* event : events) {
        if (event->typeKey != "eventType5") continue;
        // Events not sent with the game's start are still checked, just not sent. After each one
        // sent, the oldest queue entry is handed on, which need not be the one this event added.
        if (_checkAndSend(event, event->isSendWithGameStart) && event->isSendWithGameStart)
            _sendFackBookEvent();
    }
}

void AdWorthEventUtils::addFacebookEvent(int number, float value) {
    facebookEventTypes.push_back(number);
    facebookEventValues.push_back(value);
    // Saves without flushing; on the send path _checkAndSend() flushes once its batch has closed.
    _saveEventIndexVector();
}

void AdWorthEventUtils::_readEventIndexVector() {
    facebookEventTypes.clear();
    facebookEventValues.clear();
    for (const std::string& piece : pieces(store()->getStringForKey(kQueueTypesKey, ""), '*'))
        facebookEventTypes.push_back(numbertext::leadingInt(piece));
    for (const std::string& piece : pieces(store()->getStringForKey(kQueueValuesKey, ""), '*'))
        facebookEventValues.push_back(static_cast<float>(numbertext::leadingDouble(piece)));
    // The two lists are parsed from separate keys, so their lengths are compared before anything
    // uses them as pairs.
    _checkFacebookEventVector();
}

void AdWorthEventUtils::_checkFacebookEventVector() {
    if (facebookEventTypes.size() == facebookEventValues.size()) return;
    std::vector<float> values;
    size_t next = 0;
    for (int number : facebookEventTypes) {
        // Stored values go in order to the entries numbered kValuedFacebookEvent, the others get
        // 0. Types 3, 8, 5 with the single value 0.5 become 0, 0.5, 0. Values left over are
        // dropped, so the lists end up equally long.
        if (number == kValuedFacebookEvent && next < facebookEventValues.size())
            values.push_back(facebookEventValues[next++]);
        else
            values.push_back(0.0f);
    }
    facebookEventValues = values;
    _saveEventIndexVector();
}

void AdWorthEventUtils::_saveEventIndexVector() {
    // Both lists in one write: a kill never leaves them of different lengths.
    engine::UserDefault::Batch batch;
    store()->setStringForKey(kQueueTypesKey, joined(facebookEventTypes, '*'));
    store()->setStringForKey(kQueueValuesKey, joined(facebookEventValues, '*'));
}

std::vector<int> AdWorthEventUtils::readUserDafaultByVector(const std::string& key, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : pieces(store()->getStringForKey(key.c_str(), ""), separator))
        numbers.push_back(numbertext::leadingInt(piece));
    return numbers;
}

void AdWorthEventUtils::saveUserDafaultByVector(const std::string& key, const std::vector<int>& numbers,
                                                char separator) {
    // Must be read back with the same separator, which therefore cannot be a digit or a minus
    // sign: 4 and -1 with ',' are stored as "4,-1,".
    store()->setStringForKey(key.c_str(), joined(numbers, separator));
}

void AdWorthEventUtils::printEventIndexVector() const {
    const std::string text = joined(facebookEventTypes, '*') + joined(facebookEventValues, '*');
    (void)text;
}

} // namespace ad
