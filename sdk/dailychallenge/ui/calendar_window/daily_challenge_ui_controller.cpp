#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_ui_controller.h"

#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_host_interfaces.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Quillfern::DailyChallenge {

void DailyChallengeUiController::OnNavigationBarClick(UI::TabBarButtonType button) const {
    if (!_root || !_root->IsInitialized()) return;
    if (auto host = _root->AdapterUi()) host->OnTabBarClick(button);
}

std::shared_ptr<UI::TabBarController> DailyChallengeUiController::GetTabBarTemplate() const {
    if (!_root || !_root->IsInitialized() || !_root->InitializationData()) return nullptr;
    return _root->InitializationData()->TabBarTemplate;
}

}  // namespace Quillfern::DailyChallenge
