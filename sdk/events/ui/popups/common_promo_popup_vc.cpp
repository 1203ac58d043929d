/*
 * Runs the promo popup and its gradient variant from the settings handed to Open. OnInit looks up
 * the parts, Open stores a copy of the settings and runs the common opening steps, and ShowLogic
 * fills in texts and content and sizes the popup from their heights. OnSubscribe ties the buttons
 * to OnAction, which reports the press, runs the caller's callback and goes back; AfterHide passes
 * on the close. Parts missing from a template stay null and are skipped where they are used, and
 * the show, hide and subscribe steps do without settings if Open has not stored any.
 */
#include "sdk/events/ui/popups/common_promo_popup_vc.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {

namespace {

// A missing button gives a null label, so callers test the label alone before setting its text.
Engine::UI::Text* LabelOf(Engine::UI::Button* button) {
    if (button == nullptr) return nullptr;
    return UI::FindPart<Engine::UI::Text>(*button, "Label");
}

void SetShown(Engine::UI::Button* button, bool shown) {
    if (button != nullptr) button->GetGameObject().SetActive(shown);
}

// Shared by both popups, so without a ScreenId their analytics events carry the same screen name.
constexpr const char* PromoFallbackScreen = "g_promo_popup";

}  // namespace

// ---- promo ----------------------------------------------------------------

std::string CommonPromoPopupVc::ScreenId() const {
    // Covers both a popup not opened yet and settings without an id. An empty id counts as set and
    // is returned as it is.
    return _settings && _settings->ScreenId ? *_settings->ScreenId : DefaultScreenId;
}

void CommonPromoPopupVc::OnInit() {
    _title = FindPair("Title");
    _text = FindPair("Text");
    _buttonPlay = UI::FindPart<Engine::UI::Button>(*this, "ButtonPlay");
    _buttonOk = UI::FindPart<Engine::UI::Button>(*this, "ButtonOk");
    _buttonClose = UI::FindPart<Engine::UI::Button>(*this, "ButtonClose");
    _playText = LabelOf(_buttonPlay);
    _okText = LabelOf(_buttonOk);
    _scaler = GetComponent<CommonPromoPopupScaler>().get();
    // Bound here so that the scaler has its parts before Open and ShowLogic hand it over or call
    // it.
    if (_scaler != nullptr) _scaler->Bind(*this);
    _contentHolder = UI::FindRect(*this, "ContentHolder");
    _timer = UI::FindPart<CommonUiTimer>(*this, "Timer");
    if (_timer != nullptr) {
        // The copy's own parts, not the template's.
        if (auto* root = UI::FindRect(*this, "Timer")) _timer->_root = Engine::Handle<Engine::UI::RectTransform>(*root);
        _timer->_text = FindTextPair(*this, "TimerText");
        _timer->_textRt = UI::FindRect(*this, "TimerText");
    }
}

void CommonPromoPopupVc::Open(const CommonPromoPopupSettings& settings) {
    // A copy, because the button handlers and AfterHide read the settings long after the caller's
    // object may be gone.
    _settings = settings;
    OpenSteps(settings, AnalyticsScreen(settings.ScreenId, PromoFallbackScreen), settings.OpenPlacement, _scaler);
    // Only the event, its id and the unit keys are given here; the end time follows in ShowLogic
    // with StartTimer.
    if (_timer != nullptr)
        _timer->Initialize(settings.EventType, settings.AnalyticsEventMeta.EventId, settings.LocDKey, settings.LocHKey,
                           settings.LocMKey, settings.LocSKey, nullptr);
    // Last, so the caller's callback runs once the opening steps and the timer setup are done.
    RunAction(settings.OnOpen);
}

void CommonPromoPopupVc::ShowLogic(UI::Callback onComplete) {
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    if (!_settings) return;
    // The heights of title, text and content are gathered first because ConfigureHeight needs all
    // three at once.
    const float title = Measure(_title, _settings->LocalizedTitle);
    const float text = Measure(_text, _settings->LocalizedText);
    const float content =
        ShowContent(_content, _settings->PopupContentTemplate, _contentHolder, _settings->AnalyticsEventMeta.EventId);
    if (_timer != nullptr) _timer->StartTimer(_settings->FinishDateTime, true);
    if (_playText != nullptr) _playText->SetText(_settings->LocalizedPlayButton);
    const bool close = _settings->NeedCloseButton;
    // Exactly one of ok and close is shown, and OnSubscribe makes the same choice when it wires
    // them.
    SetShown(_buttonOk, !close);
    SetShown(_buttonClose, close);
    if (!close && _okText != nullptr) _okText->SetText(_settings->LocalizedOkButton);
    // The two flags are always opposite. If the text ends 360 below the top, the popup becomes 360
    // + 106 = 466 high with the close button and 360 + 158 = 518 with ok.
    if (_scaler != nullptr) _scaler->ConfigureHeight(title, content, text, !close, close);
    // Done after the sizing, so the heights used above were measured before this pass over the
    // texts.
    FixArabic(_title);
    FixArabic(_text);
}

