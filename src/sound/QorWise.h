#pragma once
// The sound layer: the one object through which the game plays sound. It addresses the sound
// engine by event, switch, state and parameter names learnt from the banks' info files,
// loads banks on first use with reference counts, refuses to restart a playing event unless
// forced, hands every end-of-event notice to the engine thread, follows nodes for 3-D sounds
// and keeps the music and effects switches.
//
// Everything here runs on the engine thread; the sound engine's callbacks only queue work.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"
#include "sound/SavedStatics.h"
#include "soundengine/SoundEngine.h"

namespace engine {
class Node;
}

class QorWise {
public:
    using Completion = std::function<void()>;

    // --- the names of the banks (read from their info files) -----------------------------
    struct EventInfo {
        std::set<std::string> switchGroups; // groups that list this event as an owner
        std::set<std::string> stateGroups;
        std::set<std::string> parameters;
        std::string name;
        uint32_t id = 0;
        std::string bankName;
    };
    struct SwitchGroupInfo {
        std::set<std::string> switches;
        uint32_t id = 0;
        std::string name;
        std::vector<std::string> ownerEvents;
    };
    struct StateGroupInfo {
        std::set<std::string> states;
        uint32_t id = 0;
        std::string name;
        std::vector<std::string> ownerEvents;
    };
    struct SwitchInfo {
        uint32_t id = 0;
        std::string name;
        std::string groupName;
    };
    struct StateInfo {
        uint32_t id = 0;
        std::string name;
        std::string groupName;
    };
    struct ParamInfo {
        uint32_t id = 0;
        std::string name;
        std::vector<std::string> ownerEvents;
    };
    struct BankInfo {
        std::string bankName;
        std::string bankFileName;
        std::unordered_map<std::string, EventInfo> events;
        std::unordered_map<std::string, StateGroupInfo> stateGroups;
        std::unordered_map<std::string, SwitchGroupInfo> switchGroups;
        std::unordered_map<std::string, SwitchInfo> switches;
        std::unordered_map<std::string, StateInfo> states;
        std::unordered_map<std::string, ParamInfo> parameters;
    };

    // One line of an info file while it is read.
    struct EventDescription {
        std::string name;
        uint32_t id = 0;
        std::string bankName;
    };
    struct SwitchGroupDescription {
        uint32_t id = 0;
        std::string name;
        std::vector<std::string> owners;
    };
    struct StateGroupDescription {
        uint32_t id = 0;
        std::string name;
        std::vector<std::string> owners;
    };
    struct SwitchDescription {
        uint32_t id = 0;
        std::string name;
        std::string groupName;
    };
    struct StateDescription {
        uint32_t id = 0;
        std::string name;
        std::string groupName;
    };
    struct ParamDescription {
        uint32_t id = 0;
        std::string name;
        std::vector<std::string> owners;
    };

    // The sections of an info file.
    enum TitleType {
        TitleNone = 0,
        TitleEvent = 1,
        TitleSwitchGroup = 2,
        TitleSwitch = 3,
        TitleStateGroup = 4,
        TitleState = 5,
        TitleGameParameter = 6,
    };

    // The counter keys of the music and effects switches; 1 and 2 are saved.
    enum class DataKeys : int {
        None = 0,
        SFXEnable = 1,
        BGMEnable = 2,
        StashedSFX = 3,
        StashedBGM = 4,
    };
    using Counters = qw::tool::SavedStatics<DataKeys, qw::tool::EnumClassHash>;

    // --- what plays ------------------------------------------------------------------------
    struct PlayInfo {
        Completion completion; // may be empty
    };
    struct EventCacheItem {
        std::unordered_map<uint32_t, PlayInfo> plays; // by playing id
    };
    // An event id is here exactly while at least one of its posts is recorded as playing.
    class EventCache {
    public:
        EventCache();
        int addPlayInfoOfEvent(uint32_t eventId, uint32_t playingId, const PlayInfo& playInfo);
        int excuteEndOfEventCallback(uint32_t eventId, uint32_t playingId);
        int removePlayInfoOfEvent(uint32_t eventId, uint32_t playingId);
        bool isPlaying(uint32_t eventId) const { return m_items.count(eventId) != 0; }
        const std::unordered_map<uint32_t, EventCacheItem>& items() const { return m_items; }
        void clear() { m_items.clear(); }

        QorWise* m_owner = nullptr;

    private:
        std::unordered_map<uint32_t, EventCacheItem> m_items;
    };

    struct BankCacheItem {
        BankCacheItem(int refCount, unsigned int bankId, Completion loaded, Completion unloaded);
        uint32_t bankId;     // the id of the bank's name; 0 for banks loaded by loadBank
        int refCount;        // counts retains
        Completion loaded;   // set while an asynchronous load waits
        Completion unloaded; // set while an asynchronous unload waits
    };
    class BankCache {
    public:
        BankCache();
        void cacheBank(const std::string& bankName); // loads the bank once
        int getItemByBankID(uint32_t bankId, BankCacheItem*& item, std::string& bankName);
        void clear(); // releases every cached bank completely
        std::unordered_map<std::string, BankCacheItem>& items() { return m_items; }

        QorWise* m_owner = nullptr;

    private:
        std::unordered_map<std::string, BankCacheItem> m_items;
    };

    struct EmitterInfo {
        engine::Node* node = nullptr; // retained while the entry lives
        Completion completion;
    };
    class EmitterCache {
    public:
        EmitterCache();
        void update(); // moves every emitter to its node's screen position
        std::unordered_map<uint64_t, EmitterInfo>& items() { return m_items; }

        QorWise* m_owner = nullptr;

    private:
        std::unordered_map<uint64_t, EmitterInfo> m_items;
    };

