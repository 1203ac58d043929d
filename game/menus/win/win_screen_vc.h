#pragma once
// The win screens. WinScreenVcBase is what every win screen shares: the
// picture-side rules, the spacings, the scroll-reach test, the popup chain
// after the animations and the analytics hooks. WinScreenVc is the classic
// win screen of random deals: the finished table's picture, the score with
// the best-score mark, moves, time and best time, and the ways on (a new
// game through the win-screen action sheet, or the menu). Parts are found by
// object name when the window is created (see the template builder in
// win_screen_templates.h).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/win/win_screen_coins.h"
#include "game/menus/win/win_screen_layout.h"
#include "game/menus/win/win_screen_particles.h"
#include "game/menus/win/win_screen_rate_us.h"
#include "game/menus/win/win_screen_services.h"
#include "game/menus/win/win_screen_tournaments.h"
#include "game/rules/model/card_enums.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine {
class Texture;
}
namespace Engine::UI {
class Button;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Harrowdeck::Core {
class GameBase;
class InputLock;
}  // namespace Harrowdeck::Core
namespace Harrowdeck::Scripts::Klondike::Statistics {
class StatsController;
}

namespace Harrowdeck::Menus {

class ActionSheetWinScreenVc;
class GameViewBorder;
class NHSScrollHandler;
class NHSShadow;
class NHSWinScreenAnimation;
class SpacingElement;
class WinScreenBackground;
class WinScreenScrollAnimation;
class WinScreenScrollDragHandler;
class WinScreenTransitionAnimation;

// The open argument of every win screen: one per game scene.
struct WinScreenSettings {
    bool ShouldShowRateUS = false;
    // The won game (outlives the window) and the picture of its finished table (may be null).
    const Core::GameBase* Game = nullptr;
    std::shared_ptr<const Engine::Texture> Picture;
    // The scene's ways on; an empty one does nothing.
    std::function<void()> StartNewRandom;
    std::function<void()> RestartCurrentGame;
    std::function<void()> GoToDailyChallenge;
    std::function<void()> GoToMenu;
    // High-score games: a new run in this scene, started for a placement.
    std::function<void(const std::string& placement)> StartNewHighScore;
    // Chooses the menu's first window (a ScreenType value) before going there.
    std::function<void(int screenType)> SetMenuFirstWindow;
    // The deal's number for the deal text.
    int LevelNumber = 0;
    // Opens the coin shop over the win screen for a placement; `onClose` runs once when the shop has
    // closed, or at once when it could not open (then false). Empty: the balance's plus button opens nothing.
    std::function<bool(const std::string& placement, std::function<void()> onClose)> OpenCoinShop;
};

// A window made at its rectangle's size stretches over it (and follows it from then on).
void StretchOverParent(const Engine::Component& window);

// Marks a part that right-to-left languages show mirrored about its
// parent's centre (its x negated, left and right text alignment swapped).
class RtlMirror : public Engine::Behaviour {};

class WinScreenVcBase : public Quillfern::UI::AbstractWindowViewController,
                        public Quillfern::UI::IOpen<WinScreenSettings>,
                        public IWinScreenLayout {
public:
    static constexpr float TabletPortraitGameViewHeight = 300;
    static constexpr float TabletLandscapeGameViewHeight = 226;
    static constexpr float PhoneGameViewHeight = 210;
    // The rate prompt's question on top (its plain window or its star window): the popups wait for it to close.
    [[nodiscard]] static bool IsRateDialog(const Quillfern::UI::IWindowController& window);

    void Open(const WinScreenSettings& settings) override;
    // The entrance: the transition (then `onComplete`), the fly-in of the
    // picture when there is one, the reveal of the rows; the buttons wait
    // for its end, after which the popups are chained.
    virtual void PlayAnimations(std::function<void()> onComplete);

    [[nodiscard]] float GameViewHeight() const override;
    [[nodiscard]] Engine::Vector2 TargetShadowSize() const override;
    [[nodiscard]] bool IsTargetRectShown() const override { return _isTargetRectShown; }
    // Marks the target shown when its four corners lie inside the scroll box
    // (left and bottom edges in, right and top edges out); it never goes back.
    void SetTargetRectShown() override;
    void ApplySpacings();
    [[nodiscard]] const WinScreenSettings& Settings() const { return _settings; }
    // The entrance is running (the buttons wait for it).
    [[nodiscard]] bool IsAnimating() const { return _animating; }
    // The input lock held from the start of the entrance to the end of the rows' reveal; null outside it.
    [[nodiscard]] const std::shared_ptr<Core::InputLock>& AnimationLock() const { return _animationLock; }
    // The screen is ready for the player (after the popups were chained).
    Engine::CallbackList<> ScreenReady;
    // The mode of the won game.
    [[nodiscard]] virtual Core::GameMode Mode() const;
    [[nodiscard]] const WinScreenCoins& CoinsPart() const { return _coins; }
    [[nodiscard]] const WinScreenTournaments& TournamentsPart() const { return _tournaments; }
    [[nodiscard]] const WinScreenParticles& ParticlesPart() const { return _particles; }
    [[nodiscard]] RateUsShowController* RateUs() const { return _rateUs.get(); }
    // Shows the waiting tournament popup when one is waiting (no step of the win flow calls it).
    void CheckTournamentFinished() const { _tournaments.CheckTournamentFinished(); }
    // The see-all button: the menu opens on the tournaments while one runs.
    void OnSeeAllButtonClicked();
    // The celebration particles: two frames after the last request.
    virtual void RunParticles() { _particles.RunParticles(*this); }
    // The app went to the background (false) or came back (true).
    void OnAppStateChanged(bool foreground) { _particles.OnAppStateChanged(foreground, *this); }

protected:
    // Its texts and marked parts follow the language's direction themselves (ApplyDirection).
    [[nodiscard]] bool MirrorsItself() const override { return true; }
    // Finds the parts every win screen has; the subclasses find their own after it.
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void OnDestroyed() override;
    // The name of the scroll-reach target part.
    [[nodiscard]] virtual const char* ScrollTargetName() const = 0;
    // The side of the picture's frame follows the device and orientation.
    virtual void ResizeGameView();
    // The picture's slot in the scrolled content takes the frame's side; the rows under it move with its
    // lower edge and the content's height follows.
    void FitPictureSlot(float side);
    // The entrance has ended.
    virtual void OnEntranceFinished() { TryShowPopups(); }
    // Readies the fly-in with the settings' picture (the content then comes in with it).
    void InitFlyIn();
    // The window's fade-in, then `then` (at once without a transition).
    void PlayTransition(std::function<void()> then);
    // The reveal of the rows (at once when `instant`); its end releases the buttons and chains the popups.
    void PlayScrollAnimations(bool instant);
    // Puts the rows at the start of their reveal, once per opening.
    void PrepareScrollAnimation();
    // Takes the entrance's input lock (touches wait for the rows' reveal) and marks the entrance running.
    void TakeAnimationLock();
    // Releases it; the buttons are usable again.
    void ReleaseAnimationLock();

    // After the animations: waits for a rate dialog on top to close, then
    // the coins popup (coins on), the screen is ready and the waiting
    // tournament popup is asked for.
    virtual void TryShowPopups();
    // The coins popup; `onAction` runs when it is over (at once when it ran before).
    void ShowCoinsPopup(std::function<void()> onAction);
    // After the rate dialog closed: the coins popup, then the tournament popup.
    void TryShowTournamentsFinishPopupAfterRateUs();
    // Waits for the next window to close (the rate dialog), then runs `then`.
    void WaitForRateUsClosed(std::function<void()> then);
    void ShowTournamentsWidget(int position) { _tournaments.ShowTournamentsWidget(position); }
    // The objects shown only while a tournament is active and visible.
    void SetTournamentsRootActive(bool active) const { _tournaments.SetTournamentsRootActive(active); }
    // The tournament widget and the see-all button follow the window's subscription.
    void SubscribeTournaments();
    void UnsubscribeTournaments();
    // A frame of the fly-in past its particle offset.
    virtual void OnFlyInParticle() { RunParticles(); }
    void AddAppStateListener();
    void RemoveAppStateListener() { _appState.Reset(); }
    virtual void OnScreenReady() { ScreenReady.Raise(); }
    virtual void SendWinScreenShownEvent() {}
    virtual void SendWinScreenActionEvent(const std::string& action) { (void)action; }
    virtual void SetDefaultScreenType() {}
    void SetCurrentPlacement() const { _services.SetCurrentUIPlacement("win_screen"); }
    [[nodiscard]] bool IsTablet() const { return _manager && _manager->IsTablet(); }
    // Right-to-left languages read the texts right to left and the marked parts mirrored.
    void ApplyDirection(bool rightToLeft);
    // The direction of the language now.
    void ApplyLanguageDirection();

    // The services the game scene handed down to this screen (an empty bundle when none).
    std::shared_ptr<const WinScreenServices> _win;
    MenuServices _services;
    WinScreenSettings _settings;
    NHSShadow* _nhsShadow = nullptr;
    std::vector<SpacingElement*> _spacingElements;
    Engine::UI::RectTransform* _scrollRect = nullptr;
    Engine::UI::RectTransform* _targetScrollRect = nullptr;
    WinScreenTransitionAnimation* _transitionAnimation = nullptr;
    NHSWinScreenAnimation* _animation = nullptr;
    WinScreenScrollAnimation* _scrollAnimation = nullptr;
    NHSScrollHandler* _scrollHandler = nullptr;
    WinScreenBackground* _winScreenBackground = nullptr;
    WinScreenScrollDragHandler* _dragHandler = nullptr;
    Engine::UI::RawImage* _gameView = nullptr;
    Engine::UI::RectTransform* _gameViewTransform = nullptr;
    GameViewBorder* _gameViewBorder = nullptr;
    Engine::UI::Button* _newGameButton = nullptr;
    Engine::UI::Button* _mainButton = nullptr;
    Quillfern::UI::ButtonLinks _links;
    float _aspectRatio = 1;
    bool _animating = false;
    WinScreenCoins _coins;
    WinScreenTournaments _tournaments;
    WinScreenParticles _particles;

private:
    void OnNHSAnimationFinished();
    void OnScrollAnimationComplete();
    Engine::Routine CheckScrollAtEndOfFrame();

    Engine::CallbackList<>::Token _finishedToken = 0, _scrollToken = 0, _particleToken = 0;

    bool _isTargetRectShown = false;
    bool _entrancePrepared = false;
    bool _scrollPrepared = false;
    std::shared_ptr<Core::InputLock> _animationLock;
    // Mirrored parts and their left-to-right x.
    std::vector<std::pair<Engine::UI::RectTransform*, float>> _mirrored;
    bool _mirroredNow = false;
    // Made at initialisation (a template has none).
    std::shared_ptr<RateUsShowController> _rateUs;
    Quillfern::Core::Subscription _windowClosed;
    Quillfern::Core::Subscription _appState;
};

class WinScreenVc : public WinScreenVcBase {
public:
    static constexpr const char* WinScreenId = "win_screen";
    static constexpr const char* StandardKey = "settings_scorringmode_standard";
    static constexpr const char* VegasKey = "settings_game_vegas";
    static constexpr const char* PrankKey = "settings_scorringmode_prank";

