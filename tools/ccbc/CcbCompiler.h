#pragma once
// JSON scene sources to ".ccbi" documents and back (the source form is in README.md).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ccb/Document.h"

namespace ccbc {

class CcbCompiler {
public:
    // Builds the document of a JSON source; false with messages ("where: what") on errors.
    static bool compile(const std::string& jsonText, engine::ccb::Document& out,
                        std::vector<std::string>& errors);
    // The same, encoded.
    static bool compileToBytes(const std::string& jsonText, std::vector<uint8_t>& out,
                               std::vector<std::string>& errors);
    // The source form of a document (what compile reads back to the same document).
    static std::string dump(const engine::ccb::Document& document);
};

} // namespace ccbc
