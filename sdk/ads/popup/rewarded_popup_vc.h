#pragma once
// RewardedPopupVc: the window the reward flow opens through the host's UI
// adapter, in the offer variant (watch a video for the reward) or the
// no-video variant (try again). It drives the flow's video calls through its
// ad, cancel and special buttons and ends the flow by closing itself
// (ClosedPopup, then FinallyDone, when it is hidden). Made for each opening
// (one-off) and destroyed when closed. Screen id "rewarded_popup".

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "sdk/ads/ad_types.h"
#include "sdk/ads/rewarded/rewarded_types.h"
#include "sdk/core/lifetime.h"
#include "sdk/ui/windows/popup_window.h"

namespace Engine::UI {
class Button;
class Text;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Ads {

class RewardedManager;
class RewardedUiConfigurator;
class RewardedMask;
class RewardedPopupAnimation;
class RewardedPopupContentBase;
class RewardedAdButtonBase;
class RewardedCancelButton;
class RewardedSpecialButtonBase;
class RewardedPopupContentComposite;
class RewardedPopupContentNoAds;
class RewardedPopupContentPart;
struct SpecialButtonStateRequest;

class RewardedPopupVc : public UI::PopupWindow, public UI::IOpen<RewardedPopupVcSettings> {
public:
    static constexpr const char* ScreenIdText = "rewarded_popup";
    [[nodiscard]] std::string ScreenId() const override { return ScreenIdText; }
    // Follows the flow the settings name (none: an empty popup).
    void Open(const RewardedPopupVcSettings& settings) override;

    // The built parts (tests and the game's contents read them).
    [[nodiscard]] RewardedAdButtonBase* AdButton() const { return _adButton; }
    [[nodiscard]] RewardedCancelButton* CancelButton() const { return _cancelButton; }
    [[nodiscard]] RewardedSpecialButtonBase* SpecialButton() const { return _specialButton; }
    [[nodiscard]] RewardedPopupContentBase* Content() const { return _contentItem; }
    [[nodiscard]] Engine::UI::Text* Title() const { return _title; }
    [[nodiscard]] Engine::UI::Button* BackgroundCloseButton() const { return _backgroundCloseButton; }
    [[nodiscard]] std::int32_t TriesUsed() const { return _triesUsed; }
    [[nodiscard]] const std::vector<Engine::GameObject*>& SpecialButtonObjects() const { return _specialButtonObjects; }

    // The templates each opening instantiates (the defaults of
    // RewardedPopupTemplates unless set otherwise before the first opening).
    template <typename T>
    using Template = std::function<T*(Engine::GameObject& parent)>;
    Template<RewardedPopupContentComposite> _contentTemplateComposite;
    Template<RewardedPopupContentNoAds> _contentTemplateNoAd;
    Template<RewardedPopupContentPart> _contentPartSprite;
    Template<RewardedPopupContentPart> _contentPartText;
    Template<RewardedAdButtonBase> _adButtonTemplate;
    Template<RewardedCancelButton> _cancelButtonTemplate;

protected:
    void OnInit() override;
    void ShowLogic(UI::Callback onComplete) override;
    void HideLogic(UI::Callback onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;
    void OnDestroyed() override;
    void Update() override;

private:
    // Takes the flow's item, reason and attempt, and reports the opening.
    void StartFlow();
    void BuildFrame();
    void BuildUi();
    void BuildOfferContent();
    void BuildNoAdsContent();
    void BuildButtons(bool isNoAd);
    void ConfigureBackground();
    void RunClose();

    void OnAdClicked();
    void OnTryUsed();
    void OnCancelClick();
    void OnCancelCrossClick();
    void OnAdCallback(AdState state);
    void OnRewardedAcceptedBySpecial();
    void OnRequestFromButton(SpecialButtonStateRequest request);
    void OnAborted();

    std::shared_ptr<RewardedManager> _rewardedManager;
    const RewardedItem* _rewardedItem = nullptr;
    OpenReason _openReason = OpenReason::show_popup;
    RewardedPopupVcSettings _settings;
    std::int32_t _triesUsed = 0;
    bool _forceAttempt = false;
    bool _isCompleted = false;
    bool _isNoAd = false;
    bool _isAborted = false;
    Core::Subscription _abortToken;
    int _maskRefreshFrames = -1;

    // The frame, built at creation.
    Engine::UI::Text* _title = nullptr;
    Engine::GameObject* _contentItemParent = nullptr;
    Engine::GameObject* _adButtonParent = nullptr;
    Engine::GameObject* _cancelButtonParent = nullptr;
    Engine::GameObject* _specialButtonParent = nullptr;
    RewardedCancelButton* _cancelButtonBottom = nullptr;
    Engine::UI::Button* _backgroundCloseButton = nullptr;
    // Decorations shown only with a special button.
    std::vector<Engine::GameObject*> _specialButtonObjects;
    RewardedUiConfigurator* _uiConfigurator = nullptr;
    RewardedMask* _mask = nullptr;
    RewardedPopupAnimation* _animation = nullptr;

    // Per opening.
    RewardedPopupContentBase* _contentItem = nullptr;
    RewardedAdButtonBase* _adButton = nullptr;
    RewardedCancelButton* _cancelButton = nullptr;
    RewardedSpecialButtonBase* _specialButton = nullptr;
    std::uint64_t _backgroundToken = 0;
    Core::Subscription _specialAcceptedToken, _specialRequestToken;
    // The ad answers after the video, by which time the popup may be gone.
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Ads
