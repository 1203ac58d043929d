#pragma once
// A day cell of a calendar month page: the day's number, a progress ring
// while the day is started, a star on the completed back once it is done,
// and the selected, locked (future) and unlocked colours. A tap on an
// unlocked, unselected cell selects it while the calendar takes input.
//
// Parts by name: the cell object carries the Button; "Number" (the day's
// text), "ProgressBar" with "Back", "Fill" (a radial fill) and "Knob" (turned
// to the end of the fill), "CompletedBack" with "Background" and "Star", and
// the hidden "WinStar" copied for the cup's pulse.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_view_data.h"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::DailyChallenge {

class IDailyChallengeCalendarDayBehaviour {
public:
    virtual ~IDailyChallengeCalendarDayBehaviour() = default;
    [[nodiscard]] virtual Engine::UI::RectTransform* Rect() const = 0;
    [[nodiscard]] virtual const DailyChallengeCalendarDayViewData* Data() const = 0;
    virtual void SetData(DailyChallengeCalendarDayViewData* data, const Engine::DateTime& today, bool isSelected) = 0;
    virtual void DisableSelection() = 0;
    virtual void ShowWinAnimation(float duration) = 0;
    [[nodiscard]] virtual bool IsSelected() const = 0;
    [[nodiscard]] virtual bool UseDefaultSelection() const = 0;
};

class DailyChallengeCalendarDayAbstractBehaviour : public Engine::Behaviour,
                                                   public IDailyChallengeCalendarDayBehaviour {
public:
    [[nodiscard]] Engine::UI::RectTransform* Rect() const override;
    [[nodiscard]] const DailyChallengeCalendarDayViewData* Data() const override { return _data; }
    [[nodiscard]] bool IsSelected() const override { return _isSelected; }
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    // The day's number, bold unless the day is locked.
    void SetDate(int day);
    void SetDateStyle(int day, bool isBold);

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnClick() = 0;

    DailyChallengeCalendarDayViewData* _data = nullptr;
    bool _isSelected = false;
    bool _isLocked = false;
    Engine::UI::Text* _number = nullptr;
    std::shared_ptr<Engine::UI::Button> _button;
};

class DailyChallengeCalendarDayStarBehaviour : public DailyChallengeCalendarDayAbstractBehaviour {
public:
    Engine::Vector2 WinAnimationSize{40, 40};

    [[nodiscard]] bool UseDefaultSelection() const override { return true; }
    void SetData(DailyChallengeCalendarDayViewData* data, const Engine::DateTime& today, bool isSelected) override;
    void DisableSelection() override;
    void ShowWinAnimation(float duration) override;
    void UpdateState();
    void UpdateProgress();

    // The ring's fill and the knob's turn (degrees) last set.
    [[nodiscard]] float ProgressFill() const;
    [[nodiscard]] bool IsRingShown() const;
    [[nodiscard]] bool IsCompletedShown() const;
    [[nodiscard]] Engine::Color NumberColor() const;

protected:
    void Awake() override;
    void OnClick() override;

private:
    [[nodiscard]] bool IsStarted() const;
    [[nodiscard]] bool IsShownComplete() const;

    Engine::GameObject* _progressBar = nullptr;
    Engine::UI::Image* _ringBack = nullptr;
    Engine::UI::Image* _ringFill = nullptr;
    Engine::GameObject* _knob = nullptr;
    Engine::GameObject *_hole = nullptr, *_holeSelected = nullptr;
    std::vector<Engine::UI::Image*> _ringGraphics;
    Engine::GameObject* _completedBack = nullptr;
    Engine::GameObject* _winStar = nullptr;
};

}  // namespace Quillfern::DailyChallenge
