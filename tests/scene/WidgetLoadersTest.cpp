// Loaders of the interactive and container kinds: control buttons with per-state values, the
// scene button QORNodeButton, scroll views and skeletal-animation nodes.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scene/QORNodeButton.h"
#include "support/LoaderFixture.h"

namespace {

using engine::Node;
using State = engine::Control::State;
using namespace scenetest;

// Returns null on a mismatch after recording a failure. It uses EXPECT because gtest's ASSERT
// macros return without a value, which a function returning a pointer cannot do. The running check
// therefore continues with whatever pointer comes back.
template <class T> T* as(Node* node) {
    auto* typed = dynamic_cast<T*>(node);
    // A null node also fails here, since dynamic_cast of null yields null. The conditional in the
    // message keeps that case from calling getDescription() through a null pointer.
    EXPECT_NE(typed, nullptr) << "the node is a " << (node ? node->getDescription() : "none");
    return typed;
}

// Shorthand for the rows below, whose checks receive a plain Node* and need the button's own
// getters.
engine::ControlButton* button(Node* node) {
    return as<engine::ControlButton>(node);
}

// Null has two meanings here: the state has no background sprite, or its sprite has no frame. Rows
// compare the result with a sheet frame, so either case fails when that frame exists.
engine::SpriteFrame* backgroundFrame(engine::ControlButton* b, State state) {
    engine::Scale9Sprite* background = b->getBackgroundSpriteForState(state);
    return background ? background->getSpriteFrame() : nullptr;
}

// --- control buttons ---------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    ControlButton, LoaderTable,
    ::testing::Values(
        LoaderRow{"TitlesPerStateWithTheThirdOneDisabled", "CCControlButton",
                  prop("title|1", "String", vText("Go")) + ", " + prop("title|2", "String", vText("Going")) +
                      ", " + prop("title|3", "String", vText("Wait")),
                  [](Node* n) {
                      // The number after the bar in the property name picks the state: "title|1"
                      // is the normal one, "title|2" the highlighted one and "title|3" the
                      // disabled one. Three different texts make a swapped pair show up.
                      EXPECT_EQ(button(n)->getTitleForState(State::NORMAL), "Go");
                      EXPECT_EQ(button(n)->getTitleForState(State::HIGH_LIGHTED), "Going");
                      EXPECT_EQ(button(n)->getTitleForState(State::DISABLED), "Wait");
                  }},
        LoaderRow{"TheDisabledTitleAloneLeavesTheOthers", "CCControlButton",
                  prop("title|1", "String", vText("Go")) + ", " + prop("title|3", "String", vText("Wait")),
                  [](Node* n) {
                      // No "title|2" is given in this row, so the highlighted state has no text of
                      // its own and answers with the normal state's "Go".
                      EXPECT_EQ(button(n)->getTitleForState(State::HIGH_LIGHTED), "Go"); // falls back
                      // A state with its own title does not fall back: "title|3" wins over the
                      // normal text for the disabled state.
                      EXPECT_EQ(button(n)->getTitleForState(State::DISABLED), "Wait");
                      // The current title follows the state the button is in. Giving a title to
                      // the disabled state must not put the button into that state, so this is
                      // still the normal text.
                      EXPECT_EQ(button(n)->getCurrentTitle(), "Go");
                  }},
        LoaderRow{"FontSizeAndColourPerState", "CCControlButton",
                  prop("titleTTF|2", "FontTTF", vText("Courier")) + ", " +
                      prop("titleTTFSize|2", "FloatScale", vFloat(30)) + ", " +
                      prop("titleColor|3", "Color3", vColor3(255, 0, 0)),
                  [](Node* n) {
                      // Font name and size are given for state 2 and the colour for state 3, so
                      // each getter is asked about the state its property named. A loader that
                      // dropped the suffix and wrote to the normal state could pass only through
                      // the fallback.
                      EXPECT_EQ(button(n)->getTitleTTFForState(State::HIGH_LIGHTED), "Courier");
                      // The size is authored with the type "FloatScale", yet 30 is expected back
                      // as 30: no scaling changes it under this fixture.
                      EXPECT_FLOAT_EQ(button(n)->getTitleTTFSizeForState(State::HIGH_LIGHTED), 30);
                      EXPECT_EQ(button(n)->getTitleColorForState(State::DISABLED),
                                engine::Color3B(255, 0, 0));
                  }},
        LoaderRow{"BackgroundFramePerState", "CCControlButton",
                  prop("backgroundSpriteFrame|1", "SpriteFrame", vFrame("ui/sheet.plist", "logo_0.png")) +
                      ", " +
                      prop("backgroundSpriteFrame|3", "SpriteFrame", vFrame("ui/sheet.plist", "logo_1.png")),
                  [](Node* n) {
                      // Frames are compared by pointer, so the background has to hold the very
                      // frame the sheet supplies, not an equal copy. State 2 is left out of the
                      // row and is not checked.
                      EXPECT_EQ(backgroundFrame(button(n), State::NORMAL), sheetFrame("logo_0.png"));
                      EXPECT_EQ(backgroundFrame(button(n), State::DISABLED), sheetFrame("logo_1.png"));
                  }},
        LoaderRow{
            "ABackgroundThatDoesNotResolveLeavesTheNormalOne", "CCControlButton",
            prop("backgroundSpriteFrame|1", "SpriteFrame", vFrame("ui/sheet.plist", "logo_0.png")) + ", " +
                prop("backgroundSpriteFrame|1", "SpriteFrame", vFrame("ui/sheet.plist", "gone.png")),
            [](Node* n) { EXPECT_EQ(backgroundFrame(button(n), State::NORMAL), sheetFrame("logo_0.png")); }},
        LoaderRow{"ZoomRatioAnchorAndPreferredSize", "CCControlButton",
                  prop("zoomOnTouchDown", "Check", vBool(false)) + ", " +
                      prop("scaleRatio", "Float", vFloat(1.3f)) + ", " +
                      prop("labelAnchorPoint", "Point", vVec2(0, 1)) + ", " +
                      prop("preferedSize", "Size", vSize(200, 80)),
                  [](Node* n) {
                      EXPECT_FALSE(button(n)->getZoomOnTouchDown());
                      // The value passes through the document's text form, and 1.3 has no exact
                      // binary representation, hence the comparison with float tolerance.
                      EXPECT_FLOAT_EQ(button(n)->getScaleRatio(), 1.3f);
                      // The anchor (0, 1) has different coordinates, so a loader that swapped x
                      // and y would fail.
                      EXPECT_EQ(button(n)->getLabelAnchorPoint(), engine::Vec2(0, 1));
                      // The document's key is "preferedSize", with a single "r" in the middle,
                      // although the getter spells it in full. The key must stay that way: the
                      // next row shows that "preferredSize" is reported as unexpected and leaves
                      // the size at zero.
                      EXPECT_EQ(button(n)->getPreferredSize(), engine::Size(200, 80));
                  }},
        LoaderRow{"OnlyTheAuthoredSpellingSetsThePreferredSize", "CCControlButton",
                  prop("preferredSize", "Size", vSize(200, 80)),
                  [](Node* n) { EXPECT_EQ(button(n)->getPreferredSize(), engine::Size::ZERO); },
                  "Unexpected property: 'preferredSize'!"},
        LoaderRow{"ASuffixOutsideTheThreeStatesIsACustomProperty", "CCControlButton",
                  prop("title|4", "String", vText("?")),
                  [](Node* n) { EXPECT_EQ(button(n)->getTitleForState(State::SELECTED), ""); }},
        LoaderRow{"EnabledAndSelected", "CCControlButton",
                  prop("enabled", "Check", vBool(false)) + ", " + prop("selected", "Check", vBool(true)),
                  [](Node* n) {
                      // The two flags are independent. Selecting the button after disabling it
                      // must neither enable it again nor be refused because it is disabled.
                      EXPECT_FALSE(button(n)->isEnabled());
                      EXPECT_TRUE(button(n)->isSelected());
                  }}),
    loaderRowName);

