/*
 * Reads the two data assets from JSON bytes, checks that the names they need are there, and lists
 * the paths to load. Reading and checking are separate steps: FromBundleBytes fails only on bytes
 * that aren't a JSON object or on a value of the wrong kind, while a missing name passes and is
 * found later by IsDataValid. Reading stops at the first problem, whereas the check collects them
 * all in one comma-separated text. The popup kind decides which promo path is needed, and the
 * check and the path list must agree on it.
 */
#include "sdk/events/types/preparation/assets/event_preparation_data_assets.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::Event::Preparation {

namespace {

using json = nlohmann::json;

// The asset's JSON object, or null with the reason.
std::optional<json> Parse(const std::vector<std::uint8_t>& bytes, std::string_view asset, std::string& error) {
    // The last argument turns exceptions off, so broken text gives a discarded value instead of a
    // throw. Valid JSON of another kind, such as [1], is caught by the is_object test.
    json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = std::string(asset) + " is not a JSON object";
        return std::nullopt;
    }
    return root;
}

// A text field; a missing one stays empty, one of another type is an error.
bool Read(const json& root, const char* key, std::string& value, std::string& error) {
    const auto found = root.find(key);
    // An explicit null counts as missing. True therefore means no type error, not that a value was
    // read; the field keeps the default it had.
    if (found == root.end() || found->is_null()) return true;
    if (!found->is_string()) {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    value = found->get<std::string>();
    return true;
}

// The type of the field picks this overload or the text one. Only JSON true and false are
// accepted: "yes" or 1 is an error.
bool Read(const json& root, const char* key, bool& value, std::string& error) {
    const auto found = root.find(key);
    if (found == root.end() || found->is_null()) return true;
    if (!found->is_boolean()) {
        error = std::string("\"") + key + "\" is not true or false";
        return false;
    }
    value = found->get<bool>();
    return true;
}

// Appends "<name>_null_or_empty," for an empty path.
void Need(const std::string& path, const char* name, std::string& error) {
    // Each problem ends in a comma, so that calls can be chained without knowing which is the
    // first; Finish removes the last one.
    if (path.empty()) error += std::string(name) + "_null_or_empty,";
}

// An empty text means that no Need call complained. It is tested first because pop_back on an
// empty string is undefined.
bool Finish(std::string& error) {
    if (error.empty()) return true;
    error.pop_back();
    return false;
}

}  // namespace

// Returns null with a reason on failure. On success the error text is left as the caller passed
// it, so test the pointer and not the text.
std::shared_ptr<EventPreparationBannerData> EventPreparationBannerData::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                        std::string& error) {
    const auto root = Parse(bytes, BundleAssetType, error);
    if (!root) return nullptr;
    auto data = std::make_shared<EventPreparationBannerData>();
    // The || chain stops at the first field of the wrong type, so error names one field even if
    // several are wrong.
    if (!Read(*root, "BannerPhonePath", data->BannerPhonePath, error) ||
        !Read(*root, "BannerTabletPath", data->BannerTabletPath, error) ||
        !Read(*root, "LocalizationTextFilesPath", data->LocalizationTextFilesPath, error) ||
        !Read(*root, "ThemesProviderPath", data->ThemesProviderPath, error) ||
        !Read(*root, "SoundEngineSettingsPath", data->SoundEngineSettingsPath, error)) {
        return nullptr;
    }
    return data;
}

bool EventPreparationBannerData::IsDataValid(std::string& error) const {
    // Need only appends and Finish judges by emptiness, so text left from an earlier call would
    // make good data look invalid.
    error.clear();
    Need(BannerPhonePath, "banner_phone_path", error);
    Need(LocalizationTextFilesPath, "localization_text_files_path", error);
    Need(ThemesProviderPath, "themes_provider_path", error);
    Need(SoundEngineSettingsPath, "sound_engine_settings_path", error);
    return Finish(error);
}

std::string EventPreparationBannerData::GetBanner() const {
    return GetBanner(Core::ScreenUtils::IsTablet());
}

std::string EventPreparationBannerData::GetBanner(bool isTablet) const {
    // The tablet template needs both a tablet and a name; otherwise the phone name is returned,
    // even if that is empty too.
    return isTablet && !BannerTabletPath.empty() ? BannerTabletPath : BannerPhonePath;
}

