/*
 * Builds the reward window and turns its button presses into calls on the reward flow. OnInit
 * makes the fixed frame and fills in the templates, Open takes hold of the flow, and ShowLogic
 * fills the frame with content and buttons for that flow's item. OnSubscribe then wires the
 * buttons, so it needs ShowLogic's work done first. Answers to a video come back through
 * OnAdCallback, which either closes the popup or hands the buttons back for another attempt.
 * Closing goes through the CloseAction of the settings, and HideLogic reports the end unless the
 * flow was aborted.
 */
#include "sdk/ads/popup/rewarded_popup_vc.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ads/popup/rewarded_buttons.h"
#include "sdk/ads/popup/rewarded_contents.h"
#include "sdk/ads/popup/rewarded_layout.h"
#include "sdk/ads/popup/rewarded_popup_animation.h"
#include "sdk/ads/popup/rewarded_popup_parts.h"
#include "sdk/ads/rewarded/rewarded_manager.h"

namespace Quillfern::Ads {

using Engine::GameObject;
using Engine::UI::RectTransform;

namespace {

// The cast is unchecked: pass only objects whose transform is a RectTransform.
RectTransform& RectOf(GameObject& o) {
    return static_cast<RectTransform&>(o.GetTransform());
}

// Gives null for a name that isn't registered, for an empty factory and for a factory that makes
// nothing. Content, ad button and cancel button then fall back to the default template; a special
// button is simply left out.
template <typename T>
T* Find(const std::map<std::string, std::function<T*(GameObject&)>>& map, const std::string& name, GameObject& parent) {
    auto it = map.find(name);
    return it == map.end() || !it->second ? nullptr : it->second(parent);
}

// Anchors on opposite corners with zero offsets make the component fill its parent and follow the
// parent's later size changes.
void Stretch(Engine::Component& c) {
    auto& rt = static_cast<RectTransform&>(c.GetTransform());
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
}

}  // namespace

// --- frame ------------------------------------------------------------------------

void RewardedPopupVc::BuildFrame() {
    // Runs once from OnInit and creates what every opening shares. The pointers kept here are
    // filled or toggled later, so this must come before BuildUi.
    auto& self = GetGameObject();
    Stretch(*this);
    auto& background = StretchedChild("Background", self);
    // Background and content get separate canvas groups because the animation is handed each of
    // them on its own.
    auto backgroundGroup = background.AddComponent<Engine::UI::CanvasGroup>();
    auto mask = background.AddComponent<RewardedMask>();
    auto part = [&](const char* name, GameObject& parent) -> RectTransform* {
        auto& o = StretchedChild(name, parent);
        o.AddComponent<Engine::UI::Image>()->SetColor(RewardedThemeColor("rw_background_transparent"));
        return &RectOf(o);
    };
    mask->_fullRect = &RectOf(background);
    mask->_topPart = part("Top", background);
    mask->_bottomPart = part("Bottom", background);
    auto& hole = StretchedChild("Mask", background);
    mask->_maskImagePart = &RectOf(hole);
    mask->_maskLeftPart = part("Left", hole);
    mask->_maskRightPart = part("Right", hole);
    // Moves the left strip's right-hand anchor to the left edge of its parent; the right strip
    // keeps the anchors it was made with.
    RectOf(*mask->_maskLeftPart->GameObjectOrNull()).SetAnchorMax({0, 1});
    _mask = mask.get();
    // Has no click handler yet: OnSubscribe adds one only for items with CloseByBackgroundClick.
    _backgroundCloseButton = background.AddComponent<Engine::UI::Button>().get();

    auto content = RectTransform::Create("Content", &self.GetTransform());
    auto& contentRt = RectOf(*content);
    contentRt.SetSizeDelta({327, 300});
    content->AddComponent<Engine::UI::Image>()->SetColor(RewardedThemeColor("rw_popup_bg"));
    auto contentGroup = content->AddComponent<Engine::UI::CanvasGroup>();
    auto& title = StretchedChild("Title", *content);
    auto& titleText = PopupText("Text", title, 22, "rw_title", true);
    // Keeps 16 units free on either side: a title area 327 wide leaves 295 for the text.
    RectOf(titleText.GetGameObject()).SetOffsetMin({16, 0});
    RectOf(titleText.GetGameObject()).SetOffsetMax({-16, 0});
    _title = &titleText;
    auto& inner = StretchedChild("Inner", *content);
    _contentItemParent = &StretchedChild("ContentParent", inner);
    std::vector<RectTransform*> slots;
    // The order matters: the slots are picked by index below (0 special, 1 ad, 2 cancel), and the
    // configurator receives the list in the same order.
    for (const char* name : {"SpecialSlot", "AdSlot", "CancelSlot"})
        slots.push_back(&RectOf(StretchedChild(name, inner)));
    _specialButtonParent = &slots[0]->GetGameObject();
    // A rule between the special button and the ad button, in the gap below the special slot.
    auto rule = RectTransform::Create("SpecialRule", &slots[0]->GetTransform());
    auto& ruleRt = RectOf(*rule);
    // With a size delta of 0 the width is 60% of the slot's, so a slot 300 wide gets a rule of
    // 180. Being 2 high and centred 5 below the slot's bottom edge, it covers the strip from 4 to
    // 6 units under the slot.
    ruleRt.SetAnchorMin({0.2f, 0});
    ruleRt.SetAnchorMax({0.8f, 0});
    ruleRt.SetPivot({0.5f, 0.5f});
    ruleRt.SetSizeDelta({0, 2});
    ruleRt.SetAnchoredPosition({0, -5});
    rule->AddComponent<Engine::UI::Image>()->SetColor(RewardedThemeColor("rw_main_disabled"));
    _specialButtonObjects.push_back(rule.get());
    _adButtonParent = &slots[1]->GetGameObject();
    _cancelButtonParent = &slots[2]->GetGameObject();

    // The corner cross that serves as cancel button in bottom popups. Anchor and pivot share the
    // top right corner, so it spans 8 to 44 units in from the right and top edges. It stays
    // inactive until BuildButtons meets a bottom item.
    auto cross = RectTransform::Create("CancelBottom", &content->GetTransform());
    auto& crossRt = RectOf(*cross);
    crossRt.SetAnchorMin({1, 1});
    crossRt.SetAnchorMax({1, 1});
    crossRt.SetPivot({1, 1});
    crossRt.SetSizeDelta({36, 36});
    crossRt.SetAnchoredPosition({-8, -8});
    cross->AddComponent<Engine::UI::Image>()->SetColor(RewardedThemeColor("rw_btn_bottom_cancel"));
    _cancelButtonBottom = cross->AddComponent<RewardedCancelButton>().get();
    _cancelButtonBottom->_button = cross->AddComponent<Engine::UI::Button>().get();
    PopupText("X", *cross, 18, "rw_title", true).SetText("x");
    cross->SetActive(false);

    auto configurator = self.AddComponent<RewardedUiConfigurator>();
    configurator->_rootRectTransform = &RectOf(self);
    configurator->_contentRectTransform = &contentRt;
    configurator->_innerContentRectTransform = &RectOf(inner);
    configurator->_titleRectTransform = &RectOf(title);
    configurator->_buttonsRectTransforms = slots;
    _uiConfigurator = configurator.get();

    // The animation is optional and must sit on this same object. Without it _animation stays null
    // and Open skips it.
    if (auto animation = self.GetComponent<RewardedPopupAnimation>()) {
        animation->_background = backgroundGroup.get();
        animation->_content = contentGroup.get();
        animation->_contentRt = &contentRt;
        animation->_fullRt = &RectOf(self);
        _animation = animation.get();
    }
}

// --- opening ----------------------------------------------------------------------

void RewardedPopupVc::OnInit() {
    BuildFrame();
    // The build methods call these factories without testing them, and calling an empty
    // std::function throws, so none may be left empty here.
    if (!_contentTemplateComposite) _contentTemplateComposite = &RewardedPopupTemplates::Composite;
    if (!_contentTemplateNoAd) _contentTemplateNoAd = &RewardedPopupTemplates::NoAds;
    if (!_contentPartSprite) _contentPartSprite = &RewardedPopupTemplates::PartSprite;
    if (!_contentPartText) _contentPartText = &RewardedPopupTemplates::PartText;
    if (!_adButtonTemplate) _adButtonTemplate = &RewardedPopupTemplates::DefaultAdButton;
    if (!_cancelButtonTemplate) _cancelButtonTemplate = &RewardedPopupTemplates::DefaultCancelButton;
}

// An expired manager leaves the popup without a flow: ShowLogic then builds nothing, OnSubscribe
// returns at the missing ad button and HideLogic reports nothing. A manager that is still there is
// held as a share, so it lives at least as long as the popup uses it.
void RewardedPopupVc::Open(const RewardedPopupVcSettings& settings) {
    _settings = settings;
    _rewardedManager = settings.Manager.lock();
    if (_rewardedManager) StartFlow();
    if (_animation && _rewardedItem) _animation->SetIsBottom(_rewardedItem->IsBottomPopup);
}

void RewardedPopupVc::StartFlow() {
    _rewardedItem = _rewardedManager->GetRewardedItem();
    _openReason = _rewardedManager->Reason;
    _forceAttempt = _rewardedManager->NeedForceAttempt();
    _isNoAd = _openReason == OpenReason::no_ads;
    // A popup opened because no video was there starts with one failed try. With FreeAfter 2, a
    // single further failure then earns the reward.
    _triesUsed = _isNoAd ? 1 : 0;
    _isCompleted = false;
    _rewardedManager->SendAnalyticsPopupOpen();
}

void RewardedPopupVc::ShowLogic(UI::Callback onComplete) {
    _isAborted = false;
    if (_rewardedManager && _rewardedItem) {
        // Built before the base class shows the window, so the content and buttons exist by then.
        BuildUi();
        auto* self = this;
        // The handler holds a bare pointer to this popup, so the token has to be reset before the
        // popup is gone; HideLogic and OnDestroyed both do so.
        _abortToken = _rewardedManager->OnAborted.Subscribe([self] { self->OnAborted(); });
    }
    PopupWindow::ShowLogic(std::move(onComplete));
    if (_rewardedManager) _rewardedManager->InvokePopupShown();
}

// The height step comes last because it depends on the others: the title's preferred height needs
// the text set by the content builder, and whether there is a special button is known only after
// BuildButtons.
void RewardedPopupVc::BuildUi() {
    const bool bottom = _rewardedItem->IsBottomPopup;
    _uiConfigurator->ConfigureWidth(bottom);
    ConfigureBackground();
    if (_settings.OverrideSorting) ApplySorting(true, _settings.SortingOrder);
    if (_isNoAd) {
        BuildNoAdsContent();
    } else {
        BuildOfferContent();
    }
    BuildButtons(_isNoAd);
    _title->GetGameObject().SetActive(_settings.IsTitleEnabled);
    _uiConfigurator->ConfigureHeight(*_contentItem, _specialButton != nullptr, _title->PreferredHeight(),
                                     _settings.IsTitleEnabled, bottom);
}

void RewardedPopupVc::BuildOfferContent() {
    const auto& item = *_rewardedItem;
    RewardedPopupContentBase* custom = nullptr;
    if (item.IsCustomContent && !item.CustomContent.empty()) {
        // A custom name without a usable factory leaves null, and the item falls back to the
        // composite content below.
        custom = Find(RewardedPopupTemplates::Contents(), item.CustomContent, *_contentItemParent);
    }
    if (custom) {
        custom->IsBottomPopup = item.IsBottomPopup;
        custom->Setup(item, *_rewardedManager);
        _contentItem = custom;
    } else {
        auto* composite = _contentTemplateComposite(*_contentItemParent);
        composite->IsBottomPopup = item.IsBottomPopup;
        std::vector<RewardedPopupContentPart*> parts;
        // A part factory may return null; that part is then left out of the list.
        auto add = [&](const Template<RewardedPopupContentPart>& part) {
            if (auto* made = part(composite->GetGameObject())) parts.push_back(made);
        };
        if (item.IsGraphicPopup) add(_contentPartSprite);
        // A popup without a picture shows its description as soon as it has a key, even with
        // WithDescription off. One with a picture needs WithDescription, or the key alone has no
        // effect.
        if (item.WithDescription || (!item.IsGraphicPopup && !item.DescriptionLocalizationKey.empty())) {
            add(_contentPartText);
        }
        composite->Setup(item, *_rewardedManager, parts);
        _contentItem = composite;
    }
    _title->SetText(_rewardedManager->GetTextLocalized(item.TitleKey));
}

// The item's custom content and its own title key play no part in this variant.
void RewardedPopupVc::BuildNoAdsContent() {
    auto* content = _contentTemplateNoAd(*_contentItemParent);
    content->IsBottomPopup = _rewardedItem->IsBottomPopup;
    content->Setup(*_rewardedItem, *_rewardedManager);
    _contentItem = content;
    _title->SetText(_rewardedManager->GetTextLocalized(RewardedLocalizationKeys::noads_title));
}

void RewardedPopupVc::BuildButtons(bool isNoAd) {
    const auto& item = *_rewardedItem;
    RewardedAdButtonBase* ad = nullptr;
    if (item.IsCustomAdButton && !item.CustomOkAdButton.empty()) {
        ad = Find(RewardedPopupTemplates::AdButtons(), item.CustomOkAdButton, *_adButtonParent);
    }
    _adButton = ad ? ad : _adButtonTemplate(*_adButtonParent);
    Stretch(*_adButton);
    // A bottom popup uses the cross from the frame and hides the cancel slot, so a custom cancel
    // button is ignored there.
    if (item.IsBottomPopup) {
        _cancelButtonBottom->GetGameObject().SetActive(true);
        _cancelButton = _cancelButtonBottom;
        _cancelButtonParent->SetActive(false);
    } else {
        _cancelButtonBottom->GetGameObject().SetActive(false);
        RewardedCancelButton* cancel = nullptr;
        if (item.IsCustomCancelButton && !item.CustomCancelButton.empty()) {
            cancel = Find(RewardedPopupTemplates::CancelButtons(), item.CustomCancelButton, *_cancelButtonParent);
        }
        _cancelButton = cancel ? cancel : _cancelButtonTemplate(*_cancelButtonParent);
        Stretch(*_cancelButton);
    }
    _adButton->Show(isNoAd, _forceAttempt, item, *_rewardedManager);
    _cancelButton->Show(isNoAd, item, *_rewardedManager, item.IsBottomPopup);
    // Either an empty name or an unknown one gives null, which switches off the slot and its
    // decorations below.
    _specialButton = item.SpecialButton.empty()
                         ? nullptr
                         : Find(RewardedPopupTemplates::SpecialButtons(), item.SpecialButton, *_specialButtonParent);
    _specialButtonParent->SetActive(_specialButton != nullptr);
    for (auto* decoration : _specialButtonObjects) decoration->SetActive(_specialButton != nullptr);
    if (_specialButton) {
        Stretch(*_specialButton);
        auto* self = this;
        // Subscribed before Show, so a request raised while the button is being shown already
        // reaches the popup. The handlers use the ad and cancel buttons, both set above.
        _specialAcceptedToken =
            _specialButton->RewardedAccepted.Subscribe([self] { self->OnRewardedAcceptedBySpecial(); });
        _specialRequestToken = _specialButton->RequestFromButton.Subscribe(
            [self](SpecialButtonStateRequest r) { self->OnRequestFromButton(r); });
        _specialButton->Show(isNoAd, item, *_rewardedManager);
    }
}

void RewardedPopupVc::OnSubscribe() {
    // No ad button means no flow was opened, so there is nothing to wire.
    if (!_adButton) return;
    _adButton->Subscribe([this] { OnAdClicked(); }, [this] { OnTryUsed(); });
    _cancelButton->Subscribe([this] { OnCancelClick(); }, [this] { OnCancelCrossClick(); });
    if (_specialButton) _specialButton->OnSubscribe();
    // Must follow Subscribe, since the automatic click relies on the callbacks registered there.
    if (_isNoAd && _forceAttempt) _adButton->AutomaticClick();
    // The zero test keeps a repeated subscribe from adding a second handler; OnUnsubscribe sets
    // the token back to 0.
    if (_rewardedItem->CloseByBackgroundClick && _backgroundToken == 0) {
        _backgroundToken = _backgroundCloseButton->onClick.Add([this] { OnCancelClick(); });
    }
    OnBackKey(_settings.BackAction);
}

void RewardedPopupVc::OnUnsubscribe() {
    // The null checks cover a popup that was opened without a flow and so never built its buttons.
    if (_adButton) _adButton->Unsubscribe();
    if (_cancelButton) _cancelButton->Unsubscribe();
    if (_specialButton) _specialButton->OnUnsubscribe();
    if (_backgroundToken != 0) _backgroundCloseButton->onClick.Remove(_backgroundToken);
    _backgroundToken = 0;
}

// --- mask -----------------------------------------------------------------------

void RewardedPopupVc::ConfigureBackground() {
    // Updates the mask at once and again on the third Update from now. Only a bottom popup with a
    // getter can have a target; otherwise the mask is told there is none. A new call, such as
    // after a rotation, starts the count afresh.
    _maskRefreshFrames = -1;
    const bool bottom = _rewardedItem && _rewardedItem->IsBottomPopup;
    auto* target = bottom && _settings.MaskTargetGetter ? _settings.MaskTargetGetter() : nullptr;
    _mask->UpdateBackground(target != nullptr, target);
    _maskRefreshFrames = 3;
}

void RewardedPopupVc::Update() {
    if (_maskRefreshFrames < 0) return;
    // From 3 the counter goes to 2, then 1, then 0. The update at 0 asks the getter anew, so a
    // target that moved or changed is picked up, and -1 then idles this method.
    if (--_maskRefreshFrames > 0) return;
    _maskRefreshFrames = -1;
    const bool bottom = _rewardedItem && _rewardedItem->IsBottomPopup;
    auto* target = bottom && _settings.MaskTargetGetter ? _settings.MaskTargetGetter() : nullptr;
    _mask->UpdateBackground(target != nullptr, target);
}

void RewardedPopupVc::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    PopupWindow::OnOrientationChanged(orientation);
    if (_rewardedItem) ConfigureBackground();
}

