#pragma once
// A value derived from a matrix, kept with the matrix it was derived from: asked again for the
// same matrix, bit for bit, it answers without deriving it again, so the answer is always the
// one the derivation gives. A node that does not move then pays its frame's matrix work once.

#include <cstring>

#include "engine/Math.h"

namespace QLP {

class MatrixCache {
public:
    template <class Derive> const engine::Mat4& get(const engine::Mat4& of, Derive derive) {
        if (!_valid || std::memcmp(of.m, _of.m, sizeof _of.m) != 0) {
            _value = derive(of);
            _of = of;
            _valid = true;
        }
        return _value;
    }

private:
    bool _valid = false;
    engine::Mat4 _of;
    engine::Mat4 _value;
};

} // namespace QLP
