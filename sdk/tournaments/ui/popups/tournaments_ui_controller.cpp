/*
 * Decides which tournament screen, popup or widget the player gets, from the current tournament's
 * state, the network and the host's windows. Clicks on the banner or widget run through checks
 * that end in calibration, leaderboards, a loading screen or an error popup, and the screens
 * object does the opening. Popups are either shown at once by a handler looked up by type, or wait
 * in a single pending slot until TryShowPendingPopUp is called. Callbacks that may outlive the
 * controller hold a weak reference to _alive and do nothing once it has expired.
 */
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"

#include "engine/platform/screen.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/integration/i_tournaments_sounds_adapter.h"
#include "sdk/tournaments/integration/i_tournaments_ui_adapter.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data.h"
#include "sdk/tournaments/ui/popups/i_tournaments_screens.h"
#include "sdk/tournaments/ui/popups/i_tournaments_ui_module.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_widgets_provider.h"
#include "sdk/ui/standard/loading_screens.h"
#include "sdk/ui/transitions/modal_window_transition.h"
#include "sdk/ui/transitions/quill_transition.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Tournaments {

// Module and screens are kept by reference and must outlive the controller. Data and its
// LocalStorage must not be null, since both are dereferenced here; settings and AppController may
// be.
TournamentsUiController::TournamentsUiController(ITournamentsUiModule& module, ITournamentsScreens& screens,
                                                 std::shared_ptr<TournamentsInitializationData> data,
                                                 std::shared_ptr<const TournamentsSettings> settings,
                                                 TournamentsLocalizationController* localization,
                                                 const std::string& directory)
    : _module(module), _screens(screens), _data(std::move(data)), _settings(std::move(settings)) {
    _context.Module = &_module;
    _context.Screens = &_screens;
    // Use the members from here on: the data and settings parameters were moved from in the
    // initializer list and are now null.
    _context.Data = _data;
    // A function rather than a pointer, so the manager is looked up at the time of use. The host
    // may have none yet while the controller is being built.
    _context.Windows = [this] { return WindowsManager(); };
    // Minus one stands for no sorting override and is also the fallback without settings;
    // ShowTutorialPopUp reads the same value that way.
    const int order = _settings ? _settings->PopUpSortingOrder() : -1;
    _popUpTypeHandlers[PopUpType::CalibrationPassed] =
        std::make_unique<CalibrationFinishedPopUpHandler>(_context, order);
    _popUpTypeHandlers[PopUpType::EventEnded] = std::make_unique<EventFinishedPopUpHandler>(_context, order);
    // NoEvent and SmthWrong share a handler class but get separate instances, because the map owns
    // one handler per type.
    _popUpTypeHandlers[PopUpType::NoEvent] = std::make_unique<SmthWrongPopUpHandler>(_context, order);
    _popUpTypeHandlers[PopUpType::NoInternet] = std::make_unique<NoInternetPopUpHandler>(_context, order);
    _popUpTypeHandlers[PopUpType::LeaderboardUpdateFail] =
        std::make_unique<LeaderboardUpdateFailPopUpHandler>(_context, order);
    _popUpTypeHandlers[PopUpType::SmthWrong] = std::make_unique<SmthWrongPopUpHandler>(_context, order);
    _uiDataWrapper = TournamentsUiDataWrapper::Create(*_data->LocalStorage, directory);
    _widgets = std::make_unique<TournamentsUiWidgetsProvider>(_module, _data, _settings, localization,
                                                              [this] { OnWidgetClicked(); });
    // Without an app controller there are no session events, and OnSessionStateChanged is not
    // driven from here. The lambda captures this with no _alive check, so the subscription must
    // not outlast the controller.
    if (_data->AppController) {
        _sessionToken = _data->AppController->SessionStateChanged().Subscribe([this](Native::QuillSessionState state) {
            OnSessionStateChanged(state == Native::QuillSessionState::started);
        });
    }
}

TournamentsUiController::~TournamentsUiController() = default;

