#pragma once
// DailyChallengeUiController: how the calendar reaches the host's navigation:
// the tab bar template the host handed over at initialisation and the host's
// handler of a tab-bar press.

#include <cstdint>
#include <memory>

namespace Quillfern::UI {
enum class TabBarButtonType : std::int32_t;
class TabBarController;
}  // namespace Quillfern::UI

namespace Quillfern::DailyChallenge {

class DailyChallengeController;

class DailyChallengeUiController {
public:
    explicit DailyChallengeUiController(std::shared_ptr<DailyChallengeController> root) : _root(std::move(root)) {}

    // Hands a tab-bar press to the host's OnTabBarClick; nothing before initialisation.
    void OnNavigationBarClick(UI::TabBarButtonType button) const;
    // The initialisation data's tab-bar template; null before initialisation
    // or when the host gave none.
    [[nodiscard]] std::shared_ptr<UI::TabBarController> GetTabBarTemplate() const;

private:
    std::shared_ptr<DailyChallengeController> _root;
};

}  // namespace Quillfern::DailyChallenge
