/*
 * Checks the texts of compact amounts, the filling of mask placeholders and the steps of the
 * counting animation against fixed expected values.
 */
#include "sdk/ui/widgets/amount_formatter.h"

#include <gtest/gtest.h>

#include "sdk/ui/testing/test_languages.h"
#include "sdk/ui/widgets/fragments_slicer.h"

namespace Quillfern::Ui::Widgets {
namespace {

TEST(AmountFormatterTest, CompactAmountsPerLanguage) {
    struct Case {
        const char* language;
        std::int32_t amount;
        bool plus;
        std::string text;
    };
    // Digits are cut, not rounded: 1999 gives 1.9K and 999'999 stays at 999.9K. The German texts
    // keep the space before the unit even when there is none, hence "40 ".
    const Case cases[] = {
        {"en", 0, false, "0"},          {"en", 999, false, "999"},          {"en", 1000, false, "1K"},
        {"en", 1550, false, "1.5K"},    {"en", 1999, false, "1.9K"},        {"en", 999'999, false, "999.9K"},
        {"en", 1'000'000, true, "+1M"}, {"en", 12'345'678, false, "12.3M"}, {"en", 25, true, "+25"},
        {"de", 1550, true, "+1,5 Tsd"}, {"de", 40, false, "40 "},           {"de", 2'100'000, false, "2,1 Mio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.amount));
        // Kept in a local for the whole iteration, since the formatter takes no language argument.
        auto language = UI::Testing::MakeLanguage(c.language);
        AmountFormatter formatter;
        EXPECT_EQ(formatter.GetAmountLocalized(c.amount, c.plus), c.text);
    }
}

TEST(AmountFormatterTest, MaskPlaceholdersOnlyReplaceKnownIndexes) {
    // Index 3 is past the three values and x is no index, so both placeholders stay as written.
    EXPECT_EQ(FillPlaceholders("{1}{0} ({2}) {3} {x}", {"a", "b", "c"}), "ba (c) {3} {x}");
    EXPECT_EQ(FillPlaceholders("{", {"a"}), "{");
}

TEST(FragmentsSlicerTest, StepsEndAtTheTargetWithinTheLimit) {
    EXPECT_EQ(FragmentsSlicer::GetFragments(10, 13, 9), (std::vector<std::int32_t>{11, 12, 13}));
    EXPECT_EQ(FragmentsSlicer::GetFragments(5, 10, 9), (std::vector<std::int32_t>{6, 7, 8, 9, 10}));
    // With a difference of 100 and 9 steps, the first is 100 + floor(11.1) = 111 and the eighth
    // 100 + floor(88.8) = 188.
    const auto many = FragmentsSlicer::GetFragments(100, 200, 9);
    EXPECT_EQ(many, (std::vector<std::int32_t>{111, 122, 133, 144, 155, 166, 177, 188, 200}));
    EXPECT_TRUE(FragmentsSlicer::GetFragments(7, 7, 9).empty());
}

}  // namespace
}  // namespace Quillfern::Ui::Widgets
