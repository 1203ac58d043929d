/*
 * Builds the game window from templates and keeps it in step with the running game. OnInit finds
 * the parts, then makes the stats panel, the bottom bar and, outside the tutorial, the animations;
 * subscribing connects buttons and game events, and Teardown undoes it all once. Events from the
 * table, hints and rules engine come in as guarded callbacks, and requests to leave or open other
 * windows go out through hooks. Most services and parts may be null and are checked at use. Layout
 * changes share one banner height and are settled in LateUpdate.
 */
#include "game/screen/game_screen_vc.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/game_view_data.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/model/stats_controller.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/save/services/audio_manager.h"
#include "game/screen/animations/game_screen_animations_handler.h"
#include "game/screen/animations/game_screen_animations_template.h"
#include "game/screen/animations/game_screen_fades_template.h"
#include "game/screen/animations/new_high_score_animation.h"
#include "game/screen/animations/nhs_beaten_animation_variables2.h"
#include "game/screen/animations/nmm_stage_animation.h"
#include "game/screen/animations/no_more_moves_view.h"
#include "game/screen/autosolve_button_animation.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/screen/bottom_buttons_in_apps.h"
#include "game/screen/find_in.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/harrowdeck_local_keys.h"
#include "game/screen/next_stage_view.h"
#include "game/screen/panel_coins_bank.h"
#include "game/screen/refused_move_caption.h"
#include "game/screen/screen_label.h"
#include "game/screen/stats_panels.h"
#include "game/screen/tooltip_game_screen.h"
#include "game/screen/tutorial/tutorial_vc.h"
#include "game/screen/variables_tour.h"
#include "game/screen/win_text.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_score_provider.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/table/controller/game_controller.h"
#include "game/table/hints/hint_controller.h"
#include "game/table/hints/visual_hint_controller.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/views/card_table_view.h"
#include "game/table/views/column_view.h"
#include "game/table/widgets/new_hint_message.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::GameScreen {

using Core::Data::SoundType;

