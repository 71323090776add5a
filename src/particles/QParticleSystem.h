/*
 * Gathers the interface of a particle node: engine callbacks, texture and material handling, play
 * control, the simulation passes, scene-file properties and access to the modules. The passes are
 * static and are handed the node, its settings, its state and a particle store as separate
 * arguments, which shows in each signature what a pass may change. Scene properties reach the
 * modules through methods generated by the QLP_ macros and take effect when a pass next reads
 * them. Modules, states and quads belong to the node, while the texture and the material are
 * shared with others and only retained.
 */
#pragma once
// The scene node that owns one particle effect: its settings and run-time state, its modules,
// its two particle stores, its texture or material and its quad buffer. It simulates only
// through the one ParticleSystemManager, which steps every playing node each frame, and draws
// through its ParticleSystemRenderer. Particle nodes nest: play, stop and clear reach child
// particle nodes as a group.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/CustomCommand.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/RenderTypes.h"
#include "engine/TextureProtocol.h"
#include "particles/ClampVelocityModule.h"
#include "particles/CollisionModule.h"
#include "particles/ColorBySpeedModule.h"
#include "particles/ColorModule.h"
#include "particles/EmissionModule.h"
#include "particles/ExternalForcesModule.h"
#include "particles/ForceModule.h"
#include "particles/IEditorNodeLoadListener.h"
#include "particles/InitialModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemRenderer.h"
#include "particles/ParticleSystemState.h"
#include "particles/RotationBySpeedModule.h"
#include "particles/RotationModule.h"
#include "particles/ShapeModule.h"
#include "particles/SizeBySpeedModule.h"
#include "particles/SizeModule.h"
#include "particles/SubEmitterModule.h"
#include "particles/SubModule.h"
#include "particles/TransferData.h"
#include "particles/UVModule.h"
#include "particles/VelocityModule.h"

namespace engine {
// This header uses these three only through pointers, so a forward declaration is enough.
class Material;
class SpriteFrame;
class Texture2D;
} // namespace engine

namespace QLP {

class ParticleSystemRenderer;
// This type and the next appear only as reference parameters of RecordEmit and Emit, which needs
// no definition here.
struct ParticleSystemSubEmitterData;
struct SubEmitterEmitCommand;

// Lifetime follows the engine's reference count, and being listed in the manager does not keep a
// node alive, so the node must take itself off that list before it goes. The constructor makes the
// modules, so their accessors already work before init() has run.
class QParticleSystem : public engine::Node, public engine::TextureProtocol, public IEditorNodeLoadListener {
public:
    static QParticleSystem* create();
    QParticleSystem();
    ~QParticleSystem() override;

    bool init() override;
    std::string getDescription() const override { return "QParticleSystem"; }

    // --- engine notifications --------------------------------------------------------------
    void onEditorNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    void setVisible(bool visible) override;
    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    // The material path's draw, run by the engine's renderer.
    void onDraw();

    // --- texture, frame and blend ----------------------------------------------------------
    void setBlendFunc(const engine::BlendFunc& blendFunc) override;
    // May differ from the function last passed to setBlendFunc, since updateBlendFunc replaces
    // premultiplied blending when the texture's colours are not premultiplied.
    const engine::BlendFunc& getBlendFunc() const override { return m_BlendFunc; }
    void setTexture(engine::Texture2D* texture) override;
    // Hands out the held pointer without adding a reference, so a caller that keeps it beyond the
    // next texture change has to retain it.
    engine::Texture2D* getTexture() const override { return m_Texture; }
    // Called after a change of blend function and after a change of texture, since the right
    // function depends on both. An override therefore replaces the premultiplied check on both
    // routes.
    virtual void updateBlendFunc();
    // Passes on the frame's rect, rotation, offset and original size, so that a packed and trimmed
    // image can be placed where the untrimmed one would be. Null releases the texture.
    void setDisplayFrame(engine::SpriteFrame* frame);
    void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                            const engine::Vec2& offset, const engine::Size& untrimmedSize);
    // Picks the path of the next draw(): the material through a custom command, or the texture
    // through the quad buffer. It loads nothing and leaves the corner coordinates as they are.
    void setUseMaterialFile(bool use) { m_UseMaterialFile = use; }
    bool getUseMaterialFile() const { return m_UseMaterialFile; }
    // Loads the material; a file that does not load leaves none.
    void setMaterialFile(const std::string& file);
    // Answers the name last asked for, even when its load failed; getMaterial tells whether there
    // is a material to draw with.
    const std::string& getMaterialFile() const { return m_MaterialFile; }
    engine::Material* getMaterial() const { return m_Material; }
    // Grows the quad buffer to n zeroed quads (capacity 0 and no buffer when that fails).
    void allocMemory(int n);
    // The address can change, or become null, when allocMemory grows the buffer, so fetch it again
    // after such a call instead of keeping it.
    engine::V3F_C4B_T2F_Quad* getQuads() const { return m_Quads.get(); }
    // Counted in quads, not bytes. It can exceed the number of live particles, because the buffer
    // does not shrink with them.
    int getQuadCapacity() const { return m_QuadCapacity; }
    // Set when premultiplied blending meets a premultiplied texture; fading then has to scale the
    // colour channels along with alpha.
    bool getOpacityModifyRGB() const { return m_OpacityModifyRGB; }
    // While this is false the four trim factors are 1, so a builder of quads can leave them out of
    // its sums.
    bool isTrimmed() const { return m_Trimmed; }
    // The vertical pair is measured against the width too, so the factors carry the aspect ratio:
    // a whole 64x32 image gives 1, 1, 0.5, 0.5.
    const float* getTrimFactors() const { return m_TrimFactors; } // left, right, bottom, top
    // Left-bottom, right-bottom, left-top, right-top.
    const engine::Tex2F* getCornerTexCoords() const { return m_CornerTexCoords; }

