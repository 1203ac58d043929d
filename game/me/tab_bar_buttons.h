#pragma once
// Which tabs the game's top-level screens show, showing a bar with a list,
// and a screen element that takes the bar's height.

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Harrowdeck::Core::Data {
class AudioManager;
}

namespace Harrowdeck::Ui {

using Quillfern::UI::TabBarButtonType;
using TabBarButtonList = std::vector<TabBarButtonType>;

struct TabBarButtons {
    // Main and DailyChallenge, with Me when the Me button is enabled (the
    // new-loop group). The lists are shared and never change.
    [[nodiscard]] static const TabBarButtonList& GetBarButtons(bool isMeButtonEnabled);
    [[nodiscard]] static const TabBarButtonList& GetMeButtons();
};

struct ProjectTabBarController {
    // The one shared list the Create and Add operations fill.
    [[nodiscard]] static TabBarButtonList& GetButtons();
    static Quillfern::Core::Event<bool>& HighlightMultiplayerTab();

    // Shows the bar with Main, DailyChallenge and Me.
    static void ShowLogicTabBar(Quillfern::UI::TabBarController& tabBar, Engine::GameObject* background,
                                TabBarButtonType activeButton);
    // Two or more buttons: the bar shows them with `activeButton` active;
    // fewer: the bar hides. The background shows exactly with two or more.
    static void ShowLogicTabBar(Quillfern::UI::TabBarController& tabBar, Engine::GameObject* background,
                                TabBarButtonType activeButton, const TabBarButtonList& buttons);
    static TabBarButtonList& CreateAllButtons();
    static TabBarButtonList& CreateButtons();
    static void ClearButtons();
    static TabBarButtonList& AddMainButton(TabBarButtonList& list);
    static TabBarButtonList& AddDcButton(TabBarButtonList& list);
    static TabBarButtonList& AddMeButton(TabBarButtonList& list);
    static void OnTabBarClickSound(Core::Data::AudioManager& audio);
    static void OnDc() {}
    static void OnMainAndMe() {}
    static void OnMe() {}
    static void OnGameAndMeOptions() {}
    static void OnMeOptions() {}
};

// Sizes its own rect's height to the bar's preferred height each time it is
// activated (the tablet height on tablets).
class TabElementHeightController : public Engine::Behaviour {
public:
    Quillfern::UI::TabBarController* _tabBarController = nullptr;
    void UpdateHeight();

protected:
    void OnEnable() override { UpdateHeight(); }
};

}  // namespace Harrowdeck::Ui
