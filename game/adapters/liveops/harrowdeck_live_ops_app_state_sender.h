#pragma once
// HarrowdeckLiveOpsAppStateSender: the live-ops module's view of the game.
// It turns the game's level happenings into the module's level events,
// answers the module's questions about the player (tutorial, sessions, games
// won, install date, content segment, rewards) and starts a live-ops level
// when the module asks: at once for an unplayed level, else through the
// continue-or-restart sheet (when the sheet cannot be shown, the level's
// save is continued at once). Made and bound at start-up, initialised once,
// kept for the run. Main thread only.
//
//   sender->Init(uiAdapter, appController, host, session);
//   sender->HandleGameStarted(game);      // a new live-ops game started
//   sender->InvokeLevelComplete(game);    // a live-ops game won

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/adapters/liveops/live_ops_host.h"
#include "game/session/core/session_services.h"
#include "sdk/core/event.h"
#include "sdk/liveops/core/host/i_live_ops_app_state_sender.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_notifier.h"

namespace Quillfern::Native {
class IQuillAppController;
}
namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace LiveOps {
class LiveOpsController;
}
namespace Harrowdeck::Session {
class GamesManager;
class GameSaveProvider;
class GameSaveKeyProvider;
class ConfigWrapper;
class WinCountProvider;
class HarrowdeckGame;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::Adapters::LiveOps {

class HarrowdeckLiveOpsUiAdapter;

// The game's services the sender reads and starts games through; any may be
// missing (its answers are then the defaults: 0, false, nothing started).
// The module's play request as the sender keeps it (the module's own
// record carries an event and is not copied).
struct LiveOpsLevelRequest {
    int LevelPackId = 0;
    std::string LevelId;
    int LevelNum = 0;
    int Difficulty = 0;
    float LevelProgress = 0.0f;
    Engine::Rect PlayButton;

