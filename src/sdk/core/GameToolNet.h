#pragma once
// The SDK layer's second HTTP transport, for the statistics gateways. Here: its random numbers
// and texts, its own form of the keyless payload scramble (fillers from a-z, A-Z and 0-9; the
// same steps as KorvathTool's, so either class undoes the other's) and its gzip routines.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/Tool/KorvathMinStd.h"

class KorvathRelaunch;

class GameToolNet {
public:
    // Created on the first call (seeding its minimal-standard generator and the C library's
    // 48-bit one), never freed.
    static GameToolNet* getInstance();

    // As KorvathTool's: min + lrand48() mod (max - min + 1), and the minimal-standard draw.
    static int randomInt(int min, int max);
    int randomIntEx(int min, int max);
    // length characters of "a-z A-Z 0-9", each by randomInt(0, 61).
    std::string randomString(int length);

    std::string encrypt(const std::string& text);
    std::string decrypt(const std::string& text);

    // The gzip stream of the text (up to its first NUL), as bytes and as a text.
    std::vector<uint8_t> zip(const std::string& text);
    std::string gzip(const std::string& text);
    // The text (up to its first NUL) inflated, zlib or gzip header detected; empty on failure.
    std::string UnGzip(const std::string& text);

private:
    friend class KorvathRelaunch;
    GameToolNet();
    void seed();

    KorvathMinStd _random;
};

// Inflates one gzip stream at once into the destination (at most destinationLength bytes) and
// returns zlib's result (Z_STREAM_END, 1, when the stream ended).
int gzDecompress(const char* source, size_t sourceLength, char* destination, size_t destinationLength);
