// Keyframe values the game's reader adds: points and values with variance keep their two
// floats, colours with variance are read past.
#include "engine/ParticleSystemQuad.h"

#include "support/CcbiFixture.h"

namespace ccbitest {
namespace {

// Opens the keyframe decoding step to the tests.
class OpenReader : public ccbi::SceneReader {
public:
    // The four null arguments are enough because the tests call only init() and the value
    // decoding, which gets its input and its target keyframe as parameters.
    OpenReader() : SceneReader(nullptr, nullptr, nullptr, nullptr) {}
    using SceneReader::readKeyframeValue;
};

class KeyframeValues : public CcbiTest {
protected:
    // Flattens a value vector into plain floats, so a two-float keyframe can be compared in one
    // expression and a wrong element count fails too.
    static std::vector<float> floatsOf(const Value& value) {
        std::vector<float> out;
        for (const Value& v : value.asValueVector())
            out.push_back(v.asFloat());
        return out;
    }
    // The keyframes of one property of the file's root in sequence 0.
    static const Vector<Keyframe*>& keyframesOf(Node* root, const std::string& property) {
        // Expects a root that was read with an animation of this property in sequence 0. The
        // result refers to the list held by that sequence, so it is usable only while the root's
        // manager keeps it.
        auto* player = ccbi::SceneAnimationManager::fromNode(root);
        return player->getNodeSequences()[root][0][property]->getKeyframes();
    }
};

TEST_F(KeyframeValues, PointAndValueWithVarianceKeyframesKeepTheirTwoFloats) {
    DocBuilder d;
    d.sequence("burst", 0, 1.0f);
    NodeRecord root = d.node("ParticleSystemQuad");
    d.animate(root, 0, "speed", PropertyType::FloatVar, {d.keyframe(0, d.blob().f(100).f(20))});
    d.animate(root, 0, "gravity", PropertyType::Point, {d.keyframe(0, d.blob().f(-3).f(9.5f))});
    d.doc.root = root;
    Node* node = readScene(d);
    ASSERT_NE(node, nullptr);
    // Both types end up as a list of two floats: base then variance for "speed", x then y for
    // "gravity".
    EXPECT_EQ(floatsOf(keyframesOf(node, "speed").at(0)->getValue()), (std::vector<float>{100, 20}));
    EXPECT_EQ(floatsOf(keyframesOf(node, "gravity").at(0)->getValue()), (std::vector<float>{-3, 9.5f}));
}

TEST_F(KeyframeValues, AColourWithVarianceConsumesItsEightFloatsAndTheNextValueReadsRight) {
    ByteWriter out;
    // Writes 0.1 to 0.8, eight distinct values of four bytes each. If the reader stopped early,
    // one of them would turn up in the next value.
    for (int i = 0; i < 8; ++i)
        out.writeF32(0.1f * static_cast<float>(i + 1));
    out.writeF32(100);
    out.writeF32(20);
    std::vector<uint8_t> bytes = out.bytes();
    ByteReader in(bytes);
    auto* reader = new OpenReader();
    ASSERT_TRUE(reader->init());
    Keyframe* colour = Keyframe::create();
    // False means that no value was stored, not that the input was bad: the bytes are still
    // consumed.
    EXPECT_FALSE(reader->readKeyframeValue(static_cast<int>(PropertyType::Color4FVar), in, colour));
    EXPECT_TRUE(colour->getValue().isNull());
    // 8 floats times 4 bytes is 32, exactly where the pair 100, 20 begins.
    EXPECT_EQ(in.offset(), 32u);
    Keyframe* next = Keyframe::create();
    EXPECT_TRUE(reader->readKeyframeValue(static_cast<int>(PropertyType::FloatVar), in, next));
    EXPECT_EQ(floatsOf(next->getValue()), (std::vector<float>{100, 20}));
    EXPECT_TRUE(in.ok());
    // 32 bytes of colour and 8 of the pair make 40, all used up.
    EXPECT_TRUE(in.atEnd());
    reader->release();
}

TEST_F(KeyframeValues, AColourWithVarianceTimelineLeavesTheFileAndItsOtherKeyframesReadable) {
    DocBuilder d;
    d.sequence("burst", 0, 1.0f);
    NodeRecord root = d.node("ParticleSystemQuad");
    // Four colour components followed by four variances, the layout the reader has to skip.
    auto colour = [&d](float c) { return d.blob().f(c).f(c).f(c).f(1).f(0).f(0).f(0).f(0); };
    d.animate(root, 0, "startColor", PropertyType::Color4FVar,
              {d.keyframe(0, colour(0.2f)), d.keyframe(1, colour(1))});
    d.animate(root, 0, "speed", PropertyType::FloatVar,
              {d.keyframe(0, d.blob().f(40).f(0)), d.keyframe(1, d.blob().f(100).f(20))});
    d.doc.root = root;
    Node* node = readScene(d);
    ASSERT_NE(node, nullptr);
    const Vector<Keyframe*>& colours = keyframesOf(node, "startColor");
    // The skipped colours still count as keyframes with their times; only their values are null.
    ASSERT_EQ(colours.size(), 2);
    EXPECT_TRUE(colours.at(0)->getValue().isNull());
    EXPECT_FLOAT_EQ(colours.at(1)->getTime(), 1.0f);
    const Vector<Keyframe*>& speeds = keyframesOf(node, "speed");
    ASSERT_EQ(speeds.size(), 2);
    EXPECT_EQ(floatsOf(speeds.at(1)->getValue()), (std::vector<float>{100, 20}));

    auto* system = static_cast<ParticleSystemQuad*>(node);
    ccbi::SceneAnimationManager::fromNode(node)->runAnimationsForSequenceNamed("burst");
    steps(30);
    // Halfway through the one-second sequence, speed is 40 + (100 - 40) / 2 = 70 and its variance
    // 0 + 20 / 2 = 10. The valueless colour timeline runs alongside without disturbing them.
    EXPECT_NEAR(system->getSpeed(), 70, 0.01f);
    EXPECT_NEAR(system->getSpeedVar(), 10, 0.01f);
}

} // namespace
} // namespace ccbitest
