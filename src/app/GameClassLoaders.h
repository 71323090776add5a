#pragma once
// The game's 54 screen classes and their loaders, in the order the start of the game registers
// them (registerNodeLoaderLibrary keeps the first loader of a name, so the order matters).

#include <vector>

#include "ui/WqClassLoader.h"

// New loaders (autoreleased) for every screen class, under the names the scene files use.
std::vector<WqClassLoader> gameClassLoaders();
