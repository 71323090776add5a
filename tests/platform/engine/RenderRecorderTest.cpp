// The render recorder: command order, world-space geometry, batching into draw calls, groups,
// custom commands and the renderer-recreated hook.
#include "support/RenderFixture.h"

using namespace engine;
using enginetest::expectPoint;
using enginetest::RenderTest;

namespace {

// A node that records one custom command whose callback reports a triangle strip.
class StripNode : public Node {
public:
    static StripNode* create() { return createWithInit<StripNode>(); }
    // Queues the command during the visit; the drawing itself waits until the renderer calls the
    // function.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        _command.init(_globalZOrder, transform, flags);
        // Runs after draw has returned, so the transform is captured by copy. The node is captured
        // as a plain pointer and must live until the frame ends.
        _command.func = [this, renderer, transform] {
            ++runs;
            V3F_C4B_T2F strip[4];
            // Remainder and integer division by 2 give the corners (0, 0), (1, 0), (0, 1), (1, 1),
            // the zigzag order a triangle strip needs.
            for (int i = 0; i < 4; ++i)
                strip[i].vertices = Vec3(float(i % 2), float(i / 2), 0);
            // The vertices are local to the node; the transform passed along takes them to world
            // space.
            renderer->recordDraw(PrimitiveType::TRIANGLE_STRIP, strip, 4, transform, nullptr,
                                 getGLProgramState(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
        };
        // The renderer gets a pointer, so the command is a member; a local one would be gone
        // before the frame runs it.
        renderer->addCommand(&_command);
    }
    int runs = 0;

private:
    CustomCommand _command;
};

// A 10 × 10 layer whose position lets a test recognise it in the recorded vertices.
LayerColor* colorLayer(float x, float y, const Color4B& color = Color4B(255, 0, 0, 255)) {
    auto* layer = LayerColor::create(color, 10, 10);
    layer->setPosition(x, y);
    return layer;
}

} // namespace

TEST_F(RenderTest, EachFrameRecordsOnlyItsOwnCommands) {
    scene->addChild(colorLayer(0, 0));
    EXPECT_EQ(frame().size(), 1u);
    // A second frame of the same scene still gives one command; if the list were not cleared it
    // would hold two.
    EXPECT_EQ(frame().size(), 1u);
    EXPECT_EQ(director->getRenderer()->getFramesRecorded(), 2u);
}

TEST_F(RenderTest, GeometryIsRecordedInWorldSpace) {
    auto* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    auto* layer = colorLayer(5, 5);
    parent->addChild(layer);
    scene->addChild(parent);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    const RecordedCommand& c = commands[0];
    EXPECT_EQ(c.type, RecordedCommand::Type::TRIANGLES);
    ASSERT_EQ(c.vertices.size(), 4u);
    expectPoint(c.vertices[0].vertices, 110, 210); // (5, 5) scaled by 2 and moved by (100, 200)
    // The far corner is (15, 15) in the parent: 15 · 2 + 100 = 130 and 15 · 2 + 200 = 230.
    expectPoint(c.vertices[3].vertices, 130, 230);
    // Two triangles share the four corners, the second listed as 3, 2, 1 so that both wind the
    // same way.
    EXPECT_EQ(c.indices, (std::vector<uint16_t>{0, 1, 2, 3, 2, 1}));
}

// Commands sort by global z, and equal values keep the order of the visit. With z of 1, 0, 1 layer
// 1 comes first, followed by layers 0 and 2 in their old order.
TEST_F(RenderTest, GlobalZOrdersCommandsStablyAcrossTheTree) {
    struct Row {
        const char* name;
        float z[3];
        int expectedOrder[3]; // indexes of the layers in recorded order
    } rows[] = {
        {"all zero keeps visit order", {0, 0, 0}, {0, 1, 2}},
        {"negative first", {0, 0, -1}, {2, 0, 1}},
        {"positive last, ties in visit order", {1, 0, 1}, {1, 0, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one scene, so the layers of the previous row have to go before the count
        // of 3 can hold.
        scene->removeAllChildren();
        for (int i = 0; i < 3; ++i) {
            // Layers stand 100 apart, so the x of the first vertex tells which layer a command
            // came from.
            auto* layer = colorLayer(float(i) * 100, 0);
            layer->setGlobalZOrder(row.z[i]);
            scene->addChild(layer);
        }
        const auto& commands = frame();
        ASSERT_EQ(commands.size(), 3u);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(commands[k].vertices[0].vertices.x, row.expectedOrder[k] * 100.0f, 1e-3f);
    }
}

// Only neighbours with the same material share a draw call. With another blend in between, the
// first and third layers stay apart, because merging them would change the drawing order; that row
// needs 3 calls and not 2.
TEST_F(RenderTest, DrawCallsBatchConsecutiveCommandsOfOneMaterial) {
    struct Row {
        const char* name;
        std::vector<BlendFunc> blends;
        size_t drawCalls;
    } rows[] = {
        {"one layer", {BlendFunc::ALPHA_NON_PREMULTIPLIED}, 1},
        {"three alike",
         {BlendFunc::ALPHA_NON_PREMULTIPLIED, BlendFunc::ALPHA_NON_PREMULTIPLIED,
          BlendFunc::ALPHA_NON_PREMULTIPLIED},
         1},
        {"a different blend between",
         {BlendFunc::ALPHA_NON_PREMULTIPLIED, BlendFunc::ADDITIVE, BlendFunc::ALPHA_NON_PREMULTIPLIED},
         3},
        {"two runs", {BlendFunc::ADDITIVE, BlendFunc::ADDITIVE, BlendFunc::DISABLE}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scene->removeAllChildren();
        for (const BlendFunc& blend : row.blends) {
            auto* layer = colorLayer(0, 0);
            layer->setBlendFunc(blend);
            scene->addChild(layer);
        }
        frame();
        EXPECT_EQ(stats().drawCalls, row.drawCalls);
        // Batching lowers the number of draw calls, not the vertices: each layer still adds its
        // four corners, and each keeps its own command.
        EXPECT_EQ(stats().vertices, 4 * row.blends.size());
        EXPECT_EQ(stats().commands, row.blends.size());
    }
}

TEST_F(RenderTest, CustomCommandsRunAtFrameEndAndReportTheirDraws) {
    auto* strip = StripNode::create();
    strip->setPosition(50, 60);
    scene->addChild(colorLayer(0, 0));
    scene->addChild(strip);
    scene->addChild(colorLayer(0, 0));
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 3u);
    // By the time frame returns, the callback has run exactly once.
    EXPECT_EQ(strip->runs, 1);
    const RecordedCommand& custom = commands[1];
    EXPECT_EQ(custom.type, RecordedCommand::Type::CUSTOM);
    ASSERT_EQ(custom.draws.size(), 1u);
    EXPECT_EQ(custom.draws[0].primitive, PrimitiveType::TRIANGLE_STRIP);
    // Strip corner 3 is (1, 1) locally, moved by the node's (50, 60).
    expectPoint(custom.draws[0].vertices[3].vertices, 51, 61);
    // The custom command splits the two layers into separate draw calls.
    EXPECT_EQ(commands[0].drawCall, 0);
    // The two layers are alike and would share a call if they were adjacent.
    EXPECT_EQ(custom.drawCall, 1);
    EXPECT_EQ(commands[2].drawCall, 2);
    EXPECT_EQ(stats().drawCalls, 3u);
    // Four vertices for each layer and four from the strip, so what a callback draws counts in the
    // statistics too.
    EXPECT_EQ(stats().vertices, 12u);
}

TEST_F(RenderTest, HiddenSubtreesRecordNothing) {
    auto* parent = Node::create();
    parent->addChild(colorLayer(0, 0));
    // Only the parent is hidden; the child is still marked visible but is not reached.
    parent->setVisible(false);
    scene->addChild(parent);
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(stats().drawCalls, 0u);
}

TEST_F(RenderTest, ProgramStatesAreRecordedByNameWithTheirUniforms) {
    auto* program = GLProgram::createWithByteArrays("uniform mat4 CC_PMatrix;\nvoid main() {}",
                                                    "uniform float blurRadius;\nuniform vec2 resolution;\n");
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->hasUniform("blurRadius"));
    EXPECT_TRUE(program->hasUniform("resolution"));
    // Declared in neither source, so the program must deny having it.
    EXPECT_FALSE(program->hasUniform("sampleNum"));
    // The key used here is the name that the recorded command reports further down.
    GLProgramCache::getInstance()->addGLProgram(program, "blur");
    auto* layer = colorLayer(0, 0);
    auto* state = GLProgramState::create(program);
    // Uniform values belong to the state, not to the program, and are recorded with the command
    // that uses the state.
    state->setUniformFloat("blurRadius", 2.5f);
    state->setUniformVec2("resolution", Vec2(64, 32));
    layer->setGLProgramState(state);
    scene->addChild(layer);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].programName, "blur");
    ASSERT_EQ(commands[0].uniforms.count("blurRadius"), 1u);
    EXPECT_FLOAT_EQ(commands[0].uniforms.at("blurRadius").getFloat(), 2.5f);
    EXPECT_EQ(commands[0].uniforms.at("resolution").getVec2(), Vec2(64, 32));
    // The cache is a singleton, so the program added here is cleared for the tests that follow.
    GLProgramCache::getInstance()->reset();
}

