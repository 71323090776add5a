// The four transfer classes: every kind of value in both forms, missing and ill-typed JSON
// members, nested values, arrays and their resize rule, and the binary layout.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "particles/dynamic_array.h"
#include "support/Transfers.h"

using namespace QLP;
using namespace transfers;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// One field of every kind, a colour and a Vector2.
struct Sample {
    // Every default is zero, so a plain Sample() also stands for what a reader leaves behind when
    // all members are missing.
    bool enabled = false;
    float f = 0;
    int32_t i = 0;
    uint32_t u = 0;
    int16_t s = 0;
    uint16_t w = 0;
    uint8_t b = 0;
    engine::Color4B color{0, 0, 0, 0};
    engine::Vec2 range;

    // One template serves readers and writers of both forms, so the order of these calls is at
    // once the order of the JSON members and of the bytes. Moving a line changes both formats. In
    // binary the fields add up to 1+4+4+4+2+2+1+4+8 = 30 bytes.
    template <class TransferFunction> void Transfer(TransferFunction& transfer) {
        transfer.TransferField(enabled, "enabled");
        transfer.TransferField(f, "f");
        transfer.TransferField(i, "i");
        transfer.TransferField(u, "u");
        transfer.TransferField(s, "s");
        transfer.TransferField(w, "w");
        transfer.TransferField(b, "b");
        transfer.TransferDeepData(color, "color");
        transfer.TransferDeepData(range, "range");
    }
};

// No field is zero, so a field that a read sets to zero can be told from one it left alone. The
// numbers also need their full type: 4000000000 does not fit a signed 32-bit integer, and -300
// does not fit one byte.
Sample Filled() {
    Sample s;
    s.enabled = true;
    s.f = -2.5f;
    s.i = -7;
    s.u = 4000000000u;
    s.s = -300;
    s.w = 65535;
    s.b = 200;
    s.color = engine::Color4B(1, 2, 3, 4);
    s.range = engine::Vec2(0.25f, -8);
    return s;
}

// Floats are compared by their bits. Plain equality would take -0.0 for 0.0 and would never find a
// NaN equal to itself.
void ExpectSame(const Sample& a, const Sample& b) {
    EXPECT_EQ(a.enabled, b.enabled);
    EXPECT_EQ(FloatBits(a.f), FloatBits(b.f));
    EXPECT_EQ(a.i, b.i);
    EXPECT_EQ(a.u, b.u);
    EXPECT_EQ(a.s, b.s);
    EXPECT_EQ(a.w, b.w);
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(FloatBits(a.range.x), FloatBits(b.range.x));
    EXPECT_EQ(FloatBits(a.range.y), FloatBits(b.range.y));
}

// An array element with one word that neither form carries.
struct Item {
    int32_t id;
    // Transfer leaves this word out, so its value after a read shows whether an element was kept
    // in place or newly made.
    int32_t unseen;
    template <class TransferFunction> void Transfer(TransferFunction& transfer) {
        transfer.TransferField(id, "id");
    }
};

struct ItemList {
    dynamic_array<Item> items;
    template <class TransferFunction> void Transfer(TransferFunction& transfer) {
        transfer.TransferSTLStyleArray(items, "items", 0);
    }
};

// All elements get the same unseen value. The tests give source and target different ones, so that
// a leftover word can be traced to where it came from.
ItemList ListOf(std::vector<int32_t> ids, int32_t unseen) {
    ItemList list;
    for (int32_t id : ids)
        list.items.push_back(Item{id, unseen});
    return list;
}

// The bool sits before the float because compilers normally put three bytes of padding between
// them in memory. A writer that copied the struct whole would give itself away by its size.
struct BoolThenFloat {
    bool flag = false;
    float value = 0;
    template <class TransferFunction> void Transfer(TransferFunction& transfer) {
        transfer.TransferField(flag, "flag");
        transfer.TransferField(value, "value");
    }
};

} // namespace

