/*
 * Drives the map screen of a stage-based event: it builds the map from the event's stages, paints
 * the player's progress on it and passes a tapped level on to the app. ShowLogic does the building
 * and decides whether a reward is waiting, which it keeps in _isReward. While that flag is set,
 * the map shows the state before the last win. Closing the reward popup then starts a chain of
 * animations: the won level turns done, the view moves on or a bridge opens, and the next level
 * becomes current. Taps are ignored while the screen is unsubscribed, so each end of that chain
 * has to subscribe again.
 */
#include "sdk/liveops/ui/map/live_ops_map_screen_vc.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/core/event/live_ops_stage_based_event.h"
#include "sdk/liveops/core/host/i_live_ops_app_state_sender.h"
#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"
#include "sdk/liveops/resources/timers/live_ops_component_ext.h"
#include "sdk/liveops/resources/timers/quill_timer.h"
#include "sdk/liveops/ui/screens/event_reward_pop_up_vc.h"
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {

namespace {
using Map::MapLevelStateType;
using Orientation = Quillfern::UI::QuillScreenOrientation;
}  // namespace

// Looks up the parts by name in this copy and joins them. The names must match those given in the
// screen template, and a part that isn't found is skipped or handed on as null.
void LiveOpsMapScreenVc::OnInit() {
    LiveOpsEventScreenBase::OnInit();
    // The template's part fields point into the template; find this copy's.
    _mapController = Engine::FindPart<Map::MapController>(*this, "Map");
    // The builder sits on the same "Map" object as the controller.
    auto* builder = Engine::FindPart<Map::LiveOpsMapBuilder>(*this, "Map");
    auto* scroll = Engine::FindPart<Engine::UI::ScrollRect>(*this, "MapScroll");
    auto* holder = dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(GetTransform(), "MapContent"));
    auto* background = Engine::FindPart<Map::MapBackgroundController>(*this, "MapBackground");
    if (scroll && holder)
        scroll->content = std::static_pointer_cast<Engine::UI::RectTransform>(holder->shared_from_this());
    if (auto* viewport =
            dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(GetTransform(), "MapViewport"));
        scroll && viewport)
        scroll->viewport = std::static_pointer_cast<Engine::UI::RectTransform>(viewport->shared_from_this());
    // Comes after the scroll view has its content and viewport, so the controller receives a
    // scroll view that is already joined up.
    if (_mapController) _mapController->Wire(builder, _visualSettings, holder, background, scroll);
    _timer = Engine::FindPart<QuillTimer>(*this, "Timer");
    if (_timer) {
        if (auto* text = Engine::FindPart<Engine::UI::Text>(*this, "TimerText"))
            _timer->remainingTimeText = std::static_pointer_cast<Engine::UI::Text>(text->shared_from_this());
    }
}

// The event is chosen before the base class opens the screen, so whatever runs from there already
// sees it. Without a controller it stays null, and the accessors below answer null in turn.
void LiveOpsMapScreenVc::Open(const EventScreenSettings& settings) {
    _event = _eventsController ? _eventsController->CurrentEvent() : nullptr;
    LiveOpsEventScreenBase::Open(settings);
}

// Null both when there is no event and when the event is of another kind; ShowLogic then builds no
// map.
LiveOpsStageBasedEvent* LiveOpsMapScreenVc::StageBasedGameEvent() const {
    return _event ? dynamic_cast<LiveOpsStageBasedEvent*>(&_event->Implementation()) : nullptr;
}

// Points into the event's own progress, not to a copy, so callers see live states and must not
// keep the pointer beyond their own use.
std::vector<LiveOpsLevel>* LiveOpsMapScreenVc::Levels() const {
    auto* stageBased = StageBasedGameEvent();
    auto* progress = stageBased ? stageBased->LevelsProgress() : nullptr;
    if (!progress || !progress->Levels) return nullptr;
    return &*progress->Levels;
}

LiveOpsLevel* LiveOpsMapScreenVc::CompletedLevel() const {
    auto* stageBased = StageBasedGameEvent();
    auto* progress = stageBased ? stageBased->LevelsProgress() : nullptr;
    return progress ? progress->GetLastCompleteLevel() : nullptr;
}

