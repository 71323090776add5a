#pragma once
// Encodes a Document as ".ccbi" bytes (for the scene compiler and tests).

#include <cstdint>
#include <vector>

#include "engine/ccb/Document.h"

namespace engine {
namespace ccb {

class DocumentWriter {
public:
    // The version field of the document is written as it stands; a zero version writes the
    // reader's own.
    static std::vector<uint8_t> write(const Document& document);
};

} // namespace ccb
} // namespace engine