// A float is widened to double and written with the digits that double needs, so 0.1f appears as
// 0.10000000149011612 and not as 0.1. Widening is exact, so narrowing the number again on reading
// returns the same float.
TEST(TransferFramework, FloatsWriteTheWidenedDoubleAndReadBackBitEqual) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.10000000149011612"},
        {5.0f, "5.0"},
        {-0.0f, "-0.0"},
        {1.0f / 3.0f, "0.3333333432674408"},
        {std::numeric_limits<float>::max(), "3.4028234663852887e38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298464324817e-45"},
        {-123456.789f, "-123456.7890625"},
    };
    for (const auto& c : cases) {
        Sample s;
        s.f = c.value;
        const std::string text = ToJson(s);
        // The comma belongs to the search: it ends the number, so 5.0 cannot match the start of a
        // longer one. It is there because another member follows this one.
        EXPECT_NE(text.find(std::string("\"f\":") + c.text + ","), std::string::npos) << text;
        Sample back;
        FromJson(text, back);
        EXPECT_EQ(FloatBits(back.f), FloatBits(c.value)) << c.text;
        EXPECT_EQ(FloatBits(BinaryRoundTrip(s).f), FloatBits(c.value)) << c.text;
    }
}

TEST(TransferFramework, JsonIsCompactWithMembersInTransferOrder) {
    Sample s = Filled();
    // The whole text is pinned: whole floats keep their ".0", colour channels are plain integers,
    // and the two nested values become objects of their own.
    EXPECT_EQ(ToJson(s),
              "{\"enabled\":true,\"f\":-2.5,\"i\":-7,\"u\":4000000000,\"s\":-300,\"w\":65535,\"b\":200,"
              "\"color\":{\"r\":1,\"g\":2,\"b\":3,\"a\":4},\"range\":{\"x\":0.25,\"y\":-8.0}}");
}

TEST(TransferFramework, AClassReadsBackTheSameValuesInBothForms) {
    ExpectSame(JsonRoundTrip(Filled()), Filled());
    ExpectSame(BinaryRoundTrip(Filled()), Filled());
    // The smallest signed values have no positive counterpart in their type, which catches a
    // writer that drops the sign before it forms the digits.
    Sample extremes;
    extremes.i = std::numeric_limits<int32_t>::min();
    extremes.s = std::numeric_limits<int16_t>::min();
    extremes.u = std::numeric_limits<uint32_t>::max();
    ExpectSame(JsonRoundTrip(extremes), extremes);
    ExpectSame(BinaryRoundTrip(extremes), extremes);
}

