// The converter: both directions over the heavy sample, listings of either form, and one line
// with no output file for bad or cut input.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "ParticleTool.h"

using particlec::ParticleTool;

namespace {

// A path that cannot be opened gives an empty string, not a failure, so two absent files would
// compare as equal. The tests therefore assert each conversion before they read what it wrote.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so the
// converter that runs next finds the whole content.
void WriteWhole(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Sample(const std::string& name) {
    return std::string(MERIVAND_SOURCE_DIR) + "/content/particles/" + name;
}

class ParticleToolTest : public ::testing::Test {
protected:
    // Each test its own names: ctest runs the tests of this file side by side.
    std::string Temp(const std::string& name) const {
        return testing::TempDir() + "particlec-" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
               std::to_string(getpid()) + "-" + name;
    }
    void TearDown() override {
        // A name passed to Temp for a file that gets written belongs in this list too, or the file
        // stays behind. Names a test never wrote are harmless, as the result of remove is ignored.
        for (const char* name : {"a.bin", "a.json", "b.bin", "b.json", "cut.bin", "bad.json", "out"})
            std::remove(Temp(name).c_str());
    }
    // Takes the reason for the latest failure. A new failure replaces the text, which the exact
    // "cannot open" after two earlier messages relies on.
    std::string error;
};

} // namespace

TEST_F(ParticleToolTest, TheHeavySampleConvertsBothWaysToTheSameTextAndBytes) {
    ASSERT_TRUE(ParticleTool::toBinary(Sample("heavy.json"), Temp("a.bin"), error)) << error;
    ASSERT_TRUE(ParticleTool::toJson(Temp("a.bin"), Temp("a.json"), error)) << error;
    ASSERT_TRUE(ParticleTool::toBinary(Temp("a.json"), Temp("b.bin"), error)) << error;
    ASSERT_TRUE(ParticleTool::toJson(Temp("b.bin"), Temp("b.json"), error)) << error;
    EXPECT_EQ(ReadWhole(Temp("a.bin")), ReadWhole(Temp("b.bin")));
    EXPECT_EQ(ReadWhole(Temp("a.json")), ReadWhole(Temp("b.json")));
    EXPECT_EQ(ReadWhole(Temp("a.json")).substr(0, 20), "{\"lengthInSec\":4.0,\"");
}

TEST_F(ParticleToolTest, BadOrCutInputFailsWithOneLineAndWritesNothing) {
    // These 15 bytes stop where a value has to follow, so the reported position equals the length
    // of the text.
    WriteWhole(Temp("bad.json"), "{\"lengthInSec\":");
    EXPECT_FALSE(ParticleTool::toBinary(Temp("bad.json"), Temp("out"), error));
    EXPECT_NE(error.find("not JSON at byte 15"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Temp("out")));

    ASSERT_TRUE(ParticleTool::toBinary(Sample("heavy.json"), Temp("a.bin"), error)) << error;
    const std::string bytes = ReadWhole(Temp("a.bin"));
    WriteWhole(Temp("cut.bin"), bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(ParticleTool::toJson(Temp("cut.bin"), Temp("out"), error));
    // A find result of 0 means that the message starts with these words, not merely that it
    // contains them.
    EXPECT_EQ(error.find("cut short"), 0u) << error;
    EXPECT_FALSE(std::filesystem::exists(Temp("out")));

    EXPECT_FALSE(ParticleTool::toJson(Temp("missing"), Temp("out"), error));
    EXPECT_EQ(error, "cannot open");
}

TEST_F(ParticleToolTest, AJsonListingIsTheDocumentIndented) {
    std::string listing;
    ASSERT_TRUE(ParticleTool::print(Sample("heavy.json"), false, listing, error)) << error;
    EXPECT_EQ(listing.substr(0, 24), "{\n    \"lengthInSec\": 4.0");
    EXPECT_NE(listing.find("\n    \"InitialModule\": {\n        \"enabled\": true,"), std::string::npos);
    // Well-formed JSON, but an array at the top: being parseable is not enough for a listing.
    WriteWhole(Temp("bad.json"), "[1]");
    EXPECT_FALSE(ParticleTool::print(Temp("bad.json"), false, listing, error));
}

TEST_F(ParticleToolTest, ABinaryListingShowsEachBlockWithItsOffsetSizeAndFields) {
    ASSERT_TRUE(ParticleTool::toBinary(Sample("heavy.json"), Temp("a.bin"), error)) << error;
    const std::string bytes = ReadWhole(Temp("a.bin"));
    std::string listing;
    ASSERT_TRUE(ParticleTool::print(Temp("a.bin"), true, listing, error)) << error;
    EXPECT_EQ(listing.substr(0, 14), "0 +20 settings");
    EXPECT_NE(listing.find("\n  0 +4 lengthInSec = 4\n"), std::string::npos);
    EXPECT_NE(listing.find("\n  12 +4 randomSeed = 12345\n"), std::string::npos);
    EXPECT_NE(listing.find("\n20 +"), std::string::npos);
    // Offsets count from the start of the file, not of the block, and the fields lie without gaps:
    // 20 + 1 = 21, 21 + 4 = 25, 25 + 4 = 29.
    EXPECT_NE(listing.find(" InitialModule\n  20 +1 enabled = true\n  21 +4 startLifetime.scalar = 2\n"
                           "  25 +4 startLifetime.maxCurve.m_Curve.count = 3\n"
                           "  29 +4 startLifetime.maxCurve.m_Curve[0].time = 0\n"),
              std::string::npos)
        << listing.substr(0, 600);
    const size_t renderer = listing.find(" +36 ParticleSystemRenderer\n");
    ASSERT_NE(renderer, std::string::npos);
    // Steps back to the start of the renderer's line, where stoul reads the offset and stops at
    // the space. The 36-byte block is the last one, so it must begin 36 bytes before the end.
    EXPECT_EQ(std::stoul(listing.substr(listing.rfind('\n', renderer) + 1)), bytes.size() - 36);
    EXPECT_NE(listing.find("m_SortMode = 2\n" + std::to_string(bytes.size()) + " bytes\n"),
              std::string::npos);

    // Thirty bytes hold the 20 of the settings, then 1 + 4 + 4 of InitialModule's fields, and a
    // single byte of the four-byte time at offset 29.
    WriteWhole(Temp("cut.bin"), bytes.substr(0, 30));
    EXPECT_FALSE(ParticleTool::print(Temp("cut.bin"), true, listing, error));
    EXPECT_EQ(error.find("cut short"), 0u);
    EXPECT_NE(listing.find("0 +20 settings"), std::string::npos); // what it holds is still listed
}
