// The scene tool: source -> binary -> source round trips, the string table and the explicit
// "none" ids it writes, and the checks that stop a bad source before anything is written.

#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "PropertyTypes.h"
#include "SceneChecker.h"
#include "SceneTool.h"
#include "SourceJson.h"
#include "support/SceneFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace LumivexInfo;
using scenetest::compileErrors;
using scenetest::compileOrFail;
using scenetest::parseOrFail;

// Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
// function that returns a string. After a failure the test goes on with whatever the dump left in
// the string.
std::string dumpOrFail(const std::string& bytes) {
    scenec::Diagnostics diag;
    std::string json;
    EXPECT_TRUE(scenec::SceneTool::dumpBytes(bytes, &json, diag)) << diag.text();
    return json;
}

// What a file uses, gathered over the whole tree, so that a test can show that the sample
// really covers what it claims.
struct Coverage {
    // Holds the oneof case numbers of the values met, 1 to 20, plus three made-up numbers from 100
    // up for the contents of particle records. Those are kept apart because the case number alone
    // does not show whether a curve, gradient or emission record has anything in it.
    std::set<int> valueCases;
    std::set<int> propertyTypes;
    std::set<std::string> easingForms;
    bool callbacks = false, sounds = false, member1 = false, member2 = false, extra = false;

    // Records one value, whether it comes from a property, an extra property or a keyframe. A
    // value with nothing set adds case 0, which no test asks for.
    void value(const Value& v) {
        valueCases.insert(v.attri_case());
        if (v.has_minmaxcurvedata()) {
            const MinMaxCurveData& c = v.minmaxcurvedata();
            if (c.has_maxcurve() && c.maxcurve().keyframes_size() > 0) valueCases.insert(100); // curve keys
        }
        if (v.has_minmaxgradientdata()) {
            const MinMaxGradientData& g = v.minmaxgradientdata();
            // Sizes are tested before element 0 is read, because indexing an empty repeated field
            // is out of range. All four conditions must hold in the same gradient for 101 to
            // count.
            if (g.maxgradient().colorkeys_size() > 0 && g.maxgradient().colorkeys(0).has_color() &&
                g.maxgradient().alphakeys_size() > 0 && g.has_mincolor() && g.has_maxcolor())
                valueCases.insert(101); // gradient keys and both colours
        }
        // An emission record without bursts is covered by its case number but not by 102.
        if (v.has_emissiondata() && v.emissiondata().bursts_size() > 0) valueCases.insert(102);
    }
    // Adds one node and then its children by recursion, so a feature counts wherever in the tree
    // it appears. The flags are joined with |= so that a later node lacking a feature cannot clear
    // it.
    void node(const Node& n) {
        member1 |= n.membervarassignmenttype() == 1;
        member2 |= n.membervarassignmenttype() == 2;
        extra |= n.extraproperties_size() > 0;
        for (const auto& m : n.animatedproperties())
            for (const auto& p : m.properties())
                for (const auto& k : p.keyframes()) {
                    if (k.has_value()) value(k.value());
                    // The checks go from the outermost message inwards: easing missing, easing
                    // without an option, an option holding one of its two forms, and an option
                    // that is present but holds neither. Presence is what matters, since the
                    // absent and the empty option would read the same through their default
                    // values.
                    if (!k.has_easing())
                        easingForms.insert("no easing");
                    else if (!k.easing().has_opt())
                        easingForms.insert("no option");
                    else if (k.easing().opt().has_easing1fopt())
                        easingForms.insert("one float");
                    else if (k.easing().opt().has_easing4fopt())
                        easingForms.insert("four floats");
                    else
                        easingForms.insert("empty option");
                }
        for (const auto& p : n.properties()) {
            // Property types are gathered from ordinary properties alone. A type that appears just
            // on an extra or an animated property does not count as covered.
            propertyTypes.insert(p.type());
            value(p.value());
        }
        for (const auto& p : n.extraproperties())
            value(p.value());
        for (const auto& c : n.children())
            node(c);
    }
    // The constructor does the whole walk, so the object is complete once built and later changes
    // to the file are not seen.
    explicit Coverage(const QorFile& f) {
        for (const auto& s : f.sequences()) {
            callbacks |= s.callbackkeyframes_size() > 0;
            sounds |= s.soundkeyframes_size() > 0;
        }
        node(f.root());
    }
};