// More than a getter: each successful call also hands the current bundle's scene settings to the
// manager, so they are in place before a screen opens. Returns null when the host has no adapter,
// has no manager yet, or supplies one that is not a UI::WindowsManager. Callers have to check for
// null.
UI::WindowsManager* TournamentsUiController::WindowsManager() const {
    auto* manager =
        _data->UiAdapter ? dynamic_cast<UI::WindowsManager*>(_data->UiAdapter->GetWindowsManager()) : nullptr;
    if (manager == nullptr) return nullptr;
    if (const auto bundle = _module.CurrentBundleData(); bundle && bundle->UiScreenSettings) {
        manager->AddUiSceneSettings(bundle->UiScreenSettings);
    }
    return manager;
}

// True guarantees a non-null, non-silent tournament with bundle data; GetWinScreenWidget relies on
// this and dereferences the tournament without another check.
bool TournamentsUiController::CanShowUi() const {
    const auto tournament = _module.CurrentTournament();
    return tournament && !tournament->Silent && _module.CurrentBundleData() != nullptr;
}

bool TournamentsUiController::IsTutorialPopUpShown() const {
    return _uiDataWrapper->Data().IsTutorialShown;
}

bool TournamentsUiController::IsBannerShown() const {
    return _uiDataWrapper->Data().IsBannerShown;
}

// Names the screen on top, for use as the origin of what is opened next. It asks the adapter
// directly, so it does not register scene settings as WindowsManager() does. Call it before
// opening a new screen, or the new one would be named.
std::optional<std::string> TournamentsUiController::GetPlacement() const {
    const auto* manager = _data->UiAdapter ? _data->UiAdapter->GetWindowsManager() : nullptr;
    if (manager == nullptr || manager->GetTop() == nullptr) return std::nullopt;
    return manager->GetTop()->ScreenId();
}

// ---- opening the current tournament --------------------------------------------

bool TournamentsUiController::OpenCurrentTournamentInfoScreen(const OpenedCallback& opened,
                                                              const std::optional<std::string>& placement,
                                                              bool sendRequest, Transition transition) {
    // The result says that a branch took the call, not that a tournament screen opened. An active
    // tournament on its first visit without a connection shows the no-internet popup and still
    // yields true; a silent one yields false.
    const auto tournament = _module.CurrentTournament();
    if (!tournament || tournament->Silent) return false;
    switch (tournament->State) {
        case TournamentState::Finished:
            FinishedBranch(tournament, placement);
            return true;
        case TournamentState::Active:
            ActiveBranch(tournament, opened, placement, sendRequest, std::move(transition));
            return true;
        default:
            return false;
    }
}

void TournamentsUiController::ActiveBranch(const std::shared_ptr<TournamentEvent>& tournament,
                                           const OpenedCallback& opened, const std::optional<std::string>& placement,
                                           bool sendRequest, Transition transition) {
    // A connection is demanded just until the tournament screen has been visited once; after that
    // the player may go on offline. On this early return the opened callback is not called, so no
    // click is reported for it.
    if (!tournament->Data.Progress().VisitedTournamentScreen && !Core::ApplicationUtils::IsInternetConnection()) {
        ShowPopUp_Internal(PopUpType::NoInternet, nullptr);
        return;
    }
    // Runs before the screen is chosen, so it also fires when the loading screen follows.
    if (opened) opened(tournament->Name);
    // The order matters: calibration comes before leaderboards, and a calibrated player whose
    // leaderboards have not arrived goes to the loading screen, which requests them.
    if (!tournament->IsCalibrated()) {
        OpenCalibrationScreen(placement, std::move(transition));
    } else if (tournament->HasLeaderboards()) {
        TournamentUISettings settings;
        settings.Tournament = tournament;
        settings.Placement = placement;
        settings.SendRequest = sendRequest;
        OpenLeaderboardsScreen(settings, false, std::move(transition));
    } else {
        OpenLoadingScreen(placement);
    }
}

