/*
 * Wraps a std::map of object pointers and pairs each non-null entry with one retain, which
 * insert() or a copy takes and erase(), clear() or the destructor gives back. Moves hand over the
 * entries along with their retains, so no counts change. Iterators are const, which keeps callers
 * from swapping a pointer without its count.
 */
#pragma once
// A map from keys to reference-counted objects that retains what it holds: inserting retains,
// replacing or erasing releases. Iteration is in ascending key order.

#include <map>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {

template <class K, class V> class Map {
public:
    Map() = default;
    Map(const Map& other) : _data(other._data) { retainAll(); }
    Map(Map&& other) noexcept : _data(std::move(other._data)) {}
    Map& operator=(const Map& other) {
        if (this != &other) {
            // Copying first retains the incoming objects before clear() releases the old ones, so
            // an object held by both maps never drops to zero in between.
            Map copy(other);
            clear();
            _data = std::move(copy._data);
        }
        return *this;
    }
    Map& operator=(Map&& other) noexcept {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
        }
        return *this;
    }
    ~Map() { clear(); }

    // The new object is retained before the old one is released, so inserting the same object
    // under its own key goes from 1 to 2 and back to 1 instead of reaching 0. A null is stored as
    // an entry too.
    void insert(const K& key, V object) {
        if (object) object->retain();
        auto found = _data.find(key);
        if (found == _data.end()) {
            _data.emplace(key, object);
            return;
        }
        V old = found->second;
        found->second = object;
        if (old) old->release();
    }
    void erase(const K& key) {
        auto found = _data.find(key);
        if (found == _data.end()) return;
        V old = found->second;
        _data.erase(found);
        if (old) old->release();
    }
    void clear() {
        // Released after the map is empty, so a release that reaches this map sees it cleared.
        std::vector<V> old;
        old.reserve(_data.size());
        for (auto& entry : _data)
            old.push_back(entry.second);
        _data.clear();
        for (V object : old)
            if (object) object->release();
    }
    // Null means either no such key or a stored null; contains() tells them apart.
    V at(const K& key) const {
        auto found = _data.find(key);
        return found == _data.end() ? nullptr : found->second;
    }
    bool contains(const K& key) const { return _data.count(key) != 0; }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }

    typename std::map<K, V>::const_iterator begin() const { return _data.begin(); }
    typename std::map<K, V>::const_iterator end() const { return _data.end(); }

private:
    void retainAll() {
        for (auto& entry : _data)
            if (entry.second) entry.second->retain();
    }
    std::map<K, V> _data;
};

} // namespace engine