// The scene's path goes along with its text because sub-scene references are looked up relative to
// that path.
std::string showcaseBytes() {
    const fs::path src = scenetest::sampleScene("FormatShowcase.json");
    return compileOrFail(scenetest::readText(src), src);
}

TEST(SceneCompiler, EmptySourceIsTheMinimalFile) {
    const std::string bytes = compileOrFail("{}");
    // Read as protobuf, 08 02 is field 1 with the version 2, and 20 is field 4, the autoplay id,
    // holding -1. A negative int32 is sign-extended to 64 bits and so takes ten bytes, which makes
    // 2 + 1 + 10 = 13. A default that starts to be written, or stops being written, changes this
    // string.
    EXPECT_EQ(bytes, std::string("\x08\x02\x20\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 13));
}

// Guards the sample itself. The round-trip test below proves something about a record only if the
// sample contains it, so a new value alternative or property type needs an entry in the showcase
// as well.
TEST(SceneCompiler, ShowcaseUsesEveryValueRecordAndTimelineFeature) {
    const QorFile file = parseOrFail(showcaseBytes());
    const Coverage c(file);
    for (int alt = 1; alt <= 20; ++alt)
        EXPECT_TRUE(c.valueCases.count(alt)) << "value alternative " << alt;
    for (int extra = 100; extra <= 102; ++extra)
        EXPECT_TRUE(c.valueCases.count(extra)) << "particle record " << extra;
    // Types are numbered from 0 without gaps up to kCount, so raising kCount makes this loop ask
    // for the new type at once.
    for (int type = 0; type < scenec::PropertyTypes::kCount; ++type)
        EXPECT_TRUE(c.propertyTypes.count(type)) << "property type " << type;
    EXPECT_EQ(c.easingForms,
              (std::set<std::string>{"no easing", "no option", "one float", "four floats", "empty option"}));
    EXPECT_TRUE(c.callbacks);
    EXPECT_TRUE(c.sounds);
    EXPECT_TRUE(c.member1);
    EXPECT_TRUE(c.member2);
    EXPECT_TRUE(c.extra);
}

// Comparing the binaries shows that the dump loses nothing the compiler writes, and comparing the
// dumps shows that the text form is stable too. The second compile gets the sample's path again
// because a dump still names its sub-scenes relative to it.
TEST(SceneCompiler, SourceBinaryDumpBinaryIsByteStable) {
    const std::string first = showcaseBytes();
    const std::string dumped = dumpOrFail(first);
    const std::string second = compileOrFail(dumped, scenetest::sampleScene("FormatShowcase.json"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(dumped, dumpOrFail(second));
}

TEST(SceneCompiler, EverySampleSceneRoundTrips) {
    // An empty name gives the sample folder itself. The iterator does not descend, so scenes in
    // subfolders are not tried.
    for (const auto& entry : fs::directory_iterator(scenetest::sampleScene(""))) {
        if (entry.path().extension() != ".json") continue;
        // Names the scene in a failure message, as one test covers the whole folder.
        SCOPED_TRACE(entry.path().filename().string());
        const std::string first = compileOrFail(scenetest::readText(entry.path()), entry.path());
        EXPECT_EQ(first, compileOrFail(dumpOrFail(first), entry.path()));
    }
}

// Sequences are interned before the node tree. "Intro" gets 0 and "onDone" 1 from the sequence,
// then the root adds "CCNode" as 2 and "title" as 3.
TEST(SceneCompiler, StringTableIsInternedInFirstUseOrderFromZero) {
    const QorFile file = parseOrFail(compileOrFail(R"({
        "sequences": [ { "sequenceId": 0, "name": "Intro",
                         "callbackKeyframes": [ { "name": "onDone", "targetType": 2 } ] } ],
        "autoPlaySequenceId": 0,
        "root": { "className": "CCNode", "memberVarAssignmentType": 2, "memberVarAssignmentName": "onDone",
                  "properties": [ { "name": "title", "type": "String", "value": { "intvalue": "Intro" } } ],
                  "children": [ { "className": "CCNode" } ] } })"));
    // Exactly four entries show that repeated text is stored once, and that no empty or reserved
    // string takes index 0.
    ASSERT_EQ(file.stringcache_size(), 4);
    EXPECT_EQ(file.stringcache(0), "Intro");
    EXPECT_EQ(file.stringcache(1), "onDone");
    EXPECT_EQ(file.stringcache(2), "CCNode");
    EXPECT_EQ(file.stringcache(3), "title");
    // Index 0 is an ordinary index here. The sequence name and the String property share it,
    // although one is a name and the other a value, so one table serves all uses.
    EXPECT_EQ(file.sequences(0).name(), 0);
    EXPECT_EQ(file.root().membervarassignmentname(), 1);
    EXPECT_EQ(file.root().properties(0).value().intvalue(), 0);
    EXPECT_EQ(file.root().children(0).classname(), 2);
}

// Zero can be a real sequence id, so a missing id cannot be left to the protobuf default of 0. The
// source gives neither id, and both must come out as -1.
TEST(SceneCompiler, IdsThatMeanNoneAreWrittenAsMinusOne) {
    const std::string bytes = compileOrFail(R"({ "sequences": [ { "sequenceId": 0, "name": "A" } ] })");
    const QorFile file = parseOrFail(bytes);
    EXPECT_EQ(file.autoplaysequenceid(), -1);
    EXPECT_EQ(file.sequences(0).chainedsequenceid(), -1);
    // Both are on the wire: field 4 of the file and of the sequence, each a ten-byte varint.
    const std::string minusOne("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 10);
    // The byte 0x20 is the key of field 4 as a varint: 4 * 8 + 0 = 32.
    EXPECT_NE(bytes.find(std::string("\x20", 1) + minusOne), std::string::npos);
    // One match belongs to the file's autoplay id and one to the chained id of its single
    // sequence. A third would mean that some other field is written as -1. Going on from at + 1
    // cannot count a match twice, because the pattern ends in its only 01 byte.
    size_t count = 0;
    for (size_t at = bytes.find(minusOne); at != std::string::npos; at = bytes.find(minusOne, at + 1))
        ++count;
    EXPECT_EQ(count, 2u);
}

// The case is checked and not the number, since intvalue() returns 0 for an unset oneof as well. A
// writer that skipped zeros would lose the difference between a tag of 0 and no value.
TEST(SceneCompiler, ZeroValuedAlternativeIsStillSet) {
    const QorFile file = parseOrFail(compileOrFail(R"({ "root": { "className": "CCNode", "properties": [
        { "name": "tag", "type": "Integer", "value": { "intvalue": 0 } } ] } })"));
    EXPECT_EQ(file.root().properties(0).value().attri_case(), Value::kIntvalue);
}

TEST(SceneCompiler, NegativeZeroIsStoredAsZero) {
    const QorFile file = parseOrFail(compileOrFail(R"({ "root": { "className": "CCNode", "properties": [
        { "name": "rotation", "type": "Degrees", "value": { "floatvalue": -0.0 } } ] } })"));
    const float f = file.root().properties(0).value().floatvalue();
    // The sign bit has to be tested, because -0.0 == 0.0 is true and a plain comparison would pass
    // either way.
    EXPECT_FALSE(std::signbit(f));
}

// Draws random bit patterns rather than random numbers, so that all exponents, very small and very
// large, are equally likely. The fixed seed makes a failure repeatable.
TEST(SceneCompiler, FloatTextReadsBackAsTheSameFloat) {
    std::mt19937 random(20240229);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        uint32_t b = bits(random);
        float f;
        std::memcpy(&f, &b, sizeof f);
        // NaN has no JSON number form and is skipped. That is about one pattern in 256, so nearly
        // all of the 20000 rounds do check a value.
        if (std::isnan(f)) continue;
        // The array brackets make a small complete document, which is parsed with the flags the
        // tool itself provides, so a change of those flags is tested here too.
        const std::string json = "[" + scenec::SourceJson::floatText(f) + "]";
        rapidjson::Document doc;
        doc.Parse<scenec::SourceJson::kParseFlags>(json.c_str());
        ASSERT_FALSE(doc.HasParseError()) << json;
        // The parser yields a double. The text must carry enough digits that narrowing this double
        // gives back the original float.
        const float back = static_cast<float>(doc[0].GetDouble());
        // Comparing bytes also tells -0.0 from 0.0, which == would not.
        ASSERT_EQ(std::memcmp(&back, &f, sizeof f), 0) << json;
    }
    // Exactness alone would allow long texts such as 0.100000001. These two lines also require a
    // short form, and no decimal point on whole numbers.
    EXPECT_EQ(scenec::SourceJson::floatText(0.1f), "0.1");
    EXPECT_EQ(scenec::SourceJson::floatText(-3.0f), "-3");
}

