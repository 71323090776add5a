#pragma once
// Real roots of the cubic A·x³ + B·x² + C·x + D, as the extreme-value searches of the
// integrated polynomial curves need them: one root by Cardano's formula in double precision,
// the others from the remaining quadratic; a quadratic or a line when A (then B) is too small.

namespace QLP {

// Writes up to three roots (not sorted; a non-real case gives fewer) and answers their count.
int FindCubicRoots(float A, float B, float C, float D, float roots[3]);

} // namespace QLP
