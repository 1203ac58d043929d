/*
 * Builds the joker provider, the top-ups and the popup flow for one game scene out of the app's
 * services, and joins them to the game screen through callbacks. The constructor makes these parts
 * before a window exists, so they ask for the screen and the rules engine's clock through lambdas
 * at the time of use. ServeHooks then stores the windows manager that the popups need, and Attach
 * supplies the open screen. Popups act through the one current flow, and the ways of losing a game
 * from here meet in ForceLost. Dispose withdraws the flow, drops the screen and renews the
 * lifetime that the guarded callbacks hang on.
 */
#include "game/app/scenes/game_scene_boosters.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_loss_report.h"
#include "game/app/scenes/game_scene_session.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/next_deal.h"
#include "game/app/scenes/win_screen_opener.h"
#include "game/boosters/booster_count_providers.h"
#include "game/boosters/paid_action_controller.h"
#include "game/coins/coins_controller.h"
#include "game/save/services/audio_manager.h"
#include "game/screen/animations/game_screen_animations_handler.h"
#include "game/screen/booster_button_services.h"
#include "game/screen/boosters/booster_bar.h"
#include "game/screen/boosters/booster_buttons.h"
#include "game/screen/boosters/booster_top_up.h"
#include "game/screen/boosters/game_screen_hooks.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/screen/bottom_buttons.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/panel_coins_bank.h"
#include "game/screen/popups/game_screen_popups.h"
#include "game/screen/popups/popup_templates.h"
#include "game/screen/screen_label.h"
#include "game/session/app/session_root.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/config_wrapper.h"
#include "game/session/stages/high_score_provider.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

using GameScreen::GameScreenVc;

namespace {

void Log(const std::string& text) {
    std::fprintf(stderr, "%s %s\n", GameSceneContext::Tag, text.c_str());
}

// The app's services; each is null in a table alone. The root keeps them while the scene lives.
const GameSceneServices& App() {
    return GameSceneContext::AppServices();
}
// Gives the address of one member inside the session root, chosen by a member pointer such as
// &SessionRoot::Saves, or null without a session. The local handle ends with this call, so the
// result is valid only while the app's services still hold the root.
template <typename Part>
Part* SessionPart(Part Session::SessionRoot::*part) {
    const auto session = App().Session.Get();
    return session ? &((*session).*part) : nullptr;
}

// The joker's and the booster buttons' sounds by their names ("Cards", "OutOfMoves",
// "ButtonClick", "Hint"), through the app's sounds.
void PlayBoosterSound(const std::string& name) {
    auto* audio = App().Audio.Get().get();
    if (!audio) return;
    if (name == "Cards") {
        audio->PlaySound(Core::Data::SoundType::Cards);
    } else if (name == "OutOfMoves") {
        audio->PlaySound(Core::Data::SoundType::OutOfMoves);
    } else if (name == "ButtonClick") {
        audio->PlaySound(Core::Data::SoundType::ButtonClick);
    } else if (name == "Hint") {
        audio->PlaySound(Core::Data::SoundType::Hint);
    } else {
        // An unknown name is logged and plays nothing. Without an audio manager the method has
        // already returned, so nothing is logged then.
        std::fprintf(stderr, "%s no sound \"%s\"\n", GameSceneContext::Tag, name.c_str());
    }
}

// The menu screen a game of `mode` goes back to when it ends without a win.
ScreenType MenuScreenOf(Core::GameMode mode) {
    // Modes without a case of their own, such as Random and HighScore, go to the main screen.
    switch (mode) {
        case Core::GameMode::DailyChallenge:
            return ScreenType::DailyGame;
        case Core::GameMode::LiveOps:
            return ScreenType::LiveOpsGame;
        case Core::GameMode::PreparationEvent:
            return ScreenType::PreparationEvent;
        case Core::GameMode::Bramble:
            return ScreenType::Bramble;
        case Core::GameMode::StoryBook:
            return ScreenType::StoryBook;
        default:
            return ScreenType::Main;
    }
}

// The middle of a rectangle's top edge, in world units.
}  // namespace

