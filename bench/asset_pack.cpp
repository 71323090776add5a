// Unscrambling packed files: the cipher over picture-sized buffers (each call runs the key
// schedule and one pass), and a whole-file read of a scrambled file against a plain one.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/BigFile.h"
#include "engine/FileUtils.h"

namespace {

namespace fs = std::filesystem;

const std::string kKey = "org.merivand.game";

void BM_Unscramble(benchmark::State& state) {
    std::string bytes(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        BigFile::crypt(kKey, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Unscramble)->Arg(256)->Arg(64 << 10)->Arg(1 << 20);

// A whole-file read through the file layer, plain and with the unscrambling that the pack's
// read hook adds for a scrambled file.
void readFile(benchmark::State& state, bool unscramble) {
    const fs::path dir = fs::temp_directory_path() / ("merivand-bench-pack-" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto* files = engine::FileUtils::getInstance();
    const std::string full = (dir / "x1").string();
    files->writeStringToFile(std::string(static_cast<size_t>(state.range(0)), 'p'), full);
    for (auto _ : state) {
        engine::Data data = files->getDataFromFile(full);
        if (unscramble) BigFile::crypt(kKey, data.data(), data.size());
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    std::error_code ec;
    fs::remove_all(dir, ec);
}
void BM_ReadPlainFile(benchmark::State& state) {
    readFile(state, false);
}
void BM_ReadScrambledFile(benchmark::State& state) {
    readFile(state, true);
}
BENCHMARK(BM_ReadPlainFile)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(BM_ReadScrambledFile)->Arg(64 << 10)->Arg(1 << 20);

} // namespace
