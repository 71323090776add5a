/*
 * Checks that writing an EngineConfig setting reaches the engine and changes what the engine's own
 * classes do, from picture loading and audio file names to label sizes and particle systems. The
 * settings are process-wide, so a snapshot is taken once before the first test and the fixture
 * writes it back around each test. One table of switches drives that snapshot, the checks of
 * initial and launch values, and the write-back test. Other tests hold local tables of rows and
 * run one probe over them, with a trace naming the row that failed. Tests that load pictures first
 * put small files under a resource root and empty the texture cache between steps, since a cached
 * texture would hide the effect of a switch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/EngineConfig.h"
#include "engine/BuildSwitches.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/engine.h"
#include "support/ResourceRootTest.h"

namespace {

// One boolean switch: its name, reader and writer, the value at load and after the launch.
struct Switch {
    // Used only as trace text, so a failure inside a loop says which row it belongs to.
    const char* name;
    bool (*get)();
    void (*set)(bool);
    // Both expected values are written out by hand, not read from EngineConfig, so a changed
    // default fails a test. The rows where they differ, false then true, are the ones
    // setupForLaunch has to turn on: OpacitySceneEnable, ParticleVisibleReset and
    // SceneParticleUseEmitrate.
    bool atLoad;
    bool atLaunch;
};

// A function-local static is built on the first call, so the table is ready whenever it is asked
// for. A switch added here is at once covered by the snapshot, the restore and the looping tests;
// one left out is not restored between tests.
const std::vector<Switch>& switches() {
    static const std::vector<Switch> table = {
        {"SceneAudioEnable", EngineConfig::getSceneAudioEnable, EngineConfig::setSceneAudioEnable, true,
         true},
        {"IgnoreScenePath", EngineConfig::getIgnoreScenePath, EngineConfig::setIgnoreScenePath, false, false},
        {"OpacitySceneEnable", EngineConfig::getOpacitySceneEnable, EngineConfig::setOpacitySceneEnable,
         false, true},
        {"ParticleVisibleReset", EngineConfig::getParticleVisibleReset, EngineConfig::setParticleVisibleReset,
         false, true},
        {"ParticleOpacity", EngineConfig::getParticleOpacity, EngineConfig::setParticleOpacity, false, false},
        {"SceneParticleUseEmitrate", EngineConfig::isSceneParticleUseEmitrate,
         EngineConfig::setSceneParticleUseEmitrate, false, true},
        {"AutoAddSingleImage2Cache", EngineConfig::getAutoAddSingleImage2Cache,
         EngineConfig::setAutoAddSingleImage2Cache, false, false},
        {"AndroidMp3ReplaceOgg", EngineConfig::isAndroidMp3ReplaceOgg, EngineConfig::setAndroidMp3ReplaceOgg,
         false, false},
        {"PictureReplaceWebp", EngineConfig::isPictureReplaceWebp, EngineConfig::setPictureReplaceWebp, false,
         false},
        {"ParticleUpdateOptimize", EngineConfig::isParticleUpdateOptimize,
         EngineConfig::setParticleUpdateOptimize, false, false},
        {"SceneParticleUseTexturePlist", EngineConfig::isSceneParticleUseTexturePlist,
         EngineConfig::setSceneParticleUseTexturePlist, false, false},
        {"ColorSceneEnable", EngineConfig::getColorSceneEnable, EngineConfig::setColorSceneEnable, false,
         false},
        {"PushNotificationWhenSceneSoundPlayed", EngineConfig::pushNotificationWhenSceneSoundPlayed,
         EngineConfig::setPushNotificationWhenSceneSoundPlayed, false, false},
        {"SceneParticlePositionTypeSettable", EngineConfig::isSceneParticlePositionTypeSettable,
         EngineConfig::setSceneParticlePositionTypeSettable, true, true},
        {"AdmobBannerMoveToUpByNumPixels", EngineConfig::isAdmobBannerMoveToUpByNumPixels,
         EngineConfig::setAdmobBannerMoveToUpByNumPixels, false, false},
        {"ParticlePositionTypeGroupWhenSetTexture", EngineConfig::isParticlePositionTypeGroupWhenSetTexture,
         EngineConfig::setParticlePositionTypeGroupWhenSetTexture, true, true},
        {"IgnoreScaleFactor4Label", EngineConfig::isIgnoreScaleFactor4Label,
         EngineConfig::setIgnoreScaleFactor4Label, false, false},
    };
    return table;
}

// Every setting as the process found it, read before any test runs.
struct Settings {
    // Holds one value per row of the table, in the table's order. The index is the only link
    // between a value and its switch.
    std::vector<bool> switches;
    int minAudioCache = 0;
    std::string defaultEmptyPic, sceneEfxPrefix;

    // Goes through the public getters alone, so the snapshot holds what callers of EngineConfig
    // would see.
    static Settings read() {
        Settings s;
        // The leading :: is needed because the plain name means the vector member inside this
        // struct, which hides the function.
        for (const auto& sw : ::switches())
            s.switches.push_back(sw.get());
        s.minAudioCache = EngineConfig::minAudioCacheSupportAndroidSystemVersion();
        s.defaultEmptyPic = EngineConfig::getDefaultEmptyPic();
        s.sceneEfxPrefix = EngineConfig::getSceneEfxPrefix();
        return s;
    }
    // Writes through the setters and not into any storage, so the copies that the engine keeps of
    // some settings are put back as well.
    void write() const {
        for (size_t i = 0; i < switches.size(); ++i)
            ::switches()[i].set(switches[i]);
        EngineConfig::setMinAudioCacheSupportAndroidSystemVersion(minAudioCache);
        EngineConfig::setDefaultEmptyPic(defaultEmptyPic);
        EngineConfig::setSceneEfxPrefix(sceneEfxPrefix);
    }
};

// Stays empty until the environment's SetUp fills it. Tests must treat it as read-only, because
// each later restore depends on it.
Settings gAtLoad;

// Takes the snapshot when googletest sets up its environments. That is after static initialisation
// has finished and before the first fixture runs, so no test can have changed a value yet.
class AtLoadEnvironment : public ::testing::Environment {
public:
    void SetUp() override { gAtLoad = Settings::read(); }
};
// Registration has to happen before RUN_ALL_TESTS, and initialising a namespace-scope variable
// does that without a custom main. googletest takes ownership of the environment, so it must not
// be deleted here. The variable itself is not read again, hence the attribute.
[[maybe_unused]] const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new AtLoadEnvironment);

// Each test starts from the values at load and leaves them so.
class EngineConfigTest : public apptest::ResourceRootTest {
protected:
    // The base fixture comes up first, because the setters reach into engine singletons such as
    // the texture cache.
    void SetUp() override {
        ResourceRootTest::SetUp();
        gAtLoad.write();
    }
    // The reverse order of SetUp: settings go back while the base fixture is still in place. This
    // also covers a test that left early through a failed ASSERT.
    void TearDown() override {
        gAtLoad.write();
        ResourceRootTest::TearDown();
    }
};

TEST_F(EngineConfigTest, SettingsHaveTheirInitialValuesAtLoad) {
    // Must be an ASSERT, because the loop indexes both vectors with the same i and would run past
    // the end of a shorter one.
    ASSERT_EQ(gAtLoad.switches.size(), switches().size());
    for (size_t i = 0; i < switches().size(); ++i) {
        SCOPED_TRACE(switches()[i].name);
        EXPECT_EQ(gAtLoad.switches[i], switches()[i].atLoad);
    }
    EXPECT_EQ(gAtLoad.minAudioCache, 17);
    EXPECT_EQ(gAtLoad.defaultEmptyPic, "");
    EXPECT_EQ(gAtLoad.sceneEfxPrefix, "");
}

TEST_F(EngineConfigTest, TheLaunchTurnsOnItsThreeSwitches) {
    // The fixture has just written the values at load, so any difference seen in the loop comes
    // from this call. Switches whose two expected values are equal are checked too, which shows
    // the launch leaves them alone.
    EngineConfig::setupForLaunch();
    for (const auto& sw : switches()) {
        SCOPED_TRACE(sw.name);
        EXPECT_EQ(sw.get(), sw.atLaunch);
    }
    // The three settings that are not switches have no row in the table, so they are compared by
    // hand with the same values as at load.
    EXPECT_EQ(EngineConfig::minAudioCacheSupportAndroidSystemVersion(), 17);
    EXPECT_EQ(EngineConfig::getDefaultEmptyPic(), "");
    EXPECT_EQ(EngineConfig::getSceneEfxPrefix(), "");
}

// The engine-side state that the switches steer, to show what a switch changes.
struct EngineState {
    bool webp, spriteFrames, labelUnscaled, ogg, skipHidden, keepRate, visibilityRestarts, opacity;
    int audioLevel;
    std::string emptyPic;

    static EngineState read() {
        auto* cache = engine::TextureCache::getInstance();
        using S = engine::BuildSwitches;
        // The values are matched to the members by position. The first eight are all bool, so a
        // swapped pair would still compile; keep this list in the order of the declarations.
        return {cache->isPictureReplaceWebp(),     S::isSpriteFrameFromPicture(),
                S::isBitmapFontSizeUnscaled(),     S::isAudioUsesOgg(),
                S::isParticleSkipHiddenUpdate(),   S::isParticleKeepEmissionRate(),
                S::isParticleVisibilityRestarts(), S::isParticleOpacityFromParent(),
                S::getAudioCacheMinApiLevel(),     cache->getDefaultEmptyPic()};
    }
    // A field added to the struct must be added here too, or a change in it would pass unnoticed
    // by the tests that compare two snapshots.
    bool operator==(const EngineState& o) const {
        return webp == o.webp && spriteFrames == o.spriteFrames && labelUnscaled == o.labelUnscaled &&
               ogg == o.ogg && skipHidden == o.skipHidden && keepRate == o.keepRate &&
               visibilityRestarts == o.visibilityRestarts && opacity == o.opacity &&
               audioLevel == o.audioLevel && emptyPic == o.emptyPic;
    }
};

TEST_F(EngineConfigTest, SwitchesWithEffectsInsideTheEngineAreHandedToIt) {
    struct Row {
        const char* name;
        // std::function lets a row hold either a plain static function or a lambda.
        // PictureReplaceWebp needs a lambda because its engine side is a member of the texture
        // cache instance.
        std::function<void(bool)> set;
        std::function<bool()> engineSide;
    };
    const std::vector<Row> rows = {
        {"PictureReplaceWebp", EngineConfig::setPictureReplaceWebp,
         [] { return engine::TextureCache::getInstance()->isPictureReplaceWebp(); }},
        {"AutoAddSingleImage2Cache", EngineConfig::setAutoAddSingleImage2Cache,
         engine::BuildSwitches::isSpriteFrameFromPicture},
        {"IgnoreScaleFactor4Label", EngineConfig::setIgnoreScaleFactor4Label,
         engine::BuildSwitches::isBitmapFontSizeUnscaled},
        {"AndroidMp3ReplaceOgg", EngineConfig::setAndroidMp3ReplaceOgg,
         engine::BuildSwitches::isAudioUsesOgg},
        {"ParticleUpdateOptimize", EngineConfig::setParticleUpdateOptimize,
         engine::BuildSwitches::isParticleSkipHiddenUpdate},
        {"SceneParticleUseEmitrate", EngineConfig::setSceneParticleUseEmitrate,
         engine::BuildSwitches::isParticleKeepEmissionRate},
        {"ParticleVisibleReset", EngineConfig::setParticleVisibleReset,
         engine::BuildSwitches::isParticleVisibilityRestarts},
        {"ParticleOpacity", EngineConfig::setParticleOpacity,
         engine::BuildSwitches::isParticleOpacityFromParent},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both directions are tried: a setter that handed on only true would pass the first check
        // and fail the second.
        row.set(true);
        EXPECT_TRUE(row.engineSide());
        row.set(false);
        EXPECT_FALSE(row.engineSide());
    }
    // 23 differs from the 17 found at load, so the check cannot pass on the old value.
    EngineConfig::setMinAudioCacheSupportAndroidSystemVersion(23);
    EXPECT_EQ(engine::BuildSwitches::getAudioCacheMinApiLevel(), 23);
    EngineConfig::setDefaultEmptyPic("empty.png");
    EXPECT_EQ(engine::TextureCache::getInstance()->getDefaultEmptyPic(), "empty.png");
}

TEST_F(EngineConfigTest, TheBannerSwitchChangesNothing) {
    // The snapshot comes before the first write, and the comparison is made after on and after
    // off. It can prove no more than the fields EngineState reads.
    const EngineState before = EngineState::read();
    EngineConfig::setAdmobBannerMoveToUpByNumPixels(true);
    EXPECT_TRUE(EngineState::read() == before);
    EngineConfig::setAdmobBannerMoveToUpByNumPixels(false);
    EXPECT_TRUE(EngineState::read() == before);
}

// Writing a switch and writing it back leaves the engine as it was: each write is handed on in
// both directions, not only the first time or only towards "on".
TEST_F(EngineConfigTest, ASwitchWrittenBackLeavesTheEngineAsItWas) {
    const EngineState before = EngineState::read();
    for (const auto& sw : switches()) {
        SCOPED_TRACE(sw.name);
        // Writing the opposite of the load value forces a real change, for example false to true
        // for PictureReplaceWebp. The second write then has something to undo.
        sw.set(!sw.atLoad);
        sw.set(sw.atLoad);
        EXPECT_TRUE(EngineState::read() == before);
    }
    // The audio level is not in the table, so it gets its own round trip. The check in the middle
    // shows that 21 did arrive; without it, a setter that did nothing would also end up equal to
    // the first snapshot.
    EngineConfig::setMinAudioCacheSupportAndroidSystemVersion(21);
    EXPECT_EQ(engine::BuildSwitches::getAudioCacheMinApiLevel(), 21);
    EngineConfig::setMinAudioCacheSupportAndroidSystemVersion(before.audioLevel);
    EXPECT_TRUE(EngineState::read() == before);
}

// The placeholder's name is used as last written: a later name serves the next missing picture,
// and the empty name turns the placeholder off again.
TEST_F(EngineConfigTest, ThePlaceholderFollowsItsLatestName) {
    const engine::Color4B grey(90, 90, 90, 255), green(0, 200, 0, 255);
    put("empty.png", png(1, 1, grey));
    put("other.png", png(1, 1, green));
    auto* cache = engine::TextureCache::getInstance();
    // The steps depend on their order: the second proves that a new name replaces the first, and
    // the third that an empty name leaves nothing behind from the second. The colour of the last
    // step is never compared.
    const struct {
        const char* placeholder;
        bool found;
        engine::Color4B colour;
    } steps[] = {{"empty.png", true, grey}, {"other.png", true, green}, {"", false, {}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.placeholder);
        EngineConfig::setDefaultEmptyPic(step.placeholder);
        // Drops the picture loaded in the step before, so this load has to go by the placeholder
        // name just written.
        cache->removeAllTextures();
        engine::Texture2D* texture = cache->addImage("gone.png");
        ASSERT_EQ(texture != nullptr, step.found);
        // Still needed after the ASSERT, which also passes when the texture is null and null was
        // expected.
        if (texture) {
            EXPECT_EQ(texture->getPixel(0, 0), step.colour);
        }
    }
}

// What each picture switch does to a synchronous load, and what the placeholder leaves alone.
TEST_F(EngineConfigTest, PictureSwitchesChangeWhatALoadFinds) {
    const engine::Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255), grey(90, 90, 90, 255);
    put("pic.webp", webp(2, 2, red));
    put("ui/icon.webp", webp(2, 2, blue));
    put("empty.png", png(1, 1, grey));
    put("empty_only.webp", webp(1, 1, grey));
    struct Row {
        const char* name;
        bool webpRetry;
        std::string placeholder, request;
        bool found;
        engine::Color4B colour;
        // The name of the file that was really read, not the one requested. A load of pic.png
        // served by the retry is expected under pic.webp, and a placeholder under its own name.
        std::string cachedUnder; // relative to the root
    };
    // Each row sets both switches, so none inherits a setting from the row before. Together they
    // follow the fallbacks: the request, its .webp form, the placeholder, then the placeholder's
    // .webp form. In "ui/icon" there is no extension to replace, so .webp is appended. The
    // "(null).tiff" row has a placeholder that exists and still expects nothing.
    const std::vector<Row> rows = {
        {"missing, switches off", false, "", "pic.png", false, {}, ""},
        {"missing, found as webp", true, "", "pic.png", true, red, "pic.webp"},
        {"a name without a dot", true, "", "ui/icon", true, blue, "ui/icon.webp"},
        {"missing, placeholder", false, "empty.png", "gone.png", true, grey, "empty.png"},
        {"missing, placeholder found as webp", true, "empty_only.png", "gone.png", true, grey,
         "empty_only.webp"},
        {"the null picture gets no placeholder", false, "empty.png", "(null).tiff", false, {}, ""},
        {"placeholder missing too", false, "none.png", "gone.png", false, {}, ""},
    };
    auto* cache = engine::TextureCache::getInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        cache->removeAllTextures();
        EngineConfig::setPictureReplaceWebp(row.webpRetry);
        EngineConfig::setDefaultEmptyPic(row.placeholder);
        engine::Texture2D* texture = cache->addImage(row.request);
        ASSERT_EQ(texture != nullptr, row.found);
        // A row that expects no texture ends here; its colour and cache name are only fillers.
        if (!texture) continue;
        EXPECT_EQ(texture->getPixel(0, 0), row.colour);
        EXPECT_EQ(cache->getTextureFilePath(texture), root + row.cachedUnder);
    }
}

TEST_F(EngineConfigTest, ThePlaceholderIsNotUsedByAsynchronousLoads) {
    put("empty.png", png(1, 1, engine::Color4B(90, 90, 90, 255)));
    EngineConfig::setDefaultEmptyPic("empty.png");
    bool called = false;
    // Starts as a non-null marker that is never dereferenced, so the final check for nullptr
    // passes only if the callback really delivered a null texture.
    engine::Texture2D* texture = reinterpret_cast<engine::Texture2D*>(1);
    engine::TextureCache::getInstance()->addImageAsync("gone.png", [&](engine::Texture2D* t) {
        texture = t;
        called = true;
    });
    // The callback writes to locals of this test by reference, so the test has to wait here until
    // it has run.
    ASSERT_TRUE(stepUntil([&] { return called; }));
    EXPECT_EQ(texture, nullptr);
}

TEST_F(EngineConfigTest, TheWebpRetryAlsoServesAsynchronousLoads) {
    put("pic.webp", webp(2, 2, engine::Color4B(255, 0, 0, 255)));
    EngineConfig::setPictureReplaceWebp(true);
    bool called = false;
    // Starts as null, the other way round from a test that expects a null result, because here a
    // real texture has to arrive.
    engine::Texture2D* texture = nullptr;
    engine::TextureCache::getInstance()->addImageAsync("pic.png", [&](engine::Texture2D* t) {
        texture = t;
        called = true;
    });
    engine::TextureCache::getInstance()->waitForAsyncLoads();
    // The flag is polled even after the wait, so the test does not rely on the callback having run
    // inside waitForAsyncLoads.
    ASSERT_TRUE(stepUntil([&] { return called; }));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixel(1, 1), engine::Color4B(255, 0, 0, 255));
}

TEST_F(EngineConfigTest, EngineAudioPlaysPreloadsAndUncachesTheOggFile) {
    // Both files exist, so choosing the .ogg must come from the switch and not from the .mp3 being
    // absent.
    put("sfx/boom.ogg", "OggS");
    put("sfx/boom.mp3", "ID3");
    EngineConfig::setAndroidMp3ReplaceOgg(true);
    // The call log is shared by the whole AudioEngine, so it is emptied before the calls that are
    // to be compared.
    engine::AudioEngine::clearCalls();
    engine::AudioEngine::preload("sfx/boom.mp3");
    EXPECT_TRUE(engine::AudioEngine::isPreloaded("sfx/boom.mp3"));
    const int id = engine::AudioEngine::play2d("sfx/boom.mp3");
    EXPECT_NE(id, engine::AudioEngine::INVALID_AUDIO_ID);
    // A third extension on purpose: .wav is renamed to boom.ogg as well, so it drops the entry
    // that was preloaded under the .mp3 name.
    engine::AudioEngine::uncache("sfx/boom.wav");
    std::vector<std::string> used;
    // Calls that carry no file name are skipped; the comparison is about which file each action
    // ended up using.
    for (const auto& call : engine::AudioEngine::getCalls())
        if (!call.file.empty()) used.push_back(call.action + " " + call.file);
    EXPECT_EQ(used, (std::vector<std::string>{"preload sfx/boom.ogg", "play2d sfx/boom.ogg",
                                              "uncache sfx/boom.ogg"}));
    EXPECT_FALSE(engine::AudioEngine::isPreloaded("sfx/boom.mp3"));

    // The same request with the switch off has to reach the engine with its .mp3 name, which shows
    // the renaming is decided per call.
    EngineConfig::setAndroidMp3ReplaceOgg(false);
    engine::AudioEngine::clearCalls();
    engine::AudioEngine::play2d("sfx/boom.mp3");
    ASSERT_EQ(engine::AudioEngine::getCalls().size(), 1u);
    EXPECT_EQ(engine::AudioEngine::getCalls()[0].file, "sfx/boom.mp3");
    // The audio state and its log outlive this test, so playback is ended and the log emptied for
    // the tests that follow.
    engine::AudioEngine::end();
    engine::AudioEngine::clearCalls();
}

TEST_F(EngineConfigTest, TheOggSwitchRenamesEngineAudioFiles) {
    struct Row {
        const char* name;
        bool on;
        std::string request, used;
    };
    // Only names are mapped here, so no files are created. In "a.b/boom.x.wav" the text after the
    // last dot is replaced, and the earlier dots in the folder and the file name stay.
    const std::vector<Row> rows = {
        {"off", false, "sfx/boom.mp3", "sfx/boom.mp3"},
        {"on", true, "sfx/boom.mp3", "sfx/boom.ogg"},
        {"on, no extension", true, "sfx/boom", "sfx/boom.ogg"},
        {"on, cut at the last dot", true, "a.b/boom.x.wav", "a.b/boom.x.ogg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EngineConfig::setAndroidMp3ReplaceOgg(row.on);
        EXPECT_EQ(engine::BuildSwitches::audioFileName(row.request), row.used);
    }
}

// What each switch with a headless effect changes, seen through the engine's own classes: the
// same probe with the switch off and on.
TEST_F(EngineConfigTest, EachSwitchChangesTheEngineAsItSays) {
    // Only the .webp and .ogg forms are written. A request for pic.png or boom.mp3 therefore fails
    // with its switch off, which is what gives the two probe results to tell apart.
    put("pic.webp", webp(2, 2, engine::Color4B(255, 0, 0, 255)));
    put("ship.png", png(4, 2, engine::Color4B(0, 255, 0, 255)));
    put("digits.fnt", "info face=\"digits\" size=32 bold=0\ncommon lineHeight=36\n");
    put("sfx/boom.ogg", "OggS");
    auto* textures = engine::TextureCache::getInstance();
    auto* frames = engine::SpriteFrameCache::getInstance();
    struct Row {
        const char* name;
        std::function<void(bool)> set;
        // A probe reduces what it saw to a short text, so that effects as different as a texture,
        // a font size and a blend mode fit the same table.
        std::function<std::string()> probe;
        std::string off, on;
    };
    const std::vector<Row> rows = {
        {"PictureReplaceWebp", EngineConfig::setPictureReplaceWebp,
         [&] { return textures->addImage("pic.png") ? "found" : "none"; }, "none", "found"},
        {"DefaultEmptyPic", [](bool on) { EngineConfig::setDefaultEmptyPic(on ? "ship.png" : ""); },
         [&] {
             engine::Texture2D* t = textures->addImage("gone.png");
             // The width tells the pictures apart: ship.png is 4 pixels wide and pic.webp is 2, so
             // "placeholder 4" means the named placeholder was used.
             return t ? "placeholder " + std::to_string(t->getPixelsWide()) : std::string("none");
         },
         "none", "placeholder 4"},
        {"AutoAddSingleImage2Cache", EngineConfig::setAutoAddSingleImage2Cache,
         [&] {
             engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("ship.png");
             // Looked up again by name to show that the frame made for the sprite was also
             // registered: both must be the very same object.
             engine::SpriteFrame* frame = frames->getSpriteFrameByName("ship.png");
             if (!sprite || !frame) return std::string("no frame");
             const engine::Rect& r = frame->getRect();
             return "frame " + std::to_string(int(r.size.width)) + "x" + std::to_string(int(r.size.height)) +
                    (sprite->getSpriteFrame() == frame ? " on the sprite" : "");
         },
         "no frame", "frame 4x2 on the sprite"},
        {"IgnoreScaleFactor4Label", EngineConfig::setIgnoreScaleFactor4Label,
         [] {
             // The size is worked out while the label is created, so the factor is needed only
             // around that call and goes back to 1 at once. With the switch off, size 32 is
             // divided by 2 and gives 16; with it on, 32 is kept.
             engine::Director::getInstance()->setContentScaleFactor(2);
             engine::Label* label = engine::Label::createWithBMFont("digits.fnt", "42");
             engine::Director::getInstance()->setContentScaleFactor(1);
             return label ? std::to_string(int(label->getBMFontSize())) : std::string("no label");
         },
         "16", "32"},
        {"SceneParticleUseEmitrate", EngineConfig::setSceneParticleUseEmitrate,
         [] {
             auto* system = engine::ParticleSystemQuad::createWithTotalParticles(10);
             // The rate must be set before the count, since the count change is what may overwrite
             // it. With the switch off the rate becomes particles divided by life, 100 / 2 = 50;
             // with it on, the 5 stays.
             system->setEmissionRate(5);
             system->setLife(2);
             system->setTotalParticles(100);
             return std::to_string(int(system->getEmissionRate()));
         },
         "50", "5"},
        {"ParticleVisibleReset", EngineConfig::setParticleVisibleReset,
         [] {
             auto* system = engine::ParticleSystemQuad::createWithTotalParticles(10);
             // Hiding alone is enough to see the effect: with the switch on it stops the emission,
             // with it off the hidden system stays active.
             system->setVisible(false);
             return system->isActive() ? "emitting" : "stopped";
         },
         "emitting", "stopped"},
        {"ParticleOpacity", EngineConfig::setParticleOpacity,
         [] {
             auto* system = engine::ParticleSystemQuad::createWithTotalParticles(10);
             system->setStartColor(engine::Color4F(1, 1, 1, 1));
             // 51 is a fifth of 255, so a start colour of 1 becomes 0.2 and prints as 20. The
             // added 0.5 rounds to the nearest whole number, as a plain cast would turn 19.99 into
             // 19.
             system->updateDisplayedOpacity(51);
             return std::string(system->isBlendAdditive() ? "additive" : "alpha") + " " +
                    std::to_string(int(system->getStartColor().r * 100 + 0.5f));
         },
         "alpha 100", "additive 20"},
        {"AndroidMp3ReplaceOgg", EngineConfig::setAndroidMp3ReplaceOgg,
         [] {
             // The id is kept before end() is called, so the answer does not depend on what ending
             // does to the playing sound.
             const int id = engine::AudioEngine::play2d("sfx/boom.mp3");
             engine::AudioEngine::end();
             return id == engine::AudioEngine::INVALID_AUDIO_ID ? std::string("silent") : "played";
         },
         "silent", "played"},
    };
    for (const auto& row : rows) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (on ? " on" : " off"));
            // The order matters: the restore turns the previous row's switch off and has to come
            // before row.set, or it would undo it. Both caches are emptied because a picture or
            // frame found in the "on" pass could otherwise answer a later "off" pass.
            gAtLoad.write();
            textures->removeAllTextures();
            frames->removeSpriteFrames();
            row.set(on);
            EXPECT_EQ(row.probe(), on ? row.on : row.off);
        }
    }
}

// With the launch's switches a new particle count keeps the emission rate of the scene file.
TEST_F(EngineConfigTest, WithTheLaunchValuesAParticleCountChangeKeepsTheRate) {
    EngineConfig::setupForLaunch();
    auto* system = engine::ParticleSystemQuad::createWithTotalParticles(10);
    system->setEmissionRate(5);
    system->setLife(2);
    // By the formula this would give 100 / 2 = 50; the launch values include the switch that
    // prevents it.
    system->setTotalParticles(100);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 5);
    EXPECT_EQ(system->getTotalParticles(), 100);
    // The same system is used on, which shows the switch is read at each count change and not
    // fixed at creation. The next change gives 40 / 2 = 20.
    EngineConfig::setSceneParticleUseEmitrate(false);
    system->setTotalParticles(40); // lowered: no new buffers, the rate is still recomputed
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 20);
}

TEST_F(EngineConfigTest, ShowingARestartsOnlyOnAChangeOfVisibility) {
    EngineConfig::setParticleVisibleReset(true);
    auto* system = engine::ParticleSystemQuad::createWithTotalParticles(10);
    system->setDuration(3);
    // Stopped while still visible, so an unwanted restart by the next call would show up as an
    // active system.
    system->stopSystem();
    system->setVisible(true); // already visible: no restart
    EXPECT_FALSE(system->isActive());
    system->setVisible(false);
    EXPECT_FALSE(system->isVisible());
    system->setVisible(true);
    EXPECT_TRUE(system->isActive());
    EXPECT_FLOAT_EQ(system->getElapsed(), 0);

    // Hiding stops the system again, which lets the next call be told apart from setVisible(true):
    // visible afterwards, but not emitting.
    system->setVisible(false);
    system->setVisibleOnly(true); // shown without a restart
    EXPECT_TRUE(system->isVisible());
    EXPECT_FALSE(system->isActive());
}

TEST_F(EngineConfigTest, ParentOpacityAboveNinetyNineRestoresTheSavedBlend) {
    EngineConfig::setParticleOpacity(true);
    auto* system = engine::ParticleSystemQuad::createWithTotalParticles(10);
    system->setStartColor(engine::Color4F(1, 0.5f, 0, 0.8f));
    system->setEndColorVar(engine::Color4F(0.2f, 0.2f, 0.2f, 0.2f));
    // Taken before the first opacity update, as that is what replaces the blend function.
    const engine::BlendFunc saved = system->getBlendFunc();
    // 99 is the last value that still gives additive blending. Red, green and blue are scaled by
    // 99 / 255, also in the variance colour, while alpha keeps its 0.8.
    system->updateDisplayedOpacity(99);
    EXPECT_TRUE(system->isBlendAdditive());
    EXPECT_FLOAT_EQ(system->getStartColor().r, 99 / 255.0f);
    EXPECT_FLOAT_EQ(system->getStartColor().g, 0.5f * 99 / 255.0f);
    EXPECT_FLOAT_EQ(system->getStartColor().a, 0.8f);
    EXPECT_FLOAT_EQ(system->getEndColorVar().b, 0.2f * 99 / 255.0f);
    // One step above the limit brings back the saved blend function. Scaling the previous result
    // again would leave red at about 0.15 instead of 100 / 255, about 0.39.
    system->updateDisplayedOpacity(100);
    EXPECT_TRUE(system->getBlendFunc() == saved);
    // Scaled from the saved colours, not from the last result.
    EXPECT_FLOAT_EQ(system->getStartColor().r, 100 / 255.0f);
    // At full opacity the factor is 1, so green must be back at its starting 0.5 after two smaller
    // factors.
    system->updateDisplayedOpacity(255);
    EXPECT_FLOAT_EQ(system->getStartColor().g, 0.5f);
}

TEST_F(EngineConfigTest, AFrameFromAPictureNeedsThePicture) {
    EngineConfig::setAutoAddSingleImage2Cache(true);
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    // Checked after the failed creation to show that no empty frame was registered under the
    // missing name.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("missing.png"), nullptr);
    put("later.png", png(3, 3, engine::Color4B(0, 0, 255, 255)));
    engine::Sprite* sprite = engine::Sprite::create();
    // Takes the other way in: setting a frame by name on an existing sprite also has to make the
    // frame from the picture and register it.
    sprite->setSpriteFrame("later.png");
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("later.png"));
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 3);
}

TEST_F(EngineConfigTest, ABitmapFontSizeGivenByTheCallerWins) {
    put("digits.fnt", "info face=\"digits\" size=32 bold=0\n");
    engine::Director::getInstance()->setContentScaleFactor(2);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        EngineConfig::setIgnoreScaleFactor4Label(on);
        engine::Label* label = engine::Label::create();
        // The explicit 20 differs from both results the font file could give at factor 2, 16 with
        // the switch off and 32 with it on, so it can only come from the argument.
        ASSERT_TRUE(label->setBMFontFilePath("digits.fnt", engine::Vec2::ZERO, 20));
        EXPECT_FLOAT_EQ(label->getBMFontSize(), 20);
    }
    // The factor belongs to the shared Director and is not among the settings the fixture
    // restores.
    engine::Director::getInstance()->setContentScaleFactor(1);
}

} // namespace
