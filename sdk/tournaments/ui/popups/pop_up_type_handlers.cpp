/*
 * Decides which popup is due for a tournament, fills its settings and opens it through the screens
 * or the windows manager. A false result means that no popup was opened and that onClosed will not
 * run. The end-of-tournament flow is a chain of close callbacks: medals lead to avatars, then to
 * the module's award step, then to the caller's onClosed. The callbacks of that flow hold a weak
 * token of their handler and do nothing once it has expired.
 */
#include "sdk/tournaments/ui/popups/pop_up_type_handlers.h"

#include <algorithm>

#include "sdk/native/support/quill_zendesk.h"
#include "sdk/tournaments/backend/app_info_provider.h"
#include "sdk/tournaments/integration/i_tournaments_sounds_adapter.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data.h"
#include "sdk/tournaments/ui/popups/i_tournaments_screens.h"
#include "sdk/tournaments/ui/popups/i_tournaments_ui_module.h"
#include "sdk/ui/standard/quill_popup.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Tournaments {

namespace {

// Keeps the order of the items and drops zeros and repeats: 5, 0, 7, 5 gives 5, 7. The repeat
// check searches the ids kept so far, so its cost grows with the square of the list, which suits
// short lists.
template <typename T, typename Id>
std::vector<std::uint32_t> FirstNonZero(const std::vector<T>& items, Id id) {
    std::vector<std::uint32_t> ids;
    for (const auto& item : items) {
        const std::uint32_t value = id(item);
        if (value != 0 && std::find(ids.begin(), ids.end(), value) == ids.end()) ids.push_back(value);
    }
    return ids;
}

// Fills the fields that the medals and avatars settings have in common. Pages gets one entry per
// award, each pointing to the same template, and a null template gives null entries. Without a top
// window the placement keeps its default.
template <typename TSettings>
void FillAwardsSettings(TSettings& settings, const std::shared_ptr<TournamentEvent>& tournament,
                        const UI::WindowsManager* windows, std::size_t count,
                        const std::shared_ptr<Engine::GameObject>& pageTemplate, bool overrideSorting, int sortingOrder,
                        std::function<void()> onClose) {
    settings.Pages.assign(count, pageTemplate);
    settings.Tournament = tournament;
    if (windows != nullptr && windows->GetTop() != nullptr) settings.Placement = windows->GetTop()->ScreenId();
    settings.OverrideSorting = overrideSorting;
    settings.SortingOrder = sortingOrder;
    settings.OnClose = std::move(onClose);
}

}  // namespace

// Names the window on top at the moment of the call, so it has to be read before the new popup
// opens.
std::optional<std::string> PopUpTypeHandlerBase::Placement(const UI::WindowsManager* windows) {
    if (windows == nullptr || windows->GetTop() == nullptr) return std::nullopt;
    return windows->GetTop()->ScreenId();
}

TournamentUISettings PopUpTypeHandlerBase::PopUpSettings(const std::shared_ptr<TournamentEvent>& tournament,
                                                         const UI::WindowsManager& windows,
                                                         std::function<void()> onClose) const {
    TournamentUISettings settings;
    settings.Tournament = tournament;
    settings.Placement = Placement(&windows);
    settings.OverrideSorting = _overrideSorting;
    settings.SortingOrder = _sortingOrder;
    settings.OnClose = std::move(onClose);
    return settings;
}

// ---- calibration finished ---------------------------------------------------

bool CalibrationFinishedPopUpHandler::ProceedPopUp(const std::shared_ptr<TournamentEvent>& tournament,
                                                   std::function<void()> onClosed) {
    if (!tournament->IsCalibrated() || !tournament->Data.NeedShowCalibration()) return false;
    auto* windows = _context.Windows ? _context.Windows() : nullptr;
    // Returning before the flag is cleared keeps the popup pending, so a later call can still show
    // it.
    if (windows == nullptr) return false;
    // Cleared first, so that the popup never shows twice.
    tournament->Data.SetNeedShowCalibration(false, tournament->Id);
    _context.Screens->OpenCalibrationFinishedPopUp(*windows, PopUpSettings(tournament, *windows, std::move(onClosed)));
    return true;
}

