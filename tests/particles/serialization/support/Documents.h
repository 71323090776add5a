#pragma once
// Whole particle-system documents in tests: fresh nodes, documents read into them, the sample
// documents under content/particles and the member names of a JSON object in their order.

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "particles/QParticleSystem.h"
#include "particles/serialization/ParticleDocument.h"

namespace documents {

using Node = QLP::ParticleDocument::NodeHandle;

inline Node Fresh() {
    return QLP::ParticleDocument::NewSystem();
}

// The text must be a JSON object.
inline Node FromJsonText(const std::string& text) {
    Node node = Fresh();
    std::string error;
    EXPECT_TRUE(QLP::ParticleDocument::ReadJson(text, *node, error)) << error << "\n" << text;
    return node;
}

inline Node FromBytes(const std::vector<uint8_t>& bytes) {
    Node node = Fresh();
    std::string error;
    EXPECT_TRUE(QLP::ParticleDocument::ReadBinary(bytes, *node, error)) << error;
    return node;
}

inline std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file under content/particles, as stored.
inline std::string SampleText(const std::string& name) {
    return ReadWhole(std::string(MERIVAND_SOURCE_DIR) + "/content/particles/" + name);
}

inline std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A fixture's bytes written as hex digit pairs; whitespace and '#' comments to the end of a
// line are skipped.
inline std::vector<uint8_t> ParseHex(const std::string& text) {
    std::vector<uint8_t> bytes;
    int high = -1;
    bool comment = false;
    for (char c : text) {
        if (c == '\n') comment = false;
        if (comment || c == '#') {
            comment = true;
            continue;
        }
        const int digit =
            std::isxdigit(static_cast<unsigned char>(c)) ? std::stoi(std::string(1, c), nullptr, 16) : -1;
        if (digit < 0) continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(uint8_t(high << 4 | digit));
            high = -1;
        }
    }
    return bytes;
}

// The names of the members of the object under key (the top level when key is empty).
inline std::vector<std::string> MemberNames(const std::string& text, const std::string& key = "") {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    std::vector<std::string> names;
    if (!document.IsObject()) return names;
    const rapidjson::Value* object = &document;
    if (!key.empty()) {
        auto it = document.FindMember(key.c_str());
        if (it == document.MemberEnd() || !it->value.IsObject()) return names;
        object = &it->value;
    }
    for (auto it = object->MemberBegin(); it != object->MemberEnd(); ++it)
        names.emplace_back(it->name.GetString(), it->name.GetStringLength());
    return names;
}

} // namespace documents
