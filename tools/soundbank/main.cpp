// soundbank <source.soundbank> <output folder>
//
// Writes <name>.bnk (the sound engine's bank: its events with durations) and <name>.txt (the
// bank-info text: events, switch groups, switches, state groups, states and game parameters
// with their ids, each section ended by a blank line, lines ended by "\r\n"). The owner
// events of a group or parameter go in its last field, separated by commas.
//
// Source lines ('#' starts a comment):
//   event <name> <seconds|loop>
//   switchgroup <group> [owner,owner...]
//   switch <group> <switch>
//   stategroup <group> [owner,owner...]
//   state <group> <state>
//   parameter <name> [owner,owner...]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "soundengine/BankFile.h"
#include "soundengine/SoundEngine.h"

namespace {

// Compiles a line-based text source into a sound bank and a matching info text. main takes the
// bank name from the source file's name, parseSource sorts the lines into the lists of one Source,
// and both outputs are made from it: the bank from the events alone, the text from all the lists.
// Nothing is written unless the whole source parses. A wrong call returns 2, a failed read, parse
// or write 1.
struct Named {
    std::string name;
    std::string extra; // owners, or the group of a switch or state
};

// Each list keeps the order of the source lines, and the info text prints it in that order.
struct Source {
    std::vector<soundengine::BankEvent> events;
    std::vector<Named> switchGroups, switches, stateGroups, states, parameters;
};

// Stops at the first bad line. The entries read before it stay in source, so a caller must not use
// it after false.
bool parseSource(const std::string& path, Source& source) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "soundbank: cannot read " << path << "\n";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so the number in a message matches the line in
        // the file.
        ++number;
        // The cut is made wherever '#' stands, even inside a word, so names cannot contain it.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind, a, b, rest;
        if (!(words >> kind)) continue;
        // Words that are missing leave their strings empty, which the checks below rely on. A
        // filled rest means a fourth word, so an owner list must have no spaces: "walk, run" is
        // refused.
        words >> a >> b >> rest;
        auto fail = [&](const char* what) {
            std::cerr << path << ":" << number << ": " << what << "\n";
            return false;
        };
        if (!rest.empty()) return fail("too many words");
        if (kind == "event") {
            if (a.empty() || b.empty()) return fail("expected: event <name> <seconds|loop>");
            soundengine::BankEvent e;
            e.name = a;
            if (b == "loop") {
                // Marks an endless sound. Written negative durations are refused below, so -1 can
                // come only from "loop".
                e.duration = -1;
            } else {
                char* end = nullptr;
                e.duration = std::strtod(b.c_str(), &end);
                // strtod leaves end at the first character it could not use, so "1.5s" and plain
                // words fail here.
                if (*end || e.duration < 0) return fail("bad duration");
            }
            source.events.push_back(e);
        } else if (kind == "switchgroup" || kind == "stategroup" || kind == "parameter") {
            if (a.empty()) return fail("a name is missing");
            auto& list = kind == "switchgroup"  ? source.switchGroups
                         : kind == "stategroup" ? source.stateGroups
                                                : source.parameters;
            list.push_back({a, b});
        } else if (kind == "switch" || kind == "state") {
            // The source gives the group first, but Named holds the entry's own name first:
            // "switch surface grass" is stored as name "grass", extra "surface".
            if (a.empty() || b.empty()) return fail("expected: <switch|state> <group> <name>");
            (kind == "switch" ? source.switches : source.states).push_back({b, a});
        } else {
            return fail("unknown entry");
        }
    }
    return true;
}

std::string id(const std::string& name) {
    return std::to_string(soundengine::idFromName(name));
}

// Columns are separated by tabs, and runs of tabs stand for empty columns, so their number
// matters. An empty list drops its whole section, header and closing blank line included.
std::string bankInfo(const std::string& bankName, const Source& s) {
    const std::string nl = "\r\n";
    std::string out;
    out += "Soundbank\tID\tName\t\t\tPath\tNotes" + nl;
    out += "\t" + id(bankName) + "\t" + bankName + "\t\t\t" + bankName + ".bnk\t" + nl + nl;
    // For entries with an object path; extra, the owners, goes in the last column.
    auto objects = [&](const char* header, const char* folder, const std::vector<Named>& list) {
        if (list.empty()) return;
        out += std::string(header) + "\tID\tName\t\t\tObject Path\tNotes" + nl;
        for (const auto& n : list)
            out += "\t" + id(n.name) + "\t" + n.name + "\t\t\t\\" + folder + "\\Default Work Unit\\" +
                   n.name + "\t" + n.extra + nl;
        out += nl;
    };
    // For switches and states, where extra is the group and follows the name directly, with no
    // path.
    auto members = [&](const char* header, const char* groupTitle, const std::vector<Named>& list) {
        if (list.empty()) return;
        out += std::string(header) + "\tID\tName\t" + groupTitle + "\t\t\tNotes" + nl;
        for (const auto& n : list)
            out += "\t" + id(n.name) + "\t" + n.name + "\t" + n.extra + "\t\t\t" + nl;
        out += nl;
    };
    // Events are BankEvent rather than Named, so they cannot go through objects; the layout is the
    // same, with the notes left empty.
    if (!s.events.empty()) {
        out += "Event\tID\tName\t\t\tObject Path\tNotes" + nl;
        for (const auto& e : s.events)
            out += "\t" + id(e.name) + "\t" + e.name + "\t\t\t\\Events\\Default Work Unit\\" + e.name + "\t" +
                   nl;
        out += nl;
    }
    objects("Switch Group", "Switches", s.switchGroups);
    members("Switch", "Switch Group", s.switches);
    objects("State Group", "States", s.stateGroups);
    members("State", "State Group", s.states);
    objects("Game Parameter", "Game Parameters", s.parameters);
    return out;
}

bool writeFile(const std::string& path, const std::string& text) {
    // Binary mode keeps the bank's bytes and the "\r\n" ends as they are; text mode on Windows
    // would add another "\r".
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) std::cerr << "soundbank: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundbank <source.soundbank> <output folder>\n";
        return 2;
    }
    std::string source = argv[1];
    std::string outDir = argv[2];
    size_t slash = source.find_last_of('/');
    // The folder is cut off before the dot is looked for, so a dot in a folder name does no harm.
    // "sounds/battle.soundbank" gives "battle".
    std::string name = source.substr(slash == std::string::npos ? 0 : slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    Source s;
    if (!parseSource(source, s)) return 1;
    // An empty folder stays empty and means the current one; adding the slash would point to the
    // root.
    if (!outDir.empty() && outDir.back() != '/') outDir += '/';
    if (!writeFile(outDir + name + ".bnk", soundengine::writeBankFile(s.events))) return 1;
    if (!writeFile(outDir + name + ".txt", bankInfo(name, s))) return 1;
    return 0;
}
