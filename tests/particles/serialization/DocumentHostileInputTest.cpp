// Whole documents that no writer produced: the heavy effect cut at every byte, with forged
// key counts and with the wrong type at every member; non-finite values; the fixtures under
// content/particles/hostile. Reading finishes, allocates no more than the input can fill,
// says where binary input ran out, and what was read writes and reads back in both forms.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "particles/ParticleSystemRenderer.h"
#include "particles/serialization/StreamedBinaryRead.h"
#include "support/Documents.h"

using namespace QLP;
using namespace documents;

namespace {

// Damages documents in controlled ways, hands them to ParticleDocument and checks the returned
// bool and error, the memory taken by curve keys, and whether what ended up in the node can be
// written and read again. KeyCapacity supplies the memory figure and WriteAndReadBack the last
// check, which also runs on nodes whose binary read was refused, since such input is read up to
// where it ends. Cuts, forgeries and mutations start from the sample heavy.json, turned into bytes
// by HeavyBytes. CountFinder and EachValue locate the places to damage, so the tests hold no fixed
// offsets.
constexpr float kInf = std::numeric_limits<float>::infinity();

std::vector<uint8_t> HeavyBytes() {
    return ParticleDocument::WriteBinary(*FromJsonText(SampleText("heavy.json")));
}

// What was read must survive both writers and both readers, and the checks have already
// pulled it into range: the binary form read back writes the same bytes. NaN has no JSON form
// (written null, read 0), so only what came as text is a fixed point of the JSON pair.
void WriteAndReadBack(QParticleSystem& node, bool cameAsText = false) {
    const std::string text = ParticleDocument::WriteJson(node);
    const std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(node);
    Node fromText = Fresh();
    Node fromBytes = Fresh();
    std::string error;
    EXPECT_TRUE(ParticleDocument::ReadJson(text, *fromText, error)) << error;
    EXPECT_TRUE(ParticleDocument::ReadBinary(bytes, *fromBytes, error)) << error;
    // Compared inside EXPECT_TRUE so that a mismatch does not print both byte arrays.
    EXPECT_TRUE(ParticleDocument::WriteBinary(*fromBytes) == bytes);
    if (cameAsText) {
        EXPECT_EQ(ParticleDocument::WriteJson(*fromText), text);
    }
}

// Every curve's keys, for the allocation bound.
size_t KeyCapacity(QParticleSystem& node) {
    // Capacity is summed, not size, because a forged count could reserve memory that no key ever
    // fills. The four lists below cover 5 + 5 + 6 + 5 = 21 curves, each with a max and a min
    // array; a curve added to a module must be added here too, or its memory escapes the bound.
    size_t total = 0;
    auto add = [&](const MinMaxCurve& c) {
        total += c.editorCurves.max.GetArray().capacity() + c.editorCurves.min.GetArray().capacity();
    };
    InitialModule& initial = node.GetInitialModule();
    // Naming the element type lets each pointer convert to it; a bare brace list in a range-for
    // needs pointers of one type already.
    for (const MinMaxCurve* c : std::initializer_list<const MinMaxCurve*>{
             &initial.startLifetime, &initial.startSpeed, &initial.startSize, &initial.startRotation,
             &node.GetEmissionModule().GetEmissionDataRef().rate})
        add(*c);
    ClampVelocityModule& clamp = node.GetClampVelocityModule();
    for (const MinMaxCurve* c : {&clamp.x, &clamp.y, &clamp.z, &clamp.magnitude, &clamp.drag})
        add(*c);
    VelocityModule& velocity = node.GetVelocityModule();
    ForceModule& force = node.GetForceModule();
    for (const MinMaxCurve* c : {&velocity.x, &velocity.y, &velocity.z, &force.x, &force.y, &force.z})
        add(*c);
    for (const MinMaxCurve* c :
         {&node.GetSizeModule().curve, &node.GetRotationModule().curve, &node.GetUVModule().frameOverTime,
          &node.GetSizeBySpeedModule().curve, &node.GetRotationBySpeedModule().curve})
        add(*c);
    return total;
}

// The offsets of the key counts in a binary document.
class CountFinder : public StreamedBinaryRead::Observer {
public:
    std::vector<size_t> offsets;
    void OnField(const char* key, size_t offset, size_t, const std::string&) override {
        if (std::string(key) == "count") offsets.push_back(offset);
    }
    void OnEnter(const std::string&, size_t) override {}
    void OnLeave(size_t) override {}
};

// Lowest byte first, as the binary form stores its words: 1000, or 0x3E8, becomes E8 03 00 00. The
// four bytes must already exist, since nothing is resized.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = uint8_t(v >> (8 * i));
}

