/*
 * Checks the generated record operations by writing containers and reading them back, often with a
 * different record type that shares the container id and root class id, or after single bytes were
 * changed by hand. The small records declared between the tests play writer and reader, and Inner
 * is the nested record in most of them. Tests that edit bytes rely on one layout: a 19-byte
 * header, the description, the root's class id as a marker, then the fields. Tests that count
 * reports use a fixture that reads back the events sent through the native SDK.
 */
#include "sdk/persistence/serializer/generated_class.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/null_ref_stack_trace.h"
#include "sdk/persistence/serializer/serialization_facade.h"
#include "sdk/persistence/serializer/serializer_analytics.h"
#include "sdk/persistence/serializer/testing/fan_out_container.h"

namespace Quillfern::Serializer {
namespace {

using Bytes = std::vector<uint8_t>;

// Its class id 3 and its layout are spelled out as bytes in several tests below, so a change of
// id, field order or field type breaks their offsets and expected arrays. Equality lets the tests
// compare whole lists and maps of it.
struct Inner {
    int32_t A = 0;
    std::string B;
    bool operator==(const Inner&) const = default;
};
QUILL_CLASS(Inner, 3, QUILL_FIELD(1, A), QUILL_FIELD(2, B));

// A writer with a field 5 of type X between two fields every reader knows.
template <typename X>
struct WithField5 {
    int32_t Before = 0;
    // Sits between two known fields on purpose: if skipping it consumed a byte too many or too
    // few, After would be read from the wrong position.
    X Unknown{};
    std::string After;
};
// A function template, so each X gets a description of its own while the container id 7 and root
// class id 10 stay the same. Reader10 declares the same two ids, which is what lets it read bytes
// written from any WithField5.
template <typename X>
constexpr auto QuillDescribe(const WithField5<X>*) {
    using Self = WithField5<X>;
    return MakeContainer<Self>(7, 10, Generation::StrictV1, "WithField5", Field<1>(&Self::Before),
                               Field<5>(&Self::Unknown), Field<9>(&Self::After));
}

// The reader of the same container: no field 5, and a field 3 that no
// writer had, with a default of its own.
struct Reader10 {
    int32_t Before = 0;
    // The default is neither zero nor a value a writer stores, so finding 77 after a read shows
    // that the field was left alone rather than filled with zero.
    int32_t Missing = 77;
    std::string After = "default";
};
QUILL_CONTAINER(Reader10, 7, 10, Generation::StrictV1, QUILL_FIELD(1, Before), QUILL_FIELD(3, Missing),
                QUILL_FIELD(9, After));

// Gives the neighbours of the unknown field values that differ from Reader10's defaults (-3
// against 0, "tail" against "default"), so a field that was not read cannot pass for one that was.
template <typename X>
Bytes WriteWith(X value) {
    WithField5<X> w;
    w.Before = -3;
    w.Unknown = std::move(value);
    w.After = "tail";
    return GeneratedContainer<WithField5<X>>::SerializeContainer(w);
}

// The stored description lists fields 1, 5 and 9, while Reader10 has readers for 1, 3 and 9. Field
// 5 finds an empty slot in the reader table and is skipped by its stored type; field 3 is not in
// the stored list, so its reader is not called.
TEST(GeneratedClassSkipping, UnknownFieldOfAnyTypeIsSkippedAndLaterFieldsRead) {
    const std::vector<std::pair<const char*, std::function<Bytes()>>> cases = {
        {"bool", [] { return WriteWith(true); }},
        {"byte", [] { return WriteWith(uint8_t{9}); }},
        {"short", [] { return WriteWith(int16_t{-9}); }},
        {"ushort", [] { return WriteWith(uint16_t{9}); }},
        {"uint", [] { return WriteWith(uint32_t{9}); }},
        {"long", [] { return WriteWith(int64_t{-9}); }},
        {"ulong", [] { return WriteWith(uint64_t{9}); }},
        {"float", [] { return WriteWith(2.5f); }},
        {"text", [] { return WriteWith(std::string("skip me")); }},
        {"byte array",
         [] {
             return WriteWith(ByteArray{1, 2, 3});
         }},
        {"list of ints",
         [] {
             return WriteWith(std::vector<int32_t>{1, 2});
         }},
        {"array of texts",
         [] {
             return WriteWith(Array<std::string>{"a", "", "c"});
         }},
        {"nested record",
         [] {
             return WriteWith(Inner{5, "five"});
         }},
        {"list of records",
         [] {
             return WriteWith(std::vector<Inner>{{1, "a"}, {2, "b"}});
         }},
        {"list of lists of records",
         [] {
             return WriteWith(std::vector<std::vector<Inner>>{{{1, "a"}}, {}, {{2, "b"}, {3, ""}}});
         }},
        {"dictionary of lists",
         [] {
             return WriteWith(std::map<int32_t, std::vector<Inner>>{{1, {{4, "x"}}}, {2, {}}});
         }},
        {"dictionary of texts",
         [] {
             return WriteWith(std::unordered_map<std::string, std::string>{{"k", "v"}});
         }},
        {"absent collection", [] { return WriteWith(std::optional<std::vector<float>>{}); }},
    };
    for (const auto& [name, write] : cases) {
        // Names the case in a failure message, since all of them share the same checks.
        SCOPED_TRACE(name);
        const auto read = GeneratedContainer<Reader10>::DeserializeContainer(write());
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Before, -3);
        EXPECT_EQ(read->Missing, 77);
        EXPECT_EQ(read->After, "tail");
    }
}

// Writer and reader are the same type here, so field 5 is read instead of skipped. One value
// passes through a dictionary, a list, a record and a text, and includes a negative key and an
// empty text.
TEST(GeneratedClassSkipping, KnownFieldsRoundTripThroughEveryCodec) {
    WithField5<std::map<int32_t, std::vector<Inner>>> w;
    w.Unknown = {{1, {{4, "x"}, {5, "y"}}}, {-2, {{6, ""}}}};
    const auto bytes = GeneratedContainer<decltype(w)>::SerializeContainer(w);
    const auto back = GeneratedContainer<decltype(w)>::DeserializeContainer(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Unknown, w.Unknown);
}

// ---- generations -----------------------------------------------------------

// Reports go through the real analytics builder to the native stand-in,
// whose recorded events the tests read back.
class GeneratedClassGenerations : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
    // The "game_handled_exception" events sent so far, as JSON objects.
    std::vector<nlohmann::ordered_json> Reports() {
        // Waits for the SDK to finish its pending work before the events are read, so a report
        // still on its way is not missed in the count.
        Sdk->WaitIdle();
        std::vector<nlohmann::ordered_json> out;
        for (const auto& [id, json] : Events()) {
            if (id == "game_handled_exception") {
                // The ordered JSON type keeps members in the order they were sent. The default
                // type sorts them by name, which would defeat the check of the key order below.
                out.push_back(nlohmann::ordered_json::parse(json));
            }
        }
        return out;
    }
};

