/*
 * Draws one day of the calendar and reacts to its taps. SetData stores the day through StoreData,
 * then UpdateState redraws number, ring and completed look from _data, _isSelected and _isLocked;
 * taps and DisableSelection change the selection and go through UpdateState too. Digits, ring and
 * completed back are created when first needed, then kept and switched on or off as the cell is
 * given other days. The picture cell also asks the host for a preview, whose answer may come after
 * the cell has moved to another date, so answers are matched by date.
 */
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_day_behaviour.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/root/daily_challenge_host_interfaces.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::DailyChallenge {
namespace {

constexpr float CentreColorDuration = 0.2F;

// A rectangle's size to `to` and back, over `duration` in all.
void Pulse(Engine::UI::RectTransform* rect, Engine::Vector2 to, float duration, const Engine::GameObject& link) {
    const auto from = rect->SizeDelta();
    // Two loops of half the duration make the round trip: 0.6 s gives 0.3 s out and 0.3 s back, as
    // Yoyo plays the second loop in reverse. The lambda holds a bare rect pointer, so the tween is
    // linked to a game object.
    Engine::Anim::Float(0, 1, duration / 2, [rect, from, to](float t) { rect->SetSizeDelta(from + (to - from) * t); })
        .SetEase(Engine::Anim::Ease::InOutCubic)
        .SetLoops(2, Engine::Anim::LoopType::Yoyo)
        .SetLink(link);
}

}  // namespace

// ---- both kinds

Engine::UI::RectTransform* DailyChallengeCalendarDayAbstractBehaviour::Rect() const {
    // Null when the cell's transform is not a RectTransform.
    return dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
}

void DailyChallengeCalendarDayAbstractBehaviour::Awake() {
    _digitsParent = UI::FindRect(*this, "Digits");
    _digitTemplate = UI::FindPart<Engine::UI::Image>(*this, "DigitTemplate");
    // Sprites assigned before the cell wakes win over the module's own.
    if (!NumberSprites) NumberSprites = GetDailyChallengeNumberSprites();
    _button = GetComponent<Engine::UI::Button>();
    if (_button) _button->onClick.Add([this] { OnClick(); });
}

void DailyChallengeCalendarDayAbstractBehaviour::OnDestroy() {
    // Clear drops every listener on the button, because the one added in Awake captures this.
    if (_button) _button->onClick.Clear();
    Engine::Anim::Kill(GetGameObject());
}

// Returns the digit image, copying it from the template on the first call. The slot is a reference
// to _num1 or _num2, so the copy is remembered there and later calls return it. Without a template
// or a parent the result is null, and callers must check it.
Engine::UI::Image* DailyChallengeCalendarDayAbstractBehaviour::Digit(Engine::UI::Image*& slot, const char* name) {
    if (slot || !_digitTemplate || !_digitsParent) return slot;
    auto copy = Engine::Instantiate(_digitTemplate->GetGameObject(), _digitsParent);
    copy->SetName(name);
    copy->SetActive(true);
    slot = copy->GetComponent<Engine::UI::Image>().get();
    return slot;
}

void DailyChallengeCalendarDayAbstractBehaviour::SetDate(int day) {
    auto* num1 = Digit(_num1, "Num1");
    if (!num1) return;
    auto& rect1 = num1->Rect();
    if (day < 10) {
        // A centre pivot puts a single digit in the middle. A cell that showed 17 and now gets 7
        // still owns its second digit, so that one is hidden here.
        rect1.SetPivot({0.5F, 0.5F});
        if (_num2) _num2->GetGameObject().SetActive(false);
        return;
    }
    auto* num2 = Digit(_num2, "Num2");
    // For 17, the 1 has its pivot on its right edge and the 7 on its left edge, so both touch the
    // same point in the middle.
    rect1.SetPivot({1, 0.5F});
    if (!num2) return;
    num2->Rect().SetPivot({0, 0.5F});
    num2->GetGameObject().SetActive(true);
}

// Puts sprites on digits that SetDate has already made; without Num1 or a sprite set it does
// nothing. Day 17 takes sprites 1 and 7, day 7 takes just 7. A digit whose sprite is missing is
// hidden, not drawn as an empty image.
void DailyChallengeCalendarDayAbstractBehaviour::SetDateStyle(int day, bool isBold) {
    if (!_num1 || !NumberSprites) return;
    const bool two = day >= 10;
    const auto& first = NumberSprites->Get(two ? day / 10 : day, isBold);
    _num1->SetSprite(first);
    _num1->GetGameObject().SetActive(first != nullptr);
    if (first) _num1->SetNativeSize();
    if (two && _num2) {
        const auto& second = NumberSprites->Get(day % 10, isBold);
        _num2->SetSprite(second);
        _num2->GetGameObject().SetActive(second != nullptr);
        if (second) _num2->SetNativeSize();
    }
}

// Needs the sprites from SetDateStyle, since it measures their widths.
void DailyChallengeCalendarDayAbstractBehaviour::CalculateDatePosition(int day) {
    const auto* first = _num1 ? _num1->Sprite().get() : nullptr;
    if (!first) return;
    const auto* second = day >= 10 && _num2 ? _num2->Sprite().get() : nullptr;
    const float w1 = first->GetRect().width;
    // A lone digit counts as equally wide, so x becomes 0 and a shift left by an earlier day is
    // undone.
    const float w2 = second ? second->GetRect().width : w1;
    // With widths 20 and 30 at 100 pixels per unit, x is (20 - 30) / 100 * 100 = -10; with 30 and
    // 20 it is 0.
    const float x = (w1 - std::max(w1, w2)) / first->PixelsPerUnit() * 100;
    _num1->Rect().SetAnchoredPosition({x, 0});
    if (_num2) _num2->Rect().SetAnchoredPosition({x, 0});
}

// Both ends are excluded: progress 0 is not started and progress 1 is no longer in progress. A
// locked day does not count as started, whatever its progress.
bool DailyChallengeCalendarDayAbstractBehaviour::IsStarted() const {
    return _data && _data->Progress > 0 && _data->Progress < 1 && !_isLocked;
}

// IgnoreProgressForAnimation makes a finished day draw as unfinished for as long as the flag is
// set.
bool DailyChallengeCalendarDayAbstractBehaviour::IsShownComplete() const {
    return _data && _data->IsComplete() && !_data->IgnoreProgressForAnimation;
}

// Stores state without drawing; both SetData versions call UpdateState afterwards. A null day
// clears the cell's data and leaves it unlocked.
void DailyChallengeCalendarDayAbstractBehaviour::StoreData(DailyChallengeCalendarDayViewData* data,
                                                           const Engine::DateTime& today, bool isSelected) {
    _data = data;
    // Strictly later, so today itself is open.
    _isLocked = data && data->Date > today;
    // The month page moves its marker here, without sound.
    if (isSelected && data && data->OnClick) data->OnClick(*this, false);
    // Set after the callback, so during the call IsSelected() still gives the previous value,
    // while Data() already gives the new day.
    _isSelected = isSelected;
}

void DailyChallengeCalendarDayAbstractBehaviour::DisableSelection() {
    _isSelected = false;
    UpdateState();
}

// Needs _data and its ColorConfig; both UpdateState versions check them first. The order of the
// three calls matters: SetDate makes the digits, SetDateStyle gives them sprites, and
// CalculateDatePosition measures those sprites.
void DailyChallengeCalendarDayAbstractBehaviour::UpdateNumber(bool shown) {
    const int day = _data->Date.Day();
    SetDate(day);
    SetDateStyle(day, !_isLocked);
    CalculateDatePosition(day);
    if (_digitsParent) _digitsParent->GetGameObject().SetActive(shown);
    const auto& colors = *_data->ColorConfig;
    // Selection is tested first, so a cell that is both selected and locked gets the selected
    // colour.
    const auto color = _isSelected ? colors.ColorDaySelected
                       : _isLocked ? colors.ColorDayLocked
                                   : colors.ColorDayUnlocked;
    if (_num1) _num1->SetColor(color);
    if (_num2) _num2->SetColor(color);
}

// A day that is not started hides an existing ring but does not build one. The ring is kept for
// later days, and if the factory returns null the next call tries again.
void DailyChallengeCalendarDayAbstractBehaviour::UpdateRing() {
    if (!IsStarted()) {
        if (_progressBar) _progressBar->SetShown(false);
        return;
    }
    if (!_progressBar && RingFactory) {
        if (auto made = RingFactory(GetGameObject())) {
            // Bound at once, because the colours and holes below need the parts and the ring may
            // not have woken yet.
            made->Bind();
            _progressBar = made.get();
        }
    }
    if (!_progressBar) return;
    const auto& colors = *_data->ColorConfig;
    _progressBar->SetShown(true);
    if (auto* back = _progressBar->ImageProgressBarBack)
        back->SetColor(_isSelected ? colors.ColorProgressBarBackSelected : colors.ColorProgressBarBackDefault);
    for (auto* graphic : _progressBar->ProgressBarGraphics)
        graphic->SetColor(_isSelected ? colors.ColorProgressBarSelected : colors.ColorProgressBarDefault);
    if (_progressBar->Hole) _progressBar->Hole->SetActive(!_isSelected);
    if (_progressBar->HoleSelected) _progressBar->HoleSelected->SetActive(_isSelected);
}

// Does nothing until UpdateRing has made and shown the ring, so it has to run after it. The upper
// limit keeps a nearly finished day from drawing a closed ring.
void DailyChallengeCalendarDayAbstractBehaviour::UpdateProgress() {
    if (!IsStarted() || !_progressBar || !_progressBar->IsShown()) return;
    _progressBar->SetFill(std::clamp(_data->Progress, 0.0F, Constants::ProgressBarMaxProgressValue));
}

float DailyChallengeCalendarDayAbstractBehaviour::ProgressFill() const {
    return _progressBar ? _progressBar->Fill() : 0;
}
bool DailyChallengeCalendarDayAbstractBehaviour::IsRingShown() const {
    return _progressBar && _progressBar->IsShown();
}
bool DailyChallengeCalendarDayAbstractBehaviour::IsNumberShown() const {
    // The digit is checked as well as its parent, because SetDateStyle hides a digit that has no
    // sprite.
    return _digitsParent && _digitsParent->GetGameObject().ActiveSelf() && _num1 && _num1->GetGameObject().ActiveSelf();
}
Engine::Color DailyChallengeCalendarDayAbstractBehaviour::NumberColor() const {
    return _num1 ? _num1->GetColor() : Engine::Color{};
}

void DailyChallengeCalendarDayAbstractBehaviour::OnClick() {
    // An unset IsSubscribe blocks the tap just as one returning false does. A selected cell
    // ignores further taps, so the callback is not repeated.
    if (!_data || _isLocked || _isSelected || !_data->IsSubscribe || !_data->IsSubscribe()) return;
    if (_data->OnClick) _data->OnClick(*this, true);
    // The handler above runs while this cell still reports itself unselected; the new state is
    // stored and drawn after it returns.
    _isSelected = true;
    UpdateState();
}

// ---- the star cell

void DailyChallengeCalendarDayStarBehaviour::Awake() {
    DailyChallengeCalendarDayAbstractBehaviour::Awake();
    _winStar = UI::FindObject(*this, "WinStar");
}

void DailyChallengeCalendarDayStarBehaviour::SetData(DailyChallengeCalendarDayViewData* data,
                                                     const Engine::DateTime& today, bool isSelected) {
    StoreData(data, today, isSelected);
    // UpdateState comes first because it makes and shows the ring that UpdateProgress fills.
    UpdateState();
    UpdateProgress();
}

// Can return null, when no factory is set or it yields nothing. Bind runs straight away so that
// Star and Background can be used by the caller at once.
DailyChallengeCompletedDayBehaviour* DailyChallengeCalendarDayStarBehaviour::CompletedBack() {
    if (!_completedBack && CompletedBackFactory) {
        if (auto made = CompletedBackFactory(GetGameObject())) {
            made->Bind();
            _completedBack = made.get();
        }
    }
    return _completedBack;
}

void DailyChallengeCalendarDayStarBehaviour::UpdateState() {
    if (!_data || !_data->ColorConfig) return;
    const bool shownComplete = IsShownComplete();
    // The star takes the number's place on a completed day; a locked day keeps its number even
    // when complete.
    UpdateNumber(!shownComplete || _isLocked);
    UpdateRing();
    if (IsStarted() && _completedBack) _completedBack->GetGameObject().SetActive(false);
    if (shownComplete && !_isLocked) {
        if (auto* back = CompletedBack()) {
            back->GetGameObject().SetActive(true);
            if (back->Star) back->Star->SetColor(_colorCompletedStar);
        }
    } else if (_completedBack) {
        _completedBack->GetGameObject().SetActive(false);
    }
}

bool DailyChallengeCalendarDayStarBehaviour::IsCompletedShown() const {
    return _completedBack && _completedBack->GetGameObject().ActiveSelf();
}

// Fades a copy of the star in and out while the completed back swells and shrinks, both over the
// same duration. Either half is skipped if its part is missing.
void DailyChallengeCalendarDayStarBehaviour::ShowWinAnimation(float duration) {
    if (_winStar) {
        auto copy = Engine::Instantiate(*_winStar, &GetTransform());
        copy->GetTransform().SetSiblingIndex(1);
        copy->SetActive(true);
        auto group = copy->GetComponent<Engine::UI::CanvasGroup>();
        if (!group) group = copy->AddComponent<Engine::UI::CanvasGroup>();
        // Transparent before the first tween step, so the star does not flash at full strength.
        group->alpha = 0;
        std::weak_ptr<Engine::GameObject> weak = copy;
        Engine::Anim::Float(0, 1, duration / 2, [group](float a) { group->alpha = a; })
            .SetEase(Engine::Anim::Ease::InOutCubic)
            .SetLoops(2, Engine::Anim::LoopType::Yoyo)
            .SetLink(GetGameObject())
            .OnComplete([weak] {
                // The weak pointer lets the callback do nothing if the copy is already gone.
                if (auto o = weak.lock()) o->SetActive(false);
            });
    }
    auto* back = CompletedBack();
    if (back && back->Background) Pulse(back->Background, WinAnimationSize, duration, GetGameObject());
}

// ---- the picture cell

void DailyChallengeCalendarDayImageBehaviour::Awake() {
    DailyChallengeCalendarDayAbstractBehaviour::Awake();
    _completedPicture = UI::FindPart<Engine::UI::Image>(*this, "CompletedPicture");
    _starPlaceholder = UI::FindObject(*this, "StarPlaceholder");
    _selectionBack = UI::FindPart<Engine::UI::Image>(*this, "SelectionBack");
    // The services must be reachable when the cell wakes, as the result is dereferenced directly.
    // Previews itself may be null; completed days then stay on the placeholder.
    _previews = DailyChallengeServicesOf(*this)->Previews;
}

void DailyChallengeCalendarDayImageBehaviour::OnDestroy() {
    // Hands the preview back while the picture and provider are still at hand, before the base
    // teardown.
    UnloadPreview();
    DailyChallengeCalendarDayAbstractBehaviour::OnDestroy();
}

bool DailyChallengeCalendarDayImageBehaviour::UseDefaultSelection() const {
    return !(IsShownComplete() && _isSpriteSeted);
}

void DailyChallengeCalendarDayImageBehaviour::SetData(DailyChallengeCalendarDayViewData* data,
                                                      const Engine::DateTime& today, bool isSelected) {
    // Compares with the date the preview was asked for, so giving the cell the same day again
    // keeps its picture and does not reload it.
    const bool otherDate = _pictureDate && (!data || data->Date != *_pictureDate);
    StoreData(data, today, isSelected);
    if (otherDate) UnloadPreview();
    UpdateProgress();
    // Runs before UpdateState, which reads _isSpriteSeted to choose between the picture and the
    // selection centre.
    LoadPreview();
    UpdateState();
}

void DailyChallengeCalendarDayImageBehaviour::UpdateState() {
    if (!_data || !_data->ColorConfig) return;
    const bool shownComplete = IsShownComplete();
    UpdateNumber(!shownComplete || _isLocked);
    UpdateRing();
    UpdateProgress();
    if (_selectionBack) {
        // The centre gives way only to a completed day whose picture has arrived.
        _selectionBack->GetGameObject().SetActive(!shownComplete || !_isSpriteSeted);
        const auto& colors = *_data->ColorConfig;
        const auto to = _isSelected ? colors.ColorProgressBarDefault : colors.ColorCalendarBackground;
        // The running fade is stopped first, or two tweens would write the same colour. The new
        // one starts from the colour on screen, so a change halfway through does not jump.
        if (_centreColor) _centreColor->Kill();
        auto* image = _selectionBack;
        const auto from = image->GetColor();
        _centreColor = Engine::Anim::Float(0, 1, CentreColorDuration, [image, from, to](float t) {
                           image->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
                       }).SetLink(GetGameObject());
    }
    if (_completedPicture) {
        _completedPicture->GetGameObject().SetActive(shownComplete && !_isLocked && _isSpriteSeted);
    }
}

bool DailyChallengeCalendarDayImageBehaviour::IsCompletedShown() const {
    return _completedPicture && _completedPicture->GetGameObject().ActiveSelf();
}

bool DailyChallengeCalendarDayImageBehaviour::IsPlaceholderShown() const {
    return _starPlaceholder && _starPlaceholder->ActiveSelf();
}

// Shows the placeholder and asks for the picture when the day is complete and has none yet;
// otherwise it just hides the placeholder.
void DailyChallengeCalendarDayImageBehaviour::LoadPreview() {
    if (!_data || !IsShownComplete() || _isSpriteSeted) {
        if (_starPlaceholder) _starPlaceholder->SetActive(false);
        return;
    }
    if (_completedPicture) _completedPicture->GetGameObject().SetActive(false);
    if (_starPlaceholder) _starPlaceholder->SetActive(true);
    const auto date = _data->Date;
    if (!_previews || (_pictureDate && *_pictureDate == date)) return;  // asked already
    // Remembered before asking, so repeated SetData calls send one request per date, and
    // UnloadPreview knows which date to give back. A null answer leaves it set, so that date is
    // not asked for again until the cell changes day.
    _pictureDate = date;
    // The answer may come after the cell is destroyed, so the callback holds a handle and checks
    // it instead of capturing this.
    Engine::Handle<DailyChallengeCalendarDayImageBehaviour> self(*this);
    _previews->GetCalendarDayLevelPreview(date, [self, date](std::shared_ptr<Engine::Sprite> sprite) {
        if (auto cell = self.Get()) cell->OnPreview(date, std::move(sprite));
    });
}

void DailyChallengeCalendarDayImageBehaviour::OnPreview(const Engine::DateTime& date,
                                                        std::shared_ptr<Engine::Sprite> sprite) {
    // No picture, or the picture of a day this cell no longer shows.
    if (!sprite || !_data || _data->Date != date || !_completedPicture) return;
    _completedPicture->SetSprite(std::move(sprite));
    if (_starPlaceholder) _starPlaceholder->SetActive(false);
    _completedPicture->GetGameObject().SetActive(true);
    // Must be set before UpdateState, which would otherwise hide the picture again.
    _isSpriteSeted = true;
    UpdateState();
    // UseDefaultSelection has just turned false for this cell, so a selected day asks the page to
    // redo its marker.
    if (_isSelected && _data->OnUpdateSelection) _data->OnUpdateSelection(*this, false);
}

// Resets both the date and the flag, so the next LoadPreview starts afresh. The provider is called
// first, while the image still holds the sprite it is to release.
void DailyChallengeCalendarDayImageBehaviour::UnloadPreview() {
    if (_previews && _pictureDate && _completedPicture) _previews->UnloadSprite(*_pictureDate, *_completedPicture);
    if (_completedPicture) _completedPicture->SetSprite(nullptr);
    _pictureDate.reset();
    _isSpriteSeted = false;
}

void DailyChallengeCalendarDayImageBehaviour::ShowWinAnimation(float duration) {
    if (auto* rect = _completedPicture ? dynamic_cast<Engine::UI::RectTransform*>(&_completedPicture->GetTransform())
                                       : nullptr) {
        Pulse(rect, WinAnimationSize, duration, GetGameObject());
    }
}

}  // namespace Quillfern::DailyChallenge
