/*
 * Reads the rewarded settings from JSON text, looks items up by key and gives the enums their
 * names. FromJson checks the root, then the wait time, then each item through ReadItem and Read,
 * and stops at the first problem with a message that starts with the file name. The names end up
 * in analytics events, so changing one changes what is sent.
 */
#include "sdk/ads/rewarded/rewarded_types.h"

#include <nlohmann/json.hpp>

namespace Quillfern::Ads {
namespace {

// Reads `member` into `out` when present; false (with `error` set) on a wrong type.
template <typename T>
bool Read(const nlohmann::json& object, const char* member, T& out, std::string& error) {
    auto it = object.find(member);
    // An absent member leaves the value as it was, so the defaults of RewardedItem and the default
    // wait time survive.
    if (it == object.end()) return true;
    try {
        // Throws when the JSON type does not convert to T. A member that is present but null is
        // therefore an error, unlike an absent one.
        out = it->get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        error = member;
        return false;
    }
}

// The && chain stops at the first bad member, so error names that one, and the item may be left
// half filled; FromJson then discards it. A new field of the item needs its own Read here, and
// members not listed are ignored.
bool ReadItem(const nlohmann::json& j, RewardedItem& item, std::string& error) {
    return Read(j, "Key", item.Key, error) && Read(j, "Placement", item.Placement, error) &&
           Read(j, "FreeAfter", item.FreeAfter, error) && Read(j, "CountRewards", item.CountRewards, error) &&
           Read(j, "ShowPopup", item.ShowPopup, error) && Read(j, "IsBottomPopup", item.IsBottomPopup, error) &&
           Read(j, "CloseByBackgroundClick", item.CloseByBackgroundClick, error) &&
           Read(j, "IsCustomContent", item.IsCustomContent, error) &&
           Read(j, "CustomContent", item.CustomContent, error) &&
           Read(j, "IsGraphicPopup", item.IsGraphicPopup, error) &&
           Read(j, "ShowGraphicBackground", item.ShowGraphicBackground, error) &&
           Read(j, "WithCounter", item.WithCounter, error) && Read(j, "WithDescription", item.WithDescription, error) &&
           Read(j, "Sprite", item.Sprite, error) &&
           Read(j, "DescriptionLocalizationKey", item.DescriptionLocalizationKey, error) &&
           Read(j, "IsTitleEnabled", item.IsTitleEnabled, error) && Read(j, "TitleKey", item.TitleKey, error) &&
           Read(j, "SpecialButton", item.SpecialButton, error) &&
           Read(j, "SpecialCountReward", item.SpecialCountReward, error) &&
           Read(j, "SpecialPrice", item.SpecialPrice, error) &&
           Read(j, "IsCustomAdButton", item.IsCustomAdButton, error) &&
           Read(j, "CustomOkAdButton", item.CustomOkAdButton, error) &&
           Read(j, "ButtonOkKey", item.ButtonOkKey, error) &&
           Read(j, "IsCustomCancelButton", item.IsCustomCancelButton, error) &&
           Read(j, "CustomCancelButton", item.CustomCancelButton, error) &&
           Read(j, "ButtonCancelKey", item.ButtonCancelKey, error);
}

}  // namespace

Engine::Result<RewardedManagerSettings> RewardedManagerSettings::FromJson(const std::string& text,
                                                                          const std::string& fileName) {
    // With exceptions switched off, malformed text yields a discarded value. That is no object
    // either, so a syntax error and a root such as [1] give the same message.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return Engine::Result<RewardedManagerSettings>::Fail(fileName + ": not a JSON object");
    std::int32_t wait = DefaultWaitSeconds;
    std::string error;
    if (!Read(json, "wait_seconds", wait, error)) {
        return Engine::Result<RewardedManagerSettings>::Fail(fileName + ": wrong type of \"wait_seconds\"");
    }
    std::vector<RewardedItem> items;
    auto list = json.find("items");
    // Missing items are no error: the result is then a table without entries, in which every key
    // is unknown.
    if (list != json.end()) {
        if (!list->is_array())
            return Engine::Result<RewardedManagerSettings>::Fail(fileName + ": \"items\" is no list");
        for (std::size_t i = 0; i < list->size(); ++i) {
            RewardedItem item;
            // An element that is no object fails before ReadItem, leaving error empty. The message
            // is then "items[2] has the wrong type", while a bad member gives "items[2].Key has
            // the wrong type".
            if (!(*list)[i].is_object() || !ReadItem((*list)[i], item, error)) {
                return Engine::Result<RewardedManagerSettings>::Fail(fileName + ": items[" + std::to_string(i) + "]" +
                                                                     (error.empty() ? "" : "." + error) +
                                                                     " has the wrong type");
            }
            items.push_back(std::move(item));
        }
    }
    return RewardedManagerSettings(wait, std::move(items));
}

// Scans in file order, so the first of equal keys wins. The pointer refers into this object's own
// list and must not outlive it or its replacement; GetReward copies the item for that reason.
const RewardedItem* RewardedManagerSettings::GetItemByKey(const std::string& key) const {
    for (const auto& item : _rewardedItems) {
        if (item.Key == key) return &item;
    }
    return nullptr;
}

const char* RewardedStateName(RewardedState state) {
    // Indexed by the enum's value, so the names must stay in the order of its enumerators.
    static constexpr const char* names[] = {"SceneLoaded", "PopupShown",    "ShownAd",     "CompletedAd", "ClosedAd",
                                            "ClosedPopup", "SceneUnloaded", "FinallyDone", "Error"};
    const auto i = static_cast<std::size_t>(state);
    // A value beyond the table gives an empty name and reads nothing past the end.
    return i < std::size(names) ? names[i] : "";
}

const char* AnalyticsShowReasonName(AnalyticsShowReason value) {
    // This table and the two below are indexed directly: the value must be a declared enumerator,
    // and a new one needs its name at the same position.
    static constexpr const char* names[] = {"no_ads", "no_internet", "success"};
    return names[static_cast<std::size_t>(value)];
}
const char* AnalyticsPopupName(AnalyticsPopup value) {
    static constexpr const char* names[] = {"icon_based", "text_based", "no_ads", "no_popup", "custom"};
    return names[static_cast<std::size_t>(value)];
}
const char* AnalyticsActionName(AnalyticsAction value) {
    static constexpr const char* names[] = {"close", "action", "custom_button"};
    return names[static_cast<std::size_t>(value)];
}

}  // namespace Quillfern::Ads
