/*
 * Stores errors and warnings as finished lines in two lists, each in the order of reporting, and
 * joins them into one printable text.
 */
#include "Diagnostics.h"

namespace scenec {

// With an empty place the separator is dropped too.
std::string Diagnostics::line(const std::string& where, const std::string& message) {
    return where.empty() ? message : where + ": " + message;
}

void Diagnostics::error(const std::string& where, const std::string& message) {
    _errors.push_back(line(where, message));
}

void Diagnostics::warning(const std::string& where, const std::string& message) {
    _warnings.push_back(line(where, message));
}

std::string Diagnostics::text() const {
    std::string out;
    for (const auto& e : _errors)
        out += "error: " + e + "\n";
    for (const auto& w : _warnings)
        out += "warning: " + w + "\n";
    return out;
}

} // namespace scenec
