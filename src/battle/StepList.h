#pragma once
// A list of battle objects filled anew at every battle step and kept between steps, so that
// its storage is reused instead of allocated every step. It holds its objects only while in use.

#include "engine/Vector.h"

template <class T> class StepList {
public:
    // One use of the list: empty at the start, emptied (its objects released) at the end. A use
    // that begins while another is open (a nested call) gets a list of its own.
    class Use {
    public:
        explicit Use(StepList& owner) : _owner(owner._inUse ? nullptr : &owner) {
            if (_owner) _owner->_inUse = true;
        }
        ~Use() {
            list().clearKeepingStorage();
            if (_owner) _owner->_inUse = false;
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        engine::Vector<T*>& list() { return _owner ? _owner->_items : _own; }
        // The list becomes a copy of another.
        engine::Vector<T*>& copyOf(const engine::Vector<T*>& other) {
            engine::Vector<T*>& items = list();
            items.clearKeepingStorage();
            items.reserve(other.size());
            for (T* object : other)
                items.pushBack(object);
            return items;
        }

    private:
        StepList* _owner;
        engine::Vector<T*> _own;
    };

private:
    engine::Vector<T*> _items;
    bool _inUse = false;
};
