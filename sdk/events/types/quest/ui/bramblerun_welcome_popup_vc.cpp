/*
 * Runs the welcome popup from opening to closing. Open stores the settings that the later steps
 * read, and ShowLogic measures the texts, copies the event's picture, has the scaler lay
 * everything out and starts the countdown. OnSubscribe connects the buttons, the escape key and
 * the opener's notices, and OnUnsubscribe takes them off again. The popup leaves through a button,
 * the escape key or the check of the termination time, and AfterHide passes on the close callback.
 */
#include "sdk/events/types/quest/ui/bramblerun_welcome_popup_vc.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "sdk/core/q_time.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/types/quest/data/bramblerun_constants.h"
#include "sdk/events/ui/common/events_root_services.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunLocalizedLabel::LocalizeAll(Engine::GameObject& root, std::uint32_t eventId) {
    auto* texts = Core::RootEventTexts();
    // Inactive objects are included, so labels that are hidden now already have their text when
    // they are shown later.
    for (const auto& label : root.GetComponentsInChildren<BramblerunLocalizedLabel>(Engine::IncludeInactive::Yes)) {
        auto text = label->GetComponent<Engine::UI::Text>();
        if (text == nullptr) continue;
        // Without a source of texts or a translation the label is emptied, so neither the key nor
        // the template's placeholder stays on screen.
        const auto value = texts != nullptr
                               ? texts->GetTranslation(label->Key, Constants::Common::EventTypeId, eventId, false, true)
                               : std::nullopt;
        text->SetText(value.value_or(""));
    }
}

void BramblerunWelcomePopupContent::Bind() {
    if (_bound) return;
    // Set before the lookup, so a part that is missing is searched for once and not on every call.
    // Both getters go through Bind, so either may be called first.
    _bound = true;
    _brambleSpriteRt = UI::FindRect(*this, "BrambleSprite");
    _wavesRootRt = UI::FindRect(*this, "WavesRoot");
}

Engine::UI::RectTransform* BramblerunWelcomePopupContent::BrambleSpriteRt() {
    Bind();
    return _brambleSpriteRt;
}

Engine::UI::RectTransform* BramblerunWelcomePopupContent::WavesRootRt() {
    Bind();
    return _wavesRootRt;
}

void BramblerunWelcomePopupContent::SetSiblingIndex(int index) {
    // A negative index is raised to 0 first; cast directly to the unsigned type, -1 would become a
    // huge position.
    GetTransform().SetSiblingIndex(static_cast<std::size_t>(std::max(index, 0)));
}

std::string BramblerunWelcomePopupVc::ScreenId() const {
    // Before Open there are no settings, and the default id is used.
    return _settings ? _settings->ScreenId : DefaultScreenId;
}

void BramblerunWelcomePopupVc::OnInit() {
    _title = FindPair("Title");
    _text = FindPair("Text");
    _buttonToEvent = UI::FindPart<Engine::UI::Button>(*this, "ButtonToEvent");
    _buttonContinue = UI::FindPart<Engine::UI::Button>(*this, "ButtonContinue");
    _scaler = GetComponent<BramblerunWelcomePopupScaler>().get();
    // Binding here, once the popup's parts exist, lets ShowLogic call ConfigureHeight without
    // looking anything up.
    if (_scaler != nullptr) _scaler->Bind(*this);
    _contentRoot = UI::FindRect(*this, "ContentHolder");
    _timer = UI::FindPart<Core::CommonUiTimer>(*this, "Timer");
    if (_timer != nullptr) {
        // The copy's own parts, not the template's.
        if (auto* root = UI::FindRect(*this, "Timer")) _timer->_root = Engine::Handle<Engine::UI::RectTransform>(*root);
        _timer->_text = Core::FindTextPair(*this, "TimerText");
        _timer->_textRt = UI::FindRect(*this, "TimerText");
    }
}

void BramblerunWelcomePopupVc::Open(const BramblerunWelcomePopupSettings& settings) {
    // Has to come first, because ScreenId() in the next call reads _settings and would otherwise
    // return the default or the id of an earlier opening.
    _settings = settings;
    OpenSteps(settings, ScreenId(), settings.OpenPlacement, _scaler);
    if (_timer != nullptr)
        _timer->Initialize(Constants::Common::EventTypeId, settings.AnalyticsEventMeta.EventId, "um_bramble_timer_d",
                           "um_bramble_timer_h", "um_bramble_timer_m", "um_bramble_timer_s", nullptr);
    BramblerunLocalizedLabel::LocalizeAll(GetGameObject(), settings.AnalyticsEventMeta.EventId);
    // Runs last, when the captions are already filled in.
    if (settings.OnOpen) settings.OnOpen();
}

