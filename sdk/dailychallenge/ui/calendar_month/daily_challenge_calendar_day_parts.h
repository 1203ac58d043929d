#pragma once
// The view parts of a calendar day cell that the cell makes on first need:
// the progress ring of a started day and the completed back of a done day.

#include <vector>

#include "engine/core/behaviour.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::DailyChallenge {

// The ring: ImageProgressBar is the radial fill, ImageProgressCircle the knob
// turned to the end of the arc, ImageProgressBarBack the ring's background;
// ProgressBarGraphics take the bar colour. The hole in the middle shows the
// month's background, or the selection's colour on a selected day.
class DailyChallengeCalendarDayProgressBar : public Engine::Behaviour {
public:
    std::vector<Engine::UI::Image*> ProgressBarGraphics;
    Engine::GameObject* ContentProgressBar = nullptr;
    Engine::GameObject* ImageProgressCircle = nullptr;
    Engine::UI::Image* ImageProgressBar = nullptr;
    Engine::UI::Image* ImageProgressBarBack = nullptr;
    Engine::GameObject* Hole = nullptr;
    Engine::GameObject* HoleSelected = nullptr;

    DailyChallengeCalendarDayProgressBar() = default;
    // A copy finds its own parts when it wakes.
    DailyChallengeCalendarDayProgressBar(const DailyChallengeCalendarDayProgressBar& other)
        : Engine::Behaviour(other) {}

    // Finds the parts by name ("Back", "Fill", "Knob" with "KnobCap", "Hole",
    // "HoleSelected"); once, also before the bar first wakes.
    void Bind();
    [[nodiscard]] bool IsShown() const;
    void SetShown(bool shown);
    // The fill clamped to 0..1 and the knob at its end (a turn of -360 x fill degrees).
    void SetFill(float fill);
    [[nodiscard]] float Fill() const;

protected:
    void Awake() override { Bind(); }

private:
    bool _bound = false;
};

// The look of a completed day: a Background disc and the Star on it.
class DailyChallengeCompletedDayBehaviour : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* Background = nullptr;
    Engine::UI::Image* Star = nullptr;

    DailyChallengeCompletedDayBehaviour() = default;
    // A copy finds its own parts when it wakes.
    DailyChallengeCompletedDayBehaviour(const DailyChallengeCompletedDayBehaviour& other) : Engine::Behaviour(other) {}

    // Finds "Background" and "Star"; once, also before the back first wakes.
    void Bind();

protected:
    void Awake() override { Bind(); }

private:
    bool _bound = false;
};

}  // namespace Quillfern::DailyChallenge
