#pragma once
// MenuSceneServices: what the menu scene takes from the app, set by the
// composition root once its services are bound (MenuSceneContext::SetAppServices)
// and cleared when the root goes. A menu without them (built alone) mirrors
// nothing and starts no live-ops or event level.

#include <functional>
#include <memory>
#include <optional>

#include "game/session/core/session_services.h"
#include "sdk/core/i_localization_listener.h"

namespace Harrowdeck::App {

struct MenuSceneServices {
    // The app's localization listener: the scene's windows mirror for
    // right-to-left languages and follow a language change while shown.
    std::weak_ptr<Quillfern::Core::ILocalizationListener> Localization;
    // The live-ops level the menu starts (set by the live-ops side); none: nothing to start.
    std::function<std::optional<Session::PlayRequestData>()> LiveOpsRequest;
    // The event level the events' levels adapter holds; none: nothing to start.
    std::function<std::optional<Session::EventPlayRequest>()> EventRequest;
};

}  // namespace Harrowdeck::App
