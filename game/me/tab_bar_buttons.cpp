/*
 * Builds lists of tabs and hands them to a tab bar, which is shown or hidden by the length of the
 * list. GetBarButtons picks between two fixed lists, while the Create and Add functions refill one
 * static list that callers share by reference. A separate element copies the bar's preferred
 * height to its own rect.
 */
#include "game/me/tab_bar_buttons.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/save/services/audio_manager.h"

namespace Harrowdeck::Ui {

using T = TabBarButtonType;

const TabBarButtonList& TabBarButtons::GetBarButtons(bool isMeButtonEnabled) {
    static const TabBarButtonList defaults{T::Main, T::DailyChallenge};
    return isMeButtonEnabled ? GetMeButtons() : defaults;
}

const TabBarButtonList& TabBarButtons::GetMeButtons() {
    static const TabBarButtonList me{T::Main, T::DailyChallenge, T::Me};
    return me;
}

TabBarButtonList& ProjectTabBarController::GetButtons() {
    static TabBarButtonList list;
    return list;
}

Quillfern::Core::Event<bool>& ProjectTabBarController::HighlightMultiplayerTab() {
    static Quillfern::Core::Event<bool> event;
    return event;
}

void ProjectTabBarController::ShowLogicTabBar(Quillfern::UI::TabBarController& tabBar, Engine::GameObject* background,
                                              TabBarButtonType activeButton) {
    ShowLogicTabBar(tabBar, background, activeButton, CreateAllButtons());
}

void ProjectTabBarController::ShowLogicTabBar(Quillfern::UI::TabBarController& tabBar, Engine::GameObject* background,
                                              TabBarButtonType activeButton, const TabBarButtonList& buttons) {
    // With {Main} the bar and the background are both hidden; with {Main, DailyChallenge} both are
    // shown. The buttons are set before Show, and a null background is skipped.
    if (buttons.size() >= 2) {
        tabBar.SetButtons(buttons, activeButton);
        tabBar.Show();
    } else {
        tabBar.Hide();
    }
    if (background) background->SetActive(buttons.size() > 1);
}

TabBarButtonList& ProjectTabBarController::CreateAllButtons() {
    auto& list = CreateButtons();
    // The innermost call runs first, which gives the order Main, DailyChallenge, Me.
    AddMeButton(AddDcButton(AddMainButton(list)));
    return list;
}

TabBarButtonList& ProjectTabBarController::CreateButtons() {
    // Without the clear, a second CreateAllButtons would leave six entries. References returned
    // earlier see the refill too, because it is the same list.
    ClearButtons();
    return GetButtons();
}

void ProjectTabBarController::ClearButtons() {
    GetButtons().clear();
}

TabBarButtonList& ProjectTabBarController::AddMainButton(TabBarButtonList& list) {
    list.push_back(T::Main);
    return list;
}
TabBarButtonList& ProjectTabBarController::AddDcButton(TabBarButtonList& list) {
    list.push_back(T::DailyChallenge);
    return list;
}
TabBarButtonList& ProjectTabBarController::AddMeButton(TabBarButtonList& list) {
    list.push_back(T::Me);
    return list;
}

void ProjectTabBarController::OnTabBarClickSound(Core::Data::AudioManager& audio) {
    audio.PlaySound(Core::Data::SoundType::ButtonClick);
}

void TabElementHeightController::UpdateHeight() {
    if (!_tabBarController) return;
    // An object whose transform is not a RectTransform has no height to set and is left as it is.
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform()))
        rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, _tabBarController->GetPreferredHeight());
}

}  // namespace Harrowdeck::Ui
