// Parse time of the largest sample scene file, against rapidjson parsing that scene's JSON
// source. The counter "ratio_to_rapidjson" is the binary parse time divided by the JSON parse
// time, both measured in the same run on the same machine.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "scene/QorFileParse.h"

namespace {

namespace fs = std::filesystem;

struct Sample {
    std::string name;
    std::string binary;
    std::string source;
    bool ok = false;
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The largest compiled scene under the built assets, and its source under content/scenes.
const Sample& largestSample() {
    static const Sample sample = [] {
        Sample s;
        const fs::path assets = fs::path(MERIVAND_BINARY_DIR) / "assets";
        const fs::path sources = fs::path(MERIVAND_SOURCE_DIR) / "content" / "scenes";
        std::error_code ec;
        fs::path best;
        uintmax_t bestSize = 0;
        for (auto it = fs::recursive_directory_iterator(assets, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().extension() != ".lumivex") continue;
            const uintmax_t size = it->file_size(ec);
            if (!ec && size > bestSize) {
                bestSize = size;
                best = it->path();
            }
        }
        if (best.empty()) return s;
        const fs::path rel = fs::relative(best, assets).replace_extension();
        for (const char* ext : {".json", ".scene.json"}) {
            const fs::path src = sources / (rel.string() + ext);
            if (fs::exists(src)) {
                s.name = rel.string();
                s.binary = readAll(best);
                s.source = readAll(src);
                s.ok = !s.source.empty();
                break;
            }
        }
        return s;
    }();
    return sample;
}

constexpr unsigned kJsonFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseFullPrecisionFlag;

bool parseJson(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse<kJsonFlags>(text.data(), text.size());
    benchmark::DoNotOptimize(doc.IsObject());
    return !doc.HasParseError();
}

bool parseBinary(const std::string& bytes) {
    LumivexInfo::QorFile file; // a fresh message per read, as the reader does
    const bool ok = lumivex::parseQorFile(bytes.data(), bytes.size(), &file);
    benchmark::DoNotOptimize(file.stringcache_size());
    return ok;
}

void BM_SceneFileParse(benchmark::State& state) {
    const Sample& s = largestSample();
    if (!s.ok || !parseBinary(s.binary) || !parseJson(s.source)) {
        state.SkipWithError("no compiled sample scene with its source (build the content target first)");
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto _ : state)
        parseBinary(s.binary);
    const double binaryNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count();

    // The JSON side, timed right after over the same number of parses.
    const int64_t n = state.iterations();
    const auto jsonStart = Clock::now();
    for (int64_t i = 0; i < n; ++i)
        parseJson(s.source);
    const double jsonNs = std::chrono::duration<double, std::nano>(Clock::now() - jsonStart).count();

    state.SetLabel(s.name);
    state.SetBytesProcessed(n * static_cast<int64_t>(s.binary.size()));
    state.counters["ratio_to_rapidjson"] = jsonNs > 0 ? binaryNs / jsonNs : 0.0;
    state.counters["binary_bytes"] = static_cast<double>(s.binary.size());
    state.counters["source_bytes"] = static_cast<double>(s.source.size());
}
BENCHMARK(BM_SceneFileParse);

void BM_SceneSourceRapidjson(benchmark::State& state) {
    const Sample& s = largestSample();
    if (!s.ok) {
        state.SkipWithError("no sample scene source");
        return;
    }
    for (auto _ : state)
        parseJson(s.source);
    state.SetLabel(s.name);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.source.size()));
}
BENCHMARK(BM_SceneSourceRapidjson);

} // namespace
