/*
 * Formats printf-style messages and hands each finished line to one process-wide sink, which by
 * default writes to stdout and flushes. The sink is guarded by a mutex and can be swapped, with
 * the old one handed back. LogCapture builds on that swap: it installs a sink that stores lines
 * under its own mutex, can echo them to the previous sink, and puts that one back when destroyed.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {
namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
LogSink& currentSink() {
    static LogSink sink = [](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    return sink;
}
} // namespace

void logLine(const std::string& line) {
    // The sink is copied under the lock but called outside it, so a sink that logs or replaces the
    // sink does not deadlock on this non-recursive mutex.
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        sink = currentSink();
    }
    if (sink) sink(line);
}

void log(const char* format, ...) {
    char stackBuffer[1024];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf consumes args, so a second pass for long messages needs its own copy.
    va_copy(copy, args);
    int n = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    std::string line;
    if (n < 0) {
        line = format;
    } else if (static_cast<size_t>(n) < sizeof stackBuffer) {
        line.assign(stackBuffer, static_cast<size_t>(n));
    } else {
        // The extra byte holds the terminator: a 1024-character message does not fit the stack
        // buffer, is formatted into 1025 bytes and then trimmed to 1024.
        line.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&line[0], line.size(), format, copy);
        line.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    logLine(line);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture(bool echo) : _state(new State) {
    State* state = _state;
    // The old sink is known only once setLogSink returns, so the lambda shares a holder that is
    // filled afterwards.
    auto previous = std::make_shared<LogSink>();
    _previous = setLogSink([state, echo, previous](const std::string& line) {
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->lines.push_back(line);
        }
        if (echo && *previous) (*previous)(line);
    });
    *previous = _previous;
}

LogCapture::~LogCapture() {
    // The installed sink holds a raw pointer to the state, so it is replaced before the state is
    // freed. Nested captures must end in reverse order of creation, as each restores the sink it
    // found.
    setLogSink(_previous);
    delete _state;
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->lines;
}

bool LogCapture::contains(const std::string& fragment) const {
    return count(fragment) > 0;
}

size_t LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(_state->mutex);
    return static_cast<size_t>(
        std::count_if(_state->lines.begin(), _state->lines.end(),
                      [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->lines.clear();
}

} // namespace engine