TEST_F(RenderTest, BuiltInProgramsAreFoundByName) {
    for (const char* name :
         {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, GLProgram::SHADER_NAME_POSITION_COLOR,
          GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV}) {
        GLProgram* program = GLProgramCache::getInstance()->getGLProgram(name);
        ASSERT_NE(program, nullptr) << name;
        // The lookup key and the program's own name are the same string.
        EXPECT_EQ(program->getName(), name);
    }
    // An unknown name gives null and no substitute program, so callers have to check.
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram("no such program"), nullptr);
    EXPECT_TRUE(GLProgramCache::getInstance()
                    ->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST)
                    ->hasUniform(GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE));
}

TEST_F(RenderTest, ProgramFilesThatAreMissingGiveNoProgram) {
    // Capturing has to begin before the call, as the message is logged while the load fails.
    LogCapture logs;
    EXPECT_EQ(GLProgram::createWithFilenames("missing.vsh", "missing.fsh"), nullptr);
    EXPECT_TRUE(logs.contains("missing.vsh"));
}

TEST_F(RenderTest, RecreatingTheRendererRenamesProgramsThenRunsTheHooks) {
    Renderer* renderer = director->getRenderer();
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_COLOR);
    const uint32_t before = program->getProgram();
    // Collects what the hooks report, in the order they run.
    std::vector<int> order;
    // Pushes 1 if the program already has a new id when the hook runs and 0 if it still has the
    // old one.
    const int first =
        renderer->addRendererRecreatedHook([&] { order.push_back(program->getProgram() != before); });
    const int second = renderer->addRendererRecreatedHook([&] { order.push_back(2); });
    renderer->recreate();
    // The 1 shows that the programs were renewed before the hooks ran; the 2 after it shows that
    // hooks run in the order they were added.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    renderer->removeRendererRecreatedHook(first);
    renderer->recreate();
    // With the first hook removed by its id, the second recreation adds a single 2.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
    // The hooks refer to local variables of this test, so neither may stay registered after it
    // ends.
    renderer->removeRendererRecreatedHook(second);
    // One generation for each of the two recreate calls, whether or not hooks were registered.
    EXPECT_EQ(renderer->getContextGeneration(), 2u);
    EXPECT_STREQ(Renderer::EVENT_RENDERER_RECREATED, "event_renderer_recreated");
}
