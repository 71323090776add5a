#include "engine/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

Ref::Ref() : _referenceCount(1) {}
Ref::~Ref() = default;

void Ref::retain() {
    assert(_referenceCount > 0 && "retain of a freed object");
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0 && "release of a freed object");
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    // Lives as long as the process, like the director: what waits in it at exit stays reachable.
    static AutoreleasePool* pool = new AutoreleasePool();
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    _objects.push_back(object);
}

void AutoreleasePool::clear() {
    // Objects released here may autorelease others; those wait for the next clear.
    std::vector<Ref*> releasing;
    releasing.swap(_objects);
    _clearing = true;
    for (Ref* object : releasing)
        object->release();
    _clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

} // namespace engine