namespace {

constexpr float FadeSeconds = 0.3f;

// Walks the tree depth first. A label needs a Text on the same object to be visited; without one
// it is passed over, but its children are still searched.
void ForEachLabel(Engine::Transform& at, const std::function<void(ScreenLabel&, Engine::UI::Text&)>& visit) {
    auto& object = at.GetGameObject();
    if (auto label = object.GetComponent<ScreenLabel>()) {
        if (auto text = object.GetComponent<Engine::UI::Text>()) visit(*label, *text);
    }
    for (std::size_t i = 0; i < at.ChildCount(); ++i) ForEachLabel(at.GetChild(i), visit);
}

// The cast is unchecked, so the part must sit on an object laid out by a RectTransform.
Engine::UI::RectTransform& RectOf(Engine::Component& part) {
    return static_cast<Engine::UI::RectTransform&>(part.GetTransform());
}

void SetStatusBar(Utils::UI::IUiUtilsAdapter* utils, Quillfern::Core::StatusBarStyle style) {
    if (utils) utils->SetStatusBarStyle(style);
}

// Replaces the first occurrence only and returns the text unchanged when the token is absent, so a
// translation without a placeholder still shows.
std::string Replace(std::string text, const std::string& token, const std::string& value) {
    if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

}  // namespace

// ---- building ----

void GameScreenVc::OnInit() {
    // Comes before the first Guard call, since the callbacks made below are tied to this lifetime.
    _lifetime.Renew();
    _menu = services.Menu;
    _canvasGroup = GetComponent<Engine::UI::CanvasGroup>().get();
    auto& self = GetGameObject();
    // The content has to exist before the searches below: each FindIn looks for an object that
    // this call creates.
    GameScreenTemplates::BuildWindowContent(self, services.IsTablet);
    _safe = FindIn<Engine::UI::RectTransform>(self, GameScreenTemplates::Safe);
    _statsRoot = FindIn<Engine::UI::RectTransform>(self, GameScreenTemplates::StatsRoot);
    _bottomRoot = FindIn<Engine::UI::RectTransform>(self, GameScreenTemplates::BottomRoot);
    _controls = FindIn<Engine::UI::CanvasGroup>(self, GameScreenTemplates::Controls);
    _autoSolveButton = FindIn<Engine::UI::Button>(self, GameScreenTemplates::AutoSolveButton);
    _autoSolveAnimation = FindIn<AutosolveButtonAnimation>(self, GameScreenTemplates::AutoSolveButton);
    _tutorialAutoSolveButton = FindIn<Engine::UI::Button>(self, GameScreenTemplates::TutorialAutoSolveButton);
    _tutorialAutoSolveAnimation = FindIn<AutosolveButtonAnimation>(self, GameScreenTemplates::TutorialAutoSolveButton);
    _animationNew = services.AnimationNew;
    _skipWinButton = FindIn<Engine::UI::Button>(self, GameScreenTemplates::SkipWinButton);
    _skipWinText = FindIn<Engine::UI::Text>(self, GameScreenTemplates::SkipWinText);
    _backButton = FindIn<Engine::UI::Button>(self, GameScreenTemplates::BackButton);
    _settingsButton = FindIn<Engine::UI::Button>(self, GameScreenTemplates::SettingsButton);
    _customizeButton = FindIn<Engine::UI::Button>(self, GameScreenTemplates::CustomizeButton);
    _winText = FindIn<Engine::UI::Text>(self, GameScreenTemplates::WinText);
    _hintMessage = FindIn<Widgets::NewHintMessage>(self, GameScreenTemplates::HintCaption);
    if (_hintMessage) _hintMessage->Init();
    _nextStage = FindIn<NextStageView>(self, GameScreenTemplates::NextStage);
    // Asked when needed rather than stored, so the view follows a later change of language.
    if (_nextStage) _nextStage->IsAsian = [this] { return CurrentLanguageAsian(); };
    _tooltip = FindIn<TooltipGameScreen>(self, GameScreenTemplates::Tooltip);
    _bannerWafer = FindIn<Engine::UI::RectTransform>(self, GameScreenTemplates::BannerWafer);
    _medievalImageAnchorY = FindIn<Engine::UI::RectTransform>(self, GameScreenTemplates::MedievalImageAnchorY);
    // Forgets an earlier measurement, so the banner is asked for again when the strip is sized
    // further down.
    _cachedBannerHeight.reset();
    // The caption notes its own place once (it rises from there); its holder goes up with the bar.
    auto* captionHolder = _hintMessage ? _hintMessage->GetTransform().Parent() : nullptr;
    if (captionHolder) _captionY = RectOf(*captionHolder).AnchoredPosition().y;
    // The resting heights of the caption and this button are noted before the strip lifts them.
    // Later each is set to resting height plus strip height, so repeated sizing does not add up:
    // from 200, a strip of 94 gives 294 and a strip of 0 gives 200 again.
    if (_autoSolveButton) _autoSolveY = RectOf(*_autoSolveButton).AnchoredPosition().y;
    _inputLocker = FindIn<GameScreenInputLocker>(self, GameScreenTemplates::InputLock);
    // Called by hand to fit the safe area now, because sizing the strip below reads its height.
    // There is no panel or bar yet, so the paddings are not touched; the strip marks them for a
    // later pass.
    LateUpdate();

    CreateTopStats();
    CreateBottomButtons();
    // No height is cached at this point, so this hides the strip whatever the mode. The sizing
    // that follows shows it again if there is a banner.
    SetBannerWaferRectActive(services.CurrentGameMode != Core::GameMode::Tutorial);
    SetBannerWaferSizeAndOffsets();
    ApplyLabels();
    // Needs the panel and the bar in place: it shows the panel's labels and may put up the
    // auto-solve button, which hides the bar in the new loop.
    CompleteCanvas();

    const bool tutorial = services.Game && services.Game->GameMode == Core::GameMode::Tutorial;
    // The tutorial gets no anchor lists, no input locker registration and no animations handler.
    // _animations therefore stays null there, and code that uses it has to check.
    if (tutorial) return;
    auto* cards = FindIn<Engine::UI::RectTransform>(self, GameScreenTemplates::CardsAnchor);
    for (auto type :
         {AnchorsType::Phone, AnchorsType::PhoneLong, AnchorsType::TabletPortrait, AnchorsType::TabletLandscape}) {
        // The layout is the same for the four types, so both lists hold the same two rects under
        // each type and a lookup finds a record on any device.
        _anchors._defaultStatsAnchors.push_back({type, _statsRoot, cards});
        _anchors._highscoreStatsAnchors.push_back({type, _statsRoot, cards});
    }
    // New loop games use the high-score list in other modes too.
    _anchors.Init(services.IsTablet, services.CurrentGameMode == Core::GameMode::HighScore || services.NewLoopOn);
    if (_inputLocker) {
        // Makes this screen the one the static locker acts on; Teardown gives it back through
        // Release.
        GameScreenInputLocker::Init(*_inputLocker);
        _inputLockChanged = GameScreenInputLocker::LockStateChanged().Subscribe(
            _lifetime.Guard([this](bool locked) { SetCoinsRaycasterLockState(locked); }));
    }
    CreateAnimations();
}

// Runs after CreateTopStats, because the kind of panel decides whether a record celebration is
// built. The views go under the safe area when there is one, the fades under the window itself.
void GameScreenVc::CreateAnimations() {
    auto& parent = _safe ? _safe->GetGameObject() : GetGameObject();
    // Also false when there is no panel at all, since a dynamic_cast of null gives null.
    const bool highScorePanel = dynamic_cast<StatsNHSVariables2*>(_stats.get()) != nullptr;
    const auto text = [this](const std::string& key) { return Text(key); };
    const auto views =
        GameScreenAnimationsTemplate::Build(parent, highScorePanel && services.HighScore != nullptr, text,
                                            GameScreenLayout::For(services.IsTablet).ValueFontSize);
    _animations = GetGameObject().AddComponent<GameScreenAnimationsHandler>().get();
    const auto fades = GameScreenFadesTemplate::Build(GetGameObject(), _controls);
    _animations->SetParts({fades.FadeIn, fades.FadeOut, views.NoMoreMovesStage});
    if (auto* view = views.NoMoreMoves) view->IsAsian = [this] { return CurrentLanguageAsian(); };
    NMMStageServices stage;
    stage.PlaySound = [this] { PlaySound(SoundType::HighscoreNoMoreMoves); };
    // These two hooks are copied, so they must be set before OnInit; assigning them later would
    // not reach the stage.
    stage.ReportLoss = hooks.ReportLoss;
    stage.ShowWinScreen = hooks.ShowWinScreen;
    views.NoMoreMovesStage->Setup(std::move(stage));

    GameScreenAnimationsServices a;
    a.Locker = services.InputLocker;
    a.Clock = services.Controller;
    a.Game = services.Game;
    a.Mode = services.CurrentGameMode;
    a.NewLoopOn = services.NewLoopOn;
    // The handler gets the addresses of the mover's events, so it can subscribe to them itself.
    // Without a table these services stay empty.
    if (auto* table = services.Table) {
        a.MoveFinished = &table->CardsMover().MoveFinished;
        a.InterstitialRequested = &table->CardsMover().GsInter;
        a.ShowInterstitial = services.ShowMoveInterstitial;
        // Wrapped in a lambda because the flag changes during play; copying it here would freeze
        // its present value.
        a.IsDeferredEvents = [table] { return table->CardsMover().IsDeferredEvents; };
        a.AutoFoundationStarted = [table] { return table->AutoFoundationStarted(); };
    }
    if (auto* jokers = services.Jokers) a.CanSpawnJoker = [jokers] { return jokers->CanSpawnJoker(); };
    // Stays null unless there is both a high-score service and a celebration view, and the handler
    // is then set up without a celebration.
    NewHighScoreAnimationBase* celebration = nullptr;
    if (auto* highScore = services.HighScore) {
        a.TotalScore = [highScore] { return highScore->TotalScore(); };
        if (auto* nhs = views.NewHighScore) {
            NewHighScoreServices n;
            n.NextHighScore = [highScore](Session::HighScorePeriod& period) {
                return highScore->GetNextHighScore(period);
            };
            n.CachedRecord = [highScore](Session::HighScorePeriod period) {
                return highScore->Record().GetCachedHighScoreForPeriod(period);
            };
            n.TotalScore = a.TotalScore;
            n.Text = text;
            n.PlaySound = [this] { PlaySound(SoundType::HighscoreBeatenGameScreen); };
            n.Locker = services.InputLocker;
            n.ShopEnabled = services.ShopEnabled;
            // The panel is looked up again when the callback runs, because Teardown may have
            // destroyed the one that exists now.
            n.WriteLastHighScore = _lifetime.Guard([this] {
                if (auto* panel = dynamic_cast<StatsNHSVariables2*>(_stats.get())) panel->WriteLastHighScore();
            });
            // The panel's record cell and its row (the coin shop's panel has neither).
            auto row = _statsRoot ? _statsRoot->GetGameObject().GetComponentInChildren<NHSBeatenAnimationVariables2>()
                                  : nullptr;
            // Layout and record cell are optional; they are filled in before Setup and PreInit.
            if (row) {
                nhs->Layout = row.get();
                if (row->_lastHighscore)
                    nhs->LastHighScore =
                        row->_lastHighscore->GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
            }
            nhs->Setup(std::move(n));
            nhs->PreInit(static_cast<Engine::UI::RectTransform&>(GetTransform()));
            celebration = nhs;
            // The link goes both ways: the celebration can write to the panel, and the panel
            // learns which animation to work with.
            if (auto* panel = dynamic_cast<StatsNHSVariables2*>(_stats.get())) panel->SetBeatenAnimation(nhs);
        }
    }
    _animations->Init(std::move(a), celebration);
}

// Fills the stats area with the panel chosen for mode, new loop and shop. For None the method
// returns early, so _stats stays null and the coins bank is not bound.
void GameScreenVc::CreateTopStats() {
    if (!_statsRoot) return;
    const StatsPanelKind kind = ChooseStatsPanel(services.CurrentGameMode, services.NewLoopOn, services.ShopEnabled);
    auto panel = GameScreenTemplates::BuildStats(kind, services.IsTablet, *_statsRoot, services.ShopEnabled);
    switch (kind) {
        case StatsPanelKind::Default:
            _stats = std::make_unique<StatsDefault>(*this, panel);
            break;
        case StatsPanelKind::DCLOVariables2:
        case StatsPanelKind::DCLOVariables2InApps:
            _stats = std::make_unique<StatsDCLOVariables2>(*this, panel);
            break;
        case StatsPanelKind::NHSVariables2:
            _stats = std::make_unique<StatsNHSVariables2>(*this, panel);
            break;
        case StatsPanelKind::None:
            return;
    }
    _stats->Init();
    if (auto* bank = services.ShopEnabled ? PanelCoinsBank::Find(*_statsRoot) : nullptr) {
        // The lambda takes a copy of this pointer and not the view controller, so it does not
        // reach into this window when asked for the screen id.
        auto* manager = _manager;
        PanelCoinsBank::Bind(*bank, {services.Coins, hooks.OpenCoinShop,
                                     [manager] {
                                         // The id is read at the moment of asking and names the
                                         // window on top then, for example a popup over the game.
                                         // With no manager or no open window it falls back to the
                                         // default id.
                                         auto* top = manager ? manager->GetTop() : nullptr;
                                         return top ? top->ScreenId() : std::string(ScreenIdDefault);
                                     },
                                     _menu.analytics.get(), _menu.audio.get()});
    }
}

// Same pattern as the stats panel. A mode without a bar leaves _bottomButtons null, and the
// anchors then fall back to the bare root.
void GameScreenVc::CreateBottomButtons() {
    if (!_bottomRoot) return;
    const BottomBarKind kind = ChooseBottomBar(services.CurrentGameMode, services.NewLoopOn, services.ShopEnabled);
    auto bar = GameScreenTemplates::BuildBar(kind, services.IsTablet, *_bottomRoot);
    switch (kind) {
        case BottomBarKind::Default:
            _bottomButtons = std::make_unique<BottomButtonsDefault>(bar);
            break;
        case BottomBarKind::HighScore:
            _bottomButtons = std::make_unique<BottomButtonsHighScore>(bar);
            break;
        case BottomBarKind::HighScoreInApps:
            _bottomButtons = std::make_unique<BottomButtonsHighScoreInApps>(bar);
            break;
        case BottomBarKind::None:
            return;
    }
    _bottomButtons->Init(*this);
}

// Makes the subscriptions that last as long as the window. Unlike those of OnSubscribe they are
// not ended by OnUnsubscribe but in Teardown.
void GameScreenVc::CompleteCanvas() {
    if (auto* table = services.Table) {
        _moveFailed = table->CardsMover().MoveFailed.Subscribe(_lifetime.Guard(
            [this](const Core::Move* move, GameView::ColumnView* target) { OnMoveFailed(move, target); }));
        _missTap = table->MissTap.Subscribe(_lifetime.Guard([this](Core::Vector3, bool) { OnMissTap(); }));
        // Both buttons are hidden here so that auto-solve started by another route than a tap
        // clears them as well.
        _autoSolveStarted = table->AutoSolveStarted().Subscribe(_lifetime.Guard([this](bool) {
            SetAutosolveButtonActive(false);
            SetAutosolveTutorialButtonActive(false);
        }));
        // A finished move makes a running hint out of date, so its animation ends.
        _moveFinished = table->CardsMover().MoveFinished.Subscribe(_lifetime.Guard([this] {
            if (services.VisualHints) services.VisualHints->Stop();
        }));
    }
    if (auto* hints = services.VisualHints) {
        // A hint of several moves names the move the table is showing; its end takes the caption away.
        _hintChanged = hints->HintChanged.Subscribe(_lifetime.Guard([this](int hint, int count) {
            // The hint index counts from 0 and the caption from 1: index 0 of 3 reads as move 1 of
            // 3.
            if (_hintMessage) _hintMessage->SetMessage(MoveXOfY(hint + 1, count));
        }));
        _hintFinished = hints->HintAnimationsFinished.Subscribe(_lifetime.Guard([this] { StopHint(); }));
    }
    if (_menu.localization) {
        // Fixed labels are filled again from their keys; the panel renews the texts it builds
        // itself.
        _language = _menu.localization->OnLanguageChange().Subscribe(_lifetime.Guard([this] {
            ApplyLabels();
            if (_stats) _stats->OnLanguageChange();
        }));
    }
    if (_stats) _stats->TopLabelsShow();
    // Brings back the state of a game in which auto-solve had already been offered. If it was
    // running, it is started again through the same path as a tap; otherwise the button returns
    // without sound or entrance, as the offer is not new.
    if (services.Game && services.Game->Stats.AutoSolveShowed) {
        if (services.Game->IsAutoSolveStarted)
            OnAutoSolveClick();
        else
            AutoSolveSetActive(true, false, false);
    }
    if (auto* controller = services.Controller) {
        _autoSolveState = controller->OnAutoSolveStateChanged.Subscribe(
            _lifetime.Guard([this](bool can) { OnAutoSolveStateChanged(can); }));
    }
    (void)TryShowVariables2Tutorial(*this);
}

void GameScreenVc::ApplyLabels() {
    ForEachLabel(GetTransform(), [this](ScreenLabel& label, Engine::UI::Text& text) { text.SetText(Text(label.key)); });
}

// Arabic is the one language passed on as true, and a missing localization service counts as not
// Arabic. LateUpdate then keeps the captured direction up each frame.
void GameScreenVc::ApplyLocalization(const std::string& languageCode) {
    AbstractWindowViewController::ApplyLocalization(languageCode);
    _textDirection.Capture(GetGameObject());
    _textDirection.Apply(_localization && _localization->IsArabic());
}

void GameScreenVc::LateUpdate() {
    _textDirection.Keep(GetGameObject());
    // The end of the frame: the table has been fitted to the screen by now.
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height())};
    // Paddings depend on where the cards stand on the screen, so they are worked out after a
    // request or a change of size and not on each frame.
    if (_paddingsDirty || screen != _paddedScreen) {
        _paddingsDirty = false;
        _paddedScreen = screen;
        if (_bottomButtons) _bottomButtons->UpdatePadding();
        if (_stats) _stats->UpdatePadding();
    }
    // A resized window: the banner keeps its pixels while the layout units change, so the strip
    // is sized again (and the banner on show with it) to keep the bar clear of it.
    if (_cachedBannerHeight && _bannerScreen != screen) {
        // Notes the new screen size as it measures, so this branch runs once per resize. It also
        // marks the paddings, which are then redone on the next frame.
        RefreshBannerWafer();
        if (hooks.RefitBanner) hooks.RefitBanner();
    }
    if (!_safe) return;
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    // A window without width or height would lead to a division by zero below.
    if (w <= 0 || h <= 0) return;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    // Turns the pixel rect into anchors from 0 to 1. On a screen 2400 high with a safe area
    // starting at 60 and 2220 high, the anchors are 60 / 2400 = 0.025 and 2280 / 2400 = 0.95.
    const Engine::Vector2 min{safe.x / w, safe.y / h};
    const Engine::Vector2 max{(safe.x + safe.width) / w, (safe.y + safe.height) / h};
    // With nothing changed the rect is left alone, which is the case on nearly all frames.
    if (_safe->AnchorMin() == min && _safe->AnchorMax() == max) return;
    _safe->SetAnchorMin(min);
    _safe->SetAnchorMax(max);
    // With zero offsets the rect fills its anchors exactly; leftover offsets would push it past
    // the safe area.
    _safe->SetOffsetMin({0, 0});
    _safe->SetOffsetMax({0, 0});
}

