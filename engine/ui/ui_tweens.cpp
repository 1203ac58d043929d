/*
 * Builds tweens that read and write one property of a UI or scene component. The public functions
 * differ only in the getter and setter they pass to On, which wraps both in a handle check, ties
 * the tween to its component and starts it at once. The returned tween is already running, so
 * callers adjust it afterwards, for example with SetEase. Setters that change one part of a value
 * read the rest again on each write.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/handle.h"

namespace Engine::UI::Tweens {
namespace {

// A tween of one value of `target` through its getter and setter, guarded by
// a handle so nothing runs once the target is gone.
template <typename T, typename C, typename Get, typename SetF>
Anim::Tween On(C& target, T end, float seconds, Get get, SetF set) {
    // Both lambdas and the alive check keep their own copy of the handle instead of the reference
    // `target`, which would dangle if the component were destroyed mid-tween.
    Handle<C> h(target);
    // The T{} before `end` is not where the motion begins: the start comes from the getter, so a
    // size of 40 going to 80 is 60 halfway.
    auto core = std::make_shared<Anim::Tweener<T>>(
        [h, get]() -> T {
            auto t = h.Get();
            return t ? get(*t) : T{};
        },
        [h, set](T v) {
            if (auto t = h.Get()) set(*t, v);
        },
        T{}, end, seconds);
    core->targetAlive = [h] { return h.IsAlive(); };
    // Sets the component itself as target, not its game object, so tweens on two components of one
    // object are killed separately.
    return Anim::Start(std::move(core)).SetTarget(target);
}

}  // namespace

Anim::Tween AnchorPos(RectTransform& r, Vector2 end, float s) {
    return On(
        r, end, s, [](RectTransform& x) { return x.AnchoredPosition(); },
        [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); });
}

// Only x is driven. Taking y from the rect at each write lets an AnchorPosY tween run on the same
// rect at the same time.
Anim::Tween AnchorPosX(RectTransform& r, float end, float s) {
    return On(
        r, end, s, [](RectTransform& x) { return x.AnchoredPosition().x; },
        [](RectTransform& x, float v) {
            x.SetAnchoredPosition({v, x.AnchoredPosition().y});
        });
}

Anim::Tween AnchorPosY(RectTransform& r, float end, float s) {
    return On(
        r, end, s, [](RectTransform& x) { return x.AnchoredPosition().y; },
        [](RectTransform& x, float v) {
            x.SetAnchoredPosition({x.AnchoredPosition().x, v});
        });
}

Anim::Tween SizeDelta(RectTransform& r, Vector2 end, float s) {
    return On(
        r, end, s, [](RectTransform& x) { return x.SizeDelta(); },
        [](RectTransform& x, Vector2 v) { x.SetSizeDelta(v); });
}

Anim::Tween LocalMove(Transform& t, Vector3 end, float s) {
    return On(
        t, end, s, [](Transform& x) { return x.LocalPosition(); },
        [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
}

Anim::Tween Move(Transform& t, Vector3 end, float s) {
    return On(
        t, end, s, [](Transform& x) { return x.Position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); });
}

Anim::Tween Scale(Transform& t, Vector3 end, float s) {
    return On(
        t, end, s, [](Transform& x) { return x.LocalScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}

// Each axis starts from its own current scale, so a non-uniform scale becomes uniform only at the
// end.
Anim::Tween Scale(Transform& t, float end, float s) {
    return Scale(t, Vector3{end, end, end}, s);
}

// Blends the angle as a plain number, not along the shortest way round: from 0 to -360 it passes
// -180 halfway.
Anim::Tween RotateZ(Transform& t, float end, float s) {
    return On(
        t, end, s, [](Transform& x) { return x.LocalEulerAngles().z; },
        [](Transform& x, float v) {
            Vector3 e = x.LocalEulerAngles();
            e.z = v;
            x.SetLocalEulerAngles(e);
        });
}

// Writes alpha as well, so it competes with a Fade on the same graphic. The type needs its
// Engine:: prefix because Color names this function here.
Anim::Tween Color(Graphic& g, Engine::Color end, float s) {
    return On(
        g, end, s, [](Graphic& x) { return x.GetColor(); }, [](Graphic& x, Engine::Color v) { x.SetColor(v); });
}

Anim::Tween Fade(Graphic& g, float end, float s) {
    return On(
        g, end, s, [](Graphic& x) { return x.GetColor().a; },
        [](Graphic& x, float v) {
            Engine::Color c = x.GetColor();
            c.a = v;
            x.SetColor(c);
        });
}

Anim::Tween Fade(CanvasGroup& g, float end, float s) {
    return On(
        g, end, s, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float v) { x.alpha = v; });
}

// Starts from whatever the getter returns, including the -1 of an unset width: going to 10, it
// passes 4.5 halfway.
Anim::Tween PreferredWidth(LayoutElement& e, float end, float s) {
    return On(
        e, end, s, [](LayoutElement& x) { return x.PreferredWidth(); },
        [](LayoutElement& x, float v) { x.SetPreferredWidth(v); });
}

Anim::Tween PreferredHeight(LayoutElement& e, float end, float s) {
    return On(
        e, end, s, [](LayoutElement& x) { return x.PreferredHeight(); },
        [](LayoutElement& x, float v) { x.SetPreferredHeight(v); });
}

Anim::Tween FlexibleWidth(LayoutElement& e, float end, float s) {
    return On(
        e, end, s, [](LayoutElement& x) { return x.FlexibleWidth(); },
        [](LayoutElement& x, float v) { x.SetFlexibleWidth(v); });
}

Anim::Tween FlexibleHeight(LayoutElement& e, float end, float s) {
    return On(
        e, end, s, [](LayoutElement& x) { return x.FlexibleHeight(); },
        [](LayoutElement& x, float v) { x.SetFlexibleHeight(v); });
}

}  // namespace Engine::UI::Tweens
