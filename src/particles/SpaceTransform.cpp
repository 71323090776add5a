/*
 * Chooses between a matrix and its inverse from two space flags, returning false with identity
 * output when they match so that a caller can skip the conversion.
 */
#include "particles/SpaceTransform.h"

namespace QLP {

bool GetTransformationMatrix(engine::Mat4& out, bool a, bool b, const engine::Mat4& M) {
    if (a == b) {
        out.setIdentity();
        return false;
    }
    out = a ? M : M.getInversed();
    return true;
}

bool GetTransformationMatrices(engine::Mat4& out1, engine::Mat4& out2, bool a, bool b,
                               const engine::Mat4& M) {
    if (a == b) {
        out1.setIdentity();
        out2.setIdentity();
        return false;
    }
    // Computed once for both outputs, and only after the equal case has returned without needing
    // it.
    const engine::Mat4 inverse = M.getInversed();
    out1 = a ? M : inverse;
    out2 = a ? inverse : M;
    return true;
}

} // namespace QLP
