/*
 * Pins down what collision code can rely on in QX_Object: its defaults, scaled sizes, geometry,
 * the conditions for colliding, and how scene files fill in a shape. The geometry builds up in
 * stages: the logical position plus the turned offset gives the collide point, that point or the
 * end point gives the centre, and the corners lie around the centre. Many cases are table rows
 * that each make a fresh object, so one row can't disturb the next. The loaders are called through
 * member function pointers, which lets one test body check several kinds of object.
 */
#include <gtest/gtest.h>

#include "battle/QX_Object.h"
#include "support/BattleTest.h"

using engine::Vec2;

namespace {

class QXObjectTest : public battletest::BattleTest {
protected:
    static QX_Object* object(const Vec2& position, float rotation, const Vec2& offset,
                             CollideType type = CollideType::Rect, float width = 20, float height = 20) {
        // Scale 1 and radius 20 are fixed here, so the width and height passed in are read back
        // unscaled.
        return QX_Object::create(position, rotation, 1, 1, type, 20, width, height, offset);
    }
};

// Turning by an angle leaves rounding errors, so each axis is compared within 1e-4. The name tells
// which row failed, since many rows go through the same two checks.
void expectNear(const Vec2& actual, const Vec2& expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << name;
}

TEST_F(QXObjectTest, ANewObjectIsATwentySquareCircleOfNoIdThatCanCollide) {
    // Made with new instead of create, to see the constructor's values alone; autorelease hands
    // the first reference to the pool.
    auto* plain = new QX_Object();
    plain->autorelease();
    EXPECT_EQ(plain->getObjId(), -1);
    EXPECT_EQ(plain->getCollideType(), CollideType::Circle);
    EXPECT_EQ(plain->getCollideAnchor(), Vec2(0.5f, 0.5f));
    // Radius, width and height all hold a size whatever the type is, so changing the type alone
    // still finds usable values.
    EXPECT_EQ(plain->getCollideRadius(), 20);
    EXPECT_EQ(plain->getCollideWidth(), 20);
    EXPECT_EQ(plain->getCollideHeight(), 20);
    EXPECT_EQ(plain->getCollideOffset(), Vec2::ZERO);
    EXPECT_EQ(plain->getLogicPos(), Vec2::ZERO);
    EXPECT_EQ(plain->getEndPos(), Vec2::ZERO);
    EXPECT_EQ(plain->getObjScaleX(), 1);
    EXPECT_EQ(plain->getObjScaleY(), 1);
    EXPECT_TRUE(plain->getCollideSwitch());
    EXPECT_FALSE(plain->isDestroyed());
    EXPECT_FALSE(plain->isMarked());
    EXPECT_EQ(plain->getCcbNode(), nullptr);
    EXPECT_TRUE(plain->getObjName().empty());
    // True because the object sits at the origin, on the screen, switched on and alive.
    EXPECT_TRUE(plain->getCollideState());
}

TEST_F(QXObjectTest, CreateTakesEveryValueAndStartsTheEndPointAtThePosition) {
    // Radius and width follow the x scale, 6 x 2 = 12 and 8 x 2 = 16. The height follows the y
    // scale without its sign, 10 x 3 = 30.
    QX_Object* shape = QX_Object::create(Vec2(12, -7), 30, 2, -3, CollideType::Rect, 6, 8, 10, Vec2(1, 2));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getLogicPos(), Vec2(12, -7));
    EXPECT_EQ(shape->getEndPos(), Vec2(12, -7));
    EXPECT_EQ(shape->getObjRotation(), 30);
    EXPECT_EQ(shape->getCollideType(), CollideType::Rect);
    EXPECT_EQ(shape->getCollideOffset(), Vec2(1, 2));
    // Scaled sizes are never negative.
    EXPECT_EQ(shape->getCollideRadius(), 12);
    EXPECT_EQ(shape->getCollideWidth(), 16);
    EXPECT_EQ(shape->getCollideHeight(), 30);
    // These sizes are given unscaled as well, and the object's scale of 2 by -3 still applies: 3 x
    // 2 = 6, 4 x 2 = 8, 5 x 3 = 15.
    shape->setCollideInfo(CollideType::Circle, 3, 4, 5);
    EXPECT_EQ(shape->getCollideType(), CollideType::Circle);
    EXPECT_EQ(shape->getCollideRadius(), 6);
    EXPECT_EQ(shape->getCollideWidth(), 8);
    EXPECT_EQ(shape->getCollideHeight(), 15);
    // getPos gives the collide point, which the offset sets apart from the logical position.
    EXPECT_EQ(shape->getPos(), shape->getCollidePos());
}

