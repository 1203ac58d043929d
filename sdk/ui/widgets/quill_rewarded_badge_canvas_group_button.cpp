/*
 * Copying and waking bind the graphic to groups below its own object, and a colour change then
 * drives their alpha. The copy constructor records where each group sits relative to the source,
 * and Awake resolves those places into the list. CrossFadeColor walks that list and tags its
 * tweens with this graphic, which is how a later call finds the ones to end.
 */
#include "sdk/ui/widgets/quill_rewarded_badge_canvas_group_button.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/widgets/widget_constants.h"

namespace Quillfern::Ui::Widgets {

QuillRewardedBadgeCanvasGroupButton::QuillRewardedBadgeCanvasGroupButton(
    const QuillRewardedBadgeCanvasGroupButton& other)
    : EmptyGraphic(other), _groups(other._groups) {
    for (const auto& group : other._groups) _groupPaths.emplace_back(other, group.Get().get());
}

void QuillRewardedBadgeCanvasGroupButton::Awake() {
    EmptyGraphic::Awake();
    // Until this loop runs, a copy's handles still point at the source's groups. A graphic that
    // was not copied has no paths and keeps its list as set.
    for (std::size_t i = 0; i < _groupPaths.size() && i < _groups.size(); ++i) {
        Engine::UI::CanvasGroup* group = _groups[i].Get().get();
        _groupPaths[i].Resolve(*this, group);
        _groups[i] =
            group ? Engine::Handle<Engine::UI::CanvasGroup>(*group) : Engine::Handle<Engine::UI::CanvasGroup>();
    }
    _groupPaths.clear();
}

void QuillRewardedBadgeCanvasGroupButton::CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale,
                                                         bool useAlpha) {
    EmptyGraphic::CrossFadeColor(target, duration, ignoreTimeScale, useAlpha);
    if (!useAlpha) return;
    // The fades are this graphic's own: the badge on the same object runs
    // its appear and doubling sequences under the object's id, and a press
    // must not stop those.
    auto* object = GameObjectOrNull();
    for (const auto& handle : _groups) {
        auto group = handle.Get();
        if (!group || group->alpha == target.a) continue;
        // Comes before the new alpha is applied, because ending a fade writes that fade's own
        // target and would overwrite it.
        Engine::Anim::Kill(*this);
        if (duration <= 0 || !object) {
            group->alpha = target.a;
            continue;
        }
        const float alpha = target.a;
        Engine::UI::Tweens::Fade(*group, alpha, duration)
            .SetEase(Constants::Animations::DefaultCurve())
            .SetId(*this)
            .SetLink(*object)
            .SetUpdate(ignoreTimeScale ? Engine::Anim::UpdateTime::Unscaled : Engine::Anim::UpdateTime::Scaled)
            .OnKill([handle, alpha] {
                // A handle is captured because the group may be gone by then.
                if (auto g = handle.Get()) g->alpha = alpha;
            });
    }
}

}  // namespace Quillfern::Ui::Widgets