// --- scene buttons -----------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    QORNodeButton, LoaderTable,
    ::testing::Values(LoaderRow{"PreferredSizeIsTheContentSize", "QORNodeButton",
                                prop("preferedSize", "Size", vSize(200, 80)),
                                [](Node* n) {
                                    // The scene button shares the authored key "preferedSize" with
                                    // the control button, but is a class of its own, so the cast
                                    // goes to QORNodeButton.
                                    EXPECT_EQ(as<QORNodeButton>(n)->getPreferredSize(),
                                              engine::Size(200, 80));
                                    // For this class one property drives two sizes: the authored
                                    // 200 by 80 has to arrive as the node's content size as well,
                                    // which is what layout code reads from a plain Node.
                                    EXPECT_EQ(n->getContentSize(), engine::Size(200, 80));
                                }},
                      LoaderRow{"ZoomAndRatio", "QORNodeButton",
                                prop("zoomOnTouchDown", "Check", vBool(false)) + ", " +
                                    prop("scaleRatio", "Float", vFloat(1.25f)),
                                [](Node* n) {
                                    // Both getters are reached through a fresh cast. If the loader
                                    // produced another class, the failure message from as() names
                                    // what it produced.
                                    EXPECT_FALSE(as<QORNodeButton>(n)->getZoomOnTouchDown());
                                    EXPECT_FLOAT_EQ(as<QORNodeButton>(n)->getScaleRatio(), 1.25f);
                                }},
                      LoaderRow{"ControlFlags", "QORNodeButton",
                                prop("enabled", "Check", vBool(false)) + ", " +
                                    prop("selected", "Check", vBool(true)),
                                [](Node* n) {
                                    // Same pairing as in the control button's row: disabled and
                                    // selected at once, with neither flag undoing the other.
                                    EXPECT_FALSE(as<QORNodeButton>(n)->isEnabled());
                                    EXPECT_TRUE(as<QORNodeButton>(n)->isSelected());
                                }},
                      LoaderRow{"NodePropertiesGoToTheBase", "QORNodeButton",
                                prop("position", "Position", R"({ "position": { "x": 10, "y": 20 } })") +
                                    ", " + prop("contentSize", "Size", vSize(30, 40)),
                                [](Node* n) {
                                    // Position and content size are read through the plain Node*
                                    // because they are not the button's own properties. They show
                                    // that the button's loader passes on names it does not handle
                                    // itself instead of swallowing them.
                                    EXPECT_EQ(n->getPosition(), engine::Vec2(10, 20));
                                    // Here the content size is set directly, with no preferred
                                    // size in the row, so 30 by 40 must not be replaced by a size
                                    // the button works out.
                                    EXPECT_EQ(n->getContentSize(), engine::Size(30, 40));
                                }}),
    loaderRowName);

