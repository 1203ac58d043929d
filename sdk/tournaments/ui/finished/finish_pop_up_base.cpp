/*
 * Runs a one-button popup from opening to closing around one stored settings record. Open stores
 * the record and reports the screen, showing applies its sorting, the button reports and asks the
 * manager to go back, and hiding drops the record and schedules its close callback.
 */
#include "sdk/tournaments/ui/finished/finish_pop_up_base.h"

#include "engine/ui/controls.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_settings.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace {
using A = TournamentsAnalytics;
}  // namespace

template <typename T>
bool FinishPopUpBase<T>::IsSettingsValid() const {
    return Settings.has_value() && Settings->Tournament != nullptr;
}

template <typename T>
void FinishPopUpBase<T>::Open(const T& settings) {
    Settings = settings;
    if (IsSettingsValid())
        A::TournamentScreen(Settings->Tournament->Name, AnalyticsPopUpType(), Settings->Placement.value_or(""), -1);
}

template <typename T>
void FinishPopUpBase<T>::OnInit() {
    _actionButton = UI::FindPart<Engine::UI::Button>(*this, "ActionButton");
}

template <typename T>
void FinishPopUpBase<T>::ShowLogic(UI::Callback onComplete) {
    // Applied before the base class starts showing, so the popup appears at the right depth from
    // the start.
    if (Settings) ApplySorting(Settings->OverrideSorting, Settings->SortingOrder);
    PopupWindow::ShowLogic(std::move(onComplete));
}

template <typename T>
void FinishPopUpBase<T>::OnSubscribe() {
    OnClose(_actionButton, [this] { OnButtonPressed(); });
}

template <typename T>
void FinishPopUpBase<T>::OnButtonPressed() {
    // A record without a tournament skips the report only; the click sound and the closing still
    // happen.
    if (IsSettingsValid())
        A::TournamentScreenAction(Settings->Tournament->Name, AnalyticsPopUpType(), A::CloseAction::ok);
    if (Services().SoundClick) Services().SoundClick();
    if (_manager != nullptr) _manager->Back();
}

template <typename T>
void FinishPopUpBase<T>::AfterHide() {
    PopupWindow::AfterHide();
    std::function<void()> onClose;
    // Moved out first, because the reset below destroys the record. The record is gone before the
    // callback runs, so a callback that opens this popup again does not lose its new settings.
    if (Settings) onClose = std::move(Settings->OnClose);
    Settings.reset();
    if (!onClose) return;
    if (auto host = Core::RoutineManager::Instance()) {
        (void)Extensions::ComponentExt::DelayFrames(*host, std::move(onClose), 1);
    }
}

// The member bodies live in this source file, so another settings type needs its own instantiation
// line here to link.
template class FinishPopUpBase<TournamentUISettings>;

}  // namespace Quillfern::Tournaments