    // --- playing and the manager ------------------------------------------------------------
    void AddToManager();
    // Called from both onExit and the destructor, so a node that left the stage and is then
    // destroyed goes through it twice; the second call must do no harm.
    void RemoveFromManager();
    int GetManagerIndex() const { return m_ManagerIndex; }
    void Play(bool withChildren = true);
    void Stop();
    void Clear(bool updateBounds = true);
    void KeepUpdating();
    void AwakeFromLoad();
    // Reports the play flag alone. Whether particles are left is a separate question, which
    // GetParticleCount answers.
    bool IsPlaying() const { return m_State->playing; }
    float GetLengthInSec() const { return m_ReadOnlyState->lengthInSec; }
    bool GetLoop() const { return m_ReadOnlyState->looping; }
    QParticleSystem* FindGroupRoot();
    void PlayTree();
    void StopTree();
    void ClearTree();
    // Used by setVisible when it hides a node with playOnAwake set; showing the node calls
    // AwakeFromLoadTree and then PlayTree, so the effect starts over together with its children.
    void StopAndClearTree();
    void AwakeFromLoadTree();
    // The Group calls climb to the root first and work down from there, so calling one on a child
    // also reaches its parent and siblings. The answer of FindGroupRoot is used without a null
    // test, so it has to be a node in every case.
    void PlayGroup() { FindGroupRoot()->PlayTree(); }
    void StopGroup() { FindGroupRoot()->StopTree(); }
    void ClearGroup() { FindGroupRoot()->ClearTree(); }
    void StopAndClearGroup() { FindGroupRoot()->StopAndClearTree(); }
    void AwakeFromLoadGroup() { FindGroupRoot()->AwakeFromLoadTree(); }

    // --- the document ------------------------------------------------------------------------
    // The settings, the sixteen modules and the renderer in the document's order, each checked
    // after it is moved (a writer stores the values from before the check). A JSON read also
    // keeps the node off the closed-form update until it plays again. See
    // serialization/ParticleDocument.h for reading and writing whole texts and buffers.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    // The frame: preparation, simulation and end-of-frame passes over every managed node.
    static void BeginUpdateAll();
    static void EndUpdateAll();
    static void SyncJobs();
    // The settings come in as const and the state does not: through these parameters a pass can
    // advance the run but not edit the effect. Both are expected to be those of the node given
    // beside them.
    static void Update0(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                        ParticleSystemState& state, float dt);
    static void Update1(QParticleSystem& system, ParticleSystemParticles& ps, float dt);
    static void Update2(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                        ParticleSystemState& state);

