#pragma once
// What the SDK may write into the engine's writable folder. Downloads and unpacked archives
// land there, named by servers and archives; the folder also holds the files the system keeps
// for itself (the settings store, the game and statistics databases, the gateway settings, the
// Java side's store, the analytics log) and their copies and journals, which nothing fetched
// may ever replace.

#include <string>
#include <vector>

class KorvathWritableFolder {
public:
    // The names the system keeps at the top of the writable folder. A name that begins with
    // one of them followed by "." or "-" is one of its copies or journals
    // ("UserDefault.txt.bak", "PlaneDB.db-journal").
    static const std::vector<std::string>& ownFileNames();

    // Whether the path, made plain and with the links on disk followed, lies inside the
    // writable folder (the folder itself does not count).
    static bool isInside(const std::string& path);
    // Whether the path, resolved as above, is inside the writable folder and is, or lies
    // under, one of the system's own files there.
    static bool isOwnFile(const std::string& path);
    // Whether a first path part names one of the system's own files or their copies.
    static bool isOwnName(const std::string& name);
};
