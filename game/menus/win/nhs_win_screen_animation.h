#pragma once
// The fly-in of the finished table's picture: after a start delay a copy of
// the picture moves from the middle of the table's view into the window's
// picture slot and grows to its size, its shadow growing with it; the deal
// text fades in on the way. PlayParticle is raised on every frame from the
// particle offset until the move ends; Finished once at the end.

#include <memory>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"
#include "game/save/animations/animation_configs.h"

namespace Engine {
class GameObject;
class Texture;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class GameViewBorder;
class IWinScreenLayout;
class NHSShadow;

// The table camera's view in world units: centre and half extents.
struct ViewBounds {
    Engine::Vector2 center;
    Engine::Vector2 extents;
};

class NHSWinScreenAnimation : public Engine::Behaviour {
public:
    Engine::UI::RawImage* _gameView = nullptr;
    Engine::UI::RectTransform* _gameViewFake = nullptr;
    NHSShadow* _shadow = nullptr;
    GameViewBorder* _gameViewBorder = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::UI::Text* _randomDealText = nullptr;
    // The shadow's size when the move starts (template value).
    Engine::Vector2 _startShadowSize{0, 0};

    Engine::CallbackList<> PlayParticle;
    Engine::CallbackList<> Finished;

    // `windowHeight` is the height of the window manager's rectangle.
    void Init(std::shared_ptr<const Engine::Texture> picture, float windowHeight, const ViewBounds& tableView,
              const IWinScreenLayout& winScreen, Engine::UI::RectTransform* realGameView,
              Engine::GameObject* realShadow, const Core::Data::NHSWinScreenAnimationConfig& config);
    // Starts the delayed fly-in.
    void Play();
    // The end state at once.
    void PlayInstant();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] float TargetHeight() const;
    [[nodiscard]] Engine::Vector2 TargetShadowSize() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine DelayedStart();
    void Finish();
    void SetDealTextAlpha(float alpha);

    const IWinScreenLayout* _winScreen = nullptr;
    Engine::UI::RectTransform* _realGameView = nullptr;
    Engine::GameObject* _realShadow = nullptr;
    float _startDelay = 1, _moveDuration = 1, _particlesOffset = 0.8f, _randomDealTimeOffset = 0.3f;
    Engine::Anim::Ease _ease = Engine::Anim::Ease::InOutCubic;
    bool _isPlaying = false;
    float _passedTime = 0;
    float _startSize = 0;
    Engine::Vector3 _startPosition{};
    float _initialBorderSize = 10;
    float _randomDealTextFinishAlpha = 1;
    std::optional<Engine::Anim::Tween> _randomDealTweener;
};

}  // namespace Harrowdeck::Menus
