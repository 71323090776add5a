// One setter of the engine's settings store holding 100 keys, followed by the flush the saved
// progress calls after every setter, in a folder beside the host's writable folder (the same file
// system). The reference, interleaved with it, formats the same store and writes its text to a
// new file that it then removes: the least a whole-store write can cost (no replace, no sync).
// "us_per_setter" is the setter with its flush; "ratio_to_raw_write" divides it by the reference;
// "ratio_to_goal" divides it by 100 microseconds.

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

constexpr int kKeys = 100;
constexpr double kGoalUs = 100;

std::string benchFolder() {
    return std::string(MERIVAND_BINARY_DIR) + "/bench-writable/settings/";
}

// The progress keys of a returning player: counters, level results, two JSON texts.
void fillStore(engine::UserDefault* store) {
    int n = 0;
    for (int i = 1; i <= 16; ++i, ++n)
        store->setIntegerForKey(("qx_a" + std::to_string(i)).c_str(), i * 1000);
    for (int i = 1; n < kKeys - 4; ++i, ++n)
        store->setIntegerForKey(("qx_levelPassNum_" + std::to_string(i)).c_str(), i % 4);
    store->setIntegerForKey("qx_usrLevel", 12);
    store->setIntegerForKey("qx_usrExp", 3456);
    store->setStringForKey("dat", "{}");
    std::string json = "{\"Group\":2,\"coin\":12345,\"energy\":30,\"levels\":[";
    for (int i = 0; i < 96; ++i)
        json += std::to_string(i % 4) + (i < 95 ? "," : "]}");
    store->setStringForKey("Ostravane", json);
}

bool rawWrite(const std::string& text, const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && ok && ::unlink(path.c_str()) == 0;
}

void BM_SettingsSetterWithFlush(benchmark::State& state) {
    const std::string folder = benchFolder();
    auto* files = engine::FileUtils::getInstance();
    files->createDirectory(folder);
    files->configureWritablePath(folder);
    files->removeFile(folder + "UserDefault.txt");
    files->removeFile(folder + "UserDefault.txt.bak");
    auto* store = engine::UserDefault::getInstance();
    store->reload();
    fillStore(store);
    if (!store->flush() || store->entries().size() != kKeys) {
        state.SkipWithError("the settings store could not be written");
        return;
    }
    const std::string rawPath = folder + "raw.txt";
    files->removeFile(rawPath);

    using Clock = std::chrono::steady_clock;
    double setterNs = 0, rawNs = 0;
    int value = 0;
    bool setterFirst = true;
    for (auto _ : state) {
        const std::string key = "qx_levelPassNum_" + std::to_string(1 + value % 80);
        ++value;
        auto runSetter = [&] {
            const auto start = Clock::now();
            store->setIntegerForKey(key.c_str(), value);
            store->flush();
            const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
            setterNs += ns;
            return ns;
        };
        auto runRaw = [&] {
            const auto start = Clock::now();
            const std::string text = engine::UserDefault::formatText(store->entries());
            benchmark::DoNotOptimize(rawWrite(text, rawPath));
            rawNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        };
        double ns;
        if (setterFirst) {
            ns = runSetter();
            runRaw();
        } else {
            runRaw();
            ns = runSetter();
        }
        setterFirst = !setterFirst;
        state.SetIterationTime(ns * 1e-9);
    }
    const double n = static_cast<double>(state.iterations());
    const double us = n > 0 ? setterNs / n / 1000 : 0;
    state.counters["us_per_setter"] = us;
    state.counters["raw_write_us"] = n > 0 ? rawNs / n / 1000 : 0;
    state.counters["ratio_to_raw_write"] = rawNs > 0 ? setterNs / rawNs : 0;
    state.counters["ratio_to_goal"] = us / kGoalUs;
    store->reload();
}
BENCHMARK(BM_SettingsSetterWithFlush)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