// ---- window life ----

void GameScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    SetStatusBar(services.StatusBar, Quillfern::Core::StatusBarStyle::Light);
    if (_bottomButtons) _bottomButtons->Show();
    TryShowDefaultStats();
}

void GameScreenVc::TryShowDefaultStats() {
    auto* panel = dynamic_cast<StatsDefault*>(_stats.get());
    if (!panel) return;
    // Stays true with the new loop on in a mode other than HighScore. With the new loop off the
    // player's setting decides, and a HighScore game in the new loop ends at false.
    bool visible = true;
    if (!services.NewLoopOn || services.CurrentGameMode == Core::GameMode::HighScore) {
        // The player's setting to show the statistics in the game (shown when it cannot be read).
        const bool showStats = !services.Stats || services.Stats->ShouldShowDefaultStatsInGame();
        visible = !services.NewLoopOn && showStats;
    }
    panel->Object().SetActive(visible);
}

void GameScreenVc::AfterShow() {
    AbstractWindowViewController::AfterShow();
    if (_bottomButtons) _bottomButtons->AfterShow();
}

// Connects what may only react while the window is in use. Whatever is added here has to be ended
// in OnUnsubscribe.
void GameScreenVc::OnSubscribe() {
    if (_manager) _manager->SetOnEscape(_lifetime.Guard([this] { OnEscape(); }));
    if (services.Game) {
        _state = services.Game->SubscribeGameStateChanged(
            _lifetime.Guard([this](Core::GameState state) { OnGameStateChanged(state); }));
    }
    if (_stats) _stats->Subscribe();
    if (_bottomButtons) _bottomButtons->Subscribe();
    SubscribeNoMoreMoves();
    _links.Add(_settingsButton, [this] { OnSettingsClick(); });
    _links.Add(_customizeButton, [this] { OnCustomizeClick(); });
    // The tutorial presses its own button; every other game the normal one.
    _links.Add(PlaysTutorial() ? _tutorialAutoSolveButton : _autoSolveButton, [this] { OnAutoSolveClick(); });
    _links.Add(_skipWinButton, [this] { OnSkipWinClick(); });
    _links.Add(_backButton, [this] { OnBackClick(); });
}

