// Feeds arbitrary bytes to the scene reader with the particle library's loader in its library,
// as a scene file of particle effects: read, put on the stage, stepped and drawn a few frames.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzStage.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/QORReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzStage stage;
    auto bytes = std::make_shared<const engine::Data>(data, data + size);
    auto* reader = new QORReader(NodeLoaderLibrary::getInstance());
    reader->autorelease();
    stage.play(reader->readNodeGraphFromData(bytes, nullptr, stage.director->getWinSize()), 5, 0.05f);
    stage.endInput();
    return 0;
}
