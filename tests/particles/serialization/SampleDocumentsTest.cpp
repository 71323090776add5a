// The sample documents under content/particles: the heavy effect goes round both forms
// unchanged, and the binary files the build wrote are what the nodes write.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "support/Documents.h"

using namespace QLP;
using namespace documents;

namespace {

// Reads from the build directory, so the build must have produced the binary files before these
// tests run. The directory comes in as a macro.
std::vector<uint8_t> BuiltAsset(const std::string& name) {
    return Bytes(ReadWhole(std::string(MERIVAND_BINARY_DIR) + "/assets/particles/" + name));
}

} // namespace

TEST(SampleDocuments, TheHeavyEffectGoesRoundBothFormsUnchanged) {
    // One read and one write first bring the sample into the form a node writes. The comparisons
    // below therefore test the round trip and not the layout of the sample file.
    const std::string text = ParticleDocument::WriteJson(*FromJsonText(SampleText("heavy.json")));
    Node fromText = FromJsonText(text);
    const std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(*fromText);
    Node fromBytes = FromBytes(bytes);
    EXPECT_EQ(ParticleDocument::WriteJson(*fromBytes), text);
    // The JSON write just above ran on this same node. Equal bytes also show that its checks
    // changed nothing.
    EXPECT_EQ(ParticleDocument::WriteBinary(*fromBytes), bytes);
    EXPECT_EQ(ParticleDocument::WriteBinary(*FromBytes(bytes)), bytes);
}

TEST(SampleDocuments, TheHeavyEffectHoldsCurvesOnBothSidesFullGradientsAndFourBursts) {
    Node node = FromJsonText(SampleText("heavy.json"));
    const InitialModule& initial = node->GetInitialModule();
    // The numbers below describe heavy.json itself. They make sure that the round trip tests keep
    // running over curves, gradients and bursts, so whoever edits the sample has to keep these in
    // step.
    EXPECT_EQ(initial.startLifetime.minMaxState, kMMCTwoCurves);
    EXPECT_EQ(initial.startLifetime.editorCurves.max.GetKeyCount(), 3);
    EXPECT_EQ(initial.startLifetime.editorCurves.min.GetKeyCount(), 3);
    EXPECT_TRUE(initial.startLifetime.isOptimized);
    EXPECT_EQ(initial.startSpeed.minMaxState, kMMCTwoConstants);
    EXPECT_EQ(initial.startSpeed.editorCurves.max.GetKeyCount(), 1);
    EXPECT_EQ(initial.startSpeed.editorCurves.min.GetKeyCount(), 1);
    EXPECT_EQ(initial.startColor.maxGradient.m_NumColorKeys, 8);
    EXPECT_EQ(initial.startColor.minGradient.m_NumAlphaKeys, 8);
    EXPECT_EQ(node->GetEmissionModule().GetEmissionDataRef().NumBursts(), 4);
    EXPECT_EQ(node->GetClampVelocityModule().magnitude.editorCurves.min.GetKeyCount(), 3);
    // Written in the document's order with every value inside its check's range: the node
    // writes the sample's own text, compacted.
    rapidjson::Document document;
    const std::string sample = SampleText("heavy.json");
    document.Parse(sample.c_str(), sample.size());
    rapidjson::StringBuffer compact;
    // This writer drops the white space but keeps the order of members and the kind of each
    // number. A sample that says 5 where the node writes 5.0 would therefore fail.
    rapidjson::Writer<rapidjson::StringBuffer> writer(compact);
    document.Accept(writer);
    EXPECT_EQ(ParticleDocument::WriteJson(*node), std::string(compact.GetString(), compact.GetSize()));
}

TEST(SampleDocuments, TheBuiltBinaryFilesAreWhatTheNodesWrite) {
    EXPECT_EQ(BuiltAsset("heavy.bin"),
              ParticleDocument::WriteBinary(*FromJsonText(SampleText("heavy.json"))));
    // Covers a node straight from its defaults, so a changed default shows here until the binary
    // file is built again.
    EXPECT_EQ(BuiltAsset("fresh.bin"), ParticleDocument::WriteBinary(*Fresh()));
}