std::shared_ptr<EventPreparationData> EventPreparationData::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                            std::string& error) {
    const auto root = Parse(bytes, BundleAssetType, error);
    if (!root) return nullptr;
    auto data = std::make_shared<EventPreparationData>();
    // Pairs each JSON key with the member it fills. The pointers reach into data, which stays
    // alive for the whole function. A new text field needs a row here, and a required one also an
    // entry in IsDataValid and AssetPaths.
    const std::pair<const char*, std::string*> texts[] = {
        {"UiSceneSettingsPath", &data->UiSceneSettingsPath},
        {"TutorialsPath", &data->TutorialsPath},
        {"FinishContentWinPath", &data->FinishContentWinPath},
        {"FinishContentLosePath", &data->FinishContentLosePath},
        {"FieldSettingsPath", &data->FieldSettingsPath},
        {"LocalizationTextFilesPath", &data->LocalizationTextFilesPath},
        {"ThemesProviderPath", &data->ThemesProviderPath},
        {"SoundEngineSettingsPath", &data->SoundEngineSettingsPath},
        {"WinScreenWidgetBasePath", &data->WinScreenWidgetBasePath},
        {"WinScreenWidgetContentPath", &data->WinScreenWidgetContentPath},
        {"WinScreenPromoWidgetScriptablePath", &data->WinScreenPromoWidgetScriptablePath},
        {"PromoContentPath", &data->PromoContentPath},
        {"PromoWithGradientContentPath", &data->PromoWithGradientContentPath}};
    for (const auto& [key, value] : texts) {
        if (!Read(*root, key, *value, error)) return nullptr;
    }
    if (!Read(*root, "NeedCustomActionSheet", data->NeedCustomActionSheet, error) ||
        !Read(*root, "IsNewAnimations", data->IsNewAnimations, error) ||
        !Read(*root, "HasAvatarsSupport", data->HasAvatarsSupport, error)) {
        return nullptr;
    }
    // A missing or null kind keeps None.
    if (const auto kind = root->find("PromoPopupType"); kind != root->end() && !kind->is_null()) {
        // The type test comes first, so get runs on an unsigned integer only; -1, 2.0 and "2" are
        // refused there. The range test keeps the cast below on one of the four enumerators.
        if (!kind->is_number_unsigned() || kind->get<std::uint32_t>() > 3) {
            error = "\"PromoPopupType\" is not 0, 1, 2 or 3";
            return nullptr;
        }
        data->PromoPopupType = static_cast<EventPreparationPromoPopupType>(kind->get<std::uint32_t>());
    }
    return data;
}

bool EventPreparationData::IsDataValid(std::string& error) const {
    error.clear();
    Need(UiSceneSettingsPath, "ui_scene_settings_path", error);
    Need(TutorialsPath, "tutorials_path", error);
    Need(FinishContentWinPath, "finish_content_win_path", error);
    Need(FinishContentLosePath, "finish_content_lose_path", error);
    Need(FieldSettingsPath, "field_settings_path", error);
    Need(LocalizationTextFilesPath, "localization_text_files_path", error);
    Need(ThemesProviderPath, "themes_provider_path", error);
    Need(SoundEngineSettingsPath, "sound_engine_settings_path", error);
    Need(WinScreenWidgetBasePath, "win_screen_widget_base_path", error);
    Need(WinScreenWidgetContentPath, "win_screen_widget_content_path", error);
    Need(WinScreenPromoWidgetScriptablePath, "win_screen_promo_widget_scriptable_path", error);
    // Only the promo path of the chosen kind is required: a WithGradient asset with an empty
    // PromoContentPath is valid. None asks for neither.
    switch (PromoPopupType) {
        case EventPreparationPromoPopupType::Default:
        case EventPreparationPromoPopupType::DefaultWithCloseButton:
            Need(PromoContentPath, "promo_content_path", error);
            break;
        case EventPreparationPromoPopupType::WithGradient:
            Need(PromoWithGradientContentPath, "promo_with_gradient_content_path", error);
            break;
        case EventPreparationPromoPopupType::None:
            break;
    }
    return Finish(error);
}

// The eleven fixed names plus at most one promo name, so 11 or 12 entries. Nothing is filtered:
// empty names are returned as well, so run IsDataValid first, which covers every name listed here.
std::vector<std::string> EventPreparationData::AssetPaths() const {
    std::vector<std::string> paths{UiSceneSettingsPath,
                                   TutorialsPath,
                                   FinishContentWinPath,
                                   FinishContentLosePath,
                                   FieldSettingsPath,
                                   LocalizationTextFilesPath,
                                   ThemesProviderPath,
                                   SoundEngineSettingsPath,
                                   WinScreenWidgetBasePath,
                                   WinScreenWidgetContentPath,
                                   WinScreenPromoWidgetScriptablePath};
    // Must choose the same path as the switch in IsDataValid, or a name could be listed without
    // having been checked.
    if (PromoPopupType == EventPreparationPromoPopupType::Default ||
        PromoPopupType == EventPreparationPromoPopupType::DefaultWithCloseButton) {
        paths.push_back(PromoContentPath);
    } else if (PromoPopupType == EventPreparationPromoPopupType::WithGradient) {
        paths.push_back(PromoWithGradientContentPath);
    }
    return paths;
}

}  // namespace Quillfern::Event::Preparation
