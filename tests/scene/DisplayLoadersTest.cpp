// Loaders of the picture and layer kinds: sprites, nine-slice sprites, the frame-index sprite,
// progress timers, colour and gradient layers, menus and image menu items.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scene/NfFrameActionSprite.h"
#include "support/LoaderFixture.h"

namespace {

using engine::Node;
using namespace scenetest;

// The same blend in two forms: kAdditive is what the node should report, and kAdditiveSource is
// the property value as a scene file writes it. Its second factor is the literal 1, which is the
// GL value of ONE.
const engine::BlendFunc kAdditive{engine::gl::SRC_ALPHA, engine::gl::ONE};
const std::string kAdditiveSource = vBlend(static_cast<int>(engine::gl::SRC_ALPHA), 1);

// Casts a loaded node to the type its loader should have made. A mismatch is recorded with the
// node's description, or "none" for a null node, and null is returned. The check is an EXPECT
// because a fatal gtest assertion can only be used in a function that returns void.
template <class T> T* as(Node* node) {
    auto* typed = dynamic_cast<T*>(node);
    EXPECT_NE(typed, nullptr) << "the node is a " << (node ? node->getDescription() : "none");
    return typed;
}

// --- sprites -----------------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Sprite, LoaderTable,
    ::testing::Values(
        LoaderRow{"DisplayFrameFromItsSheet", "CCSprite",
                  prop("displayFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_1.png")),
                  [](Node* n) {
                      // The row sets no contentSize, so the 2 by 2 size can only have come from
                      // the frame.
                      auto* sprite = as<engine::Sprite>(n);
                      EXPECT_EQ(sprite->getSpriteFrame(), sheetFrame("logo_1.png"));
                      EXPECT_EQ(sprite->getContentSize(), engine::Size(2, 2));
                  }},
        LoaderRow{"DisplayFrameAsATextureNameOfAPicture", "CCSprite",
                  prop("displayFrame", "Texture", vText("ui/pic.png")),
                  [](Node* n) {
                      // The property has the same name as in the row above but the type Texture,
                      // and its value is a plain file name. The sprite then shows the whole
                      // picture, so its size is that of the picture, 4 by 8.
                      auto* sprite = as<engine::Sprite>(n);
                      ASSERT_NE(sprite->getTexture(), nullptr);
                      EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 8));
                  }},
        LoaderRow{
            "AFrameThatDoesNotResolveKeepsThePreviousOne", "CCSprite",
            prop("displayFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_0.png")) + ", " +
                prop("displayFrame", "SpriteFrame", vFrame("ui/sheet.plist", "gone.png")),
            [](Node* n) { EXPECT_EQ(as<engine::Sprite>(n)->getSpriteFrame(), sheetFrame("logo_0.png")); }},
        LoaderRow{"FlipTrueFalseMirrorsHorizontallyOnly", "CCSprite",
                  prop("flip", "Flip", vFlip(true, false)),
                  [](Node* n) {
                      // The two flags differ on purpose: with equal ones a loader that swapped the
                      // axes would still pass.
                      EXPECT_TRUE(as<engine::Sprite>(n)->isFlippedX());
                      EXPECT_FALSE(as<engine::Sprite>(n)->isFlippedY());
                  }},
        LoaderRow{"BlendFunc", "CCSprite", prop("blendFunc", "BlendFunc", kAdditiveSource),
                  [](Node* n) { EXPECT_EQ(as<engine::Sprite>(n)->getBlendFunc(), kAdditive); }},
        LoaderRow{"NodePropertiesGoToTheBase", "CCSprite",
                  prop("opacity", "Byte", vInt(128)) + ", " + prop("rotation", "Degrees", vFloat(30)),
                  [](Node* n) {
                      // No cast is needed here, as opacity and rotation are read through Node. The
                      // row shows that the sprite loader passes on what it does not handle itself.
                      EXPECT_EQ(n->getOpacity(), 128);
                      EXPECT_FLOAT_EQ(n->getRotation(), 30);
                  }},
        LoaderRow{"AFrameUnderAnotherNameIsUnexpected", "CCSprite",
                  prop("spriteFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_0.png")),
                  [](Node* n) { EXPECT_EQ(as<engine::Sprite>(n)->getSpriteFrame(), nullptr); },
                  "Unexpected property: 'spriteFrame'!"}),
    loaderRowName);

