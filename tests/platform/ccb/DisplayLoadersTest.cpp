// The default loaders of the engine's display kinds.
#include "engine/ControlButton.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/LayerGradient.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include "support/CcbFixture.h"

namespace ccbtest {
namespace {

// Gives each test an owner that records what is bound to it or called on it, and two frames
// already in the cache, so documents can name pictures without files on disk.
class DisplayLoaders : public CcbTest {
protected:
    void SetUp() override {
        CcbTest::SetUp();
        owner = RecordingOwner::create();
        // The fixture holds its own reference, given back in TearDown, so the owner stays alive
        // while a test steps through frames.
        owner->retain();
        first = cacheFrame("btn.png", 8, 4);
        second = cacheFrame("btn_down.png", 6, 6);
    }
    void TearDown() override {
        owner->release();
        // The frame and texture caches are shared between tests. Emptying them keeps btn.png and
        // btn_down.png from being found by a later one; first and second must not be used after
        // this.
        SpriteFrameCache::getInstance()->reset();
        TextureCache::getInstance()->reset();
        CcbTest::TearDown();
    }
    static SpriteFrame* cacheFrame(const std::string& name, int width, int height) {
        // Four bytes a pixel, so the 8 x 4 frame takes 128. The pictures differ in size but not in
        // content, as the tests compare frame pointers.
        std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 200);
        auto* image = new Image();
        image->initWithRawData(rgba.data(), rgba.size(), width, height, false);
        Texture2D* texture = TextureCache::getInstance()->addImage(image, name);
        // Gives back the reference from new; the frame is built on the texture, not on the image.
        image->release();
        SpriteFrame* frame = SpriteFrame::createWithTexture(
            texture, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        return frame;
    }
    // One node of a class, with the given properties, bound to the owner as "title".
    template <class T>
    T* readOne(const char* className, const std::function<void(DocBuilder&, NodeRecord&)>& fill) {
        DocBuilder d;
        NodeRecord node = d.node(className);
        d.member(node, "title", TargetType::Owner);
        // The properties are added before the record is assigned to the document, as the root
        // takes the record as it is at that moment.
        fill(d, node);
        d.doc.root = node;
        Node* root = read(d, owner);
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_NE(root, nullptr);
        // Null also when the loader made a node of another class, so the callers' ASSERT_NE checks
        // the class as well as the read.
        return dynamic_cast<T*>(root);
    }
    RecordingOwner* owner = nullptr;
    SpriteFrame* first = nullptr;
    SpriteFrame* second = nullptr;
};

TEST_F(DisplayLoaders, SpritesTakeTheirFrameFlipAndBlending) {
    auto* sprite = readOne<Sprite>("Sprite", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "displayFrame", PropertyType::SpriteFrame, d.blob().s("").s("btn.png"));
        // The two flags are horizontal then vertical; giving them different values would show a
        // swap.
        d.prop(n, "flip", PropertyType::Flip, d.blob().flag(true).flag(false));
        d.prop(n, "blendFunc", PropertyType::BlendFunc, d.blob().i(1).i(1));
    });
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), first);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getBlendFunc().dst, 1u);
    // The member set in readOne binds the node to the owner, and it must be the very node that was
    // returned.
    EXPECT_EQ(owner->title, sprite);
}

TEST_F(DisplayLoaders, AFrameThatIsNowhereLeavesTheSpriteAsItWas) {
    LogCapture log;
    auto* sprite = readOne<Sprite>("Sprite", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "displayFrame", PropertyType::SpriteFrame, d.blob().s("").s("missing.png"));
    });
    ASSERT_NE(sprite, nullptr);
    // The sprite never had a frame, so leaving it as it was means null here. The missing picture
    // is logged and the node is still made.
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_TRUE(log.contains("ccb: no picture missing.png"));
}

