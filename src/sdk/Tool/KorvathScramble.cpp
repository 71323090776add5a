#include "sdk/Tool/KorvathScramble.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "engine/Base64.h"
#include "engine/ZipUtils.h"

namespace {

// The bytes up to the first NUL.
size_t cLength(const std::string& text) {
    return std::strlen(text.c_str());
}

const uint8_t* bytesOf(const std::string& text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

void toUrlSafe(std::string& text) {
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
}

void fromUrlSafe(std::string& text) {
    for (char& c : text) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
    }
}

} // namespace

std::vector<uint8_t> KorvathScramble::gzip(const std::string& text) {
    const size_t length = cLength(text);
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // Window bits 31: a 32 KB window with a gzip header and trailer.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        std::printf("no enough memory!\n");
        return {};
    }
    const uLong bound = deflateBound(&stream, static_cast<uLong>(length));
    std::vector<uint8_t> out;
    try {
        out.assign(bound, 0);
    } catch (const std::bad_alloc&) {
        deflateEnd(&stream);
        std::printf("no enough memory!\n");
        return {};
    }
    stream.next_in = const_cast<Bytef*>(bytesOf(text));
    stream.avail_in = static_cast<uInt>(length);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(bound);
    while (stream.avail_in != 0 && stream.total_out < bound) {
        if (deflate(&stream, Z_NO_FLUSH) != Z_OK) break;
    }
    for (;;) {
        const int rc = deflate(&stream, Z_FINISH);
        if (rc == Z_STREAM_END || rc != Z_OK) break;
    }
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

void KorvathScramble::swapNeighbours(std::string& text) {
    for (size_t i = 1; i < text.size(); i += 2)
        std::swap(text[i - 1], text[i]);
}

std::string KorvathScramble::scramble(const std::string& text, const std::function<char()>& filler) {
    std::string base64 = engine::Base64::encode(gzip(text));
    if (base64.empty()) return std::string();
    swapNeighbours(base64);
    std::string out;
    out.reserve(base64.size() + base64.size() / 10 + 1);
    for (size_t i = 0; i < base64.size(); ++i) {
        if (i % 10 == 0) out += filler();
        out += base64[i];
    }
    toUrlSafe(out);
    return out;
}

std::string KorvathScramble::unscramble(const std::string& text) {
    if (text.empty()) return std::string();
    std::string base64;
    base64.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (i % 11 == 0) continue; // a filler
        base64 += text[i];
    }
    fromUrlSafe(base64);
    swapNeighbours(base64);
    std::vector<uint8_t> compressed;
    if (!engine::Base64::decode(base64, compressed) || compressed.empty()) return std::string();
    return inflate(compressed.data(), compressed.size());
}

std::string KorvathScramble::compress(const std::string& text) {
    const uLong length = static_cast<uLong>(cLength(text));
    uLongf size = compressBound(length);
    std::vector<uint8_t> out;
    try {
        out.assign(size, 0);
    } catch (const std::bad_alloc&) {
        std::printf("no enough memory!\n");
        return std::string();
    }
    if (::compress(out.data(), &size, bytesOf(text), length) != Z_OK) {
        std::printf("compress failed!\n");
        return std::string();
    }
    out.resize(size);
    std::string base64 = engine::Base64::encode(out);
    toUrlSafe(base64);
    return base64;
}

std::string KorvathScramble::decompress(const std::string& text) {
    if (text.empty()) return std::string();
    std::string base64 = text;
    fromUrlSafe(base64);
    std::vector<uint8_t> compressed;
    if (!engine::Base64::decode(base64, compressed) || compressed.empty()) return std::string();
    return inflate(compressed.data(), compressed.size());
}

std::string KorvathScramble::inflate(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out;
    try {
        if (!engine::ZipUtils::inflateMemory(data, size, out)) return std::string();
    } catch (const std::bad_alloc&) {
        std::printf("no enough memory!\n");
        return std::string();
    }
    return std::string(out.begin(), out.end());
}
