#pragma once
// HarrowdeckRewardedManager: the game's one reward-for-video flow. Callers
// request rewards by key (RewardedKeys) and grant them on CompletedAd; the
// coin services reach it through their IRewardVideo port. RewardedUiAdapter
// opens the flow's popup in the game's window manager. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "game/coins/reward_video.h"
#include "sdk/ads/rewarded/rewarded_manager.h"

namespace Engine {
class GameObject;
}
namespace Quillfern::UI {
class UiSceneSettings;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Harrowdeck::Shop {

class RewardedUiAdapter final : public Quillfern::Ads::IRewardedUiAdapter {
public:
    using ManagerGetter = std::function<Quillfern::UI::WindowsManager*()>;
    // Asks `windows` on every call (empty, or null: no popup).
    explicit RewardedUiAdapter(ManagerGetter windows);
    void OpenPopup(const Quillfern::Ads::RewardedPopupVcSettings& settings) override;
    void PopupClose() override;
    void PopupBack() override;
    void PopupCrossClick() override {}
    Engine::UI::RectTransform* GetMaskTarget() override;

private:
    [[nodiscard]] Quillfern::UI::WindowsManager* Windows() const;

    ManagerGetter _windows;
};

// Adds the reward popup's template (the window RewardedUiAdapter opens) to a
// scene's window templates, for phones and tablets; returns the template, to
// be kept for as long as `settings` is used.
[[nodiscard]] std::shared_ptr<Engine::GameObject> AddRewardedPopupTemplate(Quillfern::UI::UiSceneSettings& settings);

class HarrowdeckRewardedManager final : public Coins::IRewardVideo {
public:
    // Runs once; later calls do nothing. `clickSound` plays the button-click
    // sound on each sound request (may be empty).
    void Init(Quillfern::Ads::IAdsManager& ads, Quillfern::Localization::ILocalizationController* localization,
              Quillfern::Ads::RewardedManagerSettings settings, std::function<void()> clickSound,
              Quillfern::Native::IConfigController* config,
              std::shared_ptr<Quillfern::Ads::IRewardedUiAdapter> uiAdapter);
    [[nodiscard]] bool IsInited() const { return _inited; }
    [[nodiscard]] Quillfern::Ads::RewardedManager* Manager() const { return _manager.get(); }

    void GetReward(const std::string& rewardKey, Quillfern::Ads::RewardCallback callback);
    void GetReward(const std::string& rewardKey, Quillfern::Ads::RewardCallback callback, std::int32_t sortingOrder);
    // The coin services' port: the same request, hearing the states only.
    void GetReward(const std::string& rewardKey, std::function<void(Coins::RewardedState)> callback) override;
    void Abort();
    // Closes an open reward popup (showing the window below); false when
    // none is open or there is no window manager.
    bool HandleBackButtonClicked(Quillfern::UI::WindowsManager* windows);
    // After the joker tutorial the joker offers are free.
    void HandleJokerTutorialFinished();
    void SetFreeStatusJokerPopup(bool isFree);
    void SetFreeStatusJokerBramblePopup(bool isFree);

    // The packaged reward settings: the file's items, or, when it is missing
    // or damaged, no items (every request then ends in Error) and `error` set
    // naming the file.
    [[nodiscard]] static Quillfern::Ads::RewardedManagerSettings LoadSettings(const std::string& file,
                                                                              std::string& error);

private:
    std::shared_ptr<Quillfern::Ads::RewardedManager> _manager;
    std::function<void()> _clickSound;
    bool _inited = false;
    Quillfern::Core::Subscription _soundToken;
};

}  // namespace Harrowdeck::Shop
