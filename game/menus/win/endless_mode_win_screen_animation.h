#pragma once
// The entrance of the older high-score win screen's layout without widgets:
// the table's picture shrinks from the middle of the view into its frame,
// the win layer fades in, then the top node slides down to its place and,
// after it, the bottom node slides up to its own. OnComplete is raised when
// the bottom node starts (the sequence's last step).

#include <functional>
#include <optional>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "game/save/animations/animation_configs.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class EndlessModeWinScreenAnimation : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* _gameViewRoot = nullptr;
    Engine::UI::RectTransform* _gameViewFake = nullptr;
    Engine::UI::RectTransform* _middleNode = nullptr;
    Engine::UI::RectTransform* _topNode = nullptr;
    Engine::UI::RectTransform* _bottomNode = nullptr;
    Engine::UI::CanvasGroup* _winLayer = nullptr;
    Engine::CallbackList<> OnComplete;

    // `finalPositions` gives the nodes' final vertical positions (top, bottom); tablets show the
    // picture larger at the start.
    void Initialize(std::function<std::pair<float, float>()> finalPositions, bool tablet,
                    const Core::Data::HighscoreWinScreenAnimationConfig& config = {});
    void Run();
    void StartTopTween();
    void StartBottomTween();
    void SetMiddleNodeSize(float size);

    [[nodiscard]] const std::optional<Engine::Anim::Tween>& TopNodeTweener() const { return _topNodeTweener; }
    [[nodiscard]] const std::optional<Engine::Anim::Tween>& BottomNodeTweener() const { return _bottomNodeTweener; }
    [[nodiscard]] const std::optional<Engine::Anim::Sequence>& ShowSequence() const { return _showSequence; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A node's vertical anchored position moving to `to` over `seconds`.
    Engine::Anim::Tween MoveNode(Engine::UI::RectTransform* node, float to, float seconds);

    std::function<std::pair<float, float>()> _finalPositions;
    Core::Data::HighscoreWinScreenAnimationConfig _config;
    std::optional<Engine::Anim::Tween> _topNodeTweener, _bottomNodeTweener;
    std::optional<Engine::Anim::Sequence> _showSequence;
};

}  // namespace Harrowdeck::Menus
