/*
 * Runs the mini-leaderboard face as a small state machine in which the board, the loader or the
 * offline group is visible. Init binds the parts, and Subscribe connects the retry button, the
 * board's animation events and language changes. The board appears through UpdateState once the
 * tournament is no longer waiting, or at the end of a successful retry; both paths go through
 * ShowLeaderboard. LoadingRoutine is the shared timer that decides whether the wait ends in the
 * offline group. The results travel outward through the two events and the host's orientation
 * lock.
 */
#include "sdk/tournaments/ui/widget/widget_animation_state.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/progress/event_progress.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_widgets_provider.h"
#include "sdk/tournaments/ui/widget/widget_leaderboard_view.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace {

// Null when the tournament has no board of this type. Otherwise the pointer leads into the
// tournament's own list, so it must not be kept beyond the tournament or a change to that list.
const LeaderboardData* BoardOf(const TournamentEvent& tournament, LeaderboardType type) {
    const auto found = std::find_if(tournament.Leaderboards.begin(), tournament.Leaderboards.end(),
                                    [type](const LeaderboardData& board) { return board.type == type; });
    return found != tournament.Leaderboards.end() ? &*found : nullptr;
}

}  // namespace

float WidgetAnimationState::PreferredHeight() const {
    return _layoutElement != nullptr ? _layoutElement->PreferredHeight() : 0;
}

float WidgetAnimationState::MinHeight() const {
    return _layoutElement != nullptr ? _layoutElement->MinHeight() : 0;
}

void WidgetAnimationState::Init(ITournamentsWidgetHost* host) {
    _host = host;
    _layoutElement = GetGameObject().GetComponent<Engine::UI::LayoutElement>().get();
    _leaderboard = UI::FindPart<WidgetLeaderboardView>(*this, "MiniLeaderboard");
    _liderboardGO = UI::FindObject(*this, "MiniLeaderboard");
    // "BoardLoader": the board's rows hold gift "Loader"s of their own.
    _loaderGO = UI::FindObject(*this, "BoardLoader");
    _noInternetGO = UI::FindObject(*this, "NoInternetGroup");
    _retryButton = UI::FindPart<Engine::UI::Button>(*this, "RetryButton");
    _layoutElementRetry = UI::FindPart<Engine::UI::LayoutElement>(*this, "RetryButton");
    // Searched from the button down, since the loader and the offline group also contain a
    // "Label".
    if (auto* button = UI::FindRect(*this, "RetryButton"))
        _textRetry = UI::FindPart<Engine::UI::Text>(*button, "Label");
    // The rows take their texts through the host: the player's row reads
    // "you" in the current language.
    auto* list = _leaderboard != nullptr ? _leaderboard->List() : nullptr;
    // A provisional config with no trophies and no rows; ConfigureLeaderboard replaces it once the
    // board's data is known.
    if (list != nullptr && host != nullptr) list->SetConfig(CreatePlayerEntryConfig({}, 0));
}

PlayerEntryConfig WidgetAnimationState::CreatePlayerEntryConfig(const std::vector<TrophyInfo>& trophies,
                                                                int rows) const {
    PlayerEntryConfig config;
    config.RanksData = CreateRanksData(trophies, _ranksInfo, rows);
    if (_host == nullptr) return config;
    auto* host = _host;
    // Captures the host pointer, not this state, so the host must outlive every config that holds
    // the function.
    config.Text = [host](const std::string& key) { return host->Text(key); };
    config.IsArabic = host->IsArabic();
    // Rows sort one step above the screen: order 5 gives 6, and 0 gives 1. A negative order, or
    // missing settings (-1), turns the override off.
    const int order = host->Settings() != nullptr ? host->Settings()->ScreenSortingOrder() : -1;
    config.OverrideSorting = order >= 0;
    config.SortingOrder = order + 1;
    return config;
}

void WidgetAnimationState::SetEnabled(bool isEnabled) {
    GetGameObject().SetActive(isEnabled);
}

void WidgetAnimationState::Subscribe() {
    // Dropping the old connections first makes a repeated call harmless; otherwise one click would
    // run TryConnect twice.
    Unsubscribe();
    if (_retryButton != nullptr) _retryToken = _retryButton->onClick.Add([this] { TryConnect(); });
    if (_leaderboard != nullptr) {
        _animatingSubscription = _leaderboard->OnAnimatingStateChanged.Subscribe(
            [this](bool isAnimate) { OnAnimatingStateChange(isAnimate); });
    }
    if (auto* localization = Localization::LocalizationControllerBase::Instance()) {
        _languageSubscription = localization->OnLanguageChange().Subscribe([this] { SetWightRetryButton(); });
    }
}