// Calls visit with every value of the tree (members and array entries), depth first.
void EachValue(rapidjson::Value& value, const std::function<void(rapidjson::Value&)>& visit) {
    // visit runs before the type is tested, so the descent follows the value as visit left it: a
    // container replaced by a number has its old children skipped.
    visit(value);
    if (value.IsObject()) {
        for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it)
            EachValue(it->value, visit);
    } else if (value.IsArray()) {
        for (auto& entry : value.GetArray())
            EachValue(entry, visit);
    }
}

} // namespace

TEST(DocumentHostileInput, TheHeavyEffectCutAtEveryByteIsReportedCutAndReadsBackCleanly) {
    const std::vector<uint8_t> full = HeavyBytes();
    const size_t fresh = KeyCapacity(*Fresh()); // the keys a new node's curves start with
    // cut is the number of bytes kept, from 0 to one less than the full size, so at least one byte
    // is missing in every pass.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        Node node = Fresh();
        std::string error;
        EXPECT_FALSE(ParticleDocument::ReadBinary(std::vector<uint8_t>(full.begin(), full.begin() + cut),
                                                  *node, error));
        EXPECT_EQ(error.find("cut short"), 0u) << error;
        // A key takes 16 bytes in the stream, so cut bytes can supply at most cut / 16 keys: 100
        // bytes allow 6. The fresh count is added because curves the read never reached still hold
        // their initial keys.
        EXPECT_LE(KeyCapacity(*node), fresh + cut / 16);
        WriteAndReadBack(*node);
    }
}

TEST(DocumentHostileInput, ForgedKeyCountsAllocateNoMoreThanTheInputHolds) {
    const std::vector<uint8_t> full = HeavyBytes();
    CountFinder finder;
    {
        StreamedBinaryRead reader(full);
        reader.SetObserver(&finder);
        Node node = Fresh();
        node->Transfer(reader);
    }
    ASSERT_EQ(finder.offsets.size(), 42u); // two curves in each of 21 MinMaxCurves
    const size_t fresh = KeyCapacity(*Fresh());
    for (size_t at : finder.offsets) {
        // The first two are -1 and the lowest value when taken as signed 32-bit. The third asks
        // for keys of 2^32 bytes in total, which wraps to 0 in 32-bit arithmetic. The last looks
        // modest but still needs 16000 bytes.
        for (uint32_t forged : {0xFFFFFFFFu, 0x80000000u, 0x10000000u, 1000u}) {
            SCOPED_TRACE(std::to_string(at) + " " + std::to_string(forged));
            std::vector<uint8_t> bytes = full;
            PutU32(bytes, at, forged);
            Node node = Fresh();
            std::string error;
            EXPECT_FALSE(ParticleDocument::ReadBinary(bytes, *node, error));
            EXPECT_LE(KeyCapacity(*node), fresh + full.size() / 16);
            WriteAndReadBack(*node);
        }
    }
}