// Sources the compiler must refuse, each with a fragment of the message it must give.
struct BadSource {
    // Also becomes the last part of the gtest name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    const char* json;
    // Just a fragment, so the location and other words around it may change without breaking the
    // row.
    const char* message;
};

// gtest finds this by argument-dependent lookup and uses it to print the parameter. Without it a
// failure would show the struct's raw bytes.
void PrintTo(const BadSource& c, std::ostream* os) {
    *os << c.name;
}

class SceneCompilerRejects : public ::testing::TestWithParam<BadSource> {};

// Looks for the fragment anywhere in the collected errors, so a source that gives further messages
// still passes.
TEST_P(SceneCompilerRejects, WithAClearMessage) {
    const std::string errors = compileErrors(GetParam().json);
    EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
}

// Builds a source with one node around the given properties. The argument must be a string
// literal, since the pieces are joined by literal concatenation. Commas inside a literal do not
// split macro arguments.
#define NODE_WITH(props) "{ \"root\": { \"className\": \"CCNode\", \"properties\": [ " props " ] } }"
// The extra text follows the name field directly, so it has to begin with its own comma.
#define TIMELINE(extra) "{ \"sequences\": [ { \"sequenceId\": 0, \"name\": \"A\" " extra " } ] }"

// Some rows sit right on a limit. The malformed text is 10 characters long, so the error is at
// column 11. 3000000000 exceeds the int maximum 2147483647, and 1e39 the float maximum of about
// 3.4e38. "0g" has an even length but a digit that is not hexadecimal. Id 0 is refused for
// chaining when just sequence 1 exists, so 0 does not mean none. A missing value, an empty value
// and a wrong alternative each have their own wording.
INSTANTIATE_TEST_SUITE_P(
    SceneCompiler, SceneCompilerRejects,
    ::testing::Values(
        BadSource{"MalformedJson", "{ \"root\": ", "line 1, column 11"},
        BadSource{"VersionOtherThanTwo", "{ \"version\": 3 }", "written as version 2, not 3"},
        BadSource{"MisspeltField", "{ \"autoplaySequenceId\": -1 }", "unknown field \"autoplaySequenceId\""},
        BadSource{
            "TypeAndValueDisagree",
            NODE_WITH("{ \"name\": \"position\", \"type\": \"Position\", \"value\": { \"floatvalue\": 1 } }"),
            "of type Position must hold position, not floatvalue"},
        BadSource{"PropertyWithoutValue", NODE_WITH("{ \"name\": \"tag\", \"type\": \"Integer\" }"),
                  "must hold intvalue, not no value"},
        BadSource{"PropertyWithEmptyValue",
                  NODE_WITH("{ \"name\": \"tag\", \"type\": \"Integer\", \"value\": {} }"),
                  "must hold intvalue, not an empty value"},
        BadSource{
            "BytesOnAProperty",
            NODE_WITH("{ \"name\": \"tag\", \"type\": \"Integer\", \"value\": { \"bytesvalue\": \"00\" } }"),
            "must hold intvalue, not bytesvalue"},
        BadSource{"TwoAlternatives",
                  NODE_WITH("{ \"name\": \"tag\", \"type\": \"Integer\", \"value\": { \"intvalue\": 1, "
                            "\"floatvalue\": 1 } }"),
                  "a value holds one alternative"},
        BadSource{"UnknownAlternative",
                  NODE_WITH("{ \"name\": \"tag\", \"type\": \"Integer\", \"value\": { \"int\": 1 } }"),
                  "unknown value alternative \"int\""},
        BadSource{
            "IndexWrittenAsNumber",
            NODE_WITH("{ \"name\": \"texture\", \"type\": \"Texture\", \"value\": { \"intvalue\": 3 } }"),
            "names a string"},
        BadSource{
            "NumberWrittenAsText",
            NODE_WITH("{ \"name\": \"tag\", \"type\": \"Integer\", \"value\": { \"intvalue\": \"7\" } }"),
            "expected a number here"},
        BadSource{"UnknownTypeName",
                  NODE_WITH("{ \"name\": \"tag\", \"type\": \"Colour\", \"value\": { \"intvalue\": 7 } }"),
                  "unknown property type \"Colour\""},
        BadSource{"TypeOutOfRange",
                  NODE_WITH("{ \"name\": \"tag\", \"type\": 40, \"value\": { \"intvalue\": 7 } }"),
                  "property type 40 is not one of 0 to 37"},
        BadSource{
            "IntOutOfRange",
            NODE_WITH(
                "{ \"name\": \"tag\", \"type\": \"Integer\", \"value\": { \"intvalue\": 3000000000 } }"),
            "expected a whole number from -2147483648"},
        BadSource{"NegativeBurstCount",
                  NODE_WITH("{ \"name\": \"e\", \"type\": \"EmissionData\", \"value\": { \"emissiondata\": { "
                            "\"bursts\": [ { \"count\": -1 } ] } } }"),
                  "expected a whole number from 0 to 4294967295"},
        BadSource{"FloatOutOfRange",
                  NODE_WITH("{ \"name\": \"f\", \"type\": \"Float\", \"value\": { \"floatvalue\": 1e39 } }"),
                  "out of the range of a float"},
        BadSource{"BadHexBytes",
                  "{ \"sequences\": [ { \"sequenceId\": 0, \"name\": \"A\" } ], \"root\": { \"className\": "
                  "\"N\", \"animatedProperties\": [ { \"sequenceId\": 0, \"properties\": [ { \"type\": "
                  "\"Size\", \"name\": \"contentSize\", \"keyframes\": [ { \"value\": { \"bytesvalue\": "
                  "\"0g\" } } ] } ] } ] } }",
                  "hexadecimal digit pairs"},
        BadSource{
            "KeyframeOfWrongAlternative",
            "{ \"sequences\": [ { \"sequenceId\": 0, \"name\": \"A\" } ], \"root\": { \"className\": \"N\", "
            "\"animatedProperties\": [ { \"sequenceId\": 0, \"properties\": [ { \"type\": \"Degrees\", "
            "\"name\": \"rotation\", \"keyframes\": [ { \"value\": { \"vec2\": {} } } ] } ] } ] } }",
            "(type Degrees) must hold floatvalue, not vec2"},
        BadSource{"KeyframeWithoutValue",
                  "{ \"sequences\": [ { \"sequenceId\": 0, \"name\": \"A\" } ], \"root\": { \"className\": "
                  "\"N\", \"animatedProperties\": [ { \"sequenceId\": 0, \"properties\": [ { \"type\": "
                  "\"Position\", \"name\": \"position\", \"keyframes\": [ { \"time\": 1 } ] } ] } ] } }",
                  "must hold vec2, not no value"},
        BadSource{"AnimatesMissingSequence",
                  "{ \"root\": { \"className\": \"N\", \"animatedProperties\": [ { \"sequenceId\": 4, "
                  "\"properties\": [] } ] } }",
                  "animates sequence id 4, which the file does not have"},
        BadSource{"ChainsMissingSequence", TIMELINE(", \"chainedSequenceId\": 5"),
                  "chained sequence id 5 names no sequence"},
        BadSource{"ChainsZeroWithoutSequenceZero",
                  "{ \"sequences\": [ { \"sequenceId\": 1, \"name\": \"A\", \"chainedSequenceId\": 0 } ] }",
                  "chained sequence id 0 names no sequence"},
        BadSource{"AutoplaysMissingSequence", "{ \"autoPlaySequenceId\": 0 }",
                  "autoplayed sequence id 0 names no sequence"},
        BadSource{"DuplicateSequenceId",
                  "{ \"sequences\": [ { \"sequenceId\": 2, \"name\": \"A\" }, { \"sequenceId\": 2, \"name\": "
                  "\"B\" } ] }",
                  "sequence id 2 is used twice"},
        BadSource{"SequenceWithoutId", "{ \"sequences\": [ { \"name\": \"A\" } ] }",
                  "missing \"sequenceId\""},
        BadSource{"SoundWithoutExtension", TIMELINE(", \"soundKeyframes\": [ { \"name\": \"Play_coin\" } ]"),
                  "sound name \"Play_coin\" must keep its extension"},
        BadSource{"SoundWithShortExtension",
                  TIMELINE(", \"soundKeyframes\": [ { \"name\": \"Play_coin.og\" } ]"),
                  "sound name \"Play_coin.og\" must keep its extension"},
        BadSource{"SoundThatIsOnlyAnExtension", TIMELINE(", \"soundKeyframes\": [ { \"name\": \".ogg\" } ]"),
                  "must keep its extension"},
        BadSource{"BoundMemberWithoutName",
                  "{ \"root\": { \"className\": \"N\", \"memberVarAssignmentType\": 2 } }",
                  "missing \"memberVarAssignmentName\""},
        BadSource{"NodeWithoutClass", "{ \"root\": {} }", "missing \"className\""},
        BadSource{"MissingSubScene",
                  NODE_WITH("{ \"name\": \"qorFile\", \"type\": \"QORFile\", \"value\": { \"intvalue\": "
                            "\"NoSuchScene.lumivex\" } }"),
                  "sub-scene \"NoSuchScene.lumivex\" not found"},
        BadSource{"SubSceneOutsideTheAssets",
                  NODE_WITH("{ \"name\": \"qorFile\", \"type\": \"QORFile\", \"value\": { \"intvalue\": "
                            "\"../x.lumivex\" } }"),
                  "must be a path inside the assets"}),
    [](const ::testing::TestParamInfo<BadSource>& info) { return std::string(info.param.name); });

