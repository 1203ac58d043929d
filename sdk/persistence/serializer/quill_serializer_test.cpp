/*
 * Pins the exact bytes, sizes, advances and failure texts of the binary container library against
 * small hand-built buffers. Tests pass a position by reference, which the library moves forward,
 * so it has to be set back to 0 before written bytes are read back. Failures are turned into text
 * by a helper and compared with a marker for success. The later tests parse a shared class
 * description and then use the parsed result, together with a type descriptor, to drive skipping
 * over content.
 */
#include "sdk/persistence/serializer/quill_serializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quillfern::Serializer {
namespace {

using Bytes = std::vector<uint8_t>;

// Catches SerializerException alone; another exception type escapes and fails the calling test.
// The returned marker cannot be confused with an empty message, so callers can compare for
// equality or inequality.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SerializerException& e) {
        return e.what();
    }
    return "<no error>";
}

// The position must advance by one byte even when the stored value is neither 0 nor 1; 2 and 255
// read as false because the reader compares with 1 instead of testing for non-zero.
TEST(QuillSerializerValues, BooleansReadTrueOnlyForTheByteOne) {
    const std::vector<std::pair<uint8_t, bool>> cases = {{0, false}, {1, true}, {2, false}, {255, false}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(stored));
        const Bytes bytes{stored};
        int32_t p = 0;
        EXPECT_EQ(QuillSerializer::DeserializeBool(bytes, p), expected);
        EXPECT_EQ(p, 1);
    }
}

TEST(QuillSerializerValues, NumbersAreLittleEndianAtTheirWidth) {
    Bytes bytes(2 + 4 + 8 + 4);
    int32_t p = 0;
    // The cast selects the overload and so the stored width: a plain -2 is an int and would take
    // four bytes instead of two, shifting what follows.
    QuillSerializer::Serialize(bytes, p, static_cast<int16_t>(-2));
    QuillSerializer::Serialize(bytes, p, static_cast<uint32_t>(0x01020304));
    QuillSerializer::Serialize(bytes, p, static_cast<int64_t>(-1));
    QuillSerializer::Serialize(bytes, p, 1.0f);
    // Worked values: -2 is 0xFFFE, stored as FE FF, and 1.0f is 0x3F800000, stored as 00 00 80 3F.
    // The total is 2 + 4 + 8 + 4 = 18 bytes.
    EXPECT_EQ(bytes, (Bytes{0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                            0x00, 0x80, 0x3F}));
    p = 0;
    EXPECT_EQ(QuillSerializer::DeserializeShort(bytes, p), -2);
    EXPECT_EQ(QuillSerializer::DeserializeUInt(bytes, p), 0x01020304u);
    EXPECT_EQ(QuillSerializer::DeserializeLong(bytes, p), -1);
    EXPECT_EQ(QuillSerializer::DeserializeFloat(bytes, p), 1.0f);
}

TEST(QuillSerializerValues, EmptyTextIsTwoZeroBytesAndReadsBackAbsent) {
    // The 0xAA fill makes the zeros below evidence of a real write, since a fresh vector would
    // already hold zeros.
    Bytes bytes(2, 0xAA);
    int32_t p = 0;
    QuillSerializer::Serialize(bytes, p, std::string());
    EXPECT_EQ(bytes, (Bytes{0, 0}));
    p = 0;
    // Empty text does not round-trip as empty: count 0 comes back as nullopt, so callers cannot
    // tell the two apart after a read.
    EXPECT_EQ(QuillSerializer::DeserializeString(bytes, p), std::nullopt);
    EXPECT_EQ(p, 2);
}

TEST(QuillSerializerValues, TextCountsUtf8BytesNotCharacters) {
    const std::string text = "\xC3\xA9t\xC3\xA9";  // "été": 3 characters, 5 bytes
    int64_t size = 0;
    QuillSerializer::GetSize(size, std::string_view(text));
    // Two count bytes plus five UTF-8 bytes give 7, and the buffer below is allocated at exactly
    // that size.
    ASSERT_EQ(size, 7);
    Bytes bytes(7);
    int32_t p = 0;
    QuillSerializer::Serialize(bytes, p, text);
    EXPECT_EQ(bytes[0], 5);
    p = 0;
    EXPECT_EQ(QuillSerializer::DeserializeString(bytes, p), text);
}