// Handles a stuck game in two ways: directly from the hint controller while a joker can still be
// offered, and through the animations handler when the popup was put off until a move ends.
void GameScreenVc::SubscribeNoMoreMoves() {
    // If no joker is possible at this point, the hint controller's event is not listened to at
    // all.
    if (auto* jokers = services.Jokers; jokers && jokers->CanSpawnJoker()) {
        _noMoreMovesStage = GameView::HintController::NoMoreMovesStage().Subscribe(
            _lifetime.Guard([this] { ScheduleNoMoreMovesPopup(); }));
        // Once no joker can follow, a stuck game no longer offers one.
        _jokerCreated = jokers->OnJokerCreated().Subscribe(_lifetime.Guard([this, jokers] {
            if (!jokers->CanSpawnJoker()) _noMoreMovesStage.Reset();
        }));
    }
    if (_animations) {
        _animations->Subscribe();
        _noMoreMovesRequested =
            _animations->NoMoreMovesPopupRequested.Subscribe(_lifetime.Guard([this] { ShowNoMoreMovesPopup(); }));
    }
}

// Mirrors OnSubscribe. Teardown also comes through here, so it relies on the panel and the bar
// still existing or being null.
void GameScreenVc::OnUnsubscribe() {
    _state.Reset();
    for (auto* subscription : {&_noMoreMovesStage, &_jokerCreated, &_noMoreMovesRequested}) subscription->Reset();
    if (_animations) _animations->Unsubscribe();
    if (_stats) _stats->Unsubscribe();
    if (_bottomButtons) _bottomButtons->Unsubscribe();
    _links.Clear();
    // Otherwise the manager would keep a back key handler for a window that is no longer in use.
    if (_manager) _manager->SetOnEscape(nullptr);
}