// --- handlers -------------------------------------------------------------------

void RewardedPopupVc::RunClose() {
    // Calls a local copy, because closing may destroy the popup and the settings that hold the
    // action. Callers make this their last step for the same reason.
    if (auto close = _settings.CloseAction) close();
}

// The other buttons are locked while the video is requested; OnAdCallback frees them again if it
// ends without a reward. The callback is wrapped by _lifetime because it uses this popup.
void RewardedPopupVc::OnAdClicked() {
    if (_specialButton) _specialButton->SetLockState(true);
    _cancelButton->SetInteractable(false);
    _rewardedManager->ShowReward(true, _lifetime.Guard([this](AdState s) { OnAdCallback(s); }),
                                 _settings.OverrideSorting, _settings.SortingOrder);
}

// Counts a failed try and grants the reward once FreeAfter is reached; -1 turns this off. With
// FreeAfter 2 an offer popup goes 0, 1 (try again), 2 (grant), while a no-video popup starts at 1
// and grants on its first failure here.
void RewardedPopupVc::OnTryUsed() {
    ++_triesUsed;
    const auto freeAfter = _rewardedItem->FreeAfter;
    if (freeAfter == -1 || _triesUsed < freeAfter) {
        _adButton->UnlockAndSetActual();
        return;
    }
    _rewardedManager->GrantFreeAfter();
    RunClose();
}