// Whole numbers keep only the low bits that fit the field: 300 in a byte gives 300 - 256 = 44,
// 70000 in 16 bits gives 70000 - 65536 = 4464, and -1 in an unsigned field gives its largest
// value. A value of another type, such as a string, a bool or null, reads as 0. If a name occurs
// twice, the first one counts.
TEST(TransferFramework, JsonReadsConvertEachKindFromWhatTheMemberHolds) {
    // Each case reads one member into a sample that starts filled, so every field the text
    // misses is seen to become zero as well.
    const struct {
        const char* json;
        // The result is 64 bits wide so that 4294967295 from an unsigned field and -1 from a
        // signed one stay different numbers. Fractions are cut towards zero before the low bits
        // are taken: 256.5 becomes 256, which leaves 0 in a byte. A number as large as 1e300 gives
        // 0.
        std::function<int64_t(const Sample&)> field;
        int64_t expected;
    } cases[] = {
        {R"({"enabled":true})", [](const Sample& s) { return s.enabled; }, 1},
        {R"({"enabled":false})", [](const Sample& s) { return s.enabled; }, 0},
        {R"({"enabled":1})", [](const Sample& s) { return s.enabled; }, 0},
        {R"({"enabled":"true"})", [](const Sample& s) { return s.enabled; }, 0},
        {R"({"enabled":null})", [](const Sample& s) { return s.enabled; }, 0},
        {R"({"Enabled":true})", [](const Sample& s) { return s.enabled; }, 0},
        {R"({"enabled":true,"enabled":false})", [](const Sample& s) { return s.enabled; }, 1},
        {R"({"b":300})", [](const Sample& s) { return s.b; }, 44},
        {R"({"u":-1})", [](const Sample& s) { return s.u; }, 4294967295},
        {R"({"s":70000})", [](const Sample& s) { return s.s; }, 4464},
        {R"({"w":-1})", [](const Sample& s) { return s.w; }, 65535},
        {R"({"i":1099511627781})", [](const Sample& s) { return s.i; }, 5},
        {R"({"i":4294967295})", [](const Sample& s) { return s.i; }, -1},
        {R"({"u":18446744073709551615})", [](const Sample& s) { return s.u; }, 4294967295},
        {R"({"i":-9223372036854775808})", [](const Sample& s) { return s.i; }, 0},
        {R"({"i":3.9})", [](const Sample& s) { return s.i; }, 3},
        {R"({"i":-3.9})", [](const Sample& s) { return s.i; }, -3},
        {R"({"b":256.5})", [](const Sample& s) { return s.b; }, 0},
        {R"({"u":9.3e18})", [](const Sample& s) { return s.u; }, 4213309440}, // the low 32 bits
        {R"({"i":1e300})", [](const Sample& s) { return s.i; }, 0},
        {R"({"i":-1e300})", [](const Sample& s) { return s.i; }, 0},
        {R"({"i":"12"})", [](const Sample& s) { return s.i; }, 0},
        {R"({"u":true})", [](const Sample& s) { return s.u; }, 0},
        {R"({"s":[1]})", [](const Sample& s) { return s.s; }, 0},
        {R"({"w":{"w":1}})", [](const Sample& s) { return s.w; }, 0},
        {R"({"b":null})", [](const Sample& s) { return s.b; }, 0},
        {R"({"i":2,"i":3})", [](const Sample& s) { return s.i; }, 2},
        {R"({"color":{"g":9}})", [](const Sample& s) { return s.color.g * 1000 + s.color.a; }, 9000},
        {R"({"color":7})", [](const Sample& s) { return s.color.r; }, 0},
        {R"({"color":[1,2,3,4]})", [](const Sample& s) { return s.color.r; }, 0},
    };
    for (const auto& c : cases) {
        Sample s = Filled();
        FromJson(c.json, s);
        // The colour case packs two channels into one number: green 9 times 1000 plus alpha 0
        // gives 9000, so it shows that the named channel was read and a channel left out became
        // zero.
        EXPECT_EQ(c.field(s), c.expected) << c.json;
        EXPECT_EQ(s.f, 0.0f) << c.json;
        EXPECT_EQ(s.range.y, 0.0f) << c.json;
    }
}

// Whole numbers are accepted for a float just as fractions are. Beyond the float range the result
// is infinity with the number's sign, and 1e-50, too small for a float, becomes 0. Strings, bools,
// null and arrays read as 0.
TEST(TransferFramework, JsonFloatsTakeAnyNumberAndNarrowWithoutOverflow) {
    const struct {
        const char* json;
        float expected;
    } cases[] = {
        {R"({"f":3})", 3.0f},
        {R"({"f":-3})", -3.0f},
        {R"({"f":18446744073709551615})", 18446744073709551615.0f},
        {R"({"f":0.1})", 0.1f},
        {R"({"f":1e39})", kInf},
        {R"({"f":-1e39})", -kInf},
        {R"({"f":1e300})", kInf},
        // Above the largest float but nearer to it than to 2^128.
        {R"({"f":3.4028235e38})", std::numeric_limits<float>::max()},
        {R"({"f":1e-50})", 0.0f},
        {R"({"f":"1.5"})", 0.0f},
        {R"({"f":true})", 0.0f},
        {R"({"f":null})", 0.0f},
        {R"({"f":[2.0]})", 0.0f},
    };
    for (const auto& c : cases) {
        Sample s = Filled();
        FromJson(c.json, s);
        // Comparing bits also fixes the sign of zero: the cases that expect 0 must give 0.0 and
        // not -0.0.
        EXPECT_EQ(FloatBits(s.f), FloatBits(c.expected)) << c.json;
    }
}

