#pragma once
// The reward popup's buttons: the ad button, which waits for a video to load
// with a countdown (or for the network) and tells the popup when the player
// may watch or when the wait failed; the cancel button; and the optional
// special button. Waits tick on the frame loop's scaled time.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/color.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Ads {

struct RewardedItem;
class RewardedManager;

enum class RewardedButtonAdState : std::int32_t {
    good = 0,
    good_stub = 1,
    no_wifi = 2,
    loading = 3,
    loading_no_ad = 4
};

// The theme colour of a key of the "Rewarded" group (transparent when the
// theme has none).
[[nodiscard]] Engine::Color RewardedThemeColor(const char* key);

class RewardedAdButtonBase : public Engine::Behaviour {
public:
    virtual void Show(bool isNoAd, bool isForceAd, const RewardedItem& item, RewardedManager& manager);
    virtual void Subscribe(std::function<void()> onAdClicked, std::function<void()> onTryUsed) = 0;
    virtual void Unsubscribe() = 0;
    virtual void Abort() = 0;
    virtual void AutomaticClick() = 0;
    virtual void LockAndSetStub() = 0;
    virtual void Lock() = 0;
    virtual void UnlockAndSetActual() = 0;
    virtual void ConfigureButton() = 0;

    RewardedManager* Manager = nullptr;
    const RewardedItem* Item = nullptr;
    bool IsNoAd = false;
    bool IsForceAd = false;
    bool IsFree = false;
};

class RewardedAdButton : public RewardedAdButtonBase {
public:
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _buttonText = nullptr;
    Engine::UI::Image* _buttonBg = nullptr;
    Engine::GameObject* _wifiIcon = nullptr;
    Engine::GameObject* _adsObject = nullptr;
    Engine::GameObject* _spinnerObject = nullptr;
    // The turning ring inside the spinner object, tinted with the label.
    Engine::UI::Image* _spinnerImage = nullptr;
    Engine::UI::Text* _spinnerTimerText = nullptr;
    Engine::UI::Image* _buttonShadow = nullptr;

    void Subscribe(std::function<void()> onAdClicked, std::function<void()> onTryUsed) override;
    void Unsubscribe() override;
    void Abort() override;
    void AutomaticClick() override;
    void LockAndSetStub() override;
    void Lock() override;
    void UnlockAndSetActual() override;
    void ConfigureButton() override;

    virtual void ChooseButtonText();
    void UpdateSpinnerText();
    void SetButtonState(RewardedButtonAdState state);
    // The press as the player makes it: sound, analytics, then the click logic.
    void OnClick();
    // What a press of this button sends besides the flow's own analytics.
    std::function<void()> PressAnalytics;

    [[nodiscard]] RewardedButtonAdState State() const { return _state; }
    [[nodiscard]] std::int32_t Seconds() const { return _seconds; }
    [[nodiscard]] bool IsWaiting() const { return _loading || _checking; }

protected:
    void Update() override;
    void OnDestroy() override { Abort(); }

private:
    void ClickLogic();
    void StartLoading(RewardedButtonAdState state);
    void StartCheck();
    void Invoke(const std::function<void()>& callback);

    std::function<void()> OnClickCallback;
    std::function<void()> OnTryUsedCallback;
    std::int32_t _seconds = 0;
    bool _loading = false;
    bool _checking = false;
    double _elapsed = 0;
    std::uint64_t _pressToken = 0;
    RewardedButtonAdState _state = RewardedButtonAdState::good;
};

class RewardedCancelButton : public Engine::Behaviour {
public:
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _text = nullptr;

    void Show(bool isNoAd, const RewardedItem& item, RewardedManager& manager, bool isCross);
    virtual void OnShow() {}
    virtual void Subscribe(std::function<void()> onClick, std::function<void()> onClickCross);
    virtual void Unsubscribe();
    virtual void SetInteractable(bool value);
    virtual void ConfigureText();
    virtual void OnClick();

    RewardedManager* Manager = nullptr;
    const RewardedItem* Item = nullptr;
    bool IsNoAd = false;

protected:
    std::function<void()> ClickCallback;
    std::function<void()> ClickCrossCallback;
    bool _isCross = false;
    std::uint64_t _pressToken = 0;
};

struct SpecialButtonStateRequest {
    bool needLockAdsButton = false;
    bool needLockCancelButton = false;
};

class RewardedSpecialButtonBase : public Engine::Behaviour {
public:
    virtual void Show(bool isNoAd, const RewardedItem& item, RewardedManager& manager);
    virtual void OnShow() {}
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    virtual void SetLockState(bool locked) = 0;
    virtual void Cancel() {}

    Quillfern::Core::Event<SpecialButtonStateRequest> RequestFromButton;
    Quillfern::Core::Event<> RewardedAccepted;

protected:
    void InvokeRequestLock(SpecialButtonStateRequest request) { RequestFromButton.Raise(request); }
    void InvokeAccepted() { RewardedAccepted.Raise(); }
    void InvokeAnalyticAction();
    RewardedManager* _rewardedManager = nullptr;
    bool _isNoAd = false;
    const RewardedItem* _rewardedItem = nullptr;
};

}  // namespace Quillfern::Ads
