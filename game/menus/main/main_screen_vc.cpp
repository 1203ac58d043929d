/*
 * Runs the main menu window from its making to its end. OnInit finds the named parts and builds
 * the helpers for tabs, banners, popups and coins; OnSubscribe connects the input; ShowLogic fills
 * in language, save state and score. Button taps go out through the scene interface, and game
 * starts wait for the click sound. The helpers are optional in most places, so a window with few
 * services still opens. Work that finishes later holds a handle to the window or is stopped in
 * OnDestroyed, because the window may be gone by then.
 */
#include "game/menus/main/main_screen_vc.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/deferred.h"
#include "game/me/tab_bar_buttons.h"
#include "game/menus/carousel/banner_kinds.h"
#include "game/menus/carousel/banners_controller.h"
#include "game/menus/main/forced_popups.h"
#include "game/menus/main/localized_parts.h"
#include "game/menus/main/main_screen_currency.h"
#include "game/menus/main/menu_scene_port.h"
#include "game/menus/main/template_shapes.h"
#include "game/rules/model/input_locker.h"
#include "game/save/save_validator.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/stages/high_score_provider.h"
#include "game/table/widgets/numbers_formatter.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Quillfern::UI::TabBarButtonType;

namespace {
constexpr const char* TitleKey = "main_screen_title";

Engine::GameObject* PartObject(const Engine::Component& owner, const char* name) {
    return Engine::FindPartObject(owner, name);
}

// A missing adapter is allowed, and as a free function it can be called from a fade callback after
// the window is gone.
void SetStatusBar(const std::shared_ptr<Utils::UI::IUiUtilsAdapter>& adapter, Quillfern::Core::StatusBarStyle style) {
    if (adapter) adapter->SetStatusBarStyle(style);
}
}  // namespace

// One list shared by all main windows of the process: OnInit overwrites it and ArrangeTabs works
// on a copy.
std::vector<TabBarButtonType>& MainScreenViewController::TabBarButtonTypes() {
    static std::vector<TabBarButtonType> types;
    return types;
}

// A copy (the window made from its template) finds its own parts and builds its own helpers.
MainScreenViewController::MainScreenViewController(const MainScreenViewController& other)
    : AbstractWindowViewController(other),
      NavigationBarTemplate(other.NavigationBarTemplate),
      Services(other.Services) {}

MainScreenViewController::MainScreenViewController() = default;
MainScreenViewController::~MainScreenViewController() = default;

MainScreenViewController* MainScreenViewController::OpenIn(
    Quillfern::UI::WindowsManager& manager, const std::vector<std::shared_ptr<Engine::GameObject>>& templates) {
    // The templates are fitted to the manager's size before Open, because the window is a copy and
    // starts with the template's layout. A manager without a RectTransform has no size to give,
    // and the fitting is skipped.
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&manager.GetTransform())) {
        for (const auto& t : templates) Shapes::FitTemplate(*t, rect->Size());
    }
    return manager.Open<MainScreenViewController>();
}

