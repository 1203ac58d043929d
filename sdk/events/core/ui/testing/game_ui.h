#pragma once
// Tests: the game's side of the framework's UI, its windows manager and the
// game screens it was asked for.

#include "sdk/events/core/event/i_events_adapters.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::Events::Core::Testing {

// The game's side: its windows manager; the start screen closes every window.
struct GameUi final : IEventsAdapterUi {
    UI::IWindowsManager* manager = nullptr;
    int startScreens = 0;
    UI::IWindowsManager* GetWindowsManager() override { return manager; }
    void OpenStartScreen() override {
        ++startScreens;
        if (manager != nullptr) manager->CloseAll();
    }
    void ReturnToWinScreen() override {}
};

// The game's side with both its screens: going back to the start or the win screen closes every
// window, and each is counted.
struct ScreensGameUi final : IEventsAdapterUi {
    UI::IWindowsManager* manager = nullptr;
    int startScreens = 0;
    int winScreens = 0;
    UI::IWindowsManager* GetWindowsManager() override { return manager; }
    void OpenStartScreen() override {
        ++startScreens;
        if (manager != nullptr) manager->CloseAll();
    }
    void ReturnToWinScreen() override {
        ++winScreens;
        if (manager != nullptr) manager->CloseAll();
    }
};

}  // namespace Quillfern::Events::Core::Testing