struct CollidePointRow {
    const char* name;
    float rotation;
    Vec2 offset;
    Vec2 expected; // relative to the logical position
};

TEST_F(QXObjectTest, TheCollidePointIsTheOffsetTurnedByTheRotation) {
    // A positive rotation turns the offset counter-clockwise, with x' = x cos - y sin and y' = x
    // sin + y cos. At 90, (10, 0) becomes (0, 10) and (0, 10) becomes (-10, 0). Rectangle corners
    // turn the other way for the same angle.
    const CollidePointRow rows[] = {
        {"NoOffsetIgnoresTheRotation", 90, {0, 0}, {0, 0}},
        {"NoOffsetAtAnOddAngle", 33, {0, 0}, {0, 0}},
        {"OffsetUnturned", 0, {10, 0}, {10, 0}},
        {"OffsetAQuarterTurn", 90, {10, 0}, {0, 10}},
        {"OffsetUpAQuarterTurn", 90, {0, 10}, {-10, 0}},
        {"OffsetAHalfTurn", 180, {10, 5}, {-10, -5}},
    };
    // Kept away from the origin, so a position that was turned along with the offset would show up
    // as a wrong point.
    const Vec2 position(100, 50);
    for (const CollidePointRow& row : rows)
        expectNear(object(position, row.rotation, row.offset)->getCollidePos(), position + row.expected,
                   row.name);
}

struct CentreRow {
    const char* name;
    Vec2 anchor;
    Vec2 expected; // relative to the logical position
};

TEST_F(QXObjectTest, TheRectangleTestsCentreFollowsTheAnchor) {
    // Offset (10, 0), end point 200 above the logical position.
    const CentreRow rows[] = {
        {"CentredIsTheCollidePoint", {0.5f, 0.5f}, {10, 0}},
        {"AtTheFootIsTheMiddleOfTheBeam", {0.5f, 0}, {0, 100}},
        {"AtTheLeftIsTheMiddleOfTheBeam", {0, 0.5f}, {0, 100}},
        {"AnyOtherIsTheLogicalPosition", {0, 0}, {0, 0}},
        {"OffCentre", {0.25f, 0.5f}, {0, 0}},
    };
    const Vec2 position(-40, 30);
    for (const CentreRow& row : rows) {
        QX_Object* shape = object(position, 0, Vec2(10, 0));
        shape->setCollideAnchor(row.anchor);
        shape->setEndPos(position + Vec2(0, 200));
        expectNear(shape->getCenterPos(), position + row.expected, row.name);
    }
}

TEST_F(QXObjectTest, CornersSurroundTheCollidePointTurnedClockwise) {
    // Half sizes of 10 and 5 around (100, 50) give x from 90 to 110 and y from 45 to 55.
    QX_Object* flat = object(Vec2(100, 50), 0, Vec2::ZERO, CollideType::Rect, 20, 10);
    expectNear(flat->getLeftDownPos(), Vec2(90, 45), "LeftDown");
    expectNear(flat->getRightDownPos(), Vec2(110, 45), "RightDown");
    expectNear(flat->getRightUpPos(), Vec2(110, 55), "RightUp");
    expectNear(flat->getLeftUpPos(), Vec2(90, 55), "LeftUp");
    // A quarter turn clockwise: the left-down corner comes to the top left.
    QX_Object* turned = object(Vec2(100, 50), 90, Vec2::ZERO, CollideType::Rect, 20, 10);
    // A clockwise quarter turn takes (x, y) to (y, -x): the left-down corner, (-10, -5) from the
    // centre, moves to (-5, 10), which is (95, 60). A getter's name belongs to the corner before
    // the turn, not to where it ends up.
    expectNear(turned->getLeftDownPos(), Vec2(95, 60), "TurnedLeftDown");
    expectNear(turned->getRightDownPos(), Vec2(95, 40), "TurnedRightDown");
    expectNear(turned->getRightUpPos(), Vec2(105, 40), "TurnedRightUp");
    expectNear(turned->getLeftUpPos(), Vec2(105, 60), "TurnedLeftUp");
    // A beam anchored at its foot: the corners move up by half the beam.
    QX_Object* beam = object(Vec2(0, 0), 0, Vec2::ZERO, CollideType::Rect, 10, 200);
    beam->setCollideAnchor(Vec2(0.5f, 0));
    // Needed for the corners: create leaves the end point at the position, which would put the
    // centre at (0, 0) and the beam from -100 to 100. With it the centre is (0, 100) and the beam
    // runs from 0 to 200.
    beam->setEndPos(Vec2(0, 200));
    expectNear(beam->getLeftDownPos(), Vec2(-5, 0), "BeamLeftDown");
    expectNear(beam->getRightUpPos(), Vec2(5, 200), "BeamRightUp");
}

