#pragma once
// The reward-for-video flow's records: the authored reward items and their
// settings, what the flow reports to its caller, the host's UI adapter, and
// the small locator through which the popup finds the flow.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/result.h"
#include "sdk/core/fallback_data.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Ads {

// One reward key as the settings author it. Template references name
// screen templates; the popup instantiates them.
struct RewardedItem {
    std::string Key;
    std::string Placement;
    std::int32_t FreeAfter = -1;  // failed tries that earn the reward without a video; -1 never
    std::int32_t CountRewards = 1;
    bool ShowPopup = true;
    bool IsBottomPopup = false;
    bool CloseByBackgroundClick = false;
    bool IsCustomContent = false;
    std::string CustomContent;
    bool IsGraphicPopup = false;
    bool ShowGraphicBackground = true;
    bool WithCounter = false;
    bool WithDescription = false;
    std::string Sprite;
    std::string DescriptionLocalizationKey;
    bool IsTitleEnabled = true;
    std::string TitleKey;
    std::string SpecialButton;
    std::int32_t SpecialCountReward = 0;
    std::int32_t SpecialPrice = 0;
    bool IsCustomAdButton = false;
    std::string CustomOkAdButton;
    std::string ButtonOkKey;
    bool IsCustomCancelButton = false;
    std::string CustomCancelButton;
    std::string ButtonCancelKey;
};

class RewardedManagerSettings {
public:
    static constexpr std::int32_t DefaultWaitSeconds = 7;

    RewardedManagerSettings() = default;
    RewardedManagerSettings(std::int32_t waitSeconds, std::vector<RewardedItem> items)
        : _waitSeconds(waitSeconds), _rewardedItems(std::move(items)) {}

    // Reads the settings from their JSON form ({"wait_seconds": 7, "items":
    // [{"Key": ..., field names as in RewardedItem}]}); an error names
    // `fileName` and the member at fault.
    [[nodiscard]] static Engine::Result<RewardedManagerSettings> FromJson(const std::string& text,
                                                                          const std::string& fileName);

    [[nodiscard]] std::int32_t WaitSeconds() const { return _waitSeconds; }
    [[nodiscard]] const std::vector<RewardedItem>& Items() const { return _rewardedItems; }
    // The first item whose key equals `key` exactly, or null.
    [[nodiscard]] const RewardedItem* GetItemByKey(const std::string& key) const;

private:
    std::int32_t _waitSeconds = DefaultWaitSeconds;
    std::vector<RewardedItem> _rewardedItems;
};

enum class RewardedState : std::int32_t {
    SceneLoaded = 0,
    PopupShown = 1,
    ShownAd = 2,
    CompletedAd = 3,
    ClosedAd = 4,
    ClosedPopup = 5,
    SceneUnloaded = 6,
    FinallyDone = 7,
    Error = 8,
};

[[nodiscard]] const char* RewardedStateName(RewardedState state);

struct RewardedAdditionalData {
    bool IsFreeKey = false;
    bool IsFreeAfter = false;
};

// count only with CompletedAd, fallback only with Error, data only with CompletedAd.
using RewardCallback =
    std::function<void(RewardedState state, std::int32_t count, std::shared_ptr<Core::IFallbackData> fallback,
                       std::optional<RewardedAdditionalData> data)>;

enum class OpenReason : std::int32_t { no_ads = 0, show_popup = 1 };
enum class SoundPlacement : std::int32_t { click = 0 };

// Analytics values; their names are sent.
enum class AnalyticsShowReason : std::int32_t { no_ads = 0, no_internet = 1, success = 2 };
enum class AnalyticsPopup : std::int32_t { icon_based = 0, text_based = 1, no_ads = 2, no_popup = 3, custom = 4 };
enum class AnalyticsAction : std::int32_t { close = 0, action = 1, custom_button = 2 };
[[nodiscard]] const char* AnalyticsShowReasonName(AnalyticsShowReason value);
[[nodiscard]] const char* AnalyticsPopupName(AnalyticsPopup value);
[[nodiscard]] const char* AnalyticsActionName(AnalyticsAction value);

struct RewardedLocalizationKeys {
    static constexpr const char* noads_title = "noads_title";
    static constexpr const char* noads_tryagain_button = "noads_tryagain_button";
    static constexpr const char* noads_cancel_button = "noads_cancel_button";
    static constexpr const char* noads_loadingad_button = "noads_loadingad_button";
    static constexpr const char* rewarded_rewards_count_mask = "rewarded_rewards_count_mask";
};

struct RewardedConstants {
    static constexpr const char* ImmediateShowAttemptKey = "immediate_cash_attempt";
    static constexpr std::int32_t ImmediateShowAttemptDefault = 0;
};

// What the popup is opened with.
class RewardedManager;

struct RewardedPopupVcSettings {
    // The flow that opens the popup: its item, reason, texts and video.
    std::weak_ptr<RewardedManager> Manager;
    std::function<void()> CloseAction;
    std::function<void()> BackAction;
    bool OverrideSorting = false;
    std::int32_t SortingOrder = 0;
    bool IsTitleEnabled = true;
    std::function<void()> ClickCrossAction;
    std::function<Engine::UI::RectTransform*()> MaskTargetGetter;
};

// The host app's side of the flow's popup.
class IRewardedUiAdapter {
public:
    virtual ~IRewardedUiAdapter() = default;
    virtual void OpenPopup(const RewardedPopupVcSettings& settings) = 0;
    virtual void PopupClose() = 0;
    virtual void PopupBack() = 0;
    virtual void PopupCrossClick() = 0;
    virtual Engine::UI::RectTransform* GetMaskTarget() = 0;
};

// A static map from type to object; the manager binds itself, the popup finds it.
class RewardedManagerContext {
public:
    // Throws std::logic_error when an object of that type is bound already.
    template <typename T>
    static void Bind(std::shared_ptr<T> object) {
        auto& map = Map();
        if (map.contains(typeid(T))) throw std::logic_error("RewardedManagerContext: type bound twice");
        map[typeid(T)] = std::move(object);
    }
    template <typename T>
    static std::shared_ptr<T> GetInstance() {
        auto it = Map().find(typeid(T));
        return it == Map().end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    // Forgets every binding (tests, and a manager made again).
    static void Reset() { Map().clear(); }

private:
    static std::map<std::type_index, std::shared_ptr<void>>& Map() {
        static std::map<std::type_index, std::shared_ptr<void>> map;
        return map;
    }
};

}  // namespace Quillfern::Ads
