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
    for (const IJsonProvider* codec : {static_cast<const IJsonProvider*>(&standard), static_cast<const IJsonProvider*>(&engine)}) {
        const std::string text = codec->ToJson(value);
        EXPECT_EQ(text, R"({"DrawMode":1,"Note":null,"Sizes":[2,3]})");
        EXPECT_EQ(codec->FromJson<Options>(text), value);
        EXPECT_EQ(codec->FromJson<Options>(R"({"DrawMode":1})").Sizes, (std::vector<int>{1}));
        EXPECT_EQ(codec->FromJson<std::optional<Options>>("null"), std::nullopt);
        EXPECT_THROW((void)codec->FromJson<Options>("{"), nlohmann::json::exception);
    }
}

TEST(JsonProviders, InvalidUtf8IsRefusedByTheStandardCodecOnly) {
    const nlohmann::json bad = std::string("\xFF");
    EXPECT_THROW((void)StandardJsonProvider().Dump(bad), nlohmann::json::exception);
    EXPECT_EQ(EngineJsonProvider().Dump(bad), "\"\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace Quillfern::Json