// GetCurrentStage takes null here to mean that no level is left to play and falls back to the last
// stage.
LiveOpsLevel* LiveOpsMapScreenVc::CurrentLevel() const {
    auto* stageBased = StageBasedGameEvent();
    auto* progress = stageBased ? stageBased->LevelsProgress() : nullptr;
    return progress ? progress->GetFirstIncompleteLevel() : nullptr;
}

// Gives an index from 0, unlike LevelNum, which counts from 1. With two complete levels followed
// by an open one it returns 2: the level just won is at 1 and the next one at 2. When all are
// complete it returns the size of the list, which is not a valid index, and without a list it
// returns 0.
int LiveOpsMapScreenVc::FirstIncompleteIndex() const {
    auto* levels = Levels();
    if (!levels) return 0;
    for (std::size_t i = 0; i < levels->size(); ++i)
        if ((*levels)[i].State != LiveOpsLevelState::Complete) return static_cast<int>(i);
    return static_cast<int>(levels->size());
}

void LiveOpsMapScreenVc::OnOrientationChanged(Orientation orientation) {
    LiveOpsEventScreenBase::OnOrientationChanged(orientation);
    if (_mapController) {
        // The rotation may finish after the screen is gone, so the callback holds a handle and
        // looks the screen up again. The other delayed callbacks here do the same.
        Engine::Handle<LiveOpsMapScreenVc> self(*this);
        _mapController->OnRotate(orientation, [self] {
            if (auto screen = self.Get()) screen->OnOrientationApplied();
        });
    }
    // Runs at once as well as when the rotation reports back, so the view is also placed in the
    // meantime. Without a map controller this call still tells the play request about the change.
    OnOrientationApplied();
}

void LiveOpsMapScreenVc::OnOrientationApplied() {
    // While a reward is waiting, the view stays at the level just won.
    MoveToLast(!_isReward);
    if (_playRequestData) _playRequestData->InvokeTransformUpdated();
}

// The order matters: the map must exist before states are set on it, and TryShowReward must run
// before FillProgress, MoveToLast and TryShowTutorial because they depend on _isReward. onComplete
// runs even when the event is lost or unsuitable and nothing is built.
void LiveOpsMapScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    GetGameObject().SetActive(true);
    GetTransform().SetAsLastSibling();
    CheckEventLost(true);
    auto* stageBased = StageBasedGameEvent();
    if (!IsLost() && _event && stageBased && _mapController) {
        SubscribeAppPopups();
        if (_timer) {
            // A won event has nothing left to count down to.
            if (_event->State() == LiveOpsEventState::Won) {
                _timer->Hide();
            } else {
                Engine::Handle<LiveOpsMapScreenVc> self(*this);
                _timer->StartTimer(_event->FinishDate(), [self] {
                    if (auto screen = self.Get()) screen->OnFinishTimer();
                });
            }
        }
        // The build settings outlive one showing, so without the clear a second one would append
        // the same stages again.
        _buildSettings.LevelsByStage.clear();
        for (int s = 0; s < stageBased->StagesCount(); ++s) {
            const auto levels = stageBased->GetLevels(s);
            // A stage without a level list still adds a 0, which keeps positions in this list
            // equal to stage indices.
            _buildSettings.LevelsByStage.push_back(levels ? static_cast<int>(levels->size()) : 0);
        }
        auto* progress = stageBased->LevelsProgress();
        _buildSettings.MedalsByIncreasing = progress ? progress->GetLevelsWithAward() : std::vector<int>{};
        // The viewport's height must be final before the map reads it.
        if (auto* viewArea = Engine::FindPart<Quillfern::UI::SafeAreaContent>(*this, "MapViewArea");
            viewArea && !viewArea->IsApplied())
            viewArea->Apply();
        // Without a manager the map is laid out as for a phone in portrait.
        const bool tablet = _manager && _manager->IsTablet();
        const bool landscape = _manager && Quillfern::UI::SharesFlag(_manager->Orientation(), Orientation::Landscape);
        Engine::Handle<LiveOpsMapScreenVc> self(*this);
        _mapController->CreateMap(
            _buildSettings,
            [self](int index, Engine::UI::RectTransform& button) {
                if (auto screen = self.Get()) screen->OnCellClick(index, button);
            },
            tablet, landscape);
        TryShowReward();
        FillProgress(!_isReward);
        MoveToLast(!_isReward);
        TryShowTutorial();
    }
    Quillfern::UI::Run(onComplete);
}

