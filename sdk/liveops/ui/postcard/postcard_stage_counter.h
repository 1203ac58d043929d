#pragma once
// PostcardStageCounter: "solved of total" on a postcard
// ("liveops_postcard_progress" with {0} solved and {1} total, shaped for
// right-to-left display in Arabic), faded with its card.
//
// Parts by name: "Panel" (the panel shown or hidden), "Count" (the text).
// The counter's own object carries the CanvasGroup.

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Text;
}  // namespace Engine::UI

namespace LiveOps::Postcard {

class PostcardStageCounter : public Engine::Behaviour {
public:
    PostcardStageCounter() = default;
    PostcardStageCounter(const PostcardStageCounter& other) : Engine::Behaviour(other) {}

    // Shows the panel with the count.
    void Activate(int solved, int total);
    void SetupCountProgress(int solved, int total);
    // Alpha 1 when shown, else 0; animated over 0.33 s.
    void SetupAlphaToCounter(bool show, bool animated);
    void SetActiveState(bool active);

    [[nodiscard]] Engine::UI::Text* Label() const { return _levelsCount; }
    [[nodiscard]] Engine::UI::CanvasGroup* Group() const { return _counterCanvasGroup; }
    [[nodiscard]] bool IsPanelShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();

    Engine::GameObject* _levelsCountPanel = nullptr;
    Engine::UI::Text* _levelsCount = nullptr;
    Engine::UI::CanvasGroup* _counterCanvasGroup = nullptr;
    Engine::Anim::Tween _tween;
};

}  // namespace LiveOps::Postcard
