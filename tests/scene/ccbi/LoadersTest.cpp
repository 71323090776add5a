// The game's registry of ".ccbi" loaders: the engine's defaults with the game's particle-quad
// loader, and the five added classes.
#include "base/VktParticleSystemQuad.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/ProgressTimer.h"
#include "engine/Texture2D.h"
#include "scene/EXControlButton.h"
#include "scene/NfFrameActionSprite.h"
#include "scene/ccbi/EXControlButtonLoader.h"
#include "scene/ccbi/NfFrameActionSpriteLoader.h"
#include "scene/ccbi/ProgressTimerLoader.h"
#include "scene/ccbi/SceneParticleSystemQuadLoader.h"
#include "scene/ccbi/VktParticleSystemQuadLoader.h"

#include "support/CcbiFixture.h"

namespace ccbitest {
namespace {

// Shared by the plain tests and, through inheritance, by the two parameterised suites below, so
// all of them build their documents with readOne().
class Loaders : public CcbiTest {
protected:
    // One root node of a class with the given properties, read under the test's directory.
    template <class T>
    T* readOne(const char* className, const std::function<void(DocBuilder&, NodeRecord&)>& fill) {
        DocBuilder d;
        NodeRecord node = d.node(className);
        // The callback adds the properties, and its order of calls is the order in the document.
        // Some tests depend on that, such as a particle count placed before the rate.
        fill(d, node);
        d.doc.root = node;
        // Null covers both a document that could not be read and a root of another class, so
        // callers assert on the result before using it.
        return dynamic_cast<T*>(readScene(d, nullptr, nullptr, dir));
    }
};

// Pairs a registry key with a check on the loader's type. The check is a function pointer because
// a type cannot itself be stored in a table row.
struct RegistryRow {
    const char* key;
    bool (*isExpectedLoader)(NodeLoader*);
};

// A missing loader arrives as null and gives false, so an unregistered key fails in the same way
// as a wrong loader. A class derived from Loader is accepted too.
template <class Loader> bool isA(NodeLoader* loader) {
    return dynamic_cast<Loader*>(loader) != nullptr;
}

// Takes the parameter interface on its own, because the fixture base already comes from Loaders.
class Registry : public Loaders, public ::testing::WithParamInterface<RegistryRow> {};

TEST_P(Registry, TheKeyHasTheGamesLoader) {
    EXPECT_TRUE(GetParam().isExpectedLoader(library->getNodeLoader(GetParam().key)));
}

// The key doubles as the test's name, so keys must be unique and contain only characters gtest
// accepts in names. "ProgressTimer" and "ProgressTimerLoader" share one loader type, and "Sprite"
// stands for the engine defaults that stay in place.
INSTANTIATE_TEST_SUITE_P(
    Keys, Registry,
    ::testing::Values(RegistryRow{"NfFrameActionSprite", isA<ccbi::NfFrameActionSpriteLoader>},
                      RegistryRow{"ProgressTimerLoader", isA<ccbi::ProgressTimerLoader>},
                      RegistryRow{"VktParticleSystem", isA<ccbi::VktParticleSystemQuadLoader>},
                      RegistryRow{"ProgressTimer", isA<ccbi::ProgressTimerLoader>},
                      RegistryRow{"EXControlButton", isA<ccbi::EXControlButtonLoader>},
                      RegistryRow{"ParticleSystemQuad", isA<ccbi::SceneParticleSystemQuadLoader>},
                      RegistryRow{"Sprite", isA<SpriteLoader>}),
    [](const ::testing::TestParamInfo<RegistryRow>& info) { return std::string(info.param.key); });

TEST_F(Loaders, TheTwoProgressTimerKeysHaveLoadersOfTheirOwn) {
    // The table above checks only the type, which two keys sharing one object would also satisfy.
    // This compares the objects themselves.
    EXPECT_NE(library->getNodeLoader("ProgressTimer"), library->getNodeLoader("ProgressTimerLoader"));
    EXPECT_EQ(ccbi::SceneNodeLoaderLibrary::getInstance(), ccbi::SceneNodeLoaderLibrary::getInstance());
    EXPECT_NE(ccbi::SceneNodeLoaderLibrary::getInstance()->getNodeLoader("EXControlButton"), nullptr);
    // Drops the shared instance created by the lines above, so it does not stay alive into later
    // tests.
    ccbi::SceneNodeLoaderLibrary::destroyInstance();
}

TEST_F(Loaders, AProgressTimerTakesItsTypeMidpointRatePercentageFrameAndOpacity) {
    // The frame has to be in the cache before the document is read, since the document refers to
    // it by name only.
    SpriteFrame* bar = cacheFrame("bar.png", 40, 6);
    auto* timer = readOne<ProgressTimer>("ProgressTimer", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "type", PropertyType::IntegerLabeled, d.blob().i(1));
        d.prop(n, "midpoint", PropertyType::Point, d.blob().f(0).f(0.5f));
        d.prop(n, "barChangeRate", PropertyType::Point, d.blob().f(1).f(0));
        d.prop(n, "percentage", PropertyType::Float, d.blob().f(35));
        d.prop(n, "progressFrame", PropertyType::SpriteFrame, d.blob().s("").s("bar.png"));
        d.prop(n, "opacity", PropertyType::Byte, d.blob().b(128));
    });
    ASSERT_NE(timer, nullptr);
    // Type 1 selects the bar; the test after this one shows that 2 is not a known type.
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::BAR);
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 0.5f));
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 0));
    EXPECT_FLOAT_EQ(timer->getPercentage(), 35);
    // The timer gets its sprite from "progressFrame". Without that property it has none, as the
    // next test checks.
    ASSERT_NE(timer->getSprite(), nullptr);
    EXPECT_EQ(timer->getSprite()->getSpriteFrame(), bar);
    EXPECT_EQ(timer->getOpacity(), 128);
}

