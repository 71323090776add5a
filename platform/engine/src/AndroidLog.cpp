/*
 * Formats a printf-style message and passes it to logLine with a priority letter and tag in front.
 */
#include "engine/AndroidLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/Log.h"

namespace engine {

namespace {
// The priority is the index: 3 gives D, 6 gives E, and a number outside the table gives a question
// mark.
char priorityLetter(int priority) {
    static const char letters[] = "??VDIWEFS";
    return priority >= 0 && priority < static_cast<int>(sizeof letters - 1) ? letters[priority] : '?';
}
} // namespace

int androidLogPrint(int priority, const char* tag, const char* format, ...) {
    if (!format) return 0;
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring call uses up args, so the call that writes the text needs its own copy.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (n > 0) {
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), format, copy);
        text.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::string line;
    line += priorityLetter(priority);
    line += '/';
    line += tag ? tag : "";
    line += ": ";
    line += text;
    logLine(line);
    return static_cast<int>(line.size());
}

} // namespace engine
