/*
 * Tests JsonRecordReader by reading short JSON texts into small records and comparing both the
 * noted problems and the fields left behind. Coil holds a Rope and a Rope holds Knots, which gives
 * problem paths several levels to name. TestKinds switches between a strict and a lenient reading,
 * while QuotedKinds covers shared records and the other form of problem text. The helpers Read and
 * ReadRack each parse the text, run a fresh reader and return its problems.
 */
#include "sdk/persistence/serializer/json_record_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace Quillfern::Serializer {
namespace {

using nlohmann::json;

enum class Shade { Light, Dark };

// Writes shade only when the name is known, so "Plaid" returns false. DecodeJsonEnumByName calls
// it only once the JSON value has proved to be a string.
bool ParseShade(std::string_view name, Shade& shade) {
    if (name == "Light" || name == "Dark") {
        shade = name == "Light" ? Shade::Light : Shade::Dark;
        return true;
    }
    return false;
}

struct Knot {
    int Id = 0;
    std::vector<std::uint32_t> Steps;
};

// The defaults are mostly distinct from empty values (a length of 2, one knot with Id 7 and step
// 1), so a field that was kept can be told from one that was reset.
struct Rope {
    float Length = 2;
    bool Tied = false;
    Shade Colour = Shade::Light;
    std::optional<std::array<float, 2>> Ends;
    std::vector<Knot> Knots{{7, {1}}};
};

struct Coil {
    Rope Inner;
    std::uint32_t Turns = 3;
};

// A field list is what makes ReadValue take a type as a nested object. Without one, Rope and Knot
// would go to Decode, which has no overload for them.
QUILL_RECORD_FIELDS(Knot, QUILL_RECORD_FIELD(Id), QUILL_RECORD_FIELD(Steps));
// Tied is read from the key "Tie", and problems name it by that key too.
QUILL_RECORD_FIELDS(Rope, QUILL_RECORD_FIELD(Length), QUILL_RECORD_FIELD_NAMED("Tie", Tied), QUILL_RECORD_FIELD(Colour),
                    QUILL_RECORD_FIELD(Ends), QUILL_RECORD_FIELD(Knots));
QUILL_RECORD_FIELDS(Coil, QUILL_RECORD_FIELD(Inner), QUILL_RECORD_FIELD(Turns));

// Strict: null is absent and the first problem ends the read. Lenient: null
// is a value and every problem is noted.
template <bool Strict>
struct TestKinds : JsonCommonKinds {
    using JsonCommonKinds::Decode;
    static constexpr bool NullIsAbsent = Strict;
    static constexpr bool StopAtFirstProblem = Strict;
    static constexpr const char* NotAnObject = "no object";
    static constexpr const char* NotAListOfObjects = "no list of objects";

    // A Decode declared here hides those of the base, so the using-declaration above is what keeps
    // the float, bool and array overloads reachable.
    static bool Decode(const json& value, Shade& out) { return DecodeJsonEnumByName(value, out, ParseShade); }

    static const char* Expected(std::type_identity<float>) { return "no number"; }
    static const char* Expected(std::type_identity<bool>) { return "no flag"; }
    static const char* Expected(std::type_identity<int>) { return "no integer"; }
    static const char* Expected(std::type_identity<std::uint32_t>) { return "no count"; }
    static const char* Expected(std::type_identity<Shade>) { return "no shade"; }
    // Ends is optional, but ReadValue unwraps it first and asks for the text of the array inside.
    static const char* Expected(std::type_identity<std::array<float, 2>>) { return "no pair"; }
    // A bad item in Steps is reported with this text for the whole list, not with "no count".
    static const char* Expected(std::type_identity<std::vector<std::uint32_t>>) { return "no counts"; }
};

template <bool Strict>
std::vector<std::string> Read(const std::string& text, Coil& coil) {
    std::vector<std::string> problems;
    // Must outlive the reader, which keeps only a reference to it.
    const TestKinds<Strict> kinds;
    JsonRecordReader reader(kinds, "coil: ", problems);
    reader.Read(json::parse(text), coil);
    EXPECT_EQ(reader.Failed(), !problems.empty());
    return problems;
}

TEST(JsonRecordReader, PresentMembersAreReadByKindAndAbsentOnesKeepTheDefaults) {
    Coil coil;
    const auto problems = Read<true>(R"({"Inner": {"Tie": true, "Colour": "Dark", "Ends": [1, 2.5],
                                                    "Knots": [{"Id": 4, "Steps": [5, 6]}, {}]}})",
                                     coil);
    EXPECT_TRUE(problems.empty());
    EXPECT_FLOAT_EQ(coil.Inner.Length, 2);
    EXPECT_TRUE(coil.Inner.Tied);
    EXPECT_EQ(coil.Inner.Colour, Shade::Dark);
    ASSERT_TRUE(coil.Inner.Ends);
    EXPECT_FLOAT_EQ((*coil.Inner.Ends)[1], 2.5f);
    // Two and not three: the list read replaces the default knot instead of adding to it.
    ASSERT_EQ(coil.Inner.Knots.size(), 2u);
    EXPECT_EQ(coil.Inner.Knots[0].Id, 4);
    EXPECT_EQ(coil.Inner.Knots[0].Steps, (std::vector<std::uint32_t>{5, 6}));
    EXPECT_EQ(coil.Inner.Knots[1].Id, 0);  // an item starts from the item's defaults
    EXPECT_EQ(coil.Turns, 3u);

    // A top level that is no object carries no fields.
    Coil untouched;
    // Only the top level passes over a non-object silently; a nested one, such as 5 for Inner, is
    // a problem.
    EXPECT_TRUE(Read<true>("[1]", untouched).empty());
    EXPECT_EQ(untouched.Turns, 3u);
}

