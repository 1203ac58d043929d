/*
 * Takes one window from lookup to teardown: OnInit finds the parts, Open stores the settings,
 * ShowLogic reports the show, binds the event and sizes the popup, and HideLogic stops the
 * countdown. The settings live in an optional that Open fills and OnDestroyed empties, so
 * ShowLogic and OnOk check it before use. Timer, scaler, picture and manager may be null, and then
 * their steps are skipped.
 */
#include "sdk/events/types/quest/ui/popups/bramblerun_pause_popup_vc.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_events_themed_lists.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Bramblerun {

namespace {

// Inactive lists are included, so a part switched on later already has its theme. Initialize comes
// before SetEnabled, so a list knows its event by the time it is enabled.
template <typename TList>
void BindThemed(Engine::GameObject& root, std::uint32_t eventId) {
    for (const auto& list : root.GetComponentsInChildren<TList>(Engine::IncludeInactive::Yes)) {
        list->Initialize(Constants::Common::EventTypeId, eventId);
        list->SetEnabled(true);
    }
}

}  // namespace

void BramblerunPausePopupVc::OnInit() {
    _controller = BramblerunController::Instance();
    _title = FindPair("Title");
    _description = FindPair("Text");
    _buttonOk = UI::FindPart<Engine::UI::Button>(*this, "ButtonOk");
    _content = UI::FindPart<Engine::UI::Image>(*this, "ContentHolder");
    _timer = UI::FindPart<BramblerunPausePopupTimer>(*this, "Timer");
    _scaler = GetComponent<BramblerunPausePopupScaler>().get();
    if (_scaler != nullptr) _scaler->Bind(*this, ParentRect());
    CommonEventCorePopupVcBase::OnInit();
}

void BramblerunPausePopupVc::Open(const BramblerunPausePopupSettings& settings) {
    _settings = settings;
    ApplySorting(settings.IsOverrideOrder, settings.SortingIndex);
    // Without a picture of its own the template's stays; the event's picture shows untinted.
    if (_content != nullptr && settings.ContentSprite) {
        _content->SetSprite(settings.ContentSprite);
        _content->SetColor(Engine::Color::White());
    }
}

// Reads _settings without a check: ShowLogic calls this only after making sure that the settings
// and their event exist.
void BramblerunPausePopupVc::BindEventParts(std::uint32_t eventId) const {
    auto& root = GetGameObject();
    const auto all = Engine::IncludeInactive::Yes;
    for (const auto& font : root.GetComponentsInChildren<Localization::LocalizedRichTextFont>(all)) font->OnStarted();
    for (const auto& text : root.GetComponentsInChildren<Core::CommonEventsLocalizedRichText>(all))
        text->Initialize(Constants::Common::EventTypeId, eventId);
    if (_timer != nullptr) _timer->Initialize(_settings->Ev, _controller);
    BindThemed<Core::CommonEventsThemedColorList>(root, eventId);
    BindThemed<Core::CommonEventsThemedSpriteList>(root, eventId);
    BindThemed<Core::CommonEventsThemedStateList>(root, eventId);
}

void BramblerunPausePopupVc::ShowLogic(UI::Callback onComplete) {
    const auto* meta = _settings && _settings->Ev ? _settings->Ev->MetaData() : nullptr;
    if (meta != nullptr) BramblerunAnalytics::OnScreenShow(*meta, ScreenType::g_event_pause, _settings->Placement);
    // Runs even when the settings hold no event; the early return for that case comes only after
    // the base class has shown the window.
    if (_settings && _settings->OnShown) _settings->OnShown();
    CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
    if (!_settings || _settings->Ev == nullptr) return;
    // The order matters from here on: the width first, then the texts and their Arabic line order,
    // and the height last, since the preferred heights depend on the final text and the width it
    // wraps to.
    if (_scaler != nullptr) _scaler->ConfigureWidth();
    BindEventParts(_settings->Ev->EventId());
    FixArabic(_title);
    FixArabic(_description);
    if (_scaler != nullptr) {
        // A missing text counts as 0, so the height is then fitted to the other text alone.
        const float title = _title.Text ? _title.Text->PreferredHeight() : 0;
        const float description = _description.Text ? _description.Text->PreferredHeight() : 0;
        _scaler->ConfigureHeight(title, description);
    }
    // Has to follow BindEventParts, because the timer's OnShow returns at once until Initialize
    // has given it the event.
    if (_timer != nullptr) _timer->OnShow();
}

void BramblerunPausePopupVc::HideLogic(UI::Callback onComplete) {
    if (_timer != nullptr) _timer->OnHide();
    CommonEventCorePopupVcBase::HideLogic(std::move(onComplete));
}

void BramblerunPausePopupVc::OnSubscribe() {
    _links.Add(_buttonOk, [this] { OnOk(); });
    // The escape handler captures this and is held by the manager, so OnUnsubscribe replaces it
    // with null.
    if (_manager != nullptr) _manager->SetOnEscape([this] { OnOk(); });
}

void BramblerunPausePopupVc::OnUnsubscribe() {
    _links.Clear();
    if (_manager != nullptr) _manager->SetOnEscape(nullptr);
}

void BramblerunPausePopupVc::OnOk() {
    if (!_settings) return;
    // Going back may let the window go; keep what runs after it.
    const auto onClosed = _settings->OnClosed;
    const auto* meta = _settings->Ev ? _settings->Ev->MetaData() : nullptr;
    if (meta != nullptr) BramblerunAnalytics::OnScreenAction(*meta, ScreenType::g_event_pause, "ok");
    if (_controller != nullptr) _controller->Sounds.SoundClick();
    // The report and the click sound come before Back because they use the settings and the
    // controller; after it only the local onClosed is touched.
    if (_manager != nullptr) _manager->Back();
    if (onClosed) onClosed();
}

void BramblerunPausePopupVc::OnDestroyed() {
    _settings.reset();
    if (_content != nullptr) _content->SetSprite(nullptr);
    CommonEventCorePopupVcBase::OnDestroyed();
}

}  // namespace Quillfern::Events::Bramblerun