// --- nine-slice sprites ------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Scale9Sprite, LoaderTable,
    ::testing::Values(
        LoaderRow{"PreferedSizeWinsOverContentSize", "CCScale9Sprite",
                  prop("contentSize", "Size", vSize(10, 10)) + ", " +
                      prop("preferedSize", "Size", vSize(200, 80)) + ", " +
                      prop("contentSize", "Size", vSize(10, 10)),
                  [](Node* n) { EXPECT_EQ(n->getContentSize(), engine::Size(200, 80)); }},
        LoaderRow{"AnchorStartsAtTheCorner", "CCScale9Sprite", "",
                  [](Node* n) { EXPECT_EQ(n->getAnchorPoint(), engine::Vec2::ZERO); }},
        LoaderRow{"SpriteFrameKeepsThePreferredSize", "CCScale9Sprite",
                  prop("preferedSize", "Size", vSize(60, 30)) + ", " +
                      prop("spriteFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_1.png")),
                  [](Node* n) {
                      // The order of the properties matters: the preferred size is set first and
                      // the frame after it. The frame is only 2 by 2, so a sprite that took its
                      // size from a new frame would lose the 60 by 30 given before.
                      auto* sprite = as<engine::Scale9Sprite>(n);
                      EXPECT_EQ(sprite->getSpriteFrame(), sheetFrame("logo_1.png"));
                      EXPECT_EQ(sprite->getPreferredSize(), engine::Size(60, 30));
                  }},
        LoaderRow{"AFrameThatDoesNotResolveLeavesTheSpriteEmpty", "CCScale9Sprite",
                  prop("spriteFrame", "SpriteFrame", vFrame("ui/sheet.plist", "gone.png")),
                  [](Node* n) { EXPECT_EQ(as<engine::Scale9Sprite>(n)->getSpriteFrame(), nullptr); }},
        LoaderRow{"CapInsets", "CCScale9Sprite",
                  prop("insetLeft", "Float", vFloat(1)) + ", " + prop("insetTop", "Float", vFloat(2)) + ", " +
                      prop("insetRight", "Float", vFloat(3)) + ", " + prop("insetBottom", "Float", vFloat(4)),
                  [](Node* n) {
                      // Four different values, one for each side, so that an inset stored on the
                      // wrong side shows up as a wrong number.
                      auto* sprite = as<engine::Scale9Sprite>(n);
                      EXPECT_FLOAT_EQ(sprite->getInsetLeft(), 1);
                      EXPECT_FLOAT_EQ(sprite->getInsetTop(), 2);
                      EXPECT_FLOAT_EQ(sprite->getInsetRight(), 3);
                      EXPECT_FLOAT_EQ(sprite->getInsetBottom(), 4);
                  }},
        LoaderRow{"BlendFuncIsAcceptedAndIgnored", "CCScale9Sprite",
                  prop("blendFunc", "BlendFunc", kAdditiveSource),
                  [](Node* n) {
                      // The source asks for additive blending, yet the sprite still reports
                      // premultiplied alpha. Scenes may carry this property on a nine-slice sprite
                      // without any effect on how it is blended.
                      EXPECT_EQ(as<engine::Scale9Sprite>(n)->getBlendFunc(),
                                engine::BlendFunc::ALPHA_PREMULTIPLIED);
                  }}),
    loaderRowName);

