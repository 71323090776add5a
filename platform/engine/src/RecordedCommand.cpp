/*
 * Counts a recorded command's vertices, four per quad, including its direct draws.
 */
#include "engine/RecordedCommand.h"

namespace engine {

size_t RecordedCommand::vertexCount() const {
    size_t n = quads.size() * 4 + vertices.size();
    for (const RecordedDraw& d : draws)
        n += d.vertices.size();
    return n;
}

} // namespace engine
