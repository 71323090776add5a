#pragma once
// The base of everything that takes part in a battle: the plane, bullets, pickups and enemies.
// Besides the drawn node it carries a logical position that the fixed battle step moves (the
// object's UI step copies it to the node), the node built from its scene file, a collide shape,
// a collide switch and a destroyed flag.
//
// Battle coordinates: x to the right, y up, origin at the centre of the visible screen.
// Rotations in degrees, positive clockwise on screen.

#include <string>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Vector.h"

namespace engine {
class DrawNode;
}

// How an object collides. A compound shape is a list of rectangles the object builds on
// request (getCollideObject).
enum class CollideType : int {
    Circle = 1,
    Rect = 2, // oriented by the object's rotation
    Compound = 4,
};

class QX_Object : public engine::Node {
public:
    // A throw-away shape (the parts of a compound enemy, the plane's pick-up circles),
    // autoreleased; none when it cannot be allocated.
    static QX_Object* create(const engine::Vec2& position, float rotation, float scaleX, float scaleY,
                             CollideType collideType, float radius, float width, float height,
                             const engine::Vec2& offset);

    QX_Object();
    using engine::Node::init;
    // The logical position and the end point both start at the position.
    bool init(const engine::Vec2& position, float rotation, float scaleX, float scaleY,
              CollideType collideType, float radius, float width, float height, const engine::Vec2& offset);

    void setCollideInfo(CollideType collideType, float radius, float width, float height);

    // Debug drawing of the shape while the object can collide: dots at the collide point and
    // the end point, then the circle or the rectangle.
    virtual void drawCollideInfo(engine::DrawNode* drawNode);
    // The rectangles of a compound shape; empty for the others.
    virtual engine::Vector<QX_Object*> getCollideObject();
    virtual void destroy();
    // The logical position moved by the collide offset turned by the rotation.
    virtual engine::Vec2 getCollidePos();
    engine::Vec2 getPos() { return getCollidePos(); }

    // Neither switched off nor destroyed, and the collide point on screen (QX_ShotUtils::inScreen).
    bool getCollideState();
    // The centre the rectangle-against-rectangle test uses: the collide point for a centred
    // anchor, the middle of a beam anchored at its foot, else the logical position.
    engine::Vec2 getCenterPos();

    // Sizes scaled by the object's scales, never negative.
    float getCollideRadius() const;
    float getCollideWidth() const;
    float getCollideHeight() const;

    // Corners of the rectangle shape.
    engine::Vec2 getLeftDownPos();
    engine::Vec2 getRightDownPos();
    engine::Vec2 getRightUpPos();
    engine::Vec2 getLeftUpPos();

    // Shapes from a scene file: each sets the object id and the name and loads the scene file.
    // The enemy kinds (ids times 1, 100, 1000, 10000) always load it, add it as a child and
    // take a compound shape.
    void initEnemyObject(int id, const std::string& name);
    void initStoneObject(int id, const std::string& name);
    void initBossObject(int id, const std::string& name);
    void initEliteObject(int id, const std::string& name);
    // The rest load it only while the object has no scene node, take a rectangle and read it
    // from the scene's "collide_body" member (a missing member keeps the shape as it was):
    // its rotation (items and the plane only), its position as the offset, its content size and
    // its anchor. A segment keeps no scene node: the scene only gives it its shape.
    void initItemObject(int id, const std::string& name);
    void initPlayerObject(int id, const std::string& name);
    void initBulletObject(int id, const std::string& name);
    void initSegmentBulletObject(int id, const std::string& name);

    const engine::Vec2& getLogicPos() const { return _pos; }
    void setLogicPos(const engine::Vec2& position) { _pos = position; }
    const engine::Vec2& getEndPos() const { return _endPos; }
    void setEndPos(const engine::Vec2& position) { _endPos = position; }
    float getObjRotation() const { return _objRotation; }
    void setObjRotation(float rotation) { _objRotation = rotation; }
    float getObjScaleX() const { return _objScaleX; }
    float getObjScaleY() const { return _objScaleY; }
    void setObjScaleX(float scale) { _objScaleX = scale; }
    void setObjScaleY(float scale) { _objScaleY = scale; }
    int getObjId() const { return _objId; }
    void setObjId(int id) { _objId = id; }
    // The node built from the scene file (a child of the object), none until loaded.
    engine::Node* getCcbNode() const { return _ccbNode; }
    // The scene file name; the damage and drop tables are keyed by it.
    const std::string& getObjName() const { return _objName; }
    CollideType getCollideType() const { return _collideType; }
    const engine::Vec2& getCollideAnchor() const { return _collideAnchor; }
    void setCollideAnchor(const engine::Vec2& anchor) { _collideAnchor = anchor; }
    const engine::Vec2& getCollideOffset() const { return _collideOffset; }
    void setCollideOffset(const engine::Vec2& offset) { _collideOffset = offset; }
    bool getCollideSwitch() const { return _collideSwitch; }
    void setCollideSwitch(bool on) { _collideSwitch = on; }
    bool isDestroyed() const { return _destroyed; }
    // Where the switch and the destroyed flag lie, for the collision passes to fetch ahead.
    const void* collideFlags() const { return &_collideSwitch; }
    // How far ahead of its walk a pass over a crowd asks for an object's lines.
    static constexpr size_t kPrefetchAhead = 8;
    // Asks for the lines a pass over a crowd reads of the object (its node, place, shape and
    // flags) ahead of their use: the objects of a crowd lie all over the heap.
    void prefetchCollide() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&_pos);
        __builtin_prefetch(&_collideType);
        __builtin_prefetch(&_collideSwitch);
    }
    void setDestroyed(bool destroyed) { _destroyed = destroyed; }
    // Not set here; its meaning belongs to the subclass.
    bool isMarked() const { return _marked; }
    void setMarked(bool marked) { _marked = marked; }

protected:
    void loadCompoundShape(int id, const std::string& name);
    // useRotation: take the member's rotation; keepScene: keep the scene as a child.
    void loadRectShape(int id, const std::string& name, bool useRotation, bool keepScene);
    // The corner to the right (u = 1) or left (u = -1) and up (v = 1) or down (v = -1).
    engine::Vec2 getCorner(float u, float v);

    engine::Vec2 _pos;
    engine::Vec2 _endPos;
    float _objRotation = 0;
    float _objScaleX = 1;
    float _objScaleY = 1;
    int _objId = -1;
    engine::Node* _ccbNode = nullptr; // held by the child list
    std::string _objName;
    CollideType _collideType = CollideType::Circle;
    engine::Vec2 _collideAnchor{0.5f, 0.5f};
    float _collideRadius = 20;
    float _collideWidth = 20;
    float _collideHeight = 20;
    engine::Vec2 _collideOffset;
    bool _collideSwitch = true;
    bool _destroyed = false;
    bool _marked = false;
};
