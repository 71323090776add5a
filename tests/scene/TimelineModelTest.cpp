// Timelines as the reader decodes them: sequences and their channels, keyframe values by
// property type, easing options, sprite-frame keyframes, and the timeline player's storage.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "scene/LumivexInfo.pb.h"
#include "scene/QORAnimationManager.h"
#include "scene/QORKeyframe.h"
#include "scene/QORSequence.h"
#include "support/ReaderFixture.h"

namespace {

using engine::Node;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using lumivex::RefPtr;
using scenetest::FileBuilder;
using PropertyType = QORReader::PropertyType;

// Tests here either write a scene as JSON through the base fixture or assemble the binary message
// by hand with a FileBuilder. The second way reaches cases such as absent fields and repeated
// keys. oneKeyframe() and animated() belong together: the first builds the smallest animated file,
// the second reads it back and digs out its property.
class TimelineTest : public scenetest::SceneReaderTest {
protected:
    QORAnimationManager* managerOf(Node* root) {
        // A failed read gives a null root, which is passed on as a null manager so that tests can
        // assert on it.
        return root ? QORAnimationManager::fromNode(root) : nullptr;
    }

    // The only animated property of the root in sequence 0, from a file built by hand.
    QORSequenceProperty* animated(FileBuilder& b, Node** rootOut = nullptr) {
        Node* root = readData(b.bytes());
        // Handed out before the checks below, so a caller can look at the root even when no
        // property is found.
        if (rootOut) *rootOut = root;
        if (!root) return nullptr;
        const auto& nodes = managerOf(root)->getNodeSequences();
        auto byNode = nodes.find(root);
        // Looks in sequence 0, the id oneKeyframe() writes. Testing for presence first means a
        // file that lost its animation gives null and not an exception from at().
        if (byNode == nodes.end() || !byNode->second.count(0)) return nullptr;
        const auto& properties = byNode->second.at(0);
        // The raw pointer is borrowed from the manager's storage. With several properties, begin()
        // would pick whichever the container puts first, so use this with files that have one.
        return properties.empty() ? nullptr : properties.begin()->second.get();
    }

