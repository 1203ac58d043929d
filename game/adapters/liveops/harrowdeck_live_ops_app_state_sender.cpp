/*
 * Game happenings go out as raised events, while the module's play requests come in through
 * RequestLevelStart, which keeps the request for StartGame to read, either at once or later from
 * the sheet's callback. Init comes first: it fills the host, session and controller that the other
 * methods test before use, so an earlier call falls back to defaults. The controller is held
 * weakly and locked for each use, so this object does not keep it alive. The first-segment flag
 * links both directions: a won event sets it and GetContentSegment answers from it.
 */
#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"

#include "game/adapters/liveops/harrowdeck_live_ops_ui_adapter.h"
#include "game/rules/model/game_stats.h"
#include "game/session/core/game_counters.h"
#include "game/session/core/game_save_key_provider.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/harrowdeck_game.h"
#include "game/session/stages/config_wrapper.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::Adapters::LiveOps {

using ::LiveOps::LiveOpsEventState;
using ::LiveOps::LiveOpsRewardType;

// Fills the struct by position, so these values must stay in the order of its fields. Swapping two
// int fields in the struct alone would still compile and mix up their values.
LiveOpsLevelRequest LiveOpsLevelRequest::Of(const ::LiveOps::PlayRequestData& data) {
    return {data.LevelPackId, data.LevelId, data.LevelNum, data.Difficulty, data.LevelProgress, data.PlayButton};
}

// Members are destroyed in reverse order of declaration, so the two subscriptions go before the
// events and flags their callbacks use.
HarrowdeckLiveOpsAppStateSender::~HarrowdeckLiveOpsAppStateSender() = default;

void HarrowdeckLiveOpsAppStateSender::Init(std::shared_ptr<HarrowdeckLiveOpsUiAdapter> uiAdapter,
                                           std::shared_ptr<Quillfern::Native::IQuillAppController> appController,
                                           LiveOpsHost host, LiveOpsSession session,
                                           std::weak_ptr<::LiveOps::LiveOpsController> controller) {
    // A second call is ignored whole, so the callbacks below are not subscribed twice and the
    // first set of services stays.
    if (_inited) return;
    _inited = true;
    _uiAdapter = std::move(uiAdapter);
    _appController = std::move(appController);
    _host = std::move(host);
    _session = std::move(session);
    _controller = std::move(controller);
    if (_appController) {
        _sessionState = _appController->SessionStateChanged().Subscribe([this](Quillfern::Native::QuillSessionState s) {
            if (s == Quillfern::Native::QuillSessionState::started) _sessionChanged.Raise();
        });
    }
    if (const auto live = _controller.lock()) {
        // The callback reads _segmentationEnabled when it fires, not when it is subscribed, so it
        // may be set up before the config is read below. A win while segmentation is off leaves
        // the flag as it was.
        _eventState = live->EventStateChanged.Subscribe([this](::LiveOps::LiveOpsEvent&, LiveOpsEventState state) {
            if (_segmentationEnabled && state == LiveOpsEventState::Won && !_firstSegmentPassed)
                SetFirstSegmentPassed(true);
        });
    }
    int segmentation = SegmentationDefaultValue;
    if (_session.Config) {
        segmentation = _session.Config->GetValue(
            SegmentationKey, SegmentationDefaultValue, [](std::int32_t v) { return v == 0 || v == 1; },
            "segmentation_enabled != 0 && != 1");
    }
    _segmentationEnabled = segmentation == 1;
    // Assigned directly because SetFirstSegmentPassed would write the value just read back to the
    // store.
    if (_session.Data) _firstSegmentPassed = _session.Data->GetValue<bool>(FirstSegmentPassedKey, false);
}

void HarrowdeckLiveOpsAppStateSender::SetFirstSegmentPassed(bool value) {
    // An unchanged value costs no write to the store.
    if (value == _firstSegmentPassed) return;
    _firstSegmentPassed = value;
    if (_session.Data) _session.Data->SetValue<bool>(FirstSegmentPassedKey, value);
}

