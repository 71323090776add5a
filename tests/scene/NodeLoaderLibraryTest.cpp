// The loader registry: its defaults, first-wins registration and what it holds.

#include <typeinfo>

#include <gtest/gtest.h>

#include "scene/ControlButtonLoader.h"
#include "scene/LabelBMFontLoader.h"
#include "scene/LabelTTFLoader.h"
#include "scene/LayerColorLoader.h"
#include "scene/LayerGradientLoader.h"
#include "scene/LayerLoader.h"
#include "scene/MenuItemImageLoader.h"
#include "scene/MenuLoader.h"
#include "scene/NfFrameActionSpriteLoader.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/ParticleSystemQuadLoader.h"
#include "scene/ProgressTimerLoader.h"
#include "scene/QORFile.h"
#include "scene/QORFileLoader.h"
#include "scene/QORNodeButtonLoader.h"
#include "scene/Scale9SpriteLoader.h"
#include "scene/ScrollViewLoader.h"
#include "scene/SkeletalAnimationLoader.h"
#include "scene/SpriteLoader.h"
#include "scene/VktParticleSystemQuadLoader.h"
#include "support/ReaderFixture.h"

namespace {

using lumivex::RefPtr;

class NodeLoaderLibraryTest : public scenetest::SceneReaderTest {};

TEST_F(NodeLoaderLibraryTest, TheDefaultsAreRegisteredUnderTheirClassNames) {
    RefPtr<NodeLoaderLibrary> defaults = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    EXPECT_NE(defaults->getNodeLoader("CCNode"), nullptr);
    EXPECT_NE(dynamic_cast<LayerLoader*>(defaults->getNodeLoader("CCLayer")), nullptr);
    EXPECT_NE(dynamic_cast<QORFileLoader*>(defaults->getNodeLoader("QORFile")), nullptr);
    EXPECT_EQ(defaults->getNodeLoader("NeverRegistered"), nullptr);
    EXPECT_EQ(defaults->getNodeLoader("ccnode"), nullptr); // names compare exactly
}

TEST_F(NodeLoaderLibraryTest, EachDefaultKeyHasTheLoaderOfItsKind) {
    struct Row {
        const char* key;
        const std::type_info& loader;
    };
    const Row rows[] = {
        {"CCNode", typeid(NodeLoader)},
        {"CCLayer", typeid(LayerLoader)},
        {"CCLayerColor", typeid(LayerColorLoader)},
        {"CCLayerGradient", typeid(LayerGradientLoader)},
        {"CCSprite", typeid(SpriteLoader)},
        {"CCLabelBMFont", typeid(LabelBMFontLoader)},
        {"CCLabelTTF", typeid(LabelTTFLoader)},
        {"CCScale9Sprite", typeid(Scale9SpriteLoader)},
        {"CCScrollView", typeid(ScrollViewLoader)},
        {"QORFile", typeid(QORFileLoader)},
        {"CCMenu", typeid(MenuLoader)},
        {"CCMenuItemImage", typeid(MenuItemImageLoader)},
        {"CCControlButton", typeid(ControlButtonLoader)},
        {"CCParticleSystemQuad", typeid(ParticleSystemQuadLoader)},
        {"SkeletonAnimation", typeid(SkeletalAnimationLoader)},
        {"NfFrameActionSprite", typeid(NfFrameActionSpriteLoader)},
        {"VktParticleSystem", typeid(VktParticleSystemQuadLoader)},
        {"QORNodeButton", typeid(QORNodeButtonLoader)},
        {"CCProgressTimer", typeid(ProgressTimerLoader)},
    };
    RefPtr<NodeLoaderLibrary> defaults = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    engine::AutoreleasePool::getInstance()->clear();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        NodeLoader* loader = defaults->getNodeLoader(row.key);
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(typeid(*loader), row.loader);
        EXPECT_EQ(loader->getReferenceCount(), 1u);
    }
}

TEST_F(NodeLoaderLibraryTest, TheRegistryHoldsTheOnlyReferenceToItsDefaults) {
    RefPtr<NodeLoaderLibrary> defaults = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(defaults->getReferenceCount(), 1u);
    EXPECT_EQ(defaults->getNodeLoader("CCNode")->getReferenceCount(), 1u);
    EXPECT_EQ(defaults->getNodeLoader("QORFile")->getReferenceCount(), 1u);
}

TEST_F(NodeLoaderLibraryTest, TheFirstLoaderOfANameWins) {
    NodeLoader* first = library->getNodeLoader("QORFile");
    RefPtr<NodeLoader> second = NodeLoader::loader();
    const unsigned int before = second->getReferenceCount();
    library->registerNodeLoader("QORFile", second.get());
    EXPECT_EQ(library->getNodeLoader("QORFile"), first);
    EXPECT_EQ(second->getReferenceCount(), before); // not taken

    // A read still builds hosts with the first.
    putScene("Host.lumivex", R"({ "root": { "className": "QORFile" } })");
    EXPECT_NE(dynamic_cast<QORFile*>(read("Host")), nullptr);
}

TEST_F(NodeLoaderLibraryTest, UnregisteringReleasesTheLoaderAndAnUnknownNameChangesNothing) {
    RefPtr<NodeLoader> loader = NodeLoader::loader();
    engine::AutoreleasePool::getInstance()->clear();
    library->registerNodeLoader("Extra", loader.get());
    EXPECT_EQ(loader->getReferenceCount(), 2u);
    library->unregisterNodeLoader("NotThere");
    EXPECT_EQ(library->getNodeLoader("Extra"), loader.get());
    library->unregisterNodeLoader("Extra");
    EXPECT_EQ(library->getNodeLoader("Extra"), nullptr);
    EXPECT_EQ(loader->getReferenceCount(), 1u);
}

TEST_F(NodeLoaderLibraryTest, PurgingEmptiesTheRegistry) {
    RefPtr<NodeLoaderLibrary> defaults = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    defaults->purge(true);
    EXPECT_EQ(defaults->getNodeLoader("CCNode"), nullptr);
}

TEST_F(NodeLoaderLibraryTest, TheSharedRegistryIsMadeOnceWithTheDefaults) {
    NodeLoaderLibrary* shared = NodeLoaderLibrary::getInstance();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(NodeLoaderLibrary::getInstance(), shared);
    EXPECT_NE(shared->getNodeLoader("CCLayer"), nullptr);
    NodeLoaderLibrary::destroyInstance();
    NodeLoaderLibrary::destroyInstance(); // a second call finds nothing to delete
}

} // namespace
