/*
 * Turns the JSON bytes of an event's localization asset into a list of text files, all or nothing.
 * FromBundleBytes checks the root and its flags, then takes the entries in order, reading each
 * one's flags and trial-parsing its texts. The first problem ends the load with null and a message
 * in `error`.
 */
#include "sdk/services/localization/event_localization_files.h"

#include <nlohmann/json.hpp>

#include "sdk/services/localization/localization_data.h"
#include "sdk/services/localization/text_asset.h"

namespace Quillfern::Localization {

using nlohmann::json;

namespace {

// An absent flag is a success that leaves `value` as the caller set it, so the default belongs to
// the caller. A present value must be a JSON boolean: 1, "true" and null are refused.
bool ReadFlag(const json& object, const char* name, bool& value, std::string& error, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end()) return true;
    if (!found->is_boolean()) {
        error = where + ": \"" + name + "\" is not a bool";
        return false;
    }
    value = found->get<bool>();
    return true;
}

}  // namespace

std::shared_ptr<EventLocalizationFiles> EventLocalizationFiles::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                std::string& error) {
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw. The next
    // check then covers both that and valid JSON with another root, such as [].
    const json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the localization files are not a JSON object";
        return nullptr;
    }
    auto files = std::make_shared<LocalizationTextFiles>();
    if (!ReadFlag(root, "UseHindu", files->UseHinduFlag, error, "the localization files") ||
        !ReadFlag(root, "UseHijriCalendar", files->UseHijriCalendarFlag, error, "the localization files")) {
        return nullptr;
    }
    const auto list = root.find("Files");
    if (list == root.end() || !list->is_array() || list->empty()) {
        error = "the localization files have no \"Files\" list";
        return nullptr;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        // The position counts from zero, so the second entry is reported as "file 1".
        const std::string where = "file " + std::to_string(i);
        if (!entry.is_object()) {
            error = where + " is not an object";
            return nullptr;
        }
        const auto code = entry.find("LanguageCode");
        // The type test must come before get, which throws on a value that isn't a string.
        if (code == entry.end() || !code->is_string() || code->get<std::string>().empty()) {
            error = where + " has no \"LanguageCode\"";
            return nullptr;
        }
        bool isArabic = false, isDefault = false;
        if (!ReadFlag(entry, "IsArabic", isArabic, error, where) ||
            !ReadFlag(entry, "IsDefault", isDefault, error, where)) {
            return nullptr;
        }
        const auto texts = entry.find("Texts");
        if (texts == entry.end() || !texts->is_object()) {
            error = where + " (" + code->get<std::string>() + ") has no \"Texts\" object";
            return nullptr;
        }
        // The parser and the text asset both take text, so the nested object is serialized once
        // and used for both.
        const std::string text = texts->dump();
        std::optional<LocalizationData> data;
        std::string parseError;
        // Only the verdict matters here: `data` is dropped and the file below keeps the text. The
        // trial makes a broken entry fail the whole asset now, under the same flags the file is
        // created with.
        if (!LocalizationTextFileUtils::TryParse(text, isArabic, isDefault, data, parseError)) {
            error = where + " (" + code->get<std::string>() + "): " + parseError;
            return nullptr;
        }
        files->FilesList.push_back(std::make_shared<LocalizationTextFile>(
            code->get<std::string>(), TextAsset::FromText(code->get<std::string>(), text), isArabic, isDefault));
    }
    return std::make_shared<EventLocalizationFiles>(EventLocalizationFiles{std::move(files)});
}

}  // namespace Quillfern::Localization