#undef NODE_WITH
#undef TIMELINE

// The last dot must stand right before three final characters. The trailing space makes "ogg "
// four long. "Play.o.g" does have a dot fourth from the end, but its last dot leaves only "g", so
// testing that one position would not be enough.
TEST(SceneCompiler, SoundNamesWithAThreeCharacterExtensionPass) {
    EXPECT_TRUE(scenec::SceneChecker::hasSoundExtension("Play_coin.ogg"));
    EXPECT_TRUE(scenec::SceneChecker::hasSoundExtension("a.mp3"));
    EXPECT_FALSE(scenec::SceneChecker::hasSoundExtension("Play_coin.ogg "));
    EXPECT_FALSE(scenec::SceneChecker::hasSoundExtension("Play.o.g"));
}

// Gives a node whose qorFile property names the sub-scene. The name is pasted into the JSON
// without escaping, so it must not contain quotes or backslashes.
std::string hostNode(const std::string& subScene) {
    return R"({ "className": "QORFile", "properties": [
        { "name": "qorFile", "type": "QORFile", "value": { "intvalue": ")" +
           subScene + R"(" } } ] })";
}
// Wraps the node as the root of a complete source. Tests that need the reference deeper in the
// tree call hostNode directly.
std::string hostOf(const std::string& subScene) {
    return "{ \"root\": " + hostNode(subScene) + " }";
}

