/*
 * Drives JsonGetTo from parsed text: first values that fit an int, an enum, a list and a float,
 * then a table of texts that must be refused. A row pairs its text with a lambda because the
 * field's type is a template argument and differs from row to row.
 */
#include "engine/core/json_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Enum fields are checked against the underlying type, not the enumerators: with one byte, 300 is
// above 255 and is refused, while 2 would be taken although no enumerator has it.
enum class Colour : std::uint8_t { Red = 1 };

// Parses a text as outside JSON arrives: 1e20 and 2.5 are floats.
nlohmann::json Parse(const std::string& text) {
    return nlohmann::json::parse(text);
}

TEST(JsonGetTo, NumbersThatFitAreReadAndOthersThrowTheLibrarysError) {
    int i = 0;
    JsonGetTo(Parse("42"), i);
    EXPECT_EQ(i, 42);
    JsonGetTo(Parse("7.0"), i);  // a whole float
    EXPECT_EQ(i, 7);
    Colour c{};
    JsonGetTo(Parse("1"), c);
    EXPECT_EQ(c, Colour::Red);
    std::vector<int> list;
    JsonGetTo(Parse("[1, 2, 3]"), list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    float f = 0;
    JsonGetTo(Parse("0.5"), f);
    EXPECT_EQ(f, 0.5f);

    const struct Case {
        const char* text;
        std::function<void(const nlohmann::json&)> read;
    } refused[] = {
        {"1e20",
         [](const nlohmann::json& j) {
             int v = 0;
             JsonGetTo(j, v);
         }},
        {"2.5",
         [](const nlohmann::json& j) {
             int v = 0;
             JsonGetTo(j, v);
         }},
        {"3000000000",
         [](const nlohmann::json& j) {
             int v = 0;
             JsonGetTo(j, v);
         }},
        {"-1",
         [](const nlohmann::json& j) {
             unsigned v = 0;
             JsonGetTo(j, v);
         }},
        {"2.02e24",
         [](const nlohmann::json& j) {
             std::int64_t v = 0;
             JsonGetTo(j, v);
         }},
        {"1e300",
         [](const nlohmann::json& j) {
             // 1e300 is a finite double but far above the largest float, about 3.4e38.
             float v = 0;
             JsonGetTo(j, v);
         }},
        {"300",
         [](const nlohmann::json& j) {
             Colour v{};
             JsonGetTo(j, v);
         }},
        {"[1, 1e202]",
         [](const nlohmann::json& j) {
             std::vector<int> v;
             JsonGetTo(j, v);
         }},
        {"\"7\"",
         [](const nlohmann::json& j) {
             // A text is no number at all, so the library's type error comes out here instead of
             // out_of_range; the check below therefore names their common base class.
             int v = 0;
             JsonGetTo(j, v);
         }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        EXPECT_THROW(c.read(Parse(c.text)), nlohmann::json::exception);
    }
}

}  // namespace
}  // namespace Engine