void TournamentsUiController::FinishedBranch(const std::shared_ptr<TournamentEvent>& tournament,
                                             const std::optional<std::string>& placement) {
    // State alone is not enough to show the result. When State is Finished but IsFinished is still
    // false, the server has to be asked first, which needs a connection.
    if (tournament->IsFinished) {
        // Set before the popup is asked for, so that the flag is already in place when the handler
        // receives the tournament.
        tournament->ForceShowFinishPopUp = true;
        ShowFinishPopUp();
    } else if (Core::ApplicationUtils::IsInternetConnection()) {
        OpenLoadingScreen(placement);
    } else {
        ShowPopUp_Internal(PopUpType::NoInternet, nullptr);
    }
}

void TournamentsUiController::OpenCalibrationScreen(const std::optional<std::string>& placement,
                                                    Transition transition) {
    // Shared with OpenLeaderboardsScreen, so neither screen opens over the other while the flag is
    // set. Two quick clicks give one screen: the second call finds the flag and returns.
    if (_isOnTournamentsScreen) return;
    auto* manager = WindowsManager();
    if (manager == nullptr) return;
    // Set after the manager check; otherwise a call made while the host has no windows would block
    // later attempts.
    _isOnTournamentsScreen = true;
    TournamentUISettings settings;
    settings.Tournament = _module.CurrentTournament();
    settings.Placement = placement;
    _screens.OpenCalibrationScreen(*manager, settings, std::move(transition));
}

// The modal form is used by the widget and the plain one by OpenCurrentTournamentInfoScreen. Both
// set the same flag and differ in the window call and the default transition.
void TournamentsUiController::OpenLeaderboardsScreen(const TournamentUISettings& settings, bool modal,
                                                     Transition transition) {
    if (_isOnTournamentsScreen) return;
    auto* manager = WindowsManager();
    if (manager == nullptr) return;
    _isOnTournamentsScreen = true;
    if (!modal) {
        _screens.OpenLeaderboardsScreen(*manager, settings, std::move(transition));
        return;
    }
    const bool tablet = Core::ScreenUtils::IsTablet();
    // A transition from the caller wins; the defaults fill in for a null one. A tablet gets a
    // modal window transition, a phone a slide from bottom to top.
    if (!transition) {
        if (tablet) {
            transition =
                std::make_shared<UI::ModalWindowTransition>(UI::QuillTransitionType::Forward, UI::ModalOpenType::New);
        } else {
            transition = std::make_shared<UI::QuillTransition>(UI::QuillTransitionType::Forward,
                                                               UI::QuillTransitionDirection::DownToUp);
        }
    }
    // The tablet flag doubles as asPopup, so a tablet shows a popup even when the caller chose the
    // transition.
    _screens.OpenLeaderboardsModalScreen(*manager, settings, tablet, std::move(transition));
}

