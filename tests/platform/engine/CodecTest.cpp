/*
 * Valid and malformed inputs go through Base64, ZipUtils and the image path, and both the returned
 * flag and the bytes left in the output vector are checked. The first two tests take one codec
 * each. The last chains them, from pixels to PNG to gzip to text and back, and ends in the shared
 * TextureCache.
 */
#include <string>
#include <vector>

#include "support/ResourceFixture.h"

using namespace engine;

namespace {
std::vector<uint8_t> bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}
} // namespace

TEST(Base64, DecodesTheStandardAlphabetSkippingWhitespace) {
    struct Case {
        const char* name;
        const char* text;
        bool ok;
        const char* decoded;
    };
    // "+/8=" reaches the two last digits of the alphabet: 62, 63 and 60 are 111110 111111 111100,
    // whose first sixteen bits are the bytes fb ff.
    const Case cases[] = {
        {"padded", "aGVsbG8=", true, "hello"},
        {"unpadded", "aGVsbG8", true, "hello"},
        {"line breaks", "aG\nVs\r\n\tbG8=\n", true, "hello"},
        {"plus and slash", "+/8=", true, "\xfb\xff"},
        {"empty", "", true, ""},
        {"foreign character", "aGV*bG8=", false, ""},
        {"url alphabet", "-_8=", false, ""},
        {"digit after padding", "aA==aA==", false, ""},
        {"dangling digit", "aGVsb", false, ""},
    };
    for (const auto& c : cases) {
        // The stale byte shows that decode replaces old content: the failing rows and the empty
        // row expect an empty result, not a leftover 1.
        std::vector<uint8_t> out{1};
        EXPECT_EQ(Base64::decode(c.text, out), c.ok) << c.name;
        EXPECT_EQ(std::string(out.begin(), out.end()), c.decoded) << c.name;
    }
    EXPECT_EQ(Base64::encode(bytes("hello")), "aGVsbG8=");
    EXPECT_EQ(Base64::encode(bytes("\xfb\xff")), "+/8=");
}

TEST(ZipUtils, InflatesGzipAndZlibStreamsAndRejectsBrokenOnes) {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "particle " + std::to_string(i) + "\n";
    for (bool gzip : {false, true}) {
        SCOPED_TRACE(gzip ? "gzip" : "zlib");
        std::vector<uint8_t> packed, out;
        ASSERT_TRUE(ZipUtils::deflateMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                            packed, gzip));
        EXPECT_EQ(ZipUtils::isGZipBuffer(packed.data(), packed.size()), gzip);
        ASSERT_TRUE(ZipUtils::inflateMemory(packed.data(), packed.size(), out));
        EXPECT_EQ(std::string(out.begin(), out.end()), text);

        // Half a stream has no end marker or checksum, so inflating it must fail. It must also
        // clear out, which still holds the full text from the successful call above.
        std::vector<uint8_t> cut(packed.begin(), packed.begin() + packed.size() / 2);
        EXPECT_FALSE(ZipUtils::inflateMemory(cut.data(), cut.size(), out));
        EXPECT_TRUE(out.empty());
        std::vector<uint8_t> damaged = packed;
        // The flipped bytes sit mid-stream, so the header stays valid and the failure has to come
        // from the packed data or its checksum.
        damaged[damaged.size() / 2] ^= 0xFF;
        damaged[damaged.size() / 2 + 1] ^= 0xFF;
        EXPECT_FALSE(ZipUtils::inflateMemory(damaged.data(), damaged.size(), out));
        // The text is 26890 bytes long, far over the limit of 100, so an intact stream is refused
        // for its size alone.
        EXPECT_FALSE(ZipUtils::inflateMemory(packed.data(), packed.size(), out, 100))
            << "over the output limit";
    }
    const std::vector<uint8_t> notCompressed = bytes("plain text");
    std::vector<uint8_t> out;
    EXPECT_FALSE(ZipUtils::inflateMemory(notCompressed.data(), notCompressed.size(), out));
    EXPECT_FALSE(ZipUtils::inflateMemory(nullptr, 0, out));
}

using CodecTest = enginetest::ResourceTest;

// The particle format's embedded picture: PNG bytes, gzipped, in base-64 text.
TEST_F(CodecTest, EmbeddedPictureDecodesIntoACachedTexture) {
    std::vector<uint8_t> png, gz, raw;
    const auto rgba = enginetest::makePixels(4, 2, [](int x, int y) { return solid(x * 60, y * 100, 7); });
    ASSERT_TRUE(Image::encodePNG(rgba.data(), 4, 2, png, false));
    ASSERT_TRUE(ZipUtils::deflateMemory(png.data(), png.size(), gz, true));
    std::string text = Base64::encode(gz);
    // Offset 10 falls inside the third group of four digits, so the decoder has to carry a
    // half-read group across the whitespace.
    text.insert(10, "\n\t"); // as a property list wraps it

    ASSERT_TRUE(Base64::decode(text, raw));
    std::vector<uint8_t> inflated;
    ASSERT_TRUE(ZipUtils::inflateMemory(raw.data(), raw.size(), inflated));
    auto* image = new Image();
    ASSERT_TRUE(image->initWithImageData(inflated.data(), inflated.size()));
    Texture2D* texture = TextureCache::getInstance()->addImage(image, "fx/fire.plistfire.png");
    image->release();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("fx/fire.plistfire.png"), texture);
    EXPECT_EQ(texture->getPixel(3, 1), solid(180, 100, 7));
    EXPECT_FALSE(texture->hasPremultipliedAlpha()); // an RGB picture has nothing to premultiply
}
