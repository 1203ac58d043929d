#pragma once
// The base of an award cell: the award it shows, its picture (the award's
// thumbnail from the manager's shared sprite cache) and the placeholders
// while the picture loads. Every picture the cell receives goes back to the
// manager exactly once: when the cell stops showing it, or at once when it
// arrives for an award the cell no longer shows.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "sdk/awards/core/art/award_art.h"
#include "sdk/awards/formats/records/abstract_award_model.h"
#include "sdk/awards/ui/cells/skeletons_cell_controller.h"

namespace Quillfern::Awards {

class AwardsManager;

class AwardsCellAbstract : public Engine::Behaviour {
public:
    AwardsCellAbstract() = default;
    // A copy finds its own parts and holds no award or picture.
    AwardsCellAbstract(const AwardsCellAbstract& other) : Engine::Behaviour(other) {}
    AwardsCellAbstract& operator=(const AwardsCellAbstract&) = delete;

    [[nodiscard]] virtual DataModels::AbstractAwardModel* Award() const { return _award; }
    virtual void SetAward(DataModels::AbstractAwardModel* award) { _award = award; }

    // The row shows another award in this (reused) cell.
    virtual void SetNewData(DataModels::AbstractAwardModel& award) = 0;
    // The cell shows a fresh award.
    virtual void SetData(DataModels::AbstractAwardModel& /*award*/) {}
    // The row no longer needs the cell.
    virtual void Deactivate();
    // Gives a picture obtained from the manager back to it.
    virtual void ReleaseGraphic();
    // Placeholders on, then the picture is asked for.
    virtual void RequestSprite();
    // The manager's answer for `award` (a null picture: it failed).
    virtual void SetSprite(const DataModels::AbstractAwardModel& award, const SpritePtr& sprite);
    void UpdateSprite();

    [[nodiscard]] bool IsSpriteSet() const { return _isSpriteSet; }
    [[nodiscard]] SkeletonsCellController* Skeletons() const { return _skeletons; }
    [[nodiscard]] Engine::UI::Image* Icon() const { return _icon; }
    AwardsManager* Manager = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The picture is shown.
    virtual void AfterSetSprite() = 0;
    // The manager when none is set; null without an initialised one.
    AwardsManager* TakeManager();

    SkeletonsCellController* _skeletons = nullptr;
    Engine::UI::Image* _icon = nullptr;

private:
    DataModels::AbstractAwardModel* _award = nullptr;
    SpritePtr _shown;
    bool _isSpriteSet = false;
    bool _destroyed = false;
    // Expires with the cell, for answers that arrive later.
    std::shared_ptr<int> _alive;
};

}  // namespace Quillfern::Awards
