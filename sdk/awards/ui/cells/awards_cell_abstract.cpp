/*
 * Loads an award's picture into a cell and gives it back to the manager when the cell is done with
 * it. RequestSprite hides the icon and shows the loading placeholder, UpdateSprite asks the
 * manager, and the answer comes to SetSprite, which checks it, keeps it and calls AfterSetSprite.
 * The award and the manager must be set before the request, or no picture is asked for.
 */
#include "sdk/awards/ui/cells/awards_cell_abstract.h"

#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Awards {

void AwardsCellAbstract::Awake() {
    _alive = std::make_shared<int>(0);
    _skeletons = UI::FindPart<SkeletonsCellController>(*this, "Skeletons");
    _icon = UI::FindPart<Engine::UI::Image>(*this, "Icon");
}

void AwardsCellAbstract::OnDestroy() {
    _destroyed = true;
    _alive.reset();
    ReleaseGraphic();
}

AwardsManager* AwardsCellAbstract::TakeManager() {
    if (!Manager) {
        auto* manager = AwardsManager::Instance();
        // An uninitialised manager is not stored, so a later call tries again; once stored, it is
        // kept.
        if (manager && manager->IsInitialized()) Manager = manager;
    }
    return Manager;
}

void AwardsCellAbstract::Deactivate() {
    if (_skeletons) _skeletons->SetState(StubCellState::None);
}

void AwardsCellAbstract::ReleaseGraphic() {
    if (_award && _isSpriteSet) {
        // A manager that is gone took its sprite cache with it.
        if (Manager && Manager == AwardsManager::Instance() && _shown) Manager->ReleaseSprite(_shown);
        if (_icon) _icon->SetSprite(nullptr);
        _shown.reset();
    }
    _isSpriteSet = false;
}

void AwardsCellAbstract::RequestSprite() {
    if (_icon) _icon->SetEnabled(false);
    if (_skeletons) {
        _skeletons->Activate();
        _skeletons->SetState(StubCellState::Loading);
    }
    UpdateSprite();
}

void AwardsCellAbstract::UpdateSprite() {
    if (!_award || !Manager) return;
    // The token is held weakly, so a late answer can tell that the cell is gone without touching
    // its members. The manager is copied into the lambda for the same reason.
    std::weak_ptr<int> alive = _alive;
    AwardsManager* manager = Manager;
    Manager->GetAwardSpriteAsync(
        *_award, AwardResourceType::Thumbnail,
        [this, alive, manager](const DataModels::AbstractAwardModel& award, const SpritePtr& sprite) {
            if (alive.expired()) {
                if (sprite) manager->ReleaseSprite(sprite);
                return;
            }
            SetSprite(award, sprite);
        });
}

void AwardsCellAbstract::SetSprite(const DataModels::AbstractAwardModel& award, const SpritePtr& sprite) {
    if (&award != _award || _destroyed) {
        // Reused or destroyed meanwhile.
        if (sprite && Manager) Manager->ReleaseSprite(sprite);
        return;
    }
    if (!sprite) {
        if (_skeletons) _skeletons->SetState(StubCellState::NoWifi);
        return;
    }
    // A picture already shown goes back first, because ReleaseGraphic returns whatever _shown
    // holds and _shown is overwritten below.
    ReleaseGraphic();
    if (_skeletons) _skeletons->SetState(StubCellState::Off);
    if (_icon) {
        _icon->SetType(Engine::UI::Image::Type::Simple);
        _icon->preserveAspect = true;
        _icon->SetSprite(sprite);
    }
    _shown = sprite;
    _isSpriteSet = true;
    AfterSetSprite();
}

}  // namespace Quillfern::Awards
