#pragma once
// LiveOpsMapScreenVc: the event screen of a map event. On every showing it
// builds the map afresh from the event's stages, paints each level from
// the event's progress, scrolls to the player's place and, after a won
// level with a reward, shows the reward popup and then plays the win: the
// won level turns done, a finished stage's bridge unlocks, and the next
// level turns current. A tap on the current level asks the host to start it.
//
// Parts by name (besides the base's): "Map" (MapController and
// LiveOpsMapBuilder), "MapScroll" (ScrollRect) with "MapContent" (the
// holder) whose first child "MapBackground" is the MapBackgroundController,
// "Timer" (QuillTimer) with "TimerText".

#include <memory>
#include <optional>

#include "sdk/liveops/core/host/play_request_data.h"
#include "sdk/liveops/ui/map/map_controller.h"
#include "sdk/liveops/ui/map/map_types.h"
#include "sdk/liveops/ui/map/map_visual_settings.h"
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"

namespace LiveOps {

class LiveOpsStageBasedEvent;
class QuillTimer;

class LiveOpsMapScreenVc : public LiveOpsEventScreenBase {
public:
    // Set on the template; shared by its copies.
    std::shared_ptr<const Map::MapVisualSettings> _visualSettings;
    Map::MapBuildSettings _buildSettings;

    void Open(const EventScreenSettings& settings) override;
    [[nodiscard]] LiveOpsLevel* CurrentLevel() const override;

    [[nodiscard]] LiveOpsStageBasedEvent* StageBasedGameEvent() const;
    [[nodiscard]] std::vector<LiveOpsLevel>* Levels() const;
    [[nodiscard]] LiveOpsLevel* CompletedLevel() const;
    [[nodiscard]] bool IsReward() const { return _isReward; }
    [[nodiscard]] const std::shared_ptr<PlayRequestData>& GetPlayRequestData() const { return _playRequestData; }
    [[nodiscard]] Map::MapController* MapControllerPart() const { return _mapController; }
    [[nodiscard]] const Map::MapBuildSettings& BuildSettings() const { return _buildSettings; }

    // The level-tap callback handed to the map.
    void OnCellClick(int index, Engine::UI::RectTransform& button);

protected:
    void OnInit() override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;

private:
    void OnOrientationApplied();
    void OnFinishTimer();
    void OnRewardPopupClosed();
    void OnLevelAnimationFinished();
    void OnUnlockAnimationFinished();
    void TryShowReward();
    void FillProgress(bool withLast);
    void MoveToLast(bool withLast);
    [[nodiscard]] int GetCurrentStage(bool withLast) const;
    [[nodiscard]] bool IsStageTransition() const;
    bool TryShowTutorial();
    // Index of the first level not complete, or the number of levels.
    [[nodiscard]] int FirstIncompleteIndex() const;

    Map::MapController* _mapController = nullptr;
    QuillTimer* _timer = nullptr;
    bool _isReward = false;
    std::shared_ptr<PlayRequestData> _playRequestData;
};

}  // namespace LiveOps