void WidgetAnimationState::Unsubscribe() {
    // Token 0 stands for "not connected", so calling this without a prior Subscribe removes
    // nothing.
    if (_retryButton != nullptr && _retryToken != 0) _retryButton->onClick.Remove(_retryToken);
    _retryToken = 0;
    _animatingSubscription = {};
    _languageSubscription = {};
}

void WidgetAnimationState::StopRetry() {
    _tryConnectRoutine.Stop();
    _tryConnectRoutine = {};
}

void WidgetAnimationState::Hide() {
    StopRetry();
    if (_leaderboard != nullptr) _leaderboard->SetAnimating(false);
}

// The mini leaderboard below ends its own move when it goes.
void WidgetAnimationState::OnDestroy() {
    StopRetry();
    _animatingSubscription = {};
    _languageSubscription = {};
}

void WidgetAnimationState::SetWidgetParameters(bool isPlayAnimation, LeaderboardType type) {
    _isPlayAnimation = isPlayAnimation;
    _type = type;
}

void WidgetAnimationState::SetState(WidgetState state) {
    _state = state;
    if (_liderboardGO != nullptr) _liderboardGO->SetActive(state == WidgetState::Show);
    if (_noInternetGO != nullptr) _noInternetGO->SetActive(state == WidgetState::NoInternet);
    if (_loaderGO != nullptr) _loaderGO->SetActive(state == WidgetState::Loading);
}

void WidgetAnimationState::UpdateState(TournamentEvent& tournament) {
    // Three reasons to hold back: the places are still waiting for an update, the board was
    // already shown, or a retry is running and will show the board itself when it succeeds.
    if (tournament.WaitingForUpdate || _isWidgetShown || IsRetrying()) return;
    ShowLeaderboard();
}

void WidgetAnimationState::ShowLeaderboard() {
    const auto tournament = _host != nullptr ? _host->CurrentTournament() : nullptr;
    if (!tournament || _leaderboard == nullptr) return;
    // Covers the case where the board was never configured, for example when InitLeaderboard ran
    // before the player was calibrated.
    if (!_isLeaderboardInit) ConfigureLeaderboard(LeaderboardType::total_score);
    const auto* board = BoardOf(*tournament, _type);
    if (board == nullptr) return;
    const int oldRank = EventProgress::GetSeenPlayerRanks(tournament->Data.Progress(), _type);
    const int newRank = tournament->GetPlayerRank(0);
    _leaderboard->ShowLeaderboard(oldRank, newRank, *board, *tournament, _isPlayAnimation, LeaderboardIndex());
    SetState(WidgetState::Show);
    // Stays set from here on, so later UpdateState calls leave the board alone. A retry calls
    // ShowLeaderboard directly and is not held back by it.
    _isWidgetShown = true;
}

void WidgetAnimationState::ConfigureLeaderboard(LeaderboardType type) {
    const auto tournament = _host != nullptr ? _host->CurrentTournament() : nullptr;
    if (!tournament || _leaderboard == nullptr || !tournament->IsCalibrated()) return;
    // The first visit creates the seen places.
    if (!tournament->VisitedLeaderboards()) tournament->SetVisitedLeaderboards(true);
    const auto* board = BoardOf(*tournament, type);
    if (board == nullptr) return;
    if (auto* list = _leaderboard->List()) {
        // A board without an entry in the trophy map gets an empty list, so its rows are
        // configured without prizes.
        const auto trophies = tournament->AvailableTrophies.find(type);
        list->SetConfig(CreatePlayerEntryConfig(
            trophies != tournament->AvailableTrophies.end() ? trophies->second : std::vector<TrophyInfo>{},
            static_cast<int>(board->data.size())));
    }
    // Must come after the visit mark above, which creates the seen places this reads.
    const int oldRank = EventProgress::GetSeenPlayerRanks(tournament->Data.Progress(), _type);
    _leaderboard->Init(oldRank, tournament->GetPlayerRank(0), *board);
    // Reached only when every step succeeded. After an early return the flag stays false and
    // ShowLeaderboard tries again.
    _isLeaderboardInit = true;
}

void WidgetAnimationState::InitLeaderboard() {
    ConfigureLeaderboard(_type);
    SetState(WidgetState::Loading);
    // The handle is not stored, so IsRetrying stays false and UpdateState may show the board
    // before the wait is over. If the wait ends well, the routine itself does not reveal the
    // board.
    StartRoutine(LoadingRoutine());
}

void WidgetAnimationState::TryPlayAnimation() {
    if (_leaderboard != nullptr) _leaderboard->TryPlayAnimation();
}

