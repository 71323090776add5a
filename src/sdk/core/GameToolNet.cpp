#include "sdk/core/GameToolNet.h"

#include <zlib.h>

#include <cstring>
#include <limits>

#include "sdk/Tool/KorvathScramble.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathSystem.h"

namespace {
constexpr const char* kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
} // namespace

GameToolNet::GameToolNet() {
    seed();
}

void GameToolNet::seed() {
    _random.state = KorvathSystem::minStdSeed(this);
    KorvathSystem::seedLrand48();
}

GameToolNet* GameToolNet::getInstance() {
    static GameToolNet* instance = new GameToolNet(); // lives as long as the process
    return instance;
}

int GameToolNet::randomInt(int min, int max) {
    return KorvathTool::randomInt(min, max);
}

int GameToolNet::randomIntEx(int min, int max) {
    return _random.between(min, max);
}

std::string GameToolNet::randomString(int length) {
    std::string out;
    for (int i = 0; i < length; ++i)
        out += kAlphabet[randomInt(0, 61)];
    return out;
}

std::string GameToolNet::encrypt(const std::string& text) {
    return KorvathScramble::scramble(text, [this] { return randomString(1)[0]; });
}

std::string GameToolNet::decrypt(const std::string& text) {
    return KorvathScramble::unscramble(text);
}

std::vector<uint8_t> GameToolNet::zip(const std::string& text) {
    return KorvathScramble::gzip(text);
}

std::string GameToolNet::gzip(const std::string& text) {
    const std::vector<uint8_t> bytes = KorvathScramble::gzip(text);
    return std::string(bytes.begin(), bytes.end());
}

std::string GameToolNet::UnGzip(const std::string& text) {
    return KorvathScramble::inflate(reinterpret_cast<const uint8_t*>(text.data()), std::strlen(text.c_str()));
}

int gzDecompress(const char* source, size_t sourceLength, char* destination, size_t destinationLength) {
    if (!source || !destination) return Z_STREAM_ERROR;
    constexpr size_t kMax = std::numeric_limits<uInt>::max();
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // Window bits 31: gzip streams only.
    int rc = inflateInit2(&stream, 31);
    if (rc != Z_OK) return rc;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(source));
    stream.avail_in = static_cast<uInt>(sourceLength < kMax ? sourceLength : kMax);
    stream.next_out = reinterpret_cast<Bytef*>(destination);
    stream.avail_out = static_cast<uInt>(destinationLength < kMax ? destinationLength : kMax);
    rc = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return rc;
}