void MainScreenViewController::OnInit() {
    Shapes::PlaceStretched(GetGameObject());
    // Stands in when no services were set: its members are empty, so the lookups below give null
    // pointers that later code checks for. It is static because the reference is bound to it.
    static const MainScreenServices none;
    const auto& services = Services ? *Services : none;
    _services = services.Menu;
    _scene = services.Scene;
    _modes = services.Modes;
    _highScores = services.HighScores;
    _validator = services.Validator;
    _uiUtils = services.UiUtils;

    // The parts are found by the names the template gives them. A part that is renamed there comes
    // back null here, and the code that uses it is skipped without an error.
    _gameTitle = Engine::FindPart<Engine::UI::Text>(*this, "Title");
    _newGameButton = Engine::FindPart<Engine::UI::Button>(*this, "NewGameButton");
    _continueGameButton = Engine::FindPart<Engine::UI::Button>(*this, "ContinueButton");
    // The same object as the new-game button, taken here as the component that changes its
    // colours.
    _newGameMainButton = Engine::FindPart<MainScreenBigButton>(*this, "NewGameButton");
    _touchBlocker = PartObject(*this, "TouchBlocker");
    _tabBarController = Engine::FindPart<Quillfern::UI::TabBarController>(*this, "TabBar");
    _contentLayoutGroup = Engine::FindPart<Engine::UI::VerticalLayoutGroup>(*this, "Content");
    _titleLayoutElement = Engine::FindPart<Engine::UI::LayoutElement>(*this, "TitleRow");
    _navigationBarRoot = PartObject(*this, "NavigationBarRoot");
    _highscoreRoot = PartObject(*this, "HighscoreRoot");
    _highscoreText = Engine::FindPart<Engine::UI::Text>(*this, "HighscoreText");
    _allTimeScore = PartObject(*this, "AllTimeScore");

    const auto& meButton = services.MeButton;
    const bool meOn = meButton && meButton->Enabled();
    // The bar is made only while the Me button is off. It is a separate template, fitted to its
    // root before it is copied for the same reason as in OpenIn.
    if (!meOn && NavigationBarTemplate && _navigationBarRoot) {
        if (auto* root = dynamic_cast<Engine::UI::RectTransform*>(&_navigationBarRoot->GetTransform()))
            Shapes::FitTemplate(*NavigationBarTemplate, root->Size());
        _navigationBarObject = Engine::Instantiate(*NavigationBarTemplate, &_navigationBarRoot->GetTransform());
        Shapes::PlaceStretched(*_navigationBarObject);
        _navigationBarObject->SetActive(true);
        // A plain pointer into _navigationBarObject, which must be cleared before that object is
        // destroyed.
        _navigationBar = _navigationBarObject->GetComponent<MainScreenNavigationBarDefault>().get();
        if (_navigationBar) _navigationBar->SetSiblingIndex(0);
    }
    TabBarButtonTypes() = Ui::TabBarButtons::GetBarButtons(meOn);
    // The click helper is given the current tab and a way to hide this window, so it can leave for
    // another tab without knowing this class.
    _tabBarClick = std::make_unique<TabBarButtonClick>(
        TabBarButtonType::Main,
        [this](bool beforePopup, bool playAnimation, std::function<void()> then) {
            Hide(beforePopup, playAnimation, std::move(then));
        },
        [] {}, MainScreenName);
    _bannersController = Engine::FindPart<BannersController>(*this, "Banners");
    if (_bannersController) {
        // Without a manager the strip is set up as on a phone.
        _bannersController->Init(this, _manager && _manager->IsTablet());
        // The banners of the strip in the carousel's order of kinds.
        const auto live = _bannersController->GetGameObject().GetComponentsInChildren<LiveOpsBannerController>(
            Engine::IncludeInactive::Yes);
        const auto daily = _bannersController->GetGameObject().GetComponentsInChildren<DCBannerController>(
            Engine::IncludeInactive::Yes);
        const auto tournaments =
            _bannersController->GetGameObject().GetComponentsInChildren<TournamentsBannerController>(
                Engine::IncludeInactive::Yes);
        // The order of these three loops is the order of the strip. Inactive banners were
        // collected too, so one that is hidden now can still appear later.
        for (const auto& banner : live) _bannersController->AddBanner(*banner);
        for (const auto& banner : daily) _bannersController->AddBanner(*banner);
        for (const auto& banner : tournaments) _bannersController->AddBanner(*banner);
    }
    _forcedPopupsHandler = std::make_unique<MainScreenForcedPopupsHandler>(
        _bannersController, _manager, Engine::Handle<Engine::Behaviour>(static_cast<Engine::Behaviour&>(*this)),
        services.Popups, services.Scene);
    StopPendingPopups();
    _currency = std::make_unique<MainScreenCurrency>();
    // Built after the popups handler, because its callback is StartPopups, which does nothing
    // while there is no handler.
    _currency->Init(*this, services, IsCurrencyAnimPlaying, [this] { StartPopups(); });
}

Engine::UI::RectTransform* MainScreenViewController::PlayButton() const {
    return _newGameButton ? static_cast<Engine::UI::RectTransform*>(&_newGameButton->GetTransform()) : nullptr;
}

// Without a handler, as before OnInit, the answer is true: callers are told to wait instead of
// starting something of their own.
bool MainScreenViewController::IsPopupsInProgressOrScheduled() const {
    return !_forcedPopupsHandler || _forcedPopupsHandler->IsInProgressOrScheduled();
}

void MainScreenViewController::SetTouchBlockerActive(bool active) {
    if (_touchBlocker) _touchBlocker->SetActive(active);
}

void MainScreenViewController::SetAllTimeScoreActive(bool active) {
    if (_allTimeScore) _allTimeScore->SetActive(active);
}

