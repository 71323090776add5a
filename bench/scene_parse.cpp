// Scene-file parse against rapidjson parsing the same scene's JSON in its compact form (the
// source minified, so that indentation and comments do not count), over every sample screen
// one by one, all of them in a row, and one large generated screen. Each round parses the
// binary and the JSON back to back in alternating order; the reported time is the binary
// parse's, and "times_faster_than_rapidjson" is rapidjson's total time over the binary parse's
// in the same run (goal: at least 2 on the sample screens).

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "scene/ParsedQorFile.h"
#include "scene/QorFileParse.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Sample {
    std::string name;
    std::string binary;
    std::string json; // compact
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

constexpr unsigned kSourceFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseFullPrecisionFlag;
constexpr unsigned kJsonFlags = rapidjson::kParseFullPrecisionFlag;

std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// A read as the scene reader makes it: the file parsed onto an arena of its own.
bool parseBinary(const std::string& bytes) {
    lumivex::ParsedQorFile parsed;
    const bool ok = parsed.parse(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(parsed.file());
    return ok;
}

bool parseJson(const std::string& text) {
    rapidjson::Document document;
    document.Parse<kJsonFlags>(text.data(), text.size());
    benchmark::DoNotOptimize(document.IsObject());
    return !document.HasParseError();
}

// Every compiled game screen under the built assets that has its source, by name; the format
// showcase and its badge sample every property type and are no screens of the game. Only
// looks at files, so that benchmarks can be registered by it before main.
std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    const fs::path assets = fs::path(MERIVAND_BINARY_DIR) / "assets";
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(assets, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".lumivex") continue;
        const std::string rel = fs::relative(it->path(), assets).replace_extension().string();
        if (rel.find("Showcase") == std::string::npos) names.push_back(rel);
    }
    std::sort(names.begin(), names.end());
    return names;
}

Sample loadScreen(const std::string& name) {
    const fs::path assets = fs::path(MERIVAND_BINARY_DIR) / "assets";
    const fs::path sources = fs::path(MERIVAND_SOURCE_DIR) / "content" / "scenes";
    for (const char* ext : {".json", ".scene.json"}) {
        const fs::path src = sources / (name + ext);
        if (!fs::exists(src)) continue;
        rapidjson::Document source;
        const std::string text = readAll(src);
        source.Parse<kSourceFlags>(text.data(), text.size());
        if (source.HasParseError()) break;
        Sample s{name, readAll(assets / (name + ".lumivex")), compact(source)};
        if (parseBinary(s.binary) && parseJson(s.json)) return s;
        break;
    }
    return Sample{};
}

const std::vector<Sample>& sampleScreens() {
    static const std::vector<Sample> samples = [] {
        std::vector<Sample> found;
        for (const std::string& name : screenNames()) {
            Sample s = loadScreen(name);
            if (!s.binary.empty()) found.push_back(std::move(s));
        }
        return found;
    }();
    return samples;
}

// The largest sample screen with its root's children repeated until the file passes 256 KB:
// the same tree in both forms, since the children keep their string indices.
const Sample& largeScreen() {
    static const Sample sample = [] {
        Sample s;
        const std::vector<Sample>& samples = sampleScreens();
        if (samples.empty()) return s;
        const Sample* largest = &samples[0];
        for (const Sample& candidate : samples)
            if (candidate.binary.size() > largest->binary.size()) largest = &candidate;

        LumivexInfo::QorFile file;
        rapidjson::Document json;
        if (!lumivex::parseQorFile(largest->binary.data(), largest->binary.size(), &file) ||
            file.root().children_size() == 0)
            return s;
        json.Parse<kJsonFlags>(largest->json.data(), largest->json.size());
        rapidjson::Value& children = json["root"]["children"];
        const LumivexInfo::Node original = file.root();
        const rapidjson::Value originalChildren(children, json.GetAllocator());
        while (file.ByteSizeLong() < (256u << 10)) {
            for (const LumivexInfo::Node& child : original.children())
                *file.mutable_root()->add_children() = child;
            for (const rapidjson::Value& child : originalChildren.GetArray())
                children.PushBack(rapidjson::Value(child, json.GetAllocator()), json.GetAllocator());
        }
        s.name =
            largest->name + " x" + std::to_string(file.root().children_size() / original.children_size());
        s.binary = file.SerializeAsString();
        s.json = compact(json);
        return s;
    }();
    return sample;
}

double secondsOf(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void parseInterleaved(benchmark::State& state, const std::vector<const Sample*>& samples) {
    if (samples.empty()) {
        state.SkipWithError("no compiled sample screen with its source (build the content target)");
        return;
    }
    double binaryTotal = 0;
    double jsonTotal = 0;
    bool binaryFirst = true;
    for (auto _ : state) {
        double binarySeconds = 0;
        for (const Sample* s : samples) {
            for (int turn = 0; turn < 2; ++turn) {
                const Clock::time_point start = Clock::now();
                if ((turn == 0) == binaryFirst) {
                    parseBinary(s->binary);
                    binarySeconds += secondsOf(start);
                } else {
                    parseJson(s->json);
                    jsonTotal += secondsOf(start);
                }
            }
        }
        binaryTotal += binarySeconds;
        binaryFirst = !binaryFirst;
        state.SetIterationTime(binarySeconds);
    }
    size_t binaryBytes = 0;
    size_t jsonBytes = 0;
    for (const Sample* s : samples) {
        binaryBytes += s->binary.size();
        jsonBytes += s->json.size();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(binaryBytes));
    state.counters["binary_bytes"] = static_cast<double>(binaryBytes);
    state.counters["json_bytes"] = static_cast<double>(jsonBytes);
    if (binaryTotal > 0) state.counters["times_faster_than_rapidjson"] = jsonTotal / binaryTotal;
}

void BM_SceneParseAllSampleScreens(benchmark::State& state) {
    std::vector<const Sample*> all;
    for (const Sample& s : sampleScreens())
        all.push_back(&s);
    parseInterleaved(state, all);
    state.SetLabel(std::to_string(all.size()) + " screens");
}

void BM_SceneParseLargeScreen(benchmark::State& state) {
    const Sample& s = largeScreen();
    parseInterleaved(state, s.binary.empty() ? std::vector<const Sample*>{} : std::vector{&s});
    state.SetLabel(s.name);
}

// One benchmark per screen, so that the slowest shows by name.
const bool registered = [] {
    benchmark::RegisterBenchmark("BM_SceneParseAllSampleScreens", BM_SceneParseAllSampleScreens)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_SceneParseLargeScreen", BM_SceneParseLargeScreen)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    for (const Sample& s : sampleScreens()) {
        const Sample* sample = &s;
        benchmark::RegisterBenchmark(("BM_SceneParse/" + s.name).c_str(),
                                     [sample](benchmark::State& state) { parseInterleaved(state, {sample}); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
