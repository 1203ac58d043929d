#pragma once
// The day cells of a calendar month page: the day's number, a progress ring
// while the day is started, a completed look once it is done, and the
// selected, locked (future) and unlocked colours. A tap on an unlocked,
// unselected cell selects it while the calendar takes input.
//
// Two kinds, one for the whole module (the settings' UseCustomImagesForDays):
// - DailyChallengeCalendarDayStarBehaviour: a star on the completed back;
// - DailyChallengeCalendarDayImageBehaviour: the deal's preview picture from
//   the host (IDailyChallengeLevelPreviewProvider), with a placeholder until
//   it arrives.
//
// Parts by name: the cell object carries the Button; "Number" (the day's
// text) and "ProgressBar" with "Back", "Fill" (a radial fill), "Knob"
// (turned to the end of the fill) with "KnobCap", "Hole" and "HoleSelected".
// The star cell: "CompletedBack" with "Background" and "Star", and the hidden
// "WinStar" copied for the cup's pulse. The picture cell: "SelectionBack"
// (the centre), "StarPlaceholder" and "CompletedPicture"; its ring is made on
// first need by its RingFactory.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_view_data.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::DailyChallenge {

class IDailyChallengeLevelPreviewProvider;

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
    void DisableSelection() override;
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    // The day's number, bold unless the day is locked, centred in the cell.
    void SetDate(int day);
    void SetDateStyle(int day, bool isBold);
    void CalculateDatePosition(int day);
    virtual void UpdateState() = 0;
    void UpdateProgress();

    // What the cell shows now.
    [[nodiscard]] float ProgressFill() const;
    [[nodiscard]] bool IsRingShown() const;
    [[nodiscard]] bool IsNumberShown() const;
    [[nodiscard]] Engine::Color NumberColor() const;
    [[nodiscard]] virtual bool IsCompletedShown() const = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClick();
    // Takes the day (locked when later than today) and its selection.
    void StoreData(DailyChallengeCalendarDayViewData* data, const Engine::DateTime& today, bool isSelected);
    [[nodiscard]] bool IsStarted() const;
    [[nodiscard]] bool IsShownComplete() const;
    // The number's text, style and colour, and whether it shows.
    void UpdateNumber(bool shown);
    // The ring of a started day in the selected or default colours; hidden otherwise.
    void UpdateRing();
    void FindRingParts();

    DailyChallengeCalendarDayViewData* _data = nullptr;
    bool _isSelected = false;
    bool _isLocked = false;
    Engine::UI::Text* _number = nullptr;
    std::shared_ptr<Engine::UI::Button> _button;
    Engine::GameObject* _progressBar = nullptr;
    Engine::UI::Image* _ringBack = nullptr;
    Engine::UI::Image* _ringFill = nullptr;
    Engine::GameObject* _knob = nullptr;
    Engine::GameObject *_hole = nullptr, *_holeSelected = nullptr;
    std::vector<Engine::UI::Image*> _ringGraphics;
};

class DailyChallengeCalendarDayStarBehaviour : public DailyChallengeCalendarDayAbstractBehaviour {
public:
    Engine::Vector2 WinAnimationSize{40, 40};

    [[nodiscard]] bool UseDefaultSelection() const override { return true; }
    void SetData(DailyChallengeCalendarDayViewData* data, const Engine::DateTime& today, bool isSelected) override;
    void ShowWinAnimation(float duration) override;
    void UpdateState() override;
    [[nodiscard]] bool IsCompletedShown() const override;

protected:
    void Awake() override;

private:
    Engine::GameObject* _completedBack = nullptr;
    Engine::GameObject* _winStar = nullptr;
};

class DailyChallengeCalendarDayImageBehaviour : public DailyChallengeCalendarDayAbstractBehaviour {
public:
    // Builds the progress ring ("ProgressBar") under the cell, on first need.
    std::function<void(Engine::GameObject& cell)> RingFactory;
    Engine::Vector2 WinAnimationSize{38, 38};

    // The default selection sprite, behind the cell, unless the day shows
    // complete with its picture.
    [[nodiscard]] bool UseDefaultSelection() const override;
    void SetData(DailyChallengeCalendarDayViewData* data, const Engine::DateTime& today, bool isSelected) override;
    void ShowWinAnimation(float duration) override;
    void UpdateState() override;
    [[nodiscard]] bool IsCompletedShown() const override;
    [[nodiscard]] bool IsPlaceholderShown() const;
    [[nodiscard]] bool IsSpriteSet() const { return _isSpriteSeted; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadPreview();
    void UnloadPreview();
    void OnPreview(const Engine::DateTime& date, std::shared_ptr<Engine::Sprite> sprite);

    std::shared_ptr<IDailyChallengeLevelPreviewProvider> _previews;
    Engine::UI::Image* _completedPicture = nullptr;
    Engine::GameObject* _starPlaceholder = nullptr;
    Engine::UI::Image* _selectionBack = nullptr;
    bool _isSpriteSeted = false;
    std::optional<Engine::DateTime> _pictureDate;
    std::optional<Engine::Anim::Tween> _centreColor;
};

}  // namespace Quillfern::DailyChallenge