// Type 2 is out of range and must be ignored rather than cast to the enum, leaving the timer
// radial. The test uses the second key, "ProgressTimerLoader", so that one is exercised by a real
// read too.
TEST_F(Loaders, AProgressTimerOfAnUnknownTypeKeepsItsDefault) {
    auto* timer = readOne<ProgressTimer>("ProgressTimerLoader", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "type", PropertyType::IntegerLabeled, d.blob().i(2));
    });
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
    EXPECT_EQ(timer->getSprite(), nullptr);
}

TEST_F(Loaders, AZoomButtonTakesItsZoomSizeRatioAndControlProperties) {
    auto* button = readOne<EXControlButton>("EXControlButton", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "zoomOnTouchDown", PropertyType::Check, d.blob().flag(false));
        // A size is stored as two floats followed by one byte. Leaving out the byte would shift
        // every property after it.
        d.prop(n, "preferedSize", PropertyType::Size, d.blob().f(200).f(80).b(0));
        d.prop(n, "scaleRatio", PropertyType::Float, d.blob().f(1.3f));
        d.prop(n, "enabled", PropertyType::Check, d.blob().flag(false));
    });
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_EQ(button->getPreferredSize(), Size(200, 80));
    // As well as being kept as the preferred size, the 200 by 80 becomes the node's content size.
    EXPECT_EQ(button->getContentSize(), Size(200, 80));
    EXPECT_FLOAT_EQ(button->getScaleRatio(), 1.3f);
    // "enabled" is an ordinary control property, so this shows that the button's loader still
    // handles the inherited ones next to its own.
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(Loaders, AFrameActionSpriteShowsThePrefixedFrameOfItsIndex) {
    // The sprite joins prefix, index and extension: "fx_boom_" and 0 give "fx_boom_0.png", the
    // name cached here.
    SpriteFrame* zero = cacheFrame("fx_boom_0.png", 3, 3);
    auto* sprite = readOne<NfFrameActionSprite>("NfFrameActionSprite", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "frameNamePrefix", PropertyType::String, d.blob().s("fx_boom_"));
        d.prop(n, "frameIndex", PropertyType::Byte, d.blob().b(0));
    });
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getFrameNamePrefix(), "fx_boom_");
    EXPECT_EQ(sprite->getFrameIndex(), 0);
    // Prefix and index are separate properties, so the frame can be right only once both have been
    // applied.
    EXPECT_EQ(sprite->getSpriteFrame(), zero);
}

