/*
 * Plays sounds by event name for the game, as one instance held in QW. A post looks the event up
 * in the bank table, has the bank cache load its bank if needed, hands the id to the sound engine
 * and records the playing id in the event cache until the end callback removes it. Callbacks from
 * the sound engine do their work in functions queued for the engine thread, which look at QW again
 * because the instance may be gone by then. The music and effects switches are kept in m_statics
 * and take effect through mute and unmute events.
 */
#include "sound/QorWise.h"

#include <new>

#include "engine/AssetManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "sound/HmqWwise.h"

using soundengine::Result;

namespace {
// Every event the layer posts on its own plays on game object 1, which is also the listener.
constexpr uint64_t kMainGameObject = 1;
constexpr int kEmptyBankName = 13;
} // namespace

QorWise* QorWise::QW = nullptr;
std::string QorWise::s_engineIODir;
std::string QorWise::s_wwiseIODir;
std::vector<std::string> QorWise::s_bankNames;
engine::Size QorWise::s_halfWindowSize{-1, -1};
bool QorWise::s_startFailed = false;

// --- the instance ------------------------------------------------------------------------------

QorWise* QorWise::getInstance() {
    if (QW) return QW;
    // A failed start stays failed: retrying on every post would restart the sound engine each
    // time a sound is asked for.
    if (s_startFailed) return nullptr;
    QorWise* instance = new (std::nothrow) QorWise();
    QW = instance; // _init and everything it starts already find the instance here
    if (!instance || !instance->_init()) {
        delete instance;
        QW = nullptr;
        s_startFailed = true;
        engine::log("【Sound】the sound layer did not start; sounds are off for this run");
        return nullptr;
    }
    return QW;
}

void QorWise::destroyInstance() {
    delete QW;
    QW = nullptr;
    s_startFailed = false;
    s_engineIODir.clear();
    s_wwiseIODir.clear();
    s_bankNames.clear();
    s_halfWindowSize = engine::Size(-1, -1);
}

QorWise::QorWise() : m_statics(engine::UserDefault::getInstance()) {
    m_bankTable.max_load_factor(1.0f);
}

bool QorWise::_init() {
    m_emitterCache.m_owner = this;
    m_eventCache.m_owner = this;
    m_bankCache.m_owner = this;
    // Only kInitFailed stops the layer. Without a Java side it goes on, so the switches are still
    // read and kept although no sound engine was started.
    if (!initWwise()) return false;
    // The lambda holds a bare pointer to the layer. The same pointer is the key with which the
    // destructor unschedules it, so the two must stay paired.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        [this](float dt) { update(dt); }, this, engine::Scheduler::PRIORITY_NON_SYSTEM_MIN, false);
    soundengine::registerGameObject(kMainGameObject);
    // The bank table must be filled before the switches are applied at the end, because a post by
    // name does nothing for an event it cannot find there.
    readBankInfo();
    verifyBankInfo();

    m_statics.setStorageKey("_2021_02_27_QorWise");
    m_statics.addSaveKeys({DataKeys::SFXEnable, DataKeys::BGMEnable, DataKeys::None});
    m_statics.addUploadKeys({DataKeys::SFXEnable, DataKeys::BGMEnable, DataKeys::None});
    // Both switches start as on; the saved values are read after that, so that they win over these
    // defaults.
    m_statics.setTriggeredTimes(DataKeys::SFXEnable, 1);
    m_statics.setTriggeredTimes(DataKeys::BGMEnable, 1);
    m_statics.readFromLocal(false);
    setBGMStatus(isBGMEnable());
    setSFXStatus(isSFXEnable());
    return true;
}

QorWise::~QorWise() {
    soundengine::unregisterGameObject(kMainGameObject);
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    m_statics.saveToLocal(false);
    m_eventCache.clear(); // pending completions are dropped uncalled
    for (auto& entry : m_emitterCache.items())
        if (entry.second.node) entry.second.node->release();
    m_emitterCache.items().clear();
    m_bankTable.clear();
    m_bankCache.clear();
    m_preparedParameters.clear();
    terminateWwise();
}

bool QorWise::initWwise() {
    std::string dir = getResourceDirFor_WwiseIO();
    return hmq::wwise::initialize(engine::AssetManager::getInstance(), dir.c_str()) !=
           hmq::wwise::kInitFailed;
}

