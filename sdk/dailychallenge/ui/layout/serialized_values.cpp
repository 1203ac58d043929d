/*
 * Walks from a component to its module's controller, on to the controller's UI adapter and that
 * adapter's windows manager, and gives null when controller or adapter is absent.
 */
#include "sdk/dailychallenge/ui/layout/serialized_values.h"

#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"

namespace Quillfern::DailyChallenge {

std::shared_ptr<UI::IWindowsManager> DailyChallengeWindowsManager(const Engine::Component& part) {
    const auto root = DailyChallengeServicesOf(part)->Controller;
    if (!root) return nullptr;
    const auto adapter = root->AdapterUi();
    return adapter ? adapter->GetWindowsManager() : nullptr;
}

}  // namespace Quillfern::DailyChallenge