    [[nodiscard]] static LiveOpsLevelRequest Of(const ::LiveOps::PlayRequestData& data);
    // The games manager's form.
    [[nodiscard]] Session::PlayRequestData ToSession() const { return {LevelPackId, LevelId, LevelNum}; }
};

struct LiveOpsSession {
    Session::GamesManager* Games = nullptr;
    Session::GameSaveProvider* Saves = nullptr;
    Session::GameSaveKeyProvider* Keys = nullptr;
    Quillfern::DataManagement::IDataProvider* Data = nullptr;
    Session::ConfigWrapper* Config = nullptr;
    Session::WinCountProvider* Wins = nullptr;
    std::function<bool()> TutorialCompleted;
    std::function<bool()> IsTablet;
};

class HarrowdeckLiveOpsAppStateSender final : public ::LiveOps::ILiveOpsAppStateSender,
                                              public Session::ILiveOpsProgress {
public:
    static constexpr int SegmentationDefaultValue = 0;
    static constexpr const char* SegmentationKey = "segmentation_enabled";
    static constexpr const char* FirstSegmentPassedKey = "first_live_ops_segment_passed";
    static constexpr const char* SegmentSequenceResource = "LiveOpsSequence_1";
    static constexpr const char* BoosterSavePrefix = "liveops_booster_save_";
    static constexpr const char* ActionSheetPlacement = "liveops_progressbar";
    static constexpr const char* EventPlacement = "event";
    // The menu's first screen after a live-ops game (ScreenType LiveOpsGame).
    static constexpr int LiveOpsGameScreen = 3;

    HarrowdeckLiveOpsAppStateSender() = default;
    ~HarrowdeckLiveOpsAppStateSender() override;
    HarrowdeckLiveOpsAppStateSender(const HarrowdeckLiveOpsAppStateSender&) = delete;
    HarrowdeckLiveOpsAppStateSender& operator=(const HarrowdeckLiveOpsAppStateSender&) = delete;

    // Once, after the UI adapter's Init. Follows the app's session starts and
    // the module's event states, reads "segmentation_enabled" (0 or 1, any
    // other value reported and read as 0) and the stored first-segment flag.
    void Init(std::shared_ptr<HarrowdeckLiveOpsUiAdapter> uiAdapter,
              std::shared_ptr<Quillfern::Native::IQuillAppController> appController, LiveOpsHost host,
              LiveOpsSession session, std::weak_ptr<::LiveOps::LiveOpsController> controller);
    [[nodiscard]] bool IsInited() const { return _inited; }

    // ---- the game's happenings ----
    // A new live-ops game started: its level number is the level id and the stage.
    void HandleGameStarted(const Session::HarrowdeckGame& game);
    void HandleGameSaved(const Session::GameSave& save, float progress) override;
    void HandleGameDeleted(const Session::GameSave& save) override;
    // A live-ops game won: the request's level id, the game's progress and
    // time, and the boosters of this game plus those of the level's lost tries.
    void InvokeLevelComplete(const Session::HarrowdeckGame& game);
    void InvokeNotLiveOpsLevelComplete() { _notLiveOpsLevelComplete.Raise(); }
    // A live-ops game lost: its level number, progress 0, its time, stage -1.
    void InvokeLevelFailed(const Session::HarrowdeckGame& game);
    void InvokeTutorialComplete() { _tutorialComplete.Raise(); }
    void DebugInvokeLiveOpsLevelComplete(const std::string& levelId, float progress, int time1S);
    void DebugInvokeLiveOpsLevelProgressChanged(const std::string& levelId, float progress);
    // The current event's reminders; empty while the module is missing or off.
    [[nodiscard]] std::vector<::LiveOps::NotificationData> GetNotifications() const;

    [[nodiscard]] bool FirstSegmentPassed() const { return _firstSegmentPassed; }
    // A new value is stored under "first_live_ops_segment_passed".
    void SetFirstSegmentPassed(bool value);
    [[nodiscard]] bool SegmentationEnabled() const { return _segmentationEnabled; }
    // The last request and whether it went through the sheet.
    [[nodiscard]] const std::optional<LiveOpsLevelRequest>& LastRequest() const { return _request; }
    [[nodiscard]] bool StartedThroughActionSheet() const { return _throughActionSheet; }

    // ---- ILiveOpsAppStateSender ----
    int SessionNumber() const override;
    int LevelsComplete() const override;
    Quillfern::Core::Event<>& SessionChanged() override { return _sessionChanged; }
    Quillfern::Core::Event<>& NotLiveOpsLevelComplete() override { return _notLiveOpsLevelComplete; }
    Quillfern::Core::Event<>& TutorialComplete() override { return _tutorialComplete; }
    ::LiveOps::LevelStartedDelegate& LiveOpsLevelStarted() override { return _levelStarted; }
    ::LiveOps::LevelProgressChanged& LiveOpsLevelProgressChanged() override { return _levelProgressChanged; }
    ::LiveOps::LevelCompleteDelegate& LiveOpsLevelComplete() override { return _levelComplete; }
    ::LiveOps::LevelLoseDelegate& LiveOpsLevelFailed() override { return _levelFailed; }
    bool IsTutorialComplete() const override;
    Engine::DateTime InstallDate() const override;
    // Every reward but a hint; a hint only while rewarded adverts are on.
    bool CanShowReward(::LiveOps::LiveOpsRewardType reward) const override;
    void RequestLevelStart(const ::LiveOps::PlayRequestData& data) override;
    // 0 without segmentation or without a second sequence in the current
    // pack; else 1 until the first won event, 2 after.
    int GetContentSegment() override;
    bool ValidateLevelPack(std::optional<std::string>& error) override;
    std::optional<std::string> GetBannerType() const override { return std::nullopt; }

private:
    void StartGame(bool restart);

    bool _inited = false;
    std::shared_ptr<HarrowdeckLiveOpsUiAdapter> _uiAdapter;
    std::shared_ptr<Quillfern::Native::IQuillAppController> _appController;
    LiveOpsHost _host;
    LiveOpsSession _session;
    std::weak_ptr<::LiveOps::LiveOpsController> _controller;
    bool _segmentationEnabled = false;
    bool _firstSegmentPassed = false;
    std::optional<LiveOpsLevelRequest> _request;
    bool _throughActionSheet = false;

    Quillfern::Core::Event<> _sessionChanged, _notLiveOpsLevelComplete, _tutorialComplete;
    ::LiveOps::LevelStartedDelegate _levelStarted;
    ::LiveOps::LevelProgressChanged _levelProgressChanged;
    ::LiveOps::LevelCompleteDelegate _levelComplete;
    ::LiveOps::LevelLoseDelegate _levelFailed;
    Quillfern::Core::Subscription _sessionState, _eventState;
};

}  // namespace Harrowdeck::Adapters::LiveOps
