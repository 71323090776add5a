// The view compiler: sources become the documents they describe, mistakes are reported with
// where they are, and a dump compiles back to the same file.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "CcbCompiler.h"
#include "engine/ccb/ByteReader.h"
#include "engine/ccb/DocumentParser.h"
#include "engine/ccb/DocumentWriter.h"
#include "engine/ccb/Format.h"

namespace {

using engine::ccb::Document;
using engine::ccb::PropertyType;

// Mixes the forms a source may take: a comment, a sequence with an id and one without, a property
// type given by name and by number, and custom values with no type at all.
const char* const kSource = R"({
  // a comment
  "sequences": [
    { "name": "Show", "duration": 0.3, "chained": "Idle",
      "callbacks": [ { "time": 0.3, "selector": "onShown", "target": "owner" } ],
      "sounds": [ { "time": 0, "file": "open.ogg" } ] },
    { "name": "Idle", "id": 5, "duration": 2 }
  ],
  "autoPlay": "Show",
  "root": {
    "class": "Layer",
    "member": { "target": "root", "name": "_self" },
    "properties": [
      { "name": "position", "type": "Position", "value": [50, 50, 4] },
      { "name": "opacity", "type": 12, "value": 180 },
      { "name": "displayFrame", "type": "SpriteFrame", "value": ["ui.plist", "btn.png"] }
    ],
    "custom": [ { "name": "reward", "value": 40 }, { "name": "speed", "value": 1.5 },
                { "name": "on", "value": true }, { "name": "label", "value": "go" } ],
    "animations": [ { "sequence": "Show", "properties": [
      { "name": "position", "type": "Position", "keyframes": [
        { "time": 0, "value": [0, -100], "easing": "rateOut", "option": 2 },
        { "time": 0.3, "value": [0, 0] } ] } ] } ],
    "children": [ { "class": "Node" } ]
  }
})";

TEST(CcbCompiler, ASourceBecomesTheDocumentItDescribes) {
    Document doc;
    std::vector<std::string> errors;
    // Asserted, as everything below reads the document; the message guards against an empty error
    // list.
    ASSERT_TRUE(ccbc::CcbCompiler::compile(kSource, doc, errors)) << (errors.empty() ? "" : errors[0]);
    ASSERT_EQ(doc.sequences.size(), 2u);
    // Show gives no id and gets 0, while Idle keeps its own 5. The chained name resolves to 5
    // although Idle comes later in the list.
    EXPECT_EQ(doc.sequences[0].id, 0);
    EXPECT_EQ(doc.sequences[0].chainedId, 5);
    // "owner" is stored as 2; the root's member, with target "root", is stored as 1 below.
    EXPECT_EQ(doc.sequences[0].callbacks[0].target, 2);
    // The source gives no gain, so this is the default.
    EXPECT_FLOAT_EQ(doc.sequences[0].sounds[0].gain, 1.0f);
    EXPECT_EQ(doc.autoPlaySequenceId, 0);
    // The class name is held as an index into the document's string table.
    EXPECT_EQ(doc.strings[doc.root.className], "Layer");
    EXPECT_EQ(doc.root.memberType, 1);
    ASSERT_EQ(doc.root.properties.size(), 3u);
    // The source wrote this type as the number 12, which must mean the same as "Byte"; its value
    // 180 then takes a single byte.
    EXPECT_EQ(doc.root.properties[1].type, static_cast<uint32_t>(PropertyType::Byte));
    EXPECT_EQ(doc.root.properties[1].value, (std::vector<uint8_t>{180}));
    ASSERT_EQ(doc.root.customProperties.size(), 4u);
    // Types worked out from the JSON values alone, in source order: 40, 1.5, true and "go".
    const uint32_t expected[] = {6, 7, 9, 24};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(doc.root.customProperties[i].type, expected[i]) << i;
    const auto& kf = doc.root.animations[0].properties[0].keyframes[0];
    EXPECT_EQ(kf.easing, static_cast<uint8_t>(engine::ccb::EasingType::RateOut));
    EXPECT_FLOAT_EQ(kf.easingOption, 2.0f);
    // Two floats of four bytes each. The same type as a plain property takes three fields, so a
    // keyframe leaves out the last one.
    EXPECT_EQ(kf.value.size(), 8u); // x and y only
    EXPECT_EQ(doc.root.children.size(), 1u);

    // The writer's output must be readable by the engine's parser; only success is checked here,
    // not the contents read back.
    std::vector<uint8_t> bytes = engine::ccb::DocumentWriter::write(doc);
    Document back;
    std::string error;
    EXPECT_TRUE(engine::ccb::DocumentParser::parse(bytes, back, error)) << error;
}

