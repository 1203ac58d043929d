#pragma once
// TooltipGameScreen: the speech bubble that explains a game-screen button
// ("undo_description" at the undo button). Its arrow points at a spot and
// pops up there with the bubble; the bubble alone is moved sideways to stay
// inside the screen's side margins, so the arrow still points at the spot. It
// closes on a tap or, with a show time, by itself. It never stands in the way
// of play: only the bubble itself catches a tap; a press anywhere else closes
// it and goes on to what it pressed.

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

class TooltipGameScreen : public Engine::Behaviour {
public:
    // The largest sideways shift and the side margin, in layout units.
    static constexpr float OffsetX = 115;
    static constexpr float OffsetX2 = 13;
    static constexpr float ShowDuration = 0.3f;

    // Set by the template. The arrow (its pivot at the tip) is what pops up and is placed; the
    // bubble is its child. Without an arrow the bubble pops up and is placed itself.
    Engine::UI::RectTransform* _arrow = nullptr;
    Engine::UI::RectTransform* _bubble = nullptr;
    Engine::UI::Text* _text = nullptr;
    Engine::UI::Button* _close = nullptr;

    // The sideways shift (layout units) of a bubble spanning [left, right] on a screen `width`
    // wide: past the right margin (width - OffsetX2) by d it moves left by d + OffsetX2; with its
    // left edge x under the margin it moves right by |x| + OffsetX2; at most OffsetX either way.
    [[nodiscard]] static float SideShift(float left, float right, float width);

    // Once the parts are set: the close tap hides the bubble; hidden until shown.
    void Init();
    // The text, then the scale-in; the show time stays as it was (none at first: until tapped).
    void Show(const std::string& text, bool instant);
    // The same, hiding by itself `showTime` seconds after the scale-in (< 0: until tapped).
    void ShowWithShowTime(const std::string& text, float showTime, bool instant);
    // The scale-in with the text it has; `onComplete` once it has popped up.
    void ShowBubble(bool instant, std::function<void()> onComplete = nullptr);
    void Hide(bool instant);
    // The arrow moves under `parent`, centred on it, and the bubble goes with it (kept inside the
    // screen); ReturnToInitialParent puts the arrow back under the tooltip.
    void ShowAtParent(Engine::Transform& parent);
    void ReturnToInitialParent();
    // Whether a press closes the bubble (it does once the bubble has popped up).
    void SetCloseButtonInteractable(bool interactable);
    [[nodiscard]] bool CloseButtonInteractable() const;
    // Whether the tap catcher on the bubble takes touches at all (without, no press closes it).
    void SetRaycastTarget(bool on);
    // The tap catcher drawn over everything else of the tooltip.
    void SetCloseButtonAsLastSibling();
    // Puts the arrow's tip at `world` (canvas world units), the bubble kept inside the screen.
    void SetPosition(Engine::Vector3 world);
    // The tip (the arrow's pivot) in canvas world units.
    [[nodiscard]] Engine::Vector3 TipPosition() const;
    [[nodiscard]] bool IsShown() const { return _shown; }
    [[nodiscard]] std::string Text() const;

protected:
    void Update() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    void ScaleTo(float to, bool instant, std::function<void()> done);
    // While shown the bubble takes the closing tap; otherwise taps pass through.
    void SetTapCatching(bool on);
    // The close button is interactable and its tap graphic takes touches.
    [[nodiscard]] bool CatchesTaps() const;
    // A press (mouse button or first touch) began this frame.
    [[nodiscard]] static bool PressBegan();
    // The sideways shift of the bubble that keeps it inside the screen, at the arrow's place.
    void KeepInside();
    // The part that pops up and is placed: the arrow, else the bubble.
    [[nodiscard]] Engine::UI::RectTransform* Popped() const { return _arrow ? _arrow : _bubble; }

    Engine::Anim::Tween _tween;
    float _showTime = -1;
    float _passedTime = -1;
    bool _shown = false;
    // The frame from which a press closes the bubble (not the one that showed it).
    int _closingFrom = 0;
    Engine::Vector2 _startBubbleAnchorPos{0, 0};
    // Where the arrow hangs under the tooltip when made.
    struct ArrowHome {
        Engine::Vector2 AnchorMin{0, 0}, AnchorMax{0, 0}, Pivot{0.5f, 0};
    } _arrowHome;
    Engine::CallbackList<>::Token _closeToken = 0;
};

}  // namespace Harrowdeck::GameScreen
