#pragma once
// Placeholder windows that stand in for real screens under fixed screen ids:
// a trophy room, a daily-challenge information screen and a daily-challenge
// win screen. Each keeps the placement given to Open; their subscribe and
// unsubscribe hooks do nothing. Nothing in the app opens them.

#include <string>

#include "engine/core/routine.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Harrowdeck::Tools {

class MockWindow : public Quillfern::UI::AbstractWindowViewController, public Quillfern::UI::IOpen<std::string> {
public:
    void Open(const std::string& placement) override { _placement = placement; }
    [[nodiscard]] const std::string& Placement() const { return _placement; }

private:
    std::string _placement;
};

class TrophyVC final : public MockWindow {
public:
    [[nodiscard]] std::string ScreenId() const override { return "trophy_room"; }
};

class InfoDcVc final : public MockWindow {
public:
    [[nodiscard]] std::string ScreenId() const override { return _screenId; }
    // Runs NextDebug 0.1 seconds later.
    void NextInfoDebug();
    // The screen id becomes "daily_info_Next".
    void NextDebug() { _screenId = "daily_info_Next"; }

private:
    Engine::Routine NextLater();
    std::string _screenId = "daily_info";
};

class WinDcVc final : public MockWindow {
public:
    [[nodiscard]] std::string ScreenId() const override { return "congratuations_screen"; }
    // Runs CompleteDebug 0.5 seconds later.
    void SwipeDebug();
    void CompleteDebug() { ++_completions; }
    [[nodiscard]] int Completions() const { return _completions; }

protected:
    // Shown: SwipeDebug.
    void AfterShow() override { SwipeDebug(); }

private:
    Engine::Routine CompleteLater();
    int _completions = 0;
};

}  // namespace Harrowdeck::Tools
