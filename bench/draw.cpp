// Drawing one recorded frame with OpenGL ES 2 (Mesa's software renderer) at 640 x 1280: the
// loading screen, and a busy battle frame (two backgrounds, 40 enemies, 400 bullets, six
// additive particle systems, explosions, loot, a clipped health bar, lines and the HUD's
// labels). The time per frame is the drawing's (replay and GL finish), and the counters give
// the recorder's own frame end (sort, callbacks, draw calls) measured in the same iterations,
// interleaved with the drawing, and the ratio of the two.

#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/draw/FrameDrawer.h"
#include "engine/engine.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// The same scene every run: positions from a fixed linear congruential sequence.
struct Sequence {
    // Each Sequence starts from this one seed, so a value depends only on how many numbers were
    // drawn before it; adding or removing a call moves whatever is placed after it.
    uint32_t state = 12345;
    float next(float low, float high) {
        state = state * 1664525u + 1013904223u;
        // The product above wraps modulo 2 to the 32nd, as unsigned arithmetic does. Its upper 24
        // bits fit a float exactly and give a fraction from 0 to just below 1; the dropped low
        // bits repeat with short periods. A state of 2147483648 gives 8388608 / 16777216 = 0.5, so
        // next(40, 600) returns 320.
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

void setUp(const char* const sheets[], size_t sheetCount) {
    const std::string assets = (std::filesystem::path(MERIVAND_BINARY_DIR) / "assets").string() + "/";
    // The sheets are given by bare file names, so the resource root has to be in place before they
    // are loaded.
    FileUtils::getInstance()->setDefaultResourceRootPath(assets);
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = GLView::create("bench");
    view->setFrameSize(640, 1280);
    // The design size equals the frame size, so the fixed-width scale is 640 / 640 = 1 and scene
    // units are pixels.
    view->setDesignResolutionSize(640, 1280, ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);
    for (size_t i = 0; i < sheetCount; ++i)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheets[i]);
}

// Returns null and adds nothing when no sprite can be made for the frame, so a caller that goes on
// to change the sprite has to check the result.
Sprite* frameSprite(Node* parent, const char* frame, float x, float y) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

// The loading screen's nodes, placed as its scene file places them, with the bar at 60%.
Scene* loadingScreen() {
    Scene* scene = Scene::create();
    frameSprite(scene, "outGame_begin_1.png", 320, 640);
    if (Sprite* logo = frameSprite(scene, "outGame_begin_logo.png", 320, 860)) logo->setOpacity(200);
    Node* place = Node::create();
    place->setPosition(320, 300);
    scene->addChild(place);
    // Relative to the place node: this picture and the bar, which is given no position of its own,
    // both sit at (320, 300) on the screen.
    frameSprite(place, "outGame_begin_3.png", 0, 0);
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("outGame_begin_2.png"));
    bar->setType(ProgressTimer::Type::BAR);
    // The bar is anchored at its left edge and changes only in width, so at 60% the left three
    // fifths show at full height.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(60);
    place->addChild(bar);
    Label* label = Label::createWithSystemFont("60/100", "Helvetica", 28);
    label->setPosition(320, 250);
    scene->addChild(label);
    return scene;
}

Scene* busyBattle() {
    Scene* scene = Scene::create();
    Sequence r;
    frameSprite(scene, "ingame_bg_1.png", 320, 640);
    if (Sprite* upper = frameSprite(scene, "ingame_bg_1.png", 320, 1920 - 300)) upper->setOpacity(255);
    // When the frame is missing, the rotation's number is not drawn either, which shifts the
    // positions of everything placed later.
    for (int i = 0; i < 40; ++i)
        if (Sprite* enemy = frameSprite(scene, "ingame_enemy_1.png", r.next(40, 600), r.next(500, 1240)))
            enemy->setRotation(r.next(-30, 30));
    for (int i = 0; i < 400; ++i)
        if (Sprite* bullet = frameSprite(scene, "ingame_bullet_1.png", r.next(10, 630), r.next(10, 1270))) {
            bullet->setRotation(r.next(-20, 20));
            // Odd bullets are additive, 200 of the 400. Blending is fixed within a GL draw call,
            // so neighbours in the adding order cannot share one.
            if (i % 2) bullet->setBlendFunc(BlendFunc::ADDITIVE);
        }
    Texture2D* spark = TextureCache::getInstance()->addImage("ingame_efx.png");
    SpriteFrame* hit = SpriteFrameCache::getInstance()->getSpriteFrameByName("ingame_efx_hit.png");
    for (int i = 0; i < 6; ++i) {
        // The limit matches the steady state: 100 particles a second living 1.5 s make 150. A
        // system started empty needs about 90 steps of 1/60 s to fill.
        ParticleSystemQuad* sparks = ParticleSystemQuad::createWithTotalParticles(150);
        if (spark && hit) sparks->setTextureWithRect(spark, hit->getRect());
        sparks->setDuration(-1);
        sparks->setLife(1.5f);
        sparks->setEmissionRate(100);
        sparks->setAngleVar(180);
        sparks->setSpeed(120);
        sparks->setStartSize(24);
        sparks->setStartSizeVar(8);
        sparks->setStartColor(Color4F(1, 0.8f, 0.4f, 1));
        sparks->setEndColor(Color4F(1, 0.2f, 0.1f, 0));
        sparks->setBlendAdditive(true);
        sparks->setPosition(r.next(80, 560), r.next(300, 1100));
        scene->addChild(sparks);
    }
    for (int i = 0; i < 20; ++i)
        if (Sprite* boom = frameSprite(scene, "ingame_efx_boom.png", r.next(50, 590), r.next(300, 1200))) {
            // The cast needs a value within 0 to 255, which this range keeps; the fraction is cut
            // off.
            boom->setOpacity(static_cast<uint8_t>(r.next(80, 255)));
            boom->setScale(r.next(0.5f, 1.5f));
        }
    for (int i = 0; i < 30; ++i)
        frameSprite(scene, "all_0.png", r.next(30, 610), r.next(200, 1200));
    Sprite* plane = frameSprite(scene, "ingame_plane_0.png", 320, 200);
    if (plane) {
        // The jets are children of the plane, so their positions count from the plane picture's
        // lower left corner and they move with it.
        frameSprite(plane, "all_Jet_1.png", 30, -10);
        frameSprite(plane, "all_Jet_2.png", 66, -10);
    }
    // Lasers and a shield outline.
    DrawNode* lines = DrawNode::create(3);
    for (int i = 0; i < 8; ++i)
        lines->drawSegment(Vec2(320, 250), Vec2(r.next(0, 640), 1280), 4, Color4F(0.4f, 0.9f, 1, 0.8f));
    lines->drawCircle(Vec2(320, 200), 70, 0, 32, false, Color4F(0.5f, 0.8f, 1, 1));
    scene->addChild(lines);
    // The HUD: a clipped health bar and labels.
    auto* stencil = LayerColor::create(Color4B::WHITE, 300, 24);
    // The red layer is 220 wide inside a 300 wide stencil of the same height, so the stencil work
    // is done although no part of the bar is cut away.
    auto* health = ClippingNode::create(stencil);
    health->setPosition(20, 1230);
    health->addChild(LayerColor::create(Color4B(220, 40, 40, 255), 220, 24));
    scene->addChild(health);
    const char* texts[] = {"得分 1234567", "第1关", "x3", "BOSS", "连击 42", "金币 9876"};
    for (int i = 0; i < 6; ++i) {
        Label* label = Label::createWithSystemFont(texts[i], "Helvetica", 26);
        // Three columns and two rows: i = 4 gives x = 100 + 1 * 200 = 300 and y = 1180 - 1 * 40 =
        // 1140.
        label->setPosition(100 + (i % 3) * 200, 1180 - (i / 3) * 40);
        scene->addChild(label);
    }
    return scene;
}