// --- frame-index sprite ------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    NfFrameActionSprite, LoaderTable,
    ::testing::Values(LoaderRow{"PrefixThenIndexShowsTheFrame", "NfFrameActionSprite",
                                prop("frameNamePrefix", "String", vText("fx_boom_")) + ", " +
                                    prop("frameIndex", "Byte", vInt(3)),
                                [](Node* n) {
                                    // The frame name is the prefix, the index and ".png" joined
                                    // together: "fx_boom_" and 3 give "fx_boom_3.png". The lookup
                                    // happens when the index is set, so the prefix has to be there
                                    // already.
                                    auto* sprite = as<NfFrameActionSprite>(n);
                                    EXPECT_EQ(sprite->getSpriteFrame(), sheetFrame("fx_boom_3.png"));
                                    EXPECT_EQ(sprite->getFrameIndex(), 3);
                                }},
                      LoaderRow{"IndexBeforePrefixLooksUpWithoutIt", "NfFrameActionSprite",
                                prop("frameIndex", "Byte", vInt(3)) + ", " +
                                    prop("frameNamePrefix", "String", vText("fx_boom_")),
                                [](Node* n) {
                                    // With the order reversed, the index is looked up while the
                                    // prefix is still empty, and no frame is found. The prefix is
                                    // stored afterwards but does not start a second lookup, so the
                                    // sprite stays without a frame. Scene sources must therefore
                                    // list the prefix before the index.
                                    auto* sprite = as<NfFrameActionSprite>(n);
                                    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
                                    EXPECT_EQ(sprite->getFrameNamePrefix(), "fx_boom_");
                                }},
                      LoaderRow{"SpritePropertiesStillApply", "NfFrameActionSprite",
                                prop("displayFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_0.png")) +
                                    ", " + prop("flip", "Flip", vFlip(false, true)),
                                [](Node* n) {
                                    // A frame given directly does not count as an index, so
                                    // getFrameIndex() still returns -1, the value it has before an
                                    // index is set. The flip pair is the mirror image of the one
                                    // in the sprite table, so the vertical axis is covered as
                                    // well.
                                    auto* sprite = as<NfFrameActionSprite>(n);
                                    EXPECT_EQ(sprite->getSpriteFrame(), sheetFrame("logo_0.png"));
                                    EXPECT_TRUE(sprite->isFlippedY());
                                    EXPECT_EQ(sprite->getFrameIndex(), -1);
                                }}),
    loaderRowName);