// Sets _isReward on every path, so a value from an earlier showing can't linger. Needs _event to
// be set, which ShowLogic has checked.
void LiveOpsMapScreenVc::TryShowReward() {
    const auto& notVisited = _event->Progress().NotVisitedRewards;
    if (!notVisited || notVisited->empty()) {
        _isReward = false;
        return;
    }
    auto rewards = _eventsController ? _eventsController->GetRewardsToShow(*notVisited) : *notVisited;
    if (rewards.empty()) {
        // Rewards were waiting but none of them is to be shown. No popup will open, so the event
        // is told right here and the screen goes on as if there were no reward.
        _event->VisitReward();
        _isReward = false;
        return;
    }
    _isReward = true;
    EventRewardPopupSettings settings;
    settings.EventId = _event->Id();
    settings.EventName = EventAnalyticsId();
    settings.Rewards = std::move(rewards);
    settings.SegmentId = _event->SegmentId();
    settings.Placement = OpenPlacement::ge_screen;
    Engine::Handle<LiveOpsMapScreenVc> self(*this);
    settings.OnCloseCallback = [self] {
        if (auto screen = self.Get()) screen->OnRewardPopupClosed();
    };
    // The popup opens a frame later, when ShowLogic has finished filling and placing the map
    // behind it.
    LiveOpsComponentExt::LiveOpsDelayFrames(
        *this,
        [self, settings = std::move(settings)] {
            auto screen = self.Get();
            if (!screen) return;
            if (auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(screen->_manager))
                windows->Open<EventRewardPopUpVc>(settings, true);
        },
        1);
}

// Sets all levels and bridges without animation. With withLast the real states are shown; without
// it the last win is taken back, so that the animations after the reward popup can play it.
void LiveOpsMapScreenVc::FillProgress(bool withLast) {
    auto* levels = Levels();
    if (!levels || levels->empty() || !_mapController) return;
    const int count = static_cast<int>(levels->size());
    int anchor = count - 1;
    if (withLast) {
        int lastCurrent = -1;
        for (int i = 0; i < count; ++i) {
            const auto& level = (*levels)[static_cast<std::size_t>(i)];
            const auto state = MapExtensions::ToMapType(level.State);
            if (state == MapLevelStateType::Current) {
                _mapController->SetLevelProgress(i, level.Progress, state);
                lastCurrent = i;
            }
            // Done for every level, not only the current one, so states left from before are
            // overwritten.
            _mapController->SetLevelState(i, state, false, nullptr);
        }
        if (lastCurrent >= 0) anchor = lastCurrent;
    } else {
        auto* completed = CompletedLevel();
        // Turns the 1-based LevelNum into an index, with -1 for no win yet. If level 3 was won
        // last, index 2 is shown as current and index 3 as locked, although the event already
        // counts them as complete and open.
        const int won = completed ? completed->LevelNum - 1 : -1;
        anchor = won >= 0 ? won : 0;
        for (int i = 0; i < count; ++i) {
            const auto& level = (*levels)[static_cast<std::size_t>(i)];
            MapLevelStateType state;
            if (won >= 0 && i == won) {
                state = MapLevelStateType::Current;
            } else if (won >= 0 && i == won + 1) {
                state = MapLevelStateType::Locked;
            } else {
                state = MapExtensions::ToMapType(level.State);
                if (state == MapLevelStateType::Current) _mapController->SetLevelProgress(i, level.Progress, state);
            }
            _mapController->SetLevelState(i, state, false, nullptr);
        }
    }
    anchor = std::clamp(anchor, 0, count - 1);
    // Stage s has the bridges 0 to s - 1 below it, so only those open. If the win just taken back
    // ended stage 0, the anchor is still in stage 0 and bridge 0 stays locked for its unlock
    // animation.
    const int stage = (*levels)[static_cast<std::size_t>(anchor)].Stage;
    for (int b = 0; b < stage; ++b)
        if (auto* bridge = _mapController->GetBridgeByIndex(b)) bridge->SetState(true, false, nullptr, nullptr);
}