// ---- end of tournament ------------------------------------------------------

bool EventFinishedPopUpHandler::ProceedPopUp(const std::shared_ptr<TournamentEvent>& tournament,
                                             std::function<void()> onClosed) {
    // A tournament that is still running is left as it is: nothing is shown and its finish data is
    // not cleared.
    if (!tournament->IsFinished) return false;
    if (tournament->IsCalibrated()) {
        // Awards come before the next-time popup, and the answer of ShowRewardsPopup is final: the
        // next-time popup is not tried after it, even when no usable award id was found.
        if (tournament->HasAchievements() || tournament->HasAchievedAvatars()) {
            return ShowRewardsPopup(tournament, std::move(onClosed));
        }
        if (NeedShowNextTimePopUp(*tournament)) return ShowNextTimePopup(tournament, std::move(onClosed));
    }
    // Reached by an uncalibrated tournament, or by a calibrated one without awards whose next-time
    // popup is not due. No close callback will follow, so the event is finished here at once.
    _context.Module->FinishEventAndClearFinishData();
    return false;
}

// The order of the checks matters: a forced popup skips the other two, and without a leaderboards
// visit or points there is no popup, however recent the end is.
bool EventFinishedPopUpHandler::NeedShowNextTimePopUp(TournamentEvent& tournament) const {
    if (tournament.ForceShowFinishPopUp) return true;
    if (!tournament.VisitedLeaderboards() && !tournament.HasPoints) return false;
    // The limit is inclusive: a tournament that ended exactly NextTimePopUpSkipInSeconds ago still
    // gets its popup.
    return _context.Module->ServerTimeStamp() - tournament.FinishDate <= AppInfoProvider::NextTimePopUpSkipInSeconds;
}

bool EventFinishedPopUpHandler::ShowRewardsPopup(const std::shared_ptr<TournamentEvent>& tournament,
                                                 std::function<void()> onClosed) {
    auto medals = TournamentsPopupHelper::GetMedalsIds(*tournament);
    auto avatars = TournamentsPopupHelper::GetAvatarsIds(*tournament);
    // The tournament can have awards and still give no ids, since ids of 0 are dropped. There is
    // then nothing to show, and the event is finished as if it had no awards.
    if (medals.empty() && avatars.empty()) {
        _context.Module->FinishEventAndClearFinishData();
        return false;
    }
    if (!medals.empty()) {
        ShowMedalsPopup(tournament, std::move(medals), std::move(avatars), std::move(onClosed));
    } else {
        // Without medals the chain is entered one step later, as though a medals popup had just
        // closed. If the host offers no avatars either, the award step and onClosed run right
        // here, before ProceedPopUp returns.
        OnMedalsPopupClosed(tournament, std::move(avatars), std::move(onClosed));
    }
    // Reported once per chain: an avatars popup that follows the medals does not report again.
    _context.Module->OnEventEndedPopUpShown();
    return true;
}

void EventFinishedPopUpHandler::ShowMedalsPopup(const std::shared_ptr<TournamentEvent>& tournament,
                                                std::vector<std::uint32_t> medals, std::vector<std::uint32_t> avatars,
                                                std::function<void()> onClosed) {
    auto* windows = _context.Windows ? _context.Windows() : nullptr;
    const auto bundle = _context.Module->CurrentBundleData();
    auto settings = TournamentsPopupHelper::CreateMedalsPopupSettings(
        tournament, windows, std::move(medals), bundle ? bundle->AwardPageTemplate : nullptr, _overrideSorting,
        _sortingOrder,
        [this, alive = std::weak_ptr<bool>(_alive), tournament, avatars = std::move(avatars),
         onClosed = std::move(onClosed)] {
            // The token is checked before the captured handler is used, because the popup may
            // close after the handler is gone. The avatars and onClosed are copied into the call,
            // so the closure keeps its own.
            if (!alive.expired()) OnMedalsPopupClosed(tournament, avatars, onClosed);
        });
    if (windows != nullptr) _context.Screens->OpenMedalsPopUp(*windows, settings);
}