// A reference is matched by its name without the extension, so .lumivex, .ccb and no extension all
// lead to Badge.json. The Coin case adds a subfolder and the double extension .scene.json.
TEST(SceneCompiler, SubScenesResolveWhateverTheirStoredExtension) {
    scenetest::ScratchDir dir;
    dir.write("Badge.json", "{ \"root\": { \"className\": \"CCNode\" } }");
    dir.write("ui/Coin.scene.json", "{ \"root\": { \"className\": \"CCNode\" } }");
    // The file on disk stays empty. The source text is passed in directly, and the path serves to
    // show in which folder the sub-scenes are looked for.
    const fs::path host = dir.write("Host.json", "");
    compileOrFail(hostOf("Badge.lumivex"), host);
    compileOrFail(hostOf("Badge.ccb"), host);
    compileOrFail(hostOf("Badge"), host);
    compileOrFail(hostOf("ui/Coin.lumivex"), host);
}

// Source and sub-scene lie in separate folders, so the neighbouring-file lookup must fail. The
// first call proves this, and thereby that the second succeeds through the given folder. A
// compiled scene is enough to satisfy the reference.
TEST(SceneCompiler, SubScenesResolveInTheGivenSceneFolders) {
    scenetest::ScratchDir sources, scenes;
    scenes.write("Badge.lumivex", compileOrFail("{}"));
    const fs::path host = sources.write("Host.json", hostOf("Badge.lumivex"));
    scenec::Diagnostics diag;
    std::string bytes;
    EXPECT_FALSE(scenec::SceneTool::compileText(hostOf("Badge.lumivex"), host, {}, &bytes, diag));
    // A second collector keeps the errors expected from the first call out of the second call's
    // failure text.
    scenec::Diagnostics diag2;
    EXPECT_TRUE(
        scenec::SceneTool::compileText(hostOf("Badge.lumivex"), host, {{scenes.path()}}, &bytes, diag2))
        << diag2.text();
}