TEST(TransferFramework, NanWritesNullAndInfinitiesWriteAValueBeyondTheFloatRange) {
    Sample s;
    // JSON has no spelling for these three values. NaN is written as null and comes back as 0, so
    // it is lost in this form. An infinity is written as 1e39 with its sign, above the largest
    // float of about 3.4e38, so narrowing turns it into infinity again.
    for (float value : {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf}) {
        s.f = value;
        const std::string text = ToJson(s);
        rapidjson::Document document;
        document.Parse(text.c_str());
        // Shows that the text is still valid JSON; a bare NaN or Infinity would fail to parse
        // here.
        ASSERT_FALSE(document.HasParseError()) << text;
        // Starts filled, with -2.5 in the field, so the 0 expected after a null has to come from
        // the read.
        Sample back = Filled();
        FromJson(text, back);
        if (std::isnan(value)) {
            EXPECT_NE(text.find("\"f\":null"), std::string::npos) << text;
            EXPECT_EQ(FloatBits(back.f), FloatBits(0.0f));
        } else {
            EXPECT_NE(text.find(value > 0 ? "\"f\":1e39" : "\"f\":-1e39"), std::string::npos) << text;
            EXPECT_EQ(back.f, value);
        }
        // The binary form carries the bits as they are.
        EXPECT_EQ(FloatBits(BinaryRoundTrip(s).f), FloatBits(value));
    }
}

TEST(TransferFramework, ANestedValueReadsAsMissingWhenItIsNotAnObject) {
    // The array case holds two fitting numbers, yet they are not taken by position: a nested value
    // is read by member names only.
    for (const char* json :
         {R"({"range":5})", R"({"range":null})", R"({"range":"x"})", R"({"range":[0.5,1]})", "{}"}) {
        Sample s = Filled();
        FromJson(json, s);
        EXPECT_EQ(s.range.x, 0.0f) << json;
        EXPECT_EQ(s.range.y, 0.0f) << json;
    }
    Sample s;
    // Inside a nested object the members may also come in any order, here y before x.
    FromJson(R"({"range":{"y":2,"x":1}})", s);
    EXPECT_EQ(s.range.x, 1.0f);
    EXPECT_EQ(s.range.y, 2.0f);
}

TEST(TransferFramework, TheReaderRecordsEachKeyAndLeavesTheStackAsDeep) {
    rapidjson::Document document;
    // The text has no "y", yet it is the key found below, so a key is recorded even when its
    // member is missing.
    document.Parse(R"({"range":{"x":1}})");
    JsonRead reader(document);
    Sample s;
    s.Transfer(reader);
    EXPECT_EQ(reader.GetCurrentKey(), "y"); // the last lookup was inside "range"
    // Going into "range" adds a level and leaving it must take that level away again; otherwise
    // later lookups would search the wrong object.
    EXPECT_EQ(reader.GetDepth(), 0u);
    // Starts at 9 so that the 0 below can only come from the read.
    float loose = 9;
    reader.TransferField(loose, "range");
    EXPECT_EQ(loose, 0.0f); // an object where a float is wanted
}

TEST(TransferFramework, AReaderOverANonObjectSeesEveryMemberMissing) {
    for (const char* json : {"[1,2]", "3", "null", "\"text\""}) {
        rapidjson::Document document;
        document.Parse(json);
        // These texts are valid JSON. What is tested is a root without members, not a parse error.
        ASSERT_FALSE(document.HasParseError());
        JsonRead reader(document);
        Sample s = Filled();
        s.Transfer(reader);
        // Equal to a default Sample means that every field was set to zero, the nested ones too;
        // none kept its filled value.
        ExpectSame(s, Sample());
    }
}

