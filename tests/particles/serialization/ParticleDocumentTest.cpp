// The particle-system document: the settings, the modules under their keys in their order,
// the renderer, the checks after each object (writing included), the render scale and the
// closed-form flag, and how callers' texts and buffers are taken or refused.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "particles/ParticleSystemRenderer.h"
#include "support/Documents.h"

using namespace QLP;
using namespace documents;

namespace {

// The order is part of the check: the keys are compared with the written text position by
// position. The renderer has to stay last, because the loop over the switches stops one entry
// before the end. The sixteen entries before it are the modules.
const std::vector<std::string> kModuleKeys = {"InitialModule",
                                              "ShapeModule",
                                              "EmissionModule",
                                              "SizeModule",
                                              "RotationModule",
                                              "ColorModule",
                                              "UVModule",
                                              "VelocityModule",
                                              "ForceModule",
                                              "ExternalForcesModule",
                                              "ClampVelocityModule",
                                              "SizeBySpeedModule",
                                              "RotationBySpeedModule",
                                              "ColorBySpeedModule",
                                              "CollisionModule",
                                              "SubEmitterModule",
                                              "ParticleSystemRenderer"};

// Puts the value together from single bytes, lowest first, so the result does not depend on the
// byte order of the machine: 04 03 02 01 gives 0x01020304. Each byte is widened before its shift,
// since a top byte of 0x80 or more would otherwise land in the sign bit of an int. There is no
// bounds check, so the caller must make sure that four bytes follow the offset.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

// Takes the four bytes as the bits of a float, not as a number to convert. The copy through memcpy
// is the defined way to do this; a pointer cast would break the aliasing rules.
float FloatAt(const std::vector<uint8_t>& bytes, size_t at) {
    const uint32_t bits = U32At(bytes, at);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

} // namespace

TEST(ParticleDocument, AFreshSystemWritesItsSettingsThenTheSixteenModulesAndTheRendererInOrder) {
    Node node = Fresh();
    const std::string text = ParticleDocument::WriteJson(*node);
    // Only the opening of the text is pinned here, with its values and its spelling without
    // spaces. If the text is shorter than this, substr returns what there is and the comparison
    // fails without throwing.
    const std::string head = "{\"lengthInSec\":5.0,\"startDelay\":0.0,\"speed\":1.0,\"randomSeed\":0,"
                             "\"looping\":true,\"prewarm\":false,\"playOnAwake\":true,"
                             "\"moveWithTransform\":true,\"InitialModule\":{\"enabled\":true,";
    EXPECT_EQ(text.substr(0, head.size()), head);

    // Eight settings followed by the seventeen module keys make 25 names. Comparing whole vectors
    // catches a missing member, an extra one and a swapped pair alike.
    std::vector<std::string> expected = {"lengthInSec", "startDelay", "speed",       "randomSeed",
                                         "looping",     "prewarm",    "playOnAwake", "moveWithTransform"};
    expected.insert(expected.end(), kModuleKeys.begin(), kModuleKeys.end());
    EXPECT_EQ(MemberNames(text), expected);
    // The bound leaves out the last key, because the renderer does not open with a switch; its
    // first member is checked after the loop.
    for (size_t i = 0; i + 1 < kModuleKeys.size(); ++i) { // every module opens with its switch
        SCOPED_TRACE(kModuleKeys[i]);
        // This has to be an ASSERT: with an empty list the next line would index past the end of
        // the vector.
        ASSERT_FALSE(MemberNames(text, kModuleKeys[i]).empty());
        EXPECT_EQ(MemberNames(text, kModuleKeys[i])[0], "enabled");
    }
    EXPECT_EQ(MemberNames(text, "ParticleSystemRenderer")[0], "m_Scale");
}

TEST(ParticleDocument, AFreshSystemWritesTheGoldenText) {
    Node node = Fresh();
    std::string golden = SampleText("fresh.json");
    // A text file usually ends with a newline and the writer adds none, so newlines at the end are
    // dropped. Everything else must match byte for byte, including how numbers are spelled.
    while (!golden.empty() && golden.back() == '\n')
        golden.pop_back();
    EXPECT_EQ(ParticleDocument::WriteJson(*node), golden);
}

TEST(ParticleDocument, TheBinaryFormOpensWithTwentyBytesOfSettingsThenTheInitialSwitch) {
    Node node = Fresh();
    ParticleSystemReadOnlyState& settings = node->GetReadOnlyState();
    // These floats are exact in binary, so the bytes can be compared with plain equality.
    settings.lengthInSec = 2.5f;
    settings.startDelay = 0.25f;
    settings.speed = 1.5f;
    // Four different bytes, so that a wrong byte order cannot go unnoticed.
    settings.randomSeed = 0x01020304u;
    // The flags alternate, so two neighbours written in the wrong order would change the bytes.
    settings.looping = false;
    settings.prewarm = true;
    settings.playOnAwake = false;
    settings.moveWithTransform = true;
    node->GetInitialModule().enabled = false; // written as on all the same
    const std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(*node);
    // The checks below read up to index 20, so at least 21 bytes are needed before any of them may
    // run.
    ASSERT_GT(bytes.size(), 21u);
    EXPECT_EQ(FloatAt(bytes, 0), 2.5f);
    EXPECT_EQ(FloatAt(bytes, 4), 0.25f);
    EXPECT_EQ(FloatAt(bytes, 8), 1.5f);
    EXPECT_EQ(U32At(bytes, 12), 0x01020304u);
    // Three floats and the seed take bytes 0 to 15, and the four flags take one byte each at 16 to
    // 19. Byte 20 is the initial module's switch, which is 1 although the node had it off.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 21),
              (std::vector<uint8_t>{0, 1, 0, 1, 1}));
    // The renderer closes the document: its 36 bytes end with the sort mode.
    node->GetRenderer().m_SortMode = 3;
    const std::vector<uint8_t> again = ParticleDocument::WriteBinary(*node);
    // Counting back from the end keeps these two checks independent of how many bytes the modules
    // in between take up.
    EXPECT_EQ(U32At(again, again.size() - 4), 3u);
    EXPECT_EQ(FloatAt(again, again.size() - 36), 1.0f); // m_Scale
}