struct StateRow {
    const char* name;
    Vec2 collidePoint;
    bool switchedOn, destroyed;
    bool collides;
};

TEST_F(QXObjectTest, AnObjectCollidesOnlyNearTheScreenSwitchedOnAndAlive) {
    // The visible screen is 640 x 1280: its left edge is at x = -320, its top at y = 640.
    const StateRow rows[] = {
        {"SixtyPastTheLeftEdge", {-380, 0}, true, false, false},
        {"FortyPastTheLeftEdge", {-360, 0}, true, false, true},
        {"NinetyAboveTheTop", {0, 730}, true, false, true},
        {"HundredAndTenAboveTheTop", {0, 750}, true, false, false},
        {"SwitchedOff", {0, 0}, false, false, false},
        {"Destroyed", {0, 0}, true, true, false},
    };
    for (const StateRow& row : rows) {
        // The collide point lies 10 to the right of the logical position.
        QX_Object* shape = object(row.collidePoint - Vec2(10, 0), 0, Vec2(10, 0));
        shape->setCollideSwitch(row.switchedOn);
        if (row.destroyed) shape->destroy();
        EXPECT_EQ(shape->getCollideState(), row.collides) << row.name;
    }
}

TEST_F(QXObjectTest, DestroyingSetsTheFlagAndOnlyCompoundShapesHaveParts) {
    QX_Object* shape = object(Vec2::ZERO, 0, Vec2::ZERO);
    shape->destroy();
    EXPECT_TRUE(shape->isDestroyed());
    // The list holds the parts of a compound shape. A rectangle or circle is described by its own
    // sizes and returns no parts, not a list with itself in it.
    EXPECT_TRUE(shape->getCollideObject().empty());
    EXPECT_TRUE(object(Vec2::ZERO, 0, Vec2::ZERO, CollideType::Circle)->getCollideObject().empty());
}

TEST_F(QXObjectTest, TheDebugDrawingShowsTheShapeWhileTheObjectCanCollide) {
    auto* draw = engine::DrawNode::create();
    QX_Object* round = object(Vec2(10, 20), 0, Vec2::ZERO, CollideType::Circle);
    round->drawCollideInfo(draw);
    // Two dots of two triangles each, and a circle of 100 lines.
    EXPECT_EQ(draw->getTriangleVertices().size(), 12u);
    EXPECT_EQ(draw->getLineVertices().size(), 200u);
    // The expected colour is written in floats and converted to bytes, the form in which the
    // vertices hold it.
    EXPECT_EQ(draw->getTriangleVertices()[0].colors, engine::Color4B(engine::Color4F(1, 0.5f, 0, 1)));
    EXPECT_EQ(draw->getLineVertices()[0].colors, engine::Color4B(0, 255, 0, 255));

    // The draw node keeps what was drawn before, so without this the vertices of the circle would
    // be counted with those of the box.
    draw->clear();
    QX_Object* box = object(Vec2(10, 20), 0, Vec2::ZERO, CollideType::Rect, 20, 10);
    box->drawCollideInfo(draw);
    // An assert, because the reads of element 0 that follow need a vertex to be there.
    ASSERT_EQ(draw->getLineVertices().size(), 8u); // the four sides
    EXPECT_EQ(draw->getLineWidth(), 5);
    EXPECT_EQ(draw->getLineVertices()[0].colors, engine::Color4B(0, 0, 255, 255));
    // The first side starts at the left-down corner: (10, 20) less half of 20 x 10 is (0, 15).
    EXPECT_NEAR(draw->getLineVertices()[0].vertices.x, 0, 1e-4);
    EXPECT_NEAR(draw->getLineVertices()[0].vertices.y, 15, 1e-4);

    draw->clear();
    // Two different reasons not to collide, the switch for the box and destruction for the circle,
    // each suppress the whole drawing, dots included.
    box->setCollideSwitch(false);
    box->drawCollideInfo(draw);
    round->destroy();
    round->drawCollideInfo(draw);
    EXPECT_TRUE(draw->getTriangleVertices().empty());
    EXPECT_TRUE(draw->getLineVertices().empty());
}

// --- shapes from scene files ---------------------------------------------------------------------