TEST(TransferFramework, JsonArraysWriteEntriesWithADataMember) {
    ItemList list = ListOf({3, -1}, 0);
    // Each element is wrapped in an object of its own under "data", and the word that is not
    // transferred does not appear.
    EXPECT_EQ(ToJson(list), R"({"items":[{"data":{"id":3}},{"data":{"id":-1}}]})");
    ItemList none;
    EXPECT_EQ(ToJson(none), R"({"items":[]})");
}

TEST(TransferFramework, JsonArraysTakeTheNumberOfEntries) {
    const struct {
        const char* json;
        std::vector<int32_t> ids;
    } cases[] = {
        {R"({"items":[]})", {}},
        {R"({})", {}},
        {R"({"items":null})", {}},
        {R"({"items":{"data":{"id":1}}})", {}},
        {R"({"items":"abc"})", {}},
        {R"({"items":[{"data":{"id":8}},{"data":{"id":9}}]})", {8, 9}},
        // Entries without "data", with the wrong type or a non-object still count as elements.
        {R"({"items":[{"id":8},{"data":5},7,{"data":{"id":2.5}}]})", {0, 0, 0, 2}},
        {R"({"items":[{"data":{"id":1}},{"data":{"id":2}}],"items":[]})", {1, 2}},
    };
    for (const auto& c : cases) {
        // Starts with five elements, more than any case holds, so old ones that were not removed
        // would show up in the comparison. A missing member or one that is not an array empties
        // the list.
        ItemList list = ListOf({5, 5, 5, 5, 5}, 0);
        FromJson(c.json, list);
        std::vector<int32_t> ids;
        for (const Item& item : list.items)
            ids.push_back(item.id);
        EXPECT_EQ(ids, c.ids) << c.json;
    }
}

TEST(TransferFramework, ReadingAnArrayKeepsElementsInPlaceAndZeroesTheWordsNoFormCarries) {
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "json");
        // Runs the same steps through either form, since both must follow the same resize rule.
        auto read = [binary](ItemList from, ItemList& into) {
            if (binary)
                FromBinary(ToBinary(from), into);
            else
                FromJson(ToJson(from), into);
        };
        // Shrinking drops the tail and reads into the elements that remain. The source carries 0
        // in its unseen word, so the 77 found afterwards can only be the target's own.
        ItemList shorter = ListOf({1, 2, 3, 4, 5}, 77);
        read(ListOf({10, 20}, 0), shorter);
        ASSERT_EQ(shorter.items.size(), 2u);
        EXPECT_EQ(shorter.items[0].id, 10);
        EXPECT_EQ(shorter.items[1].unseen, 77);

        // Growing from two to four: the first two elements keep their 77 and the two new ones must
        // hold 0. The source's 5 may not turn up, as that word is not transferred, and new memory
        // may not be left unset.
        ItemList longer = ListOf({1, 2}, 77);
        read(ListOf({10, 20, 30, 40}, 5), longer);
        ASSERT_EQ(longer.items.size(), 4u);
        // The storage is sized to the number of elements read, with no room to spare.
        EXPECT_EQ(longer.items.capacity(), 4u);
        EXPECT_EQ(longer.items[1].unseen, 77);
        EXPECT_EQ(longer.items[2].unseen, 0);
        EXPECT_EQ(longer.items[3].id, 40);
        EXPECT_EQ(longer.items[3].unseen, 0);
    }
}

