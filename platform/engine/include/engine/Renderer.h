#pragma once
// The render recorder. Nothing is drawn: visiting the running scene adds commands, and the
// frame's end turns them into exactly what a GPU would be given, kept for reading until the next
// frame ends.
//
// Frame end: the commands are ordered by global z (stable, so equal z keeps visit order; a
// group, such as a clipping node's, is ordered inside and moves as one block); custom commands'
// callbacks run in that order; then the draw calls are counted. Consecutive quad and triangle
// commands with the same material (texture, program, uniform values, blend function) share one
// draw call, as the engine batches them; a line command, each draw a custom callback reports,
// and every clipping boundary start a new one. Vertices: 4 per quad, plus triangle, line and
// reported-draw vertices. Nothing is culled.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/RecordedCommand.h"
#include "engine/RenderCommand.h"

namespace engine {

class Texture2D;
class GLProgramState;

class Renderer {
public:
    // The custom event the engine sends after the GL context has been re-created.
    static const char* const EVENT_RENDERER_RECREATED;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void beginFrame();
    void endFrame();

    // Copies the command's data now (geometry moved by its model-view transform).
    void addCommand(RenderCommand* command);

    // A block of commands that sorts as one entry at the given global z.
    void pushGroup(float globalZ);
    void popGroup();

    // Clipping nodes: begin (stencil commands follow), stencil done (content follows), end.
    void beginClip(float globalZ, float alphaThreshold, bool inverted);
    void endClipStencil();
    void endClip();

    // Called from a custom command's callback for each draw it issues: the vertices (moved by
    // the model view), the texture, the program state and the blend function. One draw call.
    void recordDraw(PrimitiveType primitive, const V3F_C4B_T2F* vertices, size_t count, const Mat4& modelView,
                    Texture2D* texture, GLProgramState* programState, const BlendFunc& blend);
    // Direct GL drawing from a custom command's callback. bindDirectDraw sets the program
    // state and blend function that later direct draws use (the pass a callback bound);
    // recordIndexedDraw hands the GPU count vertices read with the given stride from a client
    // buffer laid out as V3F_C4B_T2F (positionSize floats of each position are read, 2 or 3)
    // and the 32-bit indices of its triangles. One draw call each.
    void bindDirectDraw(GLProgramState* programState, const BlendFunc& blend, Texture2D* texture = nullptr);
    void recordIndexedDraw(const void* vertexData, size_t count, size_t stride, int positionSize,
                           const uint32_t* indices, size_t indexCount, const Mat4& modelView);
    // Raw statistics for callbacks that report only numbers.
    void addDrawnBatches(size_t n) { _extraBatches += n; }
    void addDrawnVertices(size_t n) { _extraVertices += n; }

    // The last finished frame.
    const std::vector<RecordedCommand>& getRecordedCommands() const { return _lastFrame; }
    const FrameStats& getLastFrameStats() const { return _lastStats; }
    size_t getDrawnBatches() const { return _lastStats.drawCalls; }
    size_t getDrawnVertices() const { return _lastStats.vertices; }
    uint64_t getFramesRecorded() const { return _framesRecorded; }

    // The GL context was lost and re-created: programs get new GL names, every hook runs in the
    // order added, then the director's event dispatcher sends EVENT_RENDERER_RECREATED.
    using RecreatedHook = std::function<void()>;
    int addRendererRecreatedHook(const RecreatedHook& hook);
    void removeRendererRecreatedHook(int id);
    void recreate();
    uint32_t getContextGeneration() const { return _contextGeneration; }

    // Labels hand over their characters with their quads (RecordedCommand::text) while on: a
    // drawing back end turns it on; recording alone does not pay for it. Kept through reset.
    void setRecordingText(bool on) { _recordingText = on; }
    bool isRecordingText() const { return _recordingText; }

    // Forgets the frame in progress, the last one and the frame count (tests).
    void reset();

    // A texture's id and cache key as commands record them (0 and "" for none).
    static void describeTexture(const Texture2D* texture, uint32_t* id, std::string* name);

private:
    struct Entry;
    struct Queue;
    struct Pending;

    void add(RecordedCommand command, std::function<void()> callback = {});
    RecordedDraw makeDraw(PrimitiveType primitive, const V3F_C4B_T2F* vertices, size_t count,
                          const Mat4& modelView, Texture2D* texture, GLProgramState* programState,
                          const BlendFunc& blend) const;
    void submitDraw(RecordedDraw draw, const Mat4& modelView);
    void copyMaterial(RecordedCommand& out, Texture2D* texture, GLProgramState* state,
                      const BlendFunc& blend) const;
    void flatten(Queue& queue, std::vector<Pending>& out);
    void emptyRoot();
    void countDrawCalls(std::vector<RecordedCommand>& commands, FrameStats& stats) const;

    std::unique_ptr<Queue> _root;
    std::vector<Queue*> _groupStack;
    int _clipDepth = 0;
    std::vector<bool> _inStencil;                     // per open clip
    std::vector<float> _clipZ;                        // per open clip
    std::vector<RecordedCommand>* _running = nullptr; // the frame whose callbacks are running
    size_t _runningIndex = 0;
    size_t _extraBatches = 0, _extraVertices = 0;
    GLProgramState* _directProgramState = nullptr; // not retained: valid during the callback
    Texture2D* _directTexture = nullptr;
    BlendFunc _directBlend;

    std::vector<RecordedCommand> _lastFrame;
    // The storage of the frame before the last one and of the flattened queue, for the next frame.
    std::vector<RecordedCommand> _spareFrame;
    std::vector<Pending> _sparePending;
    FrameStats _lastStats;
    uint64_t _framesRecorded = 0;

    std::vector<std::pair<int, RecreatedHook>> _recreatedHooks;
    int _nextHookId = 1;
    uint32_t _contextGeneration = 0;
    bool _recordingText = false;
};

} // namespace engine