void HarrowdeckLiveOpsAppStateSender::HandleGameStarted(const Session::HarrowdeckGame& game) {
    _levelStarted.Raise(std::to_string(game.LevelNumber()), game.LevelNumber());
}

void HarrowdeckLiveOpsAppStateSender::HandleGameSaved(const Session::GameSave& save, float progress) {
    _levelProgressChanged.Raise(std::to_string(save.LevelNumber), progress);
}

void HarrowdeckLiveOpsAppStateSender::HandleGameDeleted(const Session::GameSave& save) {
    // A deleted save is told through the same event as a saved one, with progress 0, so listeners
    // need no separate case for it.
    _levelProgressChanged.Raise(std::to_string(save.LevelNumber), 0.0f);
}

void HarrowdeckLiveOpsAppStateSender::InvokeLevelComplete(const Session::HarrowdeckGame& game) {
    // The level id comes from the host's live-ops data, not from the game. Without that data the
    // id is empty and the event is still raised.
    const auto request = _host.LiveOpsData ? _host.LiveOpsData() : std::nullopt;
    const std::string levelId = request ? request->LevelId : std::string();
    const auto live = _controller.lock();
    // With the controller gone, -1 takes the place of the event id in the key built below.
    const int eventId = live ? live->CurrentEventId() : -1;
    Core::LiveOpsStatsSave before;
    if (_session.Data)
        before = _session.Data->GetValue<Core::LiveOpsStatsSave>(Core::LiveOpsStatsSave::KeyOf(eventId, levelId),
                                                                 Core::LiveOpsStatsSave{});
    // Only the boosters use this sum; the time sent below is this game's alone. With 2 hints
    // stored from lost tries and 1 used now, "hint" goes out as "3". The stored record is read
    // here and left unchanged.
    const auto used = before.Plus(game.Stats);
    const auto& stats = game.Stats;
    // Insertion order is the module's reading order; std::map keeps its own, the values are what count.
    const std::map<std::string, std::string> boosters{
        {"joker", std::to_string(used.JokersCount)},       {"undo", std::to_string(used.UsedUndoCount)},
        {"hint", std::to_string(used.UsedHintsCount)},     {"aces", std::to_string(used.UsedAcesCount)},
        {"faceup", std::to_string(used.UsedFaceUpsCount)},
    };
    _levelComplete.Raise(levelId, game.Progress(), stats.TimeInSeconds, boosters, -1);
}

void HarrowdeckLiveOpsAppStateSender::InvokeLevelFailed(const Session::HarrowdeckGame& game) {
    _levelFailed.Raise(std::to_string(game.LevelNumber()), 0.0f, game.Stats.TimeInSeconds, -1);
}

void HarrowdeckLiveOpsAppStateSender::DebugInvokeLiveOpsLevelComplete(const std::string& levelId, float progress,
                                                                      int time1S) {
    _levelComplete.Raise(levelId, progress, time1S, {}, -1);
}

void HarrowdeckLiveOpsAppStateSender::DebugInvokeLiveOpsLevelProgressChanged(const std::string& levelId,
                                                                             float progress) {
    _levelProgressChanged.Raise(levelId, progress);
}

std::vector<::LiveOps::NotificationData> HarrowdeckLiveOpsAppStateSender::GetNotifications() const {
    const auto live = _controller.lock();
    if (!live || !live->IsEnabled || !live->Notifier) return {};
    auto list = live->Notifier->GetNotifications();
    // A missing list becomes an empty vector, so callers have no null case to handle.
    return list ? std::move(*list) : std::vector<::LiveOps::NotificationData>{};
}

int HarrowdeckLiveOpsAppStateSender::SessionNumber() const {
    return _appController ? _appController->SessionNumber() : 0;
}

int HarrowdeckLiveOpsAppStateSender::LevelsComplete() const {
    return _session.Wins ? _session.Wins->WinCount() : 0;
}

bool HarrowdeckLiveOpsAppStateSender::IsTutorialComplete() const {
    // Without the callback the tutorial counts as not completed.
    return _session.TutorialCompleted && _session.TutorialCompleted();
}

Engine::DateTime HarrowdeckLiveOpsAppStateSender::InstallDate() const {
    return _appController ? _appController->InstallDate() : Engine::DateTime{};
}

