#pragma once
// The converter's commands. Every conversion reads into a fresh particle node and writes from
// it, so the node's checks apply on the way. A command that fails leaves no output file and
// gives one line saying why.

#include <cstdint>
#include <string>
#include <vector>

namespace particlec {

class ParticleTool {
public:
    // JSON text to the binary form.
    static bool toBinary(const std::string& in, const std::string& out, std::string& error);
    // The binary form to compact JSON text, as the node writes it.
    static bool toJson(const std::string& in, const std::string& out, std::string& error);
    // A JSON file indented, or for a binary file each block (the settings, every module, the
    // renderer) with its offset and size and then its fields, each with offset and width.
    // A cut binary file lists what it holds and fails.
    static bool print(const std::string& file, bool binary, std::string& listing, std::string& error);

    static std::string listJson(const std::string& text, bool& ok, std::string& error);
    static std::string listBinary(const std::vector<uint8_t>& bytes, bool& ok, std::string& error);
};

} // namespace particlec
