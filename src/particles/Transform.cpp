/*
 * Computes a node's world position, rotation and scale in two ways. The matrix functions and
 * GetPosition read the engine's node-to-world transform, while the others start from the node's
 * own local values and fold in one ancestor at a time up to the root. GetWorldScale combines two
 * such walks, and GetWorldScaleLossy reduces its result to three numbers. Nodes are dereferenced
 * untested, so they must not be null.
 */
#include "particles/Transform.h"

#include "engine/Node.h"

namespace QLP {

namespace {

engine::Vec3 LocalPosition(const engine::Node* node) {
    return engine::Vec3(node->getPositionX(), node->getPositionY(), node->getPositionZ());
}

engine::Vec3 LocalScale(const engine::Node* node) {
    return engine::Vec3(node->getScaleX(), node->getScaleY(), node->getScaleZ());
}

} // namespace

engine::Mat4 Transform::GetLocalToWorldMatrixNoScale(const engine::Node* node) {
    engine::Mat4 out;
    GetLocalToWorldMatrixNoScale(node, out);
    return out;
}

void Transform::GetLocalToWorldMatrixNoScale(const engine::Node* node, engine::Mat4& out) {
    out = LocalToWorldNoScale(node->getNodeToWorldTransform());
}

engine::Mat4 Transform::LocalToWorldNoScale(const engine::Mat4& nodeToWorld) {
    engine::Vec3 translation;
    engine::Quaternion rotation;
    nodeToWorld.decompose(nullptr, &rotation, &translation);
    // The rotation acts first, so the translation is not itself turned.
    return engine::Mat4::translation(translation.x, translation.y, translation.z) *
           engine::Mat4::rotation(rotation);
}

void Transform::GetPositionAndRotation(const engine::Node* node, engine::Vec3& position,
                                       engine::Quaternion& rotation) {
    position = LocalPosition(node);
    rotation = node->getRotationQuat();
    for (const engine::Node* p = node->getParent(); p; p = p->getParent()) {
        const engine::Vec3 scale = LocalScale(p);
        // Scale, turn, then offset: under a parent at (10, 0, 0) with scale 2 and a half turn
        // about z, (1, 0, 0) becomes (2, 0, 0), (-2, 0, 0), then (8, 0, 0).
        position = engine::Vec3(scale.x * position.x, scale.y * position.y, scale.z * position.z);
        Matrix3x3f turn;
        const engine::Quaternion q = p->getRotationQuat();
        QuaternionToMatrix(q, turn);
        position = turn.MultiplyVector3(position) + LocalPosition(p);
        // The ancestor goes on the left because its turn applies after those below it.
        rotation = q * rotation;
    }
}

engine::Vec3 Transform::GetPosition(const engine::Node* node) {
    return node->getNodeToWorldTransform().getTranslation();
}

engine::Quaternion Transform::GetRotation(const engine::Node* node) {
    engine::Quaternion rotation = node->getRotationQuat();
    for (const engine::Node* p = node->getParent(); p; p = p->getParent())
        rotation = p->getRotationQuat() * rotation;
    return rotation;
}

Matrix3x3f Transform::GetWorldRotationAndScale(const engine::Node* node) {
    Matrix3x3f turn;
    QuaternionToMatrix(node->getRotationQuat(), turn);
    Matrix3x3f scale;
    scale.SetScale(LocalScale(node));
    const Matrix3x3f local = turn * scale;
    // Recursion ends at the node without a parent, whose matrix becomes the leftmost factor.
    return node->getParent() ? GetWorldRotationAndScale(node->getParent()) * local : local;
}

Matrix3x3f Transform::GetWorldScale(const engine::Node* node) {
    Matrix3x3f inverseTurn;
    // The conjugate undoes the rotation only for a unit quaternion.
    QuaternionToMatrix(GetRotation(node).getConjugated(), inverseTurn);
    return inverseTurn * GetWorldRotationAndScale(node);
}

engine::Vec3 Transform::GetWorldScaleLossy(const engine::Node* node) {
    const Matrix3x3f scale = GetWorldScale(node);
    // Off-diagonal shear is dropped. A quarter turn about z under a parent scaled (2, 1, 1) gives
    // (1, 2, 1).
    return engine::Vec3(scale(0, 0), scale(1, 1), scale(2, 2));
}

} // namespace QLP
