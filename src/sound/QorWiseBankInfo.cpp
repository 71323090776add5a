// The banks' info files: finding the banks, reading their names into per-bank tables, and the
// lookups in those tables.

#include <sstream>

#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include "base/TextPieces.h"
#include "sound/QorWise.h"

namespace {

// Turns the text file beside each bank into lookup tables keyed by name, one BankInfo per bank.
// The bank names come from listing the sound folder; each file is then read in three passes: lines
// sorted by section, lines parsed into descriptions, descriptions joined into the bank's maps. The
// search methods scan these tables bank by bank and stop at the first match, so readBankInfo has
// to run before they can find anything. Folders and bank names are kept in statics once found, and
// are looked for again while they are still empty.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// The text's leading decimal digits; none gives 0.
uint32_t leadingId(const std::string& text) {
    uint32_t id = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        id = id * 10 + static_cast<uint32_t>(c - '0');
    }
    return id;
}

// compare clamps the range to the text's length, so a text shorter than the prefix is simply
// unequal.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

struct SectionHeader {
    const char* first;
    const char* second;
    QorWise::TitleType type;
};
const SectionHeader kSectionHeaders[] = {
    {"Event", "ID", QorWise::TitleEvent},   {"Switch", "Group", QorWise::TitleSwitchGroup},
    {"Switch", "ID", QorWise::TitleSwitch}, {"State", "Group", QorWise::TitleStateGroup},
    {"State", "ID", QorWise::TitleState},   {"Game", "Parameter", QorWise::TitleGameParameter},
};

// Both of the first two words must match exactly, since "Switch" and "State" each open two kinds
// of section and only the second word tells them apart. Further column titles on the line are
// ignored.
QorWise::TitleType sectionOf(const std::string& line) {
    std::vector<std::string> w = words(line);
    if (w.size() < 2) return QorWise::TitleNone;
    for (const auto& header : kSectionHeaders)
        if (w[0] == header.first && w[1] == header.second) return header.type;
    return QorWise::TitleNone;
}

// Stands in for an index past the end, so a short line yields empty names and id 0 instead of an
// out-of-range read. The result refers into w or to the shared empty string, so it must not
// outlive w.
const std::string& wordAt(const std::vector<std::string>& w, size_t i) {
    static const std::string empty;
    return i < w.size() ? w[i] : empty;
}

} // namespace

std::string QorWise::getResourceDirFor_EngineIO_In_MAC_IOS() {
    if (s_engineIODir.empty()) {
        std::string path = engine::FileUtils::getInstance()->fullPathForFilename("Init.bnk");
        // Must equal the length of "/Init.bnk": "assets/sound/Init.bnk" has 21 characters and
        // keeps the first 12, "assets/sound".
        const size_t cut = 9; // "/Init.bnk"
        if (path.size() >= cut) path.erase(path.size() - cut);
        s_engineIODir = path;
    }
    engine::log("getResourceDirFor_EngineIO_In_MAC_IOS:%s", s_engineIODir.c_str());
    return s_engineIODir;
}

std::string QorWise::getResourceDirFor_WwiseIO() {
    if (s_wwiseIODir.empty()) {
        std::string dir = getResourceDirFor_EngineIO_In_MAC_IOS();
        // The asset manager is given a folder without the leading "assets": "assets/sound" becomes
        // "sound". The second test covers a folder that is just "assets", which becomes empty.
        if (startsWith(dir, "assets/")) dir.erase(0, 7);
        if (startsWith(dir, "assets")) dir.erase(0, 6);
        s_wwiseIODir = dir;
    }
    engine::log("getResourceDirForWwiseAndroidIO:%s", s_wwiseIODir.c_str());
    return s_wwiseIODir;
}

std::vector<std::string> QorWise::getAllBanksName() {
    if (!s_bankNames.empty()) return s_bankNames;
    std::string engineDir = getResourceDirFor_EngineIO_In_MAC_IOS() + "/";
    engine::AssetManager* assets = engine::AssetManager::getInstance();
    std::vector<std::string> files;
    // With no asset manager or a failed listing the names stay empty, and the next call tries
    // again.
    if (assets && assets->listDirectory(getResourceDirFor_WwiseIO(), files)) {
        for (std::string name : files) {
            // Only names containing ".bnk" count, which leaves out the .txt files. A listed
            // "assets/sound/Music.bnk" loses its extension and then its folder, leaving "Music".
            size_t ext = name.find(".bnk");
            if (ext == std::string::npos) continue;
            name.erase(ext, 4);
            size_t dir = name.find(engineDir);
            if (dir != std::string::npos) name.erase(dir, engineDir.size());
            s_bankNames.push_back(name);
        }
    }
    return s_bankNames;
}

// Changes text itself: everything from the first carriage return on is cut off. Pieces are
// appended to what the vector already holds, and empty ones are dropped, so an index counts
// non-empty fields only: "\t7\tPitch" cut at tabs gives "7" at 0 and "Pitch" at 1.
void QorWise::splitSTDString(std::string& text, char separator, std::vector<std::string>& pieces) {
    size_t cr = text.find('\r');
    if (cr != std::string::npos) text.erase(cr);
    textpieces::cutAtAny(text, std::string(1, separator), [&pieces](std::string piece) {
        if (!piece.empty()) pieces.push_back(std::move(piece));
    });
}