TEST_F(DisplayLoaders, AFrameKeyframeShowsItsFrameAtItsTime) {
    DocBuilder d;
    // Sequence 0 lasts one second, and the keyframes below are tied to it by that number.
    d.sequence("press", 0, 1.0f);
    NodeRecord n = d.node("Sprite");
    d.prop(n, "displayFrame", PropertyType::SpriteFrame, d.blob().s("").s("btn.png"));
    d.animate(
        n, 0, "displayFrame", PropertyType::SpriteFrame,
        {d.keyframe(0, d.blob().s("").s("btn.png")), d.keyframe(0.5f, d.blob().s("").s("btn_down.png"))});
    d.doc.root = n;
    auto* sprite = dynamic_cast<Sprite*>(read(d, owner));
    ASSERT_NE(sprite, nullptr);
    AnimationManager* player = AnimationManager::fromNode(sprite);
    EXPECT_EQ(player->getObject(sprite, "displayFrame"), first); // its base object
    // Puts the other frame on first. Otherwise the sprite would already show btn.png from its
    // property, and the check after the start would pass even if the keyframe at 0 did nothing.
    sprite->setSpriteFrame(second);
    player->runAnimationsForSequenceNamed("press");
    EXPECT_EQ(sprite->getSpriteFrame(), first);
    // The second keyframe is due at 0.5 s and shows on the 30th step, so a step is 1/60 s: 29
    // steps reach about 0.483 s and must still show the first frame.
    steps(29);
    EXPECT_EQ(sprite->getSpriteFrame(), first);
    steps(1);
    EXPECT_EQ(sprite->getSpriteFrame(), second);
}

TEST_F(DisplayLoaders, NineSliceSpritesAreSizedByTheirPreferredSize) {
    auto* sprite = readOne<Scale9Sprite>("Scale9Sprite", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "spriteFrame", PropertyType::SpriteFrame, d.blob().s("").s("btn.png"));
        d.prop(n, "contentSize", PropertyType::Size, d.blob().f(10).f(10).b(0));
        // Both sizes are given and differ, so the result tells which one wins: 200 x 80 replaces
        // the 10 x 10 of contentSize.
        d.prop(n, "preferedSize", PropertyType::Size, d.blob().f(200).f(80).b(0));
        d.prop(n, "insetLeft", PropertyType::Float, d.blob().f(2));
    });
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), first);
    EXPECT_EQ(sprite->getContentSize(), Size(200, 80));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ZERO);
}

TEST_F(DisplayLoaders, ColourAndGradientLayersTakeTheirColours) {
    auto* layer = readOne<LayerColor>("LayerColor", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "color", PropertyType::Color3, d.blob().b(10).b(20).b(30));
        // Opacity is a property of its own, and the colour blob carries just three bytes, so
        // neither may overwrite the other.
        d.prop(n, "opacity", PropertyType::Byte, d.blob().b(180));
    });
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 180);

    auto* gradient = readOne<LayerGradient>("LayerGradient", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "endColor", PropertyType::Color3, d.blob().b(1).b(2).b(3));
        d.prop(n, "startOpacity", PropertyType::Byte, d.blob().b(9));
        // The direction arrives as a plain pair of floats under the Point type and must come
        // through unscaled.
        d.prop(n, "vector", PropertyType::Point, d.blob().f(1).f(0));
    });
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getEndColor(), Color3B(1, 2, 3));
    EXPECT_EQ(gradient->getStartOpacity(), 9);
    EXPECT_EQ(gradient->getVector(), Vec2(1, 0));
}

TEST_F(DisplayLoaders, TextLabelsTakeFontTextAndAlignment) {
    LogCapture log;
    auto* label = readOne<Label>("LabelTTF", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "fontName", PropertyType::FontTTF, d.blob().s("Arial"));
        d.prop(n, "fontSize", PropertyType::FloatScale, d.blob().f(24).b(0));
        d.prop(n, "string", PropertyType::Text, d.blob().s("Play"));
        d.prop(n, "horizontalAlignment", PropertyType::IntegerLabeled, d.blob().i(1));
        // 7 is outside the accepted 0 to 2, so it is logged and the label stays at TOP, while the
        // horizontal 1 gives CENTER.
        d.prop(n, "verticalAlignment", PropertyType::IntegerLabeled, d.blob().i(7));
        d.prop(n, "dimensions", PropertyType::Size, d.blob().f(300).f(40).b(0));
    });
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getSystemFontName(), "Arial"); // no font file of that name
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 24);
    EXPECT_EQ(label->getString(), "Play");
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::TOP);
    EXPECT_TRUE(log.contains("ccb: label alignment 7 is none of 0, 1, 2"));
    EXPECT_EQ(label->getDimensions(), Size(300, 40));

    // No font is named here: a bitmap label must still be made and take its text.
    auto* bitmap = readOne<Label>("LabelBMFont", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "string", PropertyType::Text, d.blob().s("x3"));
    });
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->getString(), "x3");
}

