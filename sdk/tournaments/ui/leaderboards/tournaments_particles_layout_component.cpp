/*
 * Keeps the particle effect at the position and scale for the current device class and
 * orientation. The windows manager may come before or after Start: SetWindowsManager just stores
 * it until then, and both ways end in Follow, which subscribes at most once and then applies the
 * layout.
 */
#include "sdk/tournaments/ui/leaderboards/tournaments_particles_layout_component.h"

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::Tournaments {

void TournamentsParticlesLayoutComponent::SetWindowsManager(UI::IWindowsManager* manager) {
    if (manager == _manager) return;
    // Follow skips a live subscription, so the old one has to end here before the new manager can
    // be followed.
    _orientation.Unsubscribe();
    _manager = manager;
    if (_started) Follow();
}

void TournamentsParticlesLayoutComponent::Start() {
    _started = true;
    _rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    Follow();
}

void TournamentsParticlesLayoutComponent::Follow() {
    if (_manager != nullptr && !_orientation.IsSubscribed()) {
        // The callback holds a handle, not `this`, and does nothing once the component is gone.
        Engine::Handle<TournamentsParticlesLayoutComponent> self(*this);
        _orientation.Subscribe(*_manager, [self](UI::QuillScreenOrientation) {
            if (auto live = self.Get()) live->ApplyScale();
        });
    }
    ApplyScale();
}

void TournamentsParticlesLayoutComponent::ApplyScale() {
    Engine::Vector3 position = _phonePosition;
    Engine::Vector3 scale = _phoneScale;
    if (Core::ScreenUtils::IsTablet()) {
        const bool landscape = Core::ScreenUtils::IsLandscape();
        position = landscape ? _tabletLandscapePosition : _tabletPosition;
        scale = landscape ? _tabletLandscapeScale : _tabletScale;
    }
    if (_rect != nullptr) {
        _rect->SetAnchoredPosition({position.x, position.y});
    } else {
        // Without a rect transform the object keeps its own z.
        GetTransform().SetLocalPosition({position.x, position.y, GetTransform().LocalPosition().z});
    }
    GetTransform().SetLocalScale(scale);
}

void TournamentsParticlesLayoutComponent::OnDestroy() {
    _orientation.Unsubscribe();
}

}  // namespace Quillfern::Tournaments
