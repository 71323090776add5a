/*
 * Static helpers that keep no state of their own: settings go to the engine's UserDefault, random
 * draws come from the engine's shared generator, and nodes and labels are changed in place. The
 * camera calls form a chain: setNodeCamera fills in missing values with the help of
 * sphericalRadius, update turns the angles into an eye position, and setEye writes the matrix to
 * the node. Short overloads pass on to the full ones, so a change of behaviour belongs in the
 * latter.
 */
#include "base/QCore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kEpsilon = std::numeric_limits<float>::epsilon(); // 2^-23
// The exact inverse of kEpsilon: as both are powers of two, a radius scaled up in sphericalRadius
// and down again in update loses nothing to rounding.
constexpr float kEpsilonUnits = 8388608.0f;                       // 2^23
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kShrinkBelow = 0.85f;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

void printBit(uint32_t value, int bit) {
    std::fputc(((value >> bit) & 1u) ? '1' : '0', stdout);
}

} // namespace

// --- settings store ------------------------------------------------------------------------

bool QCore::getBool(const std::string& key) {
    return getBool(key, false);
}
bool QCore::getBool(const std::string& key, bool defaultValue) {
    return store()->getBoolForKey(key.c_str(), defaultValue);
}
void QCore::setBool(const std::string& key, bool value) {
    store()->setBoolForKey(key.c_str(), value);
}
int QCore::getInt(const std::string& key) {
    return getInt(key, 0);
}
int QCore::getInt(const std::string& key, int defaultValue) {
    return store()->getIntegerForKey(key.c_str(), defaultValue);
}
void QCore::setInt(const std::string& key, int value) {
    store()->setIntegerForKey(key.c_str(), value);
}
std::string QCore::getString(const std::string& key, const std::string& defaultValue) {
    return store()->getStringForKey(key.c_str(), defaultValue);
}
void QCore::setString(const std::string& key, const std::string& value) {
    store()->setStringForKey(key.c_str(), value);
}
// A double holds whole numbers exactly up to 2^53; a larger 64-bit long can come back from getLong
// rounded.
void QCore::setLong(const std::string& key, long value) {
    store()->setDoubleForKey(key.c_str(), static_cast<double>(value));
}
long QCore::getLong(const std::string& key, long defaultValue) {
    return static_cast<long>(store()->getDoubleForKey(key.c_str(), static_cast<double>(defaultValue)));
}

// --- nodes -----------------------------------------------------------------------------------

bool QCore::pointInNode(const Vec2& point, const engine::Node* node) {
    if (!node) return false;
    const engine::Size& size = node->getContentSize();
    // With a zero or negative scale the upper bound is not above 0, so no point counts as inside.
    return point.x > 0 && point.x < size.width * node->getScaleX() && point.y > 0 &&
           point.y < size.height * node->getScaleY();
}

Vec2 QCore::worldPos(const engine::Node* node) {
    if (!node) return Vec2::ZERO;
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void QCore::addChildUseWorldSpace(engine::Node* newParent, engine::Node* child) {
    if (!newParent || !child) {
        engine::log("QCore::addChildUseWorldSpace: no %s", newParent ? "child" : "parent");
        return;
    }
    // Worked out before the removal, while the child's position still refers to its old parent.
    const Vec2 local = newParent->convertToNodeSpace(worldPos(child));
    // The old parent may hold the last reference; without this retain the removal could free the
    // child before the new parent takes it.
    child->retain();
    // A move, not a removal: the child keeps its running actions and timers.
    child->removeFromParentAndCleanup(false);
    newParent->addChild(child);
    child->setPosition(local);
    child->release();
}

int QCore::getQuadrant(const Vec2& origin, const Vec2& point) {
    const float dx = point.x - origin.x;
    const float dy = point.y - origin.y;
    if (dx > 0 && dy > 0) return 1;
    if (dx < 0 && dy > 0) return 2;
    if (dx < 0 && dy < 0) return 3;
    if (dx > 0 && dy < 0) return 4;
    // From here on at least one difference is 0, since the four open quadrants have returned.
    if (dx > 0) return 5; // dy == 0
    if (dx < 0) return 7; // dy == 0
    if (dy > 0) return 6; // dx == 0
    return 8;             // dx == 0, dy <= 0
}

// --- orbit camera ----------------------------------------------------------------------------

void QCore::sphericalRadius(float* radius, float* polar, float* azimuth, const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    float h = d.length();
    float g = std::sqrt(d.x * d.x + d.y * d.y);
    // These two lines keep the divisions below from being 0 / 0. Points that differ only in z get
    // azimuth 0; coinciding points also get a polar angle of acos(0), a quarter turn.
    if (h == 0) h = kEpsilon;
    if (g == 0) g = kEpsilon;
    const float s = std::asin(engine::clampf(d.y / g, -1, 1));
    if (polar) *polar = std::acos(engine::clampf(d.z / h, -1, 1));
    // asin only covers -90 to 90 degrees, so a negative x is mirrored: d = (-1, 1, 0) gives s = 45
    // degrees and an azimuth of 135.
    if (azimuth) *azimuth = d.x < 0 ? engine::kPi - s : s;
    if (radius) *radius = h * kEpsilonUnits;
}

void QCore::update(engine::Node* node, const Vec3& center, const Vec3& up, float radius, float polar,
                   float azimuth) {
    const float r = radius * kEpsilon;
    const Vec3 eye =
        center +
        Vec3(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar)) * r;
    setEye(node, eye, center, up);
}