TEST(ParticleDocument, TheSettingsCheckRunsAfterWritingAndAfterReading) {
    Node node = Fresh();
    // Both values are out of range on purpose. The text must still carry them as they are, while
    // the node itself holds corrected ones afterwards: writing comes first, the check second. So
    // WriteJson can change the node it writes.
    node->GetReadOnlyState().lengthInSec = 0;
    node->GetReadOnlyState().speed = -2;
    const std::string text = ParticleDocument::WriteJson(*node);
    // Calling rfind with position 0 only looks at the very start, so a result of 0 means that the
    // text begins with this piece.
    EXPECT_EQ(text.rfind("{\"lengthInSec\":0.0,\"startDelay\":0.0,", 0), 0u) << text.substr(0, 60);
    EXPECT_NE(text.find("\"speed\":-2.0"), std::string::npos);
    EXPECT_FLOAT_EQ(node->GetReadOnlyState().lengthInSec, 0.1f);
    EXPECT_EQ(node->GetReadOnlyState().speed, 0);

    // On reading, the check also runs last, so the node never ends up with the document's raw
    // values: 250000 is lowered to the upper limit of 100000 and -1 is raised to 0.
    Node read = FromJsonText("{\"lengthInSec\":250000,\"startDelay\":-1}");
    EXPECT_EQ(read->GetReadOnlyState().lengthInSec, 100000);
    EXPECT_EQ(read->GetReadOnlyState().startDelay, 0);
}

TEST(ParticleDocument, AShapeOnlyDocumentLeavesZerosExceptWhatTheChecksRaise) {
    // A member the text does not name is read as zero, not left at its default. The checks then
    // run on those zeros, which is why a radius of 0 becomes 0.01 and a length of 0 seconds
    // becomes 0.1. The angle is present but too large, so 120 is cut to 90.
    Node node = FromJsonText("{\"ShapeModule\":{\"enabled\":true,\"angle\":120}}");
    const ShapeModule& shape = node->GetShapeModule();
    EXPECT_TRUE(shape.enabled);
    EXPECT_EQ(shape.angle, 90);
    EXPECT_EQ(shape.type, 0);
    EXPECT_FLOAT_EQ(shape.radius, 0.01f);
    EXPECT_EQ(shape.radiusThickness, 0);
    EXPECT_EQ(shape.length, 0);
    EXPECT_EQ(shape.boxX + shape.boxY + shape.boxZ, 0);
    // The arc keeps its default because the transfer never visits it; a transferred member would
    // have become 0 here.
    EXPECT_EQ(shape.arc, 360); // not in the document
    const ParticleSystemReadOnlyState& settings = node->GetReadOnlyState();
    EXPECT_FLOAT_EQ(settings.lengthInSec, 0.1f);
    EXPECT_FALSE(settings.looping);
    EXPECT_FALSE(settings.playOnAwake);
    EXPECT_EQ(settings.renderScale, 0); // no renderer object: every renderer value 0
    EXPECT_EQ(node->GetRenderer().m_LengthScale, 0);
    EXPECT_FALSE(node->GetInitialModule().enabled); // forced on, then read as missing
    EXPECT_FLOAT_EQ(node->GetInitialModule().startLifetime.scalar, 0.05f);
    EXPECT_EQ(node->GetInitialModule().maxNumParticles, 0);
    EXPECT_FALSE(node->GetEmissionModule().enabled);
    EXPECT_EQ(node->GetEmissionModule().GetEmissionDataRef().cnt0, 0);
    EXPECT_FALSE(node->GetSizeModule().enabled);
    EXPECT_EQ(node->GetClampVelocityModule().dampen, 0);
}