using Loader = void (QX_Object::*)(int, const std::string&);

// A rectangle loader and the two points in which such loaders differ. takesRotation says that the
// rotation of the scene's body replaces the object's own. keepsScene says that the loaded scene
// stays as a child and as getCcbNode(); otherwise it is read for the shape alone.
struct RectLoaderRow {
    const char* name;
    // Called as (shape->*row.load)(id, scene name), so a loader must have exactly this signature
    // to fit the table.
    Loader load;
    bool takesRotation;
    bool keepsScene;
};

// Shared by the three tests below, so a loader added here is checked for filling in, reloading and
// missing scenes at once.
const RectLoaderRow kRectLoaders[] = {
    {"Item", &QX_Object::initItemObject, true, true},
    {"Player", &QX_Object::initPlayerObject, true, true},
    {"Bullet", &QX_Object::initBulletObject, false, true},
    {"SegmentBullet", &QX_Object::initSegmentBulletObject, false, false},
};

TEST_F(QXObjectTest, RectangleShapesComeFromTheScenesCollideBody) {
    // Offset (3, 40), size 12 x 80, anchor (0.5, 0) and rotation 30 all differ from what the
    // object starts with, so a value that was not taken from the scene shows up.
    putScene("bullet_body", sceneWithCollideBody(3, 40, 12, 80, 0.5f, 0, 30));
    for (const RectLoaderRow& row : kRectLoaders) {
        // Starting as a circle shows that the loader sets the type; a rotation of 5 that survives
        // shows that the loader left it alone.
        QX_Object* shape = object(Vec2::ZERO, 5, Vec2::ZERO, CollideType::Circle);
        (shape->*row.load)(7, "bullet_body");
        EXPECT_EQ(shape->getObjId(), 7) << row.name;
        EXPECT_EQ(shape->getObjName(), "bullet_body") << row.name;
        EXPECT_EQ(shape->getCollideType(), CollideType::Rect) << row.name;
        EXPECT_EQ(shape->getCollideOffset(), Vec2(3, 40)) << row.name;
        EXPECT_EQ(shape->getCollideWidth(), 12) << row.name;
        EXPECT_EQ(shape->getCollideHeight(), 80) << row.name;
        EXPECT_EQ(shape->getCollideAnchor(), Vec2(0.5f, 0)) << row.name;
        EXPECT_EQ(shape->getObjRotation(), row.takesRotation ? 30 : 5) << row.name;
        EXPECT_EQ(shape->getChildrenCount(), row.keepsScene ? 1 : 0) << row.name;
        EXPECT_EQ(shape->getCcbNode() != nullptr, row.keepsScene) << row.name;
        if (row.keepsScene) {
            EXPECT_EQ(shape->getChildren().at(0), shape->getCcbNode()) << row.name;
        }
    }
}

TEST_F(QXObjectTest, ARectangleShapeLoadsItsSceneOnlyOnce) {
    putScene("bullet_body", sceneWithCollideBody(0, 0, 30, 30, 0.5f, 0.5f, 0));
    putScene("bullet_other", sceneWithCollideBody(0, 0, 8, 8, 0.5f, 0.5f, 0));
    for (const RectLoaderRow& row : kRectLoaders) {
        if (!row.keepsScene) continue;
        QX_Object* shape = object(Vec2::ZERO, 0, Vec2::ZERO);
        (shape->*row.load)(1, "bullet_body");
        engine::Node* first = shape->getCcbNode();
        // Pooled objects are set up again: the scene they have gives the shape.
        (shape->*row.load)(2, "bullet_other");
        EXPECT_EQ(shape->getCcbNode(), first) << row.name;
        EXPECT_EQ(shape->getChildrenCount(), 1) << row.name;
        // Still 30 from the first scene, though id and name are those of the second call. After
        // such a reload the name does not tell which scene the object holds.
        EXPECT_EQ(shape->getCollideWidth(), 30) << row.name;
        EXPECT_EQ(shape->getObjId(), 2) << row.name;
        EXPECT_EQ(shape->getObjName(), "bullet_other") << row.name;
    }
    // A segment keeps no scene, so each set-up reads its scene again.
    QX_Object* segment = object(Vec2::ZERO, 0, Vec2::ZERO);
    segment->initSegmentBulletObject(1, "bullet_body");
    segment->initSegmentBulletObject(2, "bullet_other");
    EXPECT_EQ(segment->getCollideWidth(), 8);
    EXPECT_EQ(segment->getChildrenCount(), 0);
}