    // --- the instance ----------------------------------------------------------------------
    static QorWise* QW;
    // Creates and starts the layer on first use. Null once a start-up has failed.
    static QorWise* getInstance();
    // Back to the state of a new process (tests): the layer destroyed, caches and the
    // remembered failure forgotten.
    static void destroyInstance();

    virtual bool _init();
    virtual ~QorWise();
    virtual void update(float dt);
    virtual int searchSwitch(const std::string& switchName, std::string& ownerEvent, std::string& groupName,
                             std::string& third);
    virtual int searchState(const std::string& stateName, std::string& ownerEvent, std::string& groupName,
                            std::string& bankName, std::string& fourth);
    virtual int searchParameter(const std::string& parameterName, std::string& ownerEvent);
    virtual int searchEventByID(uint32_t eventId, EventInfo*& event);
    virtual std::string getResourceDirFor_EngineIO_In_MAC_IOS();
    virtual std::string getResourceDirFor_WwiseIO();
    virtual std::vector<std::string> getAllBanksName();
    virtual void splitSTDString(std::string& text, char separator, std::vector<std::string>& pieces);
    virtual void AkWorldPosToAkSoundPos(const engine::Vec3& position, soundengine::Transform& transform);
    virtual void EngineWorldPosToAkWorldPos(const engine::Vec3& in, engine::Vec3& out);
    virtual int setApplicationName(const std::string& name);
    virtual int retainBank(const std::string& bankName, const Completion& loaded);
    virtual int releaseBank(const std::string& bankName, const Completion& unloaded);
    virtual int post3DEvent(const std::string& eventName, engine::Node* node, const Completion& completion);
    virtual int postEvent(const std::string& eventName, bool force, const Completion& completion);
    virtual int postEventBySwitch(const std::string& switchName, bool force, const Completion& completion);
    virtual int postEventByState(const std::string& stateName, bool force, const Completion& completion);
    virtual soundengine::Result stopEvent();
    virtual int setParameter(const std::string& parameterName, float value);
    virtual soundengine::Result applicationDidEnterBackground();
    virtual soundengine::Result applicationWillEnterForeground();
    virtual int stashSFXStatus();
    virtual int stashBGMStatus();
    virtual int applyStashedSFXStatus();
    virtual int applyStashedBGMStatus();
    virtual int setSFXStatus(bool on);
    virtual int setBGMStatus(bool on);
    virtual bool isSFXEnable();
    virtual bool isBGMEnable();
    virtual void loadBank(const std::string& bankName);
    virtual int setSwitch(const std::string& switchName, bool force);
    virtual int setSwitchBySerialNum(const std::string& prefix, long number);
    virtual int setState(const std::string& stateName, bool force);
    virtual int readBankInfo();
    virtual int verifyBankInfo();
    virtual void verifyOwnerEventsExist(BankInfo& bank);
    virtual int postEvent(uint32_t eventId, uint64_t gameObject, bool force, const Completion& completion);
    virtual int setSwitch(const std::string& groupName, const std::string& switchName, uint64_t gameObject);
    virtual int setState(const std::string& groupName, const std::string& stateName);
    virtual bool initWwise();
    virtual int terminateWwise();

    // Two texts would otherwise pick setState(name, force), a pointer being a bool.
    int setState(const char* groupName, const char* stateName) {
        return setState(std::string(groupName), std::string(stateName));
    }

    // The game object of a 3-D event on a node: the same for the same name and node, never 0
    // (no object) or 1 (the listener).
    static uint64_t gameObjectIdFor(const std::string& eventName, const engine::Node* node);
    static uint64_t combineGameObjectId(uint32_t nameHash, uint32_t nodeHash);

    const std::unordered_map<std::string, BankInfo>& bankTable() const { return m_bankTable; }
    const EventCache& eventCache() const { return m_eventCache; }
    BankCache& bankCache() { return m_bankCache; }
    EmitterCache& emitterCache() { return m_emitterCache; }
    Counters& counters() { return m_statics; }
    const std::unordered_set<std::string>& preparedParameters() const { return m_preparedParameters; }

    QorWise(const QorWise&) = delete;
    QorWise& operator=(const QorWise&) = delete;

protected:
    QorWise();

private:
    // The first bank (in bank-table order) whose events hold the name.
    const EventInfo* findEvent(const std::string& eventName) const;
    void readOneBankInfo(const std::string& bankName, const std::string& text);
    void onBankLoaded(uint32_t bankId, soundengine::Result result);
    void onBankUnloaded(uint32_t bankId, soundengine::Result result);
    void onEmitterEnded(uint64_t gameObject);

    // Called on the sound engine's thread; they only hand over to the engine thread.
    static void endOfEventCallback(uint32_t callbackType, soundengine::EventCallbackInfo* info);
    static void endOf3DEventCallback(uint32_t callbackType, soundengine::EventCallbackInfo* info);
    static void bankLoadedCallback(soundengine::BankId bankId, soundengine::Result result, void* cookie);
    static void bankUnloadedCallback(soundengine::BankId bankId, soundengine::Result result, void* cookie);
    static void runOnEngineThread(std::function<void()> function);

    std::unordered_map<std::string, BankInfo> m_bankTable;
    std::unordered_set<std::string> m_preparedParameters;
    EmitterCache m_emitterCache;
    EventCache m_eventCache;
    BankCache m_bankCache;
    Counters m_statics;

    // Process-wide: the resource folders and bank names, found once; the half window size,
    // taken at the first position conversion; whether a start-up has failed.
    static std::string s_engineIODir;
    static std::string s_wwiseIODir;
    static std::vector<std::string> s_bankNames;
    static engine::Size s_halfWindowSize;
    static bool s_startFailed;
};
