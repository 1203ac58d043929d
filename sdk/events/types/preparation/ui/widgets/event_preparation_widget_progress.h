#pragma once
// EventPreparationWidgetProgress: the progress card's bar and its text. Parts
// by name: "ProgressBar" (the full bar), "ProgressFill" (the filled part,
// anchored at the bar's left), "ProgressText"; the canvas group on its own
// object. The filled width is points / target of the bar's width (none for
// a target of 0).

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Event::Preparation {

class EventPreparationWidgetProgress : public Engine::Behaviour {
public:
    EventPreparationWidgetProgress() = default;
    EventPreparationWidgetProgress(const EventPreparationWidgetProgress& other) : Engine::Behaviour(other) {}
    EventPreparationWidgetProgress& operator=(const EventPreparationWidgetProgress&) = delete;

    [[nodiscard]] Engine::UI::CanvasGroup* CanvasGroup();
    void Configure(int points, int target, const std::string& text);
    void SetText(const std::string& text);
    [[nodiscard]] const std::string& Text();
    // The fill to points / target over `duration` (in-out sine), then the text when one is given.
    [[nodiscard]] Engine::Anim::Sequence GetSetProgressSequence(int points, float duration,
                                                                const std::string* text = nullptr);
    [[nodiscard]] float FilledWidth();

private:
    void FindParts();
    [[nodiscard]] float WidthFor(int points) const;
    void SetWidth(float width);

    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::UI::Text* _text = nullptr;
    Engine::UI::RectTransform* _progressBar = nullptr;
    Engine::UI::RectTransform* _progress = nullptr;
    bool _found = false;
    int _target = 0;
};

}  // namespace Quillfern::Event::Preparation
