/*
 * Pins down the collision engine's geometry: which pairs of circles, rectangles and turned boxes
 * collide, and above all what happens when they just touch. The first tests hand bare shapes to
 * the pair tests, from tables of named rows so that a failure prints its case. The later ones
 * build whole objects with the fixture's helpers and go through isCollide, which picks the pair
 * test by the objects' collide types. Touching circles collide, while touching that involves a
 * rectangle or a box does not.
 */
#include <gtest/gtest.h>

#include "battle/PlaneCollideEngine.h"
#include "battle/QX_Object.h"
#include "support/BattleTest.h"

using engine::Vec2;

namespace {

PlaneCollideEngine* collide() {
    return PlaneCollideEngine::getInstance();
}

struct CirclesRow {
    const char* name;
    Circle a, b;
    bool collide;
};

TEST(PlaneCollideEngine, CirclesCollideUpToTouching) {
    // Centres 30 apart with radii 10 and 20 touch exactly, and so do centres 5 apart, from (0, 0)
    // to (3, 4), with radii 2 and 3. Two circles of radius 0 on one point count as touching too.
    const CirclesRow rows[] = {
        {"Touching", {0, 0, 10}, {30, 0, 20}, true},  {"TouchingAslant", {0, 0, 2}, {3, 4, 3}, true},
        {"Overlapping", {0, 0, 10}, {5, 5, 1}, true}, {"JustApart", {0, 0, 10}, {30.01f, 0, 20}, false},
        {"SameCentre", {7, 7, 0}, {7, 7, 0}, true},
    };
    for (const CirclesRow& row : rows) {
        EXPECT_EQ(collide()->isCollideCircleWithCircle(row.a, row.b), row.collide) << row.name;
        EXPECT_EQ(collide()->isCollideCircleWithCircle(row.b, row.a), row.collide) << row.name;
    }
}

struct CircleRectRow {
    const char* name;
    Circle circle;
    QX_Rect rect;
    bool collide;
};

TEST(PlaneCollideEngine, ACircleMeetsARectangleInsideItButNotOnItsEdge) {
    // A rectangle is written as its point, its anchor, its width and height, and its turn in
    // degrees. Centred on the origin at 100 x 100 it ends at x = 50: a circle of radius 10 at 58
    // reaches in to 48 and hits, at 60 it ends on the edge and misses. The corner (50, 50) is
    // about 9.9 from (57, 57), more than the radius 9.
    const CircleRectRow rows[] = {
        {"Inside", {10, 10, 5}, {0, 0, 0.5f, 0.5f, 100, 100, 0}, true},
        {"OverlappingTheEdge", {58, 0, 10}, {0, 0, 0.5f, 0.5f, 100, 100, 0}, true},
        {"TouchingTheRightEdge", {60, 0, 10}, {0, 0, 0.5f, 0.5f, 100, 100, 0}, false},
        {"TouchingTheTopEdge", {0, 60, 10}, {0, 0, 0.5f, 0.5f, 100, 100, 0}, false},
        {"NearACornerButOutside", {57, 57, 9}, {0, 0, 0.5f, 0.5f, 100, 100, 0}, false},
        // A tall thin rectangle: the broad test's radius is the width, so a circle well
        // inside it along its length is missed.
        {"InsideATallThinRectangle", {0, 90, 5}, {0, 0, 0.5f, 0.5f, 10, 200, 0}, false},
        // Turned a quarter clockwise, a wide bar stands upright.
        {"AlongATurnedBar", {0, 40, 3}, {0, 0, 0.5f, 0.5f, 100, 10, 90}, true},
        {"BesideATurnedBar", {40, 0, 3}, {0, 0, 0.5f, 0.5f, 100, 10, 90}, false},
        // Anchored at its lower left corner, the rectangle lies up and right of its point.
        {"InsideFromTheCorner", {15, 10, 1}, {0, 0, 0, 0, 20, 20, 0}, true},
        {"LeftOfTheCorner", {-5, 10, 3}, {0, 0, 0, 0, 20, 20, 0}, false},
    };
    for (const CircleRectRow& row : rows)
        EXPECT_EQ(collide()->isCollideCircleWithRect(row.circle, row.rect), row.collide) << row.name;
}

struct BoxesRow {
    const char* name;
    QX_OBB a, b;
    bool collide;
};

QX_OBB box(float x, float y, float rotation, float width, float height) {
    // fromRotation takes half sizes, so the tables can give full ones: a width of 10 becomes 5 to
    // either side of the centre.
    return QX_OBB::fromRotation(Vec2(x, y), rotation, width / 2, height / 2);
}

TEST(PlaneCollideEngine, BoxesCollideWhenNoAxisSeparatesThem) {
    // An axis separates two boxes as soon as their shadows on it no longer overlap, so half widths
    // of 5 and 5 at a distance of 10 are a miss. The bar beside the other's end spans x from 55 to
    // 65, past the flat bar's end at 50.
    const BoxesRow rows[] = {
        {"Overlapping", box(0, 0, 0, 10, 10), box(8, 3, 0, 10, 10), true},
        {"TouchingAlongAnEdge", box(0, 0, 0, 10, 10), box(10, 0, 0, 10, 10), false},
        {"TouchingTopToBottom", box(0, 0, 0, 10, 10), box(0, 10, 0, 10, 10), false},
        {"CrossingBars", box(0, 0, 0, 100, 10), box(0, 30, 90, 100, 10), true},
        // Near enough for the broad circles, but an upright bar beside the other's end.
        {"BarBesideTheOthersEnd", box(0, 0, 0, 100, 10), box(60, 30, 90, 100, 10), false},
        {"FarApart", box(0, 0, 0, 10, 10), box(50, 0, 0, 10, 10), false},
    };
    for (const BoxesRow& row : rows) {
        EXPECT_EQ(collide()->isCollideRectWithRect(row.a, row.b), row.collide) << row.name;
        EXPECT_EQ(collide()->isCollideRectWithRect(row.b, row.a), row.collide) << row.name;
    }
}

TEST(PlaneCollideEngine, ABoxsShadowOnAnAxisFollowsItsTurn) {
    const QX_OBB upright = box(0, 0, 0, 10, 4);
    EXPECT_FLOAT_EQ(upright.getProjectionRadius(Vec2(1, 0)), 5);
    EXPECT_FLOAT_EQ(upright.getProjectionRadius(Vec2(0, 1)), 2);
    const QX_OBB turned = box(0, 0, 90, 10, 4);
    // A quarter turn swaps the two shadows. The cosine of 90 degrees does not come out as exactly
    // 0 in floating point, hence the tolerance.
    EXPECT_NEAR(turned.getProjectionRadius(Vec2(1, 0)), 2, 1e-5);
    EXPECT_NEAR(turned.getProjectionRadius(Vec2(0, 1)), 5, 1e-5);
    EXPECT_NEAR(turned.axisXx, 0, 1e-6);
    // The turn is clockwise: the box's own x axis goes from (1, 0) to (0, -1) and its y axis from
    // (0, 1) to (1, 0).
    EXPECT_FLOAT_EQ(turned.axisXy, -1);
    EXPECT_FLOAT_EQ(turned.axisYx, 1);
}

TEST(PlaneCollideEngine, SquaredDistances) {
    // No root is taken: a distance of 5 comes back as 25, so a limit compared with it must be
    // squared as well.
    EXPECT_FLOAT_EQ(collide()->getDis2(Vec2(0, 0), Vec2(3, 4)), 25);
    EXPECT_FLOAT_EQ(collide()->getDis2(Vec2(-1, -1), Vec2(-1, -1)), 0);
    EXPECT_FLOAT_EQ(collide()->getDis2(Vec2(1000, 0), Vec2(0, 0)), 1.0e6f);
}

class CollideObjectsTest : public battletest::BattleTest {
protected:
    QX_Object* circle(float x, float y, float radius) {
        return QX_Object::create(Vec2(x, y), 0, 1, 1, CollideType::Circle, radius, 0, 0, Vec2::ZERO);
    }
    QX_Object* rect(float x, float y, float width, float height, float rotation = 0) {
        return QX_Object::create(Vec2(x, y), rotation, 1, 1, CollideType::Rect, 0, width, height, Vec2::ZERO);
    }
    QX_Object* compound(float x, float y) {
        // Radius and size are all filled in, so a miss cannot be put down to an empty shape.
        return QX_Object::create(Vec2(x, y), 0, 1, 1, CollideType::Compound, 50, 50, 50, Vec2::ZERO);
    }
};

struct ObjectsRow {
    const char* name;
    QX_Object* a;
    QX_Object* b;
    bool collide;
};

TEST_F(CollideObjectsTest, TheCollideTypesChooseTheTestAndCompoundShapesNeverCollideWhole) {
    // Mixed pairs stand in both orders, because isCollide has to sort out which argument is the
    // circle. The touching rule carries over from the pair tests: 25 = 10 + 15 is a hit for
    // circles, while a circle ending at x = 20 on a rectangle that ends there is a miss.
    const ObjectsRow rows[] = {
        {"CirclesTouching", circle(0, 0, 10), circle(0, 25, 15), true},
        {"CirclesApart", circle(0, 0, 10), circle(0, 26, 15), false},
        {"CircleInARectangle", circle(0, 0, 5), rect(3, 0, 40, 40), true},
        {"RectangleAroundACircle", rect(3, 0, 40, 40), circle(0, 0, 5), true},
        {"CircleOnARectanglesEdge", circle(30, 0, 10), rect(0, 0, 40, 40), false},
        {"RectanglesOverlapping", rect(0, 0, 20, 20), rect(15, 0, 20, 20), true},
        {"RectanglesAlongAnEdge", rect(0, 0, 20, 20), rect(20, 0, 20, 20), false},
        {"CompoundAndCircle", compound(0, 0), circle(0, 0, 10), false},
        {"CircleAndCompound", circle(0, 0, 10), compound(0, 0), false},
        {"CompoundAndRectangle", compound(0, 0), rect(0, 0, 20, 20), false},
        {"RectangleAndCompound", rect(0, 0, 20, 20), compound(0, 0), false},
        {"TwoCompounds", compound(0, 0), compound(0, 0), false},
    };
    for (const ObjectsRow& row : rows)
        EXPECT_EQ(collide()->isCollide(row.a, row.b), row.collide) << row.name;
    EXPECT_FALSE(collide()->isCollide(nullptr, circle(0, 0, 10)));
}

TEST_F(CollideObjectsTest, ObjectsCollideByTheirScaledShapesAtTheirCollidePoints) {
    // Radius 40 scaled by -0.25: 10.
    QX_Object* small = QX_Object::create(Vec2(0, 0), 0, -0.25f, 1, CollideType::Circle, 40, 0, 0, Vec2::ZERO);
    // The sign of the scale does not matter to the size: two radii of 10 touch at 20 and part at
    // 20.5.
    EXPECT_TRUE(collide()->isCollide(small, circle(0, 20, 10)));
    EXPECT_FALSE(collide()->isCollide(small, circle(0, 20.5f, 10)));
    // A circle whose collide point lies 30 to the right of its position.
    QX_Object* shifted = QX_Object::create(Vec2(0, 0), 0, 1, 1, CollideType::Circle, 5, 0, 0, Vec2(30, 0));
    EXPECT_TRUE(collide()->isCollide(shifted, rect(30, 0, 4, 4)));
    EXPECT_FALSE(collide()->isCollide(shifted, rect(0, 0, 4, 4)));
    // A beam anchored at its foot is tested around the middle of its length.
    QX_Object* beam = rect(0, 0, 10, 200);
    beam->setCollideAnchor(Vec2(0.5f, 0));
    beam->setEndPos(Vec2(0, 200));
    // The beam covers y from 0 to 200, so the box at 190 meets it, while the one at -20 ends at
    // -15, below the foot.
    EXPECT_TRUE(collide()->isCollide(beam, rect(0, 190, 10, 10)));
    EXPECT_FALSE(collide()->isCollide(beam, rect(0, -20, 10, 10)));
}

TEST_F(CollideObjectsTest, TheEngineIsOneObject) {
    EXPECT_EQ(PlaneCollideEngine::getInstance(), PlaneCollideEngine::getInstance());
    EXPECT_NE(PlaneCollideEngine::getInstance(), nullptr);
}

} // namespace
