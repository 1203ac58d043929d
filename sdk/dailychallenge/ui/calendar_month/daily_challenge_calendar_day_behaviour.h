#pragma once
// The day cells of a calendar month page: the day's number in digit sprites,
// a progress ring while the day is started, a completed look once it is done,
// and the selected, locked (future) and unlocked colours. A tap on an
// unlocked, unselected cell selects it while the calendar takes input.
//
// Two kinds, one for the whole module (the settings' UseCustomImagesForDays):
// - DailyChallengeCalendarDayStarBehaviour: a star on the completed back;
// - DailyChallengeCalendarDayImageBehaviour: the deal's preview picture from
//   the host (IDailyChallengeLevelPreviewProvider), with a placeholder until
//   it arrives.
//
// Parts by name: the cell object carries the Button; "Digits" (the number's
// parent) holds the hidden "DigitTemplate" image that the digits "Num1" and
// "Num2" are copied from. The ring (DailyChallengeCalendarDayProgressBar) is
// made on first need by RingFactory. The star cell: its completed back
// (DailyChallengeCompletedDayBehaviour) made on first need by
// CompletedBackFactory, and the hidden "WinStar" copied for the cup's pulse.
// The picture cell: "SelectionBack" (the centre), "StarPlaceholder" and
// "CompletedPicture".

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_day_parts.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_view_data.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_number_sprites.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Button;
class Image;
class RectTransform;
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
    using RingMaker = std::function<std::shared_ptr<DailyChallengeCalendarDayProgressBar>(Engine::GameObject& cell)>;

    // The digit sprites (template reference); the module's own when unset.
    std::shared_ptr<const DailyChallengeNumberSprites> NumberSprites;
    // Builds the progress ring under the cell, on first need.
    RingMaker RingFactory;

    [[nodiscard]] Engine::UI::RectTransform* Rect() const override;
    [[nodiscard]] const DailyChallengeCalendarDayViewData* Data() const override { return _data; }
    [[nodiscard]] bool IsSelected() const override { return _isSelected; }
    void DisableSelection() override;
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    // The day's number: Num1 alone and centred up to 9; from 10 Num1 and Num2
    // meet in the middle.
    void SetDate(int day);
    // The digits' sprites: bold, or the default cut (a locked day).
    void SetDateStyle(int day, bool isBold);
    // Only a second digit wider than the first shifts the pair left.
    void CalculateDatePosition(int day);
    virtual void UpdateState() = 0;
    void UpdateProgress();

    // What the cell shows now.
    [[nodiscard]] float ProgressFill() const;
    [[nodiscard]] bool IsRingShown() const;
    [[nodiscard]] bool IsNumberShown() const;
    [[nodiscard]] Engine::Color NumberColor() const;
    [[nodiscard]] Engine::UI::Image* Num1() const { return _num1; }
    [[nodiscard]] Engine::UI::Image* Num2() const { return _num2; }
    [[nodiscard]] virtual bool IsCompletedShown() const = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClick();
    // Takes the day (locked when later than today) and its selection.
    void StoreData(DailyChallengeCalendarDayViewData* data, const Engine::DateTime& today, bool isSelected);
    [[nodiscard]] bool IsStarted() const;
    [[nodiscard]] bool IsShownComplete() const;
    // The number's digits, style and colour, and whether it shows: bold unless
    // locked, one digit centred, two meeting in the middle.
    void UpdateNumber(bool shown);
    // The ring of a started day (made on first need) in the selected or
    // default colours; hidden otherwise. Its fill stops at 0.975, the knob
    // turned to the fill's end.
    void UpdateRing();

    DailyChallengeCalendarDayViewData* _data = nullptr;
    bool _isSelected = false;
    bool _isLocked = false;
    std::shared_ptr<Engine::UI::Button> _button;
    DailyChallengeCalendarDayProgressBar* _progressBar = nullptr;

private:
    Engine::UI::Image* Digit(Engine::UI::Image*& slot, const char* name);

    Engine::UI::RectTransform* _digitsParent = nullptr;
    Engine::UI::Image* _digitTemplate = nullptr;
    Engine::UI::Image* _num1 = nullptr;
    Engine::UI::Image* _num2 = nullptr;
};

class DailyChallengeCalendarDayStarBehaviour : public DailyChallengeCalendarDayAbstractBehaviour {
public:
    using CompletedBackMaker =
        std::function<std::shared_ptr<DailyChallengeCompletedDayBehaviour>(Engine::GameObject& cell)>;

    Engine::Vector2 WinAnimationSize{40, 40};
    Engine::Color _colorCompletedStar{1, 1, 1, 1};
    // Builds the completed back under the cell, on first need.
    CompletedBackMaker CompletedBackFactory;

    [[nodiscard]] bool UseDefaultSelection() const override { return true; }
    void SetData(DailyChallengeCalendarDayViewData* data, const Engine::DateTime& today, bool isSelected) override;
    void ShowWinAnimation(float duration) override;
    void UpdateState() override;
    [[nodiscard]] bool IsCompletedShown() const override;

protected:
    void Awake() override;

private:
    DailyChallengeCompletedDayBehaviour* CompletedBack();

    DailyChallengeCompletedDayBehaviour* _completedBack = nullptr;
    Engine::GameObject* _winStar = nullptr;
};

// The preview's rules: a null picture is ignored, the picture is unloaded
// when the cell serves another date, a late answer for another date is
// dropped, and the selection is framed in front of a shown picture.
class DailyChallengeCalendarDayImageBehaviour : public DailyChallengeCalendarDayAbstractBehaviour {
public:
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