// Puts the view on the bridge if the level shown as current and the one after it lie in different
// stages, otherwise on the level itself.
void LiveOpsMapScreenVc::MoveToLast(bool withLast) {
    auto* levels = Levels();
    if (!levels || levels->empty() || !_mapController) return;
    const int count = static_cast<int>(levels->size());
    auto stageOf = [&](int index) {
        return (*levels)[static_cast<std::size_t>(std::clamp(index, 0, count - 1))].Stage;
    };
    if (auto* current = CurrentLevel()) {
        const int num = current->LevelNum;
        int here = 0;
        int there = 0;
        if (withLast) {
            here = current->Stage;
            // LevelNum counts from 1, so used as an index it names the following level, and num -
            // 2 below names the one before. With stages of 4 and 3 levels and level 4 current,
            // index 4 is in stage 1 while level 4 is in stage 0, so the bridge is shown.
            there = num < count ? stageOf(num) : current->Stage;
        } else {
            here = num >= 2 ? stageOf(num - 2) : current->Stage;
            there = current->Stage;
        }
        if (here != there) {
            // In both cases the argument is the index of the later of the two stages.
            _mapController->GoToBridge(there);
            return;
        }
    }
    auto* last = CompletedLevel();
    const int stage = GetCurrentStage(withLast);
    int n = 0;
    // With three levels complete, n is 3 (the next level) with withLast and 2 (the level just won)
    // without it. With none complete it stays 0.
    if (last) n = withLast ? last->LevelNum : last->LevelNum - 1;
    // After the very last level there is no next one, so the view stays on the last.
    if (n == count) n = count - 1;
    _mapController->GoToLevel(n, stage, false, nullptr);
}

// With withLast this is the stage of the first open level; without it, the stage of the level
// before that one, which is where the player stood before the win.
int LiveOpsMapScreenVc::GetCurrentStage(bool withLast) const {
    auto* current = CurrentLevel();
    auto* stageBased = StageBasedGameEvent();
    if (!current) return stageBased ? stageBased->StagesCount() - 1 : 0;
    if (withLast || current->LevelNum == 1) return current->Stage;
    auto* levels = Levels();
    const int before = current->LevelNum - 2;
    if (!levels || before < 0 || before >= static_cast<int>(levels->size())) return current->Stage;
    return (*levels)[static_cast<std::size_t>(before)].Stage;
}

// True when the last win finished a stage. With stages of 4 and 3 levels and level 5 now open, the
// two answers are 1 and 0. When no level is open both are the last stage, so the result is false.
bool LiveOpsMapScreenVc::IsStageTransition() const {
    return GetCurrentStage(true) != GetCurrentStage(false);
}

// Returns true once the popup is scheduled, not when it is open. A waiting reward takes
// precedence, and without common progress the tutorial counts as not yet completed.
bool LiveOpsMapScreenVc::TryShowTutorial() {
    if (_isReward) return false;
    if (!_eventsController || !_event) return false;
    if (_eventsController->CommonProgress &&
        _eventsController->CommonProgress->IsTutorialCompleted(static_cast<LiveOpsEventType>(_event->EventType())))
        return false;
    Engine::Handle<LiveOpsMapScreenVc> self(*this);
    LiveOpsComponentExt::LiveOpsDelayFrames(
        *this,
        [self] {
            auto screen = self.Get();
            if (!screen) return;
            EventScreenSettings settings;
            settings.CurrentPage = -1;
            settings.IsOnBoarding = true;
            if (auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(screen->_manager))
                windows->Open<LiveOpsEventTutorialPopUpVc>(settings, true);
        },
        1);
    return true;
}