void GameScreenVc::OnDestroyed() {
    // Own parts go first, while the base class still has its state.
    Teardown();
    AbstractWindowViewController::OnDestroyed();
}

void GameScreenVc::Teardown() {
    // A second call does nothing, so the parts are not disposed of twice.
    if (_torn) return;
    _torn = true;
    // Ended before Release, so a lock change raised while letting go would not reach the coins
    // bank.
    _inputLockChanged.Reset();
    if (_inputLocker) GameScreenInputLocker::Release(*_inputLocker);
    // Must come before the panel, bar and animations are dropped below, because OnUnsubscribe
    // calls into them.
    Unsubscribe();
    // The scene's game, rules engine and table may be gone already: the subscriptions end safely.
    for (auto* subscription : {&_moveFailed, &_moveFinished, &_missTap, &_autoSolveStarted, &_autoSolveState,
                               &_language, &_hintChanged, &_hintFinished})
        subscription->Reset();
    if (_animations) _animations->Dispose();
    // A component owned by the game object, so the pointer is cleared and not deleted. The bar and
    // the panel are owned here and are destroyed.
    _animations = nullptr;
    _bottomButtons.reset();
    _stats.reset();
    // Comes last: it closes the lifetime that the guarded callbacks were made under.
    _lifetime.Renew();
}

// ---- operations ----

Engine::UI::RectTransform* GameScreenVc::BottomAnchor() const {
    // Modes without a bar, such as the tutorial, still give a place to measure from: the empty
    // bottom root.
    return _bottomButtons ? &_bottomButtons->TopPointAnchor() : _bottomRoot;
}

Engine::UI::RectTransform* GameScreenVc::LowerBottomAnchor() const {
    return _bottomButtons ? &_bottomButtons->OpenCardsAnchor() : _bottomRoot;
}

// Clicks are switched on at once and only the alpha fades in. onShown runs in each case: straight
// away without a controls group or when instant, otherwise when the tween ends.
void GameScreenVc::ShowUI(bool instant, std::function<void()> onShown) {
    if (!_controls) {
        if (onShown) onShown();
        return;
    }
    _controls->interactable = true;
    _controls->blocksRaycasts = true;
    if (instant) {
        _controls->alpha = 1;
        if (onShown) onShown();
        return;
    }
    // The shared pointer keeps the lock alive inside the tween's OnKill handler. The handler
    // unlocks first and then calls onShown, so the callback runs with this lock already gone.
    std::shared_ptr<Core::InputLock> lock = services.InputLocker ? services.InputLocker->LockInput(true) : nullptr;
    auto* group = _controls;
    Engine::Anim::To<float>([group] { return group->alpha; }, [group](float v) { group->alpha = v; }, 1.0f, FadeSeconds)
        .SetLink(_controls->GetGameObject())
        .OnKill([lock, onShown = std::move(onShown)] {
            if (lock) lock->Unlock();
            if (onShown) onShown();
        });
}

void GameScreenVc::HideUI(bool instant, std::function<void()> onHidden) {
    if (!_controls) {
        if (onHidden) onHidden();
        return;
    }
    // The controls stop taking input before the fade begins, so a button that is still half
    // visible cannot be pressed.
    _controls->interactable = false;
    _controls->blocksRaycasts = false;
    if (instant) {
        _controls->alpha = 0;
        if (onHidden) onHidden();
        return;
    }
    std::shared_ptr<Core::InputLock> lock = services.InputLocker ? services.InputLocker->LockInput(true) : nullptr;
    auto* group = _controls;
    Engine::Anim::To<float>([group] { return group->alpha; }, [group](float v) { group->alpha = v; }, 0.0f, FadeSeconds)
        .SetLink(_controls->GetGameObject())
        .OnKill([lock, onHidden = std::move(onHidden)] {
            if (lock) lock->Unlock();
            if (onHidden) onHidden();
        });
}

// Reads the interactable flag, which ShowUI and HideUI set at their start. During a fade the
// answer is therefore the state being faded to. Without a controls group nothing can be hidden, so
// the answer is true.
bool GameScreenVc::ControlsShown() const {
    return !_controls || _controls->interactable;
}

void GameScreenVc::ShowHint(const std::string& key, bool autohide, bool atOnce) {
    ShowHintText(Text(key), autohide, atOnce);
}

void GameScreenVc::ShowHintText(const std::string& text, bool autohide, bool atOnce) {
    if (_hintMessage) _hintMessage->ShowMessage(text, autohide, atOnce);
}

void GameScreenVc::HideHint(std::function<void()> onComplete) {
    if (_hintMessage) _hintMessage->Hide(std::move(onComplete));
}

// Also runs when the hint animations report their end, and the IsAnimating check then avoids
// stopping them once more. The caption is hidden in either case.
void GameScreenVc::StopHint() {
    if (services.VisualHints && services.VisualHints->IsAnimating()) services.VisualHints->Stop();
    HideHint();
}

// When there is an animation, Hide has to switch the button off by itself, because the method
// returns right after it.
void GameScreenVc::SetAutosolveButtonActive(bool active) {
    // Hiding also stops the flare and the sweep.
    if (!active && _autoSolveAnimation) return _autoSolveAnimation->Hide();
    if (_autoSolveButton) _autoSolveButton->GetGameObject().SetActive(active);
}