// The path is source, bytes, document, dumped source, bytes again. Comparing the bytes means that
// anything the dump loses or changes shows up, without depending on how the dump is laid out.
TEST(CcbCompiler, ADumpCompilesBackToTheSameFile) {
    std::vector<uint8_t> first;
    std::vector<std::string> errors;
    ASSERT_TRUE(ccbc::CcbCompiler::compileToBytes(kSource, first, errors));
    Document doc;
    std::string error;
    ASSERT_TRUE(engine::ccb::DocumentParser::parse(first, doc, error));
    std::vector<uint8_t> second;
    ASSERT_TRUE(ccbc::CcbCompiler::compileToBytes(ccbc::CcbCompiler::dump(doc), second, errors))
        << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(first, second);
}

// The message is a part of the expected error, not the whole text, so a case may give just the
// piece that matters.
struct BadSource {
    const char* name;
    const char* source;
    const char* message;
};

TEST(CcbCompiler, MistakesAreReportedWithWhereTheyAre) {
    // Most cases hold one mistake in an otherwise small source, and where the message has a path
    // it leads to the exact element: a Position with two of its three fields fails at the value,
    // while the byte 300 fails at value[0], the single field outside 0 to 255.
    const BadSource cases[] = {
        {"broken JSON", "{", "bad JSON"},
        {"no root", "{}", "no \"root\" node"},
        {"unknown type",
         R"({"root": {"class": "Node", "properties": [{"name": "a", "type": "Wobble", "value": 1}]}})",
         "root.properties[0].type: unknown property type \"Wobble\""},
        {"too few fields",
         R"({"root": {"class": "Node", "properties": [{"name": "position", "type": "Position", "value": [1, 2]}]}})",
         "root.properties[0].value: value needs 3 field(s) (ffb)"},
        {"byte out of range",
         R"({"root": {"class": "Node", "properties": [{"name": "opacity", "type": "Byte", "value": 300}]}})",
         "root.properties[0].value[0]: whole number from 0 to 255 expected"},
        {"no class", R"({"root": {"children": [{}]}})", "root.class: text expected"},
        {"unknown sequence",
         R"({"root": {"class": "Node", "animations": [{"sequence": "Nope", "properties": []}]}})",
         "root.animations[0].sequence: no sequence named \"Nope\""},
        {"unknown easing",
         R"({"sequences": [{"name": "S", "duration": 1}], "root": {"class": "Node", "animations": [{"sequence": "S",
             "properties": [{"name": "opacity", "type": "Byte", "keyframes": [{"time": 0, "value": 1, "easing": "wobbly"}]}]}]}})",
         "unknown easing \"wobbly\""},
        {"typed custom property",
         R"({"root": {"class": "Node", "custom": [{"name": "p", "type": "Position", "value": [1, 2, 0]}]}})",
         "custom properties are Integer, Float, Check or String"},
        {"unknown target", R"({"root": {"class": "Node", "member": {"target": "boss", "name": "x"}}})",
         "root.member.target: target \"root\" or \"owner\" expected"},
    };
    // Each case gets a fresh document and error list, so a message from one cannot satisfy the
    // next.
    for (const BadSource& c : cases) {
        Document doc;
        std::vector<std::string> errors;
        EXPECT_FALSE(ccbc::CcbCompiler::compile(c.source, doc, errors)) << c.name;
        bool found = false;
        // Any of the reported errors may match, so a mistake that sets off further messages still
        // passes; a failure prints the first one.
        for (const std::string& e : errors)
            found = found || e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << (errors.empty() ? "(no message)" : errors[0]);
    }
}

TEST(CcbCompiler, TheSampleViewsCompile) {
    for (const char* name : {"QorInterstitialAd", "KorvathTableViewLayer", "KorvathTableViewCell"}) {
        std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/ccbi/" + name + ".json");
        // Checked before compiling, so a missing file is reported as such and not as a source with
        // bad JSON.
        ASSERT_TRUE(in) << name;
        std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<uint8_t> bytes;
        std::vector<std::string> errors;
        EXPECT_TRUE(ccbc::CcbCompiler::compileToBytes(source, bytes, errors))
            << name << ": " << (errors.empty() ? "" : errors[0]);
    }
}

} // namespace
