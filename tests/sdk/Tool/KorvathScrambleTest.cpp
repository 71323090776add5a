/*
 * Checks the text scrambling shared by two singletons, stage by stage and as a round trip. A text
 * is gzipped, written as URL-safe base64, has its neighbouring characters swapped in pairs, and
 * then gets a random filler in front of each run of up to ten characters. Unscrambling drops the
 * fillers by position alone, so either class can read what the other wrote. The zlib-based
 * compress pair and the raw gzip routines are checked beside it.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "sdk/Tool/KorvathScramble.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/GameToolNet.h"
#include "support/SdkTest.h"

namespace {

constexpr const char* kScrambleCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=";

// Fillers are random, so the tests compare lengths, alphabets and the characters between the
// fillers, not whole scrambles.
class KorvathScrambleTest : public sdktest::SdkTest {
protected:
    static KorvathTool* tool() { return KorvathTool::getInstance(); }
    static GameToolNet* net() { return GameToolNet::getInstance(); }

    // The fillers of a scramble: the characters at positions 0, 11, 22, ...
    static std::string fillers(const std::string& scrambled) {
        std::string out;
        // A block is one filler and up to ten base64 characters, hence the step of 11.
        for (size_t i = 0; i < scrambled.size(); i += 11)
            out += scrambled[i];
        return out;
    }
    static size_t base64Length(const std::string& text) {
        return engine::Base64::encode(KorvathScramble::gzip(text)).size();
    }
};

// The samples cover the empty text, plain ASCII, multi-byte UTF-8, a long run that packs very
// small, and bytes that are not valid UTF-8.
const std::vector<std::string>& sampleTexts() {
    static const std::vector<std::string> texts = {
        "",
        "abc",
        "{\"act\":113,\"data\":[1,2,3]}",
        "\xE8\xBF\x9B\xE5\x85\xA5\xE5\x89\x8D\xE5\x8F\xB0 caf\xC3\xA9 \xF0\x9F\x9B\xA9",
        std::string(5000, 'z') + "end",
        "\xFF\xFE\xFD~~~>>>",
    };
    return texts;
}

TEST_F(KorvathScrambleTest, TheThreeLettersAbcStageByStage) {
    const std::vector<uint8_t> gzip = KorvathScramble::gzip("abc");
    EXPECT_EQ(gzip,
              (std::vector<uint8_t>{0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x4b, 0x4c,
                                    0x4a, 0x06, 0x00, 0xc2, 0x41, 0x24, 0x35, 0x03, 0x00, 0x00, 0x00}));
    std::string base64 = engine::Base64::encode(gzip);
    EXPECT_EQ(base64, "H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA=");
    KorvathScramble::swapNeighbours(base64);
    EXPECT_EQ(base64, "4HIsAAAAAAAA0AMtgSAYkwkEQNAMAA=A");

    const std::string scrambled = tool()->encrypt("abc");
    // The 23 gzip bytes make 32 base64 characters; these need four fillers, at 0, 11, 22 and 33,
    // which gives 36.
    ASSERT_EQ(scrambled.size(), 36u);
    EXPECT_EQ(scrambled.substr(1, 10), "4HIsAAAAAA");
    EXPECT_EQ(scrambled.substr(12, 10), "AA0AMtgSAY");
    EXPECT_EQ(scrambled.substr(23, 10), "kwkEQNAMAA");
    // The last block holds just two characters after its filler. The padding sign comes before the
    // A because the swap covers the final pair too.
    EXPECT_EQ(scrambled.substr(34), "=A");
    EXPECT_EQ(fillers(scrambled).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"),
              std::string::npos);
    EXPECT_EQ(tool()->decrypt(scrambled), "abc");
}

TEST_F(KorvathScrambleTest, AScrambleHasOneFillerForEveryTenBase64Characters) {
    for (const std::string& text : sampleTexts()) {
        const size_t n = base64Length(text);
        // Rounds up, since a last block of fewer than ten characters has its filler as well: 28
        // characters give 28 + 3 = 31, and 32 give 32 + 4 = 36.
        const size_t expected = n + (n + 9) / 10;
        EXPECT_EQ(tool()->encrypt(text).size(), expected) << text.substr(0, 20);
        EXPECT_EQ(net()->encrypt(text).size(), expected) << text.substr(0, 20);
    }
}

TEST_F(KorvathScrambleTest, TheEmptyTextScramblesToThirtyOneCharacters) {
    EXPECT_EQ(KorvathScramble::gzip("").size(), 20u);
    EXPECT_EQ(base64Length(""), 28u);
    const std::string scrambled = tool()->encrypt("");
    EXPECT_EQ(scrambled.size(), 31u);
    EXPECT_EQ(tool()->decrypt(scrambled), "");
    // An empty input and the scramble of an empty text both give "", so the result alone does not
    // tell them apart.
    EXPECT_EQ(tool()->decrypt(""), "");
}

TEST_F(KorvathScrambleTest, EveryTextComesBackWithEitherClassAndAcrossThem) {
    for (const std::string& text : sampleTexts()) {
        EXPECT_EQ(tool()->decrypt(tool()->encrypt(text)), text);
        EXPECT_EQ(net()->decrypt(net()->encrypt(text)), text);
        EXPECT_EQ(tool()->decrypt(net()->encrypt(text)), text);
        EXPECT_EQ(net()->decrypt(tool()->encrypt(text)), text);
    }
}

TEST_F(KorvathScrambleTest, AScrambleNeedsNoEscapingInAQueryBesidesThePadding) {
    for (const std::string& text : sampleTexts()) {
        EXPECT_EQ(tool()->encrypt(text).find_first_not_of(kScrambleCharacters), std::string::npos);
        EXPECT_EQ(net()->encrypt(text).find_first_not_of(kScrambleCharacters), std::string::npos);
    }
}

TEST_F(KorvathScrambleTest, TwoScramblesOfOneTextDifferOnlyInTheirFillers) {
    const std::string text = sampleTexts()[2];
    const std::string first = tool()->encrypt(text);
    std::string second;
    // Two draws can give the same fillers by chance, so the test tries up to ten times before it
    // expects a difference.
    for (int i = 0; i < 10 && (second.empty() || second == first); ++i)
        second = tool()->encrypt(text);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
    for (size_t i = 0; i < first.size(); ++i) {
        if (i % 11 != 0) {
            EXPECT_EQ(first[i], second[i]) << i;
        }
    }
}

TEST_F(KorvathScrambleTest, EachClassDrawsItsFillersFromItsOwnAlphabet) {
    std::string toolFillers, netFillers;
    // Many rounds are joined because one scramble has few fillers and could lack a capital letter
    // by chance; the last check needs at least one.
    for (int i = 0; i < 20; ++i) {
        toolFillers += fillers(tool()->encrypt(sampleTexts()[4]));
        netFillers += fillers(net()->encrypt(sampleTexts()[4]));
    }
    EXPECT_EQ(toolFillers.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    EXPECT_EQ(netFillers.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
              std::string::npos);
    EXPECT_NE(netFillers.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << netFillers;
}

TEST_F(KorvathScrambleTest, WhatIsNotAScrambleUnscramblesToEmptyText) {
    // The last text is the start of a swapped base64 text without fillers, so dropping positions 0
    // and 11 takes away its own characters.
    for (const char* text : {"hello", "abc", "x", "!!!!!!!!!!!!!!", "4HIsAAAAAAAA0AMtgSAY"})
        EXPECT_EQ(tool()->decrypt(text), "") << text;
    // A true scramble with a character lost.
    std::string damaged = tool()->encrypt("abc");
    // Every later character moves one place forward, so the filler from position 11 now sits at 10
    // and a real character is dropped in its stead.
    damaged.erase(5, 1);
    EXPECT_EQ(tool()->decrypt(damaged), "");
}

TEST_F(KorvathScrambleTest, TextsAreReadUpToTheirFirstNulByte) {
    // The explicit length keeps the zero byte and the "cd" after it in the string; without it the
    // literal would already end at "ab".
    const std::string text("ab\0cd", 5);
    EXPECT_EQ(tool()->decrypt(tool()->encrypt(text)), "ab");
    EXPECT_EQ(tool()->decompress(tool()->compress(text)), "ab");
}

TEST_F(KorvathScrambleTest, CompressIsZlibInUrlSafeBase64) {
    EXPECT_EQ(tool()->compress("abc"), "eJxLTEoGAAJNASc=");
    EXPECT_EQ(tool()->decompress("eJxLTEoGAAJNASc="), "abc");
    EXPECT_EQ(tool()->decompress(""), "");
    EXPECT_EQ(tool()->decompress("not zlib"), "");
    for (const std::string& text : sampleTexts()) {
        const std::string packed = tool()->compress(text);
        EXPECT_EQ(packed.find_first_of("+/"), std::string::npos);
        EXPECT_EQ(tool()->decompress(packed), text);
    }
}

TEST_F(KorvathScrambleTest, TheGzipRoutinesWriteOneStream) {
    const std::vector<uint8_t> zipped = net()->zip("abc");
    EXPECT_EQ(zipped, KorvathScramble::gzip("abc"));
    // Built from the iterators because the stream contains zero bytes, at which a C string would
    // end.
    EXPECT_EQ(net()->gzip("abc"), std::string(zipped.begin(), zipped.end()));
    // The whole text inflates, the NUL bytes of the gzip header with it.
    EXPECT_EQ(net()->UnGzip(net()->gzip("abc")), "abc");
    EXPECT_EQ(net()->UnGzip("plain"), "");
}

TEST_F(KorvathScrambleTest, GzDecompressInflatesOneGzipStreamIntoTheBuffer) {
    const std::string reply = net()->gzip("{\"status\":1}");
    // The zero fill matters: inflating adds no terminator, and the text is read back below as a C
    // string.
    std::vector<char> buffer(reply.size() * 2, '\0');
    EXPECT_EQ(gzDecompress(reply.data(), reply.size(), buffer.data(), buffer.size()), Z_STREAM_END);
    EXPECT_EQ(std::string(buffer.data()), "{\"status\":1}");

    std::vector<char> small(4, '\0');
    // The output is full before the stream ends. The four bytes written so far stay in the buffer,
    // which has no room for a terminator, so they are read by length.
    EXPECT_EQ(gzDecompress(reply.data(), reply.size(), small.data(), small.size()), Z_BUF_ERROR);
    EXPECT_EQ(std::string(small.data(), 4), "{\"st");

    // A zlib stream is not a gzip one.
    const std::string zlib("\x78\x9c\x4b\x4c\x4a\x06\x00\x02\x4d\x01\x27", 11);
    std::vector<char> out(32, '\0');
    EXPECT_EQ(gzDecompress(zlib.data(), zlib.size(), out.data(), out.size()), Z_DATA_ERROR);
}

} // namespace
