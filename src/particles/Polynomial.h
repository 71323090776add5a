#pragma once
// One cubic segment of a polynomial curve: d + x·(c + x·(b + x·a)) at local time x.

namespace QLP {

struct Polynomial {
    float coeff[4] = {0, 0, 0, 0}; // a, b, c, d

    float Evaluate(float x) const { return coeff[3] + x * (coeff[2] + x * (coeff[1] + x * coeff[0])); }
    void SetConstant(float value) {
        coeff[0] = coeff[1] = coeff[2] = 0;
        coeff[3] = value;
    }
    void Scale(float s) {
        for (float& c : coeff)
            c *= s;
    }
};

} // namespace QLP
