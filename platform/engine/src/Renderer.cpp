/*
 * Records what a frame would draw instead of issuing it, and counts the draw calls it would take.
 * Between beginFrame() and endFrame(), commands are copied into a tree of queues, where groups and
 * clips nest. endFrame() sorts and flattens the tree, runs the custom callbacks so that their
 * draws attach to their own command, and then numbers the batches. The finished list stays
 * available as the last frame. Vertices are stored with the model view already applied, so the
 * record does not need the nodes that produced it.
 */
#include "engine/Renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/CustomCommand.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/LinesCommand.h"
#include "engine/QuadCommand.h"
#include "engine/Texture2D.h"
#include "engine/TrianglesCommand.h"

namespace engine {

const char* const Renderer::EVENT_RENDERER_RECREATED = "event_renderer_recreated";

// Holds either a command with an optional callback or, when group is set, a nested queue that is
// sorted within its parent as one item.
struct Renderer::Entry {
    float globalZ = 0;
    RecordedCommand command;
    std::function<void()> callback;
    std::unique_ptr<Queue> group; // set for a group entry
};

struct Renderer::Queue {
    std::vector<Entry> entries;
};

// A flattened entry, with the command and its callback still together; endFrame() separates them.
struct Renderer::Pending {
    RecordedCommand command;
    std::function<void()> callback;
};

namespace {

V3F_C4B_T2F moved(const V3F_C4B_T2F& v, const Mat4& modelView) {
    V3F_C4B_T2F out = v;
    out.vertices = modelView.transformPoint(v.vertices);
    return out;
}

// An unnamed program is told apart by its GL id, so id 7 becomes "#7"; no program gives an empty
// name.
std::string programNameOf(const GLProgram* program) {
    if (!program) return "";
    return program->getName().empty() ? "#" + std::to_string(program->getProgram()) : program->getName();
}

std::map<std::string, UniformValue> uniformsOf(const GLProgramState* state) {
    std::map<std::string, UniformValue> uniforms;
    if (!state) return uniforms;
    uniforms = state->getUniforms();
    for (auto& entry : uniforms)
        entry.second.texture = nullptr; // the record outlives the texture
    return uniforms;
}

bool batchable(RecordedCommand::Type type) {
    return type == RecordedCommand::Type::QUADS || type == RecordedCommand::Type::TRIANGLES;
}

// Two commands can share a draw call only if these fields match. Clip depth and stencil state are
// among them, so content inside a clip does not merge with content outside it.
bool sameMaterial(const RecordedCommand& a, const RecordedCommand& b) {
    return a.textureId == b.textureId && a.programName == b.programName && a.blend == b.blend &&
           a.uniforms == b.uniforms && a.clipDepth == b.clipDepth && a.stencil == b.stencil;
}

} // namespace

Renderer::Renderer() : _root(new Queue()) {}

Renderer::~Renderer() = default;

void Renderer::emptyRoot() {
    // The entries are taken out before they go: what their callbacks hold may add commands as
    // it is released, and those belong to the empty queue. Its storage is kept when nothing came.
    std::vector<Entry> old;
    old.swap(_root->entries);
    old.clear();
    if (_root->entries.empty()) _root->entries.swap(old);
}

// Also drops groups and clips left open by an earlier frame, so an unbalanced push does not carry
// over.
void Renderer::beginFrame() {
    emptyRoot();
    _groupStack.clear();
    _clipDepth = 0;
    _inStencil.clear();
    _clipZ.clear();
    _extraBatches = _extraVertices = 0;
}

// Forgets the recorded frame and its counts as well, but keeps the registered hooks and the
// context generation.
void Renderer::reset() {
    beginFrame();
    _lastFrame.clear();
    _lastStats = FrameStats();
    _framesRecorded = 0;
}

void Renderer::copyMaterial(RecordedCommand& out, Texture2D* texture, GLProgramState* state,
                            const BlendFunc& blend) const {
    describeTexture(texture, &out.textureId, &out.textureName);
    if (texture) out.texParams = texture->getTexParameters();
    out.programName = programNameOf(state ? state->getGLProgram() : nullptr);
    out.uniforms = uniformsOf(state);
    out.blend = blend;
}

// Stamps the command with the current clip state and appends it to the innermost open group, or to
// the root when none is open. Callers must therefore change the clip depth, stencil flag and group
// stack in the right order around this call.
void Renderer::add(RecordedCommand command, std::function<void()> callback) {
    command.clipDepth = _clipDepth;
    command.stencil = !_inStencil.empty() && _inStencil.back();
    Queue& queue = _groupStack.empty() ? *_root : *_groupStack.back();
    Entry entry;
    entry.globalZ = command.globalZ;
    entry.command = std::move(command);
    entry.callback = std::move(callback);
    queue.entries.push_back(std::move(entry));
}

// Copies what the command refers to, so the caller may reuse or change its buffers after the call.
// A null command is ignored, and null vertex pointers give a command without vertices.
void Renderer::addCommand(RenderCommand* command) {
    if (!command) return;
    RecordedCommand out;
    out.globalZ = command->getGlobalOrder();
    out.flags = command->getFlags();
    out.modelView = command->getModelView();
    const Mat4& mv = command->getModelView();
    switch (command->getType()) {
    case RenderCommand::Type::QUAD_COMMAND: {
        auto* quad = static_cast<QuadCommand*>(command);
        out.type = RecordedCommand::Type::QUADS;
        copyMaterial(out, quad->getTexture(), quad->getGLProgramState(), quad->getBlendType());
        if (_recordingText) out.text = quad->getText();
        const V3F_C4B_T2F_Quad* quads = quad->getQuads();
        for (ssize_t i = 0; quads && i < quad->getQuadCount(); ++i)
            out.quads.push_back({moved(quads[i].tl, mv), moved(quads[i].bl, mv), moved(quads[i].tr, mv),
                                 moved(quads[i].br, mv)});
        add(std::move(out));
        break;
    }
    case RenderCommand::Type::TRIANGLES_COMMAND: {
        auto* triangles = static_cast<TrianglesCommand*>(command);
        out.type = RecordedCommand::Type::TRIANGLES;
        copyMaterial(out, triangles->getTexture(), triangles->getGLProgramState(), triangles->getBlendType());
        const Triangles& t = triangles->getTriangles();
        for (int i = 0; t.verts && i < t.vertCount; ++i)
            out.vertices.push_back(moved(t.verts[i], mv));
        // Indices are copied unchanged, since they refer to this command's own vertices; a
        // negative count is treated as zero.
        if (t.indices) out.indices.assign(t.indices, t.indices + std::max(0, t.indexCount));
        add(std::move(out));
        break;
    }
    case RenderCommand::Type::LINES_COMMAND: {
        auto* lines = static_cast<LinesCommand*>(command);
        out.type = RecordedCommand::Type::LINES;
        copyMaterial(out, nullptr, lines->getGLProgramState(), lines->getBlendType());
        for (int i = 0; lines->getVerts() && i < lines->getVertCount(); ++i)
            out.vertices.push_back(moved(lines->getVerts()[i], mv));
        out.lineWidth = lines->getLineWidth();
        add(std::move(out));
        break;
    }
    case RenderCommand::Type::CUSTOM_COMMAND: {
        auto* custom = static_cast<CustomCommand*>(command);
        out.type = RecordedCommand::Type::CUSTOM;
        // The callback does not run here but in endFrame(), once the sorted order is known.
        add(std::move(out), custom->func);
        break;
    }
    }
}

// Commands added until the matching popGroup() sort among themselves, and the group as a whole
// sorts by globalZ. A command at z 5 in a group at z 0 thus still comes before a sibling of the
// group at z 1.
void Renderer::pushGroup(float globalZ) {
    Queue& queue = _groupStack.empty() ? *_root : *_groupStack.back();
    Entry entry;
    entry.globalZ = globalZ;
    entry.group.reset(new Queue());
    // The stack holds a plain pointer to a queue owned by its entry. It survives the move below
    // and later growth of the entries, because the queue has its own heap allocation.
    Queue* group = entry.group.get();
    queue.entries.push_back(std::move(entry));
    _groupStack.push_back(group);
}

void Renderer::popGroup() {
    if (!_groupStack.empty()) _groupStack.pop_back();
}

// A clip is a group of five same-z entries: begin, the stencil's group, stencil end, the
// content's group, end; so sorting inside the stencil or the content never crosses a boundary.
void Renderer::beginClip(float globalZ, float alphaThreshold, bool inverted) {
    pushGroup(globalZ);
    // Raised before the begin command is added, so begin and end both carry the depth of the clip
    // they delimit, which is 1 for an outermost clip.
    ++_clipDepth;
    RecordedCommand begin;
    begin.type = RecordedCommand::Type::CLIP_BEGIN;
    begin.globalZ = globalZ;
    begin.alphaThreshold = alphaThreshold;
    begin.inverted = inverted;
    add(std::move(begin));
    // Pushed after the begin command has been added, so that command still carries the stencil
    // state of the enclosing clip.
    _inStencil.push_back(true);
    _clipZ.push_back(globalZ);
    pushGroup(globalZ);
}

void Renderer::endClipStencil() {
    if (_inStencil.empty()) return;
    popGroup();
    // Cleared before the end marker is added, so neither the marker nor the content counts as
    // stencil.
    _inStencil.back() = false;
    RecordedCommand end;
    end.type = RecordedCommand::Type::CLIP_STENCIL_END;
    end.globalZ = _clipZ.back();
    add(std::move(end));
    pushGroup(_clipZ.back());
}

// The content's group is popped first so that the end marker lands in the clip's own group, next
// to its begin. The depth drops only after the marker has been added.
void Renderer::endClip() {
    if (_inStencil.empty()) return;
    popGroup();
    RecordedCommand end;
    end.type = RecordedCommand::Type::CLIP_END;
    end.globalZ = _clipZ.back();
    add(std::move(end));
    _inStencil.pop_back();
    _clipZ.pop_back();
    --_clipDepth;
    popGroup();
}

void Renderer::recordDraw(PrimitiveType primitive, const V3F_C4B_T2F* vertices, size_t count,
                          const Mat4& modelView, Texture2D* texture, GLProgramState* programState,
                          const BlendFunc& blend) {
    submitDraw(makeDraw(primitive, vertices, count, modelView, texture, programState, blend), modelView);
}

RecordedDraw Renderer::makeDraw(PrimitiveType primitive, const V3F_C4B_T2F* vertices, size_t count,
                                const Mat4& modelView, Texture2D* texture, GLProgramState* programState,
                                const BlendFunc& blend) const {
    RecordedDraw draw;
    draw.primitive = primitive;
    for (size_t i = 0; vertices && i < count; ++i)
        draw.vertices.push_back(moved(vertices[i], modelView));
    describeTexture(texture, &draw.textureId, &draw.textureName);
    if (texture) draw.texParams = texture->getTexParameters();
    draw.programName = programNameOf(programState ? programState->getGLProgram() : nullptr);
    draw.uniforms = uniformsOf(programState);
    draw.blend = blend;
    return draw;
}

// During endFrame() the draw joins the command whose callback is running, so it keeps that
// command's place in the order and its clip state.
void Renderer::submitDraw(RecordedDraw draw, const Mat4& modelView) {
    if (_running) {
        (*_running)[_runningIndex].draws.push_back(std::move(draw));
        return;
    }
    // Drawn straight from a node's draw(): it becomes a custom command of its own.
    RecordedCommand command;
    command.type = RecordedCommand::Type::CUSTOM;
    command.modelView = modelView;
    command.draws.push_back(std::move(draw));
    add(std::move(command));
}

// Sets the program state, blend and texture for later recordIndexedDraw() calls, which take none
// of their own; the binding holds until the next call.
void Renderer::bindDirectDraw(GLProgramState* programState, const BlendFunc& blend, Texture2D* texture) {
    _directProgramState = programState;
    _directBlend = blend;
    _directTexture = texture;
}

void Renderer::recordIndexedDraw(const void* vertexData, size_t count, size_t stride, int positionSize,
                                 const uint32_t* indices, size_t indexCount, const Mat4& modelView) {
    std::vector<V3F_C4B_T2F> vertices;
    const unsigned char* bytes = static_cast<const unsigned char*>(vertexData);
    for (size_t i = 0; bytes && i < count; ++i) {
        V3F_C4B_T2F v;
        // Copies byte by byte because a raw buffer need not be aligned. A full vertex is read at
        // each step of stride, so the buffer must reach that far past the start of the last one.
        std::memcpy(&v, bytes + i * stride, sizeof(v));
        // With fewer than three position components, z is set to zero instead of being taken from
        // the buffer.
        if (positionSize < 3) v.vertices.z = 0;
        vertices.push_back(v);
    }
    RecordedDraw draw = makeDraw(PrimitiveType::TRIANGLES, vertices.data(), vertices.size(), modelView,
                                 _directTexture, _directProgramState, _directBlend);
    draw.stride = stride;
    draw.positionSize = positionSize;
    if (indices) draw.indices32.assign(indices, indices + indexCount);
    submitDraw(std::move(draw), modelView);
}

// Sorts each queue on its own and emits a group's contents where the group stands, which turns the
// tree into one list. Commands and callbacks are moved out, leaving the queue's entries hollow.
void Renderer::flatten(Queue& queue, std::vector<Pending>& out) {
    // Most frames add their commands in order already (nearly all at the same global z).
    auto byZ = [](const Entry& a, const Entry& b) { return a.globalZ < b.globalZ; };
    if (!std::is_sorted(queue.entries.begin(), queue.entries.end(), byZ))
        std::stable_sort(queue.entries.begin(), queue.entries.end(), byZ);
    for (Entry& entry : queue.entries) {
        if (entry.group) {
            flatten(*entry.group, out);
        } else {
            out.push_back({std::move(entry.command), std::move(entry.callback)});
        }
    }
}

// Numbers draw calls in list order and merges neighbours of the same material. Two matching quad
// commands, a line command and another matching quad command get 0, 0, 1 and 2, three calls in
// total, because the lines end the first batch.
void Renderer::countDrawCalls(std::vector<RecordedCommand>& commands, FrameStats& stats) const {
    const RecordedCommand* previous = nullptr; // last batchable command that drew something
    int drawCalls = 0;
    for (RecordedCommand& c : commands) {
        stats.vertices += c.vertexCount();
        const bool empty = c.quads.empty() && c.vertices.empty();
        if (batchable(c.type)) {
            // A command without geometry neither costs a call nor breaks the batch around it.
            if (empty) continue;
            if (previous && sameMaterial(*previous, c)) {
                c.drawCall = previous->drawCall;
            } else {
                c.drawCall = drawCalls++;
            }
            previous = &c;
            continue;
        }
        previous = nullptr; // anything else ends the batch
        if (c.type == RecordedCommand::Type::LINES && !empty) {
            c.drawCall = drawCalls++;
        } else if (c.type == RecordedCommand::Type::CUSTOM && !c.draws.empty()) {
            // A custom command stores the number of its first draw and takes one number for each;
            // with three draws starting at 4, the next call is 7.
            c.drawCall = drawCalls;
            drawCalls += static_cast<int>(c.draws.size());
        }
    }
    stats.drawCalls = static_cast<size_t>(drawCalls);
    stats.commands = commands.size();
}

// Commands are sorted before the callbacks run, and batches are counted after them, since
// callbacks add draws that count too. The buffers of earlier frames are reused to save
// allocations.
void Renderer::endFrame() {
    std::vector<Pending> pending;
    pending.swap(_sparePending);
    pending.clear();
    flatten(*_root, pending);
    emptyRoot();
    _groupStack.clear();
    _clipDepth = 0;
    _inStencil.clear();
    _clipZ.clear();

    std::vector<RecordedCommand> frame;
    frame.swap(_spareFrame);
    frame.clear();
    frame.reserve(pending.size());
    for (Pending& p : pending)
        frame.push_back(std::move(p.command));
    // From here on submitDraw() writes into frame. The list keeps its size while the callbacks
    // run, so index i names the same command in pending and in frame.
    _running = &frame;
    for (size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i].callback) continue;
        _runningIndex = i;
        pending[i].callback();
    }
    // Has to be cleared, as frame is about to be moved away and later draws must go to the queue
    // again.
    _running = nullptr;

    FrameStats stats;
    countDrawCalls(frame, stats);
    stats.drawCalls += _extraBatches;
    stats.vertices += _extraVertices;
    _extraBatches = _extraVertices = 0;
    // The previous frame's storage becomes the spare for the next one, so two buffers alternate.
    _spareFrame.swap(_lastFrame);
    _spareFrame.clear();
    _lastFrame = std::move(frame);
    pending.clear();
    if (pending.capacity() > _sparePending.capacity()) pending.swap(_sparePending);
    _lastStats = stats;
    ++_framesRecorded;
}