// Adds nothing to LoaderTest; the separate type gives the handler tests a suite name of their own.
class ControlHandlerTest : public LoaderTest {};

// The handler is bound through a bit mask. 32 | 1 is 33, which covers TOUCH_UP_INSIDE (32) and
// TOUCH_DOWN (1) but not DRAG_EXIT (16). The test sends all three events and reads the owner's log
// to see which ones arrived.
TEST_F(ControlHandlerTest, CcControlBindsTheOwnersHandlerToTheNamedEvents) {
    // Both button classes are read as engine::Control, because the binding is expected to work the
    // same for each of them.
    for (const char* className : {"CCControlButton", "QORNodeButton"}) {
        // Adds the class name to any failure in this pass; without it the two passes would report
        // identical lines.
        SCOPED_TRACE(className);
        // A new owner for each pass starts with an empty log. With a shared one, the second class
        // would find the first one's entries and the counts of exactly one would fail.
        RecordingLayer* owner = RecordingLayer::create();
        auto* control = as<engine::Control>(readRoot(
            className, prop("ccControl", "BlockControl", vBlockControl("onPress", 2, 32 | 1)), owner));
        // Ends the whole test, not just this pass, since everything after it dereferences the
        // control.
        ASSERT_NE(control, nullptr);

        // Events are sent straight to the control, so no touch or running scene is needed to
        // exercise the binding.
        control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_DOWN);
        control->sendActionsForControlEvents(engine::Control::EventType::DRAG_EXIT);

        // Exactly one entry per event: zero would mean the handler was not bound, two that it was
        // bound twice.
        EXPECT_EQ(owner->log.count("pressed 32"), 1u);
        EXPECT_EQ(owner->log.count("pressed 1"), 1u);
        EXPECT_EQ(owner->log.count("pressed 16"), 0u);
        // A loader could bind the handler and still report the property as unknown, so the log is
        // checked separately.
        EXPECT_FALSE(logs.contains("Unexpected property"));
    }
}

