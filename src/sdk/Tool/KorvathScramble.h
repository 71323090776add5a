#pragma once
// The steps of the SDK's keyless payload scramble, shared by KorvathTool and GameToolNet (which
// differ only in their filler characters): gzip, Base64, neighbours swapped, a filler before
// every tenth character, "-" and "_" for "+" and "/". It only keeps payloads from being read at
// a glance; anyone can undo it. The output must not change by a single bit: stored values and
// the gateways read it.
//
// Texts are byte strings; the compressing steps read their input up to its first NUL byte.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class KorvathScramble {
public:
    // The gzip stream of the text (default level, 32 KB window, memory level 8); empty when no
    // stream or buffer could be had ("no enough memory!" on the standard output).
    static std::vector<uint8_t> gzip(const std::string& text);

    // gzip, Base64, swap, fillers (each from filler()), URL-safe characters. Empty when the
    // compressed stream gives no Base64 text.
    static std::string scramble(const std::string& text, const std::function<char()>& filler);
    // Undoes scramble; empty text for anything that is not a scramble.
    static std::string unscramble(const std::string& text);

    // zlib (default level), Base64, URL-safe characters; empty after a zlib failure
    // ("compress failed!" on the standard output).
    static std::string compress(const std::string& text);
    static std::string decompress(const std::string& text);

    // A zlib or gzip stream (told apart by its header) inflated under the engine's output cap;
    // empty when it does not inflate.
    static std::string inflate(const uint8_t* data, size_t size);

    // Exchanges text[i - 1] and text[i] for i = 1, 3, 5, ... (its own inverse).
    static void swapNeighbours(std::string& text);
};