TEST_F(QXObjectTest, WithoutACollideBodyOrASceneTheShapeStaysAsItWas) {
    putScene("bullet_plain", sceneWithoutCollideBody());
    for (const RectLoaderRow& row : kRectLoaders) {
        // Sizes, offset and rotation are unlike the defaults, so it is clear that they are kept
        // and not reset. The type changes to Rect even without a body, and a loader that keeps
        // scenes attaches this one all the same.
        QX_Object* shape = object(Vec2::ZERO, 15, Vec2(1, 1), CollideType::Circle, 30, 40);
        (shape->*row.load)(3, "bullet_plain");
        EXPECT_EQ(shape->getCollideType(), CollideType::Rect) << row.name;
        EXPECT_EQ(shape->getCollideWidth(), 30) << row.name;
        EXPECT_EQ(shape->getCollideHeight(), 40) << row.name;
        EXPECT_EQ(shape->getCollideOffset(), Vec2(1, 1)) << row.name;
        EXPECT_EQ(shape->getCollideAnchor(), Vec2(0.5f, 0.5f)) << row.name;
        EXPECT_EQ(shape->getObjRotation(), 15) << row.name;
        EXPECT_EQ(shape->getChildrenCount(), row.keepsScene ? 1 : 0) << row.name;

        // A fresh object, so the 20 x 20 expected below is the constructor's. Type and id are set
        // although the scene can't be loaded; for loaders that keep their scene, a null
        // getCcbNode() is the sign of failure.
        QX_Object* missing = new QX_Object();
        missing->autorelease();
        (missing->*row.load)(4, "no_such_scene");
        EXPECT_EQ(missing->getCollideType(), CollideType::Rect) << row.name;
        EXPECT_EQ(missing->getCollideWidth(), 20) << row.name;
        EXPECT_EQ(missing->getCollideHeight(), 20) << row.name;
        EXPECT_EQ(missing->getChildrenCount(), 0) << row.name;
        EXPECT_EQ(missing->getCcbNode(), nullptr) << row.name;
        EXPECT_EQ(missing->getObjId(), 4) << row.name;
    }
}

struct EnemyLoaderRow {
    const char* name;
    Loader load;
    // The stored id is the given one times this factor: 3 becomes 300 for a stone and 30000 for an
    // elite. Code that looks an object up by getObjId() has to use the multiplied value.
    int idFactor;
};

TEST_F(QXObjectTest, EnemyShapesAreCompoundAndAlwaysLoadTheirScene) {
    putScene("enemy_body", sceneWithCollideBody(3, 40, 12, 80, 0.5f, 0, 30));
    const EnemyLoaderRow rows[] = {
        {"Enemy", &QX_Object::initEnemyObject, 1},
        {"Stone", &QX_Object::initStoneObject, 100},
        {"Boss", &QX_Object::initBossObject, 1000},
        {"Elite", &QX_Object::initEliteObject, 10000},
    };
    for (const EnemyLoaderRow& row : rows) {
        auto* enemy = new QX_Object();
        enemy->autorelease();
        (enemy->*row.load)(3, "enemy_body");
        EXPECT_EQ(enemy->getObjId(), 3 * row.idFactor) << row.name;
        EXPECT_EQ(enemy->getObjName(), "enemy_body") << row.name;
        EXPECT_EQ(enemy->getCollideType(), CollideType::Compound) << row.name;
        // Has to hold before the child list is read, as at(0) needs an element.
        ASSERT_NE(enemy->getCcbNode(), nullptr) << row.name;
        EXPECT_EQ(enemy->getChildren().at(0), enemy->getCcbNode()) << row.name;
        // The parts are the enemy's to read: the base shape is untouched.
        EXPECT_EQ(enemy->getCollideWidth(), 20) << row.name;
        EXPECT_EQ(enemy->getCollideOffset(), Vec2::ZERO) << row.name;
        EXPECT_EQ(enemy->getObjRotation(), 0) << row.name;
        (enemy->*row.load)(3, "enemy_body");
        // There is no load-once rule as with the rectangle loaders: a second call with the same
        // name adds another scene beside the first, so the children grow with each set-up.
        EXPECT_EQ(enemy->getChildrenCount(), 2) << row.name;

        auto* missing = new QX_Object();
        missing->autorelease();
        (missing->*row.load)(1, "no_such_enemy");
        EXPECT_EQ(missing->getChildrenCount(), 0) << row.name;
        EXPECT_EQ(missing->getCcbNode(), nullptr) << row.name;
    }
}

} // namespace
