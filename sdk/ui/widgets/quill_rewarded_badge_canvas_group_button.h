#pragma once
// The reward badge's button graphic: it draws nothing and catches the touch,
// and shows the button's states (normal, pressed, disabled) by fading canvas
// groups to the alpha of the state's colour. Each fade stops this graphic's
// earlier ones, which then jump to their target, so with several groups only
// the last one animates. Other tweens of the object (the badge's sequences)
// are left running. The badge makes it its button's target graphic when it
// wakes.

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Quillfern::Ui::Widgets {

class QuillRewardedBadgeCanvasGroupButton : public Engine::UI::EmptyGraphic {
public:
    std::vector<Engine::Handle<Engine::UI::CanvasGroup>> _groups;

    QuillRewardedBadgeCanvasGroupButton() = default;
    // A copy fades the groups at the same places below its own object.
    QuillRewardedBadgeCanvasGroupButton(const QuillRewardedBadgeCanvasGroupButton& other);

    void CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha) override;

protected:
    void Awake() override;

private:
    std::vector<Engine::RelativePart> _groupPaths;
};

}  // namespace Quillfern::Ui::Widgets
