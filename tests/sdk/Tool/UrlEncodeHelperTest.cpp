/*
 * Checks the URL encoder and decoder against tables of text pairs, then the two hex digit
 * functions beneath them. Encoding turns a space into "+" and every byte outside the letters,
 * digits and "-_.~" into "%" with two uppercase hex digits; decoding takes either case. The texts
 * hold raw UTF-8 bytes, so what is compared is bytes, not letters.
 */
#include "sdk/Tool/UrlEncodeHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UrlEncodeHelper, EncodingKeepsTheUnreservedCharactersAndEscapesEveryOtherByte) {
    struct Row {
        std::string text, encoded;
    };
    // The row of control bytes gives its length of 3, because a string built from the bare literal
    // would end at the leading NUL and test an empty text.
    const Row rows[] = {
        {"a b/c~", "a+b%2Fc~"},
        {"", ""},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"{\"k\":1}", "%7B%22k%22%3A1%7D"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(UrlEncodeHelper::url_encode(row.text), row.encoded) << row.encoded;
    // A two-byte UTF-8 letter becomes six characters.
    EXPECT_EQ(UrlEncodeHelper::url_encode("\xC3\xA9").size(), 6u);
}

TEST(UrlEncodeHelper, DecodingReadsPlusAsSpaceAndHexInEitherCase) {
    struct Row {
        std::string text, decoded;
    };
    const Row rows[] = {
        {"a+b%2Fc~", "a b/c~"},
        {"%4a%4A", "JJ"},
        {"caf%c3%a9", "caf\xC3\xA9"},
        {"plain", "plain"},
        {"", ""},
        // A "%" without two characters after it stays as it is.
        {"100%", "100%"},
        {"x%4", "x%4"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(UrlEncodeHelper::url_decode(row.text), row.decoded) << row.text;
    const std::string text = "{\"list\":[1, 2], \"name\":\"\xE6\x97\xA5\"}";
    EXPECT_EQ(UrlEncodeHelper::url_decode(UrlEncodeHelper::url_encode(text)), text);
}

TEST(UrlEncodeHelper, HexDigitsBothWays) {
    for (unsigned char value = 0; value < 16; ++value)
        EXPECT_EQ(FromHex(ToHex(value)), value) << int(value);
    EXPECT_EQ(ToHex(9), '9');
    EXPECT_EQ(ToHex(10), 'A');
    EXPECT_EQ(ToHex(15), 'F');
    struct Row {
        char character;
        int value;
    };
    // FromHex does not refuse a wrong character: letters past F count on ('G' is 16, 'Z' is 35)
    // and other signs give 0, so its result alone cannot tell '%' from '0'.
    for (const Row& row : {Row{'0', 0}, Row{'9', 9}, Row{'A', 10}, Row{'a', 10}, Row{'f', 15}, Row{'G', 16},
                           Row{'z', 35}, Row{'Z', 35}, Row{'%', 0}, Row{' ', 0}})
        EXPECT_EQ(FromHex(static_cast<unsigned char>(row.character)), row.value) << row.character;
}

} // namespace
