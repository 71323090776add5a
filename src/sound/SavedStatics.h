#pragma once
// Counters by key, and the kind that saves chosen keys as one JSON object (member names are
// the keys in decimal) under one key of the settings store.

#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <json11.hpp>

#include "engine/UserDefault.h"

namespace qw {
namespace tool {

struct EnumClassHash {
    template <typename T> std::size_t operator()(T value) const { return static_cast<std::size_t>(value); }
};

template <typename Key, typename Hash> class Statics {
public:
    Statics() { m_counters.max_load_factor(1.0f); }
    virtual ~Statics() = default;

    // Adds 1 (an absent key counts as 0) and returns the new value.
    virtual int triggerOnce(Key key) { return ++m_counters[key]; }
    virtual int setTriggeredTimes(Key key, int times) {
        m_counters[key] = times;
        return 1;
    }
    // An absent key is added with 0.
    int getTriggeredTimes(Key key) { return m_counters[key]; }
    bool hasCounter(Key key) const { return m_counters.count(key) != 0; }

protected:
    std::unordered_map<Key, int, Hash> m_counters;
};

template <typename Key, typename Hash> class SavedStatics : public Statics<Key, Hash> {
public:
    explicit SavedStatics(engine::UserDefault* store) : m_store(store) {
        m_saveKeys.max_load_factor(1.0f);
        m_uploadKeys.max_load_factor(1.0f);
    }

    // Changing a counter saves nothing; saveToLocal does.
    int triggerOnce(Key key) override { return Statics<Key, Hash>::triggerOnce(key); }
    int setTriggeredTimes(Key key, int times) override {
        return Statics<Key, Hash>::setTriggeredTimes(key, times);
    }

    void setStorageKey(const std::string& key) { m_storageKey = key; }
    const std::string& getStorageKey() const { return m_storageKey; }

    // The lists end at the first key whose value is 0.
    void addSaveKeys(std::initializer_list<Key> keys) { addUntilZero(keys, m_saveKeys); }
    void addUploadKeys(std::initializer_list<Key> keys) { addUntilZero(keys, m_uploadKeys); }
    const std::unordered_set<Key, Hash>& getSaveKeys() const { return m_saveKeys; }
    const std::unordered_set<Key, Hash>& getUploadKeys() const { return m_uploadKeys; }

    // Adds (key in decimal, counter) for every save key that has a counter; members already
    // in the map stay as they are.
    void getToSaveMap(std::unordered_map<std::string, int>& map) {
        for (Key key : m_saveKeys) {
            auto it = this->m_counters.find(key);
            if (it == this->m_counters.end()) continue;
            map.emplace(std::to_string(static_cast<long long>(key)), it->second);
        }
    }

    void saveToLocal(bool /*upload*/) {
        std::unordered_map<std::string, int> map;
        getToSaveMap(map);
        if (map.empty() || !m_store) return;
        m_store->setStringForKey(m_storageKey.c_str(), json11::Json(map).dump());
        m_store->flush();
    }

    void readFromLocal(bool /*upload*/) {
        if (!m_store) return;
        std::string text = m_store->getStringForKey(m_storageKey.c_str(), "");
        std::string error;
        json11::Json saved = json11::Json::parse(text, error);
        if (!error.empty()) return;
        for (const auto& member : saved.object_items())
            this->setTriggeredTimes(static_cast<Key>(leadingNumber(member.first)),
                                    member.second.is_number() ? member.second.int_value() : 0);
    }

private:
    static void addUntilZero(std::initializer_list<Key> keys, std::unordered_set<Key, Hash>& into) {
        for (Key key : keys) {
            if (static_cast<long long>(key) == 0) break;
            into.insert(key);
        }
    }
    // The member name's leading decimal digits; none gives 0.
    static int leadingNumber(const std::string& text) {
        long long n = 0;
        for (char c : text) {
            if (c < '0' || c > '9') break;
            n = n * 10 + (c - '0');
            if (n > 0x7fffffff) return 0x7fffffff;
        }
        return static_cast<int>(n);
    }

    std::string m_storageKey;
    std::unordered_set<Key, Hash> m_saveKeys;
    std::unordered_set<Key, Hash> m_uploadKeys;
    engine::UserDefault* m_store = nullptr;
};

} // namespace tool
} // namespace qw
