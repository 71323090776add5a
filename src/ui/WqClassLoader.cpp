/*
 * Connects scene-file class names to their loaders and reads scene files through that one shared
 * registry. Registration has to come before the first file that uses a class, since loadFromCCB
 * hands the reader the registry as it stands.
 */
#include "ui/WqClassLoader.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "scene/NodeLoader.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/QORReader.h"
#include "scene/RefPtr.h"

void registerNodeLoaderLibrary(std::vector<WqClassLoader> loaders) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::getInstance();
    if (!library) return;
    for (const WqClassLoader& record : loaders)
        library->registerNodeLoader(record.className, record.nodeLoader);
}

engine::Node* loadFromCCB(const char* fileName, engine::Ref* owner) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::getInstance();
    if (!fileName || !library) return nullptr;
    // The reference from new is adopted, so the reader is freed on every return while the root
    // node lives on through autorelease.
    auto reader = lumivex::RefPtr<QORReader>::adopt(new (std::nothrow) QORReader(library));
    if (!reader) return nullptr;
    engine::Node* root = reader->readNodeGraphFromFile(fileName, owner);
    if (!root) engine::log("loadFromCCB: %s could not be read", fileName);
    return root;
}