TEST(DocumentHostileInput, TheWrongTypeAtEveryMemberReadsWithoutHarm) {
    const std::string sample = SampleText("heavy.json");
    rapidjson::Document pristine;
    pristine.Parse(sample.c_str(), sample.size());
    ASSERT_TRUE(pristine.IsObject());
    size_t values = 0;
    // This first walk only counts, and it fixes the numbering that target refers to: depth first,
    // parent before children, root 0.
    EachValue(pristine, [&](rapidjson::Value&) { ++values; });
    ASSERT_GT(values, 500u);

    for (int variant = 0; variant < 7; ++variant) {
        // Starts at 1 because value 0 is the root, which has to stay an object for ReadJson to be
        // expected to accept the document.
        for (size_t target = 1; target < values; target += 3) { // every third value, each variant
            rapidjson::Document document;
            document.CopyFrom(pristine, document.GetAllocator());
            size_t index = 0;
            EachValue(document, [&](rapidjson::Value& v) {
                // index grows with every visited value, so it equals target once. Replacing a
                // container shortens the rest of the walk but cannot bring index back to target.
                if (index++ != target) return;
                switch (variant) {
                case 0:
                    v.SetString("true");
                    break;
                case 1:
                    v.SetArray();
                    break;
                case 2:
                    v.SetObject();
                    break;
                case 3:
                    v.SetBool(true);
                    break;
                case 4:
                    // Fits a double but not a float. The next case fits 64 bits but not 32, and
                    // the last is both negative and fractional, which neither a count nor a flag
                    // can hold.
                    v.SetDouble(1e300);
                    break;
                case 5:
                    v.SetInt64(-9000000000000000000LL);
                    break;
                default:
                    v.SetDouble(-2.75);
                    break;
                }
            });
            Node node = Fresh();
            std::string error;
            ASSERT_TRUE(ParticleDocument::ReadJson(document, *node, error)) << error;
            WriteAndReadBack(*node, true);
        }
    }
}

TEST(DocumentHostileInput, NonFiniteValuesWriteValidJsonAndInfinitySurvives) {
    Node node = Fresh();
    node->GetReadOnlyState().lengthInSec = std::nanf("");
    node->GetInitialModule().gravityModifier = -kInf;
    node->GetInitialModule().inheritVelocity = std::nanf("");
    node->GetInitialModule().startRotation.editorCurves.max.GetKey(0).outSlope = kInf;
    node->GetRenderer().m_VelocityScale = kInf;
    node->GetShapeModule().angle = std::nanf("");
    const std::string text = ParticleDocument::WriteJson(*node);
    EXPECT_NE(text.find("\"lengthInSec\":null"), std::string::npos);
    EXPECT_NE(text.find("\"gravityModifier\":-1e39"), std::string::npos) << text;
    // On the way back null becomes 0, so inheritVelocity loses its NaN, while -1e39 is beyond
    // float range and returns as minus infinity.
    Node read = FromJsonText(text);
    EXPECT_EQ(read->GetInitialModule().gravityModifier, -kInf);
    EXPECT_EQ(read->GetInitialModule().inheritVelocity, 0);
    EXPECT_EQ(read->GetInitialModule().startRotation.editorCurves.max.GetKey(0).outSlope, kInf);
    EXPECT_EQ(read->GetRenderer().m_VelocityScale, kInf);

    // The checks do not let a NaN through where they bound a value.
    node->GetReadOnlyState().lengthInSec = std::nanf("");
    node->GetReadOnlyState().speed = std::nanf("");
    node->GetShapeModule().angle = std::nanf("");
    node->GetInitialModule().startLifetime.scalar = std::nanf("");
    node->GetInitialModule().startSize.scalar = std::nanf("");
    node->GetClampVelocityModule().dampen = std::nanf("");
    node->GetClampVelocityModule().drag.scalar = std::nanf("");
    // Binary is used because JSON would have turned each NaN into 0 before the checks saw it.
    // Every ordered comparison with NaN is false, so a bound tested only as "below the minimum"
    // would let it pass. The length must end at 0.1 and the start lifetime at 0.05; the other
    // values end at 0.
    Node fromBytes = FromBytes(ParticleDocument::WriteBinary(*node));
    EXPECT_FLOAT_EQ(fromBytes->GetReadOnlyState().lengthInSec, 0.1f);
    EXPECT_EQ(fromBytes->GetReadOnlyState().speed, 0);
    EXPECT_EQ(fromBytes->GetShapeModule().angle, 0);
    EXPECT_FLOAT_EQ(fromBytes->GetInitialModule().startLifetime.scalar, 0.05f);
    EXPECT_EQ(fromBytes->GetInitialModule().startSize.scalar, 0);
    EXPECT_EQ(fromBytes->GetClampVelocityModule().dampen, 0);
    EXPECT_EQ(fromBytes->GetClampVelocityModule().drag.scalar, 0);
}