    // A file whose root animates one property of the type with one keyframe.
    static LumivexInfo::Keyframe* oneKeyframe(FileBuilder& b, PropertyType type,
                                              const std::string& name = "prop") {
        auto* sequence = b.file().add_sequences();
        sequence->set_sequenceid(0);
        // Set explicitly because an unset chained id reads as 0, which would chain the sequence to
        // itself.
        sequence->set_chainedsequenceid(-1);
        auto* root = b.node(nullptr, "CCNode");
        auto* map = root->add_animatedproperties();
        map->set_sequenceid(0);
        auto* property = map->add_properties();
        property->set_type(static_cast<int>(type));
        property->set_name(b.str(name));
        // The keyframe belongs to the message inside the builder. The caller may fill it until the
        // bytes are taken, and must not keep it longer than the builder.
        return property->add_keyframes();
    }
};

// Sequence 0 has both kinds of keyframes and sequence 1 has neither, so one file shows a filled
// channel and an absent one.
TEST_F(TimelineTest, SequencesCarryTheirChannelsOnlyWhenTheyHaveKeyframes) {
    putScene("Timed.lumivex", R"({ "autoPlaySequenceId": -1, "sequences": [
        { "sequenceId": 0, "name": "Intro", "duration": 2.5, "chainedSequenceId": 1,
          "callbackKeyframes": [ { "time": 0.5, "name": "onShown", "targetType": 2 } ],
          "soundKeyframes": [ { "time": 1.25, "name": "Play_ui_coin.wav", "effectParam1": 0.5, "effectParam2": 1, "effectParam3": -2.25 } ] },
        { "sequenceId": 1, "name": "Idle", "duration": 1 } ],
      "root": { "className": "CCNode" } })");
    Node* root = read("Timed");
    QORAnimationManager* manager = managerOf(root);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->getSequences().size(), 2u);

    QORSequence* intro = manager->getSequence(0);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getName(), "Intro");
    EXPECT_FLOAT_EQ(intro->getDuration(), 2.5f);
    EXPECT_EQ(intro->getChainedSequenceId(), 1);
    ASSERT_NE(intro->getCallbackChannel(), nullptr);
    const auto& callbacks = intro->getCallbackChannel()->getKeyframes();
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_FLOAT_EQ(callbacks.at(0)->getTime(), 0.5f);
    // A callback keyframe's value is a list: the handler name, then the target type as an integer.
    EXPECT_EQ(callbacks.at(0)->getValue(), Value(ValueVector{Value("onShown"), Value(2)}));
    ASSERT_NE(intro->getSoundChannel(), nullptr);
    // A sound keyframe's value lists the name and then the three effect parameters as floats: the
    // 1 in the JSON has to arrive as 1.0f. The file extension is kept at this stage.
    EXPECT_EQ(intro->getSoundChannel()->getKeyframes().at(0)->getValue(),
              Value(ValueVector{Value("Play_ui_coin.wav"), Value(0.5f), Value(1.0f), Value(-2.25f)}));

    QORSequence* idle = manager->getSequence(1);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->getCallbackChannel(), nullptr); // none, not an empty channel
    EXPECT_EQ(idle->getSoundChannel(), nullptr);
    // The JSON left the chained id out, and it comes back as -1, no chain. The hand-built file of
    // the next test behaves differently.
    EXPECT_EQ(idle->getChainedSequenceId(), -1);

    EXPECT_EQ(manager->getAutoPlaySequenceId(), -1);
    EXPECT_EQ(manager->getSequenceId("Idle"), 1);
    // Names are matched with their case, and -1 is the answer for a name that isn't there.
    EXPECT_EQ(manager->getSequenceId("idle"), -1);
    EXPECT_FLOAT_EQ(manager->getSequenceDuration("Intro"), 2.5f);
    // An unknown name has duration 0, so a caller can't tell it from an empty sequence by this
    // value alone.
    EXPECT_FLOAT_EQ(manager->getSequenceDuration("Outro"), 0);
}

// An unset protobuf integer reads as 0, and 0 is a real sequence id. A writer that wants no
// chaining has to store -1 itself.
TEST_F(TimelineTest, AnAbsentChainedIdChainsSequenceZero) {
    FileBuilder b;
    // The id is 4, so that the 0 read back below can't be confused with the sequence's own id.
    b.file().add_sequences()->set_sequenceid(4);
    b.node(nullptr, "CCNode");
    Node* root = readData(b.bytes());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(managerOf(root)->getSequence(4)->getChainedSequenceId(), 0);
}

// One property type with the wire value it is given and the Value it must decode to. The fill
// function gets the builder as well, because strings have to be entered through it.
struct KeyframeRow {
    const char* name;
    PropertyType type;
    std::function<void(LumivexInfo::Value*, FileBuilder&)> fill;
    Value expected; // none: the keyframe carries no value
};

class KeyframeValues : public TimelineTest, public ::testing::WithParamInterface<KeyframeRow> {};

// The property type decides which field of the wire value is read, and the rows include fields
// that don't match their type.
TEST_P(KeyframeValues, AreDecodedByPropertyType) {
    FileBuilder b;
    LumivexInfo::Keyframe* keyframe = oneKeyframe(b, GetParam().type);
    keyframe->set_time(0.75f);
    // mutable_value() creates the value submessage, so even the rows that expect nothing have one
    // present in the file.
    GetParam().fill(keyframe->mutable_value(), b);
    QORSequenceProperty* property = animated(b);
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->getType(), static_cast<int>(GetParam().type));
    ASSERT_EQ(property->getKeyframes().size(), 1u);
    QORKeyframe* decoded = property->getKeyframes().at(0);
    EXPECT_FLOAT_EQ(decoded->getTime(), 0.75f);
    EXPECT_EQ(decoded->getValue(), GetParam().expected);
    // The type is compared separately, so the check that 300 arrives as an integer and -15 as a
    // float doesn't hang on how Value's equality treats mixed types.
    EXPECT_EQ(decoded->getValue().getType(), GetParam().expected.getType());
    // These types carry their data in the value; the object slot stays empty for them.
    EXPECT_EQ(decoded->getObject(), nullptr);
}