bool GameScreenVc::AutosolveButtonActive() const {
    return _autoSolveButton && _autoSolveButton->GetGameObject().ActiveSelf();
}

void GameScreenVc::SetAutosolveTutorialButtonActive(bool active) {
    if (!active && _tutorialAutoSolveAnimation) return _tutorialAutoSolveAnimation->Hide();
    if (_tutorialAutoSolveButton) _tutorialAutoSolveButton->GetGameObject().SetActive(active);
}

bool GameScreenVc::PlaysTutorial() const {
    // The table's own game decides (the mode provider may still name the game played before).
    return services.Game ? services.Game->GameMode == Core::GameMode::Tutorial
                         : services.CurrentGameMode == Core::GameMode::Tutorial;
}

bool GameScreenVc::AutosolveTutorialButtonActive() const {
    return _tutorialAutoSolveButton && _tutorialAutoSolveButton->GetGameObject().ActiveSelf();
}

void GameScreenVc::SetCoinsRaycasterLockState(bool locked) {
    // The lock matters only where the shop has put a coins bank on the panel; the bank is looked
    // up each time instead of being kept.
    if (!services.ShopEnabled || !_statsRoot) return;
    if (auto* bank = PanelCoinsBank::Find(*_statsRoot)) bank->SetInputLock(locked);
}

void GameScreenVc::ShowHintAboveUI() {
    if (_hintMessage) _hintMessage->ShowAboveUI();
}

void GameScreenVc::SetHintLayerId(int layerId) {
    if (_hintMessage) _hintMessage->SetLayer(layerId);
}

void GameScreenVc::RemoveCanvasFromHint() {
    if (_hintMessage) _hintMessage->RemoveCanvas();
}

// With the new win animation positionY is used as it is. Otherwise the text is lowered by half its
// height: positionY 100 with a height of 60 gives 70. The height of the rect itself is left
// unchanged.
void GameScreenVc::ResizeWellDonePanel(float preferredWidth, float positionY) {
    if (!_winText) return;
    auto& rect = RectOf(*_winText);
    const float height = rect.GetRect().height;
    rect.SetSizeDelta({preferredWidth, rect.SizeDelta().y});
    rect.SetAnchoredPosition(
        {rect.AnchoredPosition().x, services.WinAnimationNew ? positionY : positionY - height / 2});
}

void GameScreenVc::SendAddScrollAction() const {
    SendScreenActionEvent("add_scrolls");
}

bool GameScreenVc::CurrentLanguageAsian() const {
    return _menu.localization &&
           Core::Data::LocalizationExtension::IsCurrentLanguageAsian(_menu.localization->GetActual());
}

// Stops the running text animation before hiding the object, and takes the skip button away with
// it.
void GameScreenVc::HideWellDoneText() {
    SetSkipWinActive(false);
    if (!_winText) return;
    WinText::Stop(*_winText);
    _winText->GetGameObject().SetActive(false);
}

void GameScreenVc::SetSkipWinActive(bool active) {
    if (_skipWinText) _skipWinText->GetGameObject().SetActive(active);
    if (_skipWinButton) _skipWinButton->GetGameObject().SetActive(active);
}

bool GameScreenVc::SkipWinShown() const {
    return _skipWinButton && _skipWinButton->GetGameObject().ActiveInHierarchy();
}

void GameScreenVc::OnShowSkip() {
    // The tutorial has no skip for its win animation.
    if (services.CurrentGameMode == Core::GameMode::Tutorial) return;
    SetSkipWinActive(true);
}

void GameScreenVc::OnSkipWinClick() {
    // Once: the animation ends and the end screen comes; a second tap must not end it again.
    SetSkipWinActive(false);
    if (hooks.SkipWinAnimation)
        hooks.SkipWinAnimation();
    else
        Log("skip: the win animation's skip is not bound");
}

void GameScreenVc::ShowNextStageView(int stage) {
    if (!_nextStage) return;
    _nextStage->SetStage(Text(NextStageView::NewloopStageKey), stage);
    _nextStage->SetBackActive(true);
    _nextStage->PlayAnimation();
    PlaySound(SoundType::HighscoreNoMoreMoves);
}

void GameScreenVc::ShowUndoTooltip(const std::string& key, bool instant) {
    if (_tooltip) _tooltip->Show(Text(key), instant);
}

void GameScreenVc::ShowUndoBubble(bool instant) {
    if (_tooltip) _tooltip->ShowBubble(instant);
}

void GameScreenVc::ShowUndoTooltipAtPosition(Engine::Vector3 world, const std::string& key, bool instant) {
    if (!_tooltip) return;
    // The bubble is placed before it is shown, so it appears at the new position from the start.
    _tooltip->SetPosition(world);
    _tooltip->Show(Text(key), instant);
}

void GameScreenVc::ShowTooltipAtPositionWithShowTime(Engine::Vector3 world, const std::string& key, float showTime,
                                                     bool instant) {
    if (!_tooltip) return;
    _tooltip->SetPosition(world);
    _tooltip->ShowWithShowTime(Text(key), showTime, instant);
}

void GameScreenVc::ShowTooltipAtParent(Engine::Transform& parent, const std::string& key) {
    if (!_tooltip) return;
    _tooltip->ShowAtParent(parent);
    if (_tooltip->_text) _tooltip->_text->SetText(Text(key));
    auto* tooltip = _tooltip;
    // The close button is switched off in the callback of ShowBubble, not before the call. The
    // callback holds the tooltip's pointer and not this window.
    _tooltip->ShowBubble(false, [tooltip] { tooltip->SetCloseButtonInteractable(false); });
}

// A request to show is granted only with a measured height above zero, so a game without a banner
// has no empty strip.
void GameScreenVc::SetBannerWaferRectActive(bool active) {
    if (_bannerWafer) _bannerWafer->GetGameObject().SetActive(active && _cachedBannerHeight.value_or(0) > 0);
}