void WidgetAnimationState::SendAnalytics(bool isAnim, bool isRetryClick) {
    const auto tournament = _host != nullptr ? _host->CurrentTournament() : nullptr;
    if (!tournament) return;
    using A = TournamentsAnalytics;
    // A retry click is reported as an action on the offline popup and returns before the screen
    // report, so isAnim has no effect in that case.
    if (isRetryClick) {
        A::TournamentScreenAction(tournament->Name, A::PopupType::tr_no_connection, A::CloseAction::retry);
        return;
    }
    A::TournamentScreen(tournament->Name, isAnim ? A::PopupType::tr_lb_anim : A::PopupType::tr_no_connection, "widget",
                        tournament->CalibrationGamesLeft);
}

void WidgetAnimationState::ShowNoInternet() {
    StopRetry();
    SetState(WidgetState::NoInternet);
    SetWightRetryButton();
    SendAnalytics(false, false);
    // Raised last, so listeners already find the state at NoInternet and no retry running.
    OnEndStateChanged.Raise(false);
}

void WidgetAnimationState::TryConnect() {
    // A second click during the wait replaces the first attempt and restarts the five seconds, so
    // two retries never run side by side.
    StopRetry();
    if (_host != nullptr && _host->CurrentTournament()) _tryConnectRoutine = StartRoutine(TryConnectRoutine());
}

Engine::Routine WidgetAnimationState::TryConnectRoutine() {
    SetState(WidgetState::Loading);
    SendAnalytics(false, true);
    if (_host != nullptr) _host->TrySendRequestToServer(RequestReason::click);
    // If the wait ends badly, ShowNoInternet stops this routine and the lines below do not run.
    // The tournament is fetched again afterwards because the host's current one may have changed
    // meanwhile.
    co_await LoadingRoutine();
    const auto tournament = _host != nullptr ? _host->CurrentTournament() : nullptr;
    if (Core::ApplicationUtils::IsInternetConnection() && tournament && !tournament->WaitingForUpdate) {
        ShowLeaderboard();
    }
}

Engine::Routine WidgetAnimationState::LoadingRoutine() {
    co_await Engine::Wait::Seconds(_Loader_Time);
    const auto tournament = _host != nullptr ? _host->CurrentTournament() : nullptr;
    // Being online is not enough: a tournament still waiting after five seconds also leads to the
    // offline group. With no tournament, only the connection counts.
    const bool waiting = tournament && tournament->WaitingForUpdate;
    if (!Core::ApplicationUtils::IsInternetConnection() || waiting) {
        // Also stops the retry routine that may be running this one.
        ShowNoInternet();
    } else {
        // Clears the handle without calling Stop, because a retry awaiting this routine still has
        // to go on and show the board.
        _tryConnectRoutine = {};
    }
}

void WidgetAnimationState::SetWightRetryButton() {
    if (_textRetry == nullptr) return;
    auto settings = _textRetry->Settings();
    // Auto-size goes off before measuring, so that a caption shrunk by an earlier call is measured
    // at its full size.
    settings.autoSize = false;
    _textRetry->SetSettings(settings);
    float width = _textRetry->PreferredWidth() + _OffsetWightRetryButton;
    // A caption 40 wide gives 60 and is raised to 72; one of 70 gives 90 and is kept; one of 100
    // gives 120, is cut to 110 and turns auto-size back on.
    width = std::max(width, _MinWightRetryButton);
    if (width > _MaxWightRetryButton) {
        width = _MaxWightRetryButton;
        settings.autoSize = true;
        _textRetry->SetSettings(settings);
    }
    if (_layoutElementRetry != nullptr) _layoutElementRetry->SetPreferredWidth(width);
    // The width is written to the rect as well as to the layout element, and the height is kept.
    if (auto* rect = UI::FindRect(*this, "RetryButton")) rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void WidgetAnimationState::OnAnimatingStateChange(bool isAnimate) {
    if (isAnimate) {
        SendAnalytics(true, false);
    } else {
        // The end is announced before the visit is recorded, so listeners run while the tournament
        // has not yet been told of this visit.
        OnEndStateChanged.Raise(true);
        if (const auto tournament = _host != nullptr ? _host->CurrentTournament() : nullptr) {
            tournament->OnLeaderboardVisited(LeaderboardIndex());
        }
    }
    // The same flag locks at the start of the move and unlocks at its end. The host is updated
    // before outside listeners hear of the change.
    if (_host != nullptr) _host->LockOrientation(isAnimate);
    OnAnimatingStateChanged.Raise(isAnimate);
}

}  // namespace Quillfern::Tournaments
