#pragma once
// A strong reference to an engine object: retains on copy, releases on destruction. The scene
// library keeps its maps of loaders, managers, timeline properties and frames through it.

#include <utility>

#include "engine/Ref.h"

namespace lumivex {

template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) { // NOLINT: implicit, like a raw pointer
        if (_object) _object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        engine::assignRetained(_object, other._object);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            reset();
            _object = std::exchange(other._object, nullptr);
        }
        return *this;
    }

    // Takes over a reference the caller already owns (a plain new), without retaining again.
    static RefPtr adopt(T* object) {
        RefPtr p;
        p._object = object;
        return p;
    }

    void reset() {
        if (_object) {
            T* old = std::exchange(_object, nullptr);
            old->release();
        }
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const T* other) const { return _object == other; }
    bool operator!=(const T* other) const { return _object != other; }

private:
    T* _object = nullptr;
};

} // namespace lumivex