int QorWise::readBankInfo() {
    for (const std::string& bankName : getAllBanksName()) {
        // Init is a bank name in the listing, but no table is built for it.
        if (bankName == "Init") continue;
        getResourceDirFor_EngineIO_In_MAC_IOS();
        readOneBankInfo(bankName, engine::FileUtils::getInstance()->getStringFromFile(bankName + ".txt"));
    }
    return 0;
}

void QorWise::readOneBankInfo(const std::string& bankName, const std::string& text) {
    // The section state belongs to this file: a file that ends inside a section must not make
    // the next bank's lines data of it.
    TitleType section = TitleNone;
    // Indexed by TitleType, so the size must stay one above the largest section value. Slot 0
    // stays empty because lines are stored only inside a section.
    std::vector<std::string> lines[7];
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (section == TitleNone) {
            // The title line only selects the section and is not stored as data. Lines outside a
            // section that match no title are skipped.
            section = sectionOf(line);
            continue;
        }
        // A blank line ends the section, whether the file ends its lines with "\r\n" or "\n".
        if (line.empty() || line == "\r") {
            section = TitleNone;
            continue;
        }
        lines[section].push_back(line);
    }

    std::vector<EventDescription> events;
    for (const auto& l : lines[TitleEvent]) {
        auto w = words(l);
        // Word 0 is the id and word 1 the name, the reverse of the order of EventDescription's
        // fields. Splitting on white space also removes a trailing carriage return.
        events.push_back({wordAt(w, 1), leadingId(wordAt(w, 0)), bankName});
    }
    std::vector<SwitchDescription> switches;
    for (const auto& l : lines[TitleSwitch]) {
        auto w = words(l);
        // Word 2 names the group; the joins below rely on it matching the group's own name
        // exactly.
        switches.push_back({leadingId(wordAt(w, 0)), wordAt(w, 1), wordAt(w, 2)});
    }
    std::vector<StateDescription> states;
    for (const auto& l : lines[TitleState]) {
        auto w = words(l);
        states.push_back({leadingId(wordAt(w, 0)), wordAt(w, 1), wordAt(w, 2)});
    }
    // Group and parameter lines: TAB-separated fields, the owner events in field 3.
    struct Fields {
        uint32_t id;
        std::string name;
        std::vector<std::string> owners;
    };
    auto fieldsOf = [this](const std::string& l) {
        // splitSTDString cuts its argument in place, so it works on a copy; the owners field below
        // is copied for the same reason.
        std::string copy = l;
        std::vector<std::string> f;
        splitSTDString(copy, '\t', f);
        Fields out{leadingId(wordAt(f, 0)), wordAt(f, 1), {}};
        std::string owners = wordAt(f, 3);
        splitSTDString(owners, ',', out.owners);
        return out;
    };
    std::vector<SwitchGroupDescription> switchGroups;
    for (const auto& l : lines[TitleSwitchGroup]) {
        Fields f = fieldsOf(l);
        switchGroups.push_back({f.id, f.name, f.owners});
    }
    std::vector<StateGroupDescription> stateGroups;
    for (const auto& l : lines[TitleStateGroup]) {
        Fields f = fieldsOf(l);
        stateGroups.push_back({f.id, f.name, f.owners});
    }
    std::vector<ParamDescription> params;
    for (const auto& l : lines[TitleGameParameter]) {
        Fields f = fieldsOf(l);
        params.push_back({f.id, f.name, f.owners});
    }

    // The file names the group on each switch and the events on each group. These maps turn both
    // relations round, so that each table entry can be filled in one step: a group "Surface" with
    // owners "Step,Land" is added to the sets of both Step and Land.
    std::unordered_map<std::string, std::set<std::string>> switchesOfGroup, statesOfGroup;
    for (const auto& s : switches)
        switchesOfGroup[s.groupName].insert(s.name);
    for (const auto& s : states)
        statesOfGroup[s.groupName].insert(s.name);
    std::unordered_map<std::string, std::set<std::string>> switchGroupsOfEvent, stateGroupsOfEvent,
        paramsOfEvent;
    for (const auto& g : switchGroups)
        for (const auto& owner : g.owners)
            switchGroupsOfEvent[owner].insert(g.name);
    for (const auto& g : stateGroups)
        for (const auto& owner : g.owners)
            stateGroupsOfEvent[owner].insert(g.name);
    for (const auto& p : params)
        for (const auto& owner : p.owners)
            paramsOfEvent[owner].insert(p.name);

    // A fresh BankInfo replaces any earlier one, so reading a bank again does not mix old and new
    // names. Pointers to the bank's old entries, such as those from searchEventByID, are invalid
    // afterwards.
    BankInfo& bank = m_bankTable[bankName] = BankInfo{};
    bank.bankName = bankName;
    bank.bankFileName = bankName + ".bnk";
    for (const auto& g : switchGroups) {
        SwitchGroupInfo& info = bank.switchGroups[g.name] = SwitchGroupInfo{};
        // A group that no switch names gets an empty set here, because operator[] adds the missing
        // key.
        info.switches = switchesOfGroup[g.name];
        info.id = g.id;
        info.name = g.name;
        info.ownerEvents = g.owners;
    }
    for (const auto& g : stateGroups) {
        StateGroupInfo& info = bank.stateGroups[g.name] = StateGroupInfo{};
        info.states = statesOfGroup[g.name];
        info.id = g.id;
        info.name = g.name;
        info.ownerEvents = g.owners;
    }
    // emplace keeps the first entry when a name occurs twice: a switch "On" in two groups is found
    // under the group listed first, although both groups list it. The assignments used for groups,
    // parameters and events keep the last one instead.
    for (const auto& s : switches)
        bank.switches.emplace(s.name, SwitchInfo{s.id, s.name, s.groupName});
    for (const auto& s : states)
        bank.states.emplace(s.name, StateInfo{s.id, s.name, s.groupName});
    for (const auto& p : params)
        bank.parameters[p.name] = ParamInfo{p.id, p.name, p.owners};
    for (const auto& e : events) {
        EventInfo& info = bank.events[e.name] = EventInfo{};
        info.switchGroups = switchGroupsOfEvent[e.name];
        info.stateGroups = stateGroupsOfEvent[e.name];
        info.parameters = paramsOfEvent[e.name];
        info.name = e.name;
        info.id = e.id;
        info.bankName = e.bankName;
    }
}

