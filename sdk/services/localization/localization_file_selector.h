#pragma once
// Picking a language file for a device language (five tiers) and the code
// comparisons of code-based loading.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/localization/localization_files.h"

namespace Quillfern::Localization {

class LocalizationFileSelector {
public:
    using Slots = std::array<std::shared_ptr<ILocalizationFile>, 5>;

    // Slot i holds the last file (in set order) with a language matching at tier i + 1.
    [[nodiscard]] Slots SelectPreferredFiles(LocalizationLanguage device,
                                             const std::vector<std::shared_ptr<ILocalizationFile>>& files) const;
    // The file of the lowest filled slot, or null.
    [[nodiscard]] std::shared_ptr<ILocalizationFile> SelectPreferredFile(
        const LocalizationLanguage& device, const std::vector<std::shared_ptr<ILocalizationFile>>& files) const;
};

struct LocalizationFileExtensions {
    static constexpr char Delimiter = ',';
    static std::string Trim(const std::string& text);
    // Some code-list entry, trimmed, equals the code.
    static bool EqualsCode(const ILocalizationFile& file, const std::string& code);
    // Some comma-separated entry of the main code, lower-cased and trimmed, starts with the code.
    static bool EqualsStartOfCode(const ILocalizationFile& file, const std::string& code);
    // Some lower-cased, comma-separated, trimmed entry of the code text equals the code.
    static bool EqualsCode(const std::string& fileCodeText, const std::string& code);
};

}  // namespace Quillfern::Localization
