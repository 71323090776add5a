// The game's forked particle emitter: emission, emit-first-frame, visibility, removal, auto
// remove, parent opacity, the registry and the property lists it loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/EngineConfig.h"
#include "base/VktParticleSystem.h"
#include "base/VktParticleSystemQuad.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/engine.h"
#include "support/VktParticleTest.h"

using apptest::kFrame;
using apptest::VktParticleTest;

namespace {

// Reaches the particle store, as the simulation sees it.
class Probe : public VktParticleSystemQuad {
public:
    // Builds the probe in two steps, construction and then initialisation, and hands it to the
    // autorelease pool, so callers use it without releasing it.
    static Probe* create(int capacity) {
        auto* probe = new Probe();
        probe->initWithTotalParticles(capacity);
        probe->autorelease();
        return probe;
    }
    VktParticleData& store() { return _particleData; }
    // Declares the first count slots of the store alive without emitting. The caller fills those
    // slots before the next update reads them.
    void setCount(int count) { _particleCount = count; }
};

} // namespace

TEST_F(VktParticleTest, EmitFirstFrameEmitsOneSecondOfParticlesInTheNextUpdate) {
    // At rate 10 the option makes the first update owe (10 + dt) x 10 particles, about 100.2 and
    // cut to 100. A capacity of 50 stops it there. Without the option one frame owes about 10 / 60
    // = 0.17, so no whole particle appears.
    struct Row {
        const char* name;
        int capacity;
        bool firstFrame;
        int emitted;
    } rows[] = {
        {"rate 10, capacity 200: trunc((10 + dt) x 10)", 200, true, 100},
        {"capacity 50 bounds it", 50, true, 50},
        {"without the option a frame owes less than one", 200, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* system = emitter(row.capacity, 10);
        system->setEmitFirstFrameEnabled(row.firstFrame);
        EXPECT_EQ(system->isEmitFirstFrameEnabled(), row.firstFrame);
        steps(1);
        EXPECT_EQ(system->getParticleCount(), row.emitted);
        // Taken off the scene so that the systems of earlier rows are not stepped along with the
        // next one.
        system->removeFromParent();
    }
}

TEST_F(VktParticleTest, HidingStopsEmissionButLetsTheParticlesLiveAndShowingRestarts) {
    // The fork does this whatever the engine's switch says.
    EngineConfig::setParticleVisibleReset(false);
    auto* system = emitter(100, 60);
    // A finite duration makes the stop visible: hiding moves the elapsed time to its end, 5, and
    // showing sets it back to 0.
    system->setDuration(5);
    steps(20);
    const int live = system->getParticleCount();
    // At about one particle a frame, 20 steps give enough of them for a loss or a gain to show in
    // the count.
    ASSERT_GT(live, 10);
    system->setVisible(false);
    EXPECT_FALSE(system->isActive());
    EXPECT_FLOAT_EQ(system->getElapsed(), 5);
    steps(20);
    EXPECT_EQ(system->getParticleCount(), live); // no new ones, none lost

    system->setVisible(true);
    EXPECT_TRUE(system->isActive());
    EXPECT_FLOAT_EQ(system->getElapsed(), 0);
    // The restart leaves the count alone. The old particles are only marked, and the next update
    // removes them before the count is read again.
    EXPECT_EQ(system->getParticleCount(), live); // they expire at the next update
    steps(1);
    // A rate of 60 owes one particle per frame, so a count of 1 shows that the old ones are gone
    // and emission runs again.
    EXPECT_EQ(system->getParticleCount(), 1); // only the one emitted in that update
}

// The restart hangs on the change from hidden to shown. Setting the state the system already has
// must not revive one that was stopped on purpose.
TEST_F(VktParticleTest, ShowingAVisibleSystemDoesNotRestartIt) {
    auto* system = emitter(10, 1);
    system->stopSystem();
    system->setVisible(true);
    EXPECT_FALSE(system->isActive());
}

// setVisibleOnly changes the visible flag without the stop and restart that setVisible brings, so
// an active system stays active and a stopped one stays stopped.
TEST_F(VktParticleTest, HidingOnlyKeepsEmittingAndSimulating) {
    auto* system = emitter(100, 60);
    steps(5);
    system->setVisibleOnly(false);
    EXPECT_FALSE(system->isVisible());
    EXPECT_TRUE(system->isActive());
    const int before = system->getParticleCount();
    steps(10);
    EXPECT_GT(system->getParticleCount(), before);
    EXPECT_TRUE(frame().empty()); // but nothing is drawn

    system->setVisibleOnly(true);
    system->stopSystem();
    system->setVisibleOnly(false);
    system->setVisibleOnly(true); // no restart either way
    EXPECT_FALSE(system->isActive());
}

TEST_F(VktParticleTest, WithUpdateOptimizeAHiddenSystemStandsStill) {
    // This switch turns the updates of a hidden system off, where the test before sees them go on.
    EngineConfig::setParticleUpdateOptimize(true);
    auto* system = emitter(100, 60);
    steps(5);
    system->setVisibleOnly(false);
    const int before = system->getParticleCount();
    steps(30);
    // Thirty frames at 60 a second would have added about 30 particles if the hidden system were
    // still updated.
    EXPECT_EQ(system->getParticleCount(), before);
    system->setVisibleOnly(true);
    steps(1);
    // One frame adds one particle: the time spent hidden is not made up for afterwards.
    EXPECT_EQ(system->getParticleCount(), before + 1);
}

// Every pattern of alive and dead particles over a store of up to six: one update keeps
// exactly the living ones, each with its own data.
TEST_F(VktParticleTest, AnUpdateRemovesExactlyTheExpiredParticlesForEveryPattern) {
    for (int n = 1; n <= 6; ++n) {
        // Each bit of mask tells whether one particle lives, so n particles have 2^n patterns,
        // from all dead at 0 to all alive. For n = 3, mask 5 keeps particles 0 and 2 and ends
        // particle 1. Sizes 1 to 6 together give 126 patterns.
        for (unsigned mask = 0; mask < (1u << n); ++mask) {
            SCOPED_TRACE("n " + std::to_string(n) + " alive mask " + std::to_string(mask));
            Probe* system = Probe::create(n);
            VktParticleData& store = system->store();
            std::vector<float> alive;
            for (int i = 0; i < n; ++i) {
                const bool lives = (mask >> i) & 1u;
                store.timeToLive[i] = lives ? 1.0f : 0.001f; // the update's dt ends these
                // The position serves as a name tag: 0, 10, 20 and so on tell afterwards which
                // particles were kept.
                store.posx[i] = static_cast<float>(10 * i);
                if (lives) alive.push_back(static_cast<float>(10 * i));
            }
            // Set after the slots are filled, since it decides how many of them the update treats
            // as live.
            system->setCount(n);
            // The step is longer than the 0.001 s of the dying particles and far shorter than the
            // 1 s of the living ones.
            system->update(0.002f);
            ASSERT_EQ(system->getParticleCount(), static_cast<int>(alive.size()));
            std::vector<float> kept(store.posx, store.posx + system->getParticleCount());
            // Removal may change the order of the particles, so the survivors are sorted. The
            // expected list was filled in ascending order and needs no sorting.
            std::sort(kept.begin(), kept.end());
            // Comparing positions and not just the count also catches a particle kept twice or one
            // that took over another's data.
            EXPECT_EQ(kept, alive);
        }
    }
}

TEST_F(VktParticleTest, AutoRemoveTakesTheNodeOffInTheUpdateTheLastParticleDies) {
    auto* system = emitter(5, 1000);
    system->setLife(0.04f);
    // Shorter than one frame, so emission ends within the first update and from then on the system
    // just waits for its particles to die.
    system->setDuration(0.01f);
    system->setAutoRemoveOnFinish(true);
    // Leaving the parent drops the parent's reference. The test's own one keeps the system alive
    // for the checks after the loop and is given back at the end.
    system->retain();
    steps(1);
    ASSERT_GT(system->getParticleCount(), 0);
    EXPECT_FALSE(system->isActive()); // the duration ran out
    int frames = 0;
    // The bound of 10 frames ends the loop should the system never leave its parent.
    while (system->getParent() && frames < 10) {
        steps(1);
        ++frames;
    }
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(system->getParticleCount(), 0);
    // Frames last about 1/60 s: after two updates 0.033 s have passed, after three 0.05 s, which
    // is past the life of 0.04 s. The first of the three ran before the loop.
    EXPECT_EQ(frames, 2); // 0.04 s of life: the third update ends them
    EXPECT_FALSE(director->getScheduler()->isUpdateScheduled(system));
    system->release();
}

TEST_F(VktParticleTest, WithoutAutoRemoveTheEmptySystemStays) {
    auto* system = emitter(5, 1000);
    system->setLife(0.05f);
    system->setDuration(0.01f);
    // Ten frames are about 0.17 s, well past the 0.05 s of life, so the system has been empty for
    // several updates and is still on the scene.
    steps(10);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene);
}

