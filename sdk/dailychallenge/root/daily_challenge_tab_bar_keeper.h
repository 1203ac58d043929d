#pragma once
// The module's own copy of the host's tab-bar template. The host may make its
// template in a scene that goes away before the calendar opens; the copy (with
// the button templates the bar makes its buttons from) lives under an object
// the module keeps, inactive, and the calendar copies its bar from it.

#include <memory>

namespace Engine {
class GameObject;
}

namespace Quillfern::UI {
class TabBarController;
}

namespace Quillfern::DailyChallenge {

// Copies `host` and its button templates under a new inactive child of
// `keeper` and returns the copy's bar. Null when `host` is null or already
// destroyed; button templates already destroyed are left out.
[[nodiscard]] std::shared_ptr<UI::TabBarController> KeepTabBarTemplate(
    const std::shared_ptr<UI::TabBarController>& host, Engine::GameObject& keeper);

}  // namespace Quillfern::DailyChallenge
