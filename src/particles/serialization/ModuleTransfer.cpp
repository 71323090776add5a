// Serialization of the sixteen modules, compiled once for the four transfer classes. A module's fields follow
// its "enabled" flag in the same order in both forms; the transfers clamp nothing (the document runs the
// modules' checks).
#include "particles/ClampVelocityModule.h"
#include "particles/CollisionModule.h"
#include "particles/ColorBySpeedModule.h"
#include "particles/ColorModule.h"
#include "particles/EmissionModule.h"
#include "particles/ExternalForcesModule.h"
#include "particles/ForceModule.h"
#include "particles/InitialModule.h"
#include "particles/ParticleSystemModule.h"
#include "particles/RotationBySpeedModule.h"
#include "particles/RotationModule.h"
#include "particles/ShapeModule.h"
#include "particles/SizeBySpeedModule.h"
#include "particles/SizeModule.h"
#include "particles/SubEmitterModule.h"
#include "particles/UVModule.h"
#include "particles/VelocityModule.h"
#include "particles/serialization/JsonRead.h"
#include "particles/serialization/JsonWrite.h"
#include "particles/serialization/StreamedBinaryRead.h"
#include "particles/serialization/StreamedBinaryWrite.h"

namespace QLP {

// The modules call this directly on their own transfer, not through TransferDeepData, so "enabled"
// sits beside a module's other fields instead of in an object of its own.
template <class TransferFunction> void ParticleSystemModule::Transfer(TransferFunction& transfer) {
    transfer.TransferField(enabled, "enabled");
}

template <class TransferFunction> void InitialModule::Transfer(TransferFunction& transfer) {
    // Every system runs this module: a writer stores true whatever the flag held, while a
    // reader still takes what the document says (a missing flag reads off).
    enabled = true;
    ParticleSystemModule::Transfer(transfer);
    // In the binary form these values follow one another with no keys, so swapping two of the
    // lines would still read old buffers, but into the wrong members.
    transfer.TransferDeepData(startLifetime, "startLifetime");
    transfer.TransferDeepData(startSpeed, "startSpeed");
    transfer.TransferDeepData(startColor, "startColor");
    transfer.TransferDeepData(startSize, "startSize");
    transfer.TransferDeepData(startRotation, "startRotation");
    transfer.TransferField(gravityModifier, "gravityModifier");
    transfer.TransferField(inheritVelocity, "inheritVelocity");
    // Taken as it stands in the document; QParticleSystem::Transfer calls this module's
    // CheckConsistency right after the walk, not before.
    transfer.TransferField(maxNumParticles, "maxNumParticles");
}

template <class TransferFunction> void ShapeModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    // The member's own type sets its width in the binary form (sizeof), so changing the type of
    // any member here shifts everything stored after it. The JSON form finds members by key and
    // does not shift.
    transfer.TransferField(type, "type");
    transfer.TransferField(radius, "radius");
    transfer.TransferField(radiusThickness, "radiusThickness");
    transfer.TransferField(angle, "angle");
    transfer.TransferField(length, "length");
    transfer.TransferField(boxX, "boxX");
    transfer.TransferField(boxY, "boxY");
    transfer.TransferField(boxZ, "boxZ");
    transfer.TransferField(randomDirection, "randomDirection");
}

