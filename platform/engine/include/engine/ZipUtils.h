#pragma once
// Inflation of compressed memory: the gzip and zlib streams that the engine's particle format
// embeds (base-64 encoded) for its pictures.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class ZipUtils {
public:
    static constexpr size_t kDefaultMaxOutput = 64u << 20;

    // Inflates one gzip or zlib stream (told apart by its header). False for a damaged or
    // incomplete stream, or one that inflates to more than maxOutput bytes; out is then empty.
    static bool inflateMemory(const uint8_t* data, size_t size, std::vector<uint8_t>& out,
                              size_t maxOutput = kDefaultMaxOutput);
    static bool isGZipBuffer(const uint8_t* data, size_t size) {
        return size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
    }
    // zlib compression (level 0-9, -1 the default), for tools and tests.
    static bool deflateMemory(const uint8_t* data, size_t size, std::vector<uint8_t>& out, bool gzip = false,
                              int level = -1);
};

} // namespace engine
