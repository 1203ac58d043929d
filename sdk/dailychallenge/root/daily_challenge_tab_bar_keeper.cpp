/*
 * Clones a tab bar and its button templates under one inactive object, so the clones no longer
 * lean on the host's scene. It checks that the host is alive, builds the inactive parent, clones
 * the bar's whole object there, then swaps both button lists of the clone for clones of their own.
 */
#include "sdk/dailychallenge/root/daily_challenge_tab_bar_keeper.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Quillfern::DailyChallenge {

namespace {

constexpr const char* ShelfName = "TabBarTemplate";

void CopyButtons(std::vector<std::shared_ptr<Engine::GameObject>>& templates, Engine::Transform& shelf) {
    // Dead entries go first because the loop below dereferences what is left; null is tested
    // before IsDestroyed is called.
    std::erase_if(templates, [](const auto& button) { return !button || button->IsDestroyed(); });
    for (auto& button : templates) button = Engine::Instantiate(*button, &shelf);
}

}  // namespace

std::shared_ptr<UI::TabBarController> KeepTabBarTemplate(const std::shared_ptr<UI::TabBarController>& host,
                                                         Engine::GameObject& keeper) {
    if (!host || host->IsDestroyed() || host->GameObjectOrNull() == nullptr) return nullptr;
    if (host->GetGameObject().IsDestroyed()) return nullptr;
    // A rectangle: the copies keep their anchoring (a bar along the bottom stays along its parent's bottom).
    auto shelf = Engine::UI::RectTransform::Create(ShelfName, &keeper.GetTransform());
    // Turned off before the first copy is made, so no copy is placed under an active shelf.
    shelf->SetActive(false);
    auto copy = Engine::Instantiate(host->GetGameObject(), &shelf->GetTransform());
    auto bar = copy->GetComponent<UI::TabBarController>();
    if (!bar) return nullptr;
    CopyButtons(bar->_buttonTemplatesPhone, shelf->GetTransform());
    CopyButtons(bar->_buttonTemplatesTablet, shelf->GetTransform());
    return bar;
}

}  // namespace Quillfern::DailyChallenge