// The counts as a group, then the times, then how many are in use: an entry's count and time
// never sit side by side.
template <class TransferFunction> void EmissionModule::Transfer(TransferFunction& transfer) {
    // Both tables need one key per slot. Raising kMaxNumBursts to 5 without adding keys would
    // still compile and leave a null fifth key, on which the JSON writer would call strlen.
    static const char* const kCountKeys[ParticleSystemEmissionData::kMaxNumBursts] = {"cnt0", "cnt1", "cnt2",
                                                                                      "cnt3"};
    static const char* const kTimeKeys[ParticleSystemEmissionData::kMaxNumBursts] = {"time0", "time1",
                                                                                     "time2", "time3"};
    ParticleSystemModule::Transfer(transfer);
    ParticleSystemEmissionData& data = m_EmissionData;
    transfer.TransferField(data.m_Type, "m_Type");
    transfer.TransferDeepData(data.rate, "rate");
    // Every slot is walked, used or not, which keeps the binary layout the same for any burst
    // count: with m_BurstCount at 2, cnt0 to cnt3 and time0 to time3 are all still stored.
    for (int i = 0; i < ParticleSystemEmissionData::kMaxNumBursts; ++i)
        transfer.TransferField(data.BurstCountRef(i), kCountKeys[i]);
    // Kept as a second loop on purpose of the format: merged with the first, it would give cnt0,
    // time0, cnt1 and so on, and existing buffers would put times into counts.
    for (int i = 0; i < ParticleSystemEmissionData::kMaxNumBursts; ++i)
        transfer.TransferField(data.BurstTimeRef(i), kTimeKeys[i]);
    // Read after the slots, so the loops above cannot depend on it. Nothing here compares it with
    // the number of slots; the module's CheckConsistency runs once this walk is done.
    transfer.TransferField(data.m_BurstCount, "m_BurstCount");
}

template <class TransferFunction> void ClampVelocityModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    // The three axes and the magnitude are all transferred whatever separateAxis says. The flag
    // comes later in the stream, so a binary reader could not choose between them at this point
    // anyway.
    transfer.TransferDeepData(x, "x");
    transfer.TransferDeepData(y, "y");
    transfer.TransferDeepData(z, "z");
    transfer.TransferDeepData(magnitude, "magnitude");
    transfer.TransferField(separateAxis, "separateAxis");
    transfer.TransferField(inWorldSpace, "inWorldSpace");
    transfer.TransferField(multiplyDragByParticleSize, "multiplyDragByParticleSize");
    transfer.TransferField(multiplyDragByParticleVelocity, "multiplyDragByParticleVelocity");
    transfer.TransferField(dampen, "dampen");
    // Stands after the flags, apart from the other nested values; moving it up beside them would
    // change the binary format.
    transfer.TransferDeepData(drag, "drag");
}

// The placeholder stands where the module's settings would go: written as true (one byte 1),
// and on reading taken and dropped, whatever it holds or whether it is there at all.
template <class TransferFunction> void CollisionModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    // A local, because TransferField needs something to refer to; a reader overwrites it and the
    // value ends with the call, so the module itself keeps nothing.
    bool placeholder = true;
    // The text is the member's name in written JSON, so editing it changes that output but not the
    // binary form. A binary reader must still take the byte, or the fields of SubEmitterModule,
    // next in the system's walk, would start one byte early.
    transfer.TransferField(placeholder, "TODO: CollisionModule::Transfer");
}

template <class TransferFunction> void SizeModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    // RotationModule uses the same key without a clash, since QParticleSystem::Transfer gives each
    // module a nested object of its own.
    transfer.TransferDeepData(curve, "curve");
}

template <class TransferFunction> void RotationModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    // The layout equals SizeModule's, so in a binary buffer only the position tells the two apart.
    transfer.TransferDeepData(curve, "curve");
}

template <class TransferFunction> void ColorModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    // When a JSON document lacks this member the nested value is still walked, against a null, so
    // its old contents are replaced by zeros rather than kept.
    transfer.TransferDeepData(gradient, "gradient");
}

template <class TransferFunction> void UVModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.TransferDeepData(frameOverTime, "frameOverTime");
    // A JSON document without the tile counts leaves 0 in both at this point;
    // QParticleSystem::Transfer calls this module's CheckConsistency straight afterwards.
    transfer.TransferField(tilesX, "tilesX");
    transfer.TransferField(tilesY, "tilesY");
    transfer.TransferField(animationType, "animationType");
    transfer.TransferField(rowIndex, "rowIndex");
    transfer.TransferField(cycles, "cycles");
    transfer.TransferField(randomRow, "randomRow");
}

template <class TransferFunction> void VelocityModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    // QParticleSystem::Transfer makes no CheckConsistency call for this module, nor for
    // ForceModule and ExternalForcesModule, so a limit added to their fields would also need a
    // call there.
    transfer.TransferDeepData(x, "x");
    transfer.TransferDeepData(y, "y");
    transfer.TransferDeepData(z, "z");
    transfer.TransferField(inWorldSpace, "inWorldSpace");
}

