// Reading and writing an effect of 1,000 emitters (the heavy sample 1,000 times) as particle
// documents, into and from 1,000 nodes built beforehand: the binary form as one stream of the
// systems back to back, the JSON form as one array of their objects (parsed, then read). Each
// iteration runs both forms one after the other on the same nodes, so the JSON reference is
// measured in the same run as the binary read. Goal: json_to_binary_read_ratio of at least 5.

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "particles/QParticleSystem.h"
#include "particles/serialization/JsonRead.h"
#include "particles/serialization/JsonWrite.h"
#include "particles/serialization/ParticleDocument.h"
#include "particles/serialization/StreamedBinaryRead.h"
#include "particles/serialization/StreamedBinaryWrite.h"

namespace {

using QLP::ParticleDocument;
using Clock = std::chrono::steady_clock;

// Prepares both serialized forms and a set of nodes once, then times each form's transfer
// separately within every iteration. Both benchmarks share the one Effect that effect() returns,
// nodes included, and give up with an error if its ok flag is false. The same Transfer call on a
// node reads or writes depending on the object passed to it. The counters come from the code's own
// clock sums, so they tell the two forms apart where the benchmark's reported time covers both.
constexpr int kEmitters = 1000;

struct Effect {
    std::vector<ParticleDocument::NodeHandle> nodes;
    std::vector<uint8_t> stream; // the systems back to back
    std::string array;           // [{...},{...},...]
    // Set only at the end of the constructor, so an early return leaves it false with the
    // containers empty.
    bool ok = false;

    Effect() {
        std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/particles/heavy.json",
                         std::ios::binary);
        // The parentheses around the first argument matter: without them this line would declare a
        // function instead of a string.
        const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ParticleDocument::NodeHandle heavy = ParticleDocument::NewSystem();
        std::string error;
        if (!ParticleDocument::ReadJson(sample, *heavy, error)) return;
        // Both forms are written from the same node, so they describe the same system.
        const std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(*heavy);
        const std::string text = ParticleDocument::WriteJson(*heavy);
        array = "[";
        for (int i = 0; i < kEmitters; ++i) {
            stream.insert(stream.end(), bytes.begin(), bytes.end());
            // No comma before the first object: three emitters give [T,T,T].
            array += (i ? "," : "") + text;
            nodes.push_back(ParticleDocument::NewSystem());
        }
        array += "]";
        ok = true;
    }
};

Effect& effect() {
    // Constructed on the first call only; a failed sample is not tried again.
    static Effect e;
    return e;
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

void BM_ReadThousandEmitters(benchmark::State& state) {
    Effect& e = effect();
    if (!e.ok) {
        state.SkipWithError("the heavy sample did not read");
        return;
    }
    double binarySeconds = 0, jsonSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // One reader spans all the systems, and each Transfer picks up where the previous one
        // stopped. Nothing separates the systems in the stream, so a node that consumed too much
        // or too little would shift all those after it.
        QLP::StreamedBinaryRead binary(e.stream.data(), e.stream.size());
        for (auto& node : e.nodes)
            node->Transfer(binary);
        benchmark::DoNotOptimize(binary.GetPosition());
        binarySeconds += Seconds(start);
        // Checked after the time is taken. Both conditions are needed: the first catches a stream
        // that ran out early, the second one with bytes left over.
        if (binary.IsTruncated() || binary.GetRemaining() != 0) {
            state.SkipWithError("the stream did not read whole");
            return;
        }

        start = Clock::now();
        rapidjson::Document document;
        std::string error;
        // The order matters, as Size() may be called only on an array. The size match also keeps
        // e.nodes[i] below within bounds.
        if (!ParticleDocument::Parse(e.array, document, error) || !document.IsArray() ||
            document.Size() != e.nodes.size()) {
            state.SkipWithError("the array did not parse");
            return;
        }
        for (rapidjson::SizeType i = 0; i < document.Size(); ++i) {
            QLP::JsonRead json(document[i]);
            e.nodes[i]->Transfer(json);
        }
        // Makes the compiler treat the nodes' memory as observed, so the writes into them are
        // kept.
        benchmark::ClobberMemory();
        // The document is destroyed at the end of the iteration, after this, so json_read_ms
        // leaves out freeing it.
        jsonSeconds += Seconds(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["binary_read_ms"] = binarySeconds / n * 1e3;
    state.counters["json_read_ms"] = jsonSeconds / n * 1e3;
    state.counters["json_to_binary_read_ratio"] = binarySeconds > 0 ? jsonSeconds / binarySeconds : 0.0;
    // Megabytes of 1e6 bytes: 10 reads of 2,000,000 bytes in 0.1 s give 200.
    state.counters["binary_read_MBps"] = binarySeconds > 0 ? n * e.stream.size() / binarySeconds / 1e6 : 0.0;
    state.counters["json_read_MBps"] = jsonSeconds > 0 ? n * e.array.size() / jsonSeconds / 1e6 : 0.0;
}
BENCHMARK(BM_ReadThousandEmitters)->Unit(benchmark::kMillisecond);

void BM_WriteThousandEmitters(benchmark::State& state) {
    Effect& e = effect();
    if (!e.ok) {
        state.SkipWithError("the heavy sample did not read");
        return;
    }
    double binarySeconds = 0, jsonSeconds = 0;
    // Overwritten in each iteration; the rates below multiply the last size by n, which relies on
    // every iteration writing the same amount.
    size_t binaryBytes = 0, jsonBytes = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // A new writer each time, so growing its buffer counts as part of writing.
        QLP::StreamedBinaryWrite binary;
        for (auto& node : e.nodes)
            node->Transfer(binary);
        binaryBytes = binary.GetBuffer().size();
        benchmark::DoNotOptimize(binary.GetBuffer().data());
        binarySeconds += Seconds(start);

        start = Clock::now();
        std::string text = "[";
        for (size_t i = 0; i < e.nodes.size(); ++i) {
            // Each node gets its own writer, and the braces are added here around what Transfer
            // writes. Copying the result into the array text is timed as well.
            QLP::JsonWrite json;
            json.StartObject();
            e.nodes[i]->Transfer(json);
            json.EndObject();
            if (i) text += ',';
            text += json.GetString();
        }
        text += ']';
        jsonBytes = text.size();
        benchmark::DoNotOptimize(text.data());
        jsonSeconds += Seconds(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["binary_write_MBps"] = binarySeconds > 0 ? n * binaryBytes / binarySeconds / 1e6 : 0.0;
    state.counters["json_write_MBps"] = jsonSeconds > 0 ? n * jsonBytes / jsonSeconds / 1e6 : 0.0;
    state.counters["json_to_binary_write_ratio"] = binarySeconds > 0 ? jsonSeconds / binarySeconds : 0.0;
}
BENCHMARK(BM_WriteThousandEmitters)->Unit(benchmark::kMillisecond);

} // namespace
