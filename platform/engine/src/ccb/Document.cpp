/*
 * Maps a text to its first index in strings by linear search, appending it when absent, so
 * existing indices stay valid.
 */
#include "engine/ccb/Document.h"

#include <algorithm>

namespace engine {
namespace ccb {

uint32_t Document::intern(const std::string& text) {
    auto it = std::find(strings.begin(), strings.end(), text);
    if (it != strings.end()) return static_cast<uint32_t>(it - strings.begin());
    strings.push_back(text);
    return static_cast<uint32_t>(strings.size() - 1);
}

} // namespace ccb
} // namespace engine
