#pragma once
// A retaining pointer for the reader's tables (maps of engine objects).

#include <utility>

#include "engine/Ref.h"

namespace engine {
namespace ccb {

template <class T> class RefHolder {
public:
    RefHolder() = default;
    RefHolder(T* object) : _object(object) { safeRetain(_object); } // NOLINT: implicit by design
    RefHolder(const RefHolder& other) : _object(other._object) { safeRetain(_object); }
    RefHolder(RefHolder&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    RefHolder& operator=(const RefHolder& other) {
        assignRetained(_object, other._object);
        return *this;
    }
    RefHolder& operator=(RefHolder&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(_object, std::exchange(other._object, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    ~RefHolder() { safeRelease(_object); }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; } // NOLINT: reads like the raw pointer

private:
    T* _object = nullptr;
};

} // namespace ccb
} // namespace engine
