#pragma once
// NewHintMessage: the caption above the card table ("hint_move_x_of_y",
// "hint_open_new_card", a refused move's explanation). It rises 8 units and
// fades in after a delay, can hide itself after a pause, and hides by
// sinking back and fading out.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"

namespace Engine::UI {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Widgets {

// The caption's timings: the Klondike values of the hint animation settings.
struct HintMessageTimings {
    float StartHintDelayKlondike = 5;
    float ShowMessageDurationKlondike = 0.3f;
    float AutoHideDelayKlondike = 0.5f;
    float HideMessageDurationKlondike = 0.5f;
};

class NewHintMessage : public Engine::Behaviour {
public:
    enum class State { None = 0, Showing = 1, Hiding = 2 };
    static constexpr float RiseHeight = 8;
    static constexpr float BackgroundAlpha = 0.6f;

    // Authored.
    HintMessageTimings _hintAnimationSettings;
    Engine::UI::Text* _text = nullptr;
    Engine::UI::Image* _background = nullptr;

    [[nodiscard]] std::string Message() const;
    void SetMessage(const std::string& message);
    [[nodiscard]] State CurrentState() const { return _state; }
    // None from Showing puts the caption at its shown place, from Hiding at
    // its rest place; the same value again does nothing.
    void SetCurrentState(State state);

    // Once: hides the caption and notes its backdrop colour and rest place.
    void Init();
    // Restarts the show from the rest place with transparent colours; with
    // `autoHide` the caption hides itself after the show and a pause. The
    // show starts after the start delay, or `atOnce` without it.
    void ShowMessage(const std::string& text, bool autoHide, bool atOnce = false);
    // At once, in a fixed look (black backdrop at 0.6, white text); the
    // state and the place are not touched.
    void ShowInstant(const std::string& text);
    // Animated; on a hidden caption nothing happens and `completion` is not
    // called.
    void Hide(std::function<void()> completion = nullptr);
    void HideInstant();
    void HideDebug();
    // Draws the caption above the windows on a canvas of its own.
    void ShowAboveUI();
    // Draws the caption in the sorting layer at `layerId` in the layers' drawing order (0 is
    // "Default"), on the canvas of its own that RemoveCanvas takes away again; its order in the
    // layer is kept. Throws std::out_of_range for an id no layer has.
    void SetLayer(int layerId);
    void RemoveCanvas();
    // Stops the running sequence without completing it, and forgets it.
    void KillSequence();

    [[nodiscard]] Engine::Vector2 StartPosition() const { return startPosition; }
    [[nodiscard]] Engine::Vector2 EndPosition() const { return endPosition; }

private:
    [[nodiscard]] Engine::UI::RectTransform* Root() const;
    void RebuildBackground();
    [[nodiscard]] Engine::Anim::Tween Together(float duration, float textAlpha, float backgroundAlpha, float y);

    Engine::Color _backgroundColor{0, 0, 0, 1};
    Engine::Anim::Tween _sequence;  // the running sequence, or empty
    bool _inited = false;
    std::shared_ptr<Engine::UI::Canvas> _canvas;
    State _state = State::None;
    Engine::Vector2 startPosition{};
    Engine::Vector2 endPosition{};
    Engine::UI::RectTransform* rootRect = nullptr;
};

}  // namespace Harrowdeck::Widgets