// --- progress timers ---------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    ProgressTimer, LoaderTable,
    ::testing::Values(
        LoaderRow{"BarType", "CCProgressTimer", prop("type", "IntegerLabeled", vInt(1)),
                  [](Node* n) {
                      // The file stores the type as a plain integer, and 1 selects the bar.
                      EXPECT_EQ(as<engine::ProgressTimer>(n)->getType(), engine::ProgressTimer::Type::BAR);
                  }},
        LoaderRow{"AnUnknownTypeKeepsTheDefault", "CCProgressTimer", prop("type", "IntegerLabeled", vInt(2)),
                  [](Node* n) {
                      // 2 matches no known type. The timer keeps the radial type it was created
                      // with instead of taking a value outside the enum.
                      EXPECT_EQ(as<engine::ProgressTimer>(n)->getType(), engine::ProgressTimer::Type::RADIAL);
                  }},
        LoaderRow{"MidpointRateAndPercentage", "CCProgressTimer",
                  prop("midpoint", "Point", vVec2(0, 0.5f)) + ", " +
                      prop("barChangeRate", "Point", vVec2(1, 0)) + ", " +
                      prop("percentage", "Float", vFloat(40)),
                  [](Node* n) {
                      // The two points have different x and y values, so swapped coordinates would
                      // be noticed, as would a midpoint stored as the change rate or the other way
                      // round.
                      auto* timer = as<engine::ProgressTimer>(n);
                      EXPECT_EQ(timer->getMidpoint(), engine::Vec2(0, 0.5f));
                      EXPECT_EQ(timer->getBarChangeRate(), engine::Vec2(1, 0));
                      EXPECT_FLOAT_EQ(timer->getPercentage(), 40);
                  }},
        LoaderRow{"DisplayFrameMakesANewSprite", "CCProgressTimer",
                  prop("displayFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_1.png")),
                  [](Node* n) {
                      auto* timer = as<engine::ProgressTimer>(n);
                      // The next line reads through this pointer, so the row has to stop here if
                      // the timer has no sprite.
                      ASSERT_NE(timer->getSprite(), nullptr);
                      EXPECT_EQ(timer->getSprite()->getSpriteFrame(), sheetFrame("logo_1.png"));
                      // The timer takes over the size of its new sprite, here the 2 by 2 of the
                      // frame, although the row sets no contentSize.
                      EXPECT_EQ(timer->getContentSize(), engine::Size(2, 2));
                  }},
        LoaderRow{"AFrameThatDoesNotResolveKeepsTheEmptySprite", "CCProgressTimer",
                  prop("displayFrame", "SpriteFrame", vFrame("ui/sheet.plist", "gone.png")),
                  [](Node* n) {
                      auto* timer = as<engine::ProgressTimer>(n);
                      // The sprite must still exist after a failed lookup; it merely has no
                      // texture. A loader that passed a null sprite on to the timer would fail
                      // here.
                      ASSERT_NE(timer->getSprite(), nullptr);
                      EXPECT_EQ(timer->getSprite()->getTexture(), nullptr);
                  }},
        LoaderRow{"OpacityReachesTheSprite", "CCProgressTimer", prop("opacity", "Byte", vInt(100)),
                  [](Node* n) {
                      // The timer draws through its inner sprite, so the opacity has to arrive in
                      // both places. Checking the timer alone would miss a value that was stored
                      // but not handed on.
                      auto* timer = as<engine::ProgressTimer>(n);
                      EXPECT_EQ(timer->getOpacity(), 100);
                      EXPECT_EQ(timer->getSprite()->getOpacity(), 100);
                  }}),
    loaderRowName);

// --- colour and gradient layers ----------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    LayerColor, LoaderTable,
    ::testing::Values(
        LoaderRow{"BlendFunc", "CCLayerColor", prop("blendFunc", "BlendFunc", kAdditiveSource),
                  [](Node* n) { EXPECT_EQ(as<engine::LayerColor>(n)->getBlendFunc(), kAdditive); }},
        LoaderRow{"ColourOpacityAndSizeAreNodeProperties", "CCLayerColor",
                  prop("color", "Color3", vColor3(255, 0, 0)) + ", " + prop("opacity", "Byte", vInt(128)) +
                      ", " + prop("contentSize", "Size", vSize(100, 50)),
                  [](Node* n) {
                      // All three values are read through Node, which shows that the colour layer
                      // leaves them to the node properties and needs no handling of its own for
                      // them.
                      EXPECT_EQ(n->getColor(), engine::Color3B(255, 0, 0));
                      EXPECT_EQ(n->getOpacity(), 128);
                      EXPECT_EQ(n->getContentSize(), engine::Size(100, 50));
                  }},
        LoaderRow{"LayerSwitches", "CCLayerColor", prop("isTouchEnabled", "Check", vBool(true)),
                  [](Node* n) { EXPECT_TRUE(as<engine::LayerColor>(n)->isTouchEnabled()); }}),
    loaderRowName);