// With avatar ids and a host that offers avatars, onClosed is handed on and waits for the avatars
// popup to close; otherwise the chain ends here.
void EventFinishedPopUpHandler::OnMedalsPopupClosed(const std::shared_ptr<TournamentEvent>& tournament,
                                                    std::vector<std::uint32_t> avatars,
                                                    std::function<void()> onClosed) {
    if (!avatars.empty() && _context.Module->HasAvatars()) {
        ShowAvatarsPopup(tournament, std::move(avatars), std::move(onClosed));
        return;
    }
    // The module takes its award step before the caller is told, so onClosed already sees the
    // result of that step.
    _context.Module->OnAwardPopUpClosed(tournament);
    if (onClosed) onClosed();
}

void EventFinishedPopUpHandler::ShowAvatarsPopup(const std::shared_ptr<TournamentEvent>& tournament,
                                                 std::vector<std::uint32_t> avatars, std::function<void()> onClosed) {
    auto* windows = _context.Windows ? _context.Windows() : nullptr;
    const auto bundle = _context.Module->CurrentBundleData();
    // The callbacks below capture the module instead of the handler, yet they still check the
    // handler's token, so neither closing nor applying an avatar reaches the module after the
    // handler is gone.
    auto* module = _context.Module;
    auto settings = TournamentsPopupHelper::CreateAvatarsPopupSettings(
        tournament, windows, std::move(avatars), bundle ? bundle->AwardPageTemplateAvatar : nullptr, _overrideSorting,
        _sortingOrder,
        [module, alive = std::weak_ptr<bool>(_alive), onClosed = std::move(onClosed)] {
            if (alive.expired()) return;
            // The tournament is looked up again at closing time, so the module gets the one that
            // is current then.
            module->OnAwardPopUpClosed(module->CurrentTournament());
            if (onClosed) onClosed();
        },
        [module, alive = std::weak_ptr<bool>(_alive)](std::uint32_t avatarId) {
            if (!alive.expired()) module->SetAvatar(avatarId);
        });
    if (windows != nullptr) _context.Screens->OpenAvatarsPopUp(*windows, settings);
}

bool EventFinishedPopUpHandler::ShowNextTimePopup(const std::shared_ptr<TournamentEvent>& tournament,
                                                  std::function<void()> onClosed) {
    auto* windows = _context.Windows ? _context.Windows() : nullptr;
    auto* module = _context.Module;
    if (windows != nullptr) {
        // The callback shares ownership of the tournament, so the object stays alive for as long
        // as the popup keeps the callback, even if the module has moved on to another one.
        _context.Screens->OpenNextTimePopUp(
            *windows,
            PopUpSettings(tournament, *windows, [module, alive = std::weak_ptr<bool>(_alive), tournament, onClosed] {
                if (alive.expired()) return;
                module->OnNextTimePopUpClosed(tournament);
                if (onClosed) onClosed();
            }));
    }
    module->OnEventEndedPopUpShown();
    return true;
}

// ---- standard popups ----------------------------------------------------------

