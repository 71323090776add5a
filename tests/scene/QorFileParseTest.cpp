// Reading scene files: the exact decoding of a minimal file, the version check the reader
// makes, and the inputs that must fail to parse (too deep, broken UTF-8, truncated) without
// crashing.

#include <algorithm>
#include <string>
#include <vector>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "scene/ParsedQorFile.h"
#include "scene/QorFileParse.h"
#include "support/SceneFiles.h"

namespace {

using LumivexInfo::QorFile;

std::string bytesOf(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

bool parse(const std::string& bytes, QorFile* file) {
    return lumivex::parseQorFile(bytes.data(), bytes.size(), file);
}

// A file whose node tree is `levels` nodes deep (the root is the first).
std::string fileNested(int levels) {
    QorFile file;
    file.set_version(2);
    file.set_autoplaysequenceid(-1);
    file.add_stringcache("CCNode");
    LumivexInfo::Node* node = file.mutable_root();
    for (int i = 1; i < levels; ++i)
        node = node->add_children();
    return file.SerializeAsString();
}

// Offsets at which a file can be cut into whole top-level fields: only there is a prefix
// itself a well-formed (shorter) file.
std::vector<size_t> topLevelBoundaries(const std::string& bytes) {
    namespace pb = google::protobuf;
    std::vector<size_t> cuts{0};
    pb::io::CodedInputStream in(reinterpret_cast<const uint8_t*>(bytes.data()),
                                static_cast<int>(bytes.size()));
    while (uint32_t tag = in.ReadTag()) {
        if (!pb::internal::WireFormatLite::SkipField(&in, tag)) break;
        cuts.push_back(static_cast<size_t>(in.CurrentPosition()));
    }
    return cuts;
}

TEST(QorFileParse, MinimalFileDecodesVersionTwoAndNoAutoplay) {
    QorFile file;
    file.add_stringcache("left over"); // parsing starts from a cleared message
    ASSERT_TRUE(parse(bytesOf({0x08, 0x02, 0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
                      &file));
    EXPECT_EQ(file.version(), 2);
    EXPECT_EQ(file.autoplaysequenceid(), -1);
    EXPECT_EQ(file.stringcache_size(), 0);
    EXPECT_EQ(file.sequences_size(), 0);
    EXPECT_FALSE(file.has_root());
    EXPECT_EQ(file.root().children_size(), 0); // an absent root reads as an empty node
    EXPECT_EQ(file.GetTypeName(), "LumivexInfo.QorFile");
    EXPECT_TRUE(lumivex::checkQorFileVersion(file));
}

TEST(QorFileParse, AbsentAutoplayReadsAsSequenceZero) {
    QorFile file;
    ASSERT_TRUE(parse(bytesOf({0x08, 0x02}), &file));
    EXPECT_EQ(file.autoplaysequenceid(), 0);
}

TEST(QorFileParse, EmptyBufferIsAFileOfVersionZero) {
    QorFile file;
    ASSERT_TRUE(lumivex::parseQorFile(nullptr, 0, &file));
    EXPECT_EQ(file.version(), 0);
    engine::LogCapture log;
    EXPECT_FALSE(lumivex::checkQorFileVersion(file));
    EXPECT_TRUE(log.contains("WARNING! Incompatible ccbi file version (file: 0 reader: 2)"));
}

TEST(QorFileParse, OtherVersionIsRejectedWithTheReadersWarning) {
    QorFile file;
    ASSERT_TRUE(parse(bytesOf({0x08, 0x03, 0x20, 0x00}), &file));
    engine::LogCapture log;
    EXPECT_FALSE(lumivex::checkQorFileVersion(file));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "WARNING! Incompatible ccbi file version (file: 3 reader: 2)");
}

TEST(QorFileParse, OneHundredNestedMessagesParseAndOneMoreFails) {
    QorFile file;
    EXPECT_TRUE(parse(fileNested(100), &file));
    EXPECT_FALSE(parse(fileNested(101), &file));
}

TEST(QorFileParse, StringTableEntryThatIsNotUtf8FailsTheParse) {
    QorFile file;
    // version 2, then stringCache "\xC3(" (a lead byte followed by no continuation byte)
    EXPECT_FALSE(parse(bytesOf({0x08, 0x02, 0x12, 0x02, 0xC3, 0x28}), &file));
    // The same two bytes as well-formed UTF-8 parse.
    ASSERT_TRUE(parse(bytesOf({0x08, 0x02, 0x12, 0x02, 0xC3, 0xA9}), &file));
    EXPECT_EQ(file.stringcache(0), "\xC3\xA9");
}

TEST(QorFileParse, BytesValueIsNotCheckedForUtf8) {
    LumivexInfo::Value value;
    ASSERT_TRUE(value.ParseFromString(bytesOf({0x22, 0x02, 0xC3, 0x28})));
    EXPECT_EQ(value.attri_case(), LumivexInfo::Value::kBytesvalue);
    EXPECT_EQ(value.bytesvalue(), "\xC3\x28");
}

TEST(QorFileParse, TruncatedFileFailsAtEveryCutInsideAField) {
    const std::string whole =
        scenetest::compileOrFail(scenetest::readText(scenetest::sampleScene("FormatShowcase.json")),
                                 scenetest::sampleScene("FormatShowcase.json"));
    ASSERT_GT(whole.size(), 1000u);
    const std::vector<size_t> cuts = topLevelBoundaries(whole);
    ASSERT_EQ(cuts.back(), whole.size());
    for (size_t length = 0; length < whole.size(); ++length) {
        // A copy of exactly `length` bytes, so that reading past the end is caught by ASan.
        const std::vector<char> prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        QorFile file;
        const bool ok = lumivex::parseQorFile(prefix.data(), prefix.size(), &file);
        const bool boundary = std::find(cuts.begin(), cuts.end(), length) != cuts.end();
        EXPECT_EQ(ok, boundary) << "cut at " << length << " of " << whole.size();
    }
}

// The runtime behaviours the reader relies on, each from a few hand-written bytes.
struct WireCase {
    const char* name;
    std::string bytes;
    int version;
    int rootChildren;
};

void PrintTo(const WireCase& c, std::ostream* os) {
    *os << c.name;
}

class QorFileWire : public ::testing::TestWithParam<WireCase> {};

TEST_P(QorFileWire, Decodes) {
    QorFile file;
    ASSERT_TRUE(parse(GetParam().bytes, &file));
    EXPECT_EQ(file.version(), GetParam().version);
    EXPECT_EQ(file.root().children_size(), GetParam().rootChildren);
}

INSTANTIATE_TEST_SUITE_P(
    QorFileParse, QorFileWire,
    ::testing::Values(WireCase{"LaterScalarWins", bytesOf({0x08, 0x02, 0x08, 0x03}), 3, 0},
                      // root { children {} } twice: the two roots merge, their child lists concatenate
                      WireCase{"RepeatedRootsMerge",
                               bytesOf({0x2A, 0x03, 0xAA, 0x06, 0x00, 0x2A, 0x03, 0xAA, 0x06, 0x00}), 0, 2},
                      // field 1 as a 32-bit value is kept as an unknown field
                      WireCase{"VersionWithWrongWireTypeIsUnknown", bytesOf({0x0D, 0x02, 0x00, 0x00, 0x00}),
                               0, 0},
                      WireCase{"UnknownFieldNumberIsKept", bytesOf({0x08, 0x02, 0xB0, 0x06, 0x05}), 2, 0}),
    [](const ::testing::TestParamInfo<WireCase>& info) { return std::string(info.param.name); });

TEST(QorFileParse, UnknownFieldsSurviveAndChangeNothing) {
    QorFile file;
    const std::string bytes = bytesOf({0x0D, 0x02, 0x00, 0x00, 0x00});
    ASSERT_TRUE(parse(bytes, &file));
    EXPECT_EQ(file.SerializeAsString(), bytes);
}

TEST(QorFileParse, ValueWithTwoAlternativesKeepsTheLast) {
    LumivexInfo::Value value;
    // intvalue 5, then floatvalue 1.0
    ASSERT_TRUE(value.ParseFromString(bytesOf({0x08, 0x05, 0x15, 0x00, 0x00, 0x80, 0x3F})));
    EXPECT_EQ(value.attri_case(), LumivexInfo::Value::kFloatvalue);
    EXPECT_EQ(value.floatvalue(), 1.0f);
    EXPECT_EQ(value.intvalue(), 0);
}

TEST(QorFileParse, ChildListUsesFieldNumber101) {
    LumivexInfo::Node node;
    node.add_children();
    EXPECT_EQ(node.SerializeAsString(), bytesOf({0xAA, 0x06, 0x00}));
}

} // namespace

namespace {

// Reads lend their arenas blocks a thread keeps: files parsed side by side (a screen and its
// sub-scenes) keep their own contents, a failed parse leaves no file, and a file far larger
// than any kept block still parses whole.
TEST(ParsedQorFile, FilesSideBySideKeepTheirOwnContents) {
    auto fileWith = [](const std::string& name, int children) {
        QorFile file;
        file.set_version(2);
        file.add_stringcache(name);
        for (int i = 0; i < children; ++i)
            file.mutable_root()->add_children()->set_classname(i);
        return file.SerializeAsString();
    };
    const std::string small = fileWith("a name longer than a short string", 3);
    const std::string large = fileWith("large", 200000);

    lumivex::ParsedQorFile first;
    EXPECT_EQ(first.file(), nullptr);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(first.parse(small.data(), small.size()));
        lumivex::ParsedQorFile second;
        ASSERT_TRUE(second.parse(large.data(), large.size()));
        {
            lumivex::ParsedQorFile nested;
            ASSERT_TRUE(nested.parse(small.data(), small.size()));
            EXPECT_EQ(nested.file()->stringcache(0), "a name longer than a short string");
        }
        EXPECT_EQ(first.file()->stringcache(0), "a name longer than a short string");
        EXPECT_EQ(first.file()->root().children_size(), 3);
        EXPECT_EQ(second.file()->stringcache(0), "large");
        ASSERT_EQ(second.file()->root().children_size(), 200000);
        EXPECT_EQ(second.file()->root().children(199999).classname(), 199999);
    }

    const std::string cut = small.substr(0, small.size() - 1);
    EXPECT_FALSE(first.parse(cut.data(), cut.size()));
    EXPECT_EQ(first.file(), nullptr);
    ASSERT_TRUE(first.parse(small.data(), small.size()));
    first.clear();
    EXPECT_EQ(first.file(), nullptr);
}

} // namespace