bool HarrowdeckLiveOpsAppStateSender::CanShowReward(LiveOpsRewardType reward) const {
    if (reward != LiveOpsRewardType::Hint) return true;
    // A missing callback counts as adverts being off, so the hint is refused.
    return _host.RewardedAdsEnabled && _host.RewardedAdsEnabled();
}

void HarrowdeckLiveOpsAppStateSender::RequestLevelStart(const ::LiveOps::PlayRequestData& data) {
    _request = LiveOpsLevelRequest::Of(data);
    _throughActionSheet = false;
    // Written as a negated comparison so that a NaN progress also starts at once. Progress 0
    // starts directly under "event"; 0.4 goes to the sheet and, if it opens, starts under
    // "liveops_progressbar".
    if (!(data.LevelProgress > 0.0f)) {
        StartGame(false);
        return;
    }
    // Set before the sheet is opened, because the sheet's callback runs StartGame, which picks the
    // placement from this flag.
    _throughActionSheet = true;
    // A true result means the sheet has taken over, and the game starts only when its callback
    // brings the player's choice.
    if (_host.OpenActionSheet && _host.OpenActionSheet(data, [this](bool restart) { StartGame(restart); })) return;
    // Without the sheet the play button still plays: the level's save is continued.
    _throughActionSheet = false;
    StartGame(false);
}

void HarrowdeckLiveOpsAppStateSender::StartGame(bool restart) {
    // The request is not cleared after a start, so LastRequest goes on returning it until the next
    // one replaces it.
    if (!_request) return;
    const auto request = _request->ToSession();
    // Handed over before a game is started, since InvokeLevelComplete asks the host for this data
    // to learn the level id.
    if (_host.SetLiveOpsData) _host.SetLiveOpsData(request);
    if (_uiAdapter) _uiAdapter->ForceHideLiveOpsUi();
    if (_host.SetMenuFirstScreen) _host.SetMenuFirstScreen(LiveOpsGameScreen);
    if (_host.SetCurrentPlacement) _host.SetCurrentPlacement(EventPlacement);
    const std::string placement = _throughActionSheet ? ActionSheetPlacement : EventPlacement;
    if (restart) {
        // A restart needs all three services: the key provider names the save, the save provider
        // fetches it and the games manager restarts it.
        if (!_session.Games || !_session.Keys || !_session.Saves) return;
        const auto key = _session.Keys->GetLiveOpsSaveKey(request.LevelPackId, request.LevelId, request.LevelNum);
        _session.Games->RestartGame(_session.Saves->GetSave(key), placement);
        return;
    }
    // True means the menu has started the game. Falling through to the games manager then would
    // start it a second time, so the direct start is kept for a missing callback or a false
    // result.
    if (_host.StartFromMenu && _host.StartFromMenu(Core::GameMode::LiveOps, placement)) return;
    if (_session.Games) _session.Games->StartLiveOpsGame(request, placement);
}

int HarrowdeckLiveOpsAppStateSender::GetContentSegment() {
    if (!_segmentationEnabled) return 0;
    const auto live = _controller.lock();
    // The config is a plain pointer obtained from the controller; the locked pointer above keeps
    // the controller alive while it is used.
    const auto* config = live ? live->CurrentEventConfig() : nullptr;
    if (!config || !config->level_pack || !live->ResourceManager()) return 0;
    const auto text = live->ResourceManager()->LoadQfrString(SegmentSequenceResource, config->level_pack->id,
                                                             ::LiveOps::LiveOpsResourceType::LevelsPack);
    // Only the presence of the text matters here, its content is not read. With a text found, the
    // answer is 1 while the flag is false and 2 once it is true.
    if (text.empty()) return 0;
    return _firstSegmentPassed ? 2 : 1;
}

bool HarrowdeckLiveOpsAppStateSender::ValidateLevelPack(std::optional<std::string>& error) {
    // Clears an error left by an earlier call, so the caller does not read it beside the true
    // result.
    error.reset();
    return true;
}

}  // namespace Harrowdeck::Adapters::LiveOps
