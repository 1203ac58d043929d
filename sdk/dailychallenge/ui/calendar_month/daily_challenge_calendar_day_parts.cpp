/*
 * Finds and drives the parts of the progress ring and of the completed back. Bind must run before
 * the other methods have an effect: until then the part pointers are null and the calls do nothing
 * or return false or 0.
 */
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_day_parts.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::DailyChallenge {

void DailyChallengeCalendarDayProgressBar::Bind() {
    // The cell binds right after creation and Awake binds again, so the second call must change
    // nothing.
    if (_bound) return;
    _bound = true;
    ContentProgressBar = &GetGameObject();
    ImageProgressBarBack = UI::FindPart<Engine::UI::Image>(*this, "Back");
    ImageProgressBar = UI::FindPart<Engine::UI::Image>(*this, "Fill");
    ImageProgressCircle = UI::FindObject(*this, "Knob");
    Hole = UI::FindObject(*this, "Hole");
    HoleSelected = UI::FindObject(*this, "HoleSelected");
    ProgressBarGraphics = {ImageProgressBar, UI::FindPart<Engine::UI::Image>(*this, "KnobCap")};
    // Missing parts are dropped here because the cell colours this list without null checks.
    std::erase(ProgressBarGraphics, nullptr);
}

bool DailyChallengeCalendarDayProgressBar::IsShown() const {
    return ContentProgressBar && ContentProgressBar->ActiveSelf();
}

void DailyChallengeCalendarDayProgressBar::SetShown(bool shown) {
    if (ContentProgressBar) ContentProgressBar->SetActive(shown);
}

void DailyChallengeCalendarDayProgressBar::SetFill(float fill) {
    // A fill of 0.25 turns the knob to -90 degrees, a quarter turn; values outside 0 to 1 are
    // clamped first, so knob and arc stay together.
    fill = std::clamp(fill, 0.0F, 1.0F);
    if (ImageProgressBar) ImageProgressBar->SetFillAmount(fill);
    if (ImageProgressCircle) {
        ImageProgressCircle->GetTransform().SetLocalEulerAngles({0, 0, 0});
        ImageProgressCircle->GetTransform().SetLocalEulerAngles({0, 0, -360 * fill});
    }
}

float DailyChallengeCalendarDayProgressBar::Fill() const {
    return ImageProgressBar ? ImageProgressBar->FillAmount() : 0;
}

void DailyChallengeCompletedDayBehaviour::Bind() {
    if (_bound) return;
    _bound = true;
    Background = UI::FindRect(*this, "Background");
    Star = UI::FindPart<Engine::UI::Image>(*this, "Star");
}

}  // namespace Quillfern::DailyChallenge
