#pragma once
// The JSON conventions of the scene source form, shared by the compiler and the dumper.

#include <cstddef>
#include <string>

#include <rapidjson/reader.h>

namespace scenec {

class SourceJson {
public:
    // Comments are allowed in hand-written sources; NaN and Infinity stand for the floats JSON
    // has no number for; numbers are read to full precision so that every float written by
    // floatText comes back as the same float.
    static constexpr unsigned kParseFlags = rapidjson::kParseFullPrecisionFlag |
                                            rapidjson::kParseCommentsFlag | rapidjson::kParseNanAndInfFlag |
                                            rapidjson::kParseValidateEncodingFlag;

    // "line L, column C" of a byte offset into text.
    static std::string where(const std::string& text, size_t offset);

    // The shortest decimal text that reads back as exactly f ("0.1", "-3", "1e-05", "NaN").
    static std::string floatText(float f);

    // Bytes as lowercase hexadecimal digit pairs, and back (false on an odd length or a
    // character that is no hexadecimal digit).
    static std::string toHex(const std::string& bytes);
    static bool fromHex(const std::string& hex, std::string* bytes);
};

} // namespace scenec
