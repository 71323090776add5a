// The particle-system document: the settings as top-level members, then each module under its
// key and the renderer last, compiled once for the four transfer classes. Position in the
// document is the only structure the binary form has, so the order below is the format.
#include "particles/ParticleSystemRenderer.h"
#include "particles/ParticleSystemState.h"
#include "particles/QParticleSystem.h"
#include "particles/serialization/JsonRead.h"
#include "particles/serialization/JsonWrite.h"
#include "particles/serialization/StreamedBinaryRead.h"
#include "particles/serialization/StreamedBinaryWrite.h"

namespace QLP {

template <class TransferFunction> void ParticleSystemReadOnlyState::Transfer(TransferFunction& transfer) {
    transfer.TransferField(lengthInSec, "lengthInSec");
    transfer.TransferField(startDelay, "startDelay");
    transfer.TransferField(speed, "speed");
    transfer.TransferField(randomSeed, "randomSeed");
    transfer.TransferField(looping, "looping");
    transfer.TransferField(prewarm, "prewarm");
    transfer.TransferField(playOnAwake, "playOnAwake");
    transfer.TransferField(moveWithTransform, "moveWithTransform");
}

template <class TransferFunction> void ParticleSystemState::Transfer(TransferFunction&) {}

template <class TransferFunction> void ParticleSystemRenderer::Transfer(TransferFunction& transfer) {
    transfer.TransferField(m_Scale, "m_Scale");
    transfer.TransferField(m_RenderMode, "m_RenderMode");
    transfer.TransferField(m_MaxParticleSize, "m_MaxParticleSize");
    transfer.TransferField(m_CameraVelocityScale, "m_CameraVelocityScale");
    transfer.TransferField(m_VelocityScale, "m_VelocityScale");
    transfer.TransferField(m_LengthScale, "m_LengthScale");
    transfer.TransferField(m_SortingFudge, "m_SortingFudge");
    transfer.TransferField(m_NormalDirection, "m_NormalDirection");
    transfer.TransferField(m_SortMode, "m_SortMode");
}

// Each check runs right after its object, writing included: the document gets the values as
// they stood, the node the corrected ones.
template <class TransferFunction> void QParticleSystem::Transfer(TransferFunction& transfer) {
    m_ReadOnlyState->Transfer(transfer);
    m_ReadOnlyState->CheckConsistency();
    m_State->Transfer(transfer);

    transfer.TransferDeepData(m_InitialModule, "InitialModule");
    m_InitialModule.CheckConsistency();
    transfer.TransferDeepData(m_ShapeModule, "ShapeModule");
    m_ShapeModule.CheckConsistency();
    transfer.TransferDeepData(m_EmissionModule, "EmissionModule");
    m_EmissionModule.CheckConsistency();
    transfer.TransferDeepData(*m_SizeModule, "SizeModule");
    transfer.TransferDeepData(*m_RotationModule, "RotationModule");
    transfer.TransferDeepData(*m_ColorModule, "ColorModule");
    transfer.TransferDeepData(*m_UVModule, "UVModule");
    m_UVModule->CheckConsistency();
    transfer.TransferDeepData(*m_VelocityModule, "VelocityModule");
    transfer.TransferDeepData(*m_ForceModule, "ForceModule");
    transfer.TransferDeepData(*m_ExternalForcesModule, "ExternalForcesModule");
    transfer.TransferDeepData(*m_ClampVelocityModule, "ClampVelocityModule");
    m_ClampVelocityModule->CheckConsistency();
    transfer.TransferDeepData(*m_SizeBySpeedModule, "SizeBySpeedModule");
    m_SizeBySpeedModule->CheckConsistency();
    transfer.TransferDeepData(*m_RotationBySpeedModule, "RotationBySpeedModule");
    m_RotationBySpeedModule->CheckConsistency();
    transfer.TransferDeepData(*m_ColorBySpeedModule, "ColorBySpeedModule");
    m_ColorBySpeedModule->CheckConsistency();
    transfer.TransferDeepData(*m_CollisionModule, "CollisionModule");
    transfer.TransferDeepData(*m_SubEmitterModule, "SubEmitterModule");

    transfer.TransferDeepData(*m_Renderer, "ParticleSystemRenderer");
    m_ReadOnlyState->renderScale = m_Renderer->m_Scale;

    // Settings from a text editor may not suit the closed-form update: the node is stepped like
    // any other until it plays again.
    if constexpr (TransferFunction::IsReading() && !TransferFunction::IsBinary())
        m_State->invalidateProcedural = true;
}

#define QLP_INSTANTIATE_SYSTEM_TRANSFER(TransferClass)                                                       \
    template void ParticleSystemReadOnlyState::Transfer<TransferClass>(TransferClass&);                      \
    template void ParticleSystemState::Transfer<TransferClass>(TransferClass&);                              \
    template void ParticleSystemRenderer::Transfer<TransferClass>(TransferClass&);                           \
    template void QParticleSystem::Transfer<TransferClass>(TransferClass&);

QLP_INSTANTIATE_SYSTEM_TRANSFER(JsonRead)
QLP_INSTANTIATE_SYSTEM_TRANSFER(JsonWrite)
QLP_INSTANTIATE_SYSTEM_TRANSFER(StreamedBinaryRead)
QLP_INSTANTIATE_SYSTEM_TRANSFER(StreamedBinaryWrite)

#undef QLP_INSTANTIATE_SYSTEM_TRANSFER

} // namespace QLP
