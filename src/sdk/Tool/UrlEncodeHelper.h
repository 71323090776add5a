#pragma once
// Percent-encoding of texts as the value of a URL query or form field.

#include <string>

class UrlEncodeHelper {
public:
    // Byte by byte: ASCII letters, digits and "-", "_", ".", "~" stay; a space becomes "+"; every
    // other byte (each byte of a multi-byte UTF-8 character too) becomes "%" and two uppercase
    // hexadecimal digits.
    static std::string url_encode(const std::string& text);
    // "+" becomes a space, "%" and the two characters after it one byte; a "%" without two
    // characters after it stays as it is.
    static std::string url_decode(const std::string& text);
};

// 0 to 15 as "0" to "9", "A" to "F".
unsigned char ToHex(unsigned char value);
// "0"-"9" give 0 to 9, "A"-"Z" 10 to 35, "a"-"z" 10 to 35; anything else 0.
unsigned char FromHex(unsigned char character);
