/*
 * Feeds small PNG and WebP pictures to the image decoder and checks the RGBA bytes, the alpha
 * flag, the premultiplying and the reasons given for refusals. Most PNGs are assembled in memory,
 * chunk by chunk, so each test states its exact input bytes; the others are read from fixture
 * files. Refused pictures are also measured by how far they raise the process's peak memory, which
 * can only grow and is therefore compared before and after each decode.
 */
#include <sys/resource.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Image.h"

using engine::Image;

namespace {

// A missing file gives an empty vector and no error, so callers check for emptiness before
// decoding; otherwise a refusal test would pass on no data at all.
std::vector<uint8_t> readFixture(const std::string& relative) {
    std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/tests/platform/engine/fuzz/" + relative,
                     std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// PNG stores numbers with the highest byte first: 300 is written as 00 00 01 2C.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data, hence the
// joined body. An empty IEND therefore has length 0 and a checksum over its four letters. The type
// must have at least four characters.
void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putU32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putU32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

struct Chunk {
    const char* type;
    std::vector<uint8_t> data;
};

// A PNG written by hand, so that colour types the engine's own encoder never writes can be read:
// rows are the filtered scanlines' bytes without their filter byte (filter 0 is added).
std::vector<uint8_t> makePng(int w, int h, int depth, int colour,
                             const std::vector<std::vector<uint8_t>>& rows,
                             const std::vector<Chunk>& before = {}) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    putU32(ihdr, static_cast<uint32_t>(w));
    putU32(ihdr, static_cast<uint32_t>(h));
    // The three zeros select deflate compression, the standard filter set and no interlacing.
    ihdr.insert(ihdr.end(), {static_cast<uint8_t>(depth), static_cast<uint8_t>(colour), 0, 0, 0});
    putChunk(png, "IHDR", ihdr);
    // Extra chunks go between IHDR and IDAT, where a palette and its transparency have to stand,
    // in the order given.
    for (const Chunk& c : before)
        putChunk(png, c.type, c.data);
    std::vector<uint8_t> raw;
    // Rows are not checked against the width and height, so a caller can declare a size without
    // supplying any pixels.
    for (const auto& row : rows) {
        raw.push_back(0);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    // compressBound gives the worst case. compress then overwrites the variable with the size
    // really used, to which the buffer is cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});
    return png;
}

// The process's peak resident size so far.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in kilobytes. It is a high-water mark and does not fall when memory is
    // freed.
    return usage.ru_maxrss;
}

} // namespace

TEST(ImageDecode, EveryPngColourTypeReadsAsRgba) {
    struct Case {
        const char* name;
        std::vector<uint8_t> png;
        std::vector<uint8_t> rgba; // straight colours, premultiplying turned off
        bool alpha;
    };
    // Two entries of three bytes: entry 0 is red, entry 1 is blue.
    const std::vector<uint8_t> palette = {255, 0, 0, 0, 0, 255};
    // The 1-bit row 0xa0 is 1010 0000, so its three pixels are white, black, white. The palette
    // row picks entry 1, blue with alpha 64, then entry 0, red with alpha 255. Samples of 16 bits
    // keep their high byte: 0x1234 becomes 0x12.
    const Case cases[] = {
        {"grey 8 bits", makePng(2, 1, 8, 0, {{0, 200}}), {0, 0, 0, 255, 200, 200, 200, 255}, false},
        {"grey 1 bit",
         makePng(3, 1, 1, 0, {{0xa0}}),
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255},
         false},
        {"grey and alpha", makePng(1, 1, 8, 4, {{90, 30}}), {90, 90, 90, 30}, true},
        {"palette with transparency",
         makePng(2, 1, 8, 3, {{1, 0}}, {{"PLTE", palette}, {"tRNS", {255, 64}}}),
         {0, 0, 255, 64, 255, 0, 0, 255},
         true},
        {"colour 16 bits",
         makePng(1, 1, 16, 2, {{0x12, 0x34, 0xab, 0xcd, 0xff, 0x00}}),
         {0x12, 0xab, 0xff, 255},
         false},
        {"colour and alpha",
         makePng(1, 2, 8, 6, {{1, 2, 3, 4}, {5, 6, 7, 8}}),
         {1, 2, 3, 4, 5, 6, 7, 8},
         true},
        {"text chunk skipped",
         makePng(1, 1, 8, 0, {{7}}, {{"tEXt", std::vector<uint8_t>(300, 'x')}}),
         {7, 7, 7, 255},
         false},
    };
    for (const Case& c : cases) {
        Image::Pixels pixels;
        std::string error;
        // The false turns premultiplying off; with it on, the blue palette pixel of alpha 64 would
        // read 0, 0, 64, 64.
        ASSERT_TRUE(Image::decode(c.png.data(), c.png.size(), pixels, false, &error))
            << c.name << ": " << error;
        EXPECT_EQ(pixels.rgba, c.rgba) << c.name;
        EXPECT_EQ(pixels.hasAlpha, c.alpha) << c.name;
    }
}