    // --- the simulation step -----------------------------------------------------------------
    static void Update1Incremental(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                                   ParticleSystemState& state, ParticleSystemParticles& ps,
                                   unsigned fromIndex, float dt);
    // The first index limits the work to the particles from there on, so ones added at the end of
    // the store can be brought up to date without stepping the older ones again.
    static void UpdateModulesIncremental(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                                         ParticleSystemState& state, ParticleSystemParticles& ps,
                                         unsigned fromIndex, float dt);
    // Takes an end index as well, unlike the post-simulation pass, so this stage can be run over a
    // slice of the store.
    static void UpdateModulesPreSimulationIncremental(QParticleSystem& system,
                                                      const ParticleSystemReadOnlyState& roState,
                                                      ParticleSystemState& state, ParticleSystemParticles& ps,
                                                      unsigned fromIndex, unsigned toIndex, float dt);
    static void UpdateModulesPostSimulationIncremental(QParticleSystem& system,
                                                       const ParticleSystemReadOnlyState& roState,
                                                       ParticleSystemState& state,
                                                       ParticleSystemParticles& ps, unsigned fromIndex,
                                                       float dt);
    // Whether the initial module is the only one that runs before the integration.
    static bool OnlyInitialBeforeIntegration(const QParticleSystem& system);
    // Every lifetime of [from, count) stepped by dt; true when one ran out.
    static bool StepLifetimes(ParticleSystemParticles& ps, size_t fromIndex, size_t count, float dt);
    // The particles of [from, count) whose lifetime ran out killed, each replaced by the last
    // one; count and the store shrink to the survivors.
    static void RemoveDead(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state,
                           ParticleSystemParticles& ps, size_t fromIndex, size_t& count);
    static void SimulateParticles(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state,
                                  ParticleSystemParticles& ps, unsigned fromIndex, float dt);
    // The count is a reference because a kill shortens the store. As the last particle fills the
    // gap, killing index 1 of 5 puts particle 4 at index 1, so a loop that walks upwards has to
    // look at index 1 again before it moves on.
    static void KillParticle(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state,
                             ParticleSystemParticles& ps, size_t index, size_t& particleCount);
    // The node is const and the emission state is a parameter of its own, so whatever carries over
    // from one step to the next is kept in the state passed in.
    static unsigned EmitFromModules(const QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                                    ParticleSystemEmissionState& emissionState, unsigned& rateCount,
                                    const engine::Vec3& emitterVelocity, float fromT, float toT, float dt);
    // The default maxAmount is the largest 32-bit unsigned value, which in effect means no limit.
    static unsigned EmitFromData(const ParticleSystemReadOnlyState& roState,
                                 ParticleSystemEmissionState& emissionState, unsigned& rateCount,
                                 const ParticleSystemEmissionData& emissionData,
                                 const engine::Vec3& emitterVelocity, float fromT, float toT, float dt,
                                 float length, unsigned maxAmount = 0xFFFFFFFFu);
    static void StartParticles(QParticleSystem& system, ParticleSystemParticles& ps, float prevT, float t,
                               float dt, unsigned rateCount, unsigned amountOfParticlesToEmit,
                               float remainingSteps);
    static size_t AddNewParticles(QParticleSystem& system, ParticleSystemParticles& ps,
                                  size_t newParticleCount);
    size_t LimitParticleCount(size_t requestSize) const;
    static void StartModules(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                             ParticleSystemState& state, const ParticleSystemEmissionState& emissionState,
                             const engine::Vec3& emitterVelocity, const engine::Mat4& matrix,
                             ParticleSystemParticles& ps, size_t fromIndex, float dt, float t,
                             unsigned rateCount, float remainingSteps);
    bool GetIsDistanceEmitter() const;

    // --- sub-emitters ---------------------------------------------------------------------------
    // Moves the particles a parent sent (the staging store) into the main store.
    static void AddStagingBuffer(QParticleSystem& system);
    // Lists the node's visible particle children with an enabled sub-emitter module, by type,
    // for this frame, and makes them sub-emitters (they stop emitting by themselves).
    static void SetupSubEmitters(QParticleSystem& system, ParticleSystemState& state);
    // One event of the parent's particle particleIndex: the child's emission for [t0, t0 + dt]
    // of a cycle of length, emitted at once with the values the child inherits.
    static void RecordEmit(ParticleSystemEmissionState& emissionState,
                           const ParticleSystemSubEmitterData& data,
                           const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                           const ParticleSystemParticles& ps, int subEmitterType, int subEmitterIndex,
                           size_t particleIndex, float t0, float dt, float length);
    // Starts the command's particles in the child's staging store, its shape pointing along the
    // parent particle's motion.
    static void Emit(QParticleSystem& child, const SubEmitterEmitCommand& command);
    // A particle's world position and world velocity (animated velocity included).
    static void CalculatePositionAndVelocity(engine::Vec3& position, engine::Vec3& velocity,
                                             const ParticleSystemReadOnlyState& roState,
                                             const ParticleSystemState& state,
                                             const ParticleSystemParticles& ps, size_t index);

    // --- bounds -----------------------------------------------------------------------------------
    // Whether the bounds may be predicted from the settings instead of the particles.
    static bool CheckSupportsProcedural(const QParticleSystem& system);
    // Node and store are const here: the bounds go into the state.
    static void UpdateBounds(const QParticleSystem& system, const ParticleSystemParticles& ps,
                             ParticleSystemState& state);