Value pair(float a, float b) {
    return Value(ValueVector{Value(a), Value(b)});
}
// The casts matter: a Value made from an unsigned char has the byte type, while one made from an
// int would be an integer and fail the type comparison.
Value bytes3(int r, int g, int b) {
    return Value(ValueMap{{"r", Value(static_cast<unsigned char>(r))},
                          {"g", Value(static_cast<unsigned char>(g))},
                          {"b", Value(static_cast<unsigned char>(b))}});
}

// Three rules hide in the rows. A value stored in the wrong field reads as that field's defaults,
// so a Position given a float is (0, 0) and not (5, 0). A half-filled pair has 0 for the missing
// half. Types that can't be animated give a null Value, even though the file holds data for them.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyframeValues,
    ::testing::Values(
        KeyframeRow{"PositionIsAPair", PropertyType::Position,
                    [](LumivexInfo::Value* v, FileBuilder&) {
                        v->mutable_vec2()->set_x(3);
                        v->mutable_vec2()->set_y(4);
                    },
                    pair(3, 4)},
        KeyframeRow{"PositionFromAFloatIsZeroZero", PropertyType::Position,
                    [](LumivexInfo::Value* v, FileBuilder&) { v->set_floatvalue(5); }, pair(0, 0)},
        KeyframeRow{"ScaleLockIsAPair", PropertyType::ScaleLock,
                    [](LumivexInfo::Value* v, FileBuilder&) { v->mutable_vec2()->set_x(1.5f); },
                    pair(1.5f, 0)},
        KeyframeRow{"FloatVarIsValueAndVariance", PropertyType::FloatVar,
                    [](LumivexInfo::Value* v, FileBuilder&) {
                        v->mutable_vec2()->set_x(2);
                        v->mutable_vec2()->set_y(0.5f);
                    },
                    pair(2, 0.5f)},
        KeyframeRow{"DegreesIsAFloat", PropertyType::Degrees,
                    [](LumivexInfo::Value* v, FileBuilder&) { v->set_floatvalue(-15); }, Value(-15.0f)},
        KeyframeRow{"CheckIsABool", PropertyType::Check,
                    [](LumivexInfo::Value* v, FileBuilder&) { v->set_boolvalue(true); }, Value(true)},
        KeyframeRow{"ByteIsAnIntegerAsStored", PropertyType::Byte,
                    [](LumivexInfo::Value* v, FileBuilder&) { v->set_intvalue(300); }, Value(300)},
        KeyframeRow{"AnimationIsASequenceId", PropertyType::Animation,
                    [](LumivexInfo::Value* v, FileBuilder&) { v->set_intvalue(-2); }, Value(-2)},
        KeyframeRow{"Color3IsAMapOfBytes", PropertyType::Color3,
                    [](LumivexInfo::Value* v, FileBuilder&) {
                        v->mutable_color3()->set_r(255);
                        v->mutable_color3()->set_g(128);
                        v->mutable_color3()->set_b(0);
                    },
                    bytes3(255, 128, 0)},
        KeyframeRow{"Color3KeepsLowBits", PropertyType::Color3,
                    [](LumivexInfo::Value* v, FileBuilder&) {
                        // Each component is cut to its low eight bits and not clamped: 256 becomes
                        // 0, -1 becomes 255 and 17 stays. Clamping would give 255 and 0 for the
                        // first two. The Byte row above differs, as its 300 passes through whole.
                        v->mutable_color3()->set_r(256);
                        v->mutable_color3()->set_g(-1);
                        v->mutable_color3()->set_b(17);
                    },
                    bytes3(0, 255, 17)},
        KeyframeRow{
            "SkelFrameIsAMap", PropertyType::SkelFrame,
            [](LumivexInfo::Value* v, FileBuilder& b) {
                // The animation name goes through b.str(), as the property names do; the progress
                // and the loop flag are stored directly.
                v->mutable_skelframe()->set_animation(b.str("idle"));
                v->mutable_skelframe()->set_progress(0.25f);
                v->mutable_skelframe()->set_loop(true);
            },
            Value(ValueMap{{"animation", Value("idle")}, {"progress", Value(0.25f)}, {"loop", Value(true)}})},
        KeyframeRow{"Color4FVarCarriesNothing", PropertyType::Color4FVar,
                    [](LumivexInfo::Value* v, FileBuilder&) { v->mutable_color4fvar()->set_r(1); }, Value()},
        KeyframeRow{"IntegerCarriesNothing", PropertyType::Integer,
                    [](LumivexInfo::Value* v, FileBuilder&) { v->set_intvalue(4); }, Value()}),
    [](const ::testing::TestParamInfo<KeyframeRow>& info) { return std::string(info.param.name); });

