/*
 * Connects the leaderboards screen to the running tournaments module through one shared context.
 * Lookups first ask whether the context is live and otherwise give an empty answer: null, false, 0
 * or an empty string. Play requests and the opened and closed notices go on to the adapters in the
 * root's data, while popups and rotation go to the UI controller. A refresh is the only work that
 * spans several calls: it keeps the caller's callback and two subscriptions until the back end
 * answers or fails.
 */
#include "game/adapters/tournaments/tournaments_leaderboards_host.h"

#include <chrono>
#include <utility>

#include "sdk/services/localization/culture_number_formatter.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/tournaments/backend/app_info_provider.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/i_tournaments_app_state_sender.h"
#include "sdk/tournaments/integration/i_tournaments_ui_adapter.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"
#include "sdk/tournaments/ui/popups/i_tournaments_ui_module.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"

namespace Harrowdeck::Adapters::Tournaments {

namespace QT = Quillfern::Tournaments;

TournamentsLeaderboardsHost::~TournamentsLeaderboardsHost() = default;

// Comes from the context itself, with no live check, since a reference must be returned in either
// case.
Quillfern::Core::Event<>& TournamentsLeaderboardsHost::TournamentUpdated() {
    return _context->TournamentUpdated();
}

std::shared_ptr<QT::TournamentEvent> TournamentsLeaderboardsHost::CurrentTournament() const {
    if (!_context->Live()) return nullptr;
    return _context->Root->CurrentTournament();
}

void TournamentsLeaderboardsHost::OnLeaderboardsOpened() {
    if (!_context->Live()) return;
    // Both the data and its UI adapter are optional; without them the notice is dropped.
    if (const auto& data = _context->Root->Data(); data && data->UiAdapter) data->UiAdapter->OnLeaderboardsOpened();
}

// The screen is closed before the adapter hears of it, and it is closed even when no adapter is
// set.
void TournamentsLeaderboardsHost::OnLeaderboardsClosed() {
    if (!_context->Live()) return;
    // The screen hides: the next banner or widget tap opens a screen again.
    _context->Ui->CloseTournamentsScreen();
    if (const auto& data = _context->Root->Data(); data && data->UiAdapter) data->UiAdapter->OnLeaderboardsClosed();
}

// Passes the tap on to the game's sender, copying the rectangle field by field into the module's
// own type. Without a sender the tap does nothing.
void TournamentsLeaderboardsHost::PlayLevelRequested(Engine::Rect buttonRect) {
    if (!_context->Live()) return;
    const auto& data = _context->Root->Data();
    if (!data || !data->AppStateSender) return;
    data->AppStateSender->PlayLevelRequested({buttonRect.x, buttonRect.y, buttonRect.width, buttonRect.height});
}

// Keeps `done`, listens for either outcome, then asks the back end. A second call before the
// answer replaces the kept callback and both subscriptions, so only the latest caller hears the
// result.
void TournamentsLeaderboardsHost::RequestTournamentInfo(std::function<void(bool)> done) {
    if (!_context->Live()) return;
    auto& module = *_context->Module;
    _done = std::move(done);
    const auto finish = [this](bool ok) {
        _answered.Reset();
        _failed.Reset();
        // `_done` is emptied before the call, so each callback runs at most once and may itself
        // start a new request without its fresh callback being wiped afterwards.
        if (auto done = std::exchange(_done, nullptr)) done(ok);
    };
    // Both subscriptions must stand before the send below; an outcome raised during that call
    // would otherwise be missed. The response's content is not looked at: its arrival alone counts
    // as success.
    _answered =
        module.BackendResponseUpdated().Subscribe([finish](const QT::TournamentsResponseData&) { finish(true); });
    _failed = module.BackendSingleUpdateFailed().Subscribe([finish] { finish(false); });
    module.TrySendRequestToServer(QT::RequestReason::click);
}

bool TournamentsLeaderboardsHost::IsTutorialPopUpShown() const {
    if (!_context->Live()) return false;
    return _context->Ui->IsTutorialPopUpShown();
}

void TournamentsLeaderboardsHost::ShowTutorialPopUp() {
    if (!_context->Live()) return;
    _context->Ui->ShowTutorialPopUp();
}

void TournamentsLeaderboardsHost::ShowUpdateFailPopUp() {
    if (!_context->Live()) return;
    (void)_context->Ui->ShowPopUp_Internal(QT::PopUpType::LeaderboardUpdateFail, nullptr);
}

// Unlocking turns autorotation on whatever it was before the lock, as no earlier state is
// remembered here.
void TournamentsLeaderboardsHost::LockOrientation(bool locked) {
    if (!_context->Live()) return;
    if (locked) {
        _context->Ui->DisableAutorotation();
    } else {
        _context->Ui->EnableAutorotation();
    }
}

// The module's server time rather than the device clock; 0 means no module is live, not a real
// time.
std::int64_t TournamentsLeaderboardsHost::Now() const {
    if (!_context->Live()) return 0;
    return _context->Module->ServerTimeStamp();
}

// A negative rest counts as zero, so a tournament that ended 5 seconds ago (-5) formats as 0
// seconds.
std::string TournamentsLeaderboardsHost::FormatTimeLeft(std::int64_t seconds) const {
    if (!_context->Live()) return {};
    if (!_context->Texts) return {};
    return _context->Texts->FormatTime(std::chrono::seconds(seconds < 0 ? 0 : seconds));
}

std::string TournamentsLeaderboardsHost::FormatNumber(std::int32_t number) const {
    if (!_context->Live()) return {};
    auto* language = Quillfern::Localization::LocalizationControllerBase::Instance();
    auto* format = language ? language->NumberFormatter() : nullptr;
    // Without a language controller or formatter the plain digits are used: 1234567 gives
    // "1234567".
    return format ? format->FormatNumber(number, "N0") : std::to_string(number);
}

QT::TournamentsAwardsController* TournamentsLeaderboardsHost::AwardsController() const {
    if (!_context->Live()) return nullptr;
    return _context->Root->Awards();
}

// Missing settings count as a setting that is off.
bool TournamentsLeaderboardsHost::UseStarIconForPlayerOnLeaderboard() const {
    if (!_context->Live()) return false;
    const auto& settings = _context->Root->Settings();
    return settings && settings->UseStarIconForPlayerOnLeaderboard();
}

bool TournamentsLeaderboardsHost::UseSwipeForLeaderboards() const {
    if (!_context->Live()) return false;
    const auto* info = _context->Root->AppInfo();
    return info && info->UseSwipeForLeaderboards();
}

// `onClose` is handed over to the UI controller; no copy stays here.
void TournamentsLeaderboardsHost::ShowPromotionPopup(QT::LeaderboardType type, const QT::TournamentsAvatarInfo& avatar,
                                                     std::function<void()> onClose) {
    _context->Ui->ShowPromotionPopup(type, avatar, std::move(onClose));
}

}  // namespace Harrowdeck::Adapters::Tournaments