int QorWise::terminateWwise() {
    return hmq::wwise::terminate();
}

void QorWise::update(float /*dt*/) {
    m_emitterCache.update();
    hmq::wwise::update();
}

int QorWise::setApplicationName(const std::string& /*name*/) {
    return 10;
}

void QorWise::runOnEngineThread(std::function<void()> function) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(function));
}

// --- events --------------------------------------------------------------------------------

const QorWise::EventInfo* QorWise::findEvent(const std::string& eventName) const {
    for (const auto& bank : m_bankTable) {
        auto it = bank.second.events.find(eventName);
        if (it != bank.second.events.end()) return &it->second;
    }
    return nullptr;
}

// Returns 1 in each case, also for an unknown event or one already playing; the overload by id
// tells more. The bank is loaded here without a completion, which makes the load blocking, so that
// the event's data is there when the post follows.
int QorWise::postEvent(const std::string& eventName, bool force, const Completion& completion) {
    const EventInfo* event = findEvent(eventName);
    if (!event) return 1;
    uint32_t eventId = event->id;
    m_bankCache.cacheBank(event->bankName);
    postEvent(eventId, kMainGameObject, force, completion);
    return 1;
}

// Gives 1 for a forced post, 2 when an unforced one is skipped because the event is still playing,
// and 3 when it goes through. Two unforced posts of one event in quick succession thus give 3,
// then 2, and the second completion is not kept. A post the sound engine rejects still gives 1 or
// 3.
int QorWise::postEvent(uint32_t eventId, uint64_t gameObject, bool force, const Completion& completion) {
    auto postStep = [this, eventId, gameObject, completion]() {
        soundengine::PlayingId playingId = soundengine::postEvent(
            eventId, gameObject, soundengine::kCallbackEndOfEvent, &QorWise::endOfEventCallback, nullptr);
        // A rejected post never plays and never ends: recording it would block the event's
        // unforced posts for the rest of the run.
        if (playingId == soundengine::kInvalidPlayingId) return;
        m_eventCache.addPlayInfoOfEvent(eventId, playingId, PlayInfo{completion});
    };
    if (force) {
        postStep();
        return 1;
    }
    if (m_eventCache.isPlaying(eventId)) return 2;
    postStep();
    return 3;
}

// The sound engine may call this from its own thread, so only the ids are copied here and the
// cache is touched on the engine thread. info is not carried along, as it need not outlive the
// callback. The completion runs before the record is removed, so its play is still in the cache
// meanwhile.
void QorWise::endOfEventCallback(uint32_t callbackType, soundengine::EventCallbackInfo* info) {
    if (!(callbackType & soundengine::kCallbackEndOfEvent) || !info) return;
    uint32_t eventId = info->eventId;
    uint32_t playingId = info->playingId;
    runOnEngineThread([eventId, playingId] {
        if (!QW) return;
        QW->m_eventCache.excuteEndOfEventCallback(eventId, playingId);
        QW->m_eventCache.removePlayInfoOfEvent(eventId, playingId);
    });
}

soundengine::Result QorWise::stopEvent() {
    return soundengine::stopAll(kMainGameObject);
}

soundengine::Result QorWise::applicationDidEnterBackground() {
    m_statics.saveToLocal(false);
    return soundengine::suspend(false);
}

soundengine::Result QorWise::applicationWillEnterForeground() {
    return soundengine::wakeUpFromSuspend();
}

QorWise::EventCache::EventCache() {
    m_items.max_load_factor(1.0f);
}

int QorWise::EventCache::addPlayInfoOfEvent(uint32_t eventId, uint32_t playingId, const PlayInfo& playInfo) {
    m_items[eventId].plays.emplace(playingId, playInfo); // an existing entry stays as it is
    return 1;
}

int QorWise::EventCache::excuteEndOfEventCallback(uint32_t eventId, uint32_t playingId) {
    auto item = m_items.find(eventId);
    if (item == m_items.end()) return 0;
    auto play = item->second.plays.find(playingId);
    if (play == item->second.plays.end()) return 0;
    // A copy: the completion may post events and so change the cache.
    Completion completion = play->second.completion;
    if (completion) completion();
    return 1;
}