template <class TransferFunction> void ForceModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.TransferDeepData(x, "x");
    transfer.TransferDeepData(y, "y");
    transfer.TransferDeepData(z, "z");
    transfer.TransferField(inWorldSpace, "inWorldSpace");
    // The fields before this one match VelocityModule's in order and keys; this flag is the extra
    // one and comes last.
    transfer.TransferField(randomizePerFrame, "randomizePerFrame");
}

template <class TransferFunction> void ExternalForcesModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    // The JSON reader overwrites every field, so a document that enables the module but leaves
    // this out gets 0, not the value the module held before.
    transfer.TransferField(multiplier, "multiplier");
}

// The by-speed modules share one layout: the curve or gradient, then the speed range.
template <class TransferFunction> void SizeBySpeedModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.TransferDeepData(curve, "curve");
    // Has no fixed offset of its own in the binary form: it starts wherever the curve's last byte
    // ended, so it can be reached only by reading the curve first.
    transfer.TransferDeepData(range, "range");
}

template <class TransferFunction> void RotationBySpeedModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.TransferDeepData(curve, "curve");
    // As with the other two by-speed modules, the range is checked only after the whole module has
    // been transferred, when QParticleSystem::Transfer calls CheckConsistency.
    transfer.TransferDeepData(range, "range");
}

template <class TransferFunction> void ColorBySpeedModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.TransferDeepData(gradient, "gradient");
    transfer.TransferDeepData(range, "range");
}

template <class TransferFunction> void SubEmitterModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    // This is the last module in the system's walk, so in a binary buffer the renderer's m_Scale
    // begins right after this value.
    transfer.TransferField(subEmitterType, "subEmitterType");
}

// The Transfer bodies are visible only in this source file, so other sources can link only to the
// instantiations listed here. A new module needs a line in this list, and a new transfer class
// needs a use of the macro below; forgetting either shows up as an undefined symbol at link time.
#define QLP_INSTANTIATE_MODULE_TRANSFER(TransferClass)                                                       \
    template void ParticleSystemModule::Transfer<TransferClass>(TransferClass&);                             \
    template void InitialModule::Transfer<TransferClass>(TransferClass&);                                    \
    template void ShapeModule::Transfer<TransferClass>(TransferClass&);                                      \
    template void EmissionModule::Transfer<TransferClass>(TransferClass&);                                   \
    template void ClampVelocityModule::Transfer<TransferClass>(TransferClass&);                              \
    template void CollisionModule::Transfer<TransferClass>(TransferClass&);                                  \
    template void SizeModule::Transfer<TransferClass>(TransferClass&);                                       \
    template void RotationModule::Transfer<TransferClass>(TransferClass&);                                   \
    template void ColorModule::Transfer<TransferClass>(TransferClass&);                                      \
    template void UVModule::Transfer<TransferClass>(TransferClass&);                                         \
    template void VelocityModule::Transfer<TransferClass>(TransferClass&);                                   \
    template void ForceModule::Transfer<TransferClass>(TransferClass&);                                      \
    template void ExternalForcesModule::Transfer<TransferClass>(TransferClass&);                             \
    template void SizeBySpeedModule::Transfer<TransferClass>(TransferClass&);                                \
    template void RotationBySpeedModule::Transfer<TransferClass>(TransferClass&);                            \
    template void ColorBySpeedModule::Transfer<TransferClass>(TransferClass&);                               \
    template void SubEmitterModule::Transfer<TransferClass>(TransferClass&);

// These must stay below the definitions and inside the namespace. ParticleDocument runs a system
// through each of the four classes, so none can be dropped.
QLP_INSTANTIATE_MODULE_TRANSFER(JsonRead)
QLP_INSTANTIATE_MODULE_TRANSFER(JsonWrite)
QLP_INSTANTIATE_MODULE_TRANSFER(StreamedBinaryRead)
QLP_INSTANTIATE_MODULE_TRANSFER(StreamedBinaryWrite)

#undef QLP_INSTANTIATE_MODULE_TRANSFER

} // namespace QLP