TEST(JsonRecordReader, AFieldOfTheWrongKindKeepsItsValueAndIsNamedByItsPath) {
    // Each text has one fault. For Turns, -1 parses as a signed number and 2.0 as a float, so
    // neither counts as unsigned, and 4294967296 is 2^32, one more than a std::uint32_t holds. In
    // [{}, 3] the first item reads, yet the list is still refused because of the second.
    const struct {
        const char* json;
        const char* problem;
    } cases[] = {
        {R"({"Turns": -1})", "coil: Turns: no count"},
        {R"({"Turns": 4294967296})", "coil: Turns: no count"},
        {R"({"Turns": 2.0})", "coil: Turns: no count"},
        {R"({"Inner": 5})", "coil: Inner: no object"},
        {R"({"Inner": {"Length": "long"}})", "coil: Inner.Length: no number"},
        {R"({"Inner": {"Tie": 1}})", "coil: Inner.Tie: no flag"},
        {R"({"Inner": {"Colour": "Plaid"}})", "coil: Inner.Colour: no shade"},
        {R"({"Inner": {"Colour": 1}})", "coil: Inner.Colour: no shade"},
        {R"({"Inner": {"Ends": [1, 2, 3]}})", "coil: Inner.Ends: no pair"},
        {R"({"Inner": {"Knots": {}}})", "coil: Inner.Knots: no list of objects"},
        {R"({"Inner": {"Knots": [{}, 3]}})", "coil: Inner.Knots[1]: no object"},
        {R"({"Inner": {"Knots": [{"Id": 1.5}]}})", "coil: Inner.Knots[0].Id: no integer"},
        {R"({"Inner": {"Knots": [{"Steps": [1, -2]}]}})", "coil: Inner.Knots[0].Steps: no counts"},
        {R"({"Inner": {"Knots": [{"Steps": 1}]}})", "coil: Inner.Knots[0].Steps: no counts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Coil coil;
        EXPECT_EQ(Read<true>(c.json, coil), std::vector<std::string>{c.problem});
        EXPECT_EQ(coil.Turns, 3u);
        EXPECT_FLOAT_EQ(coil.Inner.Length, 2);
        EXPECT_EQ(coil.Inner.Colour, Shade::Light);
        EXPECT_FALSE(coil.Inner.Ends);
        // A list with a bad item stays as it was.
        ASSERT_EQ(coil.Inner.Knots.size(), 1u);
        EXPECT_EQ(coil.Inner.Knots[0].Id, 7);
        EXPECT_EQ(coil.Inner.Knots[0].Steps, std::vector<std::uint32_t>{1});
    }
}

TEST(JsonRecordReader, NullAndLaterProblemsFollowTheKinds) {
    // Fields are read in the order of the field lists, not of the text: Length, Tie, Colour, Ends,
    // Knots, then Turns. The expected problems below follow that order.
    const char* text = R"({"Inner": {"Length": null, "Tie": "yes", "Ends": null, "Colour": "Dark"}, "Turns": "x"})";

    // Strict: null is absent, the first problem ends the read.
    Coil strict;
    // Filled beforehand so that an emptied optional would show.
    strict.Inner.Ends = std::array<float, 2>{1, 1};
    EXPECT_EQ(Read<true>(text, strict), std::vector<std::string>{"coil: Inner.Tie: no flag"});
    EXPECT_TRUE(strict.Inner.Ends);
    // Colour comes after Tie in the list, so the strict read has stopped before reaching "Dark".
    EXPECT_EQ(strict.Inner.Colour, Shade::Light);

    // Lenient: null is a value (a problem, or an emptied optional), every problem is noted.
    Coil lenient;
    lenient.Inner.Ends = std::array<float, 2>{1, 1};
    const std::vector<std::string> expected{"coil: Inner.Length: no number", "coil: Inner.Tie: no flag",
                                            "coil: Turns: no count"};
    EXPECT_EQ(Read<false>(text, lenient), expected);
    EXPECT_FALSE(lenient.Inner.Ends);
    EXPECT_EQ(lenient.Inner.Colour, Shade::Dark);
}

// Shared records, integer enums and problems that name the quoted key.
enum class Grip : std::uint8_t { Loose = 0, Firm = 1, Locked = 2 };

struct Hook {
    Grip Hold = Grip::Loose;
    std::optional<std::vector<std::string>> Tags;
};

struct Rack {
    std::optional<std::vector<std::shared_ptr<Hook>>> Hooks;
    std::shared_ptr<Hook> Spare;
};

QUILL_RECORD_FIELDS(Hook, QUILL_RECORD_FIELD(Hold), QUILL_RECORD_FIELD(Tags));
QUILL_RECORD_FIELDS(Rack, QUILL_RECORD_FIELD(Hooks), QUILL_RECORD_FIELD(Spare));

// Has no using-declaration for the base's Decode, since Hook and Rack hold only Grip and
// std::string as plain values.
struct QuotedKinds : JsonCommonKinds {
    static constexpr bool NullIsAbsent = true;
    static constexpr bool StopAtFirstProblem = true;
    static constexpr bool ProblemNamesQuotedKey = true;
    static constexpr const char* NotAnObject = "is no object";
    static constexpr const char* NotAListOfObjects = "is no array";

    // Grip::Locked is the highest value accepted, so 0 to 2 pass and 3, -1 and 1.0 are refused.
    // The text "is not 0..2" below has to change along with it.
    static bool Decode(const json& value, Grip& out) { return DecodeJsonEnumAsInteger(value, out, Grip::Locked); }
    static bool Decode(const json& value, std::string& out) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    }
    static const char* Expected(std::type_identity<Grip>) { return "is not 0..2"; }
    // Also serves a bad item inside Tags, which is why std::string needs no Expected of its own.
    static const char* Expected(std::type_identity<std::vector<std::string>>) { return "is no list of texts"; }
};

