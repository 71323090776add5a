#pragma once
// The one manager of every particle node that is playing or still has particles. Its
// scheduler callback, "ParticleSystemManager_update", steps all of them once per frame. It is
// made on first use, and its callback is scheduled again whenever a node joins after the
// engine's scheduler was emptied.

#include <cstdint>
#include <memory>

namespace QLP {

class QParticleSystem;

class ParticleSystemManager {
public:
    static constexpr const char* kUpdateKey = "ParticleSystemManager_update";
    static constexpr uint32_t kInitialCapacity = 32;

    static ParticleSystemManager& Get();

    uint32_t GetCount() const { return m_Count; }
    uint32_t GetCapacity() const { return m_Capacity; }
    QParticleSystem* GetSystem(uint32_t index) const { return m_Systems[index]; }
    bool GetJobsPending() const { return m_JobsPending; }
    // The callback is on the engine's scheduler (scheduled when it is not).
    void EnsureScheduled();

private:
    friend class QParticleSystem;

    ParticleSystemManager();
    void Append(QParticleSystem* system);
    // Moves the last node into the slot; the count drops by one.
    void RemoveAt(uint32_t index);

    std::unique_ptr<QParticleSystem*[]> m_Systems;
    uint32_t m_Count = 0;
    uint32_t m_Capacity = 0;
    bool m_JobsPending = false;
};

} // namespace QLP