// Opens a waiting screen, detaches the module from backend events and sends a request. The first
// answer, success or failure, closes the screen and decides what comes next. If the player closes
// it first, the close action drops both subscriptions and attaches the module again.
void TournamentsUiController::OpenLoadingScreen(const std::optional<std::string>& placement) {
    auto* manager = WindowsManager();
    if (manager == nullptr) return;
    // Shared by the three handlers; the close action ends it.
    struct Loading {
        // Set by the first answer, so a later one is ignored. The close action reads it too: false
        // there means the screen closed without an answer, which gets the click sound.
        bool Answered = false;
        // The screen closed while the answer was being handed over: the
        // event controller is attached again after the hand-over, so that
        // it does not hear the same answer twice.
        bool InHandOver = false;
        bool ClosedDuringHandOver = false;
        Core::Subscription Failed, Succeeded;
    };
    auto loading = std::make_shared<Loading>();
    const std::weak_ptr<bool> alive = _alive;
    // The subscriptions live inside Loading, so a strong capture in their handlers would form a
    // cycle and keep it alive. The close action holds the strong reference instead.
    const std::weak_ptr<Loading> weakLoading = loading;
    auto closed = [this, alive, loading] {
        if (alive.expired()) return;
        if (!loading->Answered && _data->SoundsAdapter) {
            _data->SoundsAdapter->SoundRequested(TournamnetsSoundPlacement::click);
        }
        loading->Failed.Reset();
        loading->Succeeded.Reset();
        // During a hand-over, attaching is left to the response handler; otherwise it is done
        // here. Removing either path would leave the module detached after some closes.
        if (loading->InHandOver) {
            loading->ClosedDuringHandOver = true;
        } else {
            _module.SubscribeBackend(true);
        }
    };
    // If the screen cannot open, leave before anything is subscribed, detached or requested, since
    // no close action would come to undo it.
    if (manager->Open<UI::LoadingScreen, UI::LoadingScreenClosed>(closed, true) == nullptr) return;
    loading->Failed = _module.BackendSingleUpdateFailed().Subscribe([this, alive, weakLoading] {
        const auto state = weakLoading.lock();
        if (alive.expired() || !state || state->Answered) return;
        // Marked before Back(), because closing the screen may run the close action at once, and
        // that action would otherwise play the click sound.
        state->Answered = true;
        if (auto* windows = WindowsManager()) windows->Back();
        ShowPopUp_Internal(PopUpType::SmthWrong, nullptr);
    });
    loading->Succeeded = _module.BackendResponseUpdated().Subscribe(
        [this, alive, weakLoading, placement](const TournamentsResponseData& response) {
            const auto state = weakLoading.lock();
            if (alive.expired() || !state || state->Answered) return;
            state->Answered = true;
            // Raised before Back() so that a close inside it is seen as part of the hand-over. The
            // sequence is then: close notes itself, the module gets the response once, and the
            // module is attached again.
            state->InHandOver = true;
            if (auto* windows = WindowsManager()) windows->Back();
            const bool hasResult = !response.TournamentResultOptionalField.empty();
            // The flag has to be set before OnResponseUpdated, so that the module finds it when it
            // processes the result.
            if (hasResult) {
                if (const auto tournament = _module.CurrentTournament()) tournament->ForceShowFinishPopUp = true;
            }
            // Passed on by hand because the module was detached from the backend before the
            // request was sent.
            _module.OnResponseUpdated(response);
            state->InHandOver = false;
            // If the close action has not run by now, it will find InHandOver false and attach the
            // module itself.
            if (state->ClosedDuringHandOver) _module.SubscribeBackend(true);
            // Without a result, the tournament is opened again using the fresh data. sendRequest
            // is false because an answer has just arrived, and the callback is null so the click
            // is not reported twice.
            if (!hasResult) OpenCurrentTournamentInfoScreen(nullptr, placement, false, nullptr);
        });
    // Detach before sending, so that an answer cannot reach the module ahead of the handlers
    // above.
    _module.SubscribeBackend(false);
    _module.TrySendRequestToServer(RequestReason::click);
}

// Narrower than the banner path: a finished tournament is ignored, leaderboards open in modal
// form, and a calibrated player without leaderboards gets no loading screen.
void TournamentsUiController::OnWidgetClicked() {
    const auto tournament = _module.CurrentTournament();
    if (!tournament || tournament->Silent || tournament->State != TournamentState::Active) return;
    if (!tournament->Data.Progress().VisitedTournamentScreen && !Core::ApplicationUtils::IsInternetConnection()) {
        ShowPopUp_Internal(PopUpType::NoInternet, nullptr);
        return;
    }
    const auto placement = GetPlacement();
    if (!tournament->IsCalibrated()) {
        OpenCalibrationScreen(placement, nullptr);
    } else if (tournament->HasLeaderboards()) {
        TournamentUISettings settings;
        settings.Tournament = tournament;
        settings.Placement = placement;
        settings.SendRequest = true;
        OpenLeaderboardsScreen(settings, true, nullptr);
    }
}

// The click is reported from the callback, so it is counted after the offline check of an active
// tournament has passed. Finished tournaments do not run the callback.
void TournamentsUiController::OnBannerClicked() {
    OpenCurrentTournamentInfoScreen(
        [](const std::string& name) {
            if (!name.empty()) TournamentsAnalytics::ClickBanner(name);
        },
        GetPlacement(), true, nullptr);
}