void ServeBannerHooks(std::function<void()>& hide, std::function<void()>& showBottom, std::function<void()>* refit) {
    auto* ads = App().Ads.Get().get();
    // Without ads the function objects stay untouched, so a caller's empty ones remain empty.
    if (!ads) return;
    hide = [ads] { ads->HideBanner(); };
    showBottom = [ads] { ads->ShowBanner(Quillfern::Ads::QuillBannerPosition::bottom, "bottom"); };
    if (refit) {
        *refit = [ads] {
            // Showing again is tied to a banner already on show, so a refit does not bring back
            // one that was hidden.
            if (ads->IsBannerShown()) ads->ShowBanner(Quillfern::Ads::QuillBannerPosition::bottom, "bottom");
        };
    }
}

GameSceneBoosters::GameSceneBoosters(GameSceneContext& scene, GameSceneBoosterCounts counts)
    : _scene(scene), _counts(counts) {
    MakeJokers();
    MakeTopUp();
    MakeFlow();
    // The flow is published by address, so it is filled first. The class cannot be copied, which
    // keeps that address good until Dispose takes it back.
    GameScreen::PopupGameFlow::SetCurrent(&_flow);
}

GameSceneBoosters::~GameSceneBoosters() {
    Dispose();
}

// May run twice, once by an explicit call and again from the destructor: each step tolerates what
// the first run already cleared.
void GameSceneBoosters::Dispose() {
    // Cleared only while it is still this object's flow. If another scene's boosters have set
    // theirs in the meantime, that one stays current.
    if (GameScreen::PopupGameFlow::Current() == &_flow) GameScreen::PopupGameFlow::SetCurrent(nullptr);
    if (_jokerButton) _jokerButton->Unsubscribe();
    _jokerButton = nullptr;
    // From here Screen() answers null to the joker provider and the top-ups, which live on until
    // this object is destroyed.
    _screenHooks.reset();
    _screen = nullptr;
    _windows = nullptr;
    _lifetime.Renew();
}

// Null before Attach and after Dispose. Users get a lambda around this method instead of the
// pointer, because most of them are made before the window is open.
Boosters::IGameScreenHooks* GameSceneBoosters::Screen() const {
    return _screenHooks.get();
}

void GameSceneBoosters::MakeJokers() {
    auto* game = _scene.Game();
    // Without a game or its rules engine no provider is made. _jokers then stays null, OfferJoker
    // answers false and Attach adds no joker button.
    if (!game || !_scene.CoreGameController()) return;
    auto* highScore = SessionPart(&Session::SessionRoot::HighScore);
    auto* coins = App().Coins.Get().get();
    Boosters::JokerProviderServices s;
    s.Game = game;
    s.Core = _scene.CoreGameController();
    s.Table = _scene.GameController();
    s.Hints = _scene.HintProvider();
    s.Locker = &_scene.InputLocker();
    s.Analytics = App().Hub.Get().get();
    s.Rewarded = App().Rewarded.Get().get();
    s.Camera = _scene.Camera();
    s.GameScreen = [this] { return Screen(); };
    s.SaveGame = [this] { SaveGame(); };
    ServeBannerHooks(s.HideBanner, s.ShowBottomBanner);
    s.PlaySound = [](const std::string& name) { PlayBoosterSound(name); };
    // Read once and captured by value, so the provider keeps the hand chosen when the scene's
    // boosters were made. The move animation setting below is asked anew at each call.
    const bool leftHanded = _scene.Settings().LeftHanded;
    s.LeftHand = [leftHanded] { return leftHanded; };
    auto* scene = &_scene;
    s.MoveAnimationEnabled = [scene] { return scene->Animations().MoveAnimationEnabled(); };
    // Without a session both high-score functions stay empty.
    if (highScore) {
        s.HighScoreJokerUsed = [highScore] { return highScore->JokerUsed(); };
        s.MarkHighScoreJokerUsed = [highScore] { highScore->SetJokerUsed(true); };
    }
    s.OpenJokerNoMoves = _lifetime.Guard([this](Boosters::JokerNoMovesSettings settings) {
        // The windows manager arrives only with ServeHooks, and Dispose clears it; outside that
        // span the request opens nothing.
        if (!_windows) return;
        _windows->Open<GameScreen::JokerNoMovesVc, Boosters::JokerNoMovesSettings>(settings, true);
    });
    // Whether coins are enabled is settled here for the provider's construction; a missing coins
    // controller counts as disabled.
    _jokers = std::make_unique<Boosters::JokerProvider>(std::move(s), coins && coins->CoinsEnabled());
}

