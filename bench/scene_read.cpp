// Reading the largest sample screen into a node tree, per read, with its bytes already in the
// reader's cache (the first read is made before timing). Sub-scenes are read from storage each
// time, as the reader does.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "app/GameClassLoaders.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/QORReader.h"

namespace {

namespace fs = std::filesystem;

// The largest compiled screen under the built assets, relative to them ("" when none is built).
// The format showcase samples every property type and is no screen of the game.
std::string largestScene(const fs::path& assets) {
    std::error_code ec;
    std::string best;
    uintmax_t bestSize = 0;
    for (auto it = fs::recursive_directory_iterator(assets, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".lumivex" || it->path().stem() == "FormatShowcase") continue;
        const uintmax_t size = it->file_size(ec);
        if (!ec && size > bestSize) {
            bestSize = size;
            best = fs::relative(it->path(), assets).string();
        }
    }
    return best;
}

size_t countNodes(const engine::Node* node) {
    if (!node) return 0;
    size_t n = 1;
    for (const engine::Node* child : node->getChildren())
        n += countNodes(child);
    return n;
}

void BM_ReadLargestScreen(benchmark::State& state) {
    const fs::path assets = fs::path(MERIVAND_BINARY_DIR) / "assets";
    const std::string scene = largestScene(assets);
    if (scene.empty()) {
        state.SkipWithError("no compiled scene under build/assets (build the content target)");
        return;
    }
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(assets.string() + "/");
    // Keep the screens' log lines out of the timing.
    engine::LogSink previous = engine::setLogSink([](const std::string&) {});
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->retain();
    // The screens' own classes, as the start of the game registers them.
    for (const WqClassLoader& record : gameClassLoaders())
        library->registerNodeLoader(record.className, record.nodeLoader);

    size_t nodes = 0;
    auto readOnce = [&] {
        auto* reader = new QORReader(library);
        engine::Node* root = reader->readNodeGraphFromFile(scene.c_str());
        benchmark::DoNotOptimize(root);
        nodes = countNodes(root);
        reader->release();
        engine::AutoreleasePool::getInstance()->clear();
    };
    readOnce(); // fills the bytes cache
    if (nodes == 0) {
        state.SkipWithError("the screen did not read into a node tree");
        library->release();
        engine::setLogSink(previous);
        return;
    }
    for (auto _ : state)
        readOnce();
    state.SetLabel(scene);
    state.counters["nodes"] = static_cast<double>(nodes);

    library->release();
    engine::AutoreleasePool::getInstance()->clear();
    engine::setLogSink(previous);
}
BENCHMARK(BM_ReadLargestScreen)->Unit(benchmark::kMicrosecond);

} // namespace
