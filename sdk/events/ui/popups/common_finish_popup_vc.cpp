/*
 * Fills and sizes the popup for a finished event. OnInit finds the parts, Open stores the
 * settings, reports the screen and sets the width, and ShowLogic then measures the texts, copies
 * in the content and timer line, and gives all heights to the scaler. The settings stay stored,
 * because the button and AfterHide take their callbacks and analytics values from them.
 */
#include "sdk/events/ui/popups/common_finish_popup_vc.h"

#include "engine/core/game_object.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {

using Engine::UI::Axis;

void CommonFinishPopupTimer::Bind() {
    // A found title text marks the line as bound, so later calls skip the search.
    if (_title.Text) return;
    _title = FindTextPair(*this, "Title");
    _icon = UI::FindRect(*this, "Icon");
}

float CommonFinishPopupTimer::SetText(const std::string& text) {
    Bind();
    if (!_title.Text) return _minHeight;
    _title.Text->SetText(text);
    _title.StartFont();
    // Short texts still take _minHeight, so with the default a text 18 high answers 24.
    const float height = std::max(_title.Text->PreferredHeight(), _minHeight);
    const float w = _title.Text->PreferredWidth();
    const float i = _icon != nullptr ? _icon->GetRect().width : 0;
    // Left end of the icon, gap and text as one line centred on 0. With text 100, icon 16 and gap
    // 8 the line is 124 wide: x0 is -62, the icon's middle -54 and the text's middle 12, so the
    // text ends at 62.
    const float x0 = -(w + i + _space) / 2;
    if (_icon != nullptr) _icon->SetAnchoredPosition({x0 + i / 2, _icon->AnchoredPosition().y});
    if (auto* rt = dynamic_cast<Engine::UI::RectTransform*>(&_title.Text->GetTransform())) {
        rt->SetAnchoredPosition({x0 + i + _space + w / 2, rt->AnchoredPosition().y});
        rt->SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    }
    return height;
}

std::string CommonFinishPopupVc::ScreenId() const {
    // Before Open there are no settings, and the default id is answered.
    return _settings && _settings->ScreenId ? *_settings->ScreenId : DefaultScreenId;
}

void CommonFinishPopupVc::OnInit() {
    _title = FindPair("Title");
    _text = FindPair("Text");
    _button = UI::FindPart<Engine::UI::Button>(*this, "Button");
    if (auto* label = UI::FindObject(*this, "Label")) _buttonText = label->GetComponent<Engine::UI::Text>().get();
    _scaler = GetComponent<CommonFinishPopupScaler>().get();
    // The scaler's rectangles stay null until this runs, and Open already needs the popup's to set
    // the width.
    if (_scaler != nullptr) _scaler->Bind(*this);
    _contentHolder = UI::FindRect(*this, "ContentHolder");
    _timerHolder = UI::FindRect(*this, "TimerHolder");
    _timerTemplate = UI::FindPart<CommonFinishPopupTimer>(*this, "TimerLineTemplate");
}

std::string CommonFinishPopupVc::AnalyticsScreenName() const {
    // Needs _settings: Open stores them before calling this, and OnButton checks for them first.
    return AnalyticsScreen(_settings->ScreenId, _settings->AddTimerElapsed ? "g_event_time_over" : "g_event_win");
}

void CommonFinishPopupVc::Open(const CommonFinishPopupSettings& settings) {
    _settings = settings;
    OpenSteps(settings, AnalyticsScreenName(), settings.OpenPlacement, _scaler);
    RunAction(settings.OnOpen);
}

void CommonFinishPopupVc::ShowLogic(UI::Callback onComplete) {
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    // Texts, content and height all come from the settings, so a popup shown before Open stays
    // unfilled.
    if (!_settings) return;
    const float title = Measure(_title, _settings->LocalizedTitle);
    const float text = Measure(_text, _settings->LocalizedText);
    const float content =
        ShowContent(_content, _settings->PopupContentTemplate, _contentHolder, _settings->AnalyticsEventMeta.EventId);
    float timer = 0;
    if (_settings->AddTimerElapsed && _timerTemplate != nullptr) {
        // The template is inactive, so its copy has to be switched on before it shows.
        auto copy = Engine::Instantiate(_timerTemplate->GetGameObject(), _timerHolder);
        copy->SetActive(true);
        _timer = copy->GetComponent<CommonFinishPopupTimer>();
        timer = _timer->SetText(_settings->LocalizedTimer);
    }
    if (_buttonText != nullptr) _buttonText->SetText(_settings->LocalizedButton);
    // Runs once every height is known, since each element's position depends on the heights above
    // it.
    if (_scaler != nullptr) _scaler->ConfigureHeight(title, content, text, _settings->AddTimerElapsed, timer);
    FixArabic(_title);
    FixArabic(_text);
}

void CommonFinishPopupVc::OnSubscribe() {
    OnClose(_button, [this] { OnButton(); });
}

void CommonFinishPopupVc::OnButton() {
    if (!_settings) return;
    // The action is reported first, then the caller's callback runs, and the step back comes last,
    // so the callback runs before this popup is asked to close.
    ActAndGoBack(_settings->AnalyticsEventMeta, AnalyticsScreenName(), "ok", _settings->Segment, _settings->Additions,
                 _settings->OnButtonPressed);
}

void CommonFinishPopupVc::AfterHide() {
    // Does nothing when another popup merely covers this one, so OnClosed waits for the real
    // close.
    if (_settings) ReportRealClose(_settings->OnClosed, _content.get());
    CommonEventCorePopupVcBase::AfterHide();
}

}  // namespace Quillfern::Events::Core