    // --- properties set from scene files -------------------------------------------------------
    // Each setter writes straight into its module or setting and restarts nothing. Curves,
    // gradients and bursts come and go as scene-file records.
    void TransferMinMaxCurveFromData(MinMaxCurve& curve, const MinMaxCurveData& data) const;
    // In each pair, FromData fills the module's form from the scene-file record and ToData fills
    // the record from the module's form; the const argument is the source.
    void TransferMinMaxCurveToData(const MinMaxCurve& curve, MinMaxCurveData& data) const;
    void TransferMinMaxGradientFromData(MinMaxGradient& gradient, const MinMaxGradientData& data) const;
    void TransferMinMaxGradientToData(const MinMaxGradient& gradient, MinMaxGradientData& data) const;
    void TransferEmissionFromData(ParticleSystemEmissionData& emission, const EmissionData& data) const;
    void TransferEmissionToData(const ParticleSystemEmissionData& emission, EmissionData& data) const;

// Makes a set method that assigns and does nothing more: QLP_SETTER(Speed, float,
// m_ReadOnlyState->speed) becomes setSpeed(float). The field text is pasted in as it stands, so it
// may go through a pointer or a call, as with GetEmissionData().m_Type, provided it names
// something assignable.
#define QLP_SETTER(Name, Type, field)                                                                        \
    void set##Name(Type value) {                                                                             \
        field = value;                                                                                       \
    }
// Adds a getter that answers by value, for properties that are read back as well as written.
#define QLP_VALUE(Name, Type, field)                                                                         \
    QLP_SETTER(Name, Type, field)                                                                            \
    Type get##Name() const {                                                                                 \
        return field;                                                                                        \
    }
// Takes the scene-file record, not a MinMaxCurve. The conversion is left to
// TransferMinMaxCurveFromData, so the curve properties share one way in.
#define QLP_CURVE_SETTER(Name, field)                                                                        \
    void set##Name(const MinMaxCurveData& data) {                                                            \
        TransferMinMaxCurveFromData(field, data);                                                            \
    }
// The getter builds a new record on each call; editing that record changes nothing on the node
// until it is passed to the set method.
#define QLP_CURVE(Name, field)                                                                               \
    QLP_CURVE_SETTER(Name, field)                                                                            \
    MinMaxCurveData get##Name() const {                                                                      \
        MinMaxCurveData data;                                                                                \
        TransferMinMaxCurveToData(field, data);                                                              \
        return data;                                                                                         \
    }
// Both colours get the default value before the transfer, so the record holds defined colours even
// if the transfer fills in only one of them.
#define QLP_GRADIENT(Name, field)                                                                            \
    void set##Name(const MinMaxGradientData& data) {                                                         \
        TransferMinMaxGradientFromData(field, data);                                                         \
    }                                                                                                        \
    MinMaxGradientData get##Name() const {                                                                   \
        MinMaxGradientData data;                                                                             \
        data.minColor = data.maxColor = engine::Color4B();                                                   \
        TransferMinMaxGradientToData(field, data);                                                           \
        return data;                                                                                         \
    }
// The getter hands back a reference into the module, not a copy, so the value seen through it
// follows later changes and lasts as long as the module. The two ends are stored as given, without
// being put in order.
#define QLP_RANGE(Name, field)                                                                               \
    void set##Name(const engine::Vec2& value) {                                                              \
        field = value;                                                                                       \
    }                                                                                                        \
    const engine::Vec2& get##Name() const {                                                                  \
        return field;                                                                                        \
    }
