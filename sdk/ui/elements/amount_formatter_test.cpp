#include "sdk/ui/elements/amount_formatter.h"

#include <gtest/gtest.h>

namespace Quillfern::UI {
namespace {

TEST(AmountFormatterTest, CountsShortenToThousandsAndMillionsWithOneTruncatedDigit) {
    struct Case {
        std::int32_t amount;
        bool plus;
        const char* text;
    };
    AmountFormatter formatter;
    for (const Case& c : {Case{0, false, "0"}, Case{999, true, "+999"}, Case{1000, false, "1K"},
                          Case{1099, false, "1K"}, Case{1500, true, "+1.5K"}, Case{999'999, false, "999.9K"},
                          Case{1'000'000, false, "1M"}, Case{2'560'000, true, "+2.5M"}}) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(formatter.GetCounterFormatted(c.amount, "{0}{1}{2}", "K", "M", c.plus), c.text);
    }
    // The mask places each part wherever the language puts it.
    EXPECT_EQ(formatter.GetCounterFormatted(1500, "{2} {1}{0}", "k", "m", true), "k 1.5+");
}

// A kind of the formatter may replace one step; the others keep the rule.
class CommaFormatter final : public AmountFormatter {
public:
    std::string FormatDecimal(std::int32_t first, std::int32_t second) override {
        return std::to_string(first) + "," + std::to_string(second);
    }
};

TEST(AmountFormatterTest, ASubclassReplacesOneStep) {
    CommaFormatter formatter;
    EXPECT_EQ(formatter.GetCounterFormatted(1500, "{0}{1}{2}", "K", "M", false), "1,5K");
    EXPECT_EQ(formatter.GetCounterFormatted(12, "{0}{1}{2}", "K", "M", false), "12");
}

}  // namespace
}  // namespace Quillfern::UI
