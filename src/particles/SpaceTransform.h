#pragma once
// Moving module values between the node's local space and world space. a: the particles live
// in world space; b: the module's values are given in world space; M: the system's cached
// local-to-world matrix. Equal flags need no conversion (identity, false).

#include "engine/Math.h"

namespace QLP {

// out = M when a, else the inverse of M.
bool GetTransformationMatrix(engine::Mat4& out, bool a, bool b, const engine::Mat4& M);
// (M, inverse) when a, else (inverse, M).
bool GetTransformationMatrices(engine::Mat4& out1, engine::Mat4& out2, bool a, bool b, const engine::Mat4& M);

} // namespace QLP