void CommonPromoPopupVc::HideLogic(UI::Callback onComplete) {
    // The countdown is stopped before the base starts hiding; AfterHide stops it once more with
    // the other flag value.
    if (_timer != nullptr) _timer->StopTimer(false);
    CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

void CommonPromoPopupVc::AfterHide() {
    if (_timer != nullptr) _timer->StopTimer(true);
    // AfterHide also comes when another popup merely covers this one, so OnClosed is handed over
    // to be run on a real close only, not called directly.
    if (_settings) ReportRealClose(_settings->OnClosed, _content.get());
    CommonEventCorePopupVcBase::AfterHide();
}

void CommonPromoPopupVc::OnSubscribe() {
    // The handlers below use the settings without a test of their own, so none may be wired
    // without them.
    if (!_settings) return;
    OnClick(_buttonPlay, [this] { OnAction("play", _settings->OnPlayPressed); });
    if (_settings->NeedCloseButton)
        OnClick(_buttonClose, [this] { OnAction("close", _settings->OnClosePressed); });
    else
        OnClick(_buttonOk, [this] { OnAction("ok", _settings->OnOkPressed); });
    // The back key counts as close even when the ok button is shown, so it reports "close" and
    // runs OnClosePressed.
    OnBackKey([this] { OnAction("close", _settings->OnClosePressed); });
}

// Needs stored settings. A press on play without a ScreenId reports action "play" on
// g_promo_popup, then runs OnPlayPressed, and the popup's close follows.
void CommonPromoPopupVc::OnAction(const char* action, const PopupAction& callback) {
    ActAndGoBack(_settings->AnalyticsEventMeta, AnalyticsScreen(_settings->ScreenId, PromoFallbackScreen), action,
                 _settings->Segment, _settings->Additions, callback);
}

// ---- promo with gradient --------------------------------------------------

std::string CommonPromoPopupWithGradientVc::ScreenId() const {
    return _settings && _settings->ScreenId ? *_settings->ScreenId : DefaultScreenId;
}

// This variant has neither an ok button nor a timer, but adds the gradient and the button shadow.
void CommonPromoPopupWithGradientVc::OnInit() {
    _title = FindPair("Title");
    _text = FindPair("Text");
    _buttonPlay = UI::FindPart<Engine::UI::Button>(*this, "ButtonPlay");
    _buttonClose = UI::FindPart<Engine::UI::Button>(*this, "ButtonClose");
    _playText = LabelOf(_buttonPlay);
    _buttonShadow = UI::FindPart<Engine::UI::Image>(*this, "ButtonShadow");
    _gradient = UI::FindPart<Engine::UI::Gradient>(*this, "Gradient");
    _scaler = GetComponent<CommonPromoPopupWithGradientScaler>().get();
    if (_scaler != nullptr) _scaler->Bind(*this);
    _contentHolder = UI::FindRect(*this, "ContentHolder");
}

void CommonPromoPopupWithGradientVc::Open(const CommonPromoPopupWithGradientSettings& settings) {
    // Kept as a copy for the same reason as in the promo popup: presses and the close read it
    // later.
    _settings = settings;
    OpenSteps(settings, AnalyticsScreen(settings.ScreenId, PromoFallbackScreen), settings.OpenPlacement, _scaler);
    RunAction(settings.OnOpen);
}

void CommonPromoPopupWithGradientVc::ShowLogic(UI::Callback onComplete) {
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    if (!_settings) return;
    if (_gradient != nullptr) {
        // The effect blends bottom (from) to top (to).
        _gradient->to = _settings->GradientColorTop;
        _gradient->from = _settings->GradientColorBottom;
        // The colours are plain fields of the effect, so the refresh comes once, after both are
        // set.
        _gradient->Refresh();
    }
    if (_buttonShadow != nullptr) _buttonShadow->SetColor(_settings->ButtonShadowColor);
    const float title = Measure(_title, _settings->LocalizedTitle);
    const float text = Measure(_text, _settings->LocalizedText);
    const float content =
        ShowContent(_content, _settings->PopupContentTemplate, _contentHolder, _settings->AnalyticsEventMeta.EventId);
    if (_playText != nullptr) _playText->SetText(_settings->LocalizedPlayButton);
    // No button flags here, as the buttons don't change the layout. The content comes first, so
    // its height moves both title and text down.
    if (_scaler != nullptr) _scaler->ConfigureHeight(title, content, text);
    FixArabic(_title);
    FixArabic(_text);
}

void CommonPromoPopupWithGradientVc::AfterHide() {
    // Goes before the base's AfterHide, while the content shown is still at hand to be passed
    // along.
    if (_settings) ReportRealClose(_settings->OnClosed, _content.get());
    CommonEventCorePopupVcBase::AfterHide();
}

void CommonPromoPopupWithGradientVc::OnSubscribe() {
    if (!_settings) return;
    OnClick(_buttonPlay, [this] { OnAction("play", _settings->OnPlayPressed); });
    // The only close wiring of this popup; unlike the promo popup it makes no separate OnBackKey
    // call.
    OnClose(_buttonClose, [this] { OnAction("close", _settings->OnClosePressed); });
}

void CommonPromoPopupWithGradientVc::OnAction(const char* action, const PopupAction& callback) {
    ActAndGoBack(_settings->AnalyticsEventMeta, AnalyticsScreen(_settings->ScreenId, PromoFallbackScreen), action,
                 _settings->Segment, _settings->Additions, callback);
}

}  // namespace Quillfern::Events::Core