// One combination of easing type and stored option. Both are set independently, so a row can pair
// a type with an option that doesn't belong to it.
struct EasingRow {
    const char* name;
    int type;
    int optCase; // 0 none, 1 one option, 2 four options
    std::array<float, 4> expected;
};

class EasingOptions : public TimelineTest, public ::testing::WithParamInterface<EasingRow> {};

// The easing type alone selects which option is read; a stored option that doesn't fit the type is
// ignored, and unread slots stay 0.
TEST_P(EasingOptions, AreReadOnlyForTheTypesThatHaveThem) {
    FileBuilder b;
    LumivexInfo::Keyframe* keyframe = oneKeyframe(b, PropertyType::Degrees);
    auto* easing = keyframe->mutable_easing();
    easing->set_type(GetParam().type);
    if (GetParam().optCase == 1) easing->mutable_opt()->mutable_easing1fopt()->set_param(2);
    if (GetParam().optCase == 2) {
        // The four values differ except for the first and third, so a swapped order in the decoder
        // shows up against the bezier row.
        auto* four = easing->mutable_opt()->mutable_easing4fopt();
        four->set_param1(0.25f);
        four->set_param2(0.1f);
        four->set_param3(0.25f);
        four->set_param4(1);
    }
    QORSequenceProperty* property = animated(b);
    ASSERT_NE(property, nullptr);
    QORKeyframe* decoded = property->getKeyframes().at(0);
    // The type comes through as stored, whether or not its options could be read.
    EXPECT_EQ(decoded->getEasingType(), GetParam().type);
    // All four slots are compared, so an option that should have been ignored can't slip into a
    // later slot.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(decoded->getEasingOpt()[i], GetParam().expected[i]) << i;
}

