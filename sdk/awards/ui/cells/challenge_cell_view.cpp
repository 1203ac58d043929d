/*
 * Fills a cup cell in two steps. SetData writes the texts and progress, connects the click and
 * asks for the picture; AfterSetSprite runs when the picture has arrived, sets the colours for a
 * completed or unfinished cup and enables the parts. Deactivate undoes both, so a pooled cell
 * starts its next use with its parts hidden. A click goes through the manager's challenge adapter,
 * which opens the calendar.
 */
#include "sdk/awards/ui/cells/challenge_cell_view.h"

#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/settings/awards_analytics.h"
#include "sdk/awards/ui/toast/awards_palette.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

namespace {
void Enable(Engine::UI::Graphic* graphic, bool on) {
    if (graphic) graphic->SetEnabled(on);
}
void MoveTo(Engine::UI::Text* text, Engine::Vector2 position) {
    if (auto* rect = text ? UI::FindRect(*text, ".") : nullptr) rect->SetAnchoredPosition(position);
}
}  // namespace

void ChallengeCellView::Awake() {
    AwardsCellAbstract::Awake();
    _title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _progressText = UI::FindPart<Engine::UI::Text>(*this, "ProgressText");
    _progressBar = UI::FindPart<ProgressBar>(*this, "Progress");
    _progressObject = UI::FindObject(*this, "Progress");
    _completedIcon = UI::FindPart<Engine::UI::Image>(*this, "CompletedIcon");
    _completedMark = UI::FindPart<Engine::UI::Image>(*this, "CompletedMark");
    _button = GetGameObject().GetComponent<Engine::UI::Button>().get();
}

DataModels::AwardChallengeModel* ChallengeCellView::Cup() const {
    // Null when no award is set or when it is of another kind, so callers check the result.
    return dynamic_cast<DataModels::AwardChallengeModel*>(Award());
}

void ChallengeCellView::RemoveClick() {
    // Token 0 means that no handler is connected, which makes repeated calls harmless.
    if (_button && _clickToken != 0) _button->onClick.Remove(_clickToken);
    _clickToken = 0;
}

void ChallengeCellView::SetNewData(DataModels::AbstractAwardModel& award) {
    RemoveClick();
    SetData(award);
}

void ChallengeCellView::SetData(DataModels::AbstractAwardModel& award) {
    auto* manager = TakeManager();
    // Must come before RequestSprite: the request is made for this award, and SetSprite compares
    // each answer with it.
    SetAward(&award);
    GetGameObject().SetActive(true);
    if (_button) _button->SetInteractable(true);
    const auto* cup = Cup();
    if (manager && cup) {
        // A cup needing 0 is not completed even though 0 equals 0; 30 of 30 is. AfterSetSprite
        // makes this decision again for the look of the cell, so change the two together.
        const bool completed = cup->CurrentValue == cup->RequiredValue && cup->RequiredValue != 0;
        if (completed) {
            if (_progressText) _progressText->SetText(manager->Texts().GetDcCompleted());
        } else {
            // 12 of 30 gives 0.4. A required value of 0 gives 0 and avoids the division.
            const float progress = cup->RequiredValue == 0
                                       ? 0.0f
                                       : static_cast<float>(cup->CurrentValue) / static_cast<float>(cup->RequiredValue);
            if (_progressBar) _progressBar->SetProgress(progress, manager->ShowProgressOnZero());
            if (_progressText) _progressText->SetText(manager->GetProgressTextLocalized(*cup));
        }
        if (_title) {
            _title->SetText(manager->Texts().GetMonthLocalized(manager->GetMonthParam(cup->AwardId()), true, true));
        }
    }
    // SetData can be called again on the same cell, so the old handler goes first; otherwise one
    // click would run OnAwardClick twice.
    RemoveClick();
    if (_button) _clickToken = _button->onClick.Add([this] { OnAwardClick(); });
    RequestSprite();
}

void ChallengeCellView::Deactivate() {
    RemoveClick();
    ReleaseGraphic();
    GetGameObject().SetActive(false);
    if (_progressObject) _progressObject->SetActive(false);
    Enable(_title, false);
    Enable(_progressText, false);
    Enable(_completedIcon, false);
    Enable(_completedMark, false);
    AwardsCellAbstract::Deactivate();
}

void ChallengeCellView::AfterSetSprite() {
    // The texts are written in SetData but enabled here, so after a Deactivate they appear
    // together with the picture and not beside the placeholder.
    if (_title) {
        _title->SetColor(Palette::Label);
        _title->SetEnabled(true);
    }
    const auto* cup = Cup();
    const bool completed = cup && cup->CurrentValue == cup->RequiredValue && cup->RequiredValue > 0;
    if (completed) {
        if (_icon) _icon->SetColor(Engine::Color::White());
        if (_completedIcon) {
            _completedIcon->SetColor(Palette::MainColor);
            _completedIcon->SetEnabled(true);
        }
        if (_completedMark) {
            _completedMark->SetColor(Palette::awards_dc_complete_mark);
            _completedMark->SetEnabled(true);
        }
        // The completed text and the progress text share one object, so its position is set in
        // both branches; a reused cell would otherwise keep the place of its previous cup.
        MoveTo(_progressText, ProgressTextPositionCompleted);
    } else {
        if (_icon) _icon->SetColor(Palette::awards_dc_locked_cup);
        MoveTo(_progressText, ProgressTextPositionInProgress);
        if (_progressBar) _progressBar->UpdateColors();
        if (_progressObject) _progressObject->SetActive(true);
    }
    if (_progressText) {
        _progressText->SetColor(Palette::Label2);
        _progressText->SetEnabled(true);
    }
    if (_icon) _icon->SetEnabled(true);
}

void ChallengeCellView::OnAwardClick() {
    if (!IsSpriteSet() || !Manager || !Award()) return;
    const int month = Manager->GetMonthParam(Award()->AwardId());
    const int year = Manager->GetYearParam(Award()->AwardId());
    auto* adapter = Manager->AdapterChallenges();
    // The sound and the analytics event follow only when the adapter reports that the calendar
    // opened.
    if (!adapter || !adapter->OpenCalendar(year, month)) return;
    if (auto* sounds = Manager->Sounds()) sounds->SoundRequest(AwardsSoundPlacements::click);
    Analytics::Action(AwardsActions::dc_calendar);
}

}  // namespace Quillfern::Awards