// Sizes the strip and lifts the bar, caption, auto-solve button and decoration by the same height.
// The banner is asked for on the first call only; later calls reuse the cached height until
// RefreshBannerWafer clears it.
void GameScreenVc::SetBannerWaferSizeAndOffsets() {
    if (!_bannerWafer || !_bottomRoot) return;
    if (!_cachedBannerHeight) {
        // This must come before the banner is asked for: the ads side needs the largest allowed
        // area to choose a banner that fits.
        if (services.SetBannerArea && _safe) {
            // The banner may take the strip at its most; the ads side fits the banner into that.
            _bannerWafer->SetOffsetMax({0, BannerWafer::BannerArea(_safe->GetRect().height)});
            services.SetBannerArea(*_bannerWafer);
        }
        const auto banner = services.Banner ? services.Banner() : std::nullopt;
        // No banner: no strip, the bar sits on the bottom edge.
        const float most = _safe ? BannerWafer::MaxHeight(_safe->GetRect().height) : 0.0f;
        // Zero is stored as well, so a game without a banner counts as measured and is not asked
        // again. The height is limited by the safe area, or by 0 when there is none.
        _cachedBannerHeight = banner ? BannerWafer::Fit(BannerWafer::Height(*banner), most) : 0.0f;
        _bannerScreen = {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
    }
    const float h = *_cachedBannerHeight;
    _bannerWafer->SetOffsetMax({0, h});
    // Read before the offsets change, as moving the lower edge alone would alter the size. With a
    // strip of 94 and a bar of 120 the bar then reaches from 94 to 214.
    const float barHeight = _bottomRoot->SizeDelta().y;
    _bottomRoot->SetOffsetMin({0, h});
    _bottomRoot->SetOffsetMax({0, h + barHeight});
    // What sits over the bar goes up with it.
    Engine::Component* captionHolder = _hintMessage ? _hintMessage->GetTransform().Parent() : nullptr;
    for (auto [part, y] : {std::pair<Engine::Component*, float>{captionHolder, _captionY},
                           std::pair<Engine::Component*, float>{_autoSolveButton, _autoSolveY}}) {
        if (!part) continue;
        auto& rect = RectOf(*part);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y + h});
    }
    if (_medievalImageAnchorY) {
        const float x = _medievalImageAnchorY->AnchoredPosition().x;
        _medievalImageAnchorY->SetAnchoredPosition({x, BannerWafer::DecorationAnchorY(h)});
    }
    // Now that the height is known, this decides for good whether the strip shows.
    SetBannerWaferRectActive(services.CurrentGameMode != Core::GameMode::Tutorial);
    if (hooks.LayoutChanged) hooks.LayoutChanged();
    UpdatePaddings();
}

void GameScreenVc::RefreshBannerWafer() {
    _cachedBannerHeight.reset();
    SetBannerWaferSizeAndOffsets();
}

void GameScreenVc::SetBannerWaferColor(Engine::Color color) {
    if (auto image = _bannerWafer ? _bannerWafer->GetComponent<Engine::UI::Image>() : nullptr) image->SetColor(color);
}

void GameScreenVc::SendScreenActionEvent(const std::string& action) const {
    _menu.ScreenAction(ScreenId(), action);
}

// Only sets a flag. The work waits for LateUpdate, when the table has its final size, and several
// requests in one frame cost a single pass.
void GameScreenVc::UpdatePaddings() {
    _paddingsDirty = true;
}

// Gives the horizontal screen pixels of the two border cards, or nothing when there is no table or
// no main camera. Callers have to handle the empty result.
std::optional<std::array<float, 2>> GameScreenVc::BorderCardsScreenX() const {
    auto camera = Engine::Camera::Main();
    if (!services.Table || !camera) return std::nullopt;
    const auto border = Core::BorderCardsPositionProvider(services.Table->Table().ViewData()).GetBorderCardsPositions();
    return std::array<float, 2>{camera->WorldToScreenPoint({border[0].x, border[0].y, 0}).x,
                                camera->WorldToScreenPoint({border[1].x, border[1].y, 0}).x};
}

void GameScreenVc::PlaySound(SoundType sound) const {
    if (_menu.audio) _menu.audio->PlaySound(sound);
}

void GameScreenVc::SendHintUse(const std::string& type, bool result) const {
    if (_menu.analytics) _menu.analytics->SendHintUse(type, result ? 1 : 0);
}

// Both placeholders are filled one after the other, so a translation may put them in either order.
std::string GameScreenVc::MoveXOfY(int move, int count) const {
    return Replace(Replace(Text(HarrowdeckLocalKeys::HintMove), "{0}", std::to_string(move)), "{1}",
                   std::to_string(count));
}

void GameScreenVc::Log(const std::string& text) const {
    std::fprintf(stderr, "%s %s\n", Tag, text.c_str());
}

// ---- reactions ----

void GameScreenVc::OnGameStateChanged(Core::GameState state) {
    // The stage is announced at the start of a fresh high-score game from stage 2 on. Stage 1 and
    // a game that had already been started are left without it.
    if (state == Core::GameState::Start && services.CurrentGameMode == Core::GameMode::HighScore &&
        services.HighScoreStage > 1 && !services.GameWasStarted)
        ShowNextStageView(services.HighScoreStage);
    // A finished game that was not won passes through here without any reaction.
    if (state == Core::GameState::Finished && services.Game && services.Game->Result == Core::GameResult::Won) OnWin();
}

void GameScreenVc::OnWin() {
    SetAutosolveButtonActive(false);
    // Fully shown 2 s after the win, or 4 s with the new win animation.
    if (_winText) WinText::Play(*_winText, services.WinAnimationNew);
    OnShowSkip();
    // In the new loop the bar makes room for the win; elsewhere it stays.
    if (services.NewLoopOn && _bottomButtons) _bottomButtons->SetActive(false);
}

void GameScreenVc::OnMoveFailed(const Core::Move* move, GameView::ColumnView* target) {
    // Cards let go away from any pile have no target, and there is no rule to explain then.
    if (target == nullptr) return;
    const std::string key = RefusedMoveCaptionKey(move, &target->Column());
    // Some refused moves have no text, such as a joker put back on its own pile, and these leave
    // the caption as it is.
    if (!key.empty()) ShowHint(key, true);
}

void GameScreenVc::ScheduleNoMoreMovesPopup() {
    if (services.CurrentGameMode != Core::GameMode::HighScore) return;
    // While the mover is holding events back, only a flag is set. The handler later raises
    // NoMoreMovesPopupRequested, which leads to ShowNoMoreMovesPopup; opening the popup now would
    // cut into the move.
    if (_animations && services.Table && services.Table->CardsMover().IsDeferredEvents) {
        // Raised by the queue once the move has finished.
        _animations->IsNoMoreMovesStage = true;
        return;
    }
    ShowNoMoreMovesPopup();
}