// Needs no game, unlike the jokers, so _topUp is set once the constructor is done. The count
// providers are passed on as plain pointers and are not owned here.
void GameSceneBoosters::MakeTopUp() {
    Boosters::BoosterTopUpServices t;
    t.GameScreen = [this] { return Screen(); };
    auto* scene = &_scene;
    t.Clock = [scene]() -> Core::ISecondsCounter* { return scene->CoreGameController(); };
    t.Locker = &_scene.InputLocker();
    t.Rewarded = App().Rewarded.Get().get();
    t.Config = App().Config.Get().get();
    t.Analytics = App().Hub.Get().get();
    ServeBannerHooks(t.HideBanner, t.ShowBottomBanner);
    t.Jokers = _counts.Jokers;
    t.Hints = _counts.Hints;
    t.Undoes = _counts.Undoes;
    _topUp = std::make_unique<Boosters::BoosterTopUp>(std::move(t));
}

void GameSceneBoosters::MakeFlow() {
    auto* scene = &_scene;
    _flow.Game = [scene]() -> Core::GameBase* { return scene->Game(); };
    // Put together anew at each call, so a popup sees the game and stage of that moment. Without a
    // game the mode and level keep their defaults.
    _flow.Info = [scene] {
        GameScreen::PopupGameInfo info;
        if (auto* game = scene->Game()) {
            info.Mode = game->GameMode;
            info.LevelNumber = game->LevelNumber();
        }
        if (auto* highScore = SessionPart(&Session::SessionRoot::HighScore)) info.Stage = highScore->CurrentStage();
        // The date is filled in for daily challenges only, which is why the mode has to be set
        // from the game before this test.
        if (auto* daily = App().Daily.Get().get(); daily && info.Mode == Core::GameMode::DailyChallenge) {
            const auto date = daily->LastSelectedDate();
            info.Month = date.Date.Month;
            info.Day = date.Date.Day;
        }
        return info;
    };
    _flow.Clock = [scene]() -> Core::ISecondsCounter* { return scene->CoreGameController(); };
    _flow.StartNewRandom = [](const std::string& placement) { Deal(false, placement); };
    _flow.RestartCurrentGame = [](const std::string& placement) { Deal(true, placement); };
    _flow.FinishAndGoBack = [this, scene] {
        // The mode is taken before the game is ended, then decides the menu screen. A daily
        // challenge leads to DailyGame; with no game the mode counts as Random, which MenuScreenOf
        // turns into Main.
        const auto mode = scene->Game() ? scene->Game()->Mode() : Core::GameMode::Random;
        ForceLost();
        // The target screen is a static of the scene manager and is set before the menu scene is
        // loaded.
        HarrowdeckSceneManager::DefaultScreenType = MenuScreenOf(mode);
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
    };
    // Leaves without ending the game as lost, and goes to the main screen whatever the mode.
    _flow.GoToMainMenu = [] {
        HarrowdeckSceneManager::DefaultScreenType = ScreenType::Main;
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
    };
    _flow.SaveGame = [this] { SaveGame(); };
    _flow.ReportLoss = [scene] {
        if (auto* game = scene->Game()) ReportLostLevel(*game);
    };
    _flow.AddCumulativeLiveOpsBoosters = [scene] { scene->AddCumulativeLiveOpsBoosters(); };
    // The finished game's end screen (a high-score run's, when its no-moves popup closes).
    _flow.ShowWinScreen = [this] { ShowWinScreen(); };
    _flow.SetGameScreenInputLock = [](bool locked) {
        GameScreen::GameScreenInputLocker::SetGameScreenInputLock(locked);
    };
    _flow.Jokers = _counts.Jokers;
    _flow.Ads = App().Ads.Get().get();
    // Without a coins controller the cost keeps its default, and Coins and TryBuyJoker stay empty.
    if (auto* coins = App().Coins.Get().get()) {
        _flow.JokerCost = coins->BoostersPerCoinsBalanceSettings().JokerCost;
        _flow.Coins = [coins] { return static_cast<long long>(coins->Coins()); };
        // Copied so that the purchase charges the same number the flow holds as JokerCost, both
        // fixed when the flow is made.
        const int cost = _flow.JokerCost;
        _flow.TryBuyJoker = [coins, cost] {
            return Boosters::PaidActionController::TryConsume(*coins, App().Hub.Get().get(), cost,
                                                              Boosters::PaidActionController::JokerAction);
        };
    }
}