// The loop closes two files away from the one being compiled, so a check of direct references
// alone would miss it. The message must list the full chain in order, ending with the file it
// began with.
TEST(SceneCompiler, SubScenesThatIncludeEachOtherAreRejected) {
    scenetest::ScratchDir dir;
    const fs::path a = dir.write("A.json", hostOf("B.lumivex"));
    dir.write("B.json", hostOf("C.lumivex"));
    dir.write("C.json", hostOf("A.lumivex"));
    const std::string errors = compileErrors(scenetest::readText(a), a);
    EXPECT_NE(errors.find("sub-scenes include each other: A.json -> B.json -> C.json -> A.json"),
              std::string::npos)
        << errors;
}

// The shortest cycle has one file, which must already count as being read when its own references
// are followed.
TEST(SceneCompiler, SceneIncludingItselfIsRejected) {
    scenetest::ScratchDir dir;
    const fs::path a = dir.write("A.json", hostOf("A.lumivex"));
    EXPECT_NE(compileErrors(scenetest::readText(a), a).find("include each other: A.json -> A.json"),
              std::string::npos);
}

// A check that merely marked files as seen would refuse this scene. A.json is not written to disk,
// as nothing refers back to it.
TEST(SceneCompiler, SharedSubSceneIsNoCycle) {
    scenetest::ScratchDir dir;
    dir.write("Leaf.json", "{ \"root\": { \"className\": \"CCNode\" } }");
    dir.write("B.json", hostOf("Leaf.lumivex"));
    // A -> B -> Leaf and A -> Leaf: Leaf is met twice, but never while it is being read.
    compileOrFail(R"({ "root": { "className": "CCNode", "children": [ )" + hostNode("B.lumivex") + ", " +
                      hostNode("Leaf.lumivex") + " ] } }",
                  dir.path() / "A.json");
}

