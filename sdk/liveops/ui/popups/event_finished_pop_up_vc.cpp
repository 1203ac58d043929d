/*
 * Shows the popup that ends an event, with texts and layout chosen by how far the player got. Open
 * comes first: it picks the texts, remembers the event's ids, reports the opening and stores the
 * settings. ShowLogic then writes the texts and has BuildLayout stack the title, finish layout,
 * timer and message, which does nothing until settings are stored. The button reports the close,
 * closes the window and runs the caller's callback. The event is marked finished from HideLogic,
 * at most once per showing.
 */
#include "sdk/liveops/ui/popups/event_finished_pop_up_vc.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/assets/screen_template.h"
#include "engine/core/game_object.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/controller/live_ops_services.h"
#include "sdk/liveops/core/event_parts/live_ops_event_resources_manager.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_sounds.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/ui/popups/live_ops_finish_layouts.h"
#include "sdk/liveops/ui/popups/live_ops_package_templates.h"
#include "sdk/liveops/ui/sizing/live_ops_popup_configurators.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {

using Localization::LiveOpsLKeys;
using Localization::LiveOpsLocalization;
using Status = EventFinishedPopUpSettings::EventFinishStatus;

namespace {

// Accepts a null text and one without the font component, so callers need not check either.
void StartFont(Engine::UI::Text* text) {
    if (!text) return;
    if (auto font = text->GetGameObject().GetComponent<Quillfern::Localization::LocalizedRichTextFont>())
        font->OnStarted();
}

// The time ran out: the timer line reads the event's countdown at zero, in the
// module's countdown format and the player's language. The text's box takes
// the text's width from its left edge, and the line's parts (the icon and the
// text) are centred together on the line again.
void ShowRunOutTime(Engine::GameObject& timer) {
    auto text = timer.GetComponentInChildren<Engine::UI::Text>();
    if (!text) return;
    // The order matters: the font is started and the text set before PreferredWidth is read,
    // because the width depends on both.
    StartFont(text.get());
    text->SetText(LiveOpsLocalization::FormatTimer(std::chrono::milliseconds::zero()));
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&text->GetTransform());
    // With different left and right anchors, SizeDelta is relative to the parent and is not the
    // width, so the sums below would not hold. Such a text keeps its box, and the line is not
    // centred again.
    if (!rect || rect->AnchorMin().x != rect->AnchorMax().x) return;
    const auto size = rect->SizeDelta();
    const float width = std::ceil(text->PreferredWidth());
    const auto at = rect->AnchoredPosition();
    // The left edge is x minus pivot times width, so x moves by the pivot's share of the growth.
    // With pivot 0.5, x 100 and a width going from 60 to 80, x becomes 110 and the left edge stays
    // at 70.
    rect->SetAnchoredPosition({at.x + (width - size.x) * rect->Pivot().x, at.y});
    rect->SetSizeDelta({width, size.y});

    // The parts anchored at the line's middle, by their left and right edges.
    std::vector<Engine::UI::RectTransform*> parts;
    float left = 0, right = 0;
    for (std::size_t i = 0; i < timer.GetTransform().ChildCount(); ++i) {
        auto* part = dynamic_cast<Engine::UI::RectTransform*>(&timer.GetTransform().GetChild(i));
        // Positions are measured from the anchor, so only parts sharing the middle anchor can be
        // compared. Inactive parts take up no room on the line and are skipped.
        if (!part || !part->GetGameObject().ActiveSelf() || part->AnchorMin().x != 0.5f || part->AnchorMax().x != 0.5f)
            continue;
        const float w = part->SizeDelta().x;
        const float from = part->AnchoredPosition().x - part->Pivot().x * w;
        // The first part sets both edges. Starting from the zeros above would wrongly stretch the
        // range to include the middle. The part is added to the list only after both tests have
        // used parts.empty().
        left = parts.empty() ? from : std::min(left, from);
        right = parts.empty() ? from + w : std::max(right, from + w);
        parts.push_back(part);
    }
    if (parts.empty()) return;
    // Parts reaching from -50 to 70 are moved by -10 and then reach from -60 to 60. All move by
    // the same amount, which keeps the gaps between them.
    const float shift = -(left + right) / 2;
    for (auto* part : parts) part->SetAnchoredPosition(part->AnchoredPosition() + Engine::Vector2{shift, 0});
}

}  // namespace