// Container 2 whose root is class 3 (a different number), holding an
// optional nested record.
template <Generation G>
struct Holder {
    int32_t Level = 7;
    // Null unless a test sets it, so a holder made with no further steps already contains an
    // absent nested record.
    std::shared_ptr<Inner> Nested;
};
template <Generation G>
constexpr auto QuillDescribe(const Holder<G>*) {
    using Self = Holder<G>;
    // Container id 2, root class id 4 and Inner's class id 3 all differ, so a test that looks at
    // one of these bytes cannot mistake it for another.
    return MakeContainer<Self>(2, 4, G, "Holder", Field<0>(&Self::Level), Field<1>(&Self::Nested));
}
using LenientHolder = Holder<Generation::LenientV1>;
using StrictHolder = Holder<Generation::StrictV1>;
using V2Holder = Holder<Generation::V2>;

// A null Nested reaches CheckNullLogic, which throws for both strict generations. The message
// names the nested type, Inner, and not the holder that contains it.
TEST_F(GeneratedClassGenerations, StrictWritersRefuseAnAbsentNestedRecord) {
    const auto check = [](auto holder) {
        using H = decltype(holder);
        // Starts with a byte in it, so the check for an empty buffer shows that a failed write
        // clears what the caller passed in.
        Bytes bytes{1};
        SerializerError error;
        EXPECT_FALSE(GeneratedContainer<H>::SerializeContainerSafe(holder, bytes, error));
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(error.Kind, SerializerErrorKind::NullReference);
        EXPECT_EQ(error.Message, "[Serializer] Try serialize null object of type 'Inner'");
    };
    check(StrictHolder{});
    check(V2Holder{});
    EXPECT_TRUE(Reports().empty());  // the strict generations report nothing
}