TEST(SceneCompiler, FailedCompileLeavesNoOutputFile) {
    scenetest::ScratchDir dir;
    const fs::path src = dir.write("Bad.json", "{ \"autoPlaySequenceId\": 3 }");
    // An old output is placed first, so the test shows that a failed compile removes it. Otherwise
    // a later step could pick up a scene that no longer matches its source.
    const fs::path out = dir.write("out/Bad.lumivex", "stale output of an earlier run");
    scenec::Diagnostics diag;
    EXPECT_FALSE(scenec::SceneTool::compileFile(src, out, {}, diag));
    EXPECT_FALSE(fs::exists(out));
    // The temporary file beside the output must be gone too, not just the output itself.
    EXPECT_FALSE(fs::exists(out.string() + ".tmp"));
    EXPECT_NE(diag.text().find("autoplayed sequence id 3"), std::string::npos);
}

// The dump reads what the compile wrote, so the compile is asserted first. The test creates no
// assets folder beforehand, which leaves that to compileFile.
TEST(SceneCompiler, CompileFileWritesTheBytesAndDumpFileTheSource) {
    scenetest::ScratchDir dir;
    const fs::path src = dir.write("Ok.json", "{ \"root\": { \"className\": \"CCNode\" } }");
    scenec::Diagnostics diag;
    ASSERT_TRUE(scenec::SceneTool::compileFile(src, dir.path() / "assets/Ok.lumivex", {}, diag))
        << diag.text();
    ASSERT_TRUE(
        scenec::SceneTool::dumpFile(dir.path() / "assets/Ok.lumivex", dir.path() / "Ok.dump.json", diag));
    // The source has no sequences, so the root's class name is the first string met and gets index
    // 0.
    EXPECT_EQ(parseOrFail(scenetest::readText(dir.path() / "assets/Ok.lumivex")).stringcache(0), "CCNode");
    EXPECT_NE(scenetest::readText(dir.path() / "Ok.dump.json").find("\"className\": \"CCNode\""),
              std::string::npos);
}