void MainScreenViewController::OnSubscribe() {
    // The manager holds this callback with a bare pointer to the window, so OnUnsubscribe has to
    // clear it.
    if (_manager) _manager->SetOnEscape([this] { GoToBackground(); });
    _links.Add(_newGameButton, [this] { OnNewGame(); });
    _links.Add(_continueGameButton, [this] { OnContinueGame(); });
    if (_tabBarController)
        _tabBarController->Subscribe([this](TabBarButtonType type) { OnTabBarButtonClick(type); }, nullptr);
    if (_navigationBar) _navigationBar->Subscribe([this] { OnAwards(); }, [this] { OnSettings(); });
    if (_bannersController) _bannersController->Subscribe();
    // The starter-pack offer comes first when coins are on; the popups follow it.
    if (_currency) {
        // The cast gives null if the manager is of another class. Popups are not started here in
        // this case; the currency part does it through the callback it got in OnInit.
        _currency->Subscribe(dynamic_cast<Quillfern::UI::WindowsManager*>(_manager));
    } else {
        StartPopups();
    }
}

void MainScreenViewController::OnUnsubscribe() {
    if (_manager) _manager->SetOnEscape(nullptr);
    _links.Clear();
    if (_tabBarController) _tabBarController->Unsubscribe();
    if (_navigationBar) _navigationBar->Unsubscribe();
    if (_bannersController) _bannersController->Unsubscribe();
    // The handler is subscribed in StartPopups, which may not have run yet, so the flag decides
    // whether there is anything to undo.
    if (_isPopupSubscribed && _forcedPopupsHandler) _forcedPopupsHandler->Unsubscribe();
    _isPopupSubscribed = false;
    if (_currency) _currency->Unsubscribe();
}

void MainScreenViewController::StartPlayCurrencyAnimation() {
    if (_currency) _currency->StartPlayCurrencyAnimation();
}

// May be called again and again, as after each purchase. It subscribes once and restarts the wait
// each time: calls at 0 and 0.6 seconds lead to one run, at 1.6 seconds.
void MainScreenViewController::StartPopups() {
    if (!_forcedPopupsHandler) return;
    if (!_isPopupSubscribed) {
        _forcedPopupsHandler->Subscribe();
        _isPopupSubscribed = true;
    }
    StopPendingPopups();
    auto* handler = _forcedPopupsHandler.get();
    // The lambda holds a bare pointer to the handler. The delay is tied to this window, and
    // OnDestroyed stops it before the handler is told of the end.
    _pendingPopups = Utils::Deferred::DoInSeconds(
        1.0f, [handler] { handler->ProcessPopups(); },
        Engine::Handle<Engine::Behaviour>(static_cast<Engine::Behaviour&>(*this)));
}

void MainScreenViewController::StopPendingPopups() {
    _pendingPopups.Stop();
    _pendingPopups = {};
}

// High-score mode asks for a save of the next stage, other modes for a plain valid save. Without a
// validator there is nothing to continue.
void MainScreenViewController::UpdateContinue() {
    bool visible = false;
    if (_validator) {
        const bool highScore = _modes && _modes->DefaultGameMode() == Core::GameMode::HighScore;
        visible = highScore ? _validator->IsNextStageHighscoreSaveExist() : _validator->IsSaveValid();
    }
    if (_continueGameButton) _continueGameButton->GetGameObject().SetActive(visible);
    // The argument says whether the button stands alone, so it is the reverse of the continue
    // button's visibility.
    if (_newGameMainButton) _newGameMainButton->ApplyColorSettings(!visible);
}

void MainScreenViewController::UpdateHighscore() {
    int value = 0;
    if (_highScores) {
        _highScores->LoadHighScore();
        // The run in progress may already be past the stored record: a record of 900 and a total
        // of 1,200 show 1,200.
        value = std::max(_highScores->CurrentHighScore(), _highScores->TotalScore());
    }
    const bool show = AbNewloopOn() && value > 0;
    const bool highScoreMode = _modes && _modes->DefaultGameMode() == Core::GameMode::HighScore;
    // The panel needs high-score mode as well, while the caption below follows show alone.
    if (_highscoreRoot) _highscoreRoot->SetActive(highScoreMode && show);
    // Emptied when nothing is shown, though the label keeps its old text under the hidden panel.
    _highscoreValue = show ? Widgets::NumbersFormatter::GetFormattedNumber(value) : std::string();
    if (show && _highscoreText) _highscoreText->SetText(_highscoreValue);
    SetAllTimeScoreActive(show);
}

