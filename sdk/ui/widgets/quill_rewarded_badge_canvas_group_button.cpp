#include "sdk/ui/widgets/quill_rewarded_badge_canvas_group_button.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/widgets/widget_constants.h"

namespace Quillfern::Ui::Widgets {

void QuillRewardedBadgeCanvasGroupButton::CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale,
                                                         bool useAlpha) {
    EmptyGraphic::CrossFadeColor(target, duration, ignoreTimeScale, useAlpha);
    if (!useAlpha) return;
    auto* object = GameObjectOrNull();
    for (const auto& handle : _groups) {
        auto group = handle.Get();
        if (!group || group->alpha == target.a) continue;
        if (object) Engine::Anim::Kill(*object);
        if (duration <= 0 || !object) {
            group->alpha = target.a;
            continue;
        }
        const float alpha = target.a;
        Engine::UI::Tweens::Fade(*group, alpha, duration)
            .SetEase(Constants::Animations::DefaultCurve())
            .SetId(*object)
            .SetLink(*object)
            .SetUpdate(ignoreTimeScale ? Engine::Anim::UpdateTime::Unscaled : Engine::Anim::UpdateTime::Scaled)
            .OnKill([handle, alpha] {
                if (auto g = handle.Get()) g->alpha = alpha;
            });
    }
}

}  // namespace Quillfern::Ui::Widgets