// A gradient has a colour and an opacity for each end, kept apart from the colour and opacity of
// the node. The rows give the start and the end different values so that a mix-up between them is
// visible.
INSTANTIATE_TEST_SUITE_P(
    LayerGradient, LoaderTable,
    ::testing::Values(LoaderRow{"ColoursAndOpacities", "CCLayerGradient",
                                prop("startColor", "Color3", vColor3(10, 20, 30)) + ", " +
                                    prop("endColor", "Color3", vColor3(40, 50, 60)) + ", " +
                                    prop("startOpacity", "Byte", vInt(200)) + ", " +
                                    prop("endOpacity", "Byte", vInt(300)),
                                [](Node* n) {
                                    auto* layer = as<engine::LayerGradient>(n);
                                    EXPECT_EQ(layer->getStartColor(), engine::Color3B(10, 20, 30));
                                    EXPECT_EQ(layer->getEndColor(), engine::Color3B(40, 50, 60));
                                    EXPECT_EQ(layer->getStartOpacity(), 200);
                                    // The source says 300, which does not fit into a byte: 300 -
                                    // 256 = 44. The value wraps round and is not clamped to 255,
                                    // so an opacity that is too large in a file can come out
                                    // nearly transparent.
                                    EXPECT_EQ(layer->getEndOpacity(), 44); // the low byte
                                }},
                      LoaderRow{"VectorAndBlendFunc", "CCLayerGradient",
                                prop("vector", "Point", vVec2(1, 0)) + ", " +
                                    prop("blendFunc", "BlendFunc", kAdditiveSource),
                                [](Node* n) {
                                    // The direction is given as a point, and (1, 0) runs along the
                                    // x axis. The blend function follows it in the source, so this
                                    // also shows that one property does not disturb the other.
                                    auto* layer = as<engine::LayerGradient>(n);
                                    EXPECT_EQ(layer->getVector(), engine::Vec2(1, 0));
                                    EXPECT_EQ(layer->getBlendFunc(), kAdditive);
                                }},
                      LoaderRow{"TheNodeOpacityStaysTheNodes", "CCLayerGradient",
                                prop("opacity", "Byte", vInt(90)),
                                [](Node* n) {
                                    // The plain "opacity" property changes the node only. The
                                    // start opacity of the gradient keeps its 255, and only
                                    // "startOpacity" and "endOpacity" reach the two ends.
                                    EXPECT_EQ(n->getOpacity(), 90);
                                    EXPECT_EQ(as<engine::LayerGradient>(n)->getStartOpacity(), 255);
                                }}),
    loaderRowName);

// --- menus and image menu items ----------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Menu, LoaderTable,
    ::testing::Values(LoaderRow{"HasNoSizeOfItsOwn", "CCMenu", "",
                                [](Node* n) {
                                    // The result is dropped because the call is made only for its
                                    // type check. The size is then read through Node: without a
                                    // contentSize in the file a menu has size zero and does not
                                    // fall back to the size of the screen.
                                    as<engine::Menu>(n);
                                    EXPECT_EQ(n->getContentSize(), engine::Size::ZERO);
                                }},
                      LoaderRow{"TakesTheFileSize", "CCMenu", prop("contentSize", "Size", vSize(300, 100)),
                                [](Node* n) { EXPECT_EQ(n->getContentSize(), engine::Size(300, 100)); }},
                      LoaderRow{"TakesTheLayerSwitches", "CCMenu",
                                prop("isTouchEnabled", "Check", vBool(true)) + ", " +
                                    prop("isKeyboardEnabled", "Check", vBool(true)),
                                [](Node* n) { EXPECT_TRUE(as<engine::Menu>(n)->isTouchEnabled()); }}),
    loaderRowName);