TEST(QuillSerializerValues, LengthLimitsOfEveryKind) {
    struct Case {
        const char* name;
        size_t length;
        std::function<void(Bytes&, int32_t&, size_t)> write;
        std::string failure;  // empty: the write succeeds
    };
    const auto text = [](Bytes& b, int32_t& p, size_t n) { QuillSerializer::Serialize(b, p, std::string(n, 'x')); };
    // Without an element writer this picks the raw byte overload, whose failure text says byte[].
    const auto bytes = [](Bytes& b, int32_t& p, size_t n) { QuillSerializer::Serialize(b, p, ByteArray(n, 7)); };
    const auto list = [](Bytes& b, int32_t& p, size_t n) {
        QuillSerializer::Serialize(b, p, std::vector<int32_t>(n, 1), [](WriteBuffer wb, int32_t& wp, int32_t v) {
            QuillSerializer::Serialize(wb, wp, v);
        });
    };
    // The same type as ByteArray, but passing an element writer routes it through WriteElements,
    // so the failure text says array.
    const auto array = [](Bytes& b, int32_t& p, size_t n) {
        QuillSerializer::Serialize(b, p, Array<uint8_t>(n, 1), [](WriteBuffer wb, int32_t& wp, uint8_t v) {
            QuillSerializer::Serialize(wb, wp, v);
        });
    };
    // The keys 0 to n-1 are distinct, so the map really holds n entries and 65536 goes over the
    // limit.
    const auto dictionary = [](Bytes& b, int32_t& p, size_t n) {
        std::map<int32_t, uint8_t> d;
        for (size_t i = 0; i < n; ++i) {
            d[static_cast<int32_t>(i)] = 1;
        }
        const auto w32 = [](WriteBuffer wb, int32_t& wp, int32_t v) { QuillSerializer::Serialize(wb, wp, v); };
        const auto w8 = [](WriteBuffer wb, int32_t& wp, uint8_t v) { QuillSerializer::Serialize(wb, wp, v); };
        QuillSerializer::Serialize(b, p, d, w32, w8);
    };
    const std::vector<Case> cases = {
        {"text at limit", 65535, text, ""},
        {"text over limit", 65536, text, "Try serialize too long string. length (bytes): 65536. limit: 65535"},
        {"byte array at limit", 65535, bytes, ""},
        {"byte array over limit", 65536, bytes, "Try serialize too long byte[]. length: 65536. limit: 65535"},
        {"list at limit", 65535, list, ""},
        {"list over limit", 65536, list, "Try serialize too long list. length: 65536. limit: 65535"},
        {"array over limit", 65536, array, "Try serialize too long array. length: 65536. limit: 65535"},
        {"dictionary over limit", 65536, dictionary, "Try serialize too long dictionary. length: 65536. limit: 65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two count bytes plus five per element fit the widest kind here, a dictionary entry of a
        // 4-byte key and a 1-byte value. An over-limit case therefore fails on the count check and
        // not on the buffer bounds.
        Bytes buffer(2 + c.length * 5);
        int32_t p = 0;
        EXPECT_EQ(ErrorOf([&] { c.write(buffer, p, c.length); }), c.failure.empty() ? "<no error>" : c.failure);
        if (c.failure.empty()) {
            // 65535 is stored as FF FF, the largest count a uint16 can hold; 65536 would wrap to
            // 0, which reads as absent.
            EXPECT_EQ(buffer[0], 0xFF);
            EXPECT_EQ(buffer[1], 0xFF);
        }
    }
}

TEST(QuillSerializerValues, AbsentCollectionsAndTextsSizeAsTwoBytes) {
    int64_t size = 0;
    QuillSerializer::GetSize(size, std::vector<int32_t>{}, 4);
    QuillSerializer::GetSize(size, Array<std::string>{}, [](int64_t& s, const std::string& t) {
        QuillSerializer::GetSize(s, std::string_view(t));
    });
    // 12 is the fixed size of one entry, a 4-byte key plus an 8-byte value; with no entries it is
    // multiplied by 0.
    QuillSerializer::GetSize(size, std::map<int32_t, int64_t>{}, 12);
    QuillSerializer::GetSize(size, std::optional<std::string>{});
    QuillSerializer::GetSize(size, std::span<const uint8_t>{});
    // Five absent values at two count bytes apiece.
    EXPECT_EQ(size, 10);
}

TEST(QuillSerializerValues, WritesAndReadsOutsideTheBufferFail) {
    Bytes small(3);
    int32_t p = 0;
    EXPECT_NE(ErrorOf([&] { QuillSerializer::Serialize(small, p, static_cast<uint32_t>(1)); }), "<no error>");
    // The bounds check runs before the copy and before the position moves, so a failed fixed-width
    // write leaves the position where it was.
    EXPECT_EQ(p, 0);
    const Bytes text = {5, 0, 'a', 'b'};  // count 5, two bytes present
    EXPECT_EQ(
        ErrorOf([&] { (void)QuillSerializer::DeserializeString(text, p); }).rfind("[Serializer] Access of 5 bytes", 0),
        0u);
}

TEST(QuillSerializerDictionary, RepeatedKeyFailsTheRead) {
    const Bytes bytes = {2, 0, 7, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0};
    int32_t p = 0;
    // The stale entry shows that a failed read clears the output instead of leaving earlier
    // contents in place.
    std::map<int32_t, int32_t> out{{9, 9}};
    SerializerError error;
    // Returns the element instead of filling a reference; ElementReader adapts this form to the
    // in-place one.
    const auto r32 = [](ReadBuffer b, int32_t& rp) { return QuillSerializer::DeserializeInt(b, rp); };
    EXPECT_FALSE(QuillSerializer::TryDeserializeDictionary(bytes, p, r32, r32, out, error));
    // Both entries use key 7, with values 1 and 2. The first pair is not handed out either,
    // because the entries are collected in a local map that is lost when the second insertion
    // throws.
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(error.Message.rfind("[Serializer] An item with the same key has already been added", 0), 0u);

    const Bytes good = {1, 0, 7, 0, 0, 0, 1, 0, 0, 0};
    // The failed read has moved the position past both entries, to 18, so it must be reset.
    p = 0;
    EXPECT_TRUE(QuillSerializer::TryDeserializeDictionary(good, p, r32, r32, out, error));
    EXPECT_EQ(out, (std::map<int32_t, int32_t>{{7, 1}}));
}

TEST(QuillSerializerHeader, EighteenBytesInFieldOrder) {
    SerializationHeader header{0x0102, 1, 19, 11, 30, 0x0A0B0C0D};
    Bytes bytes(18);
    int32_t p = 0;
    QuillSerializer::SerializeHeader(bytes, p, header);
    EXPECT_EQ(p, 18);
    // The widths are 2, 2, 4, 2, 4 and 4 bytes. Distinct values in the fields make a swapped pair
    // show up.
    EXPECT_EQ(bytes, (Bytes{0x02, 0x01, 1, 0, 19, 0, 0, 0, 11, 0, 30, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A}));
    p = 0;
    // Reads with the V2 function what the first-version writer produced, so the two header forms
    // must keep the same layout.
    const auto back = QuillSerializer::DeserializeHeaderV2(bytes, p);
    EXPECT_EQ(back.PayloadType, 0x0102);
    EXPECT_EQ(back.DescriptionLength, 11);
    EXPECT_EQ(back.ContentLength, 0x0A0B0C0Du);
}

// Class 1 with a list of class 2; class 2 twice (the first counts); class 3
// with a dictionary of text to list of bytes.
const Bytes kDescription = {1, 1, 1, 210, 2, 2, 1, 4, 204, 2, 1, 4, 208, 3, 1, 9, 211, 208, 210, 201};

TEST(QuillSerializerDescription, ParsesClassRecordsAndFindsTheFirstOfAnId) {
    int32_t p = 0;
    const auto d = QuillSerializer::DeserializeDescription(kDescription, p, static_cast<int32_t>(kDescription.size()));
    EXPECT_EQ(p, static_cast<int32_t>(kDescription.size()));
    // Records take 5, 4, 4 and 7 bytes. Both records with id 2 are kept in the list; lookup
    // returns the earlier one, whose field type is 204 and not 208.
    ASSERT_EQ(d.Classes.size(), 4u);
    ASSERT_NE(d.GetClass(2), nullptr);
    EXPECT_EQ(d.GetClass(2)->Fields[0].Id, 204);
    EXPECT_EQ(d.GetClass(9), nullptr);
    const auto& dict = d.GetClass(3)->Fields[0];
    EXPECT_EQ(dict.Index, 9);
    // A dictionary descriptor carries its key type first and its value type second; here the value
    // is itself a list with one subfield.
    ASSERT_EQ(dict.Subfields.size(), 2u);
    EXPECT_EQ(dict.Subfields[1].Id, 210);
    EXPECT_EQ(dict.Subfields[1].Subfields[0].Id, 201);
    EXPECT_TRUE(dict.IsCollection());
    EXPECT_FALSE(dict.Subfields[0].IsCollection());
    EXPECT_TRUE(dict.Subfields[0].IsDefaultTypeField());

    p = 0;
    const auto v2 =
        QuillSerializer::DeserializeDescriptionV2(kDescription, p, static_cast<int32_t>(kDescription.size()));
    SerializationDescriptionClassV2 record;
    EXPECT_TRUE(v2.TryGetClass(2, record));
    EXPECT_EQ(record.Fields[0].Id, 204);
    EXPECT_FALSE(v2.TryGetClass(9, record));
    // The record still held class 2 from the successful lookup, so a failed lookup has to reset
    // it.
    EXPECT_EQ(record.Id, 0);
    EXPECT_TRUE(record.Fields.empty());
}

TEST(QuillSerializerDescription, ZeroLengthIsEmptyAndAClassRecordIsAlwaysReadWhole) {
    int32_t p = 0;
    EXPECT_TRUE(QuillSerializer::DeserializeDescription(kDescription, p, 0).Classes.empty());
    EXPECT_EQ(p, 0);
    // A length of 1 still reads the whole first class record.
    const auto d = QuillSerializer::DeserializeDescription(kDescription, p, 1);
    EXPECT_EQ(d.Classes.size(), 1u);
    // The first record is id 1, one field, index 1, then 210 and 2: five bytes, though the given
    // length was 1. The length decides whether another record is started, not where one is cut.
    EXPECT_EQ(p, 5);
}

TEST(QuillSerializerDescription, HostileNestingFailsCleanly) {
    Bytes deep = {1, 1, 1};
    deep.insert(deep.end(), 10000, 210);  // a list of lists of lists ...
    int32_t p = 0;
    // The message is left open; what matters is that deep nesting ends in a SerializerException
    // and not in an exhausted stack.
    EXPECT_NE(
        ErrorOf([&] { (void)QuillSerializer::DeserializeDescription(deep, p, static_cast<int32_t>(deep.size())); }),
        "<no error>");
}

class QuillSerializerSkip : public ::testing::Test {
protected:
    SerializationDescription Parse(const Bytes& description) {
        int32_t p = 0;
        return QuillSerializer::DeserializeDescription(description, p, static_cast<int32_t>(description.size()));
    }
    // The bytes begin at the type id. The field index seen in class records is not part of what
    // DeserializeDescriptionClassField reads.
    static SerializationDescriptionClassField Descriptor(const Bytes& bytes) {
        SerializationDescriptionClassField field;
        int32_t p = 0;
        QuillSerializer::DeserializeDescriptionClassField(field, bytes, p);
        return field;
    }
};

TEST_F(QuillSerializerSkip, AdvancesByTheStoredType) {
    const auto d = Parse(kDescription);
    struct Case {
        const char* name;
        Bytes descriptor;
        Bytes content;
        int32_t advance;
    };
    // Expected advances can be traced by hand. The list of lists is 2 for the outer count, 2 + 4
    // for an inner list of one int, and 2 for an empty one, giving 10. The nested record of class
    // 3 takes the same 9 bytes as its bare dictionary, because a record stores no prefix of its
    // own.
    const std::vector<Case> cases = {
        {"bool", {200}, {9}, 1},
        {"reserved 212", {212}, {}, 2},
        {"float", {213}, {}, 4},
        {"reserved 214", {214}, {}, 8},
        {"unassigned 230", {230}, {}, 0},
        {"text", {208}, {3, 0, 'a', 'b', 'c'}, 5},
        {"byte array count 7", {209, 201}, {7, 0, 1, 2, 3, 4, 5, 6, 7}, 9},
        {"byte array count 3", {209, 201}, {3, 0, 1, 2, 3}, 5},
        {"empty list of records", {210, 2}, {0, 0}, 2},
        {"list of records", {210, 2}, {2, 0, 1, 0, 0, 0, 2, 0, 0, 0}, 10},
        {"list of lists of ints", {210, 210, 204}, {2, 0, 1, 0, 9, 9, 9, 9, 0, 0}, 10},
        {"nested record", {3}, {1, 0, 1, 0, 'k', 2, 0, 5, 6}, 9},
        {"dictionary text to list", {211, 208, 210, 201}, {1, 0, 1, 0, 'k', 2, 0, 5, 6}, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes buffer = c.content;
        // Padding gives the cases with empty content bytes to skip over, and lets an overlong skip
        // appear as a wrong advance instead of a bounds failure.
        buffer.resize(buffer.size() + 16, 0xEE);
        int32_t p = 0;
        QuillSerializer::SkipData(buffer, p, Descriptor(c.descriptor), d);
        EXPECT_EQ(p, c.advance);
    }
}

TEST_F(QuillSerializerSkip, UnknownNestedClassNamesTheOperationAndId) {
    const auto d = Parse(kDescription);
    const Bytes content(8, 0);
    int32_t p = 0;
    // 42 is below 200, so it is taken as a class id, and the parsed description has no such class.
    // The V2 path must name its own operation in the same text.
    EXPECT_EQ(ErrorOf([&] { QuillSerializer::SkipData(content, p, Descriptor({42}), d); }),
              "QuillSerializer.SkipCustomTypeItem Try skip unknown type with id: '42'");
    int32_t p2 = 0;
    const auto d2 = [&] {
        int32_t q = 0;
        return QuillSerializer::DeserializeDescriptionV2(kDescription, q, static_cast<int32_t>(kDescription.size()));
    }();
    SerializationDescriptionClassFieldV2 field;
    field.Id = 42;
    EXPECT_EQ(ErrorOf([&] { QuillSerializer::SkipDataV2(content, p2, field, d2); }),
              "QuillSerializer.SkipCustomTypeItemV2 Try skip unknown type with id: '42'");
}

TEST_F(QuillSerializerSkip, ElementsWithoutBytesDoNotLoop) {
    // Class 5 has no fields: a list of 65535 of them takes the count only.
    const auto d = Parse({5, 0});
    // The buffer ends right after the count of 65535, so reading even one byte for an element
    // would fail.
    const Bytes content = {0xFF, 0xFF};
    int32_t p = 0;
    QuillSerializer::SkipData(content, p, Descriptor({210, 5}), d);
    EXPECT_EQ(p, 2);
    p = 0;
    QuillSerializer::SkipData(content, p, Descriptor({210, 230}), d);
    EXPECT_EQ(p, 2);
}

TEST_F(QuillSerializerSkip, SelfContainingClassIsBoundedByTheInput) {
    // Class 6's only field is a class 6 record: skipping it can never end.
    const auto d = Parse({6, 1, 1, 6});
    const Bytes content(4, 0);
    int32_t p = 0;
    // A record adds no bytes of its own, so the position does not advance as the nesting deepens;
    // the skip must still end in a SerializerException.
    EXPECT_NE(ErrorOf([&] { QuillSerializer::SkipData(content, p, Descriptor({6}), d); }), "<no error>");
}

}  // namespace
}  // namespace Quillfern::Serializer
