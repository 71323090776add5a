#pragma once
// Reference counting with an autorelease pool. A static create() allocates, initialises and
// autoreleases; containers and parents retain. The director drains the pool after each frame.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    Ref();
    virtual ~Ref();

private:
    unsigned int _referenceCount;
};

// The pool of objects waiting for their deferred release. There is one pool for the engine
// thread; tests may drain it themselves.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    void clear(); // releases every object once, in the order they were added
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
    bool _clearing = false;
};

// create() helper for classes with a no-argument init().
template <typename T> T* createWithInit() {
    T* object = new (std::nothrow) T();
    if (object && object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

template <typename T> inline void safeRetain(T* p) {
    if (p) p->retain();
}
template <typename T> inline void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}
// Stores a new retained pointer in a slot, releasing the old one (self-assignment safe).
template <typename T, typename U> inline void assignRetained(T*& slot, U* value) {
    if (slot == value) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

} // namespace engine

#include <new>
