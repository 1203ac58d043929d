/*
 * Routes the game's reward-for-video requests through one Quillfern RewardedManager and shows its
 * popup in the game's windows. Init builds that manager and hooks up the click sound; before it
 * has run, reward requests, Abort and the free-status setters do nothing, and a caller hears no
 * state at all. The two overloads that take an SDK callback pass it through UntilFinallyDone, and
 * the coin services' overload gets the same treatment by calling the first of them.
 */
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"

#include <fstream>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/shop/rewarded/rewarded_keys.h"
#include "sdk/ads/popup/rewarded_popup_animation.h"
#include "sdk/ads/popup/rewarded_popup_vc.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Shop {

using Quillfern::Ads::RewardCallback;
using Quillfern::Ads::RewardedPopupVc;
using Quillfern::UI::WindowsManager;

// --- UI adapter -------------------------------------------------------------------

RewardedUiAdapter::RewardedUiAdapter(ManagerGetter windows) : _windows(std::move(windows)) {}

WindowsManager* RewardedUiAdapter::Windows() const {
    // Calling an empty std::function throws, so an empty getter is turned into null here and the
    // callers need just one check.
    return _windows ? _windows() : nullptr;
}

void RewardedUiAdapter::OpenPopup(const Quillfern::Ads::RewardedPopupVcSettings& settings) {
    if (auto* windows = Windows())
        windows->Open<RewardedPopupVc, Quillfern::Ads::RewardedPopupVcSettings>(settings, true);
}

void RewardedUiAdapter::PopupClose() {
    if (auto* windows = Windows()) windows->Close<RewardedPopupVc>(true);
}

void RewardedUiAdapter::PopupBack() {
    if (auto* windows = Windows()) windows->Back();
}

Engine::UI::RectTransform* RewardedUiAdapter::GetMaskTarget() {
    auto* windows = Windows();
    // The cast is unchecked: the window manager must sit on an object whose transform is a
    // RectTransform.
    return windows ? static_cast<Engine::UI::RectTransform*>(&windows->GetTransform()) : nullptr;
}

std::shared_ptr<Engine::GameObject> AddRewardedPopupTemplate(Quillfern::UI::UiSceneSettings& settings) {
    auto object = Engine::UI::RectTransform::Create("RewardedPopup");
    object->SetActive(false);
    object->AddComponent<Quillfern::UI::LanguageFonts>();
    object->AddComponent<Quillfern::Ads::RewardedPopupAnimation>();
    auto popup = object->AddComponent<RewardedPopupVc>();
    popup->isOneOff = true;
    // Phones and tablets share this one view controller, so a change to the template shows on
    // both.
    settings.phone.ViewControllers.push_back(popup);
    settings.tablet.ViewControllers.push_back(popup);
    return object;
}

// --- wrapper ----------------------------------------------------------------------

void HarrowdeckRewardedManager::Init(Quillfern::Ads::IAdsManager& ads,
                                     Quillfern::Localization::ILocalizationController* localization,
                                     Quillfern::Ads::RewardedManagerSettings settings, std::function<void()> clickSound,
                                     Quillfern::Native::IConfigController* config,
                                     std::shared_ptr<Quillfern::Ads::IRewardedUiAdapter> uiAdapter) {
    // Manager() hands out a raw pointer, which a second manager built here would leave dangling.
    if (_inited) return;
    _manager = std::make_shared<Quillfern::Ads::RewardedManager>();
    _manager->Init({&ads, config, std::move(uiAdapter), localization}, std::move(settings));
    _clickSound = std::move(clickSound);
    // The handler captures `this`, so this object must stay at its address while subscribed. The
    // token is the last member and is therefore destroyed before _clickSound and _manager.
    _soundToken = _manager->SoundRequested.Subscribe([this](Quillfern::Ads::SoundPlacement) {
        if (_clickSound) _clickSound();
    });
    _inited = true;
}

namespace {

// The caller's callback until the flow's last word: a video that ends after its popup was closed
// (FinallyDone) reports nothing more.
RewardCallback UntilFinallyDone(RewardCallback callback) {
    // An empty callback stays empty; wrapped, it would look callable and throw when called.
    if (!callback) return callback;
    // The flag is shared by all copies of this callback, and each request gets its own. Holding it
    // by pointer also lets the non-mutable lambda set it.
    return [callback = std::move(callback), done = std::make_shared<bool>(false)](
               Quillfern::Ads::RewardedState state, std::int32_t count,
               std::shared_ptr<Quillfern::Core::IFallbackData> fallback,
               std::optional<Quillfern::Ads::RewardedAdditionalData> data) {
        if (*done) return;
        // Set before the call, so FinallyDone itself is still delivered, but a state raised from
        // inside the callback is already dropped.
        if (state == Quillfern::Ads::RewardedState::FinallyDone) *done = true;
        callback(state, count, std::move(fallback), data);
    };
}

}  // namespace

void HarrowdeckRewardedManager::GetReward(const std::string& rewardKey, RewardCallback callback) {
    if (_manager) _manager->GetReward(rewardKey, UntilFinallyDone(std::move(callback)));
}

void HarrowdeckRewardedManager::GetReward(const std::string& rewardKey, RewardCallback callback,
                                          std::int32_t sortingOrder) {
    // `true` fills the parameter that stands before the sorting order.
    if (_manager) _manager->GetReward(rewardKey, UntilFinallyDone(std::move(callback)), true, sortingOrder);
}

void HarrowdeckRewardedManager::GetReward(const std::string& rewardKey,
                                          std::function<void(Coins::RewardedState)> callback) {
    // The four-parameter lambda selects the SDK overload; passing `callback` on directly would
    // make this method call itself. The lambda is never empty, hence the check inside it.
    GetReward(rewardKey,
              [callback = std::move(callback)](Quillfern::Ads::RewardedState state, std::int32_t, auto, auto) {
                  if (callback) callback(state);
              });
}

void HarrowdeckRewardedManager::Abort() {
    if (_manager) _manager->Abort();
}

bool HarrowdeckRewardedManager::HandleBackButtonClicked(WindowsManager* windows) {
    if (!windows) return false;
    // Works on the window manager passed in, not on the adapter's.
    return windows->Close<RewardedPopupVc>(true);
}

void HarrowdeckRewardedManager::HandleJokerTutorialFinished() {
    // The two joker offers have separate keys, so each needs its own free status.
    SetFreeStatusJokerPopup(true);
    SetFreeStatusJokerBramblePopup(true);
}

void HarrowdeckRewardedManager::SetFreeStatusJokerPopup(bool isFree) {
    if (_manager) _manager->SetFreeStatus(RewardedKeys::AddJokerPopup, isFree);
}

void HarrowdeckRewardedManager::SetFreeStatusJokerBramblePopup(bool isFree) {
    if (_manager) _manager->SetFreeStatus(RewardedKeys::AddJokerPopupBramble, isFree);
}

Quillfern::Ads::RewardedManagerSettings HarrowdeckRewardedManager::LoadSettings(const std::string& file,
                                                                                std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be read";
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    auto result = Quillfern::Ads::RewardedManagerSettings::FromJson(text.str(), file);
    if (!result.Ok()) {
        error = result.ErrorMessage();
        return {};
    }
    // Clears what an earlier failed load left in a reused string.
    error.clear();
    return std::move(result).Value();
}

}  // namespace Harrowdeck::Shop
