/*
 * Checks the string, number and small file helpers, mostly through tables of input and expected
 * result. The helpers report no errors: unreadable numbers become 0, a missing file reads as an
 * empty text, and a file that cannot be opened for writing is passed over. Two tests need the
 * fixture's folder for their files, and one needs its clock.
 */
#include "sdk/Tool/KorvathStringHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/SdkTest.h"

namespace {

namespace fs = std::filesystem;

// Reads the raw bytes without the helper under test, so that line ends stay visible to the writing
// test.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class KorvathStringHelperTest : public sdktest::SdkTest {};

TEST(KorvathStringHelper, NumbersAreReadAsTheCLibraryReadsThem) {
    struct Row {
        const char* text;
        int asInt;
        float asFloat;
    };
    // Leading white space is skipped and reading stops at the first character that does not fit.
    // The integer reading of "3e2" therefore stops at the e and gives 3, while the float reading
    // takes the exponent and gives 300.
    const Row rows[] = {
        {"12abc", 12, 12.0f}, {"", 0, 0.0f},      {" -7", -7, -7.0f},      {"1.5x", 1, 1.5f},
        {"abc", 0, 0.0f},     {"+42", 42, 42.0f}, {"\t\n 3e2", 3, 300.0f}, {"-0.25", 0, -0.25f},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(string2Int(row.text), row.asInt) << '"' << row.text << '"';
        EXPECT_FLOAT_EQ(string2Float(row.text), row.asFloat) << '"' << row.text << '"';
    }
}

TEST(KorvathStringHelper, NumbersAreWrittenInDecimal) {
    EXPECT_EQ(int2String(0), "0");
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has no
    // plain literal.
    EXPECT_EQ(int2String(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(long2String(1700000000L), "1700000000");
    EXPECT_EQ(long2String(-12L), "-12");
    EXPECT_EQ(to_string_unityonly<int>(-12), "-12");
    EXPECT_EQ(to_string_unityonly<long>(2147483647L), "2147483647");
}

TEST_F(KorvathStringHelperTest, TheCurrentSecondDropsItsFraction) {
    setNow(1700000000.9);
    EXPECT_EQ(getTime(), 1700000000);
    setNow(1700000001.0);
    EXPECT_EQ(getTime(), 1700000001);
}

TEST(KorvathStringHelper, FormatPrintsIntoItsBufferAndCutsAtItsSize) {
    EXPECT_EQ(format("%s_%d_%.2f", "level", 7, 2.5), "level_7_2.50");
    EXPECT_EQ(format("%s", ""), "");
    const std::string longer(102400 + 50, 'q');
    const std::string printed = format("%s", longer.c_str());
    // The buffer holds 102400 bytes and the last one is the terminator, so 51 of the 102450
    // characters are cut without notice.
    EXPECT_EQ(printed.size(), 102399u);
    EXPECT_EQ(printed, longer.substr(0, 102399));
    // The printed text ends at its first zero byte.
    EXPECT_EQ(format("a%cb", 0), "a");
}

TEST(KorvathStringHelper, SplittingKeepsEveryPieceEvenTheEmptyOnes) {
    struct Row {
        std::string text, separator;
        std::vector<std::string> pieces;
    };
    // A text with n separators gives n + 1 pieces, so even an empty text gives one empty piece. An
    // empty separator leaves the text whole.
    const Row rows[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"a,", ",", {"a", ""}},
        {",a", ",", {"", "a"}},
        {"", ",", {""}},
        {"a,b", "", {"a,b"}},
        {"1_2_3", "_", {"1", "2", "3"}},
        {"no separator", "|", {"no separator"}},
        // A longer separator is a set of one-character separators.
        {"a:b.c", ":.", {"a", "b", "c"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(split1(row.text, row.separator), row.pieces)
            << '"' << row.text << "\" at \"" << row.separator << '"';
}

TEST(KorvathStringHelper, SplittingIntoAListKeepsWhatTheListHeld) {
    std::vector<std::string> pieces = {"kept"};
    const std::string text = "x|y";
    rt_split(text, "|", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "x", "y"}));
    EXPECT_EQ(text, "x|y");
}

TEST(KorvathStringHelper, ReplacingConsumesEachMatchLeftToRight) {
    struct Row {
        std::string text, pattern, replacement, result;
    };
    // The scan goes on behind what it has just replaced: "aaa" becomes "b" plus the left-over "a",
    // and the "zz" put in for "z" is not searched again. An empty pattern changes nothing.
    const Row rows[] = {
        {"aaa", "aa", "b", "ba"},    {"aXbXc", "X", "--", "a--b--c"},
        {"abc", "abcd", "z", "abc"}, {"abc", "", "z", "abc"},
        {"", "a", "z", ""},          {"abab", "ab", "", ""},
        {"xyz", "z", "zz", "xyzz"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(replaceString(row.text, row.pattern, row.replacement), row.result)
            << row.text << " / " << row.pattern << " / " << row.replacement;
}

TEST(KorvathStringHelper, ReplaceWithAnEmptyTextDeletesTheCharacter) {
    // The star and the bar have a meaning in regular expressions; here they must be matched as
    // plain characters.
    for (const char* pattern : {"*", "|", ",", "'"}) {
        const std::string text = std::string("a") + pattern + "b" + pattern;
        EXPECT_EQ(replace(text, pattern, ""), "ab") << text;
        EXPECT_EQ(replace(text, pattern, "_"), "a_b_") << text;
    }
}

TEST(KorvathStringHelper, DeletingStartsOverSoJoinedOccurrencesGoToo) {
    struct Row {
        std::string text, pattern, result;
    };
    // Taking "ab" out of "aabb" joins a new "ab", which goes as well. A single pass, as
    // replaceString makes, would leave "ab".
    const Row rows[] = {
        {"aabb", "ab", ""},     {"abc", "abcd", "abc"}, {"xaabbx", "ab", "xx"},
        {"banana", "an", "ba"}, {"abc", "", "abc"},     {"abcabc", "abc", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(deleteSubString(row.text, row.pattern), row.result) << row.text << " - " << row.pattern;
}

TEST_F(KorvathStringHelperTest, ReadingAFileJoinsItsLinesWithoutTheirEnds) {
    struct Row {
        std::string content, read;
    };
    // Just the newline is removed, so the carriage return of a Windows line end stays in the
    // result.
    const Row rows[] = {
        {"x\ny\n", "xy"}, {"x\ny", "xy"}, {"x\r\ny\r\n", "x\ry\r"}, {"\n\n", ""}, {"", ""},
    };
    const fs::path path = fs::path(directory) / "lines.txt";
    for (const Row& row : rows) {
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // it is read.
        std::ofstream(path, std::ios::binary) << row.content;
        EXPECT_EQ(readFileWithPath(path.string()), row.read) << row.content;
    }
    EXPECT_EQ(readFileWithPath((fs::path(directory) / "missing.txt").string()), "");
}

TEST_F(KorvathStringHelperTest, WritingAFileReplacesWhatItHeld) {
    const fs::path path = fs::path(directory) / "record.txt";
    std::ofstream(path, std::ios::binary) << "old";
    write_string_to_file_append(path.string(), "abc");
    // The old content is gone and one newline follows the text, so an empty text still leaves a
    // file of one byte.
    EXPECT_EQ(contentOf(path), "abc\n");
    write_string_to_file_append(path.string(), "");
    EXPECT_EQ(contentOf(path), "\n");

    // A path that cannot be opened is skipped.
    const fs::path nowhere = fs::path(directory) / "no such folder" / "record.txt";
    write_string_to_file_append(nowhere.string(), "abc");
    EXPECT_FALSE(fs::exists(nowhere));
}

} // namespace
