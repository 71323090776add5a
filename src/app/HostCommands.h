#pragma once
// The game's side of the desktop host's probe: the names screens bind their members under
// (for `tap` paths and `dump tree`), the timeline each screen runs, and the host commands that
// need the game: "show FILE", "clock ...", "dump table|sounds|analytics", "give equip ...",
// "gateways FILE". On the phone nothing calls the probe, so installing them changes nothing there.

#include <ctime>
#include <string>
#include <vector>

class HostCommands {
public:
    // Registers the hooks; once per process (again is harmless). The host's seed also seeds
    // the SDK's minimal-standard generators, so a run's SDK values follow seed and clock.
    static void install();

    // The player tables "dump table" prints.
    static const std::vector<std::string>& playerTables();

    // "clock fixed EPOCH": from now on GameClock reads EPOCH plus the game time the host has
    // run since, plus the jumps; "clock real": the C library's clock plus the jumps;
    // "clock +SECONDS", "clock at EPOCH": jumps; "clock zone ZONE": local time in that zone.
    // The SDK's wall clock reads the same clock (with its fraction), so its stamps, time-outs
    // and expiries move with the game's.
    static bool clock(const std::vector<std::string>& words, std::string& out);
    static bool show(const std::vector<std::string>& words, std::string& out);
    static bool dump(const std::vector<std::string>& words, std::string& out);
    // "give equip EQUIPID [RARITY]": one owned item at level 1 (rarity 1 unless given), as a
    // crate would add it.
    static bool give(const std::vector<std::string>& words, std::string& out);
    // "gateways FILE": the SDK reads its gateway addresses from FILE before the packaged ones.
    static bool gateways(const std::vector<std::string>& words, std::string& out);
};