// Type 3 takes a rate, and given four options it reads 0, not the first of the four. Type 1 has a
// rate of 2 stored and still reads zeros, since it uses no option.
INSTANTIATE_TEST_SUITE_P(
    Table, EasingOptions,
    ::testing::Values(EasingRow{"RateTakesItsOption", 2, 1, {2, 0, 0, 0}},
                      EasingRow{"ElasticTakesItsOption", 7, 1, {2, 0, 0, 0}},
                      EasingRow{"FourOptionsOnARateEasingGiveZero", 3, 2, {0, 0, 0, 0}},
                      EasingRow{"BezierTakesFourOptionsInOrder", 35, 2, {0.25f, 0.1f, 0.25f, 1}},
                      EasingRow{"BezierWithoutOptionsIsZeros", 35, 0, {0, 0, 0, 0}},
                      EasingRow{"LinearReadsNoOption", 1, 1, {0, 0, 0, 0}},
                      EasingRow{"AbsentEasingIsInstant", 0, 0, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<EasingRow>& info) { return std::string(info.param.name); });

TEST_F(TimelineTest, SpriteFrameKeyframesHoldTheirFramesAndLoadASheetOnce) {
    putSheet("ui/sheet.plist", {"logo_0.png", "logo_1.png"});
    // Counts the file reads of the sheet through the hook; the comparison yields true or false and
    // so adds 1 or 0.
    int sheetReads = 0;
    engine::FileUtils::getInstance()->setReadHook([&](const std::string& path, engine::Data&) {
        sheetReads += path.find("sheet.plist") != std::string::npos;
    });
    // All three keyframes name the same sheet. The last one asks for a picture the sheet doesn't
    // have, to show that one missing frame doesn't spoil the others.
    putScene("Frames.lumivex", R"({ "sequences": [ { "sequenceId": 0, "name": "Flip", "duration": 1 } ],
      "root": { "className": "CCNode", "animatedProperties": [ { "sequenceId": 0, "properties": [
        { "type": "SpriteFrame", "name": "displayFrame", "keyframes": [
          { "time": 0, "value": { "spriteframe": { "spriteSheet": "ui/sheet.plist", "spriteFrameName": "logo_0.png" } } },
          { "time": 0.5, "value": { "spriteframe": { "spriteSheet": "ui/sheet.plist", "spriteFrameName": "logo_1.png" } } },
          { "time": 1, "value": { "spriteframe": { "spriteSheet": "ui/sheet.plist", "spriteFrameName": "gone.png" } } } ] } ] } ] } })");
    Node* root = read("Frames");
    ASSERT_NE(root, nullptr);
    // The storage is keyed by node, then by sequence id, then by property name.
    const auto& property = managerOf(root)->getNodeSequences().at(root).at(0).at("displayFrame");
    const auto& keyframes = property->getKeyframes();
    ASSERT_EQ(keyframes.size(), 3u);
    auto* frames = engine::SpriteFrameCache::getInstance();
    // Compared by address: the keyframe must refer to the frame in the shared cache and not to a
    // copy of it.
    EXPECT_EQ(keyframes.at(0)->getObject(), frames->getSpriteFrameByName("logo_0.png"));
    EXPECT_EQ(keyframes.at(1)->getObject(), frames->getSpriteFrameByName("logo_1.png"));
    // Without this, a sheet that failed to load would pass the checks above, as null would equal
    // null.
    EXPECT_NE(keyframes.at(1)->getObject(), nullptr);
    EXPECT_EQ(keyframes.at(2)->getObject(), nullptr); // missing, and no stand-in picture
    // A frame travels in the object slot and leaves the value null. Code that reads keyframes has
    // to know from the property which of the two to use.
    EXPECT_TRUE(keyframes.at(0)->getValue().isNull());
    // Three keyframes, one read: the sheet is loaded for the first and reused for the others, the
    // one with the missing picture included.
    EXPECT_EQ(sheetReads, 1);
}

TEST_F(TimelineTest, LaterMapsAndPropertiesOfTheSameKeyReplaceEarlierOnes) {
    FileBuilder b;
    // Both sequences are declared up front, so the difference between the two checks below lies in
    // the animated maps alone.
    for (int id : {0, 1}) {
        auto* s = b.file().add_sequences();
        s->set_sequenceid(id);
        s->set_chainedsequenceid(-1);
    }
    auto* root = b.node(nullptr, "CCNode");
    // Each call appends a new map, even for an id already used, and one "rotation" property per
    // time in the list. The time serves as a marker for which property survived.
    auto addMap = [&](int id, std::initializer_list<float> times) {
        auto* map = root->add_animatedproperties();
        map->set_sequenceid(id);
        for (float t : times) {
            auto* property = map->add_properties();
            property->set_type(static_cast<int>(PropertyType::Degrees));
            property->set_name(b.str("rotation"));
            property->add_keyframes()->set_time(t);
        }
    };
    addMap(0, {1});
    addMap(0, {2, 3}); // replaces the first map; its second property replaces its first
    addMap(1, {4});
    Node* node = readData(b.bytes());
    ASSERT_NE(node, nullptr);
    const auto& sequences = managerOf(node)->getNodeSequences().at(node);
    ASSERT_EQ(sequences.size(), 2u);
    // Time 1 went with the first map, and time 2 was replaced by the second property of the same
    // name, which leaves 3.
    EXPECT_FLOAT_EQ(sequences.at(0).at("rotation")->getKeyframes().at(0)->getTime(), 3);
    // The map of sequence 1 is a different key and isn't touched by the replacements in sequence
    // 0.
    EXPECT_FLOAT_EQ(sequences.at(1).at("rotation")->getKeyframes().at(0)->getTime(), 4);
    EXPECT_EQ(sequences.at(0).at("rotation")->getName(), "rotation");
}

