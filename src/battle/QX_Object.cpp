/*
 * Keeps an object's logical place and collide shape, and works out from them the points and sizes
 * that collision tests and debug drawing use. A shape comes either from init and setCollideInfo or
 * from a scene file through the two load helpers. The getters compute their results on every call
 * from the current position, rotation, scales and anchor, so nothing has to be refreshed after a
 * setter.
 */
#include "battle/QX_Object.h"

#include <cmath>
#include <new>

#include "battle/QX_ShotUtils.h"
#include "engine/DrawNode.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr double kPi = 3.141592653589793;
const char* const kCollideBody = "collide_body";

const engine::Color4F kDotColor(1.0f, 0.5f, 0.0f, 1.0f); // orange
const engine::Color4F kCircleColor(0.0f, 1.0f, 0.0f, 1.0f);
const engine::Color4F kRectColor(0.0f, 0.0f, 1.0f, 1.0f);

bool isAnchor(const engine::Vec2& anchor, float x, float y) {
    return anchor.x == x && anchor.y == y;
}

// A beam is anchored at its foot: its shape lies between the logical position and the end point.
bool isBeamAnchor(const engine::Vec2& anchor) {
    // Exact comparison works here because 0 and 0.5 have exact float values; an anchor that is
    // only close to them does not count as a beam.
    return isAnchor(anchor, 0.5f, 0.0f) || isAnchor(anchor, 0.0f, 0.5f);
}

} // namespace

QX_Object* QX_Object::create(const engine::Vec2& position, float rotation, float scaleX, float scaleY,
                             CollideType collideType, float radius, float width, float height,
                             const engine::Vec2& offset) {
    auto* object = new (std::nothrow) QX_Object();
    if (!object) return nullptr;
    object->init(position, rotation, scaleX, scaleY, collideType, radius, width, height, offset);
    // The caller gets no ownership: an object that must outlive the current autorelease pool has
    // to be retained or added to a parent.
    object->autorelease();
    return object;
}

QX_Object::QX_Object() = default;

bool QX_Object::init(const engine::Vec2& position, float rotation, float scaleX, float scaleY,
                     CollideType collideType, float radius, float width, float height,
                     const engine::Vec2& offset) {
    engine::Node::init();
    _pos = position;
    _endPos = position;
    _objRotation = rotation;
    _objScaleX = scaleX;
    _objScaleY = scaleY;
    _collideType = collideType;
    _collideRadius = radius;
    _collideWidth = width;
    _collideHeight = height;
    _collideOffset = offset;
    return true;
}

void QX_Object::setCollideInfo(CollideType collideType, float radius, float width, float height) {
    _collideType = collideType;
    _collideRadius = radius;
    _collideWidth = width;
    _collideHeight = height;
}

void QX_Object::drawCollideInfo(engine::DrawNode* drawNode) {
    if (!drawNode || !getCollideState()) return;
    drawNode->drawDot(getCollidePos(), 5, kDotColor);
    drawNode->drawDot(_endPos, 5, kDotColor);
    // A compound shape matches neither branch and shows only its two dots.
    if (_collideType == CollideType::Circle) {
        drawNode->drawCircle(getCollidePos(), getCollideRadius(), 0, 100, false, kCircleColor);
    } else if (_collideType == CollideType::Rect) {
        drawNode->setLineWidth(5);
        drawNode->drawRect(getLeftDownPos(), getRightDownPos(), getRightUpPos(), getLeftUpPos(), kRectColor);
    }
}

engine::Vector<QX_Object*> QX_Object::getCollideObject() {
    return {};
}

void QX_Object::destroy() {
    // Only raises the flag, which makes getCollideState answer false from now on; the node stays
    // where it is in the scene tree.
    _destroyed = true;
}

engine::Vec2 QX_Object::getCollidePos() {
    // Without an offset the rotation cannot matter, so the sine and cosine are skipped.
    if (_collideOffset.x == 0 && _collideOffset.y == 0) return _pos;
    const float a = _objRotation * kDegreesToRadians;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const engine::Vec2& d = _collideOffset;
    return engine::Vec2(_pos.x + c * d.x - s * d.y, _pos.y + s * d.x + c * d.y);
}

bool QX_Object::getCollideState() {
    // The two flags are tested first, so an object that is off or destroyed costs no position or
    // screen work.
    if (!_collideSwitch || _destroyed) return false;
    return QX_ShotUtils::inScreen(getCollidePos());
}

engine::Vec2 QX_Object::getCenterPos() {
    if (isAnchor(_collideAnchor, 0.5f, 0.5f)) return getCollidePos();
    // A beam from (0, 0) to (0, 400) has its centre at (0, 200).
    if (isBeamAnchor(_collideAnchor)) return engine::Vec2((_pos.x + _endPos.x) / 2, (_pos.y + _endPos.y) / 2);
    return _pos;
}