TEST_F(Loaders, TheForkedParticleQuadTakesEveryEmitterSetting) {
    SpriteFrame* spark = cacheFrame("spark.png", 8, 8);
    auto* system = readOne<VktParticleSystemQuad>("VktParticleSystem", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "emitterMode", PropertyType::IntegerLabeled, d.blob().i(1));
        d.prop(n, "positionType", PropertyType::IntegerLabeled, d.blob().i(1));
        d.prop(n, "posVar", PropertyType::Point, d.blob().f(4).f(5));
        // Gravity is given although the mode set above is radius. Nothing below reads it back; the
        // point is that the properties after it still load.
        d.prop(n, "gravity", PropertyType::Point, d.blob().f(0).f(-10));
        // A new count recomputes the rate (the launch's switch is off here): count first.
        d.prop(n, "totalParticles", PropertyType::Integer, d.blob().i(50));
        d.prop(n, "emissionRate", PropertyType::Float, d.blob().f(12));
        d.prop(n, "duration", PropertyType::Float, d.blob().f(3));
        d.prop(n, "life", PropertyType::FloatVar, d.blob().f(2).f(0.5f));
        d.prop(n, "startColor", PropertyType::Color4FVar,
               d.blob().f(1).f(0.5f).f(0.25f).f(1).f(0.1f).f(0.1f).f(0.1f).f(0));
        d.prop(n, "emitFirstFrameEnabled", PropertyType::Check, d.blob().flag(true));
        d.prop(n, "blendFunc", PropertyType::BlendFunc, d.blob().i(770).i(1));
        d.prop(n, "displayFrame", PropertyType::SpriteFrame, d.blob().s("").s("spark.png"));
    });
    ASSERT_NE(system, nullptr);
    // The same integer 1 means different things by property: radius for the emitter mode, relative
    // for the position type.
    EXPECT_EQ(system->getEmitterMode(), VktParticleSystem::Mode::RADIUS);
    EXPECT_EQ(system->getPositionType(), VktParticleSystem::PositionType::RELATIVE);
    EXPECT_EQ(system->getPosVar(), Vec2(4, 5));
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 12);
    EXPECT_FLOAT_EQ(system->getDuration(), 3);
    EXPECT_EQ(system->getTotalParticles(), 50);
    // A value with variance is split over two getters, base first: 2 and 0.5.
    EXPECT_FLOAT_EQ(system->getLife(), 2);
    EXPECT_FLOAT_EQ(system->getLifeVar(), 0.5f);
    // The eight floats are colour, then variance. Green is the second (0.5) and the variance's red
    // the fifth (0.1), so the two checks cover both halves.
    EXPECT_FLOAT_EQ(system->getStartColor().g, 0.5f);
    EXPECT_FLOAT_EQ(system->getStartColorVar().r, 0.1f);
    EXPECT_TRUE(system->isEmitFirstFrameEnabled());
    EXPECT_EQ(system->getBlendFunc().src, 770u);
    // The system keeps the frame's texture rather than the frame, so textures are compared.
    EXPECT_EQ(system->getTexture(), spark->getTexture());
}

TEST_F(Loaders, TheForkedParticleQuadRefusesAForgedParticleCount) {
    auto* system = readOne<VktParticleSystemQuad>("VktParticleSystem", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "totalParticles", PropertyType::Integer, d.blob().i(50000000));
    });
    ASSERT_NE(system, nullptr);
    // Only the upper bound is fixed: clamping the 50,000,000 to the limit and ignoring it in
    // favour of a smaller default both pass.
    EXPECT_LE(system->getTotalParticles(), ccbi::VktParticleSystemQuadLoader::kMaxParticles);
}

// --- the engine's particle quad with the build's switches --------------------------------------

struct FrameRow {
    // Used as the test's name, so it has to be unique within the table.
    const char* name;
    bool useTexturePlist;
    const char* property;
    // Whether the named property is expected to set the texture while the switch has the row's
    // value.
    bool takesFrame;
};

class ParticleQuadFrames : public Loaders, public ::testing::WithParamInterface<FrameRow> {};