TEST(ParticleDocument, OnlyAJsonReadKeepsTheNodeOffTheClosedFormUpdate) {
    Node source = Fresh();
    const std::string text = ParticleDocument::WriteJson(*source);
    const std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(*source);
    // Taken after both writers have run, so it covers the two of them.
    EXPECT_FALSE(source->GetState().invalidateProcedural); // writing leaves it

    Node fromJson = Fresh();
    std::string error;
    ASSERT_TRUE(ParticleDocument::ReadJson(text, *fromJson, error));
    EXPECT_TRUE(fromJson->GetState().invalidateProcedural);
    // The flag set by the JSON read lasts only until the node is played.
    fromJson->Play(false);
    EXPECT_FALSE(fromJson->GetState().invalidateProcedural);

    // Both starting values are needed. With false alone, a binary read that cleared the flag would
    // pass, and with true alone, one that set it would.
    for (bool before : {false, true}) {
        Node fromBinary = Fresh();
        fromBinary->GetState().invalidateProcedural = before;
        ASSERT_TRUE(ParticleDocument::ReadBinary(bytes, *fromBinary, error));
        EXPECT_EQ(fromBinary->GetState().invalidateProcedural, before);
    }
}

TEST(ParticleDocument, TheRenderScaleFollowsTheRendererScaleInBothForms) {
    Node source = Fresh();
    source->GetRenderer().m_Scale = 2.5f;
    // A stale value unlike the renderer's 2.5, so the checks below can only pass if the scale is
    // really copied over.
    source->GetReadOnlyState().renderScale = 7;
    const std::string text = ParticleDocument::WriteJson(*source);
    EXPECT_EQ(source->GetReadOnlyState().renderScale, 2.5f); // writing copies it too
    EXPECT_EQ(FromJsonText(text)->GetReadOnlyState().renderScale, 2.5f);
    EXPECT_EQ(FromBytes(ParticleDocument::WriteBinary(*source))->GetReadOnlyState().renderScale, 2.5f);
}

TEST(ParticleDocument, KeyOrderDoesNotMatterAndUnknownMembersAreIgnored) {
    Node source = Fresh();
    // These two values differ from a fresh node's, so the final comparison fails if the read does
    // not carry them over.
    source->GetShapeModule().angle = 45;
    source->GetReadOnlyState().randomSeed = 99;
    const std::string text = ParticleDocument::WriteJson(*source);
    rapidjson::Document document;
    document.Parse(text.c_str());
    // Only the top-level members are turned round; the members inside each module keep their
    // order. The unknown member goes in first, so the reader meets it before anything it knows.
    rapidjson::Document reversed(rapidjson::kObjectType);
    reversed.AddMember("extra", rapidjson::Value("ignored"), reversed.GetAllocator());
    // MemberEnd points past the last member, so the iterator steps back before it is used, and the
    // loop ends once the first member has been added.
    for (auto it = document.MemberEnd(); it != document.MemberBegin();) {
        --it;
        // Name and value are deep copies made with the new document's allocator. AddMember takes
        // over the values it is given, so without the copies it would empty the source while the
        // loop walks it.
        reversed.AddMember(rapidjson::Value(it->name, reversed.GetAllocator()),
                           rapidjson::Value(it->value, reversed.GetAllocator()), reversed.GetAllocator());
    }
    Node node = Fresh();
    std::string error;
    ASSERT_TRUE(ParticleDocument::ReadJson(reversed, *node, error));
    // The node writes in its own fixed order whatever order it read, so the text must come out the
    // same as before the reversal.
    EXPECT_EQ(ParticleDocument::WriteJson(*node), text);
}

