#pragma once
// HarrowdeckSceneManager: the one way scenes change. The application has the
// loading scene (which carries the composition root), the menu scene and the
// game scene; every load closes the windows of the scene it leaves (the
// menu's, or the game scene's win screens') first, without animation.

#include <cstdint>
#include <string>

#include "engine/core/scene.h"

namespace Quillfern::UI {
class WindowsManager;
}

namespace Harrowdeck::App {

// The first window the menu scene opens; screens that end a game or an
// event set it before they return to the menu.
enum class ScreenType : std::int32_t {
    Main = 0,
    DailyGame = 1,
    LiveOpsWin = 2,
    LiveOpsGame = 3,
    Tournaments = 4,
    DailyRandomWinScreen = 5,
    Settings = 6,
    PreparationEvent = 7,
    Bramble = 8,
    StoryBook = 9
};

class HarrowdeckSceneManager {
public:
    static constexpr const char* Tag = "[scenes]";
    static constexpr const char* LoadingScene = "LoadingScene";
    static constexpr const char* MenuScene = "MenuScene";
    static constexpr const char* GameScene = "GameScene";
    static constexpr const char* RewardedScene = "Rewarded";

    static ScreenType DefaultScreenType;

    [[nodiscard]] static std::string CurrentScene();
    [[nodiscard]] static int CurrentSceneIndex();
    // Closes every window of the bound window manager, then replaces the
    // current scene at the start of the next frame. A scene that is not
    // registered is reported to the log and nothing changes.
    static void LoadScene(const std::string& name);
    // The windows of the open scene: the menu's, else the game scene's win screens'; null without them.
    [[nodiscard]] static Quillfern::UI::WindowsManager* OpenSceneWindows();
    // Compares the active scene's name letter by letter (case too).
    [[nodiscard]] static bool IsCurrentScene(const std::string& name);
    [[nodiscard]] static Engine::Scene GetSceneByName(const std::string& name);
    [[nodiscard]] static bool IsSceneLoaded(const std::string& name);
    // Whether a scene of that name can be loaded.
    [[nodiscard]] static bool IsSceneRegistered(const std::string& name);
};

}  // namespace Harrowdeck::App