// Locks every way to act before closing, so a click while the window hides can neither start a
// video nor close it twice.
void RewardedPopupVc::OnCancelClick() {
    _adButton->Lock();
    _cancelButton->SetInteractable(false);
    _backgroundCloseButton->SetInteractable(false);
    if (_specialButton) _specialButton->SetLockState(true);
    RunClose();
}

// Locks and closes nothing itself; what the cross does is up to the settings.
void RewardedPopupVc::OnCancelCrossClick() {
    if (auto cross = _settings.ClickCrossAction) cross();
}

void RewardedPopupVc::OnAdCallback(AdState state) {
    // After an abort the popup is already closing, and a late answer must not unlock its buttons.
    if (IsDestroyed() || _isAborted) return;
    switch (state) {
        case AdState::shown:
            _adButton->LockAndSetStub();
            return;
        case AdState::completed:
            // Only noted here: the popup closes on the closed answer, once the video is out of the
            // way.
            _isCompleted = true;
            return;
        case AdState::closed:
            // A finished video ends the popup. In the no-video variant a video closed early ends
            // it too; an offer falls through and gets its buttons back.
            if (_isCompleted || _isNoAd) {
                RunClose();
                return;
            }
            [[fallthrough]];
        case AdState::noads:
            _cancelButton->SetInteractable(true);
            _adButton->UnlockAndSetActual();
            if (_specialButton) _specialButton->SetLockState(false);
            return;
        default:
            return;
    }
}

