#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_day_behaviour.h"

#include <algorithm>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::DailyChallenge {

Engine::UI::RectTransform* DailyChallengeCalendarDayAbstractBehaviour::Rect() const {
    return dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
}

void DailyChallengeCalendarDayAbstractBehaviour::Awake() {
    _number = UI::FindPart<Engine::UI::Text>(*this, "Number");
    _button = GetComponent<Engine::UI::Button>();
    if (_button) _button->onClick.Add([this] { OnClick(); });
}

void DailyChallengeCalendarDayAbstractBehaviour::OnDestroy() {
    if (_button) _button->onClick.Clear();
    Engine::Anim::Kill(GetGameObject());
}

void DailyChallengeCalendarDayAbstractBehaviour::SetDate(int day) {
    if (_number) _number->SetText(std::to_string(day));
}

void DailyChallengeCalendarDayAbstractBehaviour::SetDateStyle(int /*day*/, bool isBold) {
    if (!_number) return;
    auto settings = _number->Settings();
    settings.bold = isBold;
    _number->SetSettings(settings);
}

void DailyChallengeCalendarDayStarBehaviour::Awake() {
    DailyChallengeCalendarDayAbstractBehaviour::Awake();
    _progressBar = UI::FindObject(*this, "ProgressBar");
    _ringBack = UI::FindPart<Engine::UI::Image>(*this, "Back");
    _ringFill = UI::FindPart<Engine::UI::Image>(*this, "Fill");
    _knob = UI::FindObject(*this, "Knob");
    _hole = UI::FindObject(*this, "Hole");
    _holeSelected = UI::FindObject(*this, "HoleSelected");
    _ringGraphics = {_ringFill, UI::FindPart<Engine::UI::Image>(*this, "KnobCap")};
    _completedBack = UI::FindObject(*this, "CompletedBack");
    _winStar = UI::FindObject(*this, "WinStar");
}

bool DailyChallengeCalendarDayStarBehaviour::IsStarted() const {
    return _data && _data->Progress > 0 && _data->Progress < 1 && !_isLocked;
}

bool DailyChallengeCalendarDayStarBehaviour::IsShownComplete() const {
    return _data && _data->IsComplete() && !_data->IgnoreProgressForAnimation;
}

void DailyChallengeCalendarDayStarBehaviour::SetData(DailyChallengeCalendarDayViewData* data,
                                                     const Engine::DateTime& today, bool isSelected) {
    _data = data;
    _isLocked = data && data->Date > today;
    if (isSelected && data && data->OnClick) data->OnClick(*this, false);
    _isSelected = isSelected;
    UpdateState();
    UpdateProgress();
}

void DailyChallengeCalendarDayStarBehaviour::DisableSelection() {
    _isSelected = false;
    UpdateState();
}

void DailyChallengeCalendarDayStarBehaviour::UpdateState() {
    if (!_data || !_data->ColorConfig) return;
    const auto& colors = *_data->ColorConfig;
    const bool shownComplete = IsShownComplete();
    SetDate(_data->Date.Day());
    SetDateStyle(_data->Date.Day(), !_isLocked);
    if (_number) _number->GetGameObject().SetActive(!shownComplete || _isLocked);
    if (IsStarted()) {
        if (_progressBar) _progressBar->SetActive(true);
        if (_ringBack) {
            _ringBack->SetColor(_isSelected ? colors.ColorProgressBarBackSelected : colors.ColorProgressBarBackDefault);
        }
        for (auto* graphic : _ringGraphics) {
            if (graphic)
                graphic->SetColor(_isSelected ? colors.ColorProgressBarSelected : colors.ColorProgressBarDefault);
        }
        if (_hole) _hole->SetActive(!_isSelected);
        if (_holeSelected) _holeSelected->SetActive(_isSelected);
        if (_completedBack) _completedBack->SetActive(false);
    } else if (_progressBar) {
        _progressBar->SetActive(false);
    }
    if (_completedBack && !IsStarted()) _completedBack->SetActive(shownComplete && !_isLocked);
    if (_number) {
        _number->SetColor(_isSelected ? colors.ColorDaySelected
                          : _isLocked ? colors.ColorDayLocked
                                      : colors.ColorDayUnlocked);
    }
}

void DailyChallengeCalendarDayStarBehaviour::UpdateProgress() {
    if (!IsStarted() || !_progressBar || !_progressBar->ActiveSelf()) return;
    const float fill = std::clamp(_data->Progress, 0.0F, Constants::ProgressBarMaxProgressValue);
    if (_ringFill) _ringFill->SetFillAmount(fill);
    if (_knob) _knob->GetTransform().SetLocalEulerAngles({0, 0, -360 * fill});
}

float DailyChallengeCalendarDayStarBehaviour::ProgressFill() const {
    return _ringFill ? _ringFill->FillAmount() : 0;
}
bool DailyChallengeCalendarDayStarBehaviour::IsRingShown() const {
    return _progressBar && _progressBar->ActiveSelf();
}
bool DailyChallengeCalendarDayStarBehaviour::IsCompletedShown() const {
    return _completedBack && _completedBack->ActiveSelf();
}
Engine::Color DailyChallengeCalendarDayStarBehaviour::NumberColor() const {
    return _number ? _number->GetColor() : Engine::Color{};
}

void DailyChallengeCalendarDayStarBehaviour::OnClick() {
    if (!_data || _isLocked || _isSelected || !_data->IsSubscribe || !_data->IsSubscribe()) return;
    if (_data->OnClick) _data->OnClick(*this, true);
    _isSelected = true;
    UpdateState();
}

void DailyChallengeCalendarDayStarBehaviour::ShowWinAnimation(float duration) {
    if (!_completedBack) return;
    if (_winStar) {
        auto copy = Engine::Instantiate(*_winStar, &GetTransform());
        copy->GetTransform().SetSiblingIndex(1);
        copy->SetActive(true);
        auto group = copy->GetComponent<Engine::UI::CanvasGroup>();
        if (!group) group = copy->AddComponent<Engine::UI::CanvasGroup>();
        group->alpha = 0;
        std::weak_ptr<Engine::GameObject> weak = copy;
        Engine::Anim::Float(0, 1, duration / 2, [group](float a) { group->alpha = a; })
            .SetEase(Engine::Anim::Ease::InOutCubic)
            .SetLoops(2, Engine::Anim::LoopType::Yoyo)
            .SetLink(GetGameObject())
            .OnComplete([weak] {
                if (auto o = weak.lock()) o->SetActive(false);
            });
    }
    if (auto* background = UI::FindRect(*this, "Background")) {
        const auto from = background->SizeDelta();
        const auto to = WinAnimationSize;
        Engine::Anim::Float(0, 1, duration / 2,
                            [background, from, to](float t) { background->SetSizeDelta(from + (to - from) * t); })
            .SetEase(Engine::Anim::Ease::InOutCubic)
            .SetLoops(2, Engine::Anim::LoopType::Yoyo)
            .SetLink(GetGameObject());
    }
}

}  // namespace Quillfern::DailyChallenge