// Starts the animation chain. Taps are shut off first, so no level can be started while the map
// still shows states that are about to change.
void LiveOpsMapScreenVc::OnRewardPopupClosed() {
    Unsubscribe();
    CheckEventLost(true);
    if (IsLost() || !_mapController) return;
    // From here on a change of orientation places the view by the real progress again.
    _isReward = false;
    const int k = FirstIncompleteIndex();
    Engine::Handle<LiveOpsMapScreenVc> self(*this);
    // The event already counts the win, so the level to animate is the one before the first
    // incomplete level.
    _mapController->SetLevelState(k - 1, MapLevelStateType::Done, true, [self] {
        if (auto screen = self.Get()) screen->OnLevelAnimationFinished();
    });
}

void LiveOpsMapScreenVc::OnLevelAnimationFinished() {
    if (!_event || !_mapController || _event->State() == LiveOpsEventState::Won) {
        // No further level will open, so the chain ends here and taps are allowed again.
        Subscribe();
        return;
    }
    Engine::Handle<LiveOpsMapScreenVc> self(*this);
    auto next = [self] {
        if (auto screen = self.Get()) screen->OnUnlockAnimationFinished();
    };
    const int s = _event->Progress().EventStage - 1;
    // A finished stage plays its bridge's unlock animation in place of the scroll to the next
    // level. If the map has no such animation for s, the scroll below is used, so the chain goes
    // on either way.
    if (IsStageTransition() && _mapController->IsUnlockAnimation(s)) {
        _mapController->RunUnlockAnimation(s, next);
        return;
    }
    const int k = FirstIncompleteIndex();
    if (k < 1) {
        // There is no won level to move on from, so the scroll is left out and the last step is
        // run directly.
        next();
        return;
    }
    auto* current = CurrentLevel();
    _mapController->GoToLevel(k, current ? current->Stage : GetCurrentStage(true), true, next);
}

// Last step of the chain: the next level, shown as locked until now, becomes current. Taps are
// allowed only when that animation has ended, or at once if there is nothing to animate.
void LiveOpsMapScreenVc::OnUnlockAnimationFinished() {
    auto* levels = Levels();
    const int k = FirstIncompleteIndex();
    if (!levels || k >= static_cast<int>(levels->size()) || !_mapController) {
        Subscribe();
        return;
    }
    Engine::Handle<LiveOpsMapScreenVc> self(*this);
    _mapController->SetLevelState(k, MapLevelStateType::Current, true, [self] {
        if (auto screen = self.Get()) screen->Subscribe();
    });
}

void LiveOpsMapScreenVc::OnCellClick(int index, Engine::UI::RectTransform& button) {
    if (!IsSubscribed()) return;
    // The click sounds even if the event isn't running; only the level start is held back.
    SoundClick();
    if (!_event || _event->State() != LiveOpsEventState::Started) return;
    auto* levels = Levels();
    if (!levels || index < 0 || index >= static_cast<int>(levels->size())) return;
    const auto& level = (*levels)[static_cast<std::size_t>(index)];
    const auto& pack = _event->Config().level_pack;
    const auto corners = button.GetWorldCorners();
    // Corners 0 and 2 are opposite, so their differences give the size: (10, 20) and (58, 68) make
    // a rectangle at 10, 20 of 48 by 48.
    const Engine::Rect rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    // Kept as a member because OnOrientationApplied reports through it when the tapped button may
    // have moved. Without a level pack the pack id is 0.
    _playRequestData = std::make_shared<PlayRequestData>(pack ? pack->id : 0, level.LevelId, level.LevelNum,
                                                         level.Difficulty, level.Progress, rect);
    if (_eventsController && _eventsController->AppStateSender)
        _eventsController->AppStateSender->RequestLevelStart(*_playRequestData);
}

void LiveOpsMapScreenVc::OnFinishTimer() {
    // While the reward chain has taps shut off, the end of the timer is passed over too.
    if (!IsSubscribed()) return;
    if (_timer) _timer->Hide();
    Engine::Handle<LiveOpsMapScreenVc> self(*this);
    LiveOpsComponentExt::LiveOpsDelayFrames(
        *this,
        [self] {
            auto screen = self.Get();
            // Both are checked again because the screen or its event may be gone a frame later. An
            // empty value clears the stored last level.
            if (screen && screen->_event) screen->_event->SetCustomValue(LiveOpsEventProgress::LastLevel, std::nullopt);
        },
        1);
}

}  // namespace LiveOps