// An item holds one image for each look, and each look is set by its own frame property. These
// rows cover the looks and the enabled switch; the "block" property needs an owner with a handler
// and is tested separately below.
INSTANTIATE_TEST_SUITE_P(
    MenuItemImage, LoaderTable,
    ::testing::Values(
        LoaderRow{"TheThreeLooks", "CCMenuItemImage",
                  prop("normalSpriteFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_0.png")) + ", " +
                      prop("selectedSpriteFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_1.png")) +
                      ", " +
                      prop("disabledSpriteFrame", "SpriteFrame", vFrame("ui/sheet.plist", "fx_boom_3.png")),
                  [](Node* n) {
                      auto* item = as<engine::MenuItemImage>(n);
                      // The item returns its images as plain nodes, so the frame has to be reached
                      // through a cast. An image that is absent or is not a sprite gives null, and
                      // the row then fails on the comparison instead of crashing.
                      auto frameOf = [](Node* image) {
                          auto* sprite = dynamic_cast<engine::Sprite*>(image);
                          return sprite ? sprite->getSpriteFrame() : nullptr;
                      };
                      // Each look uses a different frame, so a frame that ended up under the wrong
                      // look would be caught.
                      EXPECT_EQ(frameOf(item->getNormalImage()), sheetFrame("logo_0.png"));
                      EXPECT_EQ(frameOf(item->getSelectedImage()), sheetFrame("logo_1.png"));
                      EXPECT_EQ(frameOf(item->getDisabledImage()), sheetFrame("fx_boom_3.png"));
                  }},
        LoaderRow{"AFrameThatDoesNotResolveLeavesTheLook", "CCMenuItemImage",
                  prop("normalSpriteFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_0.png")) + ", " +
                      prop("normalSpriteFrame", "SpriteFrame", vFrame("ui/sheet.plist", "gone.png")),
                  [](Node* n) {
                      // The row sets the normal look twice, and the second frame does not exist in
                      // the sheet. The first image must survive, so a bad frame name costs the
                      // item its new look but not the one it had.
                      auto* sprite =
                          dynamic_cast<engine::Sprite*>(as<engine::MenuItemImage>(n)->getNormalImage());
                      ASSERT_NE(sprite, nullptr);
                      EXPECT_EQ(sprite->getSpriteFrame(), sheetFrame("logo_0.png"));
                  }},
        LoaderRow{"Disabled", "CCMenuItemImage", prop("isEnabled", "Check", vBool(false)),
                  [](Node* n) { EXPECT_FALSE(as<engine::MenuItemImage>(n)->isEnabled()); }}),
    loaderRowName);

// Adds nothing to LoaderTest; it only gives the tests below a suite name of their own while they
// keep readRoot() and the captured logs.
class MenuItemBlockTest : public LoaderTest {};

// The handler name is resolved against the owner while the scene is read, so the owner has to
// exist before readRoot() and be passed to it.
TEST_F(MenuItemBlockTest, ATapCallsTheResolvedHandlerOfTheOwner) {
    RecordingLayer* owner = RecordingLayer::create();
    Node* node = readRoot("CCMenuItemImage", prop("block", "Block", vBlock("onTap", 2)), owner);
    auto* item = as<engine::MenuItemImage>(node);
    // Both tests use the item directly afterwards, so a node of the wrong type has to end the test
    // here.
    ASSERT_NE(item, nullptr);

    // Runs the callback of the item directly, without touch events, so the test depends only on
    // the link between item and handler.
    item->activate();

    // The count must be exactly one: zero would mean that the handler was never linked, two that
    // it was linked twice.
    EXPECT_EQ(owner->log.count("tapped"), 1u);
}

// A handler name that the owner does not know must leave an item that can still be activated, with
// no effect and no crash.
TEST_F(MenuItemBlockTest, AnUnresolvedBlockLeavesTheItemSilent) {
    RecordingLayer* owner = RecordingLayer::create();
    Node* node = readRoot("CCMenuItemImage", prop("block", "Block", vBlock("noSuchHandler", 2)), owner);
    auto* item = as<engine::MenuItemImage>(node);
    ASSERT_NE(item, nullptr);

    item->activate();

    EXPECT_EQ(owner->log.count("tapped"), 0u);
    // The property itself is known to the loader and only its handler is not found, so it must not
    // be reported as an unexpected property.
    EXPECT_FALSE(logs.contains("Unexpected property"));
}

} // namespace