void GameScreenVc::ShowNoMoreMovesPopup() {
    if (services.CurrentGameMode != Core::GameMode::HighScore) return;
    // Checked here and not just when scheduling, because the popup may come later and the supply
    // of jokers may have changed. As long as a joker is possible it is suggested instead of the
    // popup.
    if (services.Jokers && services.Jokers->CanSpawnJoker()) {
        services.Jokers->SuggestJoker(nullptr);
        return;
    }
    _menu.SetCurrentUIPlacement(ScreenId());
    if (hooks.OpenNoMovesPopup)
        hooks.OpenNoMovesPopup(ScreenId());
    else
        Log("no more moves: the no-moves popup is not bound");
}

void GameScreenVc::OnMissTap() {
    StopHint();
}

void GameScreenVc::OnAutoSolveStateChanged(bool canAutoSolve) {
    // Cards already running to the foundations by themselves make the offer pointless, so it is
    // held back even when the rules would allow it.
    const bool can = canAutoSolve && !(services.Table && services.Table->AutoFoundationStarted());
    AutoSolveSetActive(can, true);
}

CameraAnchorsContainer& GameScreenVc::CameraAnchors() {
    // The overlay's own anchors apply only while the tutorial is played; a leftover overlay does
    // not affect other games.
    if (_tutorialOverlay && PlaysTutorial()) return _tutorialOverlay->CameraAnchorsContainer;
    return _anchors;
}

// Shows or hides the auto-solve offer on the button that belongs to the game. A tutorial without
// its own button falls back to the normal one. Hiding goes through the setters, which also stop
// the animation; showing does so only when there is no animation to bring the button in.
void GameScreenVc::AutoSolveSetActive(bool state, bool playSound, bool withStartAnimation) {
    // The tutorial game offers auto-solve with the tutorial's own button, in the tutorial look.
    const bool tutorial = PlaysTutorial() && _tutorialAutoSolveButton;
    auto* animation = tutorial ? _tutorialAutoSolveAnimation : _autoSolveAnimation;
    if (state && animation) {
        const bool isNew = _animationNew && _animationNew->AutoSolveAnimationEnabled();
        // The tutorial's button comes in at the overlay's anchor when the overlay has one.
        float y = 0;
        if (tutorial) {
            auto* anchor = _tutorialOverlay ? _tutorialOverlay->AutosolveAncor : nullptr;
            y = anchor ? anchor->AnchoredPosition().y : RectOf(*_tutorialAutoSolveButton).AnchoredPosition().y;
        }
        animation->Show(withStartAnimation, isNew, tutorial, y);
    } else if (tutorial) {
        SetAutosolveTutorialButtonActive(state);
    } else {
        SetAutosolveButtonActive(state);
    }
    // The sound belongs to the offer, so taking the offer away is silent even when playSound is
    // true.
    if (state && playSound) PlaySound(SoundType::AutoSolveReached);
    // In the new loop the bar and the offer take turns: the bar goes when the button comes and
    // returns when the offer is withdrawn.
    if (services.NewLoopOn && _bottomButtons) _bottomButtons->SetActive(!state);
}

// Runs for a tap on either button and for a restored game whose auto-solve was under way. The
// buttons go before the table starts, so a second tap finds nothing to press.
void GameScreenVc::OnAutoSolveClick() {
    PlaySound(SoundType::ButtonClick);
    SetAutosolveButtonActive(false);
    SetAutosolveTutorialButtonActive(false);
    if (services.Table) services.Table->AutoSolve();
}

void GameScreenVc::OnBackClick() {
    PlaySound(SoundType::ButtonClick);
    SendScreenActionEvent(services.BackActionName);
    // Done before leaving, so further taps have no links to follow, and OnEscape stops at its
    // IsSubscribed check.
    Unsubscribe();
    if (hooks.GoToMenu)
        hooks.GoToMenu(ScreenIdDefault);
    else
        Log("back: leaving for the menu is not bound");
}

void GameScreenVc::OnSettingsClick() {
    PlaySound(SoundType::ButtonClick);
    // Set before the hook runs, so the window that opens can already read where it was opened
    // from.
    _menu.SetCurrentUIPlacement(ScreenId());
    if (hooks.OpenSettings) {
        hooks.OpenSettings(ScreenId());
        // On phones the settings screen covers the game with its own light background.
        if (!services.IsTablet) SetStatusBar(services.StatusBar, Quillfern::Core::StatusBarStyle::Dark);
    } else {
        Log("settings: the settings screen is not bound");
    }
    SendScreenActionEvent("settings");
}

void GameScreenVc::OnCustomizeClick() {
    PlaySound(SoundType::ButtonClick);
    _menu.SetCurrentUIPlacement(ScreenId());
    SendScreenActionEvent("customization_screen");
    if (hooks.OpenCustomization)
        hooks.OpenCustomization(ScreenId());
    else
        Log("customize: the customization window is not bound");
}

// The back key is ignored while the window does not take input, while auto-solve runs and once the
// window has unsubscribed. The order of the checks matters below: a popup goes before the
// tutorial, and the tutorial before leaving for the menu.
void GameScreenVc::OnEscape() {
    if (_canvasGroup && !_canvasGroup->blocksRaycasts) return;
    if (services.Game && services.Game->IsAutoSolveStarted) return;
    if (!IsSubscribed()) return;
    // Something on top may use the key for itself, for example to close; a true answer ends the
    // handling here.
    if (hooks.BackKeyTaken && hooks.BackKeyTaken()) return;
    // In the tutorial the key asks to skip it and does not lead to the menu, even when no skip is
    // bound.
    if (services.Game && services.Game->GameMode == Core::GameMode::Tutorial) {
        if (hooks.SkipTutorial)
            hooks.SkipTutorial();
        else
            Log("back: the tutorial's skip is not bound");
        return;
    }
    SendScreenActionEvent(services.BackActionName);
    if (hooks.GoToMenu)
        hooks.GoToMenu(ScreenIdDefault);
    else
        Log("back: leaving for the menu is not bound");
}

}  // namespace Harrowdeck::GameScreen
