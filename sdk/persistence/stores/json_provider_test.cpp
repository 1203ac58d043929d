/*
 * Runs the standard and the engine codec through the same checks by way of the IJsonProvider
 * interface, then checks the one case below where they must differ, invalid UTF-8 on writing.
 * Options exercises enumerations, absent values and defaults in both directions, while Counts has
 * members of several widths to show how the number rules of parsing meet from_json.
 */
#include "sdk/persistence/stores/json_provider.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Quillfern::Json {
namespace {

enum class Mode { Draw1 = 0, Draw3 = 1 };

struct Options {
    Mode DrawMode = Mode::Draw1;
    std::vector<int> Sizes = {1};
    std::optional<std::string> Note;
    bool operator==(const Options&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Options, DrawMode, Sizes, Note)

TEST(JsonProviders, CompactTextEnumsAsNumbersAndRoundTrips) {
    const StandardJsonProvider standard;
    const EngineJsonProvider engine;
    const Options value{Mode::Draw3, {2, 3}, std::nullopt};
    for (const IJsonProvider* codec :
         {static_cast<const IJsonProvider*>(&standard), static_cast<const IJsonProvider*>(&engine)}) {
        const std::string text = codec->ToJson(value);
        // The keys come out in alphabetical order, not in the order of declaration, because
        // nlohmann::json keeps objects in a sorted map.
        EXPECT_EQ(text, R"({"DrawMode":1,"Note":null,"Sizes":[2,3]})");
        EXPECT_EQ(codec->FromJson<Options>(text), value);
        // A member missing from the text keeps the value of a default-constructed Options, here
        // {1}.
        EXPECT_EQ(codec->FromJson<Options>(R"({"DrawMode":1})").Sizes, (std::vector<int>{1}));
        EXPECT_EQ(codec->FromJson<std::optional<Options>>("null"), std::nullopt);
        EXPECT_THROW((void)codec->FromJson<Options>("{"), nlohmann::json::exception);
    }
}

struct Counts {
    std::int32_t Small = 0;
    std::int64_t Big = 0;
    std::uint8_t Tiny = 0;
    double Scale = 0;
};
// Only reading is tested; writing is what the macro also gives.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Counts, Small, Big, Tiny, Scale)
#pragma GCC diagnostic pop

// Numbers that fit no integer member are refused rather than converted out of
// range; whole numbers written as floats read as integers.
TEST(JsonProviders, NumbersOutOfAnyIntegerRangeAndDeepTextsAreRefused) {
    const StandardJsonProvider standard;
    const EngineJsonProvider engine;
    for (const IJsonProvider* codec :
         {static_cast<const IJsonProvider*>(&standard), static_cast<const IJsonProvider*>(&engine)}) {
        // 2.0 and 1e18 have no fraction and lie below 2^63, so they arrive as integers; 2.5 stays
        // a float because its fraction is within 32 bits.
        const auto read = codec->FromJson<Counts>(R"({"Small":2.0,"Big":1e18,"Tiny":-1.0,"Scale":2.5})");
        EXPECT_EQ(read.Small, 2);
        EXPECT_EQ(read.Big, 1'000'000'000'000'000'000);
        EXPECT_EQ(read.Tiny, 255);  // integer narrowing, as for the integer -1
        EXPECT_EQ(read.Scale, 2.5);
        // 1e20 and -1e19 lie beyond 2^63 (about 9.22e18), 1e400 does not fit a finite double,
        // 3844714638.71 has a fraction above 2^31, and 200 brackets pass the limit of 128 levels.
        const std::vector<std::string> refused = {R"({"Small":1e20})", R"({"Big":-1e19})", R"({"Scale":1e400})",
                                                  R"({"Small":3844714638.71})",
                                                  std::string(200, '[') + std::string(200, ']')};
        for (const auto& bad : refused) {
            SCOPED_TRACE(bad.substr(0, 20));
            EXPECT_THROW((void)codec->FromJson<Counts>(bad), nlohmann::json::exception);
        }
    }
}

TEST(JsonProviders, InvalidUtf8IsRefusedByTheStandardCodecOnly) {
    const nlohmann::json bad = std::string("\xFF");
    EXPECT_THROW((void)StandardJsonProvider().Dump(bad), nlohmann::json::exception);
    // The lone byte FF comes out as U+FFFD, which is EF BF BD in UTF-8, between the quotes.
    EXPECT_EQ(EngineJsonProvider().Dump(bad), "\"\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace Quillfern::Json
