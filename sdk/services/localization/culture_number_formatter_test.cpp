/*
 * Runs a real CultureNumberFormatter against a small in-memory table of separators and compares
 * its text exactly. For each case a provider is built with a fixed language code, the formatter is
 * given its address, ConfigureCultureInfo reads the settings and only then a number is formatted.
 * The expected strings show the rule under test: English separators are the base, and a language
 * replaces just the ones its entries supply.
 */
#include "sdk/services/localization/culture_number_formatter.h"

#include <gtest/gtest.h>

#include "sdk/services/localization/localization_file_provider.h"

namespace Quillfern::Localization {
namespace {

// Only the separators matter to the formatter.
class CodeProvider : public LocalizationTextFileProvider {
public:
    // Writes the base class's code directly, so a test picks its language without loading any text
    // file.
    CodeProvider(std::shared_ptr<CultureInfoConfig> config, std::string code)
        : LocalizationTextFileProvider(nullptr, nullptr, std::move(config), nullptr) {
        _actualCode = std::move(code);
    }
};

std::shared_ptr<CultureInfoConfig> Config() {
    using S = SeparatorType;
    auto c = std::make_shared<CultureInfoConfig>();
    // Languages repeat across entries: "de" gets its group separator from the first and its
    // decimal separator from the second, while "fr" gets its decimal from the second and its group
    // from the third. "de" and "DE" are separate languages here.
    c->CulturesInfo = std::vector<CultureInfoData>{
        {std::vector<std::string>{"de", "es"}, std::vector<SeparatorInfo>{{S::NumberGroupSeparator, "."}}},
        {std::vector<std::string>{"de", "es", "fr"}, std::vector<SeparatorInfo>{{S::NumberDecimalSeparator, ","}}},
        {std::vector<std::string>{"fr", "ru"}, std::vector<SeparatorInfo>{{S::NumberGroupSeparator, "\u00a0"}}},
        {std::vector<std::string>{"DE"}, std::vector<SeparatorInfo>{{S::NumberGroupSeparator, "'"}}},
        {std::vector<std::string>{"ja"}, std::vector<SeparatorInfo>{{S::NumberGroupSeparator, ""}}},
        {std::vector<std::string>{"ar"}, std::nullopt},
        {std::nullopt, std::vector<SeparatorInfo>{{S::NumberGroupSeparator, "x"}}},
    };
    return c;
}

TEST(CultureNumberFormatter, SeparatorsPerLanguageOverTheEnglishFormat) {
    struct Case {
        const char* code;
        std::int64_t number;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"en", 1234567, "N0", "1,234,567"},
        {"de", 1234567, "N0", "1.234.567"},
        {"de", -1234567, "N0", "-1.234.567"},
        {"fr", 1234567, "N0", "1\u00a0234\u00a0567"},
        {"ru", 999, "N0", "999"},
        {"DE", 1234567, "N0", "1'234'567"},     // exact, case-sensitive codes
        {"ja", 1234567, "N0", "1,234,567"},     // empty separator leaves English
        {"ar", 1234567, "N0", "1,234,567"},     // entry without separators
        {"ko", 1234567, "N0", "1,234,567"},     // no entry
        {"de", 1234567, "N2", "1.234.567,00"},  // group from one entry, decimal from another
        {"en", 42, "D5", "00042"},
        {"en", 0, "N0", "0"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since the rows share one assertion.
        SCOPED_TRACE(std::string(c.code) + " " + c.pattern);
        // Declared before the formatter that points to it, so it is destroyed after it.
        CodeProvider provider(Config(), c.code);
        CultureNumberFormatter formatter(&provider);
        formatter.ConfigureCultureInfo();
        EXPECT_EQ(formatter.FormatNumber(c.number, c.pattern), c.expected);
    }
}

// Under "fr", 1234.5 with "N1" takes both French separators, while "F2" has no grouping and takes
// only the decimal comma. The later formatters expect English output, so French separators must
// not leak from one formatter into another.
TEST(CultureNumberFormatter, FractionsAndSwitchingBack) {
    CodeProvider provider(Config(), "fr");
    CultureNumberFormatter formatter(&provider);
    formatter.ConfigureCultureInfo();
    EXPECT_EQ(formatter.FormatNumber(1234.5, "N1"), "1\u00a0234,5");
    EXPECT_EQ(formatter.FormatNumber(2.5f, "F2"), "2,50");
    CodeProvider english(Config(), "en");
    CultureNumberFormatter back(&english);
    back.ConfigureCultureInfo();
    EXPECT_EQ(back.FormatNumber(std::int32_t{1234567}, "N0"), "1,234,567");
    // Without settings the English separators stay.
    CodeProvider none(nullptr, "de");
    CultureNumberFormatter plain(&none);
    plain.ConfigureCultureInfo();
    EXPECT_EQ(plain.FormatNumber(std::int32_t{1234567}, "N0"), "1,234,567");
}

}  // namespace
}  // namespace Quillfern::Localization