TEST_F(DisplayLoaders, ParticleSystemsTakeTheirSettings) {
    LogCapture log;
    auto* particles = readOne<ParticleSystemQuad>("ParticleSystemQuad", [](DocBuilder& d, NodeRecord& n) {
        d.prop(n, "emitterMode", PropertyType::IntegerLabeled, d.blob().i(1));
        // A FloatVar is the base value followed by its variance: a life of 2, give or take 0.5.
        d.prop(n, "life", PropertyType::FloatVar, d.blob().f(2).f(0.5f));
        d.prop(n, "totalParticles", PropertyType::Integer, d.blob().i(50));
        // The same property a second time, now above the limit of 10000. It must be logged and
        // refused, not clamped, so the 50 set before stays.
        d.prop(n, "totalParticles", PropertyType::Integer, d.blob().i(2000000000));
        // Eight floats: the first four are the start colour, which makes its green 0.5, and the
        // other four its variance.
        d.prop(n, "startColor", PropertyType::Color4FVar,
               d.blob().f(1).f(0.5f).f(0).f(1).f(0).f(0).f(0).f(0));
        d.prop(n, "texture", PropertyType::SpriteFrame, d.blob().s("").s("btn.png"));
    });
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    EXPECT_FLOAT_EQ(particles->getLife(), 2);
    EXPECT_FLOAT_EQ(particles->getLifeVar(), 0.5f);
    EXPECT_EQ(particles->getTotalParticles(), 50);
    EXPECT_TRUE(log.contains("ccb: 2000000000 particles is outside 0 to 10000"));
    EXPECT_FLOAT_EQ(particles->getStartColor().g, 0.5f);
    // A particle system takes the texture behind the named frame, not the frame itself.
    EXPECT_EQ(particles->getTexture(), first->getTexture());
}

TEST_F(DisplayLoaders, ASheetNamedTwiceIsLoadedOncePerRead) {
    DocBuilder d;
    NodeRecord root = d.node("Node");
    for (int i = 0; i < 2; ++i) {
        NodeRecord sprite = d.node("Sprite");
        // The first string names the sheet and the second the frame in it. Both sprites ask for
        // the same sheet.
        d.prop(sprite, "displayFrame", PropertyType::SpriteFrame, d.blob().s("ui.plist").s("btn.png"));
        root.children.push_back(sprite);
    }
    d.doc.root = root;
    // The reader is made here, not through the fixture's read, because the test asks it afterwards
    // which sheets it loaded.
    Reader* reader = Reader::create(library);
    Node* tree = reader->readNodeGraphFromData(d.data(), owner, director->getWinSize());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(reader->getLoadedSpriteSheets(), (std::set<std::string>{"ui.plist"}));
    // The frame is found in the cache after the sheet was asked for.
    EXPECT_EQ(static_cast<Sprite*>(tree->getChildren().at(1))->getSpriteFrame(), first);
}

TEST_F(DisplayLoaders, AMenuItemCallsItsOwnersHandler) {
    DocBuilder d;
    NodeRecord menu = d.node("Menu");
    d.prop(menu, "isTouchEnabled", PropertyType::Check, d.blob().flag(true));
    NodeRecord item = d.node("MenuItemImage");
    d.member(item, "title", TargetType::Owner);
    d.prop(item, "normalSpriteFrame", PropertyType::SpriteFrame, d.blob().s("").s("btn.png"));
    d.prop(item, "selectedSpriteFrame", PropertyType::SpriteFrame, d.blob().s("").s("btn_down.png"));
    // The block names the handler, onClose, which is looked up on the owner when the tree is read
    // and called when the item is activated.
    d.prop(item, "block", PropertyType::Block, d.blob().s("onClose").b(2));
    d.prop(item, "isEnabled", PropertyType::Check, d.blob().flag(true));
    // The item goes in complete, after its properties, since the menu's child list takes a copy of
    // the record.
    menu.children.push_back(item);
    d.doc.root = menu;
    auto* root = dynamic_cast<Menu*>(read(d, owner));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), Size::ZERO);
    EXPECT_TRUE(root->isTouchEnabled());
    // The root is the menu, so the item is reached through the owner's member binding.
    auto* button = dynamic_cast<MenuItemImage*>(owner->title);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getNormalImage(), nullptr);
    button->activate();
    // The handler must run exactly once and receive the item itself as the sender.
    EXPECT_EQ(owner->closedBy, (std::vector<Ref*>{button}));
}