std::vector<std::string> ReadRack(const std::string& text, Rack& rack) {
    std::vector<std::string> problems;
    const QuotedKinds kinds;
    JsonRecordReader reader(kinds, "", problems);
    reader.Read(json::parse(text), rack);
    return problems;
}

TEST(JsonRecordReader, SharedRecordsWithNullEntriesIntegerEnumsAndQuotedKeyProblems) {
    Rack rack;
    EXPECT_TRUE(ReadRack(R"({"Hooks": [{"Hold": 2, "Tags": ["a"]}, null, {}], "Spare": {"Hold": 1}})", rack).empty());
    ASSERT_TRUE(rack.Hooks);
    ASSERT_EQ(rack.Hooks->size(), 3u);
    EXPECT_EQ((*rack.Hooks)[0]->Hold, Grip::Locked);
    EXPECT_EQ((*rack.Hooks)[0]->Tags, std::vector<std::string>{"a"});
    // NullIsAbsent applies to members of an object. A null item in a list of shared records stays
    // in place as a null entry.
    EXPECT_EQ((*rack.Hooks)[1], nullptr);
    // An empty object still makes a record, here with the defaults of Hook.
    EXPECT_EQ((*rack.Hooks)[2]->Hold, Grip::Loose);
    EXPECT_FALSE((*rack.Hooks)[2]->Tags);
    ASSERT_NE(rack.Spare, nullptr);
    EXPECT_EQ(rack.Spare->Hold, Grip::Firm);

    // In [null, 4] the null is accepted and the 4 is reported as an entry of "Hooks", without its
    // index. A problem inside an item names the inner key instead, such as "Hold".
    const struct {
        const char* json;
        const char* problem;
    } cases[] = {
        {R"({"Hooks": {}})", R"("Hooks" is no array)"},
        {R"({"Hooks": [null, 4]})", R"(an entry of "Hooks" is no object)"},
        {R"({"Hooks": [{"Hold": 3}]})", R"("Hold" is not 0..2)"},
        {R"({"Hooks": [{"Hold": -1}]})", R"("Hold" is not 0..2)"},
        {R"({"Hooks": [{"Hold": 1.0}]})", R"("Hold" is not 0..2)"},
        {R"({"Hooks": [{"Tags": ["a", 1]}]})", R"("Tags" is no list of texts)"},
        {R"({"Spare": []})", R"("Spare" is no object)"},
        {R"({"Spare": {"Tags": "a"}})", R"("Tags" is no list of texts)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Rack bad;
        EXPECT_EQ(ReadRack(c.json, bad), std::vector<std::string>{c.problem});
        // Neither the list nor the shared record is replaced by one that failed.
        EXPECT_FALSE(bad.Hooks);
        EXPECT_EQ(bad.Spare, nullptr);
    }
}

}  // namespace
}  // namespace Quillfern::Serializer