void QCore::setEye(engine::Node* node, const Vec3& eye, const Vec3& center, const Vec3& up) {
    if (!node) {
        engine::log("QCore::setEye: no node");
        return;
    }
    Mat4 m = Mat4::createLookAt(eye, center, up);
    const Vec2 p = node->getAnchorPointInPoints();
    // Orbit around the anchor rather than the node's origin.
    if (p != Vec2::ZERO) m = Mat4::translation(p.x, p.y, 0) * m * Mat4::translation(-p.x, -p.y, 0);
    node->setAdditionalTransform(m);
}

void QCore::setNodeCamera(engine::Node* node, float radius, float polarDegrees, float azimuthDegrees) {
    float restRadius = 0, restPolar = 0, restAzimuth = 0;
    // The resting eye lies one epsilon from the origin on the z axis, which comes out as radius 1,
    // polar 0 and azimuth 0. A caller can therefore pass NaN for whatever it does not want to
    // turn.
    sphericalRadius(&restRadius, &restPolar, &restAzimuth, Vec3(0, 0, kEpsilon), Vec3(0, 0, 0));
    if (std::isnan(radius)) radius = restRadius;
    if (std::isnan(polarDegrees)) polarDegrees = restPolar * kRadiansToDegrees;
    if (std::isnan(azimuthDegrees)) azimuthDegrees = restAzimuth * kRadiansToDegrees;
    update(node, Vec3(0, 0, 0), Vec3(0, 1, 0), radius, polarDegrees * kDegreesToRadians,
           azimuthDegrees * kDegreesToRadians);
}

// --- labels ----------------------------------------------------------------------------------

void QCore::setLabelString(engine::Label* label, const std::string& text) {
    if (!label) {
        engine::log("the label is nullptr!! check it!!!!");
        return;
    }
    // The box is read before the new text is set; the other overload then measures the content
    // size of the new text against it.
    const engine::Size box(label->getWidth(), label->getHeight());
    setLabelString(label, text, box);
}

void QCore::setLabelString(engine::Label* label, const std::string& text, const engine::Size& box) {
    if (!label) {
        engine::log("the label is nullptr!! check it!!!!");
        return;
    }
    label->setString(text);
    const engine::Size c = label->getContentSize();
    // An empty layout has nothing to fit (and would divide by zero).
    if (c.width <= 0 || c.height <= 0) return;
    // Text much wider than the box gets a larger layout area and a smaller scale. Box 200 x 60
    // with text 400 x 20: the ratio 0.5 is below 0.85, m is 3, the dimensions become 600 x 180 and
    // the scale 60 / (4 * 20) = 0.75.
    if (box.width / c.width < kShrinkBelow) {
        const float m = box.height / c.height;
        label->setDimensions(box.width * m, box.height * m);
        label->setString(text);
        label->setScale(box.height / ((std::floor(m) + 1) * c.height));
    } else {
        // Slightly wide text is only scaled: 200 / 220 gives about 0.91. The cap at 1 keeps short
        // text from being enlarged.
        label->setScale(std::min(box.width / c.width, 1.0f));
    }
}

void QCore::setLabelKey(engine::Label* label, const std::string& text) {
    setLabelString(label, text);
}

// --- debug printing --------------------------------------------------------------------------

void QCore::printBinary_32(uint32_t value) {
    for (int bit = 31; bit >= 0; --bit)
        printBit(value, bit);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void QCore::printBinary_16(uint16_t value, int group) {
    // The digits are counted from the top bit, so group 4 gives four lines of four and group 6
    // gives lines of 6, 6 and 4. A group of 0 or less keeps everything on one line.
    for (int bit = 15, printed = 0; bit >= 0; --bit, ++printed) {
        if (group > 0 && printed > 0 && printed % group == 0) std::fputc('\n', stdout);
        printBit(value, bit);
    }
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Both ends are included: 0xA5 with hi 7 and lo 4 prints 1010. With hi below lo only the line end
// is printed.
void QCore::printBinary_16(uint16_t value, int hi, int lo) {
    // Bits outside the 16-bit value do not exist.
    for (int bit = std::min(hi, 15); bit >= std::max(lo, 0); --bit)
        printBit(value, bit);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// --- random slices ---------------------------------------------------------------------------

float QCore::getRandomFloatFromSlice(float min, float max, int slices, int slice) {
    if (slices < 1) {
        engine::log("QCore::getRandomFloatFromSlice: %d slices, using 1", slices);
        slices = 1;
    }
    // Slices count from 0: slice 2 of 5 over 0 to 10 has w = 2 and draws between 4 and 6. The
    // index is not clamped, so the caller must keep it from 0 to slices - 1.
    const float w = (max - min) / static_cast<float>(slices);
    const float lo = min + static_cast<float>(slice) * w;
    const float hi = min + static_cast<float>(slice + 1) * w;
    const double u = static_cast<double>(engine::RandomEngine::shared().next()) * (1.0 / 4294967296.0);
    return static_cast<float>(lo + (hi - lo) * u);
}

int QCore::getRandomIntFromSlice(int min, int max, int slices, int slice) {
    if (slices < 1) {
        engine::log("QCore::getRandomIntFromSlice: %d slices, using 1", slices);
        slices = 1;
    }
    // The width is a whole number: 0 to 10 in 3 slices gives w = 3, so the slices are 0 to 3, 3 to
    // 6 and 6 to 9, with both ends included in the draw.
    const float w = static_cast<float>((max - min) / slices);
    int lo = static_cast<int>(static_cast<float>(min) + static_cast<float>(slice) * w);
    int hi = static_cast<int>(static_cast<float>(min) + static_cast<float>(slice + 1) * w);
    // A range smaller than the slice count has width 0, so each slice returns min, and the shared
    // generator is not advanced.
    if (lo == hi) return lo;
    if (lo > hi) std::swap(lo, hi); // a reversed range still draws from its slice
    std::uniform_int_distribution<int> pick(lo, hi);
    return pick(engine::RandomEngine::shared().engine());
}
