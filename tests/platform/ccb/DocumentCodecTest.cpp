// The encoding: what the writer writes the parser reads back, and what is no valid file is
// refused as a whole, with a reason, before anything is built.
#include <cmath>
#include <cstring>
#include <limits>

#include "support/CcbFixture.h"

#include "engine/ccb/DocumentParser.h"

namespace ccbtest {
namespace {

// A file that uses every section: strings, two sequences with both channels, members,
// typed and custom properties, keyframes with options, and nested children.
DocBuilder richDocument() {
    DocBuilder d;
    SequenceRecord& intro = d.sequence("intro", 0, 1.0f, 1);
    intro.callbacks.push_back({0.5f, d.doc.intern("onHalf"), 2});
    intro.sounds.push_back({0.25f, d.doc.intern("click.ogg"), 1.0f, 0.0f, 0.8f});
    d.sequence("loop", 1, 2.0f);
    d.doc.autoPlaySequenceId = 0;
    NodeRecord root = d.node("Layer");
    d.prop(root, "contentSize", PropertyType::Size, d.blob().f(100).f(50).b(1));
    d.custom(root, "level", PropertyType::Integer, d.blob().i(-3));
    NodeRecord child = d.node("Node");
    d.member(child, "title", TargetType::Owner);
    d.prop(child, "position", PropertyType::Position, d.blob().f(10).f(20).b(0));
    d.prop(child, "visible", PropertyType::Check, d.blob().flag(true));
    // Animated position values are two floats, while the plain position two statements above also
    // has a unit byte. The keyframe at 0 carries an easing with an option, so both fields have
    // something to bring back.
    d.animate(
        child, 0, "position", PropertyType::Position,
        {d.keyframe(0, d.blob().f(0).f(0), EasingType::RateIn, 2.0f), d.keyframe(1, d.blob().f(100).f(0))});
    NodeRecord grandchild = d.node("Node");
    d.custom(grandchild, "name", PropertyType::String, d.blob().s("hero"));
    // push_back copies the record, so a node must be complete before it goes into its parent. That
    // is why the tree is put together from the grandchild up and the root is stored last.
    child.children.push_back(grandchild);
    root.children.push_back(child);
    d.doc.root = root;
    return d;
}

// Parses into a Document that is thrown away, so it answers only whether the bytes are taken. The
// reason is copied out whatever the result, and a caller that passes no pointer simply doesn't get
// it.
bool parses(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
    Document doc;
    std::string reason;
    bool ok = DocumentParser::parse(bytes, doc, reason);
    if (error) *error = reason;
    return ok;
}

// Works in two directions: chosen fields are compared after the parse, then the parsed document is
// written again and must give the same bytes. The second check also covers whatever the field by
// field part doesn't name.
TEST(DocumentCodec, WhatTheWriterWritesTheParserReadsBack) {
    DocBuilder d = richDocument();
    Document back;
    std::string error;
    ASSERT_TRUE(DocumentParser::parse(d.bytes(), back, error)) << error;
    EXPECT_EQ(back.version, kVersion);
    EXPECT_EQ(back.strings, d.doc.strings);
    // The size checks are ASSERTs because the lines after them index into these lists; an EXPECT
    // would go on and read past the end of a list that came back short.
    ASSERT_EQ(back.sequences.size(), 2u);
    EXPECT_FLOAT_EQ(back.sequences[0].duration, 1.0f);
    EXPECT_EQ(back.sequences[0].chainedId, 1);
    ASSERT_EQ(back.sequences[0].callbacks.size(), 1u);
    EXPECT_EQ(back.strings[back.sequences[0].callbacks[0].selector], "onHalf");
    ASSERT_EQ(back.sequences[0].sounds.size(), 1u);
    EXPECT_FLOAT_EQ(back.sequences[0].sounds[0].gain, 0.8f);
    EXPECT_EQ(back.autoPlaySequenceId, 0);
    ASSERT_EQ(back.root.children.size(), 1u);
    const NodeRecord& child = back.root.children[0];
    EXPECT_EQ(child.memberType, static_cast<uint8_t>(TargetType::Owner));
    EXPECT_EQ(back.strings[child.memberName], "title");
    ASSERT_EQ(child.animations.size(), 1u);
    const KeyframeRecord& first = child.animations[0].properties[0].keyframes[0];
    EXPECT_EQ(first.easing, static_cast<uint8_t>(EasingType::RateIn));
    EXPECT_FLOAT_EQ(first.easingOption, 2.0f);
    EXPECT_EQ(child.children[0].customProperties.size(), 1u);
    // And the same bytes again.
    EXPECT_EQ(DocumentWriter::write(back), d.bytes());
}

// 63 and -64 are the ends of a seven-bit signed range and 64 is the first value beyond it. The
// other values are the ends of the 32-bit ranges, where a lost bit or sign would show.
TEST(DocumentCodec, NumbersKeepTheirValuesAtTheEdges) {
    ByteWriter out;
    for (int32_t v :
         {0, 1, -1, 63, -64, 64, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})
        out.writeVarSInt(v);
    out.writeVarUInt(0xffffffffu);
    // Values must be read in the order they were written. The atEnd check below then proves that
    // the reads used up exactly the bytes the writes made, neither more nor fewer.
    ByteReader in(out.bytes());
    for (int32_t v :
         {0, 1, -1, 63, -64, 64, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})
        EXPECT_EQ(in.readVarSInt(), v);
    EXPECT_EQ(in.readVarUInt(), 0xffffffffu);
    EXPECT_TRUE(in.ok());
    EXPECT_TRUE(in.atEnd());
}

TEST(DocumentCodec, EveryCutOfAValidFileIsRefused) {
    std::vector<uint8_t> bytes = richDocument().bytes();
    // The whole file has to parse first. Otherwise a fault in the fixture itself would make every
    // cut fail and the loop would prove nothing. The loop stops one byte short of the full length
    // for the same reason.
    ASSERT_TRUE(parses(bytes));
    for (size_t length = 0; length < bytes.size(); ++length) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        std::string error;
        EXPECT_FALSE(parses(cut, &error)) << "cut at " << length;
        EXPECT_FALSE(error.empty()) << "cut at " << length;
    }
}

// The reason is a piece of text that must occur somewhere in the parser's message, not the whole
// message, so the wording around it may change.
struct BadFile {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
};

std::vector<uint8_t> withVersion(uint32_t version) {
    DocBuilder d = richDocument();
    d.doc.version = version;
    return d.bytes();
}

std::vector<uint8_t> withTrailingByte() {
    std::vector<uint8_t> bytes = richDocument().bytes();
    bytes.push_back(0);
    return bytes;
}

std::vector<uint8_t> withBadStringIndex() {
    DocBuilder d = richDocument();
    // Indices run from 0 to size - 1, so the table's size is the first one outside it. Interning
    // one more string after this line would make the index valid and spoil the case.
    d.doc.root.className = static_cast<uint32_t>(d.doc.strings.size());
    return d.bytes();
}

std::vector<uint8_t> withStringIndexInsideAValue() {
    DocBuilder d = richDocument();
    ByteWriter bad;
    // The index is encoded correctly and merely points far past the few strings of the table, so
    // it is the lookup that fails and not the decoding of the number.
    bad.writeVarUInt(1000);
    d.doc.root.properties.push_back(
        {d.doc.intern("string"), static_cast<uint32_t>(PropertyType::Text), bad.bytes()});
    return d.bytes();
}

std::vector<uint8_t> withShortValue() {
    DocBuilder d = richDocument();
    d.prop(d.doc.root, "position", PropertyType::Position, d.blob().f(1).f(2)); // no unit byte
    return d.bytes();
}

std::vector<uint8_t> withNaN() {
    // The value has the one float its type asks for, so only the content of the float can be the
    // cause of the refusal.
    DocBuilder d = richDocument();
    d.prop(d.doc.root, "rotation", PropertyType::Degrees,
           d.blob().f(std::numeric_limits<float>::quiet_NaN()));
    return d.bytes();
}

std::vector<uint8_t> withCustomOfAnotherType() {
    DocBuilder d = richDocument();
    // The bytes are a complete position value; what is refused is a custom property having this
    // type at all.
    d.custom(d.doc.root, "where", PropertyType::Position, d.blob().f(1).f(2).b(0));
    return d.bytes();
}

// Builds a single chain from the bottom up with the given number of nodes on it: depth 1 skips the
// loop and leaves one node, depth 3 wraps the leaf twice. Moving the chain into each new parent
// avoids copying it at every level.
std::vector<uint8_t> withDeepNesting(int depth) {
    DocBuilder d;
    NodeRecord leaf = d.node("Node");
    for (int i = 1; i < depth; ++i) {
        NodeRecord parent = d.node("Node");
        parent.children.push_back(std::move(leaf));
        leaf = std::move(parent);
    }
    d.doc.root = std::move(leaf);
    return d.bytes();
}

// The count claims far more sequences than the bytes that follow could hold, and no bytes follow.
// It must be turned down by comparing it with what is left, before room is made for that many
// records.
std::vector<uint8_t> withForgedCount() {
    // Header, no strings, then a sequence count of four billion.
    ByteWriter out;
    out.writeBytes(kMagic, sizeof kMagic);
    out.writeVarUInt(kVersion);
    out.writeVarUInt(0);
    out.writeVarUInt(0xfffffff0u);
    return out.take();
}

std::vector<uint8_t> withBadMemberType() {
    DocBuilder d = richDocument();
    d.doc.root.memberType = 3;
    // Index 0 exists in the table, so the member name is valid and the type is left as the only
    // thing to refuse.
    d.doc.root.memberName = 0;
    return d.bytes();
}

std::vector<uint8_t> text(const char* s) {
    return std::vector<uint8_t>(s, s + std::strlen(s));
}

TEST(DocumentCodec, FilesThatAreNoValidSceneAreRefusedWithAReason) {
    const BadFile cases[] = {
        {"empty", {}, "empty file"},
        {"short header", {0x89, 'S'}, "truncated header"},
        {"JSON text", text("{\"root\": {}}"), "bad magic"},
        {"zip archive", {'P', 'K', 3, 4, 20, 0, 0, 0}, "bad magic"},
        {"newer version", withVersion(2), "unsupported version 2"},
        {"bytes after the root", withTrailingByte(), "bytes after the root node"},
        {"class name outside the table", withBadStringIndex(), "outside the string table"},
        {"string inside a value outside the table", withStringIndexInsideAValue(), "bad value of property"},
        {"value shorter than its type", withShortValue(), "bad value of property 'position'"},
        {"not a number", withNaN(), "bad value of property 'rotation'"},
        {"custom property of a typed kind", withCustomOfAnotherType(), "custom property 'where'"},
        {"nesting beyond the limit", withDeepNesting(kMaxNodeDepth + 1), "nested deeper than"},
        {"forged count", withForgedCount(), "count beyond the end"},
        {"unknown member type", withBadMemberType(), "bad member type 3"},
    };
    for (const BadFile& c : cases) {
        std::string error;
        EXPECT_FALSE(parses(c.bytes, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// The partner of the case one level deeper in the table above: together they fix the limit to
// exactly kMaxNodeDepth nodes on one path, the root included.
TEST(DocumentCodec, NestingUpToTheLimitIsRead) {
    EXPECT_TRUE(parses(withDeepNesting(kMaxNodeDepth)));
}

TEST(DocumentCodec, ValuesOfTypesThisReaderDoesNotKnowStayRaw) {
    DocBuilder d = richDocument();
    d.prop(d.doc.root, "curve", PropertyType::MinMaxCurveData, {1, 2, 3});
    // 99 is no known property type. The parse still succeeds and hands the two bytes back
    // unchanged, so an unknown type costs a reader only that property and not the file.
    d.doc.root.properties.push_back({d.doc.intern("future"), 99, {9, 9}});
    Document back;
    std::string error;
    ASSERT_TRUE(DocumentParser::parse(d.bytes(), back, error)) << error;
    EXPECT_EQ(back.root.properties.back().value, (std::vector<uint8_t>{9, 9}));
}

// The letters follow the blob calls, f for a float and b for a byte. A type without a layout gives
// a null pointer, and so does the first number past the last type, so callers have to check before
// they use the result. An unknown type name gives -1.
TEST(DocumentCodec, KeyframesOfPositionsCarryNoUnitByte) {
    EXPECT_STREQ(keyframeLayout(toInt(PropertyType::Position)), "ff");
    EXPECT_STREQ(valueLayout(toInt(PropertyType::Position)), "ffb");
    EXPECT_STREQ(keyframeLayout(toInt(PropertyType::Color3)), "bbb");
    EXPECT_EQ(valueLayout(toInt(PropertyType::EmissionData)), nullptr);
    EXPECT_EQ(valueLayout(kPropertyTypeCount), nullptr);
    EXPECT_EQ(propertyTypeFromName("SpriteFrame"), 10);
    EXPECT_EQ(propertyTypeFromName("Nothing"), -1);
}

} // namespace
} // namespace ccbtest
