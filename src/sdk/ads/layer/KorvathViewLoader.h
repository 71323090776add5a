#pragma once
// The loader of one in-house view class: the view itself is created where a scene file names
// its class (none when the view's initialisation fails); properties are the base loader's.

#include "engine/ccb/Reader.h"

template <class View, class BaseLoader> class KorvathViewLoader : public BaseLoader {
public:
    static KorvathViewLoader* create() { return engine::createWithInit<KorvathViewLoader>(); }

protected:
    engine::Node* createNode(engine::Node*, engine::ccb::Reader*) override { return View::create(); }
};