TEST_F(VktParticleTest, ParentOpacityTintsTheColourRangesWhenSwitchedOn) {
    // The switch to additive blending lies between 99 and 100. The colour is scaled by opacity /
    // 255 on both sides of it: 0.8 at 99 becomes about 0.31. At 255 the factor is 1 and the saved
    // colour comes back.
    struct Row {
        const char* name;
        bool on;
        uint8_t parentOpacity;
        bool additive;
        float red; // start colour red after the change
    } rows[] = {
        {"off: nothing changes", false, 50, false, 0.8f},
        {"99 blends additively and scales", true, 99, true, 0.8f * 99 / 255},
        {"100 keeps the saved blend", true, 100, false, 0.8f * 100 / 255},
        {"255 gives back the saved colours", true, 255, false, 0.8f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EngineConfig::setParticleOpacity(row.on);
        auto* parent = engine::Node::create();
        // The system hears of the parent's opacity through the cascade, so it must be on before
        // the opacity is set.
        parent->setCascadeOpacityEnabled(true);
        auto* system = VktParticleSystemQuad::create();
        system->setStartColor(engine::Color4F(0.8f, 0.4f, 0.2f, 0.6f));
        system->setEndColorVar(engine::Color4F(0.1f, 0.1f, 0.1f, 0.1f));
        parent->addChild(system);
        parent->setOpacity(row.parentOpacity);
        EXPECT_EQ(system->isBlendAdditive(), row.additive);
        EXPECT_FLOAT_EQ(system->getStartColor().r, row.red);
        // Opacity scales red, green and blue here; the alpha of the colour range stays at 0.6.
        EXPECT_FLOAT_EQ(system->getStartColor().a, 0.6f); // alpha kept
        if (row.on) {
            // The variances are scaled like the colours themselves, so the spread shrinks together
            // with the base value.
            EXPECT_FLOAT_EQ(system->getEndColorVar().g, 0.1f * row.parentOpacity / 255);
        }
    }
}

TEST_F(VktParticleTest, ParentOpacityAlwaysScalesTheSavedColours) {
    EngineConfig::setParticleOpacity(true);
    auto* system = VktParticleSystemQuad::create();
    system->setStartColor(engine::Color4F(1, 1, 1, 1));
    system->updateDisplayedOpacity(51);
    system->updateDisplayedOpacity(51);
    // 51 / 255 is 0.2. Had the second call scaled the result of the first, 0.04 would come out.
    EXPECT_FLOAT_EQ(system->getStartColor().r, 0.2f);
    system->updateDisplayedOpacity(255);
    // Full opacity restores the start value exactly, which works because the saved colours were
    // never overwritten.
    EXPECT_FLOAT_EQ(system->getStartColor().r, 1);
}

TEST_F(VktParticleTest, TheRegistryHoldsTheSystemsOnStageAndTheFactorScalesTheirCap) {
    // The registry is shared by all systems of the process, so the test compares with its size at
    // the start.
    const size_t before = VktParticleSystem::getAllVktParticleSystems().size();
    VktParticleSystem::setTotalParticleCountFactor(0.5f);
    // Rate 1000 over five frames owes about 83 particles, so the cap decides the count: 40 x 0.5 =
    // 20.
    auto* system = emitter(40, 1000);
    auto* engineSystem = engine::ParticleSystemQuad::create();
    scene->addChild(engineSystem);
    steps(5);
    // The engine's systems are not the fork's and have a registry of their own.
    ASSERT_EQ(VktParticleSystem::getAllVktParticleSystems().size(), before + 1);
    EXPECT_EQ(VktParticleSystem::getAllVktParticleSystems().back(), system);
    EXPECT_EQ(system->getParticleCount(), 20);
    // Code that looks for the engine's particle systems by casting a Node does not find this one,
    // since the fork does not derive from engine::ParticleSystem.
    EXPECT_EQ(dynamic_cast<engine::ParticleSystem*>(static_cast<engine::Node*>(system)), nullptr);
    system->removeFromParent();
    // Leaving the stage takes the system out of the registry again.
    EXPECT_EQ(VktParticleSystem::getAllVktParticleSystems().size(), before);
}

TEST_F(VktParticleTest, BlendFollowsTheTextureAndTheAdditiveSwitch) {
    struct Row {
        const char* name;
        bool premultiplied;
        engine::BlendFunc before;
        engine::BlendFunc expected;
        bool opacityModifiesRGB;
    } rows[] = {
        {"premultiplied texture keeps the default and premultiplies", true,
         engine::BlendFunc::ALPHA_PREMULTIPLIED, engine::BlendFunc::ALPHA_PREMULTIPLIED, true},
        {"straight alpha changes to source alpha", false, engine::BlendFunc::ALPHA_PREMULTIPLIED,
         engine::BlendFunc::ALPHA_NON_PREMULTIPLIED, false},
        {"an additive blend stays", true, engine::BlendFunc::ADDITIVE, engine::BlendFunc::ADDITIVE, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* system = VktParticleSystemQuad::create();
        // The blend is set before the texture, because setTexture decides from the blend it finds
        // whether to change it.
        system->setBlendFunc(row.before);
        system->setTexture(makeTexture(4, 4, row.premultiplied));
        EXPECT_EQ(system->getBlendFunc(), row.expected);
        EXPECT_EQ(system->isOpacityModifyRGB(), row.opacityModifiesRGB);
        system->setBlendAdditive(true);
        EXPECT_TRUE(system->isBlendAdditive());
        // Switching additive off picks the blend that fits the texture and does not bring back an
        // earlier one. The last row starts with ADDITIVE and ends with ALPHA_PREMULTIPLIED.
        system->setBlendAdditive(false);
        EXPECT_EQ(system->getBlendFunc(), row.premultiplied ? engine::BlendFunc::ALPHA_PREMULTIPLIED
                                                            : engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
}

TEST_F(VktParticleTest, APropertyListWithAnEmbeddedPictureInitialisesTheSystem) {
    put("fx/spark_trail.plist", fixture("spark_trail.plist"));
    auto* system = VktParticleSystemQuad::create("fx/spark_trail.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getConfigName(), "spark_trail");
    EXPECT_EQ(system->getTotalParticles(), 40);
    EXPECT_EQ(system->getAllocatedParticles(), 40);
    EXPECT_EQ(system->getEmitterMode(), VktParticleSystem::Mode::GRAVITY);
    EXPECT_FLOAT_EQ(system->getLife(), 0.8f);
    // The list's rate is total particles over life: 40 / 0.8 s = 50 a second.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 40 / 0.8f);
    EXPECT_FLOAT_EQ(system->getDuration(), -1);
    EXPECT_EQ(system->getGravity(), engine::Vec2(0, -300));
    EXPECT_FLOAT_EQ(system->getSpeed(), 120);
    EXPECT_TRUE(system->getRotationIsDir());
    EXPECT_FLOAT_EQ(system->getEndSize(), -1);
    EXPECT_EQ(system->getStartColor(), engine::Color4F(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(system->getPosition(), engine::Vec2(160, 240)); // the source position moves the node
    EXPECT_EQ(system->getSourcePosition(), engine::Vec2::ZERO);
    EXPECT_EQ(system->getPosVar(), engine::Vec2(8, 0));
    EXPECT_EQ(system->getYCoordFlipped(), -1);
    EXPECT_EQ(system->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    // The file name stays as the caller gave it, while the plist file is the full path under root.
    // The cache key below is built on the full path.
    EXPECT_EQ(system->getFileName(), "fx/spark_trail.plist");
    EXPECT_EQ(system->getPlistFile(), root + "fx/spark_trail.plist");

    // The picture came out of the list, cached under the list's path and the texture's name.
    engine::Texture2D* texture = system->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(texture->getPixel(1, 0), engine::Color4B(0, 255, 0, 255));
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(root + "fx/spark_trail.plist" +
                                                                    "fx/spark_trail.png"),
              texture);
    // A picture loaded as a whole is an untrimmed frame, so its left edge lies at the full half
    // size.
    EXPECT_FLOAT_EQ(system->getCornerFactors()[0], 1);

    // On stage it emits; leaving the stage tells the exit callback which file it was.
    std::string exited;
    // Set before the system leaves the stage. The lambda captures exited by reference, so that
    // string has to outlive the system's exit.
    system->setCbOnExit([&exited](const std::string& name, VktParticleSystem*) { exited = name; });
    scene->addChild(system);
    steps(10);
    // 50 a second over ten frames is about 8 particles; the looser bound leaves room for rounding.
    EXPECT_GT(system->getParticleCount(), 5);
    system->removeFromParent();
    EXPECT_EQ(exited, "fx/spark_trail.plist");
}

TEST_F(VktParticleTest, APictureFileNextToTheListWinsOverTheEmbeddedOne) {
    put("fx/spark_trail.png", png(5, 5, engine::Color4B(255, 255, 255, 255)));
    put("fx/spark_trail.plist", fixture("spark_trail.plist"));
    auto* system = VktParticleSystemQuad::create("fx/spark_trail.plist");
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->getTexture(), nullptr);
    // The width tells the source: the file is 5 pixels wide, the embedded picture 3.
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 5);
}

TEST_F(VktParticleTest, ASpriteFrameOfTheTextureNameWinsWithItsRectangle) {
    auto* frame = engine::SpriteFrame::createWithTexture(makeTexture(64, 32), engine::Rect(16, 0, 16, 16),
                                                         false, engine::Vec2(2, 0), engine::Size(20, 16));
    // The frame has to be in the cache before the system is created, since the texture name is
    // looked up while the list is read.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "spark.png");
    engine::ValueMap list;
    list["maxParticles"] = engine::Value(10);
    list["particleLifespan"] = engine::Value(1.0);
    list["textureFileName"] = engine::Value("spark.png");
    auto* system = VktParticleSystemQuad::create(list);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture(), frame->getTexture());
    // The rectangle starts at x = 16 of 64, which gives u = 0.25.
    EXPECT_FLOAT_EQ(system->getCornerTexCoords()[0].u, 0.25f);
    // The trimmed frame is 16 wide with its centre 2 right of the untrimmed one's. Its left edge
    // is 8 - 2 = 6 from that centre, and 6 over the half width 10 gives 0.6.
    EXPECT_FLOAT_EQ(system->getCornerFactors()[0], (8 - 2) * 2 / 20.0f);
}

TEST_F(VktParticleTest, APropertyListsCountIsCappedAndANegativeOneRefused) {
    // Created before the lists are loaded, so that it catches the messages they log.
    engine::LogCapture logs;
    engine::ValueMap list;
    list["particleLifespan"] = engine::Value(1.0);
    list["maxParticles"] = engine::Value(20000);
    // Too large a count is cut to 10000 and the system still loads; a negative one yields no
    // system at all.
    auto* capped = VktParticleSystemQuad::create(list);
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(capped->getTotalParticles(), 10000);
    EXPECT_TRUE(logs.contains("asks for 20000 particles; capped at 10000"));
    list["maxParticles"] = engine::Value(-1);
    EXPECT_EQ(VktParticleSystemQuad::create(list), nullptr);
    EXPECT_TRUE(logs.contains("asks for -1 particles; refused"));
}

TEST_F(VktParticleTest, BrokenPropertyListsFailAndAMissingPictureDoesNot) {
    struct Row {
        const char* name;
        std::string emitterType;
        std::string imageData; // "" for none
        bool loads;
    } rows[] = {
        {"no picture at all still loads", "0", "", true},
        {"radius mode loads", "1", "", true},
        {"an unknown emitter type fails", "2", "", false},
        {"embedded data that is not base 64 fails", "0", "%%%%", false},
        {"embedded data that does not inflate fails", "0", "aGVsbG8gd29ybGQ=", false},
        // zlib stream of the text "not a picture"
        {"embedded data that is not a picture fails", "0", "eJzLyy9RSFQoyEwuKS1KBQAhaQTv", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::ValueMap list;
        list["maxParticles"] = engine::Value(10);
        list["emitterType"] = engine::Value(row.emitterType);
        list["particleLifespan"] = engine::Value(1.0);
        // No picture of this name is provided, so embedded data, where a row has some, is the one
        // source left.
        list["textureFileName"] = engine::Value("missing.png");
        if (!row.imageData.empty()) list["textureImageData"] = engine::Value(row.imageData);
        auto* system = VktParticleSystemQuad::create(list);
        // A picture that cannot be found is tolerated and leaves the texture null. Embedded data
        // that is present but unusable fails the whole list.
        EXPECT_EQ(system != nullptr, row.loads);
        if (system) {
            EXPECT_EQ(system->getTexture(), nullptr);
        }
    }
    // A list file that does not exist gives nullptr, like a list that cannot be used.
    EXPECT_EQ(VktParticleSystemQuad::create("fx/none.plist"), nullptr);
}

TEST_F(VktParticleTest, AnEmbeddedPictureBeyondTheCeilingFailsBeforeItIsDecoded) {
    // A picture compresses to little whatever its size, so only its header tells the cost.
    struct Row {
        const char* name;
        int width, height;
        bool loads;
    } rows[] = {{"16 x 16", 16, 16, true},
                {"at the ceiling", engine::ParticleEmitter::kMaxEmbeddedSide, 1, true},
                {"one past it", engine::ParticleEmitter::kMaxEmbeddedSide + 1, 1, false},
                {"tall", 1, 4096, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::LogCapture logs;
        // Four bytes a pixel, all of one value, so even the largest picture here compresses to
        // very little.
        std::vector<uint8_t> rgba(static_cast<size_t>(row.width) * static_cast<size_t>(row.height) * 4, 200);
        std::vector<uint8_t> png, compressed;
        ASSERT_TRUE(engine::Image::encodePNG(rgba.data(), row.width, row.height, png));
        // Packs the picture the way a list carries it: PNG, then deflated, then base 64. Loading
        // undoes these steps in reverse order.
        ASSERT_TRUE(engine::ZipUtils::deflateMemory(png.data(), png.size(), compressed));
        engine::ValueMap list;
        list["maxParticles"] = engine::Value(10);
        list["particleLifespan"] = engine::Value(1.0);
        // A name of its own for each row keeps the texture cache from answering with the picture
        // of an earlier one.
        list["textureFileName"] = engine::Value(std::string("embedded_") + row.name + ".png");
        list["textureImageData"] = engine::Value(engine::Base64::encode(compressed));
        auto* system = VktParticleSystemQuad::create(list);
        EXPECT_EQ(system != nullptr, row.loads);
        if (system) {
            EXPECT_NE(system->getTexture(), nullptr);
        }
        // The message must appear exactly when loading fails, which shows that the size was the
        // reason and not some other error.
        EXPECT_EQ(logs.contains("more than 2048 a side"), !row.loads);
    }
}

TEST_F(VktParticleTest, AnEmbeddedPictureWithoutANameReplacesTheLastOneInTheCache) {
    // Found by fuzzing: both pictures were cached under the empty name and the first one's
    // reference was lost.
    std::vector<uint8_t> rgba(4 * 4 * 4, 90), png, compressed;
    ASSERT_TRUE(engine::Image::encodePNG(rgba.data(), 4, 4, png));
    ASSERT_TRUE(engine::ZipUtils::deflateMemory(png.data(), png.size(), compressed));
    engine::ValueMap list;
    list["maxParticles"] = engine::Value(10);
    list["particleLifespan"] = engine::Value(1.0);
    list["textureImageData"] = engine::Value(engine::Base64::encode(compressed));
    auto* first = VktParticleSystemQuad::create(list);
    ASSERT_NE(first, nullptr);
    engine::Texture2D* firstTexture = first->getTexture();
    ASSERT_NE(firstTexture, nullptr);
    EXPECT_EQ(firstTexture->getReferenceCount(), 2u); // the cache and the node
    auto* second = VktParticleSystemQuad::create(list);
    ASSERT_NE(second, nullptr);
    // The second list carries the same bytes, yet it gets a texture of its own instead of the
    // cached one.
    EXPECT_NE(second->getTexture(), firstTexture);
    // The cache gave its reference back when the new picture took its place. The first node still
    // holds the old texture, so the pointer stays valid.
    EXPECT_EQ(firstTexture->getReferenceCount(), 1u); // the node's only
}

TEST_F(VktParticleTest, NamedListsReadRadiiAndTurnRateAsWholeNumbers) {
    engine::ValueMap list;
    list["maxParticles"] = engine::Value(10);
    list["emitterType"] = engine::Value(1);
    list["maxRadius"] = engine::Value(12.75);
    list["minRadius"] = engine::Value(3.5);
    list["rotatePerSecond"] = engine::Value(45.5);
    list["maxRadiusVariance"] = engine::Value(1.5);
    list["particleLifespan"] = engine::Value(2.0);
    // The unnamed run has to come first: configName is added to the shared list and stays there.
    for (bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        if (named) list["configName"] = engine::Value("orbit");
        auto* system = VktParticleSystemQuad::create(list);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getEmitterMode(), VktParticleSystem::Mode::RADIUS);
        // A configName makes the two radii and the turn rate lose their fractions: 12.75 becomes
        // 12, 3.5 becomes 3 and 45.5 becomes 45. The variance keeps its 1.5 in both runs.
        EXPECT_FLOAT_EQ(system->getStartRadius(), named ? 12 : 12.75f);
        EXPECT_FLOAT_EQ(system->getEndRadius(), named ? 3 : 3.5f);
        EXPECT_FLOAT_EQ(system->getRotatePerSecond(), named ? 45 : 45.5f);
        EXPECT_FLOAT_EQ(system->getStartRadiusVar(), 1.5f);
        // The list has no entry for this variance, so it reads as 0.
        EXPECT_FLOAT_EQ(system->getEndRadiusVar(), 0);
        EXPECT_EQ(system->getYCoordFlipped(), 1);
    }
}