// For the lenient generation CheckNullLogic hands out a default Inner in place of the null one, so
// the bytes must equal those of a holder with an explicit default Inner. That second write has
// nothing absent and adds no report, which leaves the two from the first write.
TEST_F(GeneratedClassGenerations, LenientWriterWritesADefaultRecordAndReportsItTwice) {
    const Bytes written = GeneratedContainer<LenientHolder>::SerializeContainer(LenientHolder{});
    LenientHolder withDefault;
    withDefault.Nested = std::make_shared<Inner>();
    EXPECT_EQ(written, GeneratedContainer<LenientHolder>::SerializeContainer(withDefault));

    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);  // size pass and write pass
    for (const auto& event : reports) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.items()) {
            keys.push_back(key);
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"module", "version", "source", "reason", "message"}));
        EXPECT_EQ(event["module"], "serializer");
        EXPECT_EQ(event["version"], "1.4.0");
        EXPECT_EQ(event["source"], "[QuillSerializer] NullRef type: Inner");
        EXPECT_EQ(event["reason"], "serialize_error");
        const auto stack = event["message"].get<std::string>();
        EXPECT_FALSE(stack.empty());
        // Frames name their modules without the folders they were installed in.
        EXPECT_EQ(stack.find('/'), std::string::npos) << stack;
    }
}

// What goes is the folder part in front of the module's file name; the symbol, offset and address
// stay. A frame without a folder, or with just an address, comes back unchanged.
TEST(GeneratedClassNullReports, FramesLoseTheirModulesFolders) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/hd/lib/libsdk_core.so(_ZN4Core3RunEv+0x1c) [0x7f00aa]",
         "libsdk_core.so(_ZN4Core3RunEv+0x1c) [0x7f00aa]"},
        {"/home/player/games/harrowdeck(+0x4b2f) [0x55aa10]", "harrowdeck(+0x4b2f) [0x55aa10]"},
        {"/usr/lib/libc.so.6 [0x7f1234]", "libc.so.6 [0x7f1234]"},
        {"harrowdeck(main+0x10) [0x1]", "harrowdeck(main+0x10) [0x1]"},
        {"[0x7f1234]", "[0x7f1234]"},
    };
    for (const auto& [frame, stripped] : cases) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(Analytics::StripFramePath(frame), stripped);
    }
}

// A damaged answer can hold thousands of absent records; each is reported,
// but symbolising a call stack for every one of them took seconds.
TEST(GeneratedClassNullReports, OnlyTheFirstReportsOfATypeCarryTheCallStack) {
    constexpr std::string_view type = "OnlyUsedByThisTest";
    for (int i = 0; i < MaxNullRefStackTraces + 5; ++i) {
        const std::string trace = NullRefStackTrace(type);
        if (i < MaxNullRefStackTraces) {
            // Searching backwards from position 0 can match just at the start, so this is a test
            // for the prefix.
            EXPECT_NE(trace.rfind("(call stack left out", 0), 0u) << i;
        } else {
            EXPECT_EQ(trace, "(call stack left out after 32 reports of this type)") << i;
        }
    }
    // A different type still gets its stack after the first one has run out, as the limit is not
    // shared between types.
    EXPECT_NE(NullRefStackTrace("AnotherType").rfind("(call stack left out", 0), 0u);
}

TEST_F(GeneratedClassGenerations, RootIdsMarkerAndWrongMarker) {
    StrictHolder h;
    h.Nested = std::make_shared<Inner>(Inner{1, "x"});
    Bytes bytes = GeneratedContainer<StrictHolder>::SerializeContainer(h);
    EXPECT_EQ(bytes[1], 2);  // PayloadType: the container id
    EXPECT_EQ(bytes[3], 1);  // PayloadVersion
    // Byte 9 is the low byte of the description's length, which is enough while the description
    // stays under 256 bytes. Here the root record takes 6 bytes and Inner's takes 6, so the marker
    // is at 19 + 12 = 31.
    const size_t marker = 19 + bytes[9];
    EXPECT_EQ(bytes[marker], 4);  // the root's class id

    bytes[marker] = 5;
    std::optional<StrictHolder> item;
    SerializerError error;
    EXPECT_FALSE(GeneratedContainer<StrictHolder>::DeserializeContainerSafe(bytes, item, error));
    EXPECT_EQ(error.Message, "HolderGeneratedContainer. DeserializeContent. wrong marker. has: 5, wait: 4");
}

