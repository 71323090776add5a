#pragma once
// One pool's load strategy: its entries by ad key (each with its platform and where the walk goes
// after a success or a failure) and the entry the walk starts at. The adapter factory makes one
// adapter per entry.
//
// A walk always ends: it stops at a name that is no entry, and at an entry it has already tried
// since its start (a cycle would otherwise go round for ever).

#include <map>
#include <set>
#include <string>

#include <json11.hpp>

#include "engine/Ref.h"

namespace ad {

struct Preload_Strategy_Item {
    std::string adapterKey; // the key the entry's adapter is registered under
    std::string entryKey;   // the entry's key as written: the adapter's ad key
    std::string platform;
    bool suc = false;
    bool fail = false;
    std::string sucNext;
    std::string failNext;
};

class PreloadStrategy : public engine::Ref {
public:
    static PreloadStrategy* create();
    // A strategy read from the pool's object; null (with a log line) when it lacks "root",
    // "strategy" or an entry's "platform".
    static PreloadStrategy* createWithJson(const json11::Json& object);

    // Fills root and entries; false, leaving them empty, when a required key is missing.
    bool init(const json11::Json& object);
    // The walk from the root.
    void start();
    // The walk after the current entry loaded, or failed (the key is not used).
    void onAdPreloadSuccess(const std::string& adKey);
    void onAdPreloadFailed(const std::string& adKey);
    std::string getCurrentAdKey() const { return current.adapterKey; }
    std::string getCurrentPlatform() const { return current.platform; }

    std::string root;
    Preload_Strategy_Item current;
    bool running = false;
    std::map<std::string, Preload_Strategy_Item> entries; // by entry key

private:
    PreloadStrategy() = default;
    void moveTo(const std::string& name);
    std::set<std::string> _tried; // entries tried since the walk's start
};

} // namespace ad