// A handler name the owner cannot resolve must not cost the document its node: the button is still
// created, only without a target.
TEST_F(ControlHandlerTest, AnUnresolvedControlHandlerBindsNothing) {
    RecordingLayer* owner = RecordingLayer::create();
    auto* control = as<engine::Control>(readRoot(
        "QORNodeButton", prop("ccControl", "BlockControl", vBlockControl("noSuchHandler", 2, 32)), owner));
    ASSERT_NE(control, nullptr);
    // Asks about the event that the mask 32 names. Any other event would have no target even if
    // the binding had gone through.
    EXPECT_EQ(control->getTargetCount(engine::Control::EventType::TOUCH_UP_INSIDE), 0u);
}

// --- scroll views ------------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    ScrollView, LoaderTable,
    ::testing::Values(LoaderRow{"ContentSizeIsTheViewSize", "CCScrollView",
                                prop("contentSize", "Size", vSize(300, 400)),
                                [](Node* n) {
                                    // A scroll view takes the authored content size as its visible
                                    // window, so the check reads getViewSize() rather than the
                                    // node's content size.
                                    EXPECT_EQ(as<engine::ScrollView>(n)->getViewSize(),
                                              engine::Size(300, 400));
                                }},
                      LoaderRow{"Direction", "CCScrollView", prop("direction", "IntegerLabeled", vInt(1)),
                                [](Node* n) {
                                    // The labelled integer 1 maps to vertical scrolling.
                                    EXPECT_EQ(as<engine::ScrollView>(n)->getDirection(),
                                              engine::ScrollView::Direction::VERTICAL);
                                }},
                      LoaderRow{"ClippingAndBounce", "CCScrollView",
                                prop("clipsToBounds", "Check", vBool(false)) + ", " +
                                    prop("bounces", "Check", vBool(false)),
                                [](Node* n) {
                                    // Both switches are turned off in the row, so a property that
                                    // was ignored shows up wherever the view starts with the
                                    // switch on.
                                    EXPECT_FALSE(as<engine::ScrollView>(n)->isClippingToBounds());
                                    EXPECT_FALSE(as<engine::ScrollView>(n)->isBounceable());
                                }},
                      LoaderRow{"ScaleAsAFloat", "CCScrollView", prop("scale", "Float", vFloat(0.5f)),
                                [](Node* n) {
                                    // A single plain float has to reach both axes; checking only
                                    // one would miss a loader that sets x alone.
                                    EXPECT_FLOAT_EQ(n->getScaleX(), 0.5f);
                                    EXPECT_FLOAT_EQ(n->getScaleY(), 0.5f);
                                }},
                      LoaderRow{"TheSubSceneBecomesTheContainer", "CCScrollView",
                                prop("contentSize", "Size", vSize(300, 400)) + ", " +
                                    prop("container", "QORFile", vText("Inner.lumivex")),
                                [](Node* n) {
                                    auto* view = as<engine::ScrollView>(n);
                                    // Returns from this lambda only, before the container is
                                    // dereferenced below.
                                    ASSERT_NE(view->getContainer(), nullptr);
                                    // The tag 42 identifies the root of the sub-scene, which tells
                                    // it apart from a container the view may have made for itself.
                                    EXPECT_EQ(view->getContainer()->getTag(), 42);
                                    // Storing the pointer is not enough: the sub-scene must also
                                    // be attached as a child of the view, or it would not be drawn
                                    // with it.
                                    EXPECT_EQ(view->getContainer()->getParent(), view);
                                }},
                      LoaderRow{"OtherLabeledIntegersAreUnexpected", "CCScrollView",
                                prop("mode", "IntegerLabeled", vInt(1)),
                                [](Node* n) { as<engine::ScrollView>(n); }, "Unexpected property: 'mode'!"}),
    loaderRowName);

