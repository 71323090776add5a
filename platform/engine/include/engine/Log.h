#pragma once
// The engine log: printf-style UTF-8 lines. By default they go to standard output; tests can
// capture them with LogCapture.

#include <functional>
#include <string>
#include <vector>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

// A sink receives every line (without its trailing newline). Returns the previous sink.
using LogSink = std::function<void(const std::string&)>;
LogSink setLogSink(LogSink sink);

// Collects the log lines written while it lives (and still passes them to the previous sink
// when echo is on). Safe to use from tests on any thread.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const;
    size_t count(const std::string& fragment) const;
    void clear();

private:
    struct State;
    State* _state;
    LogSink _previous;
};

} // namespace engine
