/*
 * Checks the grouping table, the monospaced tags and the fractional separator. Most tests switch
 * the language through the fixture's controller and call the public forms. Codes outside the
 * loaded language files go straight to GroupForLanguage, and the last test runs with no fixture at
 * all.
 */
#include "game/table/widgets/numbers_formatter.h"

#include <gtest/gtest.h>

#include "game/table/widgets/testing/languages.h"

namespace Harrowdeck::Widgets {
namespace {

struct NumbersFormatterTest : ::testing::Test {
    Testing::Languages languages;
    // The assertion catches a language that the controller did not adopt, which would otherwise
    // show up as a puzzling separator mismatch. In a helper, ASSERT leaves only the helper, so the
    // calling test still goes on.
    void Use(const std::string& code) {
        languages.controller->SetLanguage(code);
        ASSERT_EQ(languages.controller->GetActual(), code);
    }
};

TEST_F(NumbersFormatterTest, GroupsDigitsWithTheSeparatorOfTheCurrentLanguage) {
    // The rows sit on the edges of the rules: 999 and 1000 around the first separator, 1234 and
    // 12345 around the five-digit minimum of "es". The row with -100 shows that the sign does not
    // count as a digit, as counting it would give "-.100".
    struct Case {
        const char* language;
        int number;
        const char* expected;
    } cases[] = {
        {"en", 0, "0"},
        {"ru", 999, "999"},
        {"es", 999, "999"},
        {"en", 1000, "1,000"},
        {"ru", 1000, "1 000"},
        {"pt", 1000, "1000"},
        {"it", 1000, "1.000"},
        {"en", 1234567, "1,234,567"},
        {"fr", 1234567, "1 234 567"},
        {"de", 1234567, "1.234.567"},
        {"es", 1234, "1234"},
        {"es", 12345, "12.345"},
        {"pt", 123456789, "123.456.789"},
        {"en", -1234, "-1,234"},
        {"de", -100, "-100"},
        {"ja", 1234567, "1,234,567"},
        {"en", 2147483647, "2,147,483,647"},
    };
    for (const auto& c : cases) {
        // Names the failing row, since all rows share one EXPECT line.
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.number));
        Use(c.language);
        EXPECT_EQ(NumbersFormatter::GetFormattedNumber(c.number), c.expected);
    }
}

TEST_F(NumbersFormatterTest, LanguageCodesOutsideTheLoadedFilesFollowTheSameTable) {
    struct Case {
        const char* language;
        const char* expected;
    } cases[] = {
        {"enus", "12,345"}, {"ptpt", "12.345"}, {"zhhant", "12,345"}, {"ko", "12,345"}, {"nl", "12.345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(NumbersFormatter::GroupForLanguage("12345", c.language), c.expected);
    }
    // Four digits are below the minimum of five for "ptpt".
    EXPECT_EQ(NumbersFormatter::GroupForLanguage("1234", "ptpt"), "1234");
    // "-" anywhere in the text marks a negative number.
    EXPECT_EQ(NumbersFormatter::GroupForLanguage("12-34", "en"), "-1,234");
}

TEST_F(NumbersFormatterTest, MonospacedFormsTagEachGroupAndKeepSeparatorsOutside) {
    // In "ru" the separator is a space, the last one ConvertToMonoSpace looks for.
    Use("ru");
    EXPECT_EQ(NumbersFormatter::GetFormattedNumberMono(1234567),
              "<mspace=0.65em>1</mspace> <mspace=0.65em>234</mspace> <mspace=0.65em>567</mspace>");
    Use("en");
    EXPECT_EQ(NumbersFormatter::GetFormattedScoreMono(1234), "<mspace=0.65em>1</mspace>,<mspace=0.65em>234</mspace>");
    EXPECT_EQ(NumbersFormatter::GetFormattedNumberMono(42), "<mspace=0.65em>42</mspace>");
    Use("de");
    // This value does not fit in 32 bits, so it also covers the 64-bit path.
    EXPECT_EQ(NumbersFormatter::GetFormattedNumberMono(9876543210LL),
              "<mspace=0.65em>9</mspace>.<mspace=0.65em>876</mspace>.<mspace=0.65em>543</mspace>."
              "<mspace=0.65em>210</mspace>");
    // Scores in an Asian language stay untagged.
    Use("ja");
    EXPECT_EQ(NumbersFormatter::GetFormattedScoreMono(12345), "12,345");
}

TEST_F(NumbersFormatterTest, FractionalNumbersUseTheLanguageFractionalSeparator) {
    Use("en");
    EXPECT_EQ(NumbersFormatter::GetFractionalSeparator(), ".");
    // 1234.5 and 1234.25 are exact in binary, so the expected digits do not depend on rounding.
    EXPECT_EQ(NumbersFormatter::GetFormattedNumber(1234.5f), "1,234.5");
    EXPECT_EQ(NumbersFormatter::GetFormattedNumber(7.0f), "7");
    Use("de");
    EXPECT_EQ(NumbersFormatter::GetFractionalSeparator(), ",");
    EXPECT_EQ(NumbersFormatter::GetFormattedNumber(1234.25f), "1.234,25");
    Use("ja");
    EXPECT_EQ(NumbersFormatter::GetFractionalSeparator(), ".");
}

// A plain TEST creates no Languages object, so CurrentLanguage finds no controller and falls back
// to "en".
TEST(NumbersFormatterNoController, CountsAsEnglishWithoutARegisteredController) {
    EXPECT_EQ(NumbersFormatter::GetFormattedNumber(1000), "1,000");
    EXPECT_EQ(NumbersFormatter::ConvertListToString({'3', '2', '1'}), "123");
}

}  // namespace
}  // namespace Harrowdeck::Widgets