TEST(DocumentHostileInput, DeepNestingIsParsedWithoutRecursion) {
    const int depth = 200000;
    // A parser that called itself for each level would need 200,000 nested calls here and could
    // exhaust the stack.
    const std::string text = "{\"extra\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    Node node = FromJsonText(text);
    EXPECT_FALSE(node->GetInitialModule().enabled);
}

TEST(DocumentHostileInput, TheHostileFixturesReadOrAreRefusedWithoutHarm) {
    const std::filesystem::path dir =
        std::filesystem::path(MERIVAND_SOURCE_DIR) / "content/particles/hostile";
    size_t seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string text = ReadWhole(entry.path().string());
        // The file name carries the expectation: a leading refused- means the reader must return
        // false and fill error. The extension picks the reader, .json for text and .hex for bytes.
        const bool refused = name.rfind("refused-", 0) == 0;
        Node node = Fresh();
        std::string error;
        bool ok = false;
        if (entry.path().extension() == ".json") {
            ok = ParticleDocument::ReadJson(text, *node, error);
        } else if (entry.path().extension() == ".hex") {
            ok = ParticleDocument::ReadBinary(documents::ParseHex(text), *node, error);
        } else {
            continue;
        }
        ++seen;
        EXPECT_EQ(ok, !refused) << error;
        EXPECT_EQ(error.empty(), !refused);
        WriteAndReadBack(*node, entry.path().extension() == ".json");
    }
    // Without this minimum an empty directory would pass, as the loop would have checked nothing.
    EXPECT_GE(seen, 5u);
}

// A fixed-seed pass of the fuzzers' mutations (bytes overwritten, inserted, removed) over both
// forms of the heavy effect, with their checks, in every build.
TEST(DocumentHostileInput, RandomlyDamagedDocumentsReadWithoutHarm) {
    const std::vector<uint8_t> bytes = HeavyBytes();
    const std::string text = ParticleDocument::WriteJson(*FromJsonText(SampleText("heavy.json")));
    // The standard fixes the sequence mt19937 gives for a seed, and the draws are reduced with %
    // instead of a library distribution, whose results may differ between implementations. A
    // failing run number can therefore be reproduced.
    std::mt19937 random(20261231);
    auto damage = [&](std::string input) {
        const int edits = 1 + int(random() % 4);
        // Removals can use up a short input, and the position below is a remainder by
        // input.size(), so the loop stops once nothing is left.
        for (int e = 0; e < edits && !input.empty(); ++e) {
            const size_t at = random() % input.size();
            const char byte = static_cast<char>(random() % 256);
            switch (random() % 3) {
            case 0:
                input[at] = byte;
                break;
            case 1:
                input.insert(input.begin() + at, byte);
                break;
            default:
                input.erase(input.begin() + at);
                break;
            }
        }
        return input;
    };
    int readJson = 0;
    for (int run = 0; run < 1500; ++run) {
        SCOPED_TRACE(run);
        Node fromBytes = Fresh();
        std::string error;
        const std::string damaged = damage(std::string(bytes.begin(), bytes.end()));
        // The result is ignored, since an overwritten value may leave the bytes readable while a
        // removed byte can cut them short. Either way the node must pass WriteAndReadBack, here
        // without the text comparison because damaged bytes can hold a NaN.
        ParticleDocument::ReadBinary(Bytes(damaged), *fromBytes, error);
        WriteAndReadBack(*fromBytes);

        Node fromText = Fresh();
        if (ParticleDocument::ReadJson(damage(text), *fromText, error)) {
            ++readJson;
            WriteAndReadBack(*fromText, true);
        }
    }
    // Guards the JSON half of the loop: if nearly every damaged text were refused, its round trip
    // would hardly run and the test would still pass.
    EXPECT_GT(readJson, 100); // some damaged texts still parse
}
