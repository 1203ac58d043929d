/*
 * Turns key and text pairs into serialized bytes, wraps them in an asset and a language file
 * entry, and gathers such entries into one set, so a test needs no files on disk. The pairs are
 * serialized when the entry is built.
 */
#pragma once
// Test helpers: language files built in memory.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/services/localization/localization_data.h"
#include "sdk/services/localization/localization_files.h"

namespace Quillfern::Localization::Testing {

using Pairs = std::vector<std::pair<std::string, std::string>>;

inline std::vector<std::uint8_t> Pack(const Pairs& pairs) {
    LocalizationData data;
    // The list has to exist before push_back, and with no pairs the data then holds an empty list
    // instead of none.
    data.LocalizationList.emplace();
    for (const auto& [k, v] : pairs) data.LocalizationList->push_back({k, v});
    return LocalizationDataSerializerFacade::Serialize(data);
}

// A binary entry named `name` serving `languages`; its texts are `pairs`.
inline std::shared_ptr<LocalizationTextRichTextFile> BinaryFile(const std::string& name,
                                                                std::vector<LocalizationLanguage> languages,
                                                                const Pairs& pairs, bool isDefault = false,
                                                                bool isArabic = false) {
    // Read before the next statement moves languages away. With two languages the first one gives
    // the code, and with none the code is empty.
    const std::string code = languages.empty() ? std::string() : languages.front().ToString();
    return std::make_shared<LocalizationTextRichTextFile>(std::move(languages), code,
                                                          TextAsset::FromBytes(name, Pack(pairs)), isArabic, isDefault);
}

inline std::shared_ptr<LocalizationRichTextFiles> FileSet(
    std::vector<std::shared_ptr<LocalizationTextRichTextFile>> files) {
    auto set = std::make_shared<LocalizationRichTextFiles>();
    set->FilesList = std::move(files);
    return set;
}

inline LocalizationLanguage Lang(std::string code, std::string country = "", std::string script = "") {
    return {std::move(code), std::move(country), std::move(script)};
}

}  // namespace Quillfern::Localization::Testing
