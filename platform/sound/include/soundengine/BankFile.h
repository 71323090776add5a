#pragma once
// The bank file format of this sound engine: text, one entry a line.
//
//   soundbank 1
//   # a comment
//   event <name> <duration in seconds, or "loop">
//
// Blank lines and lines starting with '#' are skipped; "\r\n" line ends are accepted. A
// looping event plays until it is stopped.

#include <string>
#include <vector>

namespace soundengine {

struct BankEvent {
    std::string name;
    double duration = 0; // seconds; below 0 loops
    bool loops() const { return duration < 0; }
};

// False (with a message naming the line) when the text is not a bank.
bool parseBankFile(const std::string& text, std::vector<BankEvent>& events, std::string& error);
std::string writeBankFile(const std::vector<BankEvent>& events);

} // namespace soundengine