TEST_F(DisplayLoaders, AControlButtonTakesItsStatesAndRegistersItsHandler) {
    auto* button = readOne<ControlButton>("ControlButton", [](DocBuilder& d, NodeRecord& n) {
        // The number after the bar selects the control state: 1 is normal, 2 highlighted and 3
        // disabled. They count upwards and are not bit flags, or disabled would not be 3.
        d.prop(n, "title|1", PropertyType::String, d.blob().s("Install"));
        d.prop(n, "title|3", PropertyType::String, d.blob().s("Later"));
        d.prop(n, "titleColor|2", PropertyType::Color3, d.blob().b(255).b(0).b(0));
        d.prop(n, "backgroundSpriteFrame|1", PropertyType::SpriteFrame, d.blob().s("").s("btn.png"));
        d.prop(n, "preferedSize", PropertyType::Size, d.blob().f(120).f(60).b(0));
        d.prop(n, "zoomOnTouchDown", PropertyType::Check, d.blob().flag(true));
        d.prop(n, "scaleRatio", PropertyType::Float, d.blob().f(1.2f));
        d.prop(n, "enabled", PropertyType::Check, d.blob().flag(true));
        // The last number is the event mask the handler is registered for. 32 matches
        // TOUCH_UP_INSIDE, as the sends below show.
        d.prop(n, "ccControl", PropertyType::BlockControl, d.blob().s("onPress").b(2).u(32));
    });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(Control::State::NORMAL), "Install");
    EXPECT_EQ(button->getTitleForState(Control::State::DISABLED), "Later"); // "|3" is the disabled state
    EXPECT_EQ(button->getTitleColorForState(Control::State::HIGH_LIGHTED), Color3B(255, 0, 0));
    EXPECT_EQ(button->getPreferredSize(), Size(120, 60));
    EXPECT_FLOAT_EQ(button->getScaleRatio(), 1.2f);
    EXPECT_TRUE(button->isEnabled());
    // An event outside the mask comes first and must not reach the owner; sent after the other, it
    // could not be checked against an empty list.
    button->sendActionsForControlEvents(Control::EventType::TOUCH_DOWN);
    EXPECT_TRUE(owner->controlEvents.empty());
    button->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(owner->controlEvents, (std::vector<int>{32}));
}

TEST_F(DisplayLoaders, AScrollViewIsSizedByItsViewAndScrollsItsSubFile) {
    auto* scroll = readOne<ScrollView>("ScrollView", [](DocBuilder& d, NodeRecord& n) {
        // For a scroll view this size sets the visible window, so it is read back through
        // getViewSize.
        d.prop(n, "contentSize", PropertyType::Size, d.blob().f(300).f(400).b(0));
        d.prop(n, "direction", PropertyType::IntegerLabeled, d.blob().i(1));
        d.prop(n, "bounces", PropertyType::Check, d.blob().flag(false));
        d.prop(n, "clipsToBounds", PropertyType::Check, d.blob().flag(true));
        // A second direction that is no known value must leave the vertical one from the 1 above
        // in place.
        d.prop(n, "direction", PropertyType::IntegerLabeled, d.blob().i(9));
    });
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize(), Size(300, 400));
    EXPECT_EQ(scroll->getDirection(), ScrollView::Direction::VERTICAL);
    EXPECT_FALSE(scroll->isBounceable());
    EXPECT_TRUE(scroll->isClippingToBounds());
}

} // namespace
} // namespace ccbtest
