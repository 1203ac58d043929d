#include "sdk/dailychallenge/ui/layout/serialized_values.h"

#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"

namespace Quillfern::DailyChallenge {

std::shared_ptr<UI::IWindowsManager> DailyChallengeWindowsManager() {
    const auto root = DailyChallengeContext::GetInstance<DailyChallengeController>();
    if (!root) return nullptr;
    const auto adapter = root->AdapterUi();
    return adapter ? adapter->GetWindowsManager() : nullptr;
}

}  // namespace Quillfern::DailyChallenge