TEST(ParticleDocument, ADocumentReadBackGivesTheSettingsTheNodeHadAfterWriting) {
    Node source = Fresh();
    // Three values beyond their limits: the type falls from 14 to 11, the particle count rises
    // from -5 to 0 and the dampening falls from 3 to 1.
    source->GetShapeModule().type = 14;
    source->GetInitialModule().maxNumParticles = -5;
    source->GetClampVelocityModule().dampen = 3;
    const std::string text = ParticleDocument::WriteJson(*source);
    EXPECT_NE(text.find("\"type\":14"), std::string::npos);
    EXPECT_NE(text.find("\"maxNumParticles\":-5"), std::string::npos);
    Node read = FromJsonText(text);
    // The first write put the raw values into the text and then corrected the source. The other
    // node corrected the same values after reading them, so by now both hold the same settings and
    // write the same text.
    EXPECT_EQ(ParticleDocument::WriteJson(*read), ParticleDocument::WriteJson(*source));
    EXPECT_EQ(read->GetShapeModule().type, 11);
    EXPECT_EQ(read->GetInitialModule().maxNumParticles, 0);
    EXPECT_EQ(read->GetClampVelocityModule().dampen, 1);
}

TEST(ParticleDocument, TextsThatAreNotOneJsonObjectAreRefusedAndLeaveTheNodeAlone) {
    // Some of these are broken JSON and some are sound JSON whose root is not an object, such as
    // 17 or null. The long run of brackets nests 100000 levels deep, which a parser that recurses
    // without a limit could answer by running out of stack.
    const std::vector<std::string> refused = {"",
                                              "{",
                                              "{\"lengthInSec\":1}garbage",
                                              "{\"lengthInSec\":1}{}",
                                              "[1,2]",
                                              "17",
                                              "null",
                                              "{\"lengthInSec\":NaN}",
                                              "{\"lengthInSec\":Infinity}",
                                              std::string(100000, '['),
                                              "{\"lengthInSec\":1,}"};
    for (const std::string& text : refused) {
        // Cut to 40 characters so that a failure does not print the whole run of brackets.
        SCOPED_TRACE(text.substr(0, 40));
        Node node = Fresh();
        // A marker unlike both the fresh 5.0 and the 1 that several of these texts carry, so a
        // node that was reset or partly read would show.
        node->GetReadOnlyState().lengthInSec = 3;
        std::string error;
        EXPECT_FALSE(ParticleDocument::ReadJson(text, *node, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(node->GetReadOnlyState().lengthInSec, 3);
        // Reading an object without this module turns the switch off, so finding it on shows that
        // no module was read as missing.
        EXPECT_TRUE(node->GetInitialModule().enabled);
    }
}

TEST(ParticleDocument, ABinaryBufferMustHoldExactlyOneSystem) {
    Node source = Fresh();
    std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(*source);
    std::string error;
    Node node = Fresh();
    EXPECT_TRUE(ParticleDocument::ReadBinary(bytes, *node, error)) << error;

    bytes.push_back(0);
    EXPECT_FALSE(ParticleDocument::ReadBinary(bytes, *node, error));
    // The message has to say how many bytes are left over, here the single one just added.
    EXPECT_NE(error.find("1 bytes after"), std::string::npos) << error;
    // The buffer is one byte too long at this point, so taking two away leaves it one byte short
    // of a whole system.
    bytes.resize(bytes.size() - 2);
    EXPECT_FALSE(ParticleDocument::ReadBinary(bytes, *node, error));
    EXPECT_NE(error.find("cut short"), std::string::npos) << error;
}

TEST(ParticleDocument, AMaterialFileIsNeitherWrittenNorTouchedByReading) {
    Node node = Fresh();
    node->setUseMaterialFile(true);
    node->setMaterialFile("missing.material");
    const std::string text = ParticleDocument::WriteJson(*node);
    // Leaving out the first letter lets one search cover both spellings, with a capital and
    // without.
    EXPECT_EQ(text.find("aterial"), std::string::npos);
    std::string error;
    // An empty object is the hardest case: it sets every transferred member to zero before the
    // checks, yet the two material settings must stay as they were.
    ASSERT_TRUE(ParticleDocument::ReadJson("{}", *node, error));
    EXPECT_TRUE(node->getUseMaterialFile());
    EXPECT_EQ(node->getMaterialFile(), "missing.material");
}
