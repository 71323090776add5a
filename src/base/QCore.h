#pragma once
// A toolbox of static helpers: settings-store shortcuts, node positions, an orbit camera set
// through a node's additional transform, label text fitting, bit printing for debugging and
// random numbers drawn from one slice of a range.

#include <cstdint>
#include <string>

#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/Node.h"

class QCore {
public:
    // --- settings store (never flushed here) ------------------------------------------------
    static bool getBool(const std::string& key);
    static bool getBool(const std::string& key, bool defaultValue);
    static void setBool(const std::string& key, bool value);
    static int getInt(const std::string& key);
    static int getInt(const std::string& key, int defaultValue);
    static void setInt(const std::string& key, int value);
    static std::string getString(const std::string& key, const std::string& defaultValue);
    static void setString(const std::string& key, const std::string& value);
    // A long is kept as a double.
    static void setLong(const std::string& key, long value);
    static long getLong(const std::string& key, long defaultValue);

    // --- nodes ------------------------------------------------------------------------------
    // Strictly inside the node's scaled content rectangle; the point is in the node's space.
    static bool pointInNode(const engine::Vec2& point, const engine::Node* node);
    static engine::Vec2 worldPos(const engine::Node* node);
    // Moves the child under a new parent without moving it on screen.
    static void addChildUseWorldSpace(engine::Node* newParent, engine::Node* child);
    // 1 to 4 for the open quadrants counter-clockwise from the upper right; 5, 6, 7 for the
    // positive x, positive y and negative x half-axes; 8 for the negative y half-axis and the
    // origin itself.
    static int getQuadrant(const engine::Vec2& origin, const engine::Vec2& point);

    // --- orbit camera (radians; the radius in units of the float epsilon) ---------------------
    static void sphericalRadius(float* radius, float* polar, float* azimuth, const engine::Vec3& a,
                                const engine::Vec3& b);
    static void update(engine::Node* node, const engine::Vec3& center, const engine::Vec3& up, float radius,
                       float polar, float azimuth);
    static void setEye(engine::Node* node, const engine::Vec3& eye, const engine::Vec3& center,
                       const engine::Vec3& up);
    // Angles in degrees; an argument that is NaN takes the resting camera's value.
    static void setNodeCamera(engine::Node* node, float radius, float polarDegrees, float azimuthDegrees);

    // --- labels -------------------------------------------------------------------------------
    // Fits the text to the label's own layout box.
    static void setLabelString(engine::Label* label, const std::string& text);
    static void setLabelString(engine::Label* label, const std::string& text, const engine::Size& box);
    static void setLabelKey(engine::Label* label, const std::string& text);

    // --- debug printing (standard output) -----------------------------------------------------
    static void printBinary_32(uint32_t value);
    // A new line before every bit that follows a full group.
    static void printBinary_16(uint16_t value, int group);
    static void printBinary_16(uint16_t value, int hi, int lo);

    // --- random slices (the engine's shared random engine) ------------------------------------
    // A number from slice k of n equal slices of [min, max].
    static float getRandomFloatFromSlice(float min, float max, int slices, int slice);
    static int getRandomIntFromSlice(int min, int max, int slices, int slice);
};
