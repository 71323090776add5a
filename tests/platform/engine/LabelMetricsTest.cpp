// Labels lay text out with fixed metrics: advance = font size × 0.5 per UTF-8 code point, line
// height = font size × 1.2.
#include <fstream>

#include "support/RenderFixture.h"

using namespace engine;
using enginetest::expectPoint;
using enginetest::RenderTest;
using Overflow = Label::Overflow;

namespace {

// Binary mode keeps the bytes as given, which the zero and high bytes of the binary font below
// need. The stream is a temporary that closes at the end of its statement, so the file is complete
// before its path is returned. Opening it again under the same name replaces the old content.
std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Compared with a tolerance, since sizes such as 16 × 1.2 = 19.2 have no exact float value.
void expectSize(const Size& actual, float width, float height) {
    EXPECT_NEAR(actual.width, width, 1e-4f);
    EXPECT_NEAR(actual.height, height, 1e-4f);
}

} // namespace

TEST_F(RenderTest, LabelContentSizeFollowsTheFixedMetrics) {
    // At size 10 a code point is 5 wide, so a width of 40 holds 8: "one two" takes 7, and " three"
    // would make 13 and goes to the next line. The space at the break belongs to neither line.
    struct Row {
        const char* name;
        std::string text;
        float fontSize;
        // A zero width or height leaves that side to the text: the box Size(40, 0) grows to the 24
        // of its two lines.
        Size dimensions;
        // Limits the line without giving the label a box. With 25 at size 10 a line holds 5
        // letters, so the 10 letters split into two lines of 5; 0 sets no limit.
        float maxLineWidth;
        Overflow overflow;
        std::vector<std::string> lines;
        Size content;
        // Differs from fontSize just where shrinking takes place: 10 letters at size 20 are 100
        // wide, twice the box of 50, so they are drawn at size 10. "abc" at 20 is 30 wide and 24
        // high, which fits, so it stays at 20.
        float renderingSize;
    } rows[] = {
        {"one line", "Hello", 20, Size::ZERO, 0, Overflow::NONE, {"Hello"}, Size(50, 24), 20},
        {"code points, not bytes", "你好", 20, Size::ZERO, 0, Overflow::NONE, {"你好"}, Size(20, 24), 20},
        {"explicit line break",
         "ab\ncde",
         10,
         Size::ZERO,
         0,
         Overflow::NONE,
         {"ab", "cde"},
         Size(15, 24),
         10},
        {"wraps before the word that does not fit",
         "one two three",
         10,
         Size(40, 0),
         0,
         Overflow::NONE,
         {"one two", "three"},
         Size(40, 24),
         10},
        {"a word wider than the line breaks inside",
         "abcdefghij",
         10,
         Size::ZERO,
         25,
         Overflow::NONE,
         {"abcde", "fghij"},
         Size(25, 24),
         10},
        {"fixed box keeps its size", "ab", 10, Size(100, 50), 0, Overflow::NONE, {"ab"}, Size(100, 50), 10},
        {"shrink until the text fits the box",
         "abcdefghij",
         20,
         Size(50, 24),
         0,
         Overflow::SHRINK,
         {"abcdefghij"},
         Size(50, 24),
         10},
        {"shrink leaves fitting text alone",
         "abc",
         20,
         Size(50, 24),
         0,
         Overflow::SHRINK,
         {"abc"},
         Size(50, 24),
         20},
        {"resize height grows the box",
         "one two three",
         10,
         Size(40, 10),
         0,
         Overflow::RESIZE_HEIGHT,
         {"one two", "three"},
         Size(40, 24),
         10},
        {"clamp keeps the lines that fit",
         "one two three",
         10,
         Size(40, 12),
         0,
         Overflow::CLAMP,
         {"one two"},
         Size(40, 12),
         10},
        {"empty", "", 10, Size::ZERO, 0, Overflow::NONE, {}, Size(0, 0), 10},
        // Boxes as large as a float goes, as a damaged scene file may give: no count is cast
        // out of range, so the text stays whole on one line.
        {"widest box",
         "one two",
         10,
         Size(3.4e38f, 0),
         0,
         Overflow::NONE,
         {"one two"},
         Size(3.4e38f, 12),
         10},
        {"tallest clamped box",
         "one two",
         10,
         Size(3.4e38f, 3.4e38f),
         0,
         Overflow::CLAMP,
         {"one two"},
         Size(3.4e38f, 3.4e38f),
         10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The label starts empty and gets its text last, so the layout read below has to honour
        // the overflow, box and line width set before it.
        auto* label = Label::createWithSystemFont("", "Arial", row.fontSize);
        label->setOverflow(row.overflow);
        label->setDimensions(row.dimensions.width, row.dimensions.height);
        label->setMaxLineWidth(row.maxLineWidth);
        label->setString(row.text);
        // Empty text must give no lines at all, not one empty line, and so no height either.
        EXPECT_EQ(label->getLines(), row.lines);
        // For the boxes of 3.4e38 the tolerance allows nothing: neighbouring floats are far more
        // than 1e-3 apart there, so the box must come back as the very same float.
        EXPECT_NEAR(label->getContentSize().width, row.content.width, 1e-3f);
        EXPECT_NEAR(label->getContentSize().height, row.content.height, 1e-3f);
        EXPECT_NEAR(label->getRenderingFontSize(), row.renderingSize, 1e-3f);
    }
}

TEST_F(RenderTest, LabelKindsAndTheirFontSizes) {
    auto* system = Label::createWithSystemFont("abcd", "Arial", 16);
    EXPECT_EQ(system->getLabelType(), Label::LabelType::STRING_TEXTURE);
    EXPECT_EQ(system->getSystemFontName(), "Arial");
    // 4 × 16 × 0.5 = 32 wide and 16 × 1.2 = 19.2 high.
    expectSize(system->getContentSize(), 32, 19.2f);

    auto* ttf = Label::createWithTTF(
        TTFConfig("fonts/round.ttf", 10, GlyphCollection::DYNAMIC, nullptr, false, 2), "ab");
    EXPECT_EQ(ttf->getLabelType(), Label::LabelType::TTF);
    EXPECT_EQ(ttf->getTTFConfig().fontFilePath, "fonts/round.ttf");
    EXPECT_TRUE(ttf->isOutlineEnabled());
    // Text of 2 × 5 = 10 by 12, plus 2 × 2 for the outline in each direction, gives 14 by 16.
    expectSize(ttf->getContentSize(), 14, 16); // the outline adds 2 on each side
    // A copy: the label keeps its old font size and outline until the config is handed back.
    TTFConfig config = ttf->getTTFConfig();
    config.fontSize = 24;
    config.outlineSize = 0;
    // Both the effect and the outline size in the config are cleared, so the size below is that of
    // the bare text: 2 × 12 = 24 by 24 × 1.2 = 28.8.
    ttf->disableEffect();
    ttf->setTTFConfig(config);
    expectSize(ttf->getContentSize(), 24, 28.8f);
    ttf->setSystemFontName("Helvetica"); // back to a system font
    EXPECT_EQ(ttf->getLabelType(), Label::LabelType::STRING_TEXTURE);

    const std::string fnt =
        writeFile("label_metrics.fnt", "info face=\"Digits\" size=32 bold=0\ncommon lineHeight=40\n");
    auto* bitmap = Label::createWithBMFont(fnt, "12");
    // Stops the test here if the font did not load, as the lines below use the pointer.
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->getLabelType(), Label::LabelType::BMFONT);
    EXPECT_FLOAT_EQ(bitmap->getBMFontSize(), 32); // size 0 takes the font's own
    // 2 × 32 × 0.5 = 32: bitmap fonts follow the fixed advance too, since the file written above
    // lists no glyphs to measure.
    EXPECT_NEAR(bitmap->getContentSize().width, 32, 1e-4f);
    bitmap->setBMFontFilePath(fnt, Vec2::ZERO, 10);
    EXPECT_FLOAT_EQ(bitmap->getBMFontSize(), 10);

    LogCapture logs;
    // A font file that cannot be read gives no label instead of an empty one, so callers have to
    // check for null.
    EXPECT_EQ(Label::createWithBMFont("missing.fnt", "12"), nullptr);
    EXPECT_TRUE(logs.contains("missing.fnt"));
}

