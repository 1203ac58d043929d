#pragma once
// Number formatting by culture: the English number format with the group and
// decimal separators that CultureInfoConfig lists for the loaded language.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillfern::Localization {

enum class SeparatorType : std::int32_t { NumberGroupSeparator = 0, NumberDecimalSeparator = 1 };

struct SeparatorInfo {
    SeparatorType type = SeparatorType::NumberGroupSeparator;
    std::string separator;
};

struct CultureInfoData {
    CultureInfoData() = default;
    CultureInfoData(std::optional<std::vector<std::string>> codes, std::optional<std::vector<SeparatorInfo>> list)
        : languageCodes(std::move(codes)), separators(std::move(list)) {}
    std::optional<std::vector<std::string>> languageCodes;
    std::optional<std::vector<SeparatorInfo>> separators;
    // languageCodes joined with commas, built once.
    const std::string& languageCode();

private:
    std::optional<std::string> _codesString;
};

struct CultureInfoConfig {
    std::optional<std::vector<CultureInfoData>> CulturesInfo;
    // The separator of the first entry that lists `code` exactly and has one of `type`.
    [[nodiscard]] std::optional<std::string> GetSeparator(const std::string& code, SeparatorType type) const;
};

class ILocalizationFileProvider;

class CultureNumberFormatter {
public:
    explicit CultureNumberFormatter(ILocalizationFileProvider* provider);
    ~CultureNumberFormatter();
    CultureNumberFormatter(const CultureNumberFormatter&) = delete;
    CultureNumberFormatter& operator=(const CultureNumberFormatter&) = delete;

    // Rebuilds the format for the provider's current language.
    void ConfigureCultureInfo();

    // Standard numeric patterns: "N"/"Nk" (grouped), "F"/"Fk" (fixed), "D"/"Dk"
    // (integers, zero-padded); anything else formats as "N0" for integers and
    // "N2" for fractions.
    [[nodiscard]] std::string FormatNumber(std::int32_t number, const std::string& pattern) const;
    [[nodiscard]] std::string FormatNumber(std::int64_t number, const std::string& pattern) const;
    [[nodiscard]] std::string FormatNumber(float number, const std::string& pattern) const;
    [[nodiscard]] std::string FormatNumber(double number, const std::string& pattern) const;

    [[nodiscard]] const std::string& GroupSeparator() const { return _group; }
    [[nodiscard]] const std::string& DecimalSeparator() const { return _decimal; }

private:
    std::string Format(double value, bool isInteger, std::int64_t integer, const std::string& pattern) const;

    ILocalizationFileProvider* _provider;
    std::string _group = ",";
    std::string _decimal = ".";
};

}  // namespace Quillfern::Localization