int QorWise::EventCache::removePlayInfoOfEvent(uint32_t eventId, uint32_t playingId) {
    auto item = m_items.find(eventId);
    if (item == m_items.end()) return 0;
    item->second.plays.erase(playingId);
    if (item->second.plays.empty()) m_items.erase(item);
    return 1;
}

// --- banks ---------------------------------------------------------------------------------

QorWise::BankCacheItem::BankCacheItem(int refCount_, unsigned int bankId_, Completion loaded_,
                                      Completion unloaded_)
    : bankId(bankId_), refCount(refCount_), loaded(std::move(loaded_)), unloaded(std::move(unloaded_)) {}

QorWise::BankCache::BankCache() {
    m_items.max_load_factor(1.0f);
}

// Adds a reference and loads the bank at the first one. With a completion the load is asynchronous
// and the completion runs once it has succeeded; without one the call blocks. For a bank already
// in the cache the completion passed is not called.
int QorWise::retainBank(const std::string& bankName, const Completion& loaded) {
    if (bankName.empty()) return kEmptyBankName;
    auto& items = m_bankCache.items();
    auto it = items.find(bankName);
    if (it != items.end()) {
        // While an unload waits the retain is lost.
        if (!it->second.unloaded) ++it->second.refCount;
        return 0;
    }
    std::string file = bankName + ".bnk";
    uint32_t bankId = soundengine::idFromName(bankName);
    soundengine::BankId loadedId = 0;
    if (loaded) {
        items.emplace(bankName, BankCacheItem(1, bankId, loaded, Completion()));
        soundengine::loadBankAsync(file.c_str(), &QorWise::bankLoadedCallback, nullptr, loadedId);
        return 0;
    }
    // A bank that cannot be read is asked for again at every post: it enters the cache only
    // once it has loaded.
    if (soundengine::loadBank(file.c_str(), loadedId) != Result::Success) return 0;
    items.emplace(bankName, BankCacheItem(1, bankId, Completion(), Completion()));
    return 0;
}

int QorWise::releaseBank(const std::string& bankName, const Completion& unloaded) {
    if (bankName.empty()) return kEmptyBankName;
    auto& items = m_bankCache.items();
    auto it = items.find(bankName);
    if (it == items.end()) return 0;
    BankCacheItem& item = it->second;
    if (--item.refCount > 0) return 0;
    if (item.loaded || item.unloaded) { // a load or an unload is still waiting
        // The count goes back from 0 to 1, so the bank stays and the release has to be asked for
        // again later.
        ++item.refCount;
        return 0;
    }
    std::string file = bankName + ".bnk";
    if (unloaded) {
        // The entry stays until onBankUnloaded, which needs it to get from the id back to the
        // name; until then this function marks the unload as waiting.
        item.unloaded = unloaded;
        soundengine::unloadBankAsync(file.c_str(), &QorWise::bankUnloadedCallback, nullptr);
        return 0;
    }
    // If the unload fails, the entry stays with a count of 0, and the next retain raises it to 1
    // without loading.
    if (soundengine::unloadBank(file.c_str()) == Result::Success) items.erase(it);
    return 0;
}

void QorWise::loadBank(const std::string& bankName) {
    auto& items = m_bankCache.items();
    if (bankName.empty() || items.count(bankName)) return;
    soundengine::BankId loadedId = 0;
    if (soundengine::loadBank((bankName + ".bnk").c_str(), loadedId) == Result::Success)
        items.emplace(bankName, BankCacheItem(1, 0, Completion(), Completion()));
}

void QorWise::bankLoadedCallback(soundengine::BankId bankId, soundengine::Result result, void* /*cookie*/) {
    runOnEngineThread([bankId, result] {
        if (QW) QW->onBankLoaded(bankId, result);
    });
}

void QorWise::bankUnloadedCallback(soundengine::BankId bankId, soundengine::Result result, void* /*cookie*/) {
    runOnEngineThread([bankId, result] {
        if (QW) QW->onBankUnloaded(bankId, result);
    });
}

void QorWise::onBankLoaded(uint32_t bankId, soundengine::Result result) {
    BankCacheItem* item = nullptr;
    std::string name;
    m_bankCache.getItemByBankID(bankId, item, name);
    if (!item) return;
    auto& items = m_bankCache.items();
    if (result != Result::Success) {
        // A failed load leaves no entry and its completion uncalled, so the next retain starts a
        // new load.
        items.erase(name);
        return;
    }
    Completion loaded = item->loaded;
    if (loaded) loaded();
    auto it = items.find(name); // the function may have changed the cache
    if (it != items.end()) it->second.loaded = Completion();
}

