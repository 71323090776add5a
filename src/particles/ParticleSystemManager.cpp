/*
 * Keeps a growable array of pointers to particle systems and registers one scheduler callback that
 * updates them through QParticleSystem's static begin and end steps. The array does not own the
 * systems. Order in it is not kept, because removal fills the gap from the end.
 */
#include "particles/ParticleSystemManager.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "particles/QParticleSystem.h"

namespace QLP {

ParticleSystemManager& ParticleSystemManager::Get() {
    static ParticleSystemManager* manager = new ParticleSystemManager(); // lives as long as the process
    return *manager;
}

ParticleSystemManager::ParticleSystemManager()
    : m_Systems(new QParticleSystem*[kInitialCapacity]), m_Capacity(kInitialCapacity) {
    EnsureScheduled();
}

void ParticleSystemManager::EnsureScheduled() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (!scheduler || scheduler->isScheduled(kUpdateKey, this)) return;
    scheduler->schedule(
        [](float) {
            QParticleSystem::BeginUpdateAll();
            QParticleSystem::EndUpdateAll();
        },
        this, 0.0f, false, kUpdateKey);
}

void ParticleSystemManager::Append(QParticleSystem* system) {
    if (m_Count == m_Capacity) {
        // Doubling keeps repeated appends cheap: 32 slots become 64, then 128.
        const uint32_t capacity = m_Capacity == 0 ? 1 : m_Capacity * 2;
        std::unique_ptr<QParticleSystem*[]> grown(new QParticleSystem*[capacity]);
        std::copy(m_Systems.get(), m_Systems.get() + m_Count, grown.get());
        m_Systems = std::move(grown);
        m_Capacity = capacity;
    }
    m_Systems[m_Count++] = system;
}

void ParticleSystemManager::RemoveAt(uint32_t index) {
    // A loop that removes while counting upwards must look at this index again, as it now holds
    // another system.
    m_Systems[index] = m_Systems[m_Count - 1];
    --m_Count;
}

} // namespace QLP
