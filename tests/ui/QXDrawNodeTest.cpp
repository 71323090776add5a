/*
 * Draws polylines as textured triangle strips and checks them through the renderer's record of a
 * frame, so no pixels are compared. A test gives a node its points, advances the director by one
 * frame and reads back the vertices, texture coordinates, colours and draw state. A table of point
 * lists pins the geometry of ends and corners, and further tests cover the point limit, the
 * texture's reference counts and the initial state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/QXDrawNode.h"
#include "engine/engine.h"
#include "support/AppTest.h"

namespace {

using engine::Vec2;

class QXDrawNodeTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        director = engine::Director::getInstance();
        // Clears what earlier tests left recorded, so that the commands and draw counts read later
        // belong to this test.
        director->getRenderer()->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->step(0); // the scene starts running
        texturePath = directory + "/strip.png";
        engine::Image image;
        // Four by four pixels of four bytes each, 64 bytes in all. Every byte is 255, which makes
        // the picture opaque white.
        const std::vector<uint8_t> rgba(4 * 4 * 4, 255);
        ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), 4, 4, false));
        ASSERT_TRUE(image.saveToFile(texturePath));
    }
    void TearDown() override {
        // Drops the cached textures, so none of them reaches the next test.
        engine::TextureCache::getInstance()->reset();
        AppTest::TearDown();
    }

    // The scene holds the node after addChild; the returned pointer is borrowed and good only
    // while something still holds the node.
    QXDrawNode* addStrip(float width = 2) {
        QXDrawNode* node = QXDrawNode::create(width, engine::Color3B(10, 20, 30), texturePath);
        scene->addChild(node);
        return node;
    }

    // The custom commands' reported draws of the next frame.
    std::vector<engine::RecordedDraw> frameDraws() {
        // Advances one frame first, because the points set by a test reach the record only when
        // the scene is drawn. Commands of other types are skipped.
        director->step(1.0f / 60);
        std::vector<engine::RecordedDraw> draws;
        for (const auto& c : director->getRenderer()->getRecordedCommands())
            if (c.type == engine::RecordedCommand::Type::CUSTOM)
                draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        return draws;
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    std::string texturePath;
};

TEST_F(QXDrawNodeTest, OnePointDrawsNothingAndTwoDrawOneFourVertexStrip) {
    QXDrawNode* node = addStrip();
    const Vec2 points[] = {{0, 0}, {10, 0}};

    // The array has two points but the count passed is 1, so only the first may be used. A single
    // point has no direction to widen across.
    node->setInfo(1, points, 2);
    EXPECT_TRUE(frameDraws().empty());
    EXPECT_EQ(director->getRenderer()->getDrawnBatches(), 0u);

    node->setInfo(2, points, 2);
    const auto draws = frameDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].primitive, engine::PrimitiveType::TRIANGLE_STRIP);
    // Each point yields a left and a right vertex, so two points make 2 * 2 = 4.
    EXPECT_EQ(draws[0].vertices.size(), 4u);
    EXPECT_EQ(draws[0].programName, engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    EXPECT_EQ(draws[0].blend, engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(director->getRenderer()->getDrawnBatches(), 1u);
    EXPECT_EQ(director->getRenderer()->getDrawnVertices(), 4u);
}

struct StripRow {
    const char* name;
    std::vector<Vec2> points;
    // Passed to setInfo, where it takes the place of the width the node was created with: the
    // Rightward row has 4 although addStrip gives 2.
    float width;
    std::vector<Vec2> vertices; // left, right per point
};

// The fixture already derives from a gtest Test, so only the parameter interface is added to it.
class QXDrawNodeStripTest : public QXDrawNodeTest, public ::testing::WithParamInterface<StripRow> {};

TEST_P(QXDrawNodeStripTest, RecordedVerticesWidenTheLineByHalfTheWidthEachSide) {
    const StripRow& row = GetParam();
    QXDrawNode* node = addStrip();
    node->setInfo(static_cast<int>(row.points.size()), row.points.data(), row.width);
    const auto draws = frameDraws();
    ASSERT_EQ(draws.size(), 1u);
    const auto& v = draws[0].vertices;
    ASSERT_EQ(v.size(), row.vertices.size());
    // The coordinate along the line is the point's index divided by the number of points, so it
    // never reaches 1: two points give 0 and 0.5, three give 0, 1/3 and 2/3.
    const float n = static_cast<float>(row.points.size());
    for (size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        // The tolerance leaves room for the table's expected values, which are rounded to four
        // decimals.
        EXPECT_NEAR(v[i].vertices.x, row.vertices[i].x, 1e-3f);
        EXPECT_NEAR(v[i].vertices.y, row.vertices[i].y, 1e-3f);
        EXPECT_FLOAT_EQ(v[i].texCoords.u, i % 2 == 0 ? 0.0f : 1.0f);
        // The integer division i / 2 gives both vertices of a pair the index of their point.
        EXPECT_FLOAT_EQ(v[i].texCoords.v, static_cast<float>(i / 2) / n);
        EXPECT_EQ(v[i].colors, engine::Color4B(10, 20, 30, 255));
    }
}

// A turn of about 169 degrees: the corner's offset along its bisector is capped at 4 times.
const float kCapAngle = (engine::kPi + std::atan2(2.0f, -10.0f)) / 2;
// With width 2 the half width is 1. The uncapped offset would be 1 / cos(84.3°), about 10.2, so
// the cap of 4 applies and gives about (-3.98, 0.39). The left vertex then lies near (6.02, 0.39).
const float kCapX = 4 * std::cos(kCapAngle);
const float kCapY = 4 * std::sin(kCapAngle);

// Left is the direction turned 90 degrees anticlockwise: going right at width 4, the left vertex
// is at y = 2. At a corner both vertices lie on the bisector of the two normals, far enough out to
// keep the edges at half the width. For the right angle, (0, 1) and (-1, 0) give (-1, 1), so (10,
// 0) becomes (9, 1) and (11, -1). On a line straight back the normals cancel and leave no
// bisector, so the outgoing one is used and left flips to y = -1.
INSTANTIATE_TEST_SUITE_P(
    Rule, QXDrawNodeStripTest,
    ::testing::Values(StripRow{"Rightward", {{0, 0}, {10, 0}}, 4, {{0, 2}, {0, -2}, {10, 2}, {10, -2}}},
                      StripRow{"Upward", {{0, 0}, {0, 10}}, 2, {{-1, 0}, {1, 0}, {-1, 10}, {1, 10}}},
                      StripRow{"RightAngleMiter",
                               {{0, 0}, {10, 0}, {10, 10}},
                               2,
                               {{0, 1}, {0, -1}, {9, 1}, {11, -1}, {9, 10}, {11, 10}}},
                      StripRow{"SharpCornerMiter",
                               {{0, 0}, {10, 0}, {0, 10}},
                               2,
                               {{0, 1},
                                {0, -1},
                                {10 - 2.4142f, 1},
                                {10 + 2.4142f, -1},
                                {-0.7071f, 9.2929f},
                                {0.7071f, 10.7071f}}},
                      StripRow{"NearReversalCapped",
                               {{0, 0}, {10, 0}, {0, 2}},
                               2,
                               {{0, 1},
                                {0, -1},
                                {10 + kCapX, kCapY},
                                {10 - kCapX, -kCapY},
                                {-0.1961f, 1.0194f},
                                {0.1961f, 2.9806f}}},
                      StripRow{"StraightBackTakesTheOutgoingNormal",
                               {{0, 0}, {10, 0}, {0, 0}},
                               2,
                               {{0, 1}, {0, -1}, {10, -1}, {10, 1}, {0, -1}, {0, 1}}}),
    [](const ::testing::TestParamInfo<StripRow>& info) { return std::string(info.param.name); });

TEST_F(QXDrawNodeTest, SetInfoKeepsAtMostTheCapacity) {
    QXDrawNode* node = addStrip();
    std::vector<Vec2> points;
    // Eight more points than the node keeps: the first 62 stay, the rest are dropped with a log
    // line, and 2 * 62 = 124 vertices are drawn.
    for (int i = 0; i < 70; ++i)
        points.emplace_back(static_cast<float>(i), 0.0f);
    engine::LogCapture log;
    node->setInfo(70, points.data(), 2);
    EXPECT_EQ(node->getPointCount(), QXDrawNode::kCapacity);
    EXPECT_TRUE(log.contains("70 points, keeping the first 62"));
    const auto draws = frameDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertices.size(), 2u * QXDrawNode::kCapacity);
}

TEST_F(QXDrawNodeTest, NewTextureIsRetainedAndTheOldOneReleased) {
    QXDrawNode* node = addStrip();
    engine::Texture2D* first = node->getTexture();
    ASSERT_NE(first, nullptr);
    const unsigned int held = first->getReferenceCount();
    // Setting the texture the node already has must leave its count unchanged.
    node->setTexture(first);
    EXPECT_EQ(first->getReferenceCount(), held);

    engine::Image image;
    const std::vector<uint8_t> rgba(4, 255);
    ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), 1, 1, false));
    engine::Texture2D* second = engine::TextureCache::getInstance()->addImage(&image, "second");
    ASSERT_NE(second, nullptr);
    node->setTexture(second);
    // One reference is the cache's and one the node's.
    EXPECT_EQ(second->getReferenceCount(), 2u);
    EXPECT_EQ(first->getReferenceCount(), held - 1);
    node->removeFromParent();
    EXPECT_EQ(second->getReferenceCount(), 2u); // still pooled with the node until the frame ends
    director->step(0);
    EXPECT_EQ(second->getReferenceCount(), 1u); // the cache's own
}

TEST_F(QXDrawNodeTest, StartsAtTheOriginIgnoringItsAnchor) {
    QXDrawNode* node = addStrip(6);
    // At the origin, with the anchor ignored, the points given to setInfo land on the same
    // coordinates in the parent.
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    EXPECT_EQ(node->getAnchorPoint(), Vec2::ZERO);
    EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(node->getPointCount(), 0);
    EXPECT_EQ(node->getCapacity(), 62);
    EXPECT_FLOAT_EQ(node->getWidth(), 6);
    EXPECT_EQ(node->getBlendFunc(), engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

} // namespace
