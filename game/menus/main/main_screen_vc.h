#pragma once
// MainScreenViewController ("main_screen"): the menu scene's start window.
// Title, the big new-game button and the continue button, the high-score
// panel, the tab bar and, while the Me tab is off, a navigation bar with
// awards and settings. Games start and continue through the menu scene
// (IMenuScene); the back key sends the app to the background.
//
// Parts (found by name when the window is made): "Title" (text),
// "NewGameButton" (button with a MainScreenBigButton), "ContinueButton",
// "TouchBlocker", "TabBar" (TabBarController), "NavigationBarRoot" (where
// the navigation bar goes; the bar is made from NavigationBarTemplate),
// "HighscoreRoot", "HighscoreText", "AllTimeScore", "Banners"
// (BannersController), optional "Content" (vertical layout) and "TitleRow"
// (layout element); the coins' parts (see MainScreenCurrency).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/common/menu_services.h"
#include "game/menus/main/main_screen_parts.h"
#include "game/menus/main/main_screen_services.h"
#include "game/menus/tabbar/tab_bar_button_click.h"
#include "game/rules/scoring/ab_newloop_on.h"
#include "sdk/core/event.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine::UI {
class Button;
class LayoutElement;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace Engine::UI

namespace Quillfern::UI {
class WindowsManager;
}
namespace Harrowdeck::Utils {
class SaveValidator;
}
namespace Harrowdeck::Session {
class GameModeProvider;
class HighScoreProvider;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::Menus {

class BannersController;
class IMenuScene;
class MainScreenCurrency;
class MainScreenForcedPopupsHandler;

class MainScreenViewController : public Quillfern::UI::AbstractWindowViewController, public Core::IAbNewloopOn {
public:
    static constexpr const char* MainScreenName = "main_screen";
    static constexpr float _TabBarOffset = 6;
    static constexpr float _titleHeightDefault = 109;

    // The navigation bar's template, made under "NavigationBarRoot" on first use.
    std::shared_ptr<Engine::GameObject> NavigationBarTemplate;
    // What the window takes from the app, set on the template by the menu scene and shared by its
    // copies (none: a window that reaches no service).
    std::shared_ptr<const MainScreenServices> Services;

    // Opens the window in `manager`, its templates laid out for the manager's size first.
    static MainScreenViewController* OpenIn(Quillfern::UI::WindowsManager& manager,
                                            const std::vector<std::shared_ptr<Engine::GameObject>>& templates);

    // The tabs of every main window, refilled at each initialisation.
    static std::vector<Quillfern::UI::TabBarButtonType>& TabBarButtonTypes();

    MainScreenViewController();
    MainScreenViewController(const MainScreenViewController& other);
    ~MainScreenViewController() override;

    [[nodiscard]] std::string ScreenId() const override { return MainScreenName; }
    [[nodiscard]] bool AbNewloopOn() const override { return _services.NewLoopOn(); }
    [[nodiscard]] Engine::UI::RectTransform* PlayButton() const;
    bool IsCurrencyAnimPlaying = false;
    // True until the popup chain exists, then while it runs or waits.
    [[nodiscard]] bool IsPopupsInProgressOrScheduled() const;
    [[nodiscard]] MainScreenForcedPopupsHandler* ForcedPopups() const { return _forcedPopupsHandler.get(); }
    // The carousel (the daily-challenge sheet anchors to its banner button on tablets).
    [[nodiscard]] BannersController* Banners() const { return _bannersController; }

    void SetTouchBlockerActive(bool active);
    void SetAllTimeScoreActive(bool active);

    void OnNewGame();
    void OnContinueGame();
    void OnSettings();
    void OnAwards();
    void OnTabBarButtonClick(Quillfern::UI::TabBarButtonType type);
    void OnMainTab();
    void OnDailyChallengeTab();
    // The back key: to the background once the window has been enabled two
    // frames, while it is active and the awards blocker is hidden.
    void GoToBackground();
    // Subscribes the popup chain on the first call, then runs it a second later.
    void StartPopups();
    // Plays the reward of the last bought starter pack.
    void StartPlayCurrencyAnimation();
    // The balance, booster counters and reward animation (null before the window is made).
    [[nodiscard]] MainScreenCurrency* Currency() const { return _currency.get(); }

    [[nodiscard]] bool ContinueVisible() const;
    [[nodiscard]] bool HighscoreVisible() const;
    [[nodiscard]] const std::string& HighscoreText() const;

protected:
    // Its tabs and marked parts follow the language's direction themselves.
    [[nodiscard]] bool MirrorsItself() const override { return true; }
    void OnInit() override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void HideLogic(Quillfern::UI::Callback onComplete) override;
    void OnDestroyed() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartGame(const char* action, const std::function<void(IMenuScene&)>& start);
    void UpdateContinue();
    void UpdateHighscore();
    void StopPendingPopups();
    // Texts, mirrored parts and the tab order of the current language.
    void ApplyLanguage();
    // The tab list in reading order, rebuilt when the bar shows another order.
    void ArrangeTabs();

    MenuServices _services;
    std::shared_ptr<IMenuScene> _scene;
    std::shared_ptr<Session::GameModeProvider> _modes;
    std::shared_ptr<Session::HighScoreProvider> _highScores;
    std::shared_ptr<Utils::SaveValidator> _validator;
    std::shared_ptr<Utils::UI::IUiUtilsAdapter> _uiUtils;

    Engine::UI::Text* _gameTitle = nullptr;
    Engine::UI::Button* _newGameButton = nullptr;
    Engine::UI::Button* _continueGameButton = nullptr;
    MainScreenBigButton* _newGameMainButton = nullptr;
    Engine::GameObject* _touchBlocker = nullptr;
    Quillfern::UI::TabBarController* _tabBarController = nullptr;
    Engine::UI::VerticalLayoutGroup* _contentLayoutGroup = nullptr;
    Engine::UI::LayoutElement* _titleLayoutElement = nullptr;
    Engine::GameObject* _navigationBarRoot = nullptr;
    Engine::GameObject* _highscoreRoot = nullptr;
    Engine::UI::Text* _highscoreText = nullptr;
    Engine::GameObject* _allTimeScore = nullptr;
    BannersController* _bannersController = nullptr;

    std::shared_ptr<Engine::GameObject> _navigationBarObject;
    IMainScreenNavigationBar* _navigationBar = nullptr;
    std::unique_ptr<TabBarButtonClick> _tabBarClick;
    std::unique_ptr<MainScreenForcedPopupsHandler> _forcedPopupsHandler;
    std::unique_ptr<MainScreenCurrency> _currency;
    Quillfern::UI::ButtonLinks _links;
    Engine::RoutineHandle _pendingPopups;
    // While shown, a language switch re-applies the window's language.
    Quillfern::Core::Subscription _languageToken;
    std::string _highscoreValue;
    bool _isPopupSubscribed = false;
    bool _dailyOpened = false;
    bool _allowBackHandling = false;
    int _framesUntilBack = -1;
};

}  // namespace Harrowdeck::Menus