// The five inherit switches are selected by a flag argument, so they go through SetInherit and
// GetInherit instead of a field. QLP_INHERIT(InheritSize, kInheritSize) makes
// setSubEmitterModuleInheritSize and its getter.
#define QLP_INHERIT(Name, flag)                                                                              \
    void setSubEmitterModule##Name(bool on) {                                                                \
        m_SubEmitterModule->SetInherit(flag, on);                                                            \
    }                                                                                                        \
    bool getSubEmitterModule##Name() const {                                                                 \
        return m_SubEmitterModule->GetInherit(flag);                                                         \
    }

    // These settings get set methods only; length and looping are read back through GetLengthInSec
    // and GetLoop, and all of them through GetReadOnlyState. PlayOnAwake also decides whether
    // setVisible restarts the effect. UseLocalSpace is stored in moveWithTransform as it is,
    // without inversion.
    QLP_SETTER(LengthInSec, float, m_ReadOnlyState->lengthInSec)
    QLP_SETTER(StartDelay, float, m_ReadOnlyState->startDelay)
    QLP_SETTER(Speed, float, m_ReadOnlyState->speed)
    QLP_SETTER(RandomSeed, uint32_t, m_ReadOnlyState->randomSeed)
    QLP_SETTER(Looping, bool, m_ReadOnlyState->looping)
    QLP_SETTER(Prewarm, bool, m_ReadOnlyState->prewarm)
    QLP_SETTER(ScalingMode, int32_t, m_ReadOnlyState->scalingMode)
    QLP_SETTER(PlayOnAwake, bool, m_ReadOnlyState->playOnAwake)
    QLP_SETTER(UseLocalSpace, bool, m_ReadOnlyState->moveWithTransform)

    QLP_CURVE_SETTER(InitialModuleLifetime, m_InitialModule.startLifetime)
    QLP_CURVE_SETTER(InitialModuleSpeed, m_InitialModule.startSpeed)
    QLP_CURVE_SETTER(InitialModuleSize, m_InitialModule.startSize)
    QLP_CURVE_SETTER(InitialModuleRotation, m_InitialModule.startRotation)
    void setInitialModuleColor(const MinMaxGradientData& data) {
        // Written out by hand because QLP_GRADIENT would add a getter as well, and the initial
        // module's properties are write-only.
        TransferMinMaxGradientFromData(m_InitialModule.startColor, data);
    }
    // Plain numbers, unlike the four start curves above, so they are assigned directly and need no
    // transfer.
    QLP_SETTER(InitialModuleGravityModifier, float, m_InitialModule.gravityModifier)
    QLP_SETTER(InitialModuleInheritVelocity, float, m_InitialModule.inheritVelocity)
    QLP_SETTER(InitialModuleMaxNumParticles, int32_t, m_InitialModule.maxNumParticles)

    QLP_SETTER(EmissionModuleEnabled, bool, m_EmissionModule.enabled)
    QLP_SETTER(EmissionModuleType, int32_t, m_EmissionModule.GetEmissionData().m_Type)
    QLP_CURVE_SETTER(EmissionModuleRate, m_EmissionModule.GetEmissionData().rate)
    // Also grows the quad buffer for the particles the bursts and rate can keep alive.
    void setEmissionModuleBurstData(const EmissionData& data);

    // Each dimension has a field of its own, so a change of type leaves radius, angle and box
    // sides in place, and a change back finds them again. Like the initial and emission modules,
    // this one gets no get methods; the modules after it have both.
    QLP_SETTER(ShapeModuleEnabled, bool, m_ShapeModule.enabled)
    QLP_SETTER(ShapeModuleType, int32_t, m_ShapeModule.type)
    QLP_SETTER(ShapeModuleRadius, float, m_ShapeModule.radius)
    QLP_SETTER(ShapeModuleRadiusThickness, float, m_ShapeModule.radiusThickness)
    QLP_SETTER(ShapeModuleAngle, float, m_ShapeModule.angle)
    QLP_SETTER(ShapeModuleLength, float, m_ShapeModule.length)
    QLP_SETTER(ShapeModuleArc, float, m_ShapeModule.arc)
    QLP_SETTER(ShapeModuleSpreadSpaceThickness, float, m_ShapeModule.spreadSpaceThickness)
    QLP_SETTER(ShapeModuleBoxX, float, m_ShapeModule.boxX)
    QLP_SETTER(ShapeModuleBoxY, float, m_ShapeModule.boxY)
    QLP_SETTER(ShapeModuleBoxZ, float, m_ShapeModule.boxZ)
    QLP_SETTER(ShapeModuleBurstSpread, bool, m_ShapeModule.burstSpread)
    QLP_SETTER(ShapeModuleRandomDirection, bool, m_ShapeModule.randomDirection)

    QLP_VALUE(VelocityModuleEnabled, bool, m_VelocityModule->enabled)
    QLP_CURVE(VelocityModuleXCurve, m_VelocityModule->x)
    QLP_CURVE(VelocityModuleYCurve, m_VelocityModule->y)
    QLP_CURVE(VelocityModuleZCurve, m_VelocityModule->z)
    QLP_VALUE(VelocityModuleInWorldSpace, bool, m_VelocityModule->inWorldSpace)

    QLP_VALUE(ClampVelocityModuleEnabled, bool, m_ClampVelocityModule->enabled)
    QLP_CURVE(ClampVelocityModuleXCurve, m_ClampVelocityModule->x)
    QLP_CURVE(ClampVelocityModuleYCurve, m_ClampVelocityModule->y)
    QLP_CURVE(ClampVelocityModuleZCurve, m_ClampVelocityModule->z)
    QLP_CURVE(ClampVelocityModuleMagnitude, m_ClampVelocityModule->magnitude)
    QLP_CURVE(ClampVelocityModuleDrag, m_ClampVelocityModule->drag)
    QLP_VALUE(ClampVelocityModuleInWorldSpace, bool, m_ClampVelocityModule->inWorldSpace)
    QLP_VALUE(ClampVelocityModuleSeparateAxis, bool, m_ClampVelocityModule->separateAxis)
    QLP_VALUE(ClampVelocityModuleMultiplyDragByParticleSize, bool,
              m_ClampVelocityModule->multiplyDragByParticleSize)
    QLP_VALUE(ClampVelocityModuleMultiplyDragByParticleVelocity, bool,
              m_ClampVelocityModule->multiplyDragByParticleVelocity)
    QLP_VALUE(ClampVelocityModuleDampen, float, m_ClampVelocityModule->dampen)

    QLP_VALUE(ForceModuleEnabled, bool, m_ForceModule->enabled)
    QLP_CURVE(ForceModuleXCurve, m_ForceModule->x)
    QLP_CURVE(ForceModuleYCurve, m_ForceModule->y)
    QLP_CURVE(ForceModuleZCurve, m_ForceModule->z)
    QLP_VALUE(ForceModuleInWorldSpace, bool, m_ForceModule->inWorldSpace)
    QLP_VALUE(ForceModuleRandomizePerFrame, bool, m_ForceModule->randomizePerFrame)

    QLP_VALUE(ExternalForcesModuleEnabled, bool, m_ExternalForcesModule->enabled)
    QLP_VALUE(ExternalForcesModuleMultiplier, float, m_ExternalForcesModule->multiplier)

    QLP_VALUE(ColorModuleEnabled, bool, m_ColorModule->enabled)
    QLP_GRADIENT(ColorModuleGradient, m_ColorModule->gradient)
    QLP_VALUE(ColorBySpeedModuleEnabled, bool, m_ColorBySpeedModule->enabled)
    QLP_GRADIENT(ColorBySpeedModuleGradient, m_ColorBySpeedModule->gradient)
    QLP_RANGE(ColorBySpeedModuleRange, m_ColorBySpeedModule->range)

    QLP_VALUE(SizeModuleEnabled, bool, m_SizeModule->enabled)
    QLP_CURVE(SizeModuleCurve, m_SizeModule->curve)
    QLP_VALUE(SizeBySpeedModuleEnabled, bool, m_SizeBySpeedModule->enabled)
    QLP_CURVE(SizeBySpeedModuleCurve, m_SizeBySpeedModule->curve)
    QLP_RANGE(SizeBySpeedModuleRange, m_SizeBySpeedModule->range)

    QLP_VALUE(RotationModuleEnabled, bool, m_RotationModule->enabled)
    QLP_CURVE(RotationModuleRate, m_RotationModule->curve)
    QLP_VALUE(RotationBySpeedModuleEnabled, bool, m_RotationBySpeedModule->enabled)
    QLP_CURVE(RotationBySpeedModuleCurve, m_RotationBySpeedModule->curve)
    QLP_RANGE(RotationBySpeedModuleRange, m_RotationBySpeedModule->range)

    QLP_VALUE(UVModuleEnabled, bool, m_UVModule->enabled)
    QLP_CURVE(UVModuleCurve, m_UVModule->frameOverTime)
    QLP_VALUE(UVModuleTilesX, int32_t, m_UVModule->tilesX)
    QLP_VALUE(UVModuleTilesY, int32_t, m_UVModule->tilesY)
    QLP_VALUE(UVModuleAnimationType, int32_t, m_UVModule->animationType)
    QLP_VALUE(UVModuleRowIndex, int32_t, m_UVModule->rowIndex)
    QLP_VALUE(UVModuleCycles, float, m_UVModule->cycles)
    QLP_VALUE(UVModuleRandomRow, bool, m_UVModule->randomRow)

    QLP_VALUE(SubEmitterModuleEnabled, bool, m_SubEmitterModule->enabled)
    QLP_VALUE(SubEmitterModuleSubEmitterType, int32_t, m_SubEmitterModule->subEmitterType)
    QLP_INHERIT(InheritColor, kInheritColor)
    QLP_INHERIT(InheritSize, kInheritSize)
    QLP_INHERIT(InheritRotation, kInheritRotation)
    QLP_INHERIT(InheritLifetime, kInheritLifetime)
    QLP_INHERIT(InheritDuration, kInheritDuration)

    QLP_VALUE(RendererOrthographic, bool, m_Renderer->m_Orthographic)
    // The renderer's scale and the settings' render scale always hold the same value.
    void setRendererScale(float scale);
    float getRendererScale() const;
    // The renderer exists from the constructor on, but init() calls its Reset, so these values
    // belong after init(); a node from create() is past that point.
    QLP_VALUE(RendererMaxParticleSize, float, m_Renderer->m_MaxParticleSize)
    QLP_VALUE(RendererCameraVelocityScale, float, m_Renderer->m_CameraVelocityScale)
    QLP_VALUE(RendererVelocityScale, float, m_Renderer->m_VelocityScale)
    QLP_VALUE(RendererLengthScale, float, m_Renderer->m_LengthScale)
    QLP_SETTER(RendererSortingFudge, float, m_Renderer->m_SortingFudge)
    float getRendererSortingFudge() const; // through the renderer's own answer
    QLP_VALUE(RendererNormalDirection, float, m_Renderer->m_NormalDirection)
    QLP_VALUE(RendererRenderMode, int32_t, m_Renderer->m_RenderMode)
    QLP_VALUE(RendererSortMode, int32_t, m_Renderer->m_SortMode)

