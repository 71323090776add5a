// Switches, states and game parameters by name, and 3-D events that follow a node.

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "sound/QorWise.h"

namespace {
// Sets switches, states and parameters by name and posts the event that owns them, and runs 3-D
// events on game objects of their own. Names are resolved through the bank tables, and the plain
// calls act on game object 1, which also serves as the listener. A 3-D event registers a game
// object, retains its node and stays in the emitter cache until its end notice; meanwhile
// EmitterCache::update passes on the node's position. The end notice is handed to the engine
// thread before it touches the cache.
constexpr uint64_t kMainGameObject = 1;

uint32_t hashText(const std::string& text) {
    uint32_t hash = 2166136261u; // FNV-1a
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Shifts and a multiplication spread the address bits, as aligned addresses differ little in their
// low bits; the last step folds 64 bits into 32.
uint32_t hashAddress(const void* address) {
    uint64_t x = reinterpret_cast<uintptr_t>(address);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    return static_cast<uint32_t>(x ^ (x >> 32));
}
} // namespace

// --- switches, states, parameters ----------------------------------------------------------

int QorWise::setSwitch(const std::string& groupName, const std::string& switchName, uint64_t gameObject) {
    soundengine::setSwitch(groupName.c_str(), switchName.c_str(), gameObject);
    return 1;
}

int QorWise::setState(const std::string& groupName, const std::string& stateName) {
    soundengine::setState(groupName.c_str(), stateName.c_str());
    return 1;
}

int QorWise::postEventBySwitch(const std::string& switchName, bool force, const Completion& completion) {
    if (switchName.empty()) return 0;
    std::string ownerEvent, groupName, third;
    if (!searchSwitch(switchName, ownerEvent, groupName, third)) return 0;
    // The switch is set before the event is posted, so the event starts with the new value. The
    // result is 1 even when no owner event exists, and completion is then not used.
    setSwitch(groupName, switchName, kMainGameObject);
    if (!ownerEvent.empty()) postEvent(ownerEvent, force, completion);
    return 1;
}

int QorWise::setSwitch(const std::string& switchName, bool force) {
    return postEventBySwitch(switchName, force, Completion());
}

int QorWise::setSwitchBySerialNum(const std::string& prefix, long number) {
    // Prefix "Level" with number 3 selects the switch "Level3"; its owner event is posted with
    // force.
    return setSwitch(prefix + std::to_string(number), true);
}

int QorWise::postEventByState(const std::string& stateName, bool force, const Completion& completion) {
    if (stateName.empty()) return 0;
    std::string ownerEvent, groupName, bankName, fourth;
    searchState(stateName, ownerEvent, groupName, bankName, fourth); // not found: all stay empty
    m_bankCache.cacheBank(bankName);
    setState(groupName, stateName);
    if (!ownerEvent.empty()) postEvent(ownerEvent, force, completion);
    return 1;
}

int QorWise::setState(const std::string& stateName, bool force) {
    return postEventByState(stateName, force, Completion());
}

int QorWise::setParameter(const std::string& parameterName, float value) {
    if (parameterName.empty()) return 0;
    // The owner event is posted only on the first use of a name, without force. The name is
    // remembered even if no owner was found, so the search is not repeated.
    if (!m_preparedParameters.count(parameterName)) {
        std::string ownerEvent;
        searchParameter(parameterName, ownerEvent);
        if (!ownerEvent.empty()) postEvent(ownerEvent, false, Completion());
        m_preparedParameters.insert(parameterName);
    }
    soundengine::setParameter(parameterName.c_str(), value, kMainGameObject, 0, soundengine::kCurveLinear,
                              false);
    return 1;
}

// --- 3-D events ----------------------------------------------------------------------------

uint64_t QorWise::combineGameObjectId(uint32_t nameHash, uint32_t nodeHash) {
    uint32_t s = 0;
    s ^= nameHash + 0x9E3779B9u + (s << 6) + (s >> 2);
    s ^= nodeHash + 0x9E3779B9u + (s << 6) + (s >> 2);
    uint64_t id = s;
    // 0 is no game object and 1 is the listener: move those two out of the way.
    if (id <= kMainGameObject) id |= uint64_t(1) << 32;
    return id;
}

uint64_t QorWise::gameObjectIdFor(const std::string& eventName, const engine::Node* node) {
    return combineGameObjectId(hashText(eventName), hashAddress(node));
}

int QorWise::post3DEvent(const std::string& eventName, engine::Node* node, const Completion& completion) {
    if (!node) {
        engine::log("【Sound】3-D event \"%s\" without a node: not posted", eventName.c_str());
        return 1;
    }
    const EventInfo* event = findEvent(eventName);
    if (!event) return 1;
    m_bankCache.cacheBank(event->bankName);
    uint64_t gameObject = gameObjectIdFor(eventName, node);
    auto& emitters = m_emitterCache.items();
    // The same event already running on this node is left alone, and the new completion is
    // dropped.
    if (emitters.count(gameObject)) return 1;
    soundengine::registerGameObject(gameObject);
    soundengine::addListener(gameObject, kMainGameObject);
    // The retain keeps the node valid for update, and keeps its address, part of the id, from
    // being reused meanwhile.
    node->retain();
    emitters[gameObject] = EmitterInfo{node, completion};
    soundengine::PlayingId playingId =
        soundengine::postEvent(eventName.c_str(), gameObject, soundengine::kCallbackEndOfEvent,
                               &QorWise::endOf3DEventCallback, nullptr);
    // A failed post brings no end notice, so the listener, registration, retain and entry are
    // undone here. The completion is not called.
    if (playingId == soundengine::kInvalidPlayingId) {
        soundengine::removeListener(gameObject, kMainGameObject);
        soundengine::unregisterGameObject(gameObject);
        node->release();
        emitters.erase(gameObject);
    }
    return 1;
}

void QorWise::endOf3DEventCallback(uint32_t /*callbackType*/, soundengine::EventCallbackInfo* info) {
    if (!info) return;
    uint64_t gameObject = info->gameObject;
    // Only the id is captured, so the queued function does not depend on info. QW is tested when
    // it runs, as the layer may be gone by then.
    runOnEngineThread([gameObject] {
        if (QW) QW->onEmitterEnded(gameObject);
    });
}

void QorWise::onEmitterEnded(uint64_t gameObject) {
    auto& emitters = m_emitterCache.items();
    auto it = emitters.find(gameObject);
    if (it == emitters.end()) return;
    // Copied because the completion may erase its own entry. The entry is still cached while it
    // runs, so posting the same event on the same node from there does nothing.
    Completion completion = it->second.completion;
    if (completion) completion();
    it = emitters.find(gameObject); // the completion may have changed the cache
    if (it != emitters.end()) {
        engine::Node* node = it->second.node;
        // Erased before the release, which may destroy the node, so the cache holds no dead
        // pointer.
        emitters.erase(it);
        if (node) node->release();
    }
    soundengine::removeListener(gameObject, kMainGameObject);
    soundengine::unregisterGameObject(gameObject);
}

QorWise::EmitterCache::EmitterCache() {
    m_items.max_load_factor(1.0f);
}

// Relies on post3DEvent storing no null node and on m_owner being set. Entries must not be added
// or removed during the loop.
void QorWise::EmitterCache::update() {
    for (auto& entry : m_items) {
        engine::Vec2 world = entry.second.node->convertToWorldSpaceAR(engine::Vec2::ZERO);
        engine::Vec3 enginePosition(world.x, world.y, 0);
        engine::Vec3 soundPosition;
        m_owner->EngineWorldPosToAkWorldPos(enginePosition, soundPosition);
        soundengine::Transform transform;
        m_owner->AkWorldPosToAkSoundPos(soundPosition, transform);
        soundengine::setPosition(entry.first, transform);
    }
}

void QorWise::EngineWorldPosToAkWorldPos(const engine::Vec3& in, engine::Vec3& out) {
    // A negative width marks the size as not yet taken. With a 1280 by 720 window, (640, 360) maps
    // to (0, 0) and (1280, 0) to (640, -360).
    if (s_halfWindowSize.width < 0) s_halfWindowSize = engine::Director::getInstance()->getWinSize() * 0.5f;
    out = engine::Vec3(in.x - s_halfWindowSize.width, in.y - s_halfWindowSize.height, in.z);
}

void QorWise::AkWorldPosToAkSoundPos(const engine::Vec3& position, soundengine::Transform& transform) {
    // The two direction vectors are fixed, so a node's rotation has no effect on its sound.
    transform.set({0, 1, 0}, {0, 0, 1}, {position.x, position.y, position.z});
}