TEST_P(ParticleQuadFrames, OnlyTheSwitchesFramePropertySetsTheTexture) {
    const FrameRow& row = GetParam();
    // Set before reading, because the loader consults the switch while it handles the properties.
    EngineConfig::setSceneParticleUseTexturePlist(row.useTexturePlist);
    // Grouping is switched off so that the check for FREE below looks at the frame property alone.
    EngineConfig::setParticlePositionTypeGroupWhenSetTexture(false);
    SpriteFrame* spark = cacheFrame("spark.png", 8, 8);
    auto* system = readOne<ParticleSystemQuad>("ParticleSystemQuad", [&row](DocBuilder& d, NodeRecord& n) {
        d.prop(n, row.property, PropertyType::SpriteFrame, d.blob().s("").s("spark.png"));
    });
    ASSERT_NE(system, nullptr);
    // Compares two booleans, so one line serves both the rows where the texture must match and
    // those where it must not.
    EXPECT_EQ(system->getTexture() == spark->getTexture(), row.takesFrame);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::FREE);
}

// All four combinations of switch and property: with the switch off only "texture" takes the
// frame, with it on only "displayFrame".
INSTANTIATE_TEST_SUITE_P(Rows, ParticleQuadFrames,
                         ::testing::Values(FrameRow{"PlistOffTexture", false, "texture", true},
                                           FrameRow{"PlistOffDisplayFrame", false, "displayFrame", false},
                                           FrameRow{"PlistOnDisplayFrame", true, "displayFrame", true},
                                           FrameRow{"PlistOnTexture", true, "texture", false}),
                         [](const ::testing::TestParamInfo<FrameRow>& info) {
                             return std::string(info.param.name);
                         });

// No switch is set here, so the test runs with the fixture's starting values, under which a frame
// property groups the particles.
TEST_F(Loaders, ASpriteFrameOfAnyNameGroupsTheParticlesWhenTheBuildAsks) {
    cacheFrame("spark.png", 8, 8);
    auto* system = readOne<ParticleSystemQuad>("ParticleSystemQuad", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "displayFrame", PropertyType::SpriteFrame, d.blob().s("").s("spark.png"));
    });
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::GROUPED);
}

TEST_F(Loaders, ATexturePropertyGroupsTheParticlesOnlyWhenTheBuildAsks) {
    savePicture("smoke.png", 4, 4);
    // One callback serves both reads, so the switch changed between them is the only difference.
    // The position type comes before the texture, which gives the texture the last word.
    auto texture = [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "positionType", PropertyType::IntegerLabeled, d.blob().i(1));
        d.prop(n, "texture", PropertyType::Texture, d.blob().s("smoke.png"));
    };
    auto* grouped = readOne<ParticleSystemQuad>("ParticleSystemQuad", texture);
    ASSERT_NE(grouped, nullptr);
    ASSERT_NE(grouped->getTexture(), nullptr);
    // The document asked for 1, relative, but the texture that follows replaces it with grouped.
    EXPECT_EQ(grouped->getPositionType(), ParticleSystem::PositionType::GROUPED);

    EngineConfig::setSceneParticlePositionTypeSettable(false);
    auto* relative = readOne<ParticleSystemQuad>("ParticleSystemQuad", texture);
    ASSERT_NE(relative, nullptr);
    // With the switch off, the same document keeps its own position type even though it sets a
    // texture.
    EXPECT_EQ(relative->getPositionType(), ParticleSystem::PositionType::RELATIVE);
}

TEST_F(Loaders, TheEngineParticleQuadKeepsEmitFirstFrame) {
    auto* system = readOne<ParticleSystemQuad>("ParticleSystemQuad", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "emissionRate", PropertyType::Float, d.blob().f(30));
        d.prop(n, "emitFirstFrameEnabled", PropertyType::Check, d.blob().flag(true));
    });
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->isEmitFirstFrameEnabled());
    // The counter equals the authored rate of 30, so the flag has to do more than be stored: the
    // emitter starts out already charged for its first frame.
    EXPECT_FLOAT_EQ(system->getEmitCounter(), 30);
}

} // namespace
} // namespace ccbitest