#undef QLP_SETTER
#undef QLP_VALUE
#undef QLP_CURVE_SETTER
#undef QLP_CURVE
#undef QLP_GRADIENT
#undef QLP_RANGE
#undef QLP_INHERIT

    // --- particles and modules ---------------------------------------------------------------
    ParticleSystemParticles& GetParticles(int index = 0);
    const ParticleSystemParticles& GetParticles(int index = 0) const;
    // Counts the main store only. Particles sent by a parent wait in the staging store and are
    // counted once AddStagingBuffer has moved them.
    size_t GetParticleCount() const {
        return m_Particles.array_size();
    }
    ParticleSystemParticles& GetStagingParticles() {
        return m_ParticlesStaging;
    }
    // Writes both arguments in every case: they start as 1 by 1, and a disabled UV module leaves
    // them so.
    void GetNumTiles(int& tilesX, int& tilesY) const;
    void SetUsesRotationalSpeed();
    void SetUsesEmitAccumulator(int count);
    void SetUsesAxisOfRotation() {}
    void SetUsesAxisOfRotationRec() {
        SetUsesAxisOfRotation();
    }

    // Gives write access to the live settings without a copy, so a change made through it is seen
    // by the next pass that reads them.
    ParticleSystemReadOnlyState& GetReadOnlyState() {
        return *m_ReadOnlyState;
    }
    // A unique_ptr does not pass the node's constness on to the object it points to, so this
    // overload has to add const itself; without it, a const node's settings could be changed.
    const ParticleSystemReadOnlyState& GetReadOnlyState() const {
        return *m_ReadOnlyState;
    }
    ParticleSystemState& GetState() {
        return *m_State;
    }
    const ParticleSystemState& GetState() const {
        return *m_State;
    }
    InitialModule& GetInitialModule() {
        return m_InitialModule;
    }
    EmissionModule& GetEmissionModule() {
        return m_EmissionModule;
    }
    ShapeModule& GetShapeModule() {
        return m_ShapeModule;
    }
    // This module and those after it sit behind unique_ptr and are dereferenced without a test,
    // which holds because the constructor makes each one. Emptying such a pointer later would
    // break both its accessor and its generated properties.
    RotationModule& GetRotationModule() {
        return *m_RotationModule;
    }
    CollisionModule& GetCollisionModule() {
        return *m_CollisionModule;
    }
    SubModule& GetSubModule() {
        return *m_SubModule;
    }
    SubEmitterModule& GetSubEmitterModule() {
        return *m_SubEmitterModule;
    }
    ExternalForcesModule& GetExternalForcesModule() {
        return *m_ExternalForcesModule;
    }
    RotationBySpeedModule& GetRotationBySpeedModule() {
        return *m_RotationBySpeedModule;
    }
    VelocityModule& GetVelocityModule() {
        return *m_VelocityModule;
    }
    ForceModule& GetForceModule() {
        return *m_ForceModule;
    }
    ClampVelocityModule& GetClampVelocityModule() {
        return *m_ClampVelocityModule;
    }
    SizeModule& GetSizeModule() {
        return *m_SizeModule;
    }
    ColorModule& GetColorModule() {
        return *m_ColorModule;
    }
    UVModule& GetUVModule() {
        return *m_UVModule;
    }
    SizeBySpeedModule& GetSizeBySpeedModule() {
        return *m_SizeBySpeedModule;
    }
    ColorBySpeedModule& GetColorBySpeedModule() {
        return *m_ColorBySpeedModule;
    }
    // Only some modules have a const overload; the emission module, for one, has none. Outside
    // code that holds a const node cannot reach it this way, whereas the static passes can use the
    // private field directly.
    const InitialModule& GetInitialModule() const {
        return m_InitialModule;
    }
    const ShapeModule& GetShapeModule() const {
        return m_ShapeModule;
    }
    const SizeModule& GetSizeModule() const {
        return *m_SizeModule;
    }
    const ColorModule& GetColorModule() const {
        return *m_ColorModule;
    }
    const UVModule& GetUVModule() const {
        return *m_UVModule;
    }
    const SizeBySpeedModule& GetSizeBySpeedModule() const {
        return *m_SizeBySpeedModule;
    }
    const ColorBySpeedModule& GetColorBySpeedModule() const {
        return *m_ColorBySpeedModule;
    }
    const VelocityModule& GetVelocityModule() const {
        return *m_VelocityModule;
    }
    const ForceModule& GetForceModule() const {
        return *m_ForceModule;
    }
    const SubEmitterModule& GetSubEmitterModule() const {
        return *m_SubEmitterModule;
    }
    const ParticleSystemRenderer& GetRenderer() const {
        return *m_Renderer;
    }
    ParticleSystemRenderer& GetRenderer() {
        return *m_Renderer;
    }