// All three generations read the same bytes. The marker after the description still says 4, so the
// marker check passes and the failure comes from looking up class 4 in a description that now
// holds 99 and 3.
TEST_F(GeneratedClassGenerations, MissingClassRecordOfTheRoot) {
    StrictHolder h;
    h.Nested = std::make_shared<Inner>();
    Bytes bytes = GeneratedContainer<StrictHolder>::SerializeContainer(h);
    bytes[19] = 99;  // the root's class record now names another class

    std::optional<StrictHolder> strict;
    SerializerError error;
    EXPECT_FALSE(GeneratedContainer<StrictHolder>::DeserializeContainerSafe(bytes, strict, error));
    EXPECT_EQ(error.Kind, SerializerErrorKind::Argument);
    EXPECT_EQ(error.Message, "[Serializer] Can't find deserialization description for type 'Holder'");

    std::optional<V2Holder> v2;
    EXPECT_FALSE(GeneratedContainer<V2Holder>::DeserializeContainerSafe(bytes, v2, error));
    EXPECT_EQ(error.Message, "[Serializer] Can't find deserialization description for type 'Holder'");

    // Holds a value beforehand, so the last check shows that a successful read of an absent root
    // resets it.
    std::optional<LenientHolder> lenient = LenientHolder{};
    EXPECT_TRUE(GeneratedContainer<LenientHolder>::DeserializeContainerSafe(bytes, lenient, error));
    EXPECT_FALSE(lenient.has_value());
}

TEST_F(GeneratedClassGenerations, MissingNestedClassRecordReadsAbsentOnlyWhenLenient) {
    LenientHolder h;
    h.Nested = std::make_shared<Inner>(Inner{3, "q"});
    Bytes bytes = GeneratedContainer<LenientHolder>::SerializeContainer(h);
    // Description: root class 4 (2 fields: 0 int, 1 class 3), then class 3.
    const size_t innerRecord = 19 + 2 + 2 + 2;
    // Stops the test if the layout has moved, before the wrong byte is overwritten.
    ASSERT_EQ(bytes[innerRecord], 3);
    // The root's field 1 still refers to class 3, but no class record has that id any more.
    // DeserializeInto then returns false for the lenient generation without consuming bytes, and
    // throws for the strict one.
    bytes[innerRecord] = 98;

    const auto lenient = GeneratedContainer<LenientHolder>::DeserializeContainer(bytes);
    ASSERT_TRUE(lenient.has_value());
    EXPECT_EQ(lenient->Level, 7);
    EXPECT_EQ(lenient->Nested, nullptr);

    std::optional<StrictHolder> strict;
    SerializerError error;
    EXPECT_FALSE(GeneratedContainer<StrictHolder>::DeserializeContainerSafe(bytes, strict, error));
    EXPECT_EQ(error.Message, "[Serializer] Can't find deserialization description for type 'Inner'");
}

TEST_F(GeneratedClassGenerations, LenientSafeOperationsReportTheFailure) {
    LenientHolder h;
    // One text above the 65535 bytes that its 2-byte length can express, which makes the write
    // fail with an error unrelated to absent records.
    h.Nested = std::make_shared<Inner>(Inner{0, std::string(70000, 'x')});
    Bytes bytes;
    SerializerError error;
    EXPECT_FALSE(GeneratedContainer<LenientHolder>::SerializeContainerSafe(h, bytes, error));
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["source"], "[QuillSerializer] Exception:");
    EXPECT_EQ(reports[0]["object"], "Try serialize too long string. length (bytes): 70000. limit: 65535");

    StrictHolder s;
    s.Nested = h.Nested;
    EXPECT_FALSE(GeneratedContainer<StrictHolder>::SerializeContainerSafe(s, bytes, error));
    // The count is still the one report from the lenient attempt, so the strict failure reached
    // the caller through the error alone.
    EXPECT_EQ(Reports().size(), 1u);
}

// ---- versions of a record -----------------------------------------------------

