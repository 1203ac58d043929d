/*
 * Builds one card for a stage, chooses its state from the event's progress, and runs its fades and
 * win animation. Initialize decides between playable, completed and locked, then sizes the cells
 * that the playable branch created. The state it leaves behind steers later calls: Resize acts on
 * a Playing card and SetupAnimation on a Complete one. The fade and the win sequence are separate
 * tweens, so one can be replaced without stopping the other.
 */
#include "sdk/liveops/ui/postcard/postcard_stage_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/ui/postcard/live_ops_postcard_animation.h"
#include "sdk/liveops/ui/postcard/postcard_level_view.h"
#include "sdk/liveops/ui/postcard/postcard_stage_counter.h"

namespace LiveOps::Postcard {

namespace A = Engine::Anim;

void PostcardStageView::Awake() {
    FindParts();
}

void PostcardStageView::FindParts() {
    // A flag, not a part pointer, marks the lookup as done, since the named parts may be absent.
    if (_found) return;
    _found = true;
    _winAnimationRoot = Engine::FindPart<Engine::UI::RectTransform>(*this, "WinRoot");
    _cardLockedGO = Engine::FindPartObject(*this, "Locked");
    _cardUnlockedGO = Engine::FindPartObject(*this, "Unlocked");
    _levelImage = Engine::FindPart<Engine::UI::Image>(*this, "Picture");
    _gridLayout = Engine::FindPart<Engine::UI::GridLayoutGroup>(*this, "Grid");
    _gridLayoutRectTransform = Engine::FindPart<Engine::UI::RectTransform>(*this, "Grid");
    _postcardLevelViewTemplate = Engine::FindPart<PostcardLevelView>(*this, "LevelTemplate");
    _counter = Engine::FindPart<PostcardStageCounter>(*this, "Counter");
    _missClickButton = Engine::FindPart<Engine::UI::Button>(*this, "MissClick");
    _canvasGroup = GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
    if (!_canvasGroup) _canvasGroup = GetGameObject().AddComponent<Engine::UI::CanvasGroup>().get();
    _postcardAnimation =
        GetGameObject().GetComponentInChildren<LiveOpsPostcardAnimationBase>(Engine::IncludeInactive::Yes).get();
}

int PostcardStageView::GetSolvedCount(const std::vector<LiveOpsLevel*>& levels, int count) {
    int solved = 0;
    // Both bounds are needed: `count` may exceed the list. Null levels are skipped and count as
    // unsolved.
    for (int i = 0; i < count && i < static_cast<int>(levels.size()); ++i)
        if (levels[static_cast<std::size_t>(i)] &&
            levels[static_cast<std::size_t>(i)]->State == LiveOpsLevelState::Complete)
            ++solved;
    return solved;
}

PostcardLevelView* PostcardStageView::Initialize(LiveOpsController* controller,
                                                 const std::vector<LiveOpsLevel*>& levels, LiveOpsEvent& event,
                                                 int stage, std::function<void(PostcardLevelView&)> onLevelClick,
                                                 std::function<void()> onMissClick, bool alreadySelected,
                                                 float cardSize) {
    FindParts();
    _liveOpsController = controller;
    _stage = stage;
    // Links from an earlier Initialize are dropped first, so a click doesn't reach an old handler
    // as well.
    _missLinks.Clear();
    if (_missClickButton && onMissClick) _missLinks.Add(_missClickButton, std::move(onMissClick));
    // Stages count from 0 here but awards are asked for from 1: stage 0 shows award 1.
    if (_levelImage) _levelImage->SetSprite(controller ? controller->GetCustomAward(stage + 1) : nullptr);
    if (_postcardAnimation) _postcardAnimation->Initialize(controller, stage);
    const int total = static_cast<int>(levels.size());
    const int solved = GetSolvedCount(levels, total);
    const int eventStage = event.Progress().EventStage;
    PostcardLevelView* selected = nullptr;
    // With EventStage 2, card 2 is playable, and card 3 only if no earlier card returned a cell.
    // Card 1 falls through to the solved check, where a card without levels counts as completed
    // because 0 equals 0.
    if (stage == eventStage || (!alreadySelected && stage > eventStage))
        selected = ConfigureStagePlayable(levels, solved, total, onLevelClick);
    else if (total == solved)
        ConfigureStageCompleted(total, total);
    else
        ConfigureStageLocked();
    // Must follow the configuration above, because the cell size depends on how many cells now
    // exist.
    ConfigureLevelsLayout(cardSize);
    return selected;
}

PostcardLevelView* PostcardStageView::ConfigureStagePlayable(
    const std::vector<LiveOpsLevel*>& levels, int solved, int total,
    const std::function<void(PostcardLevelView&)>& onLevelClick) {
    _state = StageState::Playing;
    if (_counter) _counter->Activate(solved, total);
    if (_cardLockedGO) _cardLockedGO->SetActive(false);
    if (_cardUnlockedGO) _cardUnlockedGO->SetActive(true);
    PostcardLevelView* selected = nullptr;
    // Without a template or grid the card is still Playing and shows its count, but offers no
    // cell.
    if (!_postcardLevelViewTemplate || !_gridLayoutRectTransform) return nullptr;
    for (auto* level : levels) {
        auto cell = Engine::Instantiate(*_postcardLevelViewTemplate, _gridLayoutRectTransform);
        cell->GetGameObject().SetName("Level");
        // The template is inactive, so the copy has to be switched on.
        cell->GetGameObject().SetActive(true);
        cell->Initialize(level, this, onLevelClick);
        _levelViews.push_back(cell.get());
        // A null level still gets a cell, keeping the grid's count, but can't be the selected one.
        if (!selected && level && level->State != LiveOpsLevelState::Complete) selected = cell.get();
    }
    return selected;
}

void PostcardStageView::ConfigureStageCompleted(int solved, int total) {
    _state = StageState::Complete;
    if (_counter) _counter->Activate(solved, total);
    if (_cardLockedGO) _cardLockedGO->SetActive(false);
    if (_cardUnlockedGO) _cardUnlockedGO->SetActive(true);
}

void PostcardStageView::ConfigureStageLocked() {
    _state = StageState::Locked;
    if (_counter) _counter->SetActiveState(false);
    if (_cardLockedGO) _cardLockedGO->SetActive(true);
    if (_cardUnlockedGO) _cardUnlockedGO->SetActive(false);
}

void PostcardStageView::ConfigureLevelsLayout(float cardSize) {
    if (_levelViews.empty() || !_gridLayout || !_gridLayoutRectTransform) return;
    // The grid is taken as square, k cells a side: 9 cells give k = 3.
    const float k = std::sqrt(static_cast<float>(_levelViews.size()));
    const float face =
        _cardUnlockedGO ? static_cast<Engine::UI::RectTransform&>(_cardUnlockedGO->GetTransform()).SizeDelta().x : 0;
    // The face's and grid's size deltas are added to the card size, so negative ones act as
    // insets. With card 314, face -20, grid -30, spacing 4 and 9 cells, w is 314 - 20 - 30 - 8 =
    // 256; a horizontal padding of 4 then leaves (256 - 4) / 3 = 84 per cell.
    const float w = face + cardSize + _gridLayoutRectTransform->SizeDelta().x - (k - 1) * _gridLayout->spacing.x;
    const Engine::Vector2 cell{(w - _gridLayout->padding.Horizontal()) / k, (w - _gridLayout->padding.Vertical()) / k};
    _gridLayout->cellSize = cell;
    _gridLayout->SetDirty();
    for (auto* view : _levelViews) view->Resize(cell);
}

void PostcardStageView::Resize(float cardSize) {
    if (_state == StageState::Playing) ConfigureLevelsLayout(cardSize);
}

void PostcardStageView::StartAnimation() {
    if (_postcardAnimation) _postcardAnimation->StartAnimation();
}

void PostcardStageView::StopAnimation() {
    if (_postcardAnimation) _postcardAnimation->StopAnimation();
}

void PostcardStageView::SetUpAlpha(bool show) {
    FindParts();
    // A running fade is completed before the alpha is compared with the new target below;
    // otherwise a half-way value would be judged.
    if (_tween.IsActive()) _tween.CompleteNow();
    _tween = {};
    // Touches switch at once and don't wait for the fade, so a card on its way out stops reacting
    // immediately.
    _canvasGroup->blocksRaycasts = show;
    _canvasGroup->interactable = show;
    const float target = show ? 1.0f : 0.2f;
    // Already at the target, so no tween is started; the touch flags above have been set
    // regardless.
    if (std::fabs(_canvasGroup->alpha - target) < 1e-6f) return;
    _tween = Engine::UI::Tweens::Fade(*_canvasGroup, target, 0.33f)
                 .SetEase(A::Ease::OutQuad)
                 .SetUpdate(A::UpdateTime::Unscaled);
}

void PostcardStageView::SetupAlphaToCounter(bool show, bool animated) {
    if (_counter) _counter->SetupAlphaToCounter(show, animated);
}

void PostcardStageView::SetupAnimation(bool show) {
    if (_state != StageState::Complete) return;
    if (show)
        StartAnimation();
    else
        StopAnimation();
}

void PostcardStageView::StartWinAnimation(std::function<void()> done) {
    FindParts();
    // Killing an earlier run drops its `done` as well; only the newest caller is told.
    if (_winSequence.IsActive()) _winSequence.Kill();
    auto sequence = A::Sequence::Create();
    // `done` comes after the delay plus 0.33 s down and 0.5 s up: a delay of 1 gives 1.83 s.
    // Without a win root only the delay is waited.
    const float delay = _liveOpsController ? _liveOpsController->Settings().PostcardWinDelay : 0;
    if (delay > 0) sequence.AppendInterval(delay);
    if (_winAnimationRoot) {
        sequence.Append(Engine::UI::Tweens::Scale(*_winAnimationRoot, 0.4f, 0.33f).SetEase(A::Ease::OutQuad));
        sequence.Append(Engine::UI::Tweens::Scale(*_winAnimationRoot, 1.0f, 0.5f).SetEase(A::Ease::OutBack));
    }
    // The completion goes through a handle, so `done` is not called once the view itself is gone.
    Engine::Handle<PostcardStageView> self(*this);
    sequence.SetEase(A::Ease::Linear).SetUpdate(A::UpdateTime::Unscaled);
    sequence.OnComplete([self, done = std::move(done)] {
        if (self.Get() && done) done();
    });
    _winSequence = sequence;
}

void PostcardStageView::OnDisable() {
    StopAnimation();
}

void PostcardStageView::OnDestroy() {
    StopAnimation();
    // Killed, not completed: nothing should write to the group or call `done` during teardown.
    if (_tween.IsActive()) _tween.Kill();
    if (_winSequence.IsActive()) _winSequence.Kill();
    _tween = {};
    _winSequence = {};
}

}  // namespace LiveOps::Postcard