bool StandardPopUpHandler::ProceedPopUp(const std::shared_ptr<TournamentEvent>& /*tournament*/,
                                        std::function<void()> onClosed) {
    auto* windows = _context.Windows ? _context.Windows() : nullptr;
    if (windows == nullptr) return true;
    const auto data = _context.Data;
    // Both buttons share this sequence: click sound, back, the button's own step, then the
    // caller's callback. Going back comes before the callbacks, so that a window opened by one of
    // them is not the one Back closes. The windows manager is held as a plain pointer and must
    // outlive the popup.
    const auto close = [data, windows](const std::function<void()>& beforeCallback,
                                       const std::function<void()>& callback) {
        if (data && data->SoundsAdapter) data->SoundsAdapter->SoundRequested(TournamnetsSoundPlacement::click);
        windows->Back();
        if (beforeCallback) beforeCallback();
        if (callback) callback();
    };
    // Going back destroys the popup's data and with it these actions, so
    // each runs on copies of what it captured.
    UI::QuillPopupButtonData first{"tournaments_ok", [close, onClosed] {
                                       const auto run = close;
                                       const auto callback = onClosed;
                                       // The first button has no step of its own; the null is
                                       // skipped, which leaves the sound, the way back and
                                       // onClosed.
                                       run(nullptr, callback);
                                   }};
    std::optional<UI::QuillPopupButtonData> second;
    // A null SecondButtonKey gives a popup with a single button.
    if (_texts.SecondButtonKey != nullptr) {
        second = UI::QuillPopupButtonData{_texts.SecondButtonKey, [close, data, onClosed] {
                                              const auto run = close;
                                              const auto callback = onClosed;
                                              // The desk is taken out before the run, because the
                                              // captured data may be gone by the time the help
                                              // center is opened. That happens after the popup has
                                              // closed and before onClosed.
                                              const auto desk = data ? data->Zendesk : nullptr;
                                              run(
                                                  [desk] {
                                                      if (desk) desk->ShowHelpCenter(0);
                                                  },
                                                  callback);
                                          }};
    }
    const UI::QuillPopupData popup(_texts.TitleKey, _texts.TextKey, _texts.ScreenId, std::move(first),
                                   std::move(second), _overrideSorting, _sortingOrder);
    windows->Open<UI::QuillPopupController, UI::QuillPopupData>(popup, true);
    return true;
}

// ---- helper -----------------------------------------------------------------

std::vector<std::uint32_t> TournamentsPopupHelper::GetMedalsIds(const TournamentEvent& tournament) {
    // Medals are told apart by their award resource, so two achievements with the same
    // AwardResourceId give one medal.
    return FirstNonZero(tournament.Achievements, [](const AchievementInfo& a) { return a.AwardResourceId; });
}

std::vector<std::uint32_t> TournamentsPopupHelper::GetAvatarsIds(const TournamentEvent& tournament) {
    return FirstNonZero(tournament.AchievedAvatars, [](const TournamentsAchievementAvatarInfo& a) { return a.Id; });
}

TournamentMedalsPopUpSettings TournamentsPopupHelper::CreateMedalsPopupSettings(
    const std::shared_ptr<TournamentEvent>& tournament, const UI::WindowsManager* windows,
    std::vector<std::uint32_t> medals, const std::shared_ptr<Engine::GameObject>& pageTemplate, bool overrideSorting,
    int sortingOrder, std::function<void()> onClose) {
    TournamentMedalsPopUpSettings settings;
    // The count has to be read before the ids are moved into the settings below: three medals give
    // three pages, while a list already moved from would give none.
    FillAwardsSettings(settings, tournament, windows, medals.size(), pageTemplate, overrideSorting, sortingOrder,
                       std::move(onClose));
    settings.Medals = std::move(medals);
    return settings;
}

TournamentAvatarsPopUpSettings TournamentsPopupHelper::CreateAvatarsPopupSettings(
    const std::shared_ptr<TournamentEvent>& tournament, const UI::WindowsManager* windows,
    std::vector<std::uint32_t> avatars, const std::shared_ptr<Engine::GameObject>& pageTemplate, bool overrideSorting,
    int sortingOrder, std::function<void()> onClose, std::function<void(std::uint32_t)> onAvatarApply) {
    TournamentAvatarsPopUpSettings settings;
    FillAwardsSettings(settings, tournament, windows, avatars.size(), pageTemplate, overrideSorting, sortingOrder,
                       std::move(onClose));
    settings.Avatars = std::move(avatars);
    // Applying is separate from closing: it only hands on the chosen id, and the chain goes on
    // when OnClose runs.
    settings.OnAvatarApply = std::move(onAvatarApply);
    return settings;
}

}  // namespace Quillfern::Tournaments