// Same route as a banner click but with the caller's transition, and reported as leaving the game
// popup by going back.
void TournamentsUiController::OpenLeaderboardWithClientTransition(Transition transition) {
    OpenCurrentTournamentInfoScreen(
        [](const std::string& name) {
            if (!name.empty()) {
                TournamentsAnalytics::TournamentScreenAction(name, TournamentsAnalytics::PopupType::tr_game,
                                                             TournamentsAnalytics::CloseAction::back);
            }
        },
        GetPlacement(), true, std::move(transition));
}

std::optional<Ui::Widgets::QuillWidgetDataPair> TournamentsUiController::GetWinScreenWidget(int gameMode) const {
    if (!CanShowUi()) return std::nullopt;
    const auto tournament = _module.CurrentTournament();
    if (tournament->State != TournamentState::Active) return std::nullopt;
    return _widgets->GetWidget(gameMode, tournament->Score > 0);
}

// ---- popups -------------------------------------------------------------------

void TournamentsUiController::RequestShowPopUp(PopUpType type) {
    _isShowPopUpRequested = true;
    _requestedPopUpType = type;
    if (_data->UiAdapter) _data->UiAdapter->RequestShowPopUp();
}

bool TournamentsUiController::TryShowPendingPopUp(std::function<void()> onClosed) {
    // These checks come before the request is consumed, so a call made too early leaves it pending
    // for another try.
    if (!_isShowPopUpRequested || !CanShowUi() || WindowsManager() == nullptr) return false;
    _isShowPopUpRequested = false;
    if (_data->UiAdapter) _data->UiAdapter->CancelRequestShowPopup();
    // Other types are dropped: the request is already cleared, and onClosed is not called. On
    // false, the caller has to carry on by itself.
    if (_requestedPopUpType != PopUpType::CalibrationPassed && _requestedPopUpType != PopUpType::EventEnded) {
        return false;
    }
    return ShowPopUp_Internal(_requestedPopUpType, std::move(onClosed));
}

// Clears the pending request first, so that a queued popup is not shown again after this one.
void TournamentsUiController::ShowFinishPopUp() {
    _isShowPopUpRequested = false;
    if (_data->UiAdapter) _data->UiAdapter->CancelRequestShowPopup();
    ShowPopUp_Internal(PopUpType::EventEnded, nullptr);
}

// An open leaderboard gets the first chance to play the end, and the finish popup follows from its
// completion. Otherwise force shows the popup now, and without force it is queued. With no windows
// manager even a forced call is queued.
void TournamentsUiController::ProceedEventFinish(bool force) {
    auto* manager = WindowsManager();
    if (manager != nullptr) {
        const std::weak_ptr<bool> alive = _alive;
        if (_screens.TryProceedTournamentFinished(*manager, [this, alive] {
                // The leaderboard may finish after the controller is destroyed, so the weak
                // reference is tested before this is used.
                if (!alive.expired()) ShowFinishPopUp();
            })) {
            return;
        }
        if (force) {
            ShowFinishPopUp();
            return;
        }
    }
    RequestShowPopUp(PopUpType::EventEnded);
}

// Handlers receive a tournament that is neither null nor silent. False means that there was no
// such tournament, that the type has no handler, or that the handler itself returned false.
bool TournamentsUiController::ShowPopUp_Internal(PopUpType type, std::function<void()> onClosed) {
    const auto tournament = _module.CurrentTournament();
    if (!tournament || tournament->Silent) return false;
    const auto handler = _popUpTypeHandlers.find(type);
    if (handler == _popUpTypeHandlers.end()) return false;
    return handler->second->ProceedPopUp(tournament, std::move(onClosed));
}

