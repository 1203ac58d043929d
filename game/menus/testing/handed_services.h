#pragma once
// A test screen's handed-down bundles: filled from the test's project
// context each time a window asks, so the services a test binds after the
// screen is made reach the windows it opens.

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "game/menus/common/handed_services.h"

namespace Harrowdeck::Menus::Testing {

template <typename Bundle>
class BoundServices final : public HandedServices<Bundle> {
public:
    std::function<std::shared_ptr<const Bundle>()> fill;
    [[nodiscard]] std::shared_ptr<const Bundle> Get() const override { return fill ? fill() : this->bundle; }
};

template <typename Bundle>
void HandDownBound(Engine::GameObject& owner, std::function<std::shared_ptr<const Bundle>()> fill) {
    owner.AddComponent<BoundServices<Bundle>>()->fill = std::move(fill);
}

}  // namespace Harrowdeck::Menus::Testing
