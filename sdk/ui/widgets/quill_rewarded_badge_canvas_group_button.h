#pragma once
// The reward badge's button graphic: it draws nothing and catches the touch,
// and shows the button's states (normal, pressed, disabled) by fading canvas
// groups to the alpha of the state's colour. Each fade stops the button's
// earlier ones, which then jump to their target, so with several groups only
// the last one animates.

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Quillfern::Ui::Widgets {

class QuillRewardedBadgeCanvasGroupButton : public Engine::UI::EmptyGraphic {
public:
    std::vector<Engine::Handle<Engine::UI::CanvasGroup>> _groups;

    void CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha) override;
};

}  // namespace Quillfern::Ui::Widgets