float QX_Object::getCollideRadius() const {
    // A circle has one size, so only the x scale counts; a mirrored scale of -2 turns a radius of
    // 20 into 40.
    return std::fabs(_collideRadius * _objScaleX);
}

float QX_Object::getCollideWidth() const {
    return std::fabs(_collideWidth * _objScaleX);
}

float QX_Object::getCollideHeight() const {
    return std::fabs(_collideHeight * _objScaleY);
}

engine::Vec2 QX_Object::getCorner(float u, float v) {
    const float w = getCollideWidth();
    const float h = getCollideHeight();
    // Rotations run clockwise while the formula below turns counterclockwise, hence 360 minus the
    // rotation. The sine and cosine are halved because a corner lies half a width and half a
    // height from the centre. For a width of 40, a height of 20 and a rotation of 90, the corner
    // (1, 1) moves from (20, 10) to (10, -20) relative to the collide point.
    const double b = (360.0 - _objRotation) / 180.0 * kPi;
    const float s = std::sin(static_cast<float>(b)) / 2;
    const float k = std::cos(static_cast<float>(b)) / 2;
    const engine::Vec2 p = getCollidePos();
    engine::Vec2 corner(p.x - v * s * h + u * k * w, p.y + v * k * h + u * s * w);
    // The rectangle so far is centred on the beam's foot; half the way to the end point moves it
    // over the beam's middle. The end point must therefore be kept up to date along with the
    // logical position.
    if (isBeamAnchor(_collideAnchor)) {
        corner.x += (_endPos.x - _pos.x) / 2;
        corner.y += (_endPos.y - _pos.y) / 2;
    }
    return corner;
}

engine::Vec2 QX_Object::getLeftDownPos() {
    return getCorner(-1, -1);
}

engine::Vec2 QX_Object::getRightDownPos() {
    return getCorner(1, -1);
}

engine::Vec2 QX_Object::getRightUpPos() {
    return getCorner(1, 1);
}

engine::Vec2 QX_Object::getLeftUpPos() {
    return getCorner(-1, 1);
}

void QX_Object::loadCompoundShape(int id, const std::string& name) {
    _objId = id;
    _objName = name;
    // When the scene cannot be loaded, the id, the name and the compound type are set all the
    // same, and _ccbNode keeps its earlier value.
    if (engine::Node* node = WqCoreLayer::loadCCB(name)) {
        _ccbNode = node;
        addChild(node);
    }
    _collideType = CollideType::Compound;
}

void QX_Object::initEnemyObject(int id, const std::string& name) {
    loadCompoundShape(id, name);
}

void QX_Object::initStoneObject(int id, const std::string& name) {
    // Stone 3 gets object id 300, boss 3 gets 3000 and elite 3 gets 30000, which tells them apart
    // from enemy 3. The product must fit an int, so an elite's number may not exceed 214748.
    loadCompoundShape(id * 100, name);
}

void QX_Object::initBossObject(int id, const std::string& name) {
    loadCompoundShape(id * 1000, name);
}

void QX_Object::initEliteObject(int id, const std::string& name) {
    loadCompoundShape(id * 10000, name);
}

void QX_Object::loadRectShape(int id, const std::string& name, bool useRotation, bool keepScene) {
    _objId = id;
    _objName = name;
    // A repeated call reuses the scene node already held, even when the name differs, and reads
    // the shape from it again.
    if (!_ccbNode) {
        _ccbNode = WqCoreLayer::loadCCB(name);
        if (_ccbNode && keepScene) addChild(_ccbNode);
    }
    _collideType = CollideType::Rect;
    // A failed load or a scene root of another type gives null here, and the object becomes a
    // rectangle with the sizes it had before.
    auto* layer = dynamic_cast<WqCoreLayer*>(_ccbNode);
    if (engine::Node* body = layer ? layer->getNode(kCollideBody, true) : nullptr) {
        if (useRotation) _objRotation = body->getRotation();
        _collideOffset = body->getPosition();
        _collideWidth = body->getContentSize().width;
        _collideHeight = body->getContentSize().height;
        // This anchor decides how getCenterPos and getCorner place the rectangle: a foot anchor
        // such as (0.5, 0) makes them use the end point too.
        _collideAnchor = body->getAnchorPoint();
    }
    // The scene was read for its shape only; the reader's autorelease frees it.
    if (!keepScene) _ccbNode = nullptr;
}

void QX_Object::initItemObject(int id, const std::string& name) {
    loadRectShape(id, name, true, true);
}

void QX_Object::initPlayerObject(int id, const std::string& name) {
    loadRectShape(id, name, true, true);
}

void QX_Object::initBulletObject(int id, const std::string& name) {
    // The scene's rotation is not taken, so a rotation already set on the bullet survives loading.
    loadRectShape(id, name, false, true);
}

void QX_Object::initSegmentBulletObject(int id, const std::string& name) {
    // As the scene node is dropped after reading, getCcbNode returns null afterwards and another
    // call loads the scene anew.
    loadRectShape(id, name, false, false);
}