namespace Old {
struct Profile {
    int32_t Coins = 0;
    std::vector<Inner> Items;
};
// Shares container id 20, root class id 20 and field indices 0 and 1 with New::Profile. These, not
// the C++ type, decide whether one can read the other's bytes.
QUILL_CONTAINER(Profile, 20, 20, Generation::StrictV1, QUILL_FIELD(0, Coins), QUILL_FIELD(1, Items));
}  // namespace Old

namespace New {
struct Badge {
    uint8_t Tier = 0;
    std::string Title;
};
QUILL_CLASS(Badge, 21, QUILL_FIELD(0, Tier), QUILL_FIELD(1, Title));
struct Profile {
    int32_t Coins = 0;
    std::vector<Inner> Items;
    Badge Main;             // a field the old reader does not know, of a record type
    Inner Pinned;           // reaches Inner a second time
    int64_t Stamp = 12345;  // an old writer never had it
};
// Index 4 is unused: indices identify fields and need not be consecutive. The expected description
// bytes below depend on this order.
QUILL_CONTAINER(Profile, 20, 20, Generation::StrictV1, QUILL_FIELD(0, Coins), QUILL_FIELD(1, Items),
                QUILL_FIELD(2, Main), QUILL_FIELD(3, Pinned), QUILL_FIELD(5, Stamp));
}  // namespace New

// In the first direction the old reader skips fields 2, 3 and 5 with the help of the stored
// description, which also describes Badge, a class it has no type for. In the second, the stored
// description ends after field 1, so Stamp keeps its default of 12345.
TEST(GeneratedClassVersions, OlderAndNewerWritersAreRead) {
    New::Profile newer;
    newer.Coins = 40;
    newer.Items = {{1, "a"}};
    newer.Main = {2, "gold"};
    newer.Stamp = 99;
    const auto byOld = GeneratedContainer<Old::Profile>::DeserializeContainer(
        GeneratedContainer<New::Profile>::SerializeContainer(newer));
    ASSERT_TRUE(byOld.has_value());
    EXPECT_EQ(byOld->Coins, 40);
    EXPECT_EQ(byOld->Items, newer.Items);

    Old::Profile older;
    older.Coins = 5;
    const auto byNew = GeneratedContainer<New::Profile>::DeserializeContainer(
        GeneratedContainer<Old::Profile>::SerializeContainer(older));
    ASSERT_TRUE(byNew.has_value());
    EXPECT_EQ(byNew->Coins, 5);
    EXPECT_EQ(byNew->Stamp, 12345);
    EXPECT_TRUE(byNew->Main.Title.empty());
}

TEST(GeneratedClassVersions, AClassReachedTwiceIsDescribedOnce) {
    // Root 20: 2 + 5 fields (0:204, 1:210 3, 2:21, 3:3, 5:206) = 2 + 2 + 3 + 2 + 2 + 2 = 13;
    // Inner 3: 2 + 2 + 2 = 6; Badge 21: 6. Depth-first in field order.
    const Bytes expected = {20, 5, 0, 204, 1, 210, 3, 2, 21, 3, 3, 5, 206, 3, 2, 1, 204, 2, 208, 21, 2, 0, 201, 1, 208};
    EXPECT_EQ(GeneratedContainer<New::Profile>::DescriptionBytes(), expected);
    const Bytes bytes = GeneratedContainer<New::Profile>::SerializeContainer(New::Profile{});
    EXPECT_EQ(bytes[9], expected.size());
    EXPECT_EQ(GeneratedClass<Inner>::ClassDescriptionBytesCount(), 6);
    uint16_t size = 0;
    std::bitset<256> written;
    // Starts with no ids written, so the call adds 25 and marks 20, 3 and 21. The repeated call
    // finds the root's id marked and returns before it looks at the fields.
    GeneratedClass<New::Profile>::GetDescriptionSize(size, written);
    EXPECT_EQ(size, expected.size());
    GeneratedClass<New::Profile>::GetDescriptionSize(size, written);  // already written: nothing added
    EXPECT_EQ(size, expected.size());
}

// ---- absent values ---------------------------------------------------------------