// --- skeletal-animation nodes ------------------------------------------------------------------

engine::SkeletonAnimation* skeleton(Node* node) {
    return as<engine::SkeletonAnimation>(node);
}

// These rows check mostly through the skeleton's call log, which holds one entry per recorded
// call. Comparing the whole list pins the number and order of calls as well as their arguments.
INSTANTIATE_TEST_SUITE_P(
    SkeletonAnimation, LoaderTable,
    ::testing::Values(
        LoaderRow{"DataAndAtlasFilesReloadTheSkeleton", "SkeletonAnimation",
                  prop("dataFile", "SpineSkel", vText("hero.skel")) + ", " +
                      prop("atlasFile", "SpineAtlas", vText("hero.atlas")),
                  [](Node* n) {
                      EXPECT_EQ(skeleton(n)->getSkeletonDataFile(), "hero.skel");
                      EXPECT_EQ(skeleton(n)->getAtlasFile(), "hero.atlas");
                      // Each file property triggers a reload with what is known so far. After
                      // "dataFile" the atlas name is still empty, which leaves two spaces in the
                      // first entry; after "atlasFile" both names are there. An extra or missing
                      // reload changes the list and fails.
                      EXPECT_EQ(skeleton(n)->getCallLog(),
                                (std::vector<std::string>{"reloadSkeleton hero.skel  1",
                                                          "reloadSkeleton hero.skel hero.atlas 1"}));
                  }},
        LoaderRow{"EmptyFileNamesChangeNothing", "SkeletonAnimation",
                  prop("dataFile", "SpineSkel", vText("")) + ", " +
                      prop("atlasFile", "SpineAtlas", vText("")),
                  [](Node* n) { EXPECT_TRUE(skeleton(n)->getCallLog().empty()); }},
        LoaderRow{"AFrameOnlyClearsWhatPlays", "SkeletonAnimation",
                  prop("frame", "SkelFrame",
                       R"({ "skelframe": { "animation": "run", "progress": 0.5, "loop": true } })"),
                  [](Node* n) {
                      // The row asks for "run" at progress 0.5 with looping on, but the loader
                      // starts nothing: the only recorded call is the one that empties the tracks.
                      EXPECT_EQ(skeleton(n)->getCallLog(),
                                (std::vector<std::string>{"setEmptyAnimations 0"}));
                      // Confirms the log from the other side: track 0 has no current entry, so
                      // "run" was not queued there.
                      EXPECT_EQ(skeleton(n)->getCurrent(0), nullptr);
                  }},
        LoaderRow{"PreviewSwitchesAreIgnored", "SkeletonAnimation",
                  prop("autoPlay", "Check", vBool(true)) + ", " + prop("debugBones", "Check", vBool(true)) +
                      ", " + prop("debugSlots", "Check", vBool(true)) + ", " +
                      prop("debugBoundingRect", "Check", vBool(true)),
                  [](Node* n) {
                      // None of the four switches may cause a recorded call on the skeleton, even
                      // though every one of them is set to true.
                      EXPECT_TRUE(skeleton(n)->getCallLog().empty());
                      EXPECT_TRUE(n->isVisible());
                  }}),
    loaderRowName);

class SkeletonLoaderTest : public LoaderTest {};

// Complements the row above it: being ignored must also mean that the switch is not stored as a
// custom property and not logged as unexpected.
TEST_F(SkeletonLoaderTest, PreviewSwitchesBecomeNoCustomProperties) {
    // The read has to succeed first, because an aborted one would leave the two lists below empty
    // as well.
    ASSERT_NE(readRoot("SkeletonAnimation", prop("debugBones", "Check", vBool(true))), nullptr);
    // Custom properties are looked up on the loader registered for the class, not on the node, so
    // the test fetches that loader from the library after reading.
    EXPECT_TRUE(library->getNodeLoader("SkeletonAnimation")->getCustomProperties().empty());
    EXPECT_TRUE(logs.lines().empty());
}

} // namespace
