#pragma once
// The win screens' scroll behaviour and backdrop. NHSScrollHandler turns
// vertical scrolling on when the content is taller than its viewport and,
// as the player scrolls, fades the top edge in and the rays out and shrinks
// and fades the table's picture. WinScreenBackground is a vertical
// gradient whose light middle follows the picture: three frames after it
// starts (and after each rotation) it puts the middle stop at the picture's
// height in the view, as a share from the bottom.

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "game/menus/win/nhs_win_screen_animation.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI
namespace Quillfern::UI::Elements {
class QuillGradientMeshEffect;
}

namespace Harrowdeck::Menus {

class NHSScrollHandler : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* _scrollRect = nullptr;  // the viewport
    Engine::UI::ScrollRect* _scrollViewRect = nullptr;
    Engine::UI::RectTransform* _content = nullptr;
    float _topOffset = 50;
    Engine::UI::Image* _topGradient = nullptr;  // its alpha follows the scroll
    Engine::UI::Image* _topDummy = nullptr;
    Engine::UI::CanvasGroup* _raysCanvasGroup = nullptr;  // may be unset
    Engine::Vector2 _gameViewOffset{130, 230};
    Engine::Vector2 _gameViewAlphaRange{0.25f, 1};
    float _gameViewMinScale = 0.65f;
    Engine::UI::RectTransform* _gameView = nullptr;
    Engine::UI::CanvasGroup* _gameViewCanvasGroup = nullptr;

    void Init() { CheckScroll(); }
    // Scrolls vertically exactly when the content is taller than the viewport; takes the start position.
    void CheckScroll();
    // Back to the top; measured again at the end of the frame.
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation);
    [[nodiscard]] bool ScrollsVertically() const { return _vertical; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Routine CheckScrollAtEndOfFrame();

    float _startPosY = 0;
    float _gameViewOffsetRange = 100;
    bool _vertical = false;
};

class WinScreenBackground : public Engine::Behaviour {
public:
    // The gradient of the backdrop; its second stop is the light middle.
    Quillfern::UI::Elements::QuillGradientMeshEffect* _bgImage = nullptr;
    Engine::UI::RectTransform* _gameView = nullptr;
    Engine::UI::RectTransform* _raysTransform = nullptr;  // may be unset
    // The view the picture is measured in, in the picture's world space; unset: the whole screen.
    std::function<ViewBounds()> CameraBounds;

    // Starts the positioning (only while active in the hierarchy).
    void Init();
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation);
    [[nodiscard]] float Middle() const;

protected:
    void Awake() override;

private:
    Engine::Routine PlaceMiddle();
    Engine::Vector3 _gameViewPos{};
};

}  // namespace Harrowdeck::Menus
