#pragma once
// PostcardStageView: one postcard of the pager. The card of the stage being
// played (or the first later one while no earlier card offered a cell) is
// Playing, with one cell per level over the picture; a finished card is
// Complete and runs its own animation while visible; any other is Locked.
//
// Parts by name: "WinRoot" (what the win animation scales), "Locked" and
// "Unlocked" (the two faces), "Picture" (image), "Grid" (GridLayoutGroup of
// the cells), "LevelTemplate" (an inactive PostcardLevelView), "Counter"
// (PostcardStageCounter), "MissClick" (optional button over the card's
// surface). The card's own object carries the CanvasGroup; a
// LiveOpsPostcardAnimationBase anywhere below it is the card's animation.

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/ui/elements/button_links.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class GridLayoutGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsController;
class LiveOpsEvent;
class LiveOpsPostcardAnimationBase;
struct LiveOpsLevel;

namespace Postcard {

class PostcardLevelView;
class PostcardStageCounter;

class PostcardStageView : public Engine::Behaviour {
public:
    enum class StageState : std::int32_t { Locked = 0, Playing = 1, Complete = 2 };

    PostcardStageView() = default;
    PostcardStageView(const PostcardStageView& other) : Engine::Behaviour(other) {}

    // Sets the card up for stage `stage`; the first unsolved cell when the
    // card is Playing, else null.
    PostcardLevelView* Initialize(LiveOpsController* controller, const std::vector<LiveOpsLevel*>& levels,
                                  LiveOpsEvent& event, int stage, std::function<void(PostcardLevelView&)> onLevelClick,
                                  std::function<void()> onMissClick, bool alreadySelected, float cardSize);
    // Waits the settings' win delay, then scales the win root to 0.4 and
    // back to 1; `done` when it finished (not when killed).
    void StartWinAnimation(std::function<void()> done);
    void StartAnimation();
    void StopAnimation();
    // Full alpha and touches when shown, else 0.2 and no touches.
    void SetUpAlpha(bool show);
    void SetupAlphaToCounter(bool show, bool animated);
    // Only a Complete card animates, and only while shown.
    void SetupAnimation(bool show);
    void ConfigureLevelsLayout(float cardSize);
    void Resize(float cardSize);

    // How many of the first `count` levels are Complete.
    [[nodiscard]] static int GetSolvedCount(const std::vector<LiveOpsLevel*>& levels, int count);

    [[nodiscard]] StageState State() const { return _state; }
    [[nodiscard]] int Stage() const { return _stage; }
    [[nodiscard]] const std::vector<PostcardLevelView*>& LevelViews() const { return _levelViews; }
    [[nodiscard]] PostcardStageCounter* Counter() const { return _counter; }
    [[nodiscard]] Engine::UI::CanvasGroup* Group() const { return _canvasGroup; }
    [[nodiscard]] Engine::UI::Image* Picture() const { return _levelImage; }
    [[nodiscard]] Engine::UI::RectTransform* WinRoot() const { return _winAnimationRoot; }
    [[nodiscard]] Engine::UI::GridLayoutGroup* Grid() const { return _gridLayout; }
    [[nodiscard]] bool IsWinAnimationRunning() const { return _winSequence.IsActive(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindParts();
    PostcardLevelView* ConfigureStagePlayable(const std::vector<LiveOpsLevel*>& levels, int solved, int total,
                                              const std::function<void(PostcardLevelView&)>& onLevelClick);
    void ConfigureStageCompleted(int solved, int total);
    void ConfigureStageLocked();

    Engine::UI::RectTransform* _winAnimationRoot = nullptr;
    Engine::GameObject* _cardLockedGO = nullptr;
    Engine::GameObject* _cardUnlockedGO = nullptr;
    Engine::UI::Image* _levelImage = nullptr;
    Engine::UI::GridLayoutGroup* _gridLayout = nullptr;
    Engine::UI::RectTransform* _gridLayoutRectTransform = nullptr;
    PostcardLevelView* _postcardLevelViewTemplate = nullptr;
    PostcardStageCounter* _counter = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    LiveOpsPostcardAnimationBase* _postcardAnimation = nullptr;
    Engine::UI::Button* _missClickButton = nullptr;
    LiveOpsController* _liveOpsController = nullptr;
    std::vector<PostcardLevelView*> _levelViews;
    StageState _state = StageState::Locked;
    int _stage = 0;
    bool _found = false;
    Engine::Anim::Tween _tween;
    Engine::Anim::Tween _winSequence;
    Quillfern::UI::ButtonLinks _missLinks;
};

}  // namespace Postcard
}  // namespace LiveOps