void BramblerunWelcomePopupVc::ShowLogic(UI::Callback onComplete) {
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    if (!_settings) return;
    // Both heights are needed before the scaler runs, since the title's height moves everything
    // below it and the body's height goes into the popup's total.
    const float title = Measure(_title, _settings->LocalizedTitle);
    const float text = Measure(_text, _settings->LocalizedText);
    _content = MakeCopy(_settings->BrambleContent, _contentRoot);
    // The copy becomes the first child of its holder, ahead of whatever else is in there.
    if (_content != nullptr) _content->SetSiblingIndex(0);
    // The content is optional: without it null goes to the scaler, which skips the picture and the
    // waves and still places the rest.
    if (_scaler != nullptr)
        _scaler->ConfigureHeight(_content ? _content->BrambleSpriteRt() : nullptr,
                                 _content ? _content->WavesRootRt() : nullptr, title, text);
    if (_timer != nullptr) _timer->StartTimer(_settings->FinishDateTime, true);
    FixArabic(_title);
    FixArabic(_text);
}

void BramblerunWelcomePopupVc::HideLogic(UI::Callback onComplete) {
    if (_timer != nullptr) _timer->StopTimer(false);
    CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

void BramblerunWelcomePopupVc::AfterHide() {
    if (_timer != nullptr) _timer->StopTimer(true);
    // Without settings the popup was never opened, so there is no close to report.
    if (_settings) ReportRealClose(_settings->OnClosed, nullptr);
    CommonEventCorePopupVcBase::AfterHide();
}

void BramblerunWelcomePopupVc::OnSubscribe() {
    // The button handlers read _settings without a check. Connecting them only when settings exist
    // is what makes that valid.
    if (!_settings) return;
    _links.Add(_buttonContinue, [this] { OnButtonContinuePressed(); });
    _links.Add(_buttonToEvent, [this] { OnButtonToEventPressed(); });
    // Escape does the same as the continue button, so leaving this way is reported and runs the
    // callback too.
    if (_manager != nullptr) _manager->SetOnEscape([this] { OnButtonContinuePressed(); });
    // The flag keeps a repeated OnSubscribe from registering a second set of notices.
    if (!_isSubscribed && _settings->SubscribeCloseNotices) {
        // The handler is handed to code outside the popup, so it holds a handle and not this. If
        // the popup is gone when a notice arrives, Get() gives null and nothing happens.
        Engine::Handle<BramblerunWelcomePopupVc> self(*this);
        _notices = _settings->SubscribeCloseNotices([self] {
            if (auto popup = self.Get()) popup->ProcessorOnEventCollectionModified();
        });
        _isSubscribed = true;
    }
}

void BramblerunWelcomePopupVc::OnUnsubscribe() {
    _links.Clear();
    // The escape handler captured this, so it must be taken off the manager before the popup goes
    // away.
    if (_manager != nullptr) _manager->SetOnEscape(nullptr);
    UnsubscribeNotices();
}

void BramblerunWelcomePopupVc::OnDestroyed() {
    CommonEventCorePopupVcBase::OnDestroyed();
    // Covers a popup destroyed without OnUnsubscribe. If that has already run, the flag turns this
    // call into a no-op.
    UnsubscribeNotices();
}

void BramblerunWelcomePopupVc::UnsubscribeNotices() {
    if (!_isSubscribed) return;
    // The popup owns the subscriptions, and dropping them ends them.
    _notices.clear();
    _isSubscribed = false;
}

void BramblerunWelcomePopupVc::OnButtonContinuePressed() {
    OnButton("continue", _settings->OnContinueButtonClick);
}

void BramblerunWelcomePopupVc::OnButtonToEventPressed() {
    OnButton("to_event", _settings->OnToEventButtonClick);
}

// Only compares times when called and sets no timer of its own, so something has to trigger it.
// With the 48-hour delay, an event that finished at noon on the 1st closes the popup at the first
// check from noon on the 3rd.
void BramblerunWelcomePopupVc::CloseIfPastTermination() {
    if (!_settings || _manager == nullptr) return;
    // Both are the device's local time, as the countdown reads them.
    if (Quillfern::Core::QTime::Now() >= _settings->FinishDateTime.AddSeconds(TerminationDelaySec)) _manager->Back();
}

void BramblerunWelcomePopupVc::OnButton(const char* action, const std::function<void()>& callback) {
    // The sound is optional and is played before the action, so the click is heard ahead of the
    // callback and the closing.
    if (_settings->SoundClick) _settings->SoundClick();
    ActAndGoBack(_settings->AnalyticsEventMeta, ScreenId(), action, _settings->Segment, _settings->Additions, callback);
}

}  // namespace Quillfern::Events::Bramblerun