TEST_F(RenderTest, LabelReadsTheSizeOfABinaryBitmapFont) {
    std::string binary = "BMF\3";
    binary += '\1';                           // info block
    // The length is passed because the string would otherwise end at its first zero byte.
    binary += std::string("\x04\0\0\0", 4);   // 4 bytes long
    // The bytes E8 FF, lowest first, are 0xFFE8 = 65512, which as a signed 16-bit number is 65512
    // - 65536 = -24. The two zero bytes fill the block to its stated length.
    binary += std::string("\xE8\xFF\0\0", 4); // size -24 (negative: match the cell height)
    auto* label = Label::create();
    ASSERT_TRUE(label->setBMFontFilePath(writeFile("label_binary.fnt", binary)));
    EXPECT_FLOAT_EQ(label->getBMFontSize(), 24);
}

// A text font's size holds what the binary format's 16 bits hold; beyond that (the smallest int
// among them, whose absolute value does not exist) it is bad input: logged, and read as 0, so
// the label still takes a size its caller gives.
TEST_F(RenderTest, ALabelRefusesATextFontSizeBeyondSixteenBits) {
    // 32767 is the largest signed 16-bit number and passes, while 40000 is refused although it
    // would fit without a sign. "12px" is refused as a whole and not read as 12.
    struct Row {
        const char* size;
        float read; // with size 0 asked
        bool logged;
    } rows[] = {{"-32", 32, false},       {"32767", 32767, false}, {"-2147483648", 0, true},
                {"99999999999", 0, true}, {"40000", 0, true},      {"1e30", 0, true},
                {"12px", 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        // The name stays the same while the content changes, so the expected sizes come out only
        // if the file is read anew for each row.
        const std::string fnt = writeFile("label_size.fnt", std::string("info face=\"Digits\" size=") +
                                                                row.size + " bold=0\ncommon lineHeight=40\n");
        // A capture of its own for each row, so that an earlier row's message does not count for a
        // later one.
        LogCapture logs;
        auto* label = Label::create();
        // A bad size does not make loading fail: the call still returns true and the problem shows
        // in the size and the log.
        ASSERT_TRUE(label->setBMFontFilePath(fnt));
        EXPECT_FLOAT_EQ(label->getBMFontSize(), row.read);
        EXPECT_EQ(logs.contains("not a 16-bit number"), row.logged);
        // An explicit size wins over the file's own, whether that was read well or as 0.
        ASSERT_TRUE(label->setBMFontFilePath(fnt, Vec2::ZERO, 10));
        EXPECT_FLOAT_EQ(label->getBMFontSize(), 10);
    }
}

TEST_F(RenderTest, LabelAlignmentPlacesLinesInTheBox) {
    struct Row {
        const char* name;
        TextHAlignment h;
        TextVAlignment v;
        // The origin is the box's bottom-left corner with y upwards. The text is 10 by 12, so the
        // top line starts at 50 - 12 = 38, the centred one at (90 / 2, 38 / 2) = (45, 19), and the
        // right-aligned one at x = 100 - 10 = 90.
        Rect line0; // of "ab" in a 100 × 50 box at size 10
    } rows[] = {
        {"top left", TextHAlignment::LEFT, TextVAlignment::TOP, Rect(0, 38, 10, 12)},
        {"centred", TextHAlignment::CENTER, TextVAlignment::CENTER, Rect(45, 19, 10, 12)},
        {"bottom right", TextHAlignment::RIGHT, TextVAlignment::BOTTOM, Rect(90, 0, 10, 12)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* label = Label::createWithSystemFont("ab", "Arial", 10, Size(100, 50), row.h, row.v);
        const Rect line = label->getLineRect(0);
        EXPECT_NEAR(line.origin.x, row.line0.origin.x, 1e-3f);
        EXPECT_NEAR(line.origin.y, row.line0.origin.y, 1e-3f);
        EXPECT_NEAR(line.size.width, row.line0.size.width, 1e-3f);
        EXPECT_NEAR(line.size.height, row.line0.size.height, 1e-3f);
    }
}

TEST_F(RenderTest, LabelRecordsOneQuadOverItsTextAndNothingWhenEmpty) {
    auto* label = Label::createWithSystemFont("abcd", "Arial", 10);
    // Puts the text's bottom-left corner on the position, so the quad runs from (100, 100) to (100
    // + 4 × 5, 100 + 12).
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(100, 100);
    label->setTextColor(Color4B(255, 0, 0, 255));
    label->setOpacity(128);
    scene->addChild(label);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0].quads.size(), 1u);
    expectPoint(commands[0].quads[0].bl.vertices, 100, 100);
    expectPoint(commands[0].quads[0].tr.vertices, 120, 112);
    // The colour is premultiplied: opacity 128 scales red from 255 to 128 along with alpha.
    EXPECT_EQ(commands[0].quads[0].bl.colors, Color4B(128, 0, 0, 128));
    // Empty text must drop the draw command itself, not leave one with an empty quad.
    label->setString("");
    EXPECT_TRUE(frame().empty());
}

TEST_F(RenderTest, LabelCountsUtf8CodePoints) {
    auto* label = Label::createWithSystemFont("qx_分组测试", "Arial", 10);
    // Three ASCII characters and four of three bytes each: 15 bytes, but 7 code points.
    EXPECT_EQ(label->getStringLength(), 7);
    EXPECT_EQ(label->getString(), "qx_分组测试");
}
