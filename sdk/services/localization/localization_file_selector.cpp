/*
 * Ranks files for a device language and compares language codes as text. The selector makes one
 * pass that records a candidate file for each of five tiers, then takes the first tier that is
 * filled. The code comparisons hold no state and differ in case handling and in whether the start
 * of a code is enough.
 */
#include "sdk/services/localization/localization_file_selector.h"

#include <sstream>

namespace Quillfern::Localization {

LocalizationFileSelector::Slots LocalizationFileSelector::SelectPreferredFiles(
    LocalizationLanguage device, const std::vector<std::shared_ptr<ILocalizationFile>>& files) const {
    // Works on the by-value copy, so ZH/TW/HANT matches like zh/tw/hant and the caller's language
    // stays unchanged.
    device.FixValues();
    Slots slots;
    for (const auto& file : files) {
        if (!file) continue;
        for (const auto& language : file->Languages()) {
            int tier = -1;
            if (language.Equals(device)) {
                tier = 0;
            } else if (language.IsMatchCodeAndScript(device)) {
                tier = 1;
            } else if (language.IsMatchCodeAndCountry(device)) {
                tier = 2;
            } else if (language.IsMatchOnlyOneCode(device)) {
                tier = 3;
            } else if (language.IsMatchCode(device)) {
                tier = 4;
            }
            // Overwrites on purpose, so of two files at the same tier the later wins. A file with
            // several languages can fill several slots.
            if (tier >= 0) slots[static_cast<size_t>(tier)] = file;
        }
    }
    return slots;
}

std::shared_ptr<ILocalizationFile> LocalizationFileSelector::SelectPreferredFile(
    const LocalizationLanguage& device, const std::vector<std::shared_ptr<ILocalizationFile>>& files) const {
    for (auto& slot : SelectPreferredFiles(device, files)) {
        if (slot) return slot;
    }
    return nullptr;
}

std::string LocalizationFileExtensions::Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool LocalizationFileExtensions::EqualsCode(const ILocalizationFile& file, const std::string& code) {
    for (const auto& entry : file.LanguageCodes()) {
        // Keeps the case of the entry, unlike the overload that takes text.
        if (Trim(entry) == code) return true;
    }
    return false;
}

namespace {
std::vector<std::string> LowerEntries(const std::string& text) {
    std::vector<std::string> entries;
    std::stringstream in(ToLower(text));
    std::string entry;
    // An empty text gives no entries at all, so nothing matches it.
    while (std::getline(in, entry, LocalizationFileExtensions::Delimiter))
        entries.push_back(LocalizationFileExtensions::Trim(entry));
    return entries;
}
}  // namespace

bool LocalizationFileExtensions::EqualsStartOfCode(const ILocalizationFile& file, const std::string& code) {
    for (const auto& entry : LowerEntries(file.LanguageCode())) {
        // The code zh accepts an entry zhhant, and an empty code accepts any entry.
        if (entry.starts_with(code)) return true;
    }
    return false;
}

bool LocalizationFileExtensions::EqualsCode(const std::string& fileCodeText, const std::string& code) {
    for (const auto& entry : LowerEntries(fileCodeText)) {
        if (entry == code) return true;
    }
    return false;
}

}  // namespace Quillfern::Localization
