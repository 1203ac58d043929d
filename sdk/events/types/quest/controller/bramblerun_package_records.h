#pragma once
// The index records of a quest event's banner and resources packages as the
// packages hold them: JSON objects keyed by the records' field names. A
// field that is absent keeps its default; one of the wrong kind makes the
// record unusable (the reader reports it and gives nothing).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/events/types/quest/ui/bramblerun_bundle_assets.h"

namespace Quillfern::Events::Bramblerun {

// The record's JSON object; nothing (with `error` set) when the bytes hold none.
std::optional<nlohmann::json> ParsePackageRecord(const std::vector<std::uint8_t>& bytes, std::string_view type,
                                                 std::string& error);
// Reads a text (or, for bool, a boolean) field when present; false with
// `error` set when it is of another kind.
bool ReadRecordField(const nlohmann::json& root, const char* key, std::string& out, std::string& error);
bool ReadRecordField(const nlohmann::json& root, const char* key, bool& out, std::string& error);

// "BramblerunEventBannerData.asset" of the banner package.
struct BannerDataAsset {
    static constexpr std::string_view BundleAssetType = "BramblerunEventBannerData";
    BramblerunEventBannerData Data;
    static std::shared_ptr<BannerDataAsset> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);
};

// The eleven asset names of a resources index, (field name, the field) in
// the record's order.
template <typename Data>
std::array<std::pair<const char*, decltype(&std::declval<Data&>().ThemesPath)>, 11> BundleDataNames(Data& d) {
    return {{{"UiSceneSettingsPath", &d.UiSceneSettingsPath},
             {"ThemesPath", &d.ThemesPath},
             {"SoundsPath", &d.SoundsPath},
             {"TutorialsPath", &d.TutorialsPath},
             {"RewardsPath", &d.RewardsPath},
             {"ScreenSettingsPath", &d.ScreenSettingsPath},
             {"WinScreenWidgetBasePath", &d.WinScreenWidgetBasePath},
             {"WinScreenWidgetContentPath", &d.WinScreenWidgetContentPath},
             {"WinScreenPromoWidgetScriptablePath", &d.WinScreenPromoWidgetScriptablePath},
             {"FinishContentLosePath", &d.FinishContentLosePath},
             {"WelcomePopupContent", &d.WelcomePopupContent}}};
}

// The promo widget's asset of the resources package: "Sprite" and
// "Background" (file names), "TitleColor" and "TextColor" ([r, g, b, a]).
struct PromoWidgetAsset {
    static constexpr std::string_view BundleAssetType = "BramblerunEventPromoWidgetScriptable";
    BramblerunEventPromoWidgetScriptable Data;
    static std::shared_ptr<PromoWidgetAsset> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);
};

// "BramblerunEventBundleData.asset" of the resources package.
struct BundleDataAsset {
    static constexpr std::string_view BundleAssetType = "BramblerunEventBundleData";
    BramblerunEventBundleData Data;
    static std::shared_ptr<BundleDataAsset> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);
};

}  // namespace Quillfern::Events::Bramblerun