int QorWise::verifyBankInfo() {
    for (auto& bank : m_bankTable)
        verifyOwnerEventsExist(bank.second);
    return 1;
}

void QorWise::verifyOwnerEventsExist(BankInfo& bank) {
    // An owner event the bank does not hold is left as it is: setting its group then posts
    // nothing.
    size_t missing = 0;
    // Owners are looked up in this bank alone; an event held only by another bank counts as
    // missing.
    auto check = [&](const std::vector<std::string>& owners) {
        for (const auto& owner : owners)
            if (!bank.events.count(owner)) ++missing;
    };
    for (const auto& g : bank.stateGroups)
        check(g.second.ownerEvents);
    for (const auto& g : bank.switchGroups)
        check(g.second.ownerEvents);
    for (const auto& p : bank.parameters)
        check(p.second.ownerEvents);
    (void)missing;
}

// Returns 1 and fills the outputs from the first bank that holds the switch, or returns 0 and
// leaves them untouched. Bank order is that of an unordered map, so a name used in several banks
// may resolve to any of them.
int QorWise::searchSwitch(const std::string& switchName, std::string& ownerEvent, std::string& groupName,
                          std::string& third) {
    for (const auto& entry : m_bankTable) {
        const BankInfo& bank = entry.second;
        auto sw = bank.switches.find(switchName);
        if (sw == bank.switches.end()) continue;
        groupName = sw->second.groupName;
        auto group = bank.switchGroups.find(groupName);
        // Only the first owner is reported, even if the group lists several. It is empty when the
        // bank lacks the group or the group has no owners.
        ownerEvent = group == bank.switchGroups.end() || group->second.ownerEvents.empty()
                         ? std::string()
                         : group->second.ownerEvents.front();
        third.clear();
        return 1;
    }
    return 0;
}

// Works like searchSwitch but also reports the bank, which postEventByState needs for loading. On
// 0 the outputs keep their values, so a caller that ignores the result must pass empty strings.
int QorWise::searchState(const std::string& stateName, std::string& ownerEvent, std::string& groupName,
                         std::string& bankName, std::string& fourth) {
    for (const auto& entry : m_bankTable) {
        const BankInfo& bank = entry.second;
        auto st = bank.states.find(stateName);
        if (st == bank.states.end()) continue;
        groupName = st->second.groupName;
        auto group = bank.stateGroups.find(groupName);
        ownerEvent = group == bank.stateGroups.end() || group->second.ownerEvents.empty()
                         ? std::string()
                         : group->second.ownerEvents.front();
        bankName = bank.bankName;
        fourth.clear();
        return 1;
    }
    return 0;
}

int QorWise::searchParameter(const std::string& parameterName, std::string& ownerEvent) {
    for (const auto& entry : m_bankTable) {
        auto p = entry.second.parameters.find(parameterName);
        if (p == entry.second.parameters.end()) continue;
        // A parameter without owners is still found: the result is 1 with an empty ownerEvent.
        ownerEvent = p->second.ownerEvents.empty() ? std::string() : p->second.ownerEvents.front();
        return 1;
    }
    return 0;
}

// The tables are keyed by name, so an id needs a walk through the events of the banks. The result
// is 5 when found and 4 when not, so it cannot be tested as a truth value; test the pointer or
// compare the code. The pointer leads into the bank table itself.
int QorWise::searchEventByID(uint32_t eventId, EventInfo*& event) {
    for (auto& bank : m_bankTable) {
        for (auto& e : bank.second.events) {
            if (e.second.id == eventId) {
                event = &e.second;
                return 5;
            }
        }
    }
    event = nullptr;
    return 4;
}
