#pragma once
// The shared loader registry of the game's scene files: every screen class is registered once
// at start under the class name its scene files use, and every screen file is read through it.

#include <vector>

namespace engine {
class Node;
class Ref;
} // namespace engine

class NodeLoader;

// One scene-file class name and the loader that builds objects of that class.
struct WqClassLoader {
    const char* className;
    NodeLoader* nodeLoader;
};

// Creates the shared registry (with the default loaders) when there is none yet, then registers
// each loader under its name in list order. A name already present keeps its first loader.
void registerNodeLoaderLibrary(std::vector<WqClassLoader> loaders);

// Reads a scene file (".lumivex" appended when missing) over the shared registry with the
// given owner (none for screens that bind into themselves). Returns the root, autoreleased like
// every node the reader builds, or none when the file cannot be read.
engine::Node* loadFromCCB(const char* fileName, engine::Ref* owner);