TEST(ImageDecode, DamagedPngsAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        std::vector<uint8_t> png;
        const char* reason;
    };
    std::vector<uint8_t> truncated =
        makePng(4, 4, 8, 6, std::vector<std::vector<uint8_t>>(4, std::vector<uint8_t>(16, 9)));
    // IEND takes 12 bytes, so the cut also removes the IDAT checksum and the last four bytes of
    // its compressed data.
    truncated.resize(truncated.size() - 20);
    const Case cases[] = {
        {"text chunk declaring 2 GB", readFixture("png/text-chunk-declaring-2gb.png"), "PNG: "},
        {"wider than any picture", makePng(Image::kMaxSide + 1, 1, 8, 0, {}), "PNG: "},
        {"cut short", truncated, "PNG: "},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.png.empty()) << c.name;
        const long peakBefore = peakKilobytes();
        Image::Pixels pixels;
        std::string error;
        EXPECT_FALSE(Image::decode(c.png.data(), c.png.size(), pixels, true, &error)) << c.name;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << c.name << ": " << error;
        EXPECT_TRUE(pixels.rgba.empty()) << c.name;
        // 87 bytes whose text chunk declares 2 GB once made the decoder take those 2 GB; a
        // refused picture costs no more than its few rows.
        EXPECT_LT(peakKilobytes() - peakBefore, 64 * 1024) << c.name;
    }
}

TEST(ImageDecode, LosslessWebpWhosePixelsCarryAlphaIsPremultipliedWhateverItsHeaderSays) {
    // The header's alpha hint is cleared; the second and third pixels have alpha 128 and 0.
    const std::vector<uint8_t> webp = readFixture("webp/lossless-alpha-not-in-header.webp");
    ASSERT_FALSE(webp.empty());
    Image::Pixels pixels;
    // The error text is optional; null is passed here.
    ASSERT_TRUE(Image::decode(webp.data(), webp.size(), pixels, true, nullptr));
    EXPECT_TRUE(pixels.hasAlpha);
    EXPECT_TRUE(pixels.premultiplied);
    // The expected colours are already multiplied: at alpha 128 a full 255 becomes 128, and at
    // alpha 0 all four bytes are zero.
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0, 255, 255, 255, 255};
    EXPECT_EQ(pixels.rgba, expected);
}

TEST(ImageDecode, PremultiplyingRoundsEachColourByItsAlphaAndLeavesOpaquePixelsAsTheyAre) {
    // Each colour becomes colour times alpha divided by 255, rounded to nearest. At alpha 128, 128
    // gives 64.25 and so 64, while 1 gives 0.502 and so 1. In the last row only the first four
    // bytes form a pixel; the three after it have no alpha and stay.
    struct Row {
        const char* name;
        std::vector<uint8_t> in, out;
    } rows[] = {
        {"opaque", {200, 100, 50, 255}, {200, 100, 50, 255}},
        {"transparent", {200, 100, 50, 0}, {0, 0, 0, 0}},
        {"half, rounded to nearest", {255, 128, 1, 128}, {128, 64, 1, 128}},
        {"almost opaque", {255, 254, 1, 254}, {254, 253, 1, 254}},
        {"a ragged tail is left alone", {10, 20, 30, 128, 40, 50, 60}, {5, 10, 15, 128, 40, 50, 60}},
    };
    for (Row& row : rows) {
        // Works in place, which is why the rows are not const.
        Image::premultiply(row.in);
        EXPECT_EQ(row.in, row.out) << row.name;
    }
}
