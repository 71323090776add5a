#pragma once
// How many particles a system emits in one step: a continuous rate, per second of system time
// or per unit of distance the emitter moves, plus up to four bursts at fixed times of the
// cycle. The settings form one record that sub-emitters copy.

#include <cstdint>

#include "engine/Math.h"
#include "particles/MinMaxCurve.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

enum ParticleSystemEmissionType {
    kEmissionTypeTime = 0,
    kEmissionTypeDistance = 1, // Emit takes any value but 0 as distance
};

struct ParticleSystemEmissionData {
    static constexpr int kMaxNumBursts = 4;

    int32_t m_Type = kEmissionTypeTime;
    MinMaxCurve rate;
    float time0 = 0, time1 = 0, time2 = 0, time3 = 0;
    uint16_t cnt0 = 30, cnt1 = 30, cnt2 = 30, cnt3 = 30;
    uint8_t m_BurstCount = 0; // 4 or more uses all four

    float BurstTime(int i) const;
    uint16_t BurstCount(int i) const;
    float& BurstTimeRef(int i);
    uint16_t& BurstCountRef(int i);
    int NumBursts() const { return m_BurstCount < kMaxNumBursts ? m_BurstCount : kMaxNumBursts; }
};

class EmissionModule : public ParticleSystemModule {
public:
    EmissionModule() : ParticleSystemModule(true) {}

    // A loaded module: a rate scalar not above 0 becomes 0 (curves rebuilt), burst times in use
    // not above 0 become 0.
    void CheckConsistency();
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    // Particles to emit for the step from time fromT to toT (cycle times, toT < fromT when the
    // cycle wrapped) of length dt in a cycle of length: amount holds rate and burst particles,
    // rateCount the rate particles alone. The emission state's fraction carries over; the
    // amount never exceeds maxAmount (the room the caller has).
    static void Emit(const ParticleSystemReadOnlyState& roState, ParticleSystemEmissionState& emissionState,
                     unsigned& amount, unsigned& rateCount, const ParticleSystemEmissionData& data,
                     const engine::Vec3& emitterVelocity, float fromT, float toT, float dt, float length,
                     unsigned maxAmount = 0xFFFFFFFFu);
    // The rate (max side) at a time of the cycle times a duration; 0 for a rate not above 0.
    static float EmissionRateAt(const ParticleSystemEmissionData& data, float length, float time,
                                float duration);

    const ParticleSystemEmissionData& GetEmissionDataRef() const { return m_EmissionData; }
    ParticleSystemEmissionData& GetEmissionData() { return m_EmissionData; }

private:
    ParticleSystemEmissionData m_EmissionData;
};

} // namespace QLP
