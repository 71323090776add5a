// json11 parse and dump of a level-sized document against rapidjson's Document::Parse and
// Writer on the same text. Each round runs json11's work and rapidjson's back to back, in
// alternating order, so that a busy machine slows both alike; the reported time is json11's and
// "ratio_to_rapidjson" is json11's total time over rapidjson's in the same run (goal: at most
// 1.5 for parse and dump together).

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

// Builds one text of at least 1 MiB on first use and runs three benchmarks over it: parse, dump,
// and both together. Each benchmark hands interleaved a pair of callables, json11's and
// rapidjson's, which capture the text or the parsed values by reference. interleaved times each
// call itself and passes on only json11's time as the round's manual time, so the registrations
// have to ask for manual time. Whatever a benchmark does before it calls interleaved stays out of
// the figures.
constexpr size_t kDocumentBytes = 1 << 20;

// One level: waves of enemies with positions, paths and drops, like the game's level files.
Json makeLevel(int id, std::mt19937& random) {
    const char* formations[] = {"line", "v", "column", "circle", "random"};
    // Gives 0 to 0.9999 in steps of 0.0001: a draw of 123456 becomes 3456, then 0.3456.
    auto unit = [&random] { return static_cast<double>(random() % 10000) / 10000.0; };
    Json::array waves;
    for (int w = 0; w < 8; ++w) {
        Json::array enemies;
        for (int e = 0; e < 6; ++e) {
            Json::array path;
            for (int p = 0; p < 3; ++p)
                path.push_back(Json::array{unit(), unit() * 1.5});
            // Draws inside a braced list run left to right, so the same generator state yields the
            // same enemy. json11 keeps object keys in a sorted map, so the text lists them
            // alphabetically, not in this order.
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
        // Waves lie 4.5 apart plus less than 1, so times rise with w: wave 0 falls in 0 to 0.9999,
        // wave 7 in 31.5 to 32.4999.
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
    // The fixed seed gives the same text in every run, and the static keeps the returned reference
    // valid for the callables that capture it.
    static const std::string text = [] {
        std::mt19937 random(20240601);
        Json::array levels;
        size_t bytes = 0;
        // Stops after the level that brings the sum to 1,048,576 or more. The sum leaves out the
        // commas and the enclosing object, so the final text is a little longer.
        for (int id = 1; bytes < kDocumentBytes; ++id) {
            levels.push_back(makeLevel(id, random));
            bytes += levels.back().dump().size();
        }
        return Json(Json::object{{"version", 3}, {"levels", levels}}).dump();
    }();
    return text;
}

// Correctly rounded doubles, as json11 reads them.
constexpr unsigned kRapidjsonFlags = rapidjson::kParseFullPrecisionFlag;

void rapidjsonParse(const std::string& text, rapidjson::Document& document) {
    document.Parse<kRapidjsonFlags>(text.c_str(), text.size());
    benchmark::DoNotOptimize(document.IsObject());
}

void rapidjsonWrite(const rapidjson::Document& document) {
    // Starts empty on each call, so growing the buffer is part of the timed work, as it is for the
    // string in json11Dump.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    benchmark::DoNotOptimize(buffer.GetString());
}

Json json11Parse(const std::string& text) {
    std::string err;
    Json value = Json::parse(text, err);
    benchmark::DoNotOptimize(value);
    return value;
}

void json11Dump(const Json& value) {
    std::string out;
    value.dump(out);
    benchmark::DoNotOptimize(out.data());
}

double secondsOf(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times ours and theirs in every round, alternating which goes first.
template <class Ours, class Theirs> void interleaved(benchmark::State& state, Ours ours, Theirs theirs) {
    double oursTotal = 0;
    double theirsTotal = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double oursSeconds = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const Clock::time_point start = Clock::now();
            // True once a round: at turn 0 when oursFirst is true, at turn 1 when it is false.
            if ((turn == 0) == oursFirst) {
                ours();
                oursSeconds = secondsOf(start);
            } else {
                theirs();
                theirsTotal += secondsOf(start);
            }
        }
        oursTotal += oursSeconds;
        oursFirst = !oursFirst;
        state.SetIterationTime(oursSeconds);
    }
    // Both values are divisors below.
    if (state.iterations() == 0 || theirsTotal <= 0) return;
    state.counters["rapidjson_ms"] = theirsTotal / static_cast<double>(state.iterations()) * 1e3;
    // A ratio of sums, not a mean of ratios: rounds of 6 ms to 2 ms and 2 ms to 6 ms give 8/8 = 1.
    state.counters["ratio_to_rapidjson"] = oursTotal / theirsTotal;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(documentText().size()));
}

void BM_Json11ParseAndDump(benchmark::State& state) {
    const std::string& text = documentText();
    interleaved(
        state, [&text] { json11Dump(json11Parse(text)); },
        [&text] {
            // Local to the callable, so freeing the document is timed too, like json11's temporary
            // value.
            rapidjson::Document document;
            rapidjsonParse(text, document);
            rapidjsonWrite(document);
        });
}

void BM_Json11Parse(benchmark::State& state) {
    const std::string& text = documentText();
    interleaved(
        state, [&text] { json11Parse(text); },
        [&text] {
            rapidjson::Document document;
            rapidjsonParse(text, document);
        });
}

void BM_Json11Dump(benchmark::State& state) {
    const std::string& text = documentText();
    // Both values are parsed once, before the timed rounds, and must outlive interleaved, whose
    // callables refer to them.
    const Json value = json11Parse(text);
    rapidjson::Document document;
    rapidjsonParse(text, document);
    interleaved(
        state, [&value] { json11Dump(value); }, [&document] { rapidjsonWrite(document); });
}

} // namespace

BENCHMARK(BM_Json11ParseAndDump)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json11Parse)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json11Dump)->UseManualTime()->Unit(benchmark::kMillisecond);
