#pragma once
// What a scene file must satisfy before the compiler writes it (and what `scenec check` reports
// on a binary file): version 2; every string index inside the table; every property and
// keyframe value in the alternative its property type reads; sequence ids unique, and every
// chained, autoplayed or animated sequence id naming one of them (or -1 where none is meant);
// every sound name ending in a dot and a three-character extension, which the player cuts off.

#include <string>
#include <vector>

#include "Diagnostics.h"
#include "scene/LumivexInfo.pb.h"

namespace scenec {

struct SubSceneRef {
    std::string where; // place of the property in the scene
    std::string name;  // file name as stored
};

class SceneChecker {
public:
    static void check(const LumivexInfo::QorFile& file, Diagnostics& diag);

    // The sub-scene files the file's nodes name (properties of type QORFile), in tree order.
    // Entries whose index is outside the table are skipped (check reports them).
    static std::vector<SubSceneRef> subScenes(const LumivexInfo::QorFile& file);

    // True for a sound name the player can cut to an event name: at least one character, a
    // dot, then three letters or digits.
    static bool hasSoundExtension(const std::string& name);
};

} // namespace scenec