// The texts, the timer template and the configurator may be missing, and later code checks each of
// them before use. Without the configurator the texts are still set, but BuildLayout does nothing.
void EventFinishedPopUpVc::OnInit() {
    _controller = LiveOpsServicesOf(*this)->Controller;
    _activeButton = Quillfern::UI::FindPart<Engine::UI::Button>(*this, "Button");
    _titleText = Quillfern::UI::FindPart<Engine::UI::Text>(*this, "Title");
    _messageText = Quillfern::UI::FindPart<Engine::UI::Text>(*this, "Message");
    _buttonText = Quillfern::UI::FindPart<Engine::UI::Text>(*this, "Label");
    if (auto* elements = Quillfern::UI::FindObject(*this, "Elements")) _elementsParent = &elements->GetTransform();
    _timerTemplate = Quillfern::UI::FindObject(*this, "TimerTemplate");
    if (auto configurator = GetComponent<LiveOpsFinishPopupDynamicConfigurator>()) {
        _dynamicConfigurator = configurator.get();
        _dynamicConfigurator->Bind(*this);
    }
}

// An unknown status throws before any member is changed or anything is reported, so the popup
// keeps what an earlier Open stored.
void EventFinishedPopUpVc::Open(const EventFinishedPopUpSettings& settings) {
    LiveOpsLKeys title, message, button;
    switch (settings.FinishStatus) {
        case Status::All:
            title = LiveOpsLKeys::liveops_completed_title;
            message = LiveOpsLKeys::liveops_completed_text;
            button = LiveOpsLKeys::liveops_completed_button_ok;
            _screenId = std::string("all") + ScreenIdSuffix;
            break;
        // Both outcomes share the same texts and differ only in the screen id, which starts with
        // "partially" or "nothing".
        case Status::Partially:
        case Status::Nothing:
            title = LiveOpsLKeys::liveops_end_nexttime_title;
            message = LiveOpsLKeys::liveops_end_nexttime_text2;
            button = LiveOpsLKeys::liveops_end_nexttime_button;
            _screenId =
                std::string(settings.FinishStatus == Status::Partially ? "partially" : "nothing") + ScreenIdSuffix;
            break;
        default:
            throw Quillfern::Core::ArgumentOutOfRangeException("FinishStatus");
    }
    // The ids are kept so that the close report and Finish name the same event as the open report,
    // even if the controller's current event has changed by then. Without an event the id is -1
    // and the segment 0.
    const auto event = _controller ? _controller->CurrentEvent() : nullptr;
    _eventId = event ? event->Id() : -1;
    _eventName = _controller ? _controller->CurrentEventAnalyticsId() : std::string();
    _segmentId = event ? event->SegmentId() : 0;
    _windowType = settings.FinishStatus == Status::All ? PopupType::g_event_win : PopupType::g_event_time_over;
    LiveOpsAnalytics::LiveOpsPopupOpen(_eventName, _eventId, _windowType, OpenPlacement::g_startscreen, _segmentId);
    _settings = settings;
    _title = LiveOpsLocalization::GetTranslationWithFix(title);
    _message = LiveOpsLocalization::GetTranslationWithFix(message);
    _button = LiveOpsLocalization::GetTranslationWithFix(button);
}

void EventFinishedPopUpVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    // Cleared for each showing, so that a popup shown again can finish its event again.
    _isFinished = false;
    PopupWindow::ShowLogic(std::move(onComplete));
    if (_titleText) _titleText->SetText(_title);
    if (_messageText) _messageText->SetText(_message);
    if (_buttonText) _buttonText->SetText(_button);
    // Texts and fonts are both in place before BuildLayout, which works on these same text
    // objects.
    StartFont(_titleText);
    StartFont(_messageText);
    StartFont(_buttonText);
    BuildLayout();
    if (_finishLayoutInstance && _controller) _finishLayoutInstance->Show(*_controller);
}