struct Absences {
    // The texts and lists here start out filled, so a field the reader left untouched would show
    // its default and not look empty or absent.
    std::string Text = "default";
    std::optional<std::string> MaybeText = "default";
    std::vector<int32_t> List = {1};
    std::optional<std::vector<int32_t>> MaybeList = std::vector<int32_t>{1};
    std::unique_ptr<Inner> MaybeRecord;
    std::optional<Inner> OptionalRecord;
};
QUILL_CONTAINER(Absences, 30, 30, Generation::LenientV1, QUILL_FIELD(1, Text), QUILL_FIELD(2, MaybeText),
                QUILL_FIELD(3, List), QUILL_FIELD(4, MaybeList), QUILL_FIELD(5, MaybeRecord),
                QUILL_FIELD(6, OptionalRecord));

// The stored form does not tell an empty text or collection from an absent one: a plain member
// comes back empty and an optional one as nullopt. A nested record is different, as it stays
// present even when its own text is empty.
TEST(GeneratedClassAbsentValues, EmptyTextsAndCollectionsReadBackAbsent) {
    Absences a;
    a.Text.clear();
    a.MaybeText = "";
    a.List.clear();
    a.MaybeList = std::vector<int32_t>{};
    a.MaybeRecord = std::make_unique<Inner>(Inner{4, ""});
    a.OptionalRecord = Inner{5, "o"};
    const auto back =
        GeneratedContainer<Absences>::DeserializeContainer(GeneratedContainer<Absences>::SerializeContainer(a));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->Text.empty());
    EXPECT_EQ(back->MaybeText, std::nullopt);
    EXPECT_TRUE(back->List.empty());
    EXPECT_EQ(back->MaybeList, std::nullopt);
    ASSERT_NE(back->MaybeRecord, nullptr);
    EXPECT_EQ(*back->MaybeRecord, (Inner{4, ""}));
    EXPECT_EQ(back->OptionalRecord, (Inner{5, "o"}));
}

// ---- reads of damaged content --------------------------------------------------------

struct Tree {
    int32_t Value = 0;
    // The record contains itself. Describing it ends because SerializeDescriptionClasses marks
    // class 40 as written before it visits the fields, so the second arrival returns at once.
    std::vector<Tree> Children;
};
QUILL_CONTAINER(Tree, 40, 40, Generation::V2, QUILL_FIELD(1, Value), QUILL_FIELD(2, Children));

// Writing has no depth limit, so the 201 nested records are stored without complaint. On reading,
// each record takes a DepthGuard for as long as its children are read, and the 129th throws.
TEST(GeneratedClassLimits, DeepNestingFailsCleanly) {
    Tree root;
    Tree* at = &root;
    for (int i = 0; i < 200; ++i) {
        at->Children.emplace_back();
        // The pointer stays valid because each list gets a single element, so no later insertion
        // moves the record it points to.
        at = &at->Children.back();
    }
    const auto bytes = GeneratedContainer<Tree>::SerializeContainer(root);
    std::optional<Tree> item;
    SerializerError error;
    EXPECT_FALSE(GeneratedContainer<Tree>::DeserializeContainerSafe(bytes, item, error));
    EXPECT_EQ(error.Message, "[Serializer] Records nested deeper than 128 levels");
}

struct Grid {
    std::vector<std::vector<Inner>> Rows;
};
QUILL_CONTAINER(Grid, 50, 50, Generation::StrictV1, QUILL_FIELD(1, Rows));