TEST_F(TimelineTest, ANodeWithoutAnimatedPropertiesIsNotEntered) {
    putScene("Static.lumivex", R"({ "root": { "className": "CCNode" } })");
    Node* root = read("Static");
    ASSERT_NE(root, nullptr);
    // The manager exists, but the node has no entry in it, not even one with empty maps. Code that
    // looks a node up must handle its absence.
    EXPECT_TRUE(managerOf(root)->getNodeSequences().empty());
}

// --- the timeline player's storage ---------------------------------------------------------------

TEST(QORAnimationManagerStorage, MovingAnimationsHandsEverythingToTheNewNode) {
    // These tests run without the scene fixture, so the references held here keep the objects
    // alive across the pool being cleared.
    RefPtr<QORAnimationManager> manager = QORAnimationManager::create();
    RefPtr<Node> from = Node::create();
    RefPtr<Node> to = Node::create();
    RefPtr<engine::Ref> object = Node::create();
    manager->setBaseValue(Value(1.0f), from.get(), "rotation");
    // Gives the destination a value of its own, which shows whether moving replaces or merges.
    manager->setBaseValue(Value(9.0f), to.get(), "stale");
    manager->setObject(object.get(), from.get(), "displayFrame");
    QORAnimationManager::SequencePropertyMaps sequences;
    // A single property is enough, since it is the whole map of the node that changes hands.
    sequences[0]["rotation"] = QORSequenceProperty::create();
    manager->addNode(from.get(), sequences);

    manager->moveAnimationsFromNode(from.get(), to.get());
    // The source loses its entry altogether: the answer is null, not an empty map.
    EXPECT_EQ(manager->getBaseValues(from.get()), nullptr);
    EXPECT_EQ(manager->getBaseValue(to.get(), "rotation"), Value(1.0f));
    EXPECT_EQ(manager->getBaseValues(to.get())->count("stale"), 0u); // replaced, not merged
    EXPECT_EQ(manager->getObject(to.get(), "displayFrame"), object.get());
    EXPECT_EQ(manager->getObject(from.get(), "displayFrame"), nullptr);
    EXPECT_EQ(manager->getNodeSequences().count(from.get()), 0u);
    EXPECT_EQ(manager->getNodeSequences().at(to.get()).at(0).count("rotation"), 1u);
    // No frame loop runs here to drain the pool, so the autoreleased references are dropped by
    // hand before the next test.
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(QORAnimationManagerStorage, AnUnknownBaseValueIsEnteredEmptyAndObjectsAreRetained) {
    RefPtr<QORAnimationManager> manager = QORAnimationManager::create();
    RefPtr<Node> node = Node::create();
    // Drops the reference that create() left in the pool.
    engine::AutoreleasePool::getInstance()->clear();
    // Asking for an unknown base value has a side effect: it enters a null Value under that name,
    // so from then on the node has a base value map.
    EXPECT_TRUE(manager->getBaseValue(node.get(), "opacity").isNull());
    ASSERT_NE(manager->getBaseValues(node.get()), nullptr);
    EXPECT_EQ(manager->getBaseValues(node.get())->count("opacity"), 1u);

    RefPtr<Node> frame = Node::create();
    engine::AutoreleasePool::getInstance()->clear();
    manager->setObject(frame.get(), node.get(), "displayFrame");
    // One reference is the test's and one is the manager's. The count would be 3 if the pool
    // hadn't been cleared after create().
    EXPECT_EQ(frame->getReferenceCount(), 2u);
    // Setting null is how an object is let go; the manager gives its reference back at once.
    manager->setObject(nullptr, node.get(), "displayFrame");
    EXPECT_EQ(frame->getReferenceCount(), 1u);
    // Being a key in a manager's storage doesn't attach that manager to the node.
    EXPECT_EQ(QORAnimationManager::fromNode(node.get()), nullptr);
}

} // namespace