    [[nodiscard]] std::string ScreenId() const override { return _screen; }
    void Open(const WinScreenSettings& settings) override;
    void PlayAnimations(std::function<void()> onComplete) override;

    // The description key of a score type; throws std::invalid_argument
    // "No Key for score type <name>" for one without.
    [[nodiscard]] static std::string GetModeDescriptionLocalizationKey(Core::ETypeScore scoreType);
    [[nodiscard]] ActionSheetWinScreenVc* ActionSheet() const { return _actionSheet; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void OnDestroyed() override;
    void SendWinScreenShownEvent() override;
    void SendWinScreenActionEvent(const std::string& action) override;
    [[nodiscard]] const char* ScrollTargetName() const override { return "Statistics"; }
    void OnEntranceFinished() override { ShowPopups(); }

    virtual void InitGameView();
    virtual void OnLanguageChange();
    virtual void ShowPopups() { TryShowPopups(); }

    void OnNewGameButtonClick();
    virtual void OnMainButtonClick();
    void OpenActionSheet();
    void OnExitButtonClicked();
    void PlayButtonClickSound() const { _services.Click(); }
    [[nodiscard]] std::string GetLocalizedText(const std::string& key) const;
    // The score texts for the won game's score type: a prank game's through SetPrankScoreText, any
    // other through SetDefaultScoreText.
    void SetScoreText(Core::ETypeScore scoreType);
    void SetDefaultScoreText();
    void SetPrankScoreText();
    // Writes `text` into every score text.
    void SetScoreTexts(const std::string& text);

    std::string _screen = WinScreenId;
    std::shared_ptr<Scripts::Klondike::Statistics::StatsController> _stats;
    Core::ETypeScore _playedScoreType = Core::ETypeScore::Standard;
    Core::DrawMode _currentDrawMode = Core::DrawMode::Draw1;

    Engine::UI::Text* _scoreLabel = nullptr;
    std::vector<Engine::UI::Text*> _scoreTexts;
    Engine::GameObject* _statsScoreText = nullptr;
    Engine::GameObject* _bestScorePanel = nullptr;
    Engine::UI::Text* _bestScoreText = nullptr;
    Engine::UI::Text* _movesText = nullptr;
    Engine::UI::Text* _timeText = nullptr;
    Engine::UI::Text* _bestTimeText = nullptr;
    Engine::UI::Text* _descriptionLabel = nullptr;
    Engine::GameObject* _scoreIcon = nullptr;
    Engine::GameObject* _bestScoreIcon = nullptr;
    Engine::UI::RectTransform* _actionSheetAnchor = nullptr;
    ActionSheetWinScreenVc* _actionSheet = nullptr;

private:
    Engine::Routine ReplaceActionSheetNextFrame();
    void FillGame();

    Quillfern::Core::Subscription _languageChange;
    Engine::CallbackList<>::Token _exitToken = 0;
};

}  // namespace Harrowdeck::Menus