private:
    friend class ParticleSystemManager;

    // Swaps the reference, supplies a shader program if the node has none and settles the blend
    // function, but leaves the corner coordinates alone; setTextureWithRect calls it first and
    // then works those out.
    void setTextureInternal(engine::Texture2D* texture);
    // Divides by the pixel size of m_Texture, so the new texture has to be in place before the
    // call; without a texture the rect's own size is used.
    void initTexCoordsWithRect(const engine::Rect& rect, bool rotated, const engine::Vec2& offset,
                               const engine::Size& untrimmedSize);
    void releaseTexture();

    // Both commands are members, not locals, because the renderer is given their address and runs
    // them after draw() has returned.
    engine::CustomCommand m_CustomCommand;
    engine::QuadCommand m_QuadCommand;
    // Starts at -1, a value no list position can take. Only this class and its friend, the
    // manager, can write it; other code reads it through GetManagerIndex.
    int m_ManagerIndex = -1;
    // A store of its own for arrivals lets a parent add particles without shifting the indices of
    // the main store. The optional arrays are switched on in both stores alike.
    ParticleSystemParticles m_ParticlesStaging;
    ParticleSystemParticles m_Particles;
    std::unique_ptr<ParticleSystemReadOnlyState> m_ReadOnlyState;
    // Built with a pointer back to this node while the node is still under construction, so the
    // state's constructor must not use the members declared further down, which do not exist yet.
    std::unique_ptr<ParticleSystemState> m_State;
    // This module and the next two are held by value, so they need no allocation, but their full
    // definitions have to be included above.
    InitialModule m_InitialModule;
    EmissionModule m_EmissionModule;
    ShapeModule m_ShapeModule;
    // Members are freed only after the destructor's body has run, so the modules still exist while
    // RemoveFromManager takes the node off the list.
    std::unique_ptr<RotationModule> m_RotationModule;
    std::unique_ptr<CollisionModule> m_CollisionModule;
    std::unique_ptr<SubModule> m_SubModule;
    std::unique_ptr<SubEmitterModule> m_SubEmitterModule;
    std::unique_ptr<ExternalForcesModule> m_ExternalForcesModule;
    std::unique_ptr<RotationBySpeedModule> m_RotationBySpeedModule;
    std::unique_ptr<VelocityModule> m_VelocityModule;
    std::unique_ptr<ForceModule> m_ForceModule;
    std::unique_ptr<ClampVelocityModule> m_ClampVelocityModule;
    std::unique_ptr<SizeModule> m_SizeModule;
    std::unique_ptr<ColorModule> m_ColorModule;
    std::unique_ptr<UVModule> m_UVModule;
    std::unique_ptr<SizeBySpeedModule> m_SizeBySpeedModule;
    std::unique_ptr<ColorBySpeedModule> m_ColorBySpeedModule;
    // Serves both draw paths: it fills the quad buffer on one and is given a null quad pointer on
    // the other.
    std::unique_ptr<ParticleSystemRenderer> m_Renderer;
    // While this is on, setTextureWithRect still swaps the texture but leaves the corner
    // coordinates and trim factors to setMaterialFile.
    bool m_UseMaterialFile = false;
    // Premultiplied alpha blending until a texture says otherwise.
    engine::BlendFunc m_BlendFunc{1, 771};
    // A raw pointer because the engine counts references. A new texture must be retained and the
    // old one released, as setTextureInternal does; a bare assignment would leak one and leave the
    // other without a hold.
    engine::Texture2D* m_Texture = nullptr; // retained
    engine::Material* m_Material = nullptr; // retained
    std::string m_MaterialFile;
    struct FreeDeleter {
        void operator()(void* p) const;
    };
    // Owns memory from realloc, which is why it carries its own deleter; the default one would
    // call delete[] on it.
    std::unique_ptr<engine::V3F_C4B_T2F_Quad[], FreeDeleter> m_Quads;
    // Is 0 exactly when m_Quads is empty. allocMemory changes the two together, and code that sets
    // one has to set the other, since draw() trusts this number as the limit of what it submits.
    int m_QuadCapacity = 0;
    bool m_OpacityModifyRGB = false;
    // All 1 describes a whole square image, and is also what setMaterialFile writes.
    float m_TrimFactors[4] = {1, 1, 1, 1};
    // Meaningful only once a texture, or a material with m_UseMaterialFile on, has been set.
    engine::Tex2F m_CornerTexCoords[4];
    bool m_Trimmed = false;
    engine::Mat4 m_ModelViewTransform; // the transform of the last draw, for the material path
    bool m_LoggedBirthLimit = false;   // more than two birth sub-emitters, said once
};

} // namespace QLP
