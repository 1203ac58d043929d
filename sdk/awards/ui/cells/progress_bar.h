#pragma once
// A cup's progress bar: a full-width track and a line from its left edge,
// never narrower than MinimalWidth once shown.

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::Awards {

class ProgressBar : public Engine::Behaviour {
public:
    float MinimalWidth = 6;

    // `progress` is clamped to 1; a zero progress hides the line unless `showZero`.
    void SetProgress(float progress, bool showZero);
    // The track and line take the palette's progress colours.
    void UpdateColors();

    [[nodiscard]] Engine::UI::Image* Line() {
        FindParts();
        return _line;
    }

protected:
    void Awake() override;

private:
    // Also before Awake: the bar rests on an inactive object until shown.
    void FindParts();

    Engine::UI::RectTransform* _parent = nullptr;
    Engine::UI::Image* _background = nullptr;
    Engine::UI::Image* _line = nullptr;
};

}  // namespace Quillfern::Awards
