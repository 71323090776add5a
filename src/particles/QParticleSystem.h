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
#include "particles/ParticleSystemState.h"
#include "particles/RotationBySpeedModule.h"
#include "particles/RotationModule.h"
#include "particles/ShapeModule.h"
#include "particles/SizeBySpeedModule.h"
#include "particles/SizeModule.h"
#include "particles/SubEmitterModule.h"
#include "particles/SubModule.h"
#include "particles/UVModule.h"
#include "particles/VelocityModule.h"

namespace engine {
class Material;
class SpriteFrame;
class Texture2D;
} // namespace engine

namespace QLP {

class ParticleSystemRenderer;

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
    const engine::BlendFunc& getBlendFunc() const override { return m_BlendFunc; }
    void setTexture(engine::Texture2D* texture) override;
    engine::Texture2D* getTexture() const override { return m_Texture; }
    virtual void updateBlendFunc();
    void setDisplayFrame(engine::SpriteFrame* frame);
    void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                            const engine::Vec2& offset, const engine::Size& untrimmedSize);
    void setUseMaterialFile(bool use) { m_UseMaterialFile = use; }
    bool getUseMaterialFile() const { return m_UseMaterialFile; }
    // Loads the material; a file that does not load leaves none.
    void setMaterialFile(const std::string& file);
    const std::string& getMaterialFile() const { return m_MaterialFile; }
    engine::Material* getMaterial() const { return m_Material; }
    // Grows the quad buffer to n zeroed quads (capacity 0 and no buffer when that fails).
    void allocMemory(int n);
    engine::V3F_C4B_T2F_Quad* getQuads() const { return m_Quads.get(); }
    int getQuadCapacity() const { return m_QuadCapacity; }
    bool getOpacityModifyRGB() const { return m_OpacityModifyRGB; }
    bool isTrimmed() const { return m_Trimmed; }
    const float* getTrimFactors() const { return m_TrimFactors; } // left, right, bottom, top
    // Left-bottom, right-bottom, left-top, right-top.
    const engine::Tex2F* getCornerTexCoords() const { return m_CornerTexCoords; }

    // --- playing and the manager ------------------------------------------------------------
    void AddToManager();
    void RemoveFromManager();
    int GetManagerIndex() const { return m_ManagerIndex; }
    void Play(bool withChildren = true);
    void Stop();
    void Clear(bool updateBounds = true);
    void KeepUpdating();
    void AwakeFromLoad();
    bool IsPlaying() const { return m_State->playing; }
    float GetLengthInSec() const { return m_ReadOnlyState->lengthInSec; }
    bool GetLoop() const { return m_ReadOnlyState->looping; }
    QParticleSystem* FindGroupRoot();
    void PlayTree();
    void StopTree();
    void ClearTree();
    void StopAndClearTree();
    void AwakeFromLoadTree();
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
    static void Update0(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                        ParticleSystemState& state, float dt);
    static void Update1(QParticleSystem& system, ParticleSystemParticles& ps, float dt);
    static void Update2(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                        ParticleSystemState& state);

    // --- the simulation step -----------------------------------------------------------------
    static void Update1Incremental(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                                   ParticleSystemState& state, ParticleSystemParticles& ps,
                                   unsigned fromIndex, float dt);
    static void UpdateModulesIncremental(QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                                         ParticleSystemState& state, ParticleSystemParticles& ps,
                                         unsigned fromIndex, float dt);
    static void UpdateModulesPreSimulationIncremental(QParticleSystem& system,
                                                      const ParticleSystemReadOnlyState& roState,
                                                      ParticleSystemState& state, ParticleSystemParticles& ps,
                                                      unsigned fromIndex, unsigned toIndex, float dt);
    static void UpdateModulesPostSimulationIncremental(QParticleSystem& system,
                                                       const ParticleSystemReadOnlyState& roState,
                                                       ParticleSystemState& state,
                                                       ParticleSystemParticles& ps, unsigned fromIndex,
                                                       float dt);
    static void SimulateParticles(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state,
                                  ParticleSystemParticles& ps, unsigned fromIndex, float dt);
    static void KillParticle(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state,
                             ParticleSystemParticles& ps, size_t index, size_t& particleCount);
    static unsigned EmitFromModules(const QParticleSystem& system, const ParticleSystemReadOnlyState& roState,
                                    ParticleSystemEmissionState& emissionState, unsigned& rateCount,
                                    const engine::Vec3& emitterVelocity, float fromT, float toT, float dt);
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

    // Parts of the frame that sub-emitters and bounds fill in; nothing to do yet.
    static void AddStagingBuffer(QParticleSystem& system);
    static void SetupSubEmitters(QParticleSystem& system, ParticleSystemState& state);
    static void UpdateBounds(const QParticleSystem& system, const ParticleSystemParticles& ps,
                             ParticleSystemState& state);

    // --- particles and modules ---------------------------------------------------------------
    ParticleSystemParticles& GetParticles(int index = 0);
    const ParticleSystemParticles& GetParticles(int index = 0) const;
    size_t GetParticleCount() const { return m_Particles.array_size(); }
    ParticleSystemParticles& GetStagingParticles() { return m_ParticlesStaging; }
    void GetNumTiles(int& tilesX, int& tilesY) const;
    void SetUsesRotationalSpeed();
    void SetUsesEmitAccumulator(int count);
    void SetUsesAxisOfRotation() {}
    void SetUsesAxisOfRotationRec() { SetUsesAxisOfRotation(); }

    ParticleSystemReadOnlyState& GetReadOnlyState() { return *m_ReadOnlyState; }
    const ParticleSystemReadOnlyState& GetReadOnlyState() const { return *m_ReadOnlyState; }
    ParticleSystemState& GetState() { return *m_State; }
    const ParticleSystemState& GetState() const { return *m_State; }
    InitialModule& GetInitialModule() { return m_InitialModule; }
    EmissionModule& GetEmissionModule() { return m_EmissionModule; }
    ShapeModule& GetShapeModule() { return m_ShapeModule; }
    RotationModule& GetRotationModule() { return *m_RotationModule; }
    CollisionModule& GetCollisionModule() { return *m_CollisionModule; }
    SubModule& GetSubModule() { return *m_SubModule; }
    SubEmitterModule& GetSubEmitterModule() { return *m_SubEmitterModule; }
    ExternalForcesModule& GetExternalForcesModule() { return *m_ExternalForcesModule; }
    RotationBySpeedModule& GetRotationBySpeedModule() { return *m_RotationBySpeedModule; }
    VelocityModule& GetVelocityModule() { return *m_VelocityModule; }
    ForceModule& GetForceModule() { return *m_ForceModule; }
    ClampVelocityModule& GetClampVelocityModule() { return *m_ClampVelocityModule; }
    SizeModule& GetSizeModule() { return *m_SizeModule; }
    ColorModule& GetColorModule() { return *m_ColorModule; }
    UVModule& GetUVModule() { return *m_UVModule; }
    SizeBySpeedModule& GetSizeBySpeedModule() { return *m_SizeBySpeedModule; }
    ColorBySpeedModule& GetColorBySpeedModule() { return *m_ColorBySpeedModule; }
    const SizeModule& GetSizeModule() const { return *m_SizeModule; }
    const ColorModule& GetColorModule() const { return *m_ColorModule; }
    const UVModule& GetUVModule() const { return *m_UVModule; }
    const SizeBySpeedModule& GetSizeBySpeedModule() const { return *m_SizeBySpeedModule; }
    const ColorBySpeedModule& GetColorBySpeedModule() const { return *m_ColorBySpeedModule; }
    ParticleSystemRenderer& GetRenderer() { return *m_Renderer; }

