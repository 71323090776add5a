/*
 * Turns bank text into a list of events, and such a list back into text. The reader splits each
 * line into words, wants the header before the first event and stops at the first bad line. A loop
 * is a negative duration in memory and the word "loop" in text.
 */
#include "soundengine/BankFile.h"

#include <cstdlib>
#include <sstream>

#include "numbertext/NumberText.h"

namespace soundengine {

namespace {
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}
} // namespace

// On failure events keeps the entries read before the bad line; error is written only then.
bool parseBankFile(const std::string& text, std::vector<BankEvent>& events, std::string& error) {
    events.clear();
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    bool header = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> w = words(line);
        // No word is empty, so w[0][0] exists; an indented '#' also starts a comment.
        if (w.empty() || w[0][0] == '#') continue;
        if (!header) {
            if (w.size() != 2 || w[0] != "soundbank" || w[1] != "1") {
                error = "line " + std::to_string(lineNumber) + ": not a sound bank";
                return false;
            }
            header = true;
            continue;
        }
        if (w[0] != "event" || w.size() != 3) {
            error = "line " + std::to_string(lineNumber) + ": expected: event <name> <seconds|loop>";
            return false;
        }
        BankEvent e;
        e.name = w[1];
        if (w[2] == "loop") {
            e.duration = -1;
        } else {
            // The negated test also rejects "nan", which whole accepts; "-1" fails too, so only
            // "loop" gives a negative duration.
            if (numbertext::whole(w[2], e.duration) != numbertext::Read::ok || !(e.duration >= 0)) {
                error = "line " + std::to_string(lineNumber) + ": bad duration \"" + w[2] + "\"";
                return false;
            }
        }
        events.push_back(e);
    }
    if (!header) {
        error = "empty file";
        return false;
    }
    return true;
}

std::string writeBankFile(const std::vector<BankEvent>& events) {
    std::ostringstream out;
    out << "soundbank 1\n";
    for (const auto& e : events) {
        out << "event " << e.name << ' ';
        // A duration of 0 is written as a number.
        if (e.loops())
            out << "loop";
        else
            out << e.duration;
        out << '\n';
    }
    return out.str();
}

} // namespace soundengine
