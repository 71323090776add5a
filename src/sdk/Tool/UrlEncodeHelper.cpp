/*
 * Turns text into percent-encoded form and back, one byte at a time and without keeping any state.
 * url_encode splits a byte into two four-bit halves and has ToHex write each as a digit;
 * url_decode reads the digits back with FromHex and joins them.
 */
#include "sdk/Tool/UrlEncodeHelper.h"

namespace {

bool staysAsItIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

} // namespace

unsigned char ToHex(unsigned char value) {
    // Adding 55 lands on the capital letters: 10 gives 65, "A".
    return static_cast<unsigned char>(value > 9 ? value + 55 : value + 48);
}

unsigned char FromHex(unsigned char character) {
    if (character >= 'A' && character <= 'Z') return static_cast<unsigned char>(character - 55);
    if (character >= 'a' && character <= 'z') return static_cast<unsigned char>(character - 87);
    if (character >= '0' && character <= '9') return static_cast<unsigned char>(character - 48);
    return 0;
}

std::string UrlEncodeHelper::url_encode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Taken as unsigned, so that a byte above 127 does not turn negative in the comparisons
        // and the shift.
        const auto c = static_cast<unsigned char>(ch);
        if (staysAsItIs(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += static_cast<char>(ToHex(static_cast<unsigned char>(c >> 4)));
            out += static_cast<char>(ToHex(static_cast<unsigned char>(c & 0x0F)));
        }
    }
    return out;
}

std::string UrlEncodeHelper::url_decode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size()) {
            const unsigned high = FromHex(static_cast<unsigned char>(text[i + 1]));
            const unsigned low = FromHex(static_cast<unsigned char>(text[i + 2]));
            // For "%41" the halves are 4 and 1, and 4 * 16 + 1 = 65 gives "A".
            out += static_cast<char>(static_cast<unsigned char>(high * 16 + low));
            // Passes the two digits; the loop's own step passes the "%".
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}
