#pragma once
// PopupAnimation: the kit's one show and hide of popup windows, which every
// popup animation component is built on. A show puts the backdrop at alpha 0
// and the body at alpha 0 and its start scale, runs the show logic, then
// fades the backdrop in (to a fixed alpha or to the alpha it had) while the
// body fades in and grows to unit scale; a hide fades both out while the
// body shrinks back to the start scale, then runs the hide logic and the
// completion. A sheet slides instead of growing: pinned to the bottom edge at
// unit scale, it rises from half its height below the edge while it fades
// in, and sinks back on a hide. The tweens of a direction run in one
// sequence, each from its own delay; the sequence's end (the latest tween's)
// completes it. The sequence is tied to the component's object and a new show
// or hide kills the running one. A component says its style (timings, delays,
// eases, start scale, backdrop alpha, grow or slide) and hands over its
// parts; either part may be missing.

#include <optional>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

// A named ease (with the back eases' overshoot) or a cubic-Bezier curve.
struct PopupEase {
    PopupEase(Engine::Anim::Ease named = Engine::Anim::Ease::Linear, float overshoot = Engine::Anim::DefaultOvershoot)
        : Named(named), Overshoot(overshoot) {}
    PopupEase(Engine::Anim::CubicBezier curve) : Curve(curve) {}

    Engine::Anim::Ease Named = Engine::Anim::Ease::Linear;
    float Overshoot = Engine::Anim::DefaultOvershoot;
    std::optional<Engine::Anim::CubicBezier> Curve;
};

// One tween of a direction: its length, its ease and when it starts.
struct PopupTween {
    float Seconds = 0;
    PopupEase Ease;
    float Delay = 0;  // after the direction's start
};

// The backdrop's fade, the body's fade and the body's scale (or, for a
// sheet, its slide) of one direction.
struct PopupMotion {
    PopupTween Back{}, Fade{}, Scale{}, Slide{};
};

// How the body comes in and goes.
enum class PopupBodyMove {
    Grow,     // from the start scale to unit scale, in place
    SlideUp,  // a sheet from below the bottom edge up to its rest (PopupAnimation::SheetRest)
};

// What a hide leaves behind.
enum class PopupHideEnd {
    // The body at alpha 1 and unit scale, and a backdrop shown at the alpha
    // it had back at that alpha, before the hide logic runs (and also when
    // the hide is cut short), so a window shown later without animation
    // looks as its template does.
    AtRest,
    // Everything as the hide left it; the next show sets its own start.
    AsHidden,
};

struct PopupAnimationStyle {
    float StartScale = 0.785f;           // the body's scale before a show and after a hide
    std::optional<float> BackdropAlpha;  // the backdrop's shown alpha; none: the alpha it has when a show starts
    PopupMotion Show, Hide;
    Engine::Anim::UpdateTime Update = Engine::Anim::UpdateTime::Unscaled;
    PopupHideEnd HideEnd = PopupHideEnd::AtRest;
    PopupBodyMove Body = PopupBodyMove::Grow;
    // A direction lasts until its latest tween's end even when that tween's
    // part is missing; otherwise it ends with the latest tween it runs.
    bool FullLength = false;
};

// The parts a show and a hide move. The backdrop is an image or a canvas
// group; the body's scale goes to ContentTransform, or to Content's own
// transform when none is given; a sliding body moves Sheet.
struct PopupParts {
    Engine::UI::Image* BackImage = nullptr;
    Engine::UI::CanvasGroup* BackGroup = nullptr;
    Engine::UI::CanvasGroup* Content = nullptr;
    Engine::Transform* ContentTransform = nullptr;
    Engine::UI::RectTransform* Sheet = nullptr;
};

class PopupAnimation : public Engine::Behaviour, public IShowAnimation, public IHideAnimation {
public:
    explicit PopupAnimation(PopupAnimationStyle style) : _style(std::move(style)) {}
    // A copy keeps the style and runs no sequence.
    PopupAnimation(const PopupAnimation& other) : Engine::Behaviour(other), _style(other._style) {}
    PopupAnimation& operator=(const PopupAnimation&) = delete;

    // Either argument may be empty.
    void PlayShow(Callback showLogic, Callback onComplete) override;
    void PlayHide(Callback hideLogic, Callback onComplete) override;
    // While a show or a hide runs.
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }
    [[nodiscard]] const PopupAnimationStyle& Style() const { return _style; }

protected:
    // The parts to move, asked at every show and hide.
    virtual PopupParts Parts() = 0;
    // False: a show runs its logic and completion at once with no tween, and so does a hide.
    [[nodiscard]] virtual bool Animates() const { return true; }
    // A shown sheet's distance above the bottom edge, asked after the show
    // logic (which may size the sheet).
    [[nodiscard]] virtual float SheetRest() const { return 0; }
    // The style of the next show or hide; a running one keeps its own.
    void SetStyle(PopupAnimationStyle style) { _style = std::move(style); }
    // Kills the running show or hide (a hide cut short ends as the style says).
    void Stop();
    // Kills the running sequence and keeps `sequence` as the running one.
    void Play(Engine::Anim::Sequence sequence);
    void OnDestroy() override { Stop(); }

private:
    [[nodiscard]] Engine::Anim::Sequence NewSequence();

    PopupAnimationStyle _style;
    Engine::Anim::Tween _sequence;
};

}  // namespace Quillfern::UI