void GameSceneBoosters::AddTemplates(Quillfern::UI::UiSceneSettings& settings, const TextFn& text) {
    // Pointers are walked so that the caller's phone and tablet settings are changed in place and
    // not as copies.
    for (auto* device : {&settings.phone, &settings.tablet}) {
        auto made = GameScreen::PopupTemplates::AddTo(*device, text);
        // Holding the shared pointers keeps the template objects of both device kinds alive as
        // long as this object.
        _templates.insert(_templates.end(), made.Objects.begin(), made.Objects.end());
    }
}

void GameSceneBoosters::ServeHooks(GameScreen::GameScreenHooks& hooks, Quillfern::UI::WindowsManager& windows) {
    _windows = &windows;
    hooks.OpenRestartPopup = _lifetime.Guard([this](const std::string& parameter) {
        if (!_windows) return;
        if (!_windows->Open<GameScreen::RestartPopupVc, std::string>(parameter, true))
            Log("the restart popup could not be opened");
    });
    hooks.OpenNoMovesPopup = _lifetime.Guard([this](const std::string& placement) { OpenNoMovesPopup(placement); });
    // A top-up asked for after the scene is gone still answers.
    const auto alive = _lifetime.Handle();
    hooks.GetMoreHints = [this, alive](std::function<void()> done) {
        // The handle is tested before _topUp, because the member may be read only while this
        // object still exists. The done callback is either handed to the top-up or run right here,
        // so the caller is not left waiting.
        if (!alive.expired() && _topUp) {
            _topUp->GetMoreHints(std::move(done));
        } else if (done) {
            done();
        }
    };
    hooks.GetMoreUndoes = [this, alive](std::function<void()> done) {
        if (!alive.expired() && _topUp) {
            _topUp->GetMoreUndoes(std::move(done));
        } else if (done) {
            done();
        }
    };
    hooks.SaveGame = _lifetime.Guard([this] { SaveGame(); });
    hooks.ShowWinScreen = _lifetime.Guard([this] { ShowWinScreen(); });
    // A high-score stage lost at its end animation: only the events module hears of it.
    hooks.ReportLoss = _lifetime.Guard([this] {
        if (auto* game = _scene.Game()) ReportLostEventLevel(*game);
    });
    hooks.OfferJoker = _lifetime.Guard([this] {
        // False tells the screen that no joker was offered; true comes only after the offer has
        // been suggested.
        if (!_jokers || !_jokers->CanSpawnJoker()) return false;
        _jokers->SuggestJoker(nullptr);
        return true;
    });
}