void TournamentsUiController::ShowTutorialPopUp() {
    _uiDataWrapper->Data().IsTutorialShown = true;
    (void)_uiDataWrapper->WriteAsync();
    auto* manager = WindowsManager();
    if (manager == nullptr) return;
    TournamentWithStepsSettings settings;
    settings.Tournament = _module.CurrentTournament();
    // With no bundle loaded, Pages keeps its default and the popup is still requested.
    if (const auto bundle = _module.CurrentBundleData()) settings.Pages = bundle->TutorialPages;
    settings.Placement = GetPlacement();
    const int order = _settings ? _settings->PopUpSortingOrder() : -1;
    // Zero counts as a real order: -1 leaves sorting alone, while 0 and 5 both override it.
    settings.OverrideSorting = order >= 0;
    settings.SortingOrder = order;
    _screens.OpenTutorialPopUp(*manager, settings);
}

// The two leaderboard types have separate flags on the tournament, so having shown one promotion
// does not hold back the other. Other types have no promotion.
bool TournamentsUiController::CanShowPromotionPopup(LeaderboardType type) const {
    const auto tournament = _module.CurrentTournament();
    if (!tournament) return false;
    switch (type) {
        case LeaderboardType::max_score:
            return !tournament->Data.IsPromotionShownMax();
        case LeaderboardType::total_score:
            return !tournament->Data.IsPromotionShownTotal();
        default:
            return false;
    }
}

// Does not consult CanShowPromotionPopup, so callers check that first. The flag set here is what
// makes that check false from then on for the same type.
void TournamentsUiController::ShowPromotionPopup(LeaderboardType type, const TournamentsAvatarInfo& avatar,
                                                 std::function<void()> onClose) {
    const auto tournament = _module.CurrentTournament();
    if (!tournament) return;
    std::string placement;
    if (type == LeaderboardType::max_score) {
        tournament->Data.SetFlag(Constants::IsPromotionShownMax);
        placement = "max_score";
    } else if (type == LeaderboardType::total_score) {
        tournament->Data.SetFlag(Constants::IsPromotionShownTotal);
        placement = "total_score";
    } else {
        return;
    }
    if (auto* manager = WindowsManager()) {
        _screens.OpenAvatarsPromotionPopUp(*manager, type, avatar, placement, std::move(onClose));
    }
}

bool TournamentsUiController::IsShowingPromotionPopup() const {
    const auto* manager = WindowsManager();
    return manager != nullptr && _screens.IsShowingPromotionPopup(*manager);
}

// ---- banner, sessions, rotation ----------------------------------------------------

void TournamentsUiController::OnBannerShown() {
    if (_uiDataWrapper->Data().IsBannerShown) return;
    _uiDataWrapper->Data().IsBannerShown = true;
    (void)_uiDataWrapper->WriteAsync();
    OnBannerHasBeenShown.Raise();
}

void TournamentsUiController::OnBannerFocusChanged(bool focus) {
    if (const auto tournament = _module.CurrentTournament()) tournament->OnFocusChanged(focus);
}

// The per-session flag is reset at a session's start; other state changes are ignored.
void TournamentsUiController::OnSessionStateChanged(bool started) {
    if (!started) return;
    if (const auto tournament = _module.CurrentTournament()) tournament->ResetSessionFlag();
}

void TournamentsUiController::DisableAutorotation() const {
    // Both rotation methods do nothing unless the host allows autorotation, so a host with a fixed
    // orientation keeps its own setting.
    if (!_data->EnabledAutorotation) return;
    // While rotating freely the setting names no orientation: the screen's
    // shape tells which one it is in.
    auto current = Engine::Screen::Orientation();
    if (current == Engine::ScreenOrientation::AutoRotation || current == Engine::ScreenOrientation::Unknown) {
        // A width of 2048 and height of 1536 gives LandscapeLeft; a square screen counts as
        // portrait because the comparison is strict. An orientation that is already definite skips
        // this step and is set again as it is.
        current = Engine::Screen::Width() > Engine::Screen::Height() ? Engine::ScreenOrientation::LandscapeLeft
                                                                     : Engine::ScreenOrientation::Portrait;
    }
    Engine::Screen::SetOrientation(current);
}

// Undoes DisableAutorotation by returning to free rotation, whatever orientation was set in
// between.
void TournamentsUiController::EnableAutorotation() const {
    if (_data->EnabledAutorotation) Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
}

}  // namespace Quillfern::Tournaments