private:
    friend class ParticleSystemManager;

    void setTextureInternal(engine::Texture2D* texture);
    void initTexCoordsWithRect(const engine::Rect& rect, bool rotated, const engine::Vec2& offset,
                               const engine::Size& untrimmedSize);
    void releaseTexture();

    engine::CustomCommand m_CustomCommand;
    engine::QuadCommand m_QuadCommand;
    int m_ManagerIndex = -1;
    ParticleSystemParticles m_ParticlesStaging;
    ParticleSystemParticles m_Particles;
    std::unique_ptr<ParticleSystemReadOnlyState> m_ReadOnlyState;
    std::unique_ptr<ParticleSystemState> m_State;
    InitialModule m_InitialModule;
    EmissionModule m_EmissionModule;
    ShapeModule m_ShapeModule;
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
    std::unique_ptr<ParticleSystemRenderer> m_Renderer;
    bool m_UseMaterialFile = false;
    // Premultiplied alpha blending until a texture says otherwise.
    engine::BlendFunc m_BlendFunc{1, 771};
    engine::Texture2D* m_Texture = nullptr; // retained
    engine::Material* m_Material = nullptr; // retained
    std::string m_MaterialFile;
    struct FreeDeleter {
        void operator()(void* p) const;
    };
    std::unique_ptr<engine::V3F_C4B_T2F_Quad[], FreeDeleter> m_Quads;
    int m_QuadCapacity = 0;
    bool m_OpacityModifyRGB = false;
    float m_TrimFactors[4] = {1, 1, 1, 1};
    engine::Tex2F m_CornerTexCoords[4];
    bool m_Trimmed = false;
    engine::Mat4 m_ModelViewTransform; // the transform of the last draw, for the material path
};

} // namespace QLP