TEST(TransferFramework, BinaryValuesAreLittleEndianAtTheirOwnWidthWithNoPadding) {
    Sample s = Filled();
    // Each number is stored lowest byte first: -300 is 0xfed4 in 16 bits and so becomes d4 fe. No
    // names, markers or padding stand between the fields, so a reader has only the order and the
    // widths to go by.
    const std::vector<uint8_t> expected = {
        1,                      // enabled
        0x00, 0x00, 0x20, 0xc0, // -2.5f
        0xf9, 0xff, 0xff, 0xff, // -7
        0x00, 0x28, 0x6b, 0xee, // 4000000000
        0xd4, 0xfe,             // -300
        0xff, 0xff,             // 65535
        200,                    // uint8
        1,    2,    3,    4,    // colour r, g, b, a
        0x00, 0x00, 0x80, 0x3e, // 0.25f
        0x00, 0x00, 0x00, 0xc1, // -8.0f
    };
    EXPECT_EQ(ToBinary(s), expected);
    ItemList list = ListOf({258}, 0);
    // An array starts with its count in four bytes, here 1, and its elements follow directly. 258
    // is 0x0102 and becomes 2, 1, 0, 0. The unseen word takes no space.
    EXPECT_EQ(ToBinary(list), (std::vector<uint8_t>{1, 0, 0, 0, 2, 1, 0, 0}));
}

TEST(TransferFramework, ABoolAndAFloatTakeFiveBytesAndAnyNonZeroByteIsTrue) {
    BoolThenFloat pair;
    pair.value = 1.5f;
    std::vector<uint8_t> bytes = ToBinary(pair);
    ASSERT_EQ(bytes.size(), 5u);
    for (uint8_t flagByte : {0, 1, 2, 255}) {
        // Only the flag byte is replaced, so the float after it must still read as 1.5 each time.
        // That would fail if the bool took up more than its one byte.
        bytes[0] = flagByte;
        BoolThenFloat back;
        const BinaryReadResult result = FromBinary(bytes, back);
        EXPECT_EQ(back.flag, flagByte != 0) << int(flagByte);
        EXPECT_EQ(back.value, 1.5f);
        EXPECT_EQ(result.position, 5u);
        EXPECT_FALSE(result.truncated);
    }
}

TEST(TransferFramework, TransfersInARowConcatenateAndReadInTurn) {
    // Nothing in the buffer marks where one value ends and the next begins. The reads have to use
    // the same types in the same order as the writes.
    StreamedBinaryWrite writer;
    Sample first = Filled(), second;
    second.i = 42;
    first.Transfer(writer);
    second.Transfer(writer);
    StreamedBinaryRead reader(writer.GetBuffer());
    Sample a, b;
    a.Transfer(reader);
    // The first sample takes 30 bytes, so the second one has to start exactly there.
    EXPECT_EQ(reader.GetPosition(), 30u);
    b.Transfer(reader);
    ExpectSame(a, first);
    ExpectSame(b, second);
    // Nothing left over and nothing cut short together mean that both reads used up the buffer
    // exactly.
    EXPECT_EQ(reader.GetRemaining(), 0u);
    EXPECT_FALSE(reader.IsTruncated());
}

TEST(TransferFramework, TheWriterLeavesOutWhatNoOpenObjectCanHold) {
    JsonWrite writer;
    Sample s = Filled();
    // A named member needs an object around it, so without one all fields are dropped and the text
    // stays empty instead of becoming broken JSON.
    s.Transfer(writer); // nothing opened yet
    EXPECT_EQ(writer.GetString(), "");
    // Closing an object when none is open must do nothing; the object opened next still comes out
    // whole.
    writer.EndObject();
    writer.StartObject();
    writer.TransferField(s.i, "i");
    writer.EndObject();
    writer.StartObject(); // a second document root
    // A JSON text has a single root, so once the first object is closed this second one leaves no
    // trace in the output.
    writer.TransferField(s.i, "again");
    writer.EndObject();
    EXPECT_EQ(writer.GetString(), R"({"i":-7})");
    // The key is recorded even though its value was left out, so the current key does not tell
    // whether anything was written.
    EXPECT_EQ(writer.GetCurrentKey(), "again");
}
