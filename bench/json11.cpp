// json11 parse and dump of a level-sized document, next to rapidjson's own Document parse and
// Writer on the same text. "ratio_to_rapidjson" is json11's time over rapidjson's, measured in
// the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include <json11.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

using json11::Json;
using Clock = std::chrono::steady_clock;

constexpr size_t kDocumentBytes = 1 << 20;

// One level: waves of enemies with positions, paths and drops, like the game's level files.
Json makeLevel(int id, std::mt19937& random) {
    const char* formations[] = {"line", "v", "column", "circle", "random"};
    auto unit = [&random] { return static_cast<double>(random() % 10000) / 10000.0; };
    Json::array waves;
    for (int w = 0; w < 8; ++w) {
        Json::array enemies;
        for (int e = 0; e < 6; ++e) {
            Json::array path;
            for (int p = 0; p < 3; ++p)
                path.push_back(Json::array{unit(), unit() * 1.5});
            enemies.push_back(Json::object{
                {"type", "enemy_" + std::to_string(random() % 40)},
                {"hp", static_cast<int>(random() % 5000)},
                {"speed", 1 + unit() * 3},
                {"x", unit()},
                {"y", -unit()},
                {"delay", (random() % 20) * 0.25},
                {"path", path},
                {"drop", Json::object{{"coin", static_cast<int>(random() % 9)}, {"chance", unit()}}},
            });
        }
        waves.push_back(Json::object{{"time", w * 4.5 + unit()},
                                     {"formation", formations[random() % 5]},
                                     {"boss", w == 7},
                                     {"enemies", enemies}});
    }
    return Json::object{{"id", id},
                        {"name", "Level " + std::to_string(id)},
                        {"scroll_speed", 1.25},
                        {"background", "bg_sea_0" + std::to_string(id % 4) + ".png"},
                        {"waves", waves}};
}

const std::string& documentText() {
    static const std::string text = [] {
        std::mt19937 random(20240601);
        Json::array levels;
        size_t bytes = 0;
        for (int id = 1; bytes < kDocumentBytes; ++id) {
            levels.push_back(makeLevel(id, random));
            bytes += levels.back().dump().size();
        }
        return Json(Json::object{{"version", 3}, {"levels", levels}}).dump();
    }();
    return text;
}

template <class Work> double secondsPerCall(Work work) {
    work();
    int calls = 0;
    const Clock::time_point start = Clock::now();
    std::chrono::duration<double> elapsed{};
    do {
        work();
        ++calls;
        elapsed = Clock::now() - start;
    } while (calls < 5 || elapsed.count() < 0.5);
    return elapsed.count() / calls;
}

constexpr unsigned kRapidjsonFlags = rapidjson::kParseFullPrecisionFlag;

void rapidjsonParse(const std::string& text) {
    rapidjson::Document document;
    document.Parse<kRapidjsonFlags>(text.c_str(), text.size());
    benchmark::DoNotOptimize(document.IsObject());
}

void rapidjsonWrite(const rapidjson::Document& document) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    benchmark::DoNotOptimize(buffer.GetString());
}

const rapidjson::Document& rapidjsonDocument() {
    static const rapidjson::Document document = [] {
        rapidjson::Document parsed;
        parsed.Parse<kRapidjsonFlags>(documentText().c_str(), documentText().size());
        return parsed;
    }();
    return document;
}

double rapidjsonParseSeconds() {
    static const double seconds = secondsPerCall([] { rapidjsonParse(documentText()); });
    return seconds;
}

double rapidjsonWriteSeconds() {
    static const double seconds = secondsPerCall([] { rapidjsonWrite(rapidjsonDocument()); });
    return seconds;
}

Json json11Document() {
    std::string err;
    return Json::parse(documentText(), err);
}

void setRatio(benchmark::State& state, Clock::time_point start, double referenceSeconds) {
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    if (state.iterations() > 0 && referenceSeconds > 0)
        state.counters["ratio_to_rapidjson"] = elapsed.count() / state.iterations() / referenceSeconds;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(documentText().size()));
}

void BM_RapidjsonDocumentParse(benchmark::State& state) {
    const std::string& text = documentText();
    for (auto _ : state)
        rapidjsonParse(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_RapidjsonWriterWrite(benchmark::State& state) {
    const rapidjson::Document& document = rapidjsonDocument();
    for (auto _ : state)
        rapidjsonWrite(document);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(documentText().size()));
}

void BM_Json11Parse(benchmark::State& state) {
    const std::string& text = documentText();
    const double reference = rapidjsonParseSeconds();
    std::string err;
    if (Json::parse(text, err).is_null()) {
        state.SkipWithError(err.c_str());
        return;
    }
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        Json value = Json::parse(text, err);
        benchmark::DoNotOptimize(value);
    }
    setRatio(state, start, reference);
}

void BM_Json11Dump(benchmark::State& state) {
    const Json document = json11Document();
    const double reference = rapidjsonWriteSeconds();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        std::string out;
        document.dump(out);
        benchmark::DoNotOptimize(out.data());
    }
    setRatio(state, start, reference);
}

} // namespace

BENCHMARK(BM_RapidjsonDocumentParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidjsonWriterWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json11Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json11Dump)->Unit(benchmark::kMillisecond);