void MainScreenViewController::ShowLogic(Quillfern::UI::Callback onComplete) {
    // Comes before the bar's Show, because it also decides which tabs there are and their order.
    ApplyLanguage();
    UpdateContinue();
    if (_tabBarController) {
        _tabBarController->GetGameObject().SetActive(true);
        _tabBarController->Show();
    }
    // The token check keeps a second show without a hide between from subscribing twice.
    if (_services.localization && !_languageToken) {
        _languageToken = _services.localization->OnLanguageChange().Subscribe([this] {
            ApplyLanguage();
            // Changing the language may have rebuilt the buttons, so the bar is shown again.
            if (_tabBarController) _tabBarController->Show();
            UpdateHighscore();
        });
    }
    if (_bannersController) _bannersController->Show();
    _dailyOpened = false;
    UpdateHighscore();
    if (_titleLayoutElement) _titleLayoutElement->SetPreferredHeight(_titleHeightDefault);
    if (_navigationBar) _navigationBar->ShowLogic();
    // On phones the content leaves room for the tab bar; tablets keep the padding from the
    // template.
    if (_contentLayoutGroup && !(_manager && _manager->IsTablet())) _contentLayoutGroup->padding.bottom = _TabBarOffset;
    SetStatusBar(_uiUtils, Quillfern::Core::StatusBarStyle::Dark);
    if (_currency) _currency->Show();
    // Called last so that onComplete is handed on when the contents are already up to date.
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void MainScreenViewController::ApplyLanguage() {
    ApplyLocalizedParts(GetGameObject(), _services.localization.get());
    if (_navigationBarObject) ApplyLocalizedParts(*_navigationBarObject, _services.localization.get());
    if (_gameTitle) _gameTitle->SetText(_services.Text(TitleKey));
    ArrangeTabs();
}

void MainScreenViewController::ArrangeTabs() {
    if (!_tabBarController) return;
    // Right-to-left languages read the tabs from the right.
    auto tabs = TabBarButtonTypes();
    // Just the copy is turned round; turning the shared list would flip the tabs back at the next
    // call.
    if (_services.localization && _services.localization->IsArabic()) std::reverse(tabs.begin(), tabs.end());
    // The bar keeps buttons it already has when only their order changes: a language switch
    // between the directions takes the old ones away first.
    const auto& shown = _tabBarController->Buttons();
    // The sizes are compared first, so std::equal cannot run past the end of the shorter list.
    const bool sameOrder =
        shown.size() == tabs.size() && std::equal(shown.begin(), shown.end(), tabs.begin(),
                                                  [](const Quillfern::UI::TabBarButton* button, TabBarButtonType type) {
                                                      return button->Type == type;
                                                  });
    // An empty list drops the old buttons, so the next call makes them anew in the right order.
    if (!sameOrder) _tabBarController->SetButtons({}, TabBarButtonType::Main);
    _tabBarController->SetButtons(tabs, TabBarButtonType::Main);
}

void MainScreenViewController::HideLogic(Quillfern::UI::Callback onComplete) {
    // A hidden window needs no language changes, since ShowLogic applies the language and
    // subscribes again.
    _languageToken.Reset();
    if (_tabBarController) _tabBarController->Hide();
    if (_bannersController) _bannersController->Hide();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void MainScreenViewController::OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    if (_bannersController) _bannersController->OnOrientationChanged();
}

// Shared by new game and continue. Input is locked during the click sound so that a second tap
// cannot start another game, then the action is reported, the placement set and the scene called.
void MainScreenViewController::StartGame(const char* action, const std::function<void(IMenuScene&)>& start) {
    std::shared_ptr<Core::InputLock> lock;
    // The callback shares the lock, which keeps it held until the sound has ended. Without a
    // locker the start goes on unlocked.
    if (auto* locker = Core::InputLocker::Instance()) lock = locker->LockInput(true);
    Engine::Handle<MainScreenViewController> self(*this);
    _services.ClickThen([self, lock, action, start] {
        // Released before the window is checked, so input comes back even if the window was
        // destroyed during the sound.
        if (lock) lock->Dispose();
        auto window = self.Get();
        if (!window) return;
        window->_services.ScreenAction(MainScreenName, action);
        window->_services.SetCurrentUIPlacement(MainScreenName);
        if (auto scene = window->_scene) start(*scene);
    });
}

void MainScreenViewController::OnNewGame() {
    // This more exact placement tells the scene which button started the game.
    StartGame("new_game", [](IMenuScene& scene) { scene.StartNewDefaultModeGame("main_screen_new_game"); });
}

void MainScreenViewController::OnContinueGame() {
    StartGame("continue_game", [](IMenuScene& scene) { scene.ContinueGame(); });
}

void MainScreenViewController::OnSettings() {
    _services.Click();
    _services.SetCurrentUIPlacement(MainScreenName);
    _services.ScreenAction(MainScreenName, "settings");
    if (_scene) _scene->OpenSettings();
}

void MainScreenViewController::OnAwards() {
    _services.SetCurrentUIPlacement(MainScreenName);
    _services.ScreenAction(MainScreenName, "awards");
    if (_scene) _scene->OpenAwards();
    // Keeps touches and the back key away from the menu under the awards;
    // SetTouchBlockerActive(false) gives them back.
    SetTouchBlockerActive(true);
    _services.Click();
}

void MainScreenViewController::OnTabBarButtonClick(TabBarButtonType type) {
    if (type == TabBarButtonType::Main) return;
    _services.Click();
    _services.SetCurrentUIPlacement(MainScreenName);
    if (_tabBarClick) _tabBarClick->Execute(type, _manager, _scene, _services);
}

// The flag is set inside the fade, when the calendar is really open; until OnMainTab or the next
// show clears it, further calls do nothing.
void MainScreenViewController::OnDailyChallengeTab() {
    if (_dailyOpened) return;
    _services.SetCurrentUIPlacement(MainScreenName);
    _services.ScreenAction(MainScreenName, "dc_tab");
    if (!_scene) return;
    Engine::Handle<MainScreenViewController> self(*this);
    auto scene = _scene;
    // The scene and the adapter are captured by value, so the fade is finished even if the window
    // has gone; the flag alone needs the window.
    scene->FadeIn([self, scene, uiUtils = _uiUtils] {
        scene->OpenCalendar();
        SetStatusBar(uiUtils, Quillfern::Core::StatusBarStyle::Light);
        if (auto window = self.Get()) window->_dailyOpened = true;
        scene->FadeOut();
    });
}

void MainScreenViewController::OnMainTab() {
    if (!_dailyOpened) return;
    _services.ScreenAction(MainScreenName, "main_tab");
    _dailyOpened = false;
    if (!_scene) return;
    auto scene = _scene;
    scene->FadeIn([scene] { scene->FadeOut(); });
}

// Ignored in the first frames after enabling, in an inactive window and under the touch blocker.
void MainScreenViewController::GoToBackground() {
    if (!_allowBackHandling || !GetGameObject().ActiveInHierarchy()) return;
    if (_touchBlocker && _touchBlocker->ActiveInHierarchy()) return;
    if (_scene) _scene->GoToBackground();
}

void MainScreenViewController::OnEnable() {
    _allowBackHandling = false;
    // Two updates must pass first, so the key press that closed the screen above does not also
    // send the app to the background.
    _framesUntilBack = 2;
}

void MainScreenViewController::OnDisable() {
    _allowBackHandling = false;
    _framesUntilBack = -1;
}

void MainScreenViewController::Update() {
    // The count goes 2, 1, 0 and back handling is allowed on reaching 0. At 0 or -1 the first test
    // fails and nothing changes any more.
    if (_framesUntilBack > 0 && --_framesUntilBack == 0) _allowBackHandling = true;
}

void MainScreenViewController::OnDestroyed() {
    AbstractWindowViewController::OnDestroyed();
    _languageToken.Reset();
    // Covers a window destroyed without being unsubscribed first, while the helpers it has to
    // disconnect still exist.
    if (IsSubscribed()) OnUnsubscribe();
    StopPendingPopups();
    if (_forcedPopupsHandler) _forcedPopupsHandler->OnDestroyed();
    if (_bannersController) _bannersController->Dispose();
    if (_tabBarClick) _tabBarClick->Dispose();
    // Cleared before the object it points into is destroyed.
    _navigationBar = nullptr;
    if (_navigationBarObject) Engine::Destroy(*_navigationBarObject);
    if (_currency) _currency->Unsubscribe();
}

bool MainScreenViewController::ContinueVisible() const {
    // Looks at the button's own flag and not at its parents, so the answer holds while the window
    // itself is hidden.
    return _continueGameButton && _continueGameButton->GetGameObject().ActiveSelf();
}

bool MainScreenViewController::HighscoreVisible() const {
    return _highscoreRoot && _highscoreRoot->ActiveSelf();
}

const std::string& MainScreenViewController::HighscoreText() const {
    // Returns the kept text and not the label's, so it is empty whenever no score is shown.
    return _highscoreValue;
}

}  // namespace Harrowdeck::Menus