void EventFinishedPopUpVc::BuildLayout() {
    // Returns before anything is destroyed, so an earlier showing's layout and timer stay in place
    // in this case.
    if (!_settings || !_dynamicConfigurator) return;
    const bool arabic = LiveOpsLocalization::IsArabic();
    _dynamicConfigurator->ConfigureWidth(_manager);
    // The language test comes last on purpose: ConfigureTitle has to run for every language, and
    // only the line fix is limited to Arabic. The fix is also skipped when ConfigureTitle returns
    // false.
    if (_titleText && _dynamicConfigurator->ConfigureTitle(*_titleText) && arabic)
        Quillfern::UI::FixArabicLines(_titleText);

    // A showing replaces what the previous one made.
    if (_finishLayoutObject) Engine::Destroy(*_finishLayoutObject);
    if (_timerInstance) Engine::Destroy(*_timerInstance);
    // The handles are cleared at once because the code below may not fill them again: a showing
    // with status All makes no timer, and one without finish items makes no layout.
    _finishLayoutObject.reset();
    _finishLayoutInstance.reset();
    _timerInstance.reset();

    const auto event = _controller ? _controller->CurrentEvent() : nullptr;
    auto items = event && event->Resources ? event->Resources->GetFinishPopupSettings() : nullptr;
    // Without the package's finish items (or their template) there is no main element: its space is left out.
    Engine::UI::RectTransform* main = nullptr;
    float offset = 0;
    if (items) {
        const auto& setup = items->GetTemplateAndOffset(_settings->FinishStatus, _settings->EventType);
        // Dereferencing the controller is sound here, since items can only be non-null when there
        // was a controller to give the event.
        _finishLayoutObject =
            MakePackageTemplate(*_controller, setup.Template, "EventFinishedPopUpVc.BuildLayout", _elementsParent);
        if (_finishLayoutObject) {
            // May be null when the template has no such component. The object then still takes its
            // place as the main element, and ShowLogic and HideLogic skip their calls to it.
            _finishLayoutInstance = _finishLayoutObject->GetComponent<LiveOpsFinishLayoutBase>();
            main = dynamic_cast<Engine::UI::RectTransform*>(&_finishLayoutObject->GetTransform());
            offset = setup.OffsetBefore;
        }
    }
    _dynamicConfigurator->ConfigureMainElement(main, offset);
    Engine::UI::RectTransform* timer = nullptr;
    // Only an event that was not fully completed shows the run-out timer. For All, timer stays
    // null and ConfigureTimer is told so.
    if (_settings->FinishStatus != Status::All && _timerTemplate) {
        _timerInstance = Engine::Instantiate(*_timerTemplate, _elementsParent);
        // Activated before ShowRunOutTime, which looks up the copy's text and measures it.
        _timerInstance->SetActive(true);
        timer = dynamic_cast<Engine::UI::RectTransform*>(&_timerInstance->GetTransform());
        ShowRunOutTime(*_timerInstance);
    }
    _dynamicConfigurator->ConfigureTimer(timer);
    if (_messageText) {
        _dynamicConfigurator->ConfigureMessage(*_messageText);
        if (arabic) Quillfern::UI::FixArabicLines(_messageText);
    }
    // Last, once the title, main element, timer and message have each been configured.
    _dynamicConfigurator->ConfigureTotalHeight();
}

void EventFinishedPopUpVc::OnSubscribe() {
    OnClose(_activeButton, [this] { OnActiveButtonPressed(); });
}

void EventFinishedPopUpVc::OnActiveButtonPressed() {
    LiveOpsAnalytics::LiveOpsPopupClose(_eventName, _eventId, _windowType, CloseAction::ok, _segmentId);
    LiveOpsSubControllerSounds::PlaySound(SoundPlacement::ButtonClick);
    // Copied to a local before closing, so that the call below does not depend on _settings or on
    // this popup after the window is closed.
    const auto callback = _settings ? _settings->Callback : nullptr;
    // A WindowsManager can close this popup by its type, wherever it is in the stack. Any other
    // manager can only be asked to close the topmost window. With no manager nothing is closed,
    // but the callback still runs.
    if (auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager))
        windows->Close<EventFinishedPopUpVc>(false);
    else if (_manager)
        _manager->CloseTopmost(false);
    if (callback) callback();
}

// The event is finished here and not in the button handler, so hiding the popup by another route
// finishes it too.
void EventFinishedPopUpVc::HideLogic(Quillfern::UI::Callback onComplete) {
    PopupWindow::HideLogic(std::move(onComplete));
    if (_finishLayoutInstance) _finishLayoutInstance->Hide();
    Finish();
}

void EventFinishedPopUpVc::Finish() {
    if (_isFinished) return;
    // Set before the controller is called, so a call that comes back here during SetEventFinished
    // returns at once.
    _isFinished = true;
    if (_controller) _controller->SetEventFinished(_eventId);
}

}  // namespace LiveOps
