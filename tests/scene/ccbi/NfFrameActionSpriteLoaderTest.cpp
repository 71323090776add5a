// The older ".ccbi" reader's loader of the frame-index sprite.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ccb/ByteWriter.h"
#include "engine/ccb/Document.h"
#include "engine/ccb/DocumentWriter.h"
#include "engine/ccb/Format.h"
#include "engine/ccb/NodeLoaderLibrary.h"
#include "engine/ccb/Reader.h"
#include "scene/NfFrameActionSprite.h"
#include "scene/ccbi/NfFrameActionSpriteLoader.h"

namespace {

using engine::ccb::Document;
using engine::ccb::PropertyType;

// Each test appends properties to doc, then read() serializes the document and loads it back, so
// the order of the byteProperty and stringProperty calls is the order in the file. The tests rely
// on that order.
class CcbiFrameSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        director->reset();
        // Both frames must be in the cache before a test runs. Frame 3 exists so that a null frame
        // for index 3 can only come from looking up the wrong name.
        for (const char* name : {"fx_boom_0.png", "fx_boom_3.png"})
            cacheFrame(name);
        library = engine::ccb::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        // The fixture keeps its own reference across the test body; TearDown gives it back.
        library->retain();
        library->registerNodeLoader("NfFrameActionSprite", ccbi::NfFrameActionSpriteLoader::create());
        doc.root.className = doc.intern("NfFrameActionSprite");
    }
    void TearDown() override {
        library->release();
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
        director->reset();
    }

    static void cacheFrame(const std::string& name) {
        // A 2 x 2 picture at four bytes per pixel: 16 bytes, all 255.
        std::vector<uint8_t> rgba(2 * 2 * 4, 255);
        auto* image = new engine::Image();
        image->initWithRawData(rgba.data(), rgba.size(), 2, 2, false);
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image, name);
        // Balances the new above.
        image->release();
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 2, 2)), name);
    }
    static engine::SpriteFrame* cached(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    void byteProperty(const std::string& name, uint8_t value) {
        engine::ccb::ByteWriter out;
        out.writeU8(value);
        doc.root.properties.push_back(
            {doc.intern(name), static_cast<uint32_t>(PropertyType::Byte), out.bytes()});
    }
    void stringProperty(const std::string& name, const std::string& value) {
        engine::ccb::ByteWriter out;
        // The payload holds only the index of the interned string, not its characters, so value
        // has to be interned in the same doc that is written.
        out.writeVarUInt(doc.intern(value));
        doc.root.properties.push_back(
            {doc.intern(name), static_cast<uint32_t>(PropertyType::String), out.bytes()});
    }
    NfFrameActionSprite* read() {
        engine::ccb::Reader* reader = engine::ccb::Reader::create(library);
        auto bytes = std::make_shared<const engine::Data>(engine::ccb::DocumentWriter::write(doc));
        engine::Node* root = reader->readNodeGraphFromData(bytes, nullptr, engine::Size(640, 1280));
        auto* sprite = dynamic_cast<NfFrameActionSprite*>(root);
        // A wrong root class turns into null through the cast. EXPECT doesn't stop the test, so
        // the callers assert the pointer again before using it.
        EXPECT_NE(sprite, nullptr);
        return sprite;
    }

    engine::Director* director = nullptr;
    engine::ccb::NodeLoaderLibrary* library = nullptr;
    Document doc;
    engine::LogCapture logs;
};

TEST_F(CcbiFrameSpriteTest, PrefixThenIndexZeroShowsTheFrameRightAfterLoading) {
    stringProperty("frameNamePrefix", "fx_boom_");
    byteProperty("frameIndex", 0);

    NfFrameActionSprite* sprite = read();

    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), cached("fx_boom_0.png"));
    // Without its first letter the word matches both "Unexpected" and "unexpected".
    EXPECT_FALSE(logs.contains("nexpected"));
}

TEST_F(CcbiFrameSpriteTest, IndexBeforePrefixLooksUpWithoutThePrefix) {
    byteProperty("frameIndex", 3);
    stringProperty("frameNamePrefix", "fx_boom_");

    NfFrameActionSprite* sprite = read();

    ASSERT_NE(sprite, nullptr);
    // Index 3 was looked up while the prefix was still empty, and setting the prefix later doesn't
    // repeat the lookup, although "fx_boom_3.png" is cached. Both values are still stored.
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getFrameIndex(), 3);
    EXPECT_EQ(sprite->getFrameNamePrefix(), "fx_boom_");
}

TEST_F(CcbiFrameSpriteTest, OtherBytesAndStringsGoToThePlainNodeHandling) {
    byteProperty("opacity", 90);
    stringProperty("label", "boom");

    NfFrameActionSprite* sprite = read();

    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getOpacity(), 90);
    // The index stays at -1 and the prefix stays empty, so neither foreign property was mistaken
    // for one of the sprite's own.
    EXPECT_EQ(sprite->getFrameIndex(), -1);
    EXPECT_EQ(sprite->getFrameNamePrefix(), "");
}

} // namespace