// The special button's video answers through the same handler as the ad button's, so both end the
// popup by the same rules.
void RewardedPopupVc::OnRewardedAcceptedBySpecial() {
    _adButton->Lock();
    _cancelButton->SetInteractable(false);
    _rewardedManager->ShowBySpecial(_lifetime.Guard([this](AdState s) { OnAdCallback(s); }));
}

void RewardedPopupVc::OnRequestFromButton(SpecialButtonStateRequest request) {
    if (request.needLockAdsButton) {
        _adButton->Lock();
    } else {
        _adButton->UnlockAndSetActual();
    }
    // The request says what to lock, hence the negation. The cancel button is set on both paths.
    _cancelButton->SetInteractable(!request.needLockCancelButton);
}

void RewardedPopupVc::OnAborted() {
    // Set before the rest, since HideLogic reads it to stay silent and OnAdCallback to ignore
    // answers that arrive from now on.
    _isAborted = true;
    if (_adButton) _adButton->Abort();
    if (_specialButton) _specialButton->Cancel();
    RunClose();
}

// --- closing --------------------------------------------------------------------

void RewardedPopupVc::HideLogic(UI::Callback onComplete) {
    PopupWindow::HideLogic(std::move(onComplete));
    if (!_rewardedManager) return;
    _abortToken.Reset();
    if (_isAborted) return;  // an aborted request reports nothing more
    // Callers hear ClosedPopup before FinallyDone, and FinallyDone is the popup's last report.
    _rewardedManager->InvokeClosedPopup();
    _rewardedManager->InvokeFinallyDone();
}

void RewardedPopupVc::OnDestroyed() {
    // Covers a popup destroyed without being hidden, whose abort handler would otherwise still
    // point at it.
    _abortToken.Reset();
    _maskRefreshFrames = -1;
    PopupWindow::OnDestroyed();
}

}  // namespace Quillfern::Ads
