/*
 * Wraps a std::vector of pointers and pairs each stored non-null slot with one retain, given back
 * when the slot is erased or cleared. Copying retains every element again, while moving and
 * swapping pass the existing references along without touching the counts. Null pointers may be
 * stored and take up a slot. An object stored twice is retained twice.
 */
#pragma once
// A vector of reference-counted objects that retains what it holds.

#include <algorithm>
#include <sys/types.h>
#include <vector>

#include "engine/Ref.h"

namespace engine {

template <class T> class Vector {
public:
    Vector() = default;
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) {}
    Vector& operator=(const Vector& other) {
        if (this != &other) {
            // The copy retains the new elements before the old ones are released at the end of
            // this block, so an object held by both lists never drops to zero in between.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
        }
        return *this;
    }
    ~Vector() { clear(); }

    void swap(Vector& other) noexcept { _data.swap(other._data); }
    void pushBack(T object) {
        if (object) object->retain();
        _data.push_back(object);
    }
    void insert(size_t index, T object) {
        if (object) object->retain();
        _data.insert(_data.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    // Removes only the first match: erasing a from [a, b, a] leaves [b, a], with one reference to
    // a still held. An absent object is ignored.
    void eraseObject(T object) {
        auto it = std::find(_data.begin(), _data.end(), object);
        if (it != _data.end()) erase(static_cast<size_t>(it - _data.begin()));
    }
    // The index must be below size(), as nothing checks it here.
    void erase(size_t index) {
        T object = _data[index];
        _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(index));
        // Released after the slot is gone, so a destructor that looks at this list no longer finds
        // the object.
        if (object) object->release();
    }
    void clear() {
        // Emptying the member first means destructors run by the releases below can use this list
        // without disturbing the loop.
        std::vector<T> old;
        old.swap(_data);
        for (T object : old)
            if (object) object->release();
    }
    // As clear(), but the storage stays for the next fill: for lists refilled every frame.
    void clearKeepingStorage() {
        std::vector<T> old;
        old.swap(_data);
        for (T object : old)
            if (object) object->release();
        old.clear();
        if (_data.capacity() < old.capacity()) _data.swap(old); // unless refilled meanwhile
    }
    bool contains(T object) const { return std::find(_data.begin(), _data.end(), object) != _data.end(); }
    ssize_t getIndex(T object) const {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : static_cast<ssize_t>(it - _data.begin());
    }
    T at(size_t index) const { return _data.at(index); }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    void reserve(size_t n) { _data.reserve(n); }

    typename std::vector<T>::const_iterator begin() const { return _data.begin(); }
    typename std::vector<T>::const_iterator end() const { return _data.end(); }
    // Assigning through a mutable iterator bypasses retain and release, so use it to reorder, not
    // to replace.
    typename std::vector<T>::iterator begin() { return _data.begin(); }
    typename std::vector<T>::iterator end() { return _data.end(); }
    const std::vector<T>& data() const { return _data; }
    std::vector<T>& mutableData() { return _data; } // order changes only; counts stay

private:
    void retainAll() {
        for (T object : _data)
            if (object) object->retain();
    }
    std::vector<T> _data;
};

} // namespace engine
