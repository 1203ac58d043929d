#pragma once
// A cup cell of the Challenges tab: the month's name, the cup's picture and
// either its progress (bar and text) or the completed mark. A shown cup
// opens the daily-challenge calendar at its month.

#include "engine/core/callback_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/awards/formats/records/award_challenge_model.h"
#include "sdk/awards/ui/cells/awards_cell_abstract.h"
#include "sdk/awards/ui/cells/progress_bar.h"

namespace Quillfern::Awards {

class ChallengeCellView : public AwardsCellAbstract {
public:
    Engine::Vector2 ProgressTextPositionInProgress{0, -46};
    Engine::Vector2 ProgressTextPositionCompleted{0, -24};

    void SetData(DataModels::AbstractAwardModel& award) override;
    void SetNewData(DataModels::AbstractAwardModel& award) override;
    void Deactivate() override;
    // Opens the calendar at the cup's month once its picture shows.
    void OnAwardClick();

    [[nodiscard]] DataModels::AwardChallengeModel* Cup() const;

protected:
    void Awake() override;
    void AfterSetSprite() override;

private:
    void RemoveClick();

    Engine::UI::Text* _title = nullptr;
    Engine::UI::Text* _progressText = nullptr;
    ProgressBar* _progressBar = nullptr;
    Engine::GameObject* _progressObject = nullptr;
    Engine::UI::Image* _completedIcon = nullptr;
    Engine::UI::Image* _completedMark = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::CallbackList<>::Token _clickToken = 0;
};

}  // namespace Quillfern::Awards