// The bytes are put together by hand, since a writer would describe Inner with its two fields. The
// 64 rows claim 64 * 65535 = 4194240 records from 128 bytes of counts.
TEST(GeneratedClassLimits, ElementCountsBeyondTheInputAreRefused) {
    // The stored class 3 has no fields, so each of its records takes no
    // bytes: every 2-byte count would otherwise make 65535 records.
    const Bytes description = {50, 1, 1, 210, 210, 3, 3, 0};
    Bytes bytes = {1, 50, 0, 1, 0, 19, 0, 0, 0, static_cast<uint8_t>(description.size()), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    bytes.insert(bytes.end(), description.begin(), description.end());
    bytes.push_back(50);  // marker
    const uint16_t rows = 64;
    // Stored as a 2-byte count with the low byte first; the fixed zero that follows is right as
    // long as rows stays below 256.
    bytes.push_back(rows);
    bytes.push_back(0);
    for (int i = 0; i < rows; ++i) {
        bytes.push_back(0xFF);
        bytes.push_back(0xFF);
    }
    std::optional<Grid> item;
    SerializerError error;
    EXPECT_FALSE(GeneratedContainer<Grid>::DeserializeContainerSafe(bytes, item, error));
    EXPECT_EQ(error.Message, "[Serializer] Content holds more collection elements than the read allows");

    // A handful of such rows is a legitimate (if odd) content.
    bytes.resize(19 + description.size() + 1 + 2 + 4);
    bytes[19 + description.size() + 1] = 2;
    ASSERT_TRUE(GeneratedContainer<Grid>::DeserializeContainerSafe(bytes, item, error)) << error.Message;
    EXPECT_EQ(item->Rows.size(), 2u);
    EXPECT_EQ(item->Rows[1].size(), 65535u);
}

// The ids 7 and 10 are those of Reader10, so the read gets past the container checks and reaches
// the skipping itself, where the step limit has to stop it.
TEST(GeneratedClassLimits, SkippingAFanningOutDescriptionFailsFast) {
    // 3 KB whose one unknown field would take 255^6 skip steps.
    const Bytes bytes = Testing::FanOutContainer(7, 10);
    ASSERT_LT(bytes.size(), 3200u);
    std::optional<Reader10> item;
    SerializerError error;
    EXPECT_FALSE(GeneratedContainer<Reader10>::DeserializeContainerSafe(bytes, item, error));
    EXPECT_EQ(error.Message, "[Serializer] Skipping the content takes more steps than the read allows");

    // Two levels (65025 values) is within what a read of this size may skip.
    ASSERT_TRUE(GeneratedContainer<Reader10>::DeserializeContainerSafe(Testing::FanOutContainer(7, 10, 2), item, error))
        << error.Message;
    EXPECT_EQ(item->After, "default");
}

// ---- facades ------------------------------------------------------------------------

struct TestFacade : SerializationFacade<TestFacade, Reader10, Tree> {
    static constexpr std::string_view FacadeName = "TestFacade";
};

TEST(SerializationFacade, RoutesSupportedTypesAndRefusesOthers) {
    const TestFacade facade;
    EXPECT_EQ(facade.SupportedTypes().size(), 2u);
    EXPECT_TRUE(facade.IsTypeSupported(typeid(Tree)));
    EXPECT_FALSE(facade.IsTypeSupported(typeid(Old::Profile)));

    Tree t;
    t.Value = 3;
    Bytes bytes;
    SerializerError error;
    ASSERT_TRUE(facade.TrySerializeGeneric(t, bytes, error));
    std::optional<Tree> back;
    ASSERT_TRUE(facade.TryDeserializeGeneric(bytes, back, error));
    EXPECT_EQ(back->Value, 3);

    // The buffer and the number below are filled first, so the checks show that a refused call
    // empties its output. Even a type that is no record, such as int, is refused with an error at
    // run time.
    bytes = {1, 2, 3};
    EXPECT_FALSE(facade.TrySerializeGeneric(Old::Profile{}, bytes, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(error.Message, "Type 'Profile' is not supported by 'TestFacade' facade");
    std::optional<int> number = 4;
    EXPECT_FALSE(facade.TryDeserializeGeneric(Bytes{1}, number, error));
    EXPECT_FALSE(number.has_value());
    EXPECT_EQ(error.Message, "Type 'int' is not supported by 'TestFacade' facade");
}

// The content is the bare fields: the int 9 in 4 bytes, the text length 4 in 2 bytes, then 4
// characters, 10 bytes in all. No index or type is stored, so the reader must declare the same
// fields in the same order; the position ends just past the record.
TEST(GeneratedClassUnsafe, ReadsFieldsInDeclarationOrderWithoutDescription) {
    const Bytes content = GeneratedClass<Inner>::SerializeClass<Generation::StrictV1>(Inner{9, "nine"});
    EXPECT_EQ(content, (Bytes{9, 0, 0, 0, 4, 0, 'n', 'i', 'n', 'e'}));
    int32_t p = 0;
    EXPECT_EQ(GeneratedClass<Inner>::DeserializeClassUnsafe(content, p), (Inner{9, "nine"}));
    EXPECT_EQ(p, 10);
}

}  // namespace
}  // namespace Quillfern::Serializer
