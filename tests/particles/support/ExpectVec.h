#pragma once
// Comparing engine vectors component by component.

#include <gtest/gtest.h>

#include "engine/Math.h"

namespace particletest {

inline void ExpectVec(const engine::Vec3& v, const engine::Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(v.x, expected.x, tolerance);
    EXPECT_NEAR(v.y, expected.y, tolerance);
    EXPECT_NEAR(v.z, expected.z, tolerance);
}

} // namespace particletest