// The file is built through protobuf because its index must not match its table: with one entry, 0
// is the single valid index and 5 is outside. The message has to give the path of the field, so
// that the broken spot can be found in a large scene.
TEST(SceneDumper, IndexOutsideTheStringTableFailsTheDump) {
    QorFile file;
    file.set_version(2);
    file.add_stringcache("CCNode");
    file.mutable_root()->add_properties()->set_name(5);
    scenec::Diagnostics diag;
    std::string json;
    EXPECT_FALSE(scenec::SceneTool::dumpBytes(file.SerializeAsString(), &json, diag));
    EXPECT_NE(
        diag.text().find("/root/properties/0/name: string index 5 is outside the string table (1 entries)"),
        std::string::npos)
        << diag.text();
}

TEST(SceneDumper, MalformedBytesFailTheDump) {
    scenec::Diagnostics diag;
    std::string json;
    // 0x2A opens field 5 as length-delimited and 05 promises five bytes, but one follows. The
    // length 3 given to the string marks where the data is cut off.
    EXPECT_FALSE(scenec::SceneTool::dumpBytes(std::string("\x2A\x05\x08", 3), &json, diag));
    EXPECT_NE(diag.text().find("not a well-formed scene file"), std::string::npos);
}

// The source gives the type as the number 11, and the dump must show it as "Texture". The texture
// is stored as an index into the string table and must come back as its text, so a dump can be
// read and edited without the table.
TEST(SceneDumper, ShowsNamesAndTypeNames) {
    const std::string json = dumpOrFail(compileOrFail(R"({ "root": { "className": "CCSprite", "properties": [
        { "name": "texture", "type": 11, "value": { "intvalue": "ui/logo.png" } } ] } })"));
    EXPECT_NE(json.find("\"type\": \"Texture\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"intvalue\": \"ui/logo.png\""), std::string::npos) << json;
}

} // namespace

// A missing period is a warning and not an error: the compile must succeed in all rows, and only
// the warning list tells them apart.
TEST(SceneCompiler, AnElasticKeyframeWithoutItsPeriodIsWarnedAbout) {
    // Inserts the easing object as raw JSON into the second keyframe of a one-second rotation from
    // 0 to 90. Everything else is valid, so a warning can come only from the easing.
    auto source = [](const std::string& easing) {
        return R"({ "sequences": [ { "sequenceId": 0, "name": "a", "duration": 1 } ],
            "root": { "className": "CCNode", "animatedProperties": [ { "sequenceId": 0,
            "properties": [ { "type": "Degrees", "name": "rotation", "keyframes": [
            { "time": 0, "value": { "floatvalue": 0 } },
            { "time": 1, "easing": )" +
               easing + R"(, "value": { "floatvalue": 90 } } ] } ] } ] } })";
    };
    struct Row {
        const char* name;
        std::string easing;
        bool warned;
    };
    // An empty option counts the same as a missing one, since neither holds a period. The last row
    // also lacks an option but is no elastic easing, so it shows that the warning depends on the
    // type too.
    const Row rows[] = {
        {"elastic out without an option", R"({ "type": 6 })", true},
        {"elastic in with an empty option", R"({ "type": 5, "opt": {} })", true},
        {"elastic in-out with its period", R"({ "type": 7, "opt": { "easing1fopt": { "param": 0.4 } } })",
         false},
        {"a rate without an option", R"({ "type": 2 })", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Created anew for each row, because a warning left from an earlier row would make the
        // later ones look warned.
        scenec::Diagnostics diag;
        std::string bytes;
        // The path inline.json is just a label here, as the source comes as text and names no
        // sub-scenes.
        ASSERT_TRUE(scenec::SceneTool::compileText(source(row.easing), "inline.json", {}, &bytes, diag))
            << diag.text();
        bool warned = false;
        for (const std::string& w : diag.warnings())
            warned |= w.find("elastic easing without its period") != std::string::npos;
        EXPECT_EQ(warned, row.warned);
    }
}