void GameSceneBoosters::Attach(GameScreenVc& screen, const TextFn& text) {
    _screen = &screen;
    _screenHooks = std::make_unique<GameScreen::GameScreenBoosterHooks>(screen);
    // The joker offer raises the panel's coin balance above itself while it sells jokers for coins.
    if (screen.StatsRoot() && GameScreen::PanelCoinsBank::Find(*screen.StatsRoot())) {
        // The balance is looked up again at each call through _screen, so no pointer to it is kept
        // and the call does nothing once the screen is dropped.
        _flow.SetBankOnTop = _lifetime.Guard([this](bool onTop) {
            auto* root = _screen ? _screen->StatsRoot() : nullptr;
            if (auto* bank = root ? GameScreen::PanelCoinsBank::Find(*root) : nullptr)
                GameScreen::PanelCoinsBank::SetOnTop(*bank, onTop);
        });
    }
    // The high-score bar's row takes the joker booster next to its counted undo and hint.
    auto* bar = dynamic_cast<GameScreen::BottomButtonsHighScore*>(screen.BottomButtons());
    // Screens with other bottom buttons, or none, stop here, with the screen hooks and the balance
    // function already in place. _jokerButton then stays null.
    if (!bar || !_jokers) return;
    _jokerButton = Boosters::UI::BoosterBar::AddJoker(
        bar->Object(), text, GameScreen::GameScreenLayout::For(screen.Services().IsTablet).BarRowLook());
    // Its title follows a language change with the bar's own titles.
    if (auto* title = _jokerButton->Title)
        title->GetGameObject().AddComponent<GameScreen::ScreenLabel>()->key = "game_screen_joker";
    bar->AddButton(_jokerButton->GetGameObject());
    // Starts from the services shared by the screen's booster buttons; the fields below add what
    // the joker button takes from this scene.
    auto b = GameScreen::BoosterButtonServicesFor(
        screen, [this] { return Screen(); }, _topUp.get());
    b.Analytics = App().Hub.Get().get();
    b.PlaySound = [](const std::string& name) { PlayBoosterSound(name); };
    b.Text = text;
    b.Jokers = _jokers.get();
    b.JokersCount = _counts.Jokers;
    b.HintsCount = _counts.Hints;
    b.UndoCount = _counts.Undoes;
    b.Game = _scene.Game();
    b.Core = _scene.CoreGameController();
    b.Table = _scene.GameController();
    b.Hints = _scene.HintProvider();
    b.SaveGame = [this] { SaveGame(); };
    // The button receives its services before it subscribes; Dispose makes the matching
    // Unsubscribe.
    _jokerButton->Init(b);
    _jokerButton->Subscribe();
}

void GameSceneBoosters::ShowWinScreen() {
    // Does nothing when the scene's object carries no WinScreenOpener.
    if (auto opener = _scene.GetGameObject().GetComponent<WinScreenOpener>()) opener->ShowWinScreen();
}

void GameSceneBoosters::OpenNoMovesPopup(const std::string& placement) {
    auto* game = _scene.Game();
    // Without a windows manager or a game nothing happens, and the game is not marked lost.
    if (!_windows || !game) return;
    // In the new loop a high-score stage ends with the screen's own stage animation, which then
    // shows the run's end screen: no popup over it.
    if (auto* animations = _screen ? _screen->Animations() : nullptr;
        animations && animations->NeedHighscoreAnimations()) {
        ForceLost();
        return;
    }
    const bool opened = game->GameMode == Core::GameMode::Bramble
                            ? _windows->Open<GameScreen::BrambleNoMovesVc, std::string>(placement, true) != nullptr
                            : _windows->Open<GameScreen::NoMovesVc, std::string>(placement, true) != nullptr;
    // A popup that fails to open is only logged: the game still ends lost below.
    if (!opened) Log("the no-moves popup could not be opened");
    // The game ends lost under the popup; its choices deal again or leave.
    ForceLost();
}

void GameSceneBoosters::ForceLost() {
    auto* game = _scene.Game();
    // A finished game keeps its result, so repeated calls are harmless. After the no-moves popup
    // has ended the game, FinishAndGoBack calls this again and it returns here.
    if (!game || game->State() == Core::GameState::Finished) return;
    // A live session ends the game through its life cycle. With no session, no life cycle or a
    // disposed one, the game is changed directly below.
    if (auto* session = _scene.GameSession(); session && session->LifeCycle() && !session->LifeCycle()->Disposed()) {
        session->LifeCycle()->ForceLost();
        return;
    }
    // The result is set before the state changes, so whatever reacts to Finished already finds the
    // game lost.
    game->Result = Core::GameResult::Lost;
    game->ChangeState(Core::GameState::Finished);
}

void GameSceneBoosters::SaveGame() {
    auto* game = _scene.Game();
    auto* saves = SessionPart(&Session::SessionRoot::Saves);
    // Without a game or a session root there is nothing to save or nowhere to save it, and the
    // call passes silently.
    if (game && saves) saves->SaveGame(*game);
}

// Static, so the flow's two deal callbacks capture neither this object nor the scene.
void GameSceneBoosters::Deal(bool sameDeal, const std::string& placement) {
    DealNextGame(sameDeal, placement);
}

}  // namespace Harrowdeck::App