// The scene comes as a function, not as a finished object, because its sprites can be made only
// after setUp has loaded the sheets.
void drawFrames(benchmark::State& state, Scene* (*build)(), const char* const sheets[], size_t sheetCount) {
    setUp(sheets, sheetCount);
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    FrameDrawer* drawer = FrameDrawer::getInstance();
    // Log output is swallowed during the run; both ways out of the function put the previous sink
    // back.
    LogSink previous = setLogSink([](const std::string&) {});
    renderer->setRecordingText(true); // what the drawer's start turns on, without its hook
    Scene* scene = build();
    director->runWithScene(scene);
    for (int i = 0; i < 5; ++i) { // programs compiled, pictures uploaded, glyphs rasterised
        director->step(1.0f / 60.0f);
        drawer->drawFrame(renderer->getRecordedCommands());
    }
    // Waits for the warm-up's drawing, so that none of it is still pending when the first timed
    // frame starts.
    drawer->finish();
    if (renderer->getRecordedCommands().empty() || drawer->getFramesDrawn() == 0) {
        state.SkipWithError("nothing was drawn (no GL context, or no sample content under build/assets)");
        setLogSink(previous);
        return;
    }

    double recordSeconds = 0, drawSeconds = 0;
    for (auto _ : state) {
        // The loop takes a frame apart instead of calling the director's step, so that the
        // recorder's end and the drawing can be timed separately.
        director->getScheduler()->update(1.0f / 60.0f); // particles move; not timed
        renderer->beginFrame();
        director->getRunningScene()->visit(renderer, Mat4::IDENTITY, 0);
        const auto t0 = Clock::now();
        renderer->endFrame();
        const auto t1 = Clock::now();
        drawer->drawFrame(renderer->getRecordedCommands());
        // GL calls may return before the rendering is done; without this wait t2 would miss part
        // of the frame's cost.
        drawer->finish();
        const auto t2 = Clock::now();
        const double draw = std::chrono::duration<double>(t2 - t1).count();
        recordSeconds += std::chrono::duration<double>(t1 - t0).count();
        drawSeconds += draw;
        state.SetIterationTime(draw);
        // Releases the frame's temporary objects by hand, outside both timed spans, so they do not
        // pile up over the iterations.
        AutoreleasePool::getInstance()->clear();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["recorder_end_us"] = n > 0 ? recordSeconds / n * 1e6 : 0;
    state.counters["draw_per_recorder_end"] = recordSeconds > 0 ? drawSeconds / recordSeconds : 0;
    // These two counters describe the last frame alone, and are read before the resets below.
    state.counters["commands"] = static_cast<double>(renderer->getRecordedCommands().size());
    state.counters["draw_calls"] = static_cast<double>(renderer->getDrawnBatches());
    renderer->setRecordingText(false);
    director->reset();
    drawer->reset();
    setLogSink(previous);
}

const char* const kLoadingSheets[] = {"Game_begin.plist"};
// An array passed as a pointer loses its length, so the count given to drawFrames must change
// together with this list.
const char* const kBattleSheets[] = {"ingame.plist", "ingame_efx.plist", "all_Jet.plist", "all_loots.plist"};

void BM_DrawLoadingScreen(benchmark::State& state) {
    drawFrames(state, loadingScreen, kLoadingSheets, 1);
}
// Manual time makes the benchmark report the value set in the loop; otherwise the scheduler and
// the scene visit would count too.
BENCHMARK(BM_DrawLoadingScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DrawBusyBattleFrame(benchmark::State& state) {
    drawFrames(state, busyBattle, kBattleSheets, 4);
}
BENCHMARK(BM_DrawBusyBattleFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
