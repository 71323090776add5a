// The bitmap-font reader: a number of a text font is tested against its range before it is
// converted, so out-of-range ids, pages and places are bad input (a log line, the line left
// out) and never undefined conversions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/BitmapFonts.h"
#include "engine/Log.h"

using engine::draw::BitmapFonts;
using engine::draw::BitmapFontSheet;

namespace {

// A line that is left out does not make the whole parse fail, so success is expected for the bad
// rows too. The prefix "fonts/" is put before a page's file name. EXPECT_TRUE is used because
// ASSERT_TRUE cannot stand in a function that returns a value.
BitmapFontSheet parse(const std::string& text) {
    BitmapFontSheet sheet;
    EXPECT_TRUE(BitmapFonts::parse(std::vector<uint8_t>(text.begin(), text.end()), "fonts/", sheet));
    return sheet;
}

const std::string kHead =
    "info face=\"Digits\" size=16\ncommon lineHeight=16\npage id=0 file=\"digits.png\"\n";
// This line comes after the row's line in the parsed text, so finding glyph 65 intact shows that
// reading went on past the bad line. Its xoffset of -1 also shows that offsets may be negative,
// unlike widths.
const std::string kGood = "char id=65 x=1 y=2 width=8 height=12 xoffset=-1 yoffset=2 xadvance=8 page=0\n";

} // namespace

TEST(BitmapFonts, NumbersOutOfRangeLeaveTheirLineOutWithALogLine) {
    // Pages are counted by their highest id: "page 3" after page 0 makes the list 4 long, so the
    // row says 3 more, with ids 1 and 2 as gaps.
    struct Row {
        const char* name;
        std::string line;
        size_t pages, glyphs; // besides the good page and glyph
    } rows[] = {
        {"a page id below 0", "page id=-1 file=\"x.png\"\n", 0, 0},
        {"a page id past 255", "page id=256 file=\"x.png\"\n", 0, 0},
        {"a page id of 1e30", "page id=1e30 file=\"x.png\"\n", 0, 0},
        {"page 3", "page id=3 file=\"x.png\"\n", 3, 0},
        {"a char id below 0", "char id=-5 x=0\n", 0, 0},
        {"a char id past Unicode", "char id=4294967296 x=0\n", 0, 0},
        {"a char's page of 1e30", "char id=66 page=1e30\n", 0, 0},
        {"a char's page of -1", "char id=66 page=-1\n", 0, 0},
        {"a place that is no number", "char id=66 x=nan\n", 0, 0},
        {"a place of inf", "char id=66 width=inf\n", 0, 0},
        {"a place past 16 bits", "char id=66 y=1e30\n", 0, 0},
        {"a width below 0", "char id=66 width=-3\n", 0, 0},
        {"an offset below 0", "char id=66 xoffset=-3\n", 0, 1},
        {"a char without numbers", "char id=66\n", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::LogCapture logs;
        const BitmapFontSheet sheet = parse(kHead + row.line + kGood);
        EXPECT_EQ(sheet.pages.size(), 1 + row.pages);
        EXPECT_EQ(sheet.pages[0], "fonts/digits.png");
        EXPECT_EQ(sheet.glyphs.size(), 1 + row.glyphs);
        ASSERT_EQ(sheet.glyphs.count(65), 1u);
        const auto& good = sheet.glyphs.at(65);
        EXPECT_EQ(good.x, 1);
        EXPECT_EQ(good.xOffset, -1);
        EXPECT_EQ(good.xAdvance, 8);
        // A log line is expected exactly when the row added neither a page nor a glyph; accepted
        // rows must stay silent.
        EXPECT_EQ(logs.contains("bitmap font"), row.glyphs == 0 && row.pages == 0);
    }
}
