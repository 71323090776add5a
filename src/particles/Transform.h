#pragma once
// World position, rotation and scale of an engine node, as the particle library reads them.
// Position and rotation are rebuilt from each ancestor's position, quaternion and scale, which
// agrees with the node-to-world transform for nodes without skew or anchor offset (particle
// nodes have no content size).

#include "engine/Math.h"
#include "particles/Matrix3x3f.h"

namespace engine {
class Node;
}

namespace QLP {

class Transform {
public:
    // The node's world transform with the scale taken out.
    static engine::Mat4 GetLocalToWorldMatrixNoScale(const engine::Node* node);
    static void GetLocalToWorldMatrixNoScale(const engine::Node* node, engine::Mat4& out);
    // The same of a node-to-world matrix.
    static engine::Mat4 LocalToWorldNoScale(const engine::Mat4& nodeToWorld);
    static void GetPositionAndRotation(const engine::Node* node, engine::Vec3& position,
                                       engine::Quaternion& rotation);
    // The translation of the node-to-world transform.
    static engine::Vec3 GetPosition(const engine::Node* node);
    static engine::Quaternion GetRotation(const engine::Node* node);
    static Matrix3x3f GetWorldRotationAndScale(const engine::Node* node);
    // The world scale with the world rotation taken out (shear from rotated, unevenly scaled
    // ancestors included).
    static Matrix3x3f GetWorldScale(const engine::Node* node);
    static engine::Vec3 GetWorldScaleLossy(const engine::Node* node);
};

} // namespace QLP