void QorWise::onBankUnloaded(uint32_t bankId, soundengine::Result result) {
    BankCacheItem* item = nullptr;
    std::string name;
    m_bankCache.getItemByBankID(bankId, item, name);
    if (!item || result != Result::Success) return;
    Completion unloaded = item->unloaded;
    if (unloaded) unloaded();
    m_bankCache.items().erase(name);
}

void QorWise::BankCache::cacheBank(const std::string& bankName) {
    if (m_items.count(bankName)) return;
    m_owner->retainBank(bankName, Completion());
}

// The callbacks bring only an id while the cache is keyed by name, so the entries are searched one
// by one. Without a match, item keeps the null its callers set, which is what they test; the
// result is 0 either way.
int QorWise::BankCache::getItemByBankID(uint32_t bankId, BankCacheItem*& item, std::string& bankName) {
    for (auto& entry : m_items) {
        if (entry.second.bankId == bankId) {
            item = &entry.second;
            bankName = entry.first;
            break;
        }
    }
    return 0;
}

void QorWise::BankCache::clear() {
    // releaseBank may erase from m_items, which would break a loop over it, so names and counts
    // are copied first. A bank with a count of 3 is released three times, and the last release
    // unloads it.
    std::vector<std::pair<std::string, int>> banks;
    for (const auto& entry : m_items)
        banks.emplace_back(entry.first, entry.second.refCount);
    for (const auto& bank : banks)
        for (int i = 0; i < bank.second; ++i)
            m_owner->releaseBank(bank.first, Completion());
}

// --- music and effects switches ------------------------------------------------------------

int QorWise::setSFXStatus(bool on) {
    postEvent(on ? "unmuteSFX" : "muteSFX", true, Completion());
    int value = on ? 1 : 0;
    // Compared before the new value is stored; applying the value read at start-up therefore saves
    // nothing.
    bool changed = m_statics.getTriggeredTimes(DataKeys::SFXEnable) != value;
    m_statics.setTriggeredTimes(DataKeys::SFXEnable, value);
    // Saved at once, so a run that is killed before going to the background keeps it.
    if (changed) m_statics.saveToLocal(false);
    return 1;
}

int QorWise::setBGMStatus(bool on) {
    if (on) {
        postEvent("unmuteBGM", true, Completion());
        // Not forced, so music that is already playing is not started a second time on top.
        // Switching off only mutes it, and when a run begins with music off, "BGM" is first posted
        // here on switching on.
        postEvent("BGM", false, Completion());
    } else {
        postEvent("muteBGM", true, Completion());
    }
    int value = on ? 1 : 0;
    bool changed = m_statics.getTriggeredTimes(DataKeys::BGMEnable) != value;
    m_statics.setTriggeredTimes(DataKeys::BGMEnable, value);
    if (changed) m_statics.saveToLocal(false);
    return 1;
}

bool QorWise::isSFXEnable() {
    return m_statics.getTriggeredTimes(DataKeys::SFXEnable) != 0;
}

bool QorWise::isBGMEnable() {
    return m_statics.getTriggeredTimes(DataKeys::BGMEnable) != 0;
}

// Keeps the present switch under its own key until applyStashedSFXStatus puts it back. _init
// registers only the two switches themselves for saving.
int QorWise::stashSFXStatus() {
    m_statics.setTriggeredTimes(DataKeys::StashedSFX, isSFXEnable() ? 1 : 0);
    return 1;
}

int QorWise::stashBGMStatus() {
    m_statics.setTriggeredTimes(DataKeys::StashedBGM, isBGMEnable() ? 1 : 0);
    return 1;
}

int QorWise::applyStashedSFXStatus() {
    setSFXStatus(m_statics.getTriggeredTimes(DataKeys::StashedSFX) != 0);
    return 1;
}

// Goes through setBGMStatus, so putting music back on also posts its events and saves the change.
int QorWise::applyStashedBGMStatus() {
    setBGMStatus(m_statics.getTriggeredTimes(DataKeys::StashedBGM) != 0);
    return 1;
}