int Renderer::addRendererRecreatedHook(const RecreatedHook& hook) {
    const int id = _nextHookId++;
    _recreatedHooks.emplace_back(id, hook);
    return id;
}

// An unknown id removes nothing. Ids are counted upwards and not handed out again on removal.
void Renderer::removeRendererRecreatedHook(int id) {
    _recreatedHooks.erase(std::remove_if(_recreatedHooks.begin(), _recreatedHooks.end(),
                                         [id](const auto& entry) { return entry.first == id; }),
                          _recreatedHooks.end());
}

// The default programs are reloaded before the hooks run, and the event goes out last, so hooks
// and listeners find the programs renewed. A hook removed by another during the loop still runs
// this time, because the loop walks a copy.
void Renderer::recreate() {
    ++_contextGeneration;
    GLProgramCache::getInstance()->reloadDefaultGLPrograms();
    auto hooks = _recreatedHooks; // a hook may remove itself
    for (const auto& entry : hooks)
        entry.second();
    if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher())
        dispatcher->dispatchCustomEvent(EVENT_RENDERER_RECREATED);
}

void Renderer::describeTexture(const Texture2D* texture, uint32_t* id, std::string* name) {
    *id = texture ? texture->getName() : 0;
    *name = texture ? texture->getPath() : std::string();
}

} // namespace engine
