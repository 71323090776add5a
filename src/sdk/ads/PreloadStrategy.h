#pragma once
// One pool's load strategy: its entries by ad key (each with its platform and where the walk goes
// after a success or a failure) and the entry the walk starts at. The adapter factory makes one
// adapter per entry.

#include <map>
#include <string>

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

    std::string root;
    Preload_Strategy_Item current;
    bool running = false;
    std::map<std::string, Preload_Strategy_Item> entries; // by entry key

private:
    PreloadStrategy() = default;
};

} // namespace ad
