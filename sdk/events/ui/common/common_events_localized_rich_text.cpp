/*
 * Binds a text view to a translation key of one event and keeps it current as the language
 * changes. PreInitialize finds the services and parts, Initialize stores the event's ids, and from
 * then on every trigger goes through UpdateLocalization. OnEnable subscribes to language changes
 * and OnDisable drops the subscription, so changes are missed while the text is disabled and made
 * up for on the next enable.
 */
#include "sdk/events/ui/common/common_events_localized_rich_text.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/events/ui/common/events_root_services.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/rich_text.h"

namespace Quillfern::Events::Core {

// Event ids, state flags, the subscription and any waiting fix stay behind, so a copy has to be
// initialized itself.
CommonEventsLocalizedRichText::CommonEventsLocalizedRichText(const CommonEventsLocalizedRichText& other)
    : Engine::Behaviour(other),
      _key(other._key),
      _needFixLinesOrder(other._needFixLinesOrder),
      _useFrameDelayToFixLinesOrder(other._useFrameDelayToFixLinesOrder) {}

void CommonEventsLocalizedRichText::PreInitialize() {
    if (IsPreInitialized) return;
    IsPreInitialized = true;
    if (!EventsLocalization) EventsLocalization = RootEventTexts();
    if (!_textField) _textField = GetComponent<Localization::IRichText>();
    if (!_rectTransform) _rectTransform = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
}

void CommonEventsLocalizedRichText::OnEnable() {
    auto* localization = Localization::LocalizationControllerBase::Instance();
    if (!localization) return;
    Engine::Handle<CommonEventsLocalizedRichText> self(*this);
    _languageToken = localization->OnLanguageChange().Subscribe([self] {
        if (auto text = self.Get()) text->UpdateLocalization();
    });
    // _lastLanguage is the language of the last localization, so a difference here means that a
    // change was missed.
    if (IsInitialized && localization->GetActual() != _lastLanguage) UpdateLocalization();
}

void CommonEventsLocalizedRichText::Initialize(std::uint32_t eventType, std::uint32_t eventId) {
    if (IsInitialized) return;
    // Initialize may come before Awake; the flag inside makes the later call do nothing.
    PreInitialize();
    EventType = eventType;
    EventId = eventId;
    IsInitialized = true;
    UpdateLocalization();
}

void CommonEventsLocalizedRichText::SetNewKey(const std::string& key) {
    if (key == _key) return;
    _key = key;
    if (IsInitialized) UpdateLocalization();
}

void CommonEventsLocalizedRichText::ManualUpdateLocalization() {
    if (IsInitialized) UpdateLocalization();
}

void CommonEventsLocalizedRichText::UpdateLocalization() {
    // This exit comes before the language is recorded and before Changed is raised.
    if (!IsInitialized || !_textField) return;
    auto* localization = Localization::LocalizationControllerBase::Instance();
    _lastLanguage = localization ? localization->GetActual() : std::string();
    std::optional<std::string> text;
    if (EventsLocalization) text = EventsLocalization->GetTranslation(_key, EventType, EventId, true, true);
    _textField->SetText(text.value_or(std::string()));
    // A fix still waiting belongs to the previous text, so it is dropped before a new one may be
    // scheduled.
    StopDelayedFix();
    if (localization && localization->IsArabic() && _needFixLinesOrder) {
        if (_useFrameDelayToFixLinesOrder) {
            if (auto host = Quillfern::Core::RoutineManager::Instance()) {
                FrameDelayedRoutine = host->StartCor(DelayedFixLinesRoutine(shared_from_this()));
            }
        } else {
            FixLinesOrder();
        }
    }
    InvokeChanged();
}

void CommonEventsLocalizedRichText::FixLinesOrder() {
    if (!_textField) return;
    // The lines have to be laid out for the new text before they can be reordered.
    _textField->ForceMeshUpdate();
    Localization::RichTextExt::FixArabicLines(*_textField, true);
}

// The object may be destroyed during the wait, so members are used only once the weak pointer has
// been locked. Holding a shared pointer across the frame would keep the object alive instead.
Engine::Routine CommonEventsLocalizedRichText::DelayedFixLinesRoutine(std::weak_ptr<Engine::Object> self) {
    co_await Engine::Wait::NextFrame();
    auto live = self.lock();
    if (!live || live->IsDestroyed()) co_return;
    // Cleared first, so the handle no longer refers to this routine while the fix runs.
    FrameDelayedRoutine = {};
    FixLinesOrder();
}

void CommonEventsLocalizedRichText::StopDelayedFix() {
    if (FrameDelayedRoutine.IsRunning()) FrameDelayedRoutine.Stop();
    FrameDelayedRoutine = {};
}

void CommonEventsLocalizedRichText::OnDestroyed() {
    StopDelayedFix();
    _languageToken.Reset();
}

}  // namespace Quillfern::Events::Core
