/*
 * Fills, shows and leaves the two screens that end a high-score game. The shared base keeps the
 * verdict, the screen id, the sound, the analytics and the buttons. In both screens OnInit finds
 * the parts by name, Open takes the settings and writes the result, and ShowLogic and the
 * animations bring the window in. The verdict must be set before the sound or the shown event,
 * since both read it. A button leaves through Leave, then Hide, then a callback from the settings.
 * The older screen picks one of two layouts in OnInit and keeps it, and most of its later methods
 * branch on that choice.
 */
#include "game/menus/win/endless_mode_win_screen_vc.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/win/endless_mode_win_screen_animation.h"
#include "game/menus/win/localized_label.h"
#include "game/menus/win/nhs_win_screen_animation.h"
#include "game/menus/win/win_screen_decor.h"
#include "game/menus/win/win_screen_scroll.h"
#include "game/save/services/audio_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_score_provider.h"
#include "game/table/widgets/numbers_formatter.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Menus {

using Quillfern::UI::QuillScreenOrientation;
using Session::HighScorePeriod;

namespace {

std::string Formatted(std::int32_t value) {
    return Widgets::NumbersFormatter::GetFormattedNumber(value);
}

}  // namespace

// ---- records table --------------------------------------------------------

void NHSStats::Awake() {
    // The cells are walked by reference, so a rebound pointer lands in the table itself and not in
    // a copy.
    for (auto& cell : _cells) {
        Engine::RebindPart(*this, cell.score);
        Engine::RebindPart(*this, cell.diff);
        Engine::RebindPart(*this, cell.diffPanel);
    }
}

// Without a provider a record reads as 0, so SetScores then shows the whole total as the
// difference.
std::int32_t NHSStats::GetPeriodScore(HighScorePeriod period) const {
    return _highScoreProvider ? _highScoreProvider->Record().GetCachedHighScoreForPeriod(period) : 0;
}

// With a total of 900 against a record of 800 the cell shows 900 and a difference of 100. With a
// total of 500 it shows 800; the difference of -300 is still written, but its panel is off. A tie
// gives 0 and keeps the panel off too.
void NHSStats::SetScores(std::int32_t totalScore) {
    for (const auto& cell : _cells) {
        const std::int32_t record = GetPeriodScore(cell.period);
        if (cell.score) cell.score->SetText(Formatted(std::max(totalScore, record)));
        if (cell.diffPanel) cell.diffPanel->SetActive(totalScore - record > 0);
        if (cell.diff) cell.diff->SetText(Formatted(totalScore - record));
    }
}

// ---- both high-score screens ----------------------------------------------

void HighScoreWinScreenBase::OnInit() {
    WinScreenVcBase::OnInit();
    // The provider may be null; the methods that read it then work with a score and a record of 0.
    _provider = _win->HighScores;
    _topGradient = Engine::FindPart<Engine::UI::Image>(*this, "TopGradient");
}

float HighScoreWinScreenBase::RaysScale() const {
    if (IsTablet())
        return _manager && _manager->Orientation() == QuillScreenOrientation::Portrait ? RaysScaleTabletPortrait
                                                                                       : RaysScaleTabletLandscape;
    return _aspectRatio > 0.56f ? RaysScalePhone : RaysScalePhoneLong;
}

std::string HighScoreWinScreenBase::DealText() const {
    return WithFirstArgument(LocalizedLabel::TextOf(_services.localization.get(), DealKey),
                             std::to_string(_settings.LevelNumber));
}

void HighScoreWinScreenBase::PrepareScrolledLayout() {
    ResizeGameView();
    ApplySpacings();
    if (_topGradient) {
        // Only the alpha changes, so the gradient keeps its own tint while it is invisible.
        auto color = _topGradient->GetColor();
        color.a = 0;
        _topGradient->SetColor(color);
    }
}

// The only place that writes the verdict and the screen id, which keeps the two in step. Until it
// runs, ScreenId gives the id passed to the constructor, so an event sent earlier would carry that
// one.
void HighScoreWinScreenBase::SetBeaten(bool beaten) {
    _highscoreBeaten = beaten;
    _screen = beaten ? "new_highscore" : "no_highscore";
}

void HighScoreWinScreenBase::PlayResultSound() const {
    if (_services.audio)
        _services.audio->PlaySound(_highscoreBeaten ? Core::Data::SoundType::WinScreenHighscore
                                                    : Core::Data::SoundType::WinScreenNoHighscore);
}

// Both buttons pass through here before they hide the window. Unsubscribing last drops the button
// links, so a second click cannot start another way out while the window is hiding.
void HighScoreWinScreenBase::Leave(const std::string& action) {
    SendWinScreenActionEvent(action);
    _services.Click();
    SetCurrentPlacement();
    Unsubscribe();
}

void HighScoreWinScreenBase::OnNewGameButtonClick() {
    // A click during an animation is dropped, not kept for later.
    if (_animating) return;
    Leave("new_game");
    Hide(false, false, nullptr);
    if (_settings.StartNewHighScore)
        _settings.StartNewHighScore(_highscoreBeaten ? "new_highscore_screen" : "no_highscore_screen");
}

void HighScoreWinScreenBase::OnMainButtonClick() {
    if (_animating) return;
    Leave("main_screen");
    // The menu's first window is chosen before the hide and before GoToMenu, so the choice is in
    // place when the menu is asked for.
    SetDefaultScreenType();
    Hide(false, false, nullptr);
    if (_settings.GoToMenu) _settings.GoToMenu();
}

void HighScoreWinScreenBase::SetDefaultScreenType() {
    // The menu opens on its main window.
    if (_settings.SetMenuFirstWindow) _settings.SetMenuFirstWindow(0);
}

void HighScoreWinScreenBase::SendWinScreenShownEvent() {
    if (_services.analytics)
        _services.analytics->SendWinScreenShown(_provider ? _provider->TotalScore() : 0, Core::GameMode::HighScore,
                                                _screen);
}

void HighScoreWinScreenBase::SendWinScreenActionEvent(const std::string& action) {
    // The scroll flag comes from the derived screen: the NHS one sends 1 once its target rect is
    // shown, the older one sends 0 each time.
    if (_services.analytics)
        _services.analytics->SendWinScreenAction(action, Core::GameMode::HighScore, _screen,
                                                 BestScoreScrolled() ? 1 : 0, 0);
}

// ---- the screen the game opens --------------------------------------------

const char* EndlessModeWinScreenVcNHS::TitleKey(HighScorePeriod period) {
    switch (period) {
        case HighScorePeriod::Day:
            return "win_screen_title_best_score_today";
        case HighScorePeriod::Week:
            return "win_screen_title_best_score_week";
        case HighScorePeriod::Month:
            return "win_screen_title_best_score_month";
        case HighScorePeriod::AllTime:
            return "win_screen_title_best_score_all_time";
    }
    // Reached only with a value outside the four named periods; Fill starts from the same key when
    // no record is beaten.
    return GameCompletedKey;
}

void EndlessModeWinScreenVcNHS::OnInit() {
    HighScoreWinScreenBase::OnInit();
    _dealText = Engine::FindPart<Engine::UI::Text>(*this, "DealText");
    _scoreText = Engine::FindPart<Engine::UI::Text>(*this, "ScoreText");
    _recordText = Engine::FindPart<Engine::UI::Text>(*this, "RecordText");
    _highscoreIcon = Engine::FindPartObject(*this, "HighscoreIcon");
    _rays = Engine::FindPartObject(*this, "Rays");
    // ScrollTargetName returns this same object name, so renaming the object in the template
    // affects both the table and the reported scroll.
    _stats = Engine::FindPart<NHSStats>(*this, "Stats");
}

void EndlessModeWinScreenVcNHS::Open(const WinScreenSettings& settings) {
    // The base goes first because Fill reads the settings it was given.
    WinScreenVcBase::Open(settings);
    Fill();
}

void EndlessModeWinScreenVcNHS::Fill() {
    ApplyLanguageDirection();
    // Validation comes before the first read, so the title loop and the table below see the
    // records in the same state.
    if (_provider) _provider->Record().ValidateHighscores();
    const std::int32_t total = _provider ? _provider->TotalScore() : 0;
    if (_dealText) _dealText->SetText(DealText());
    std::string titleKey = GameCompletedKey;
    bool beaten = false;
    // A total of 0 never counts as a record. Without this test a player with empty records would
    // see one beaten by a game that scored nothing.
    if (_provider && total >= 1) {
        for (HighScorePeriod period : _provider->Record().Periods) {
            // The first match in the order of Periods decides the title, so that order is what
            // ranks the periods. A cached record of 0 counts as beaten, which covers a period that
            // has no score yet.
            if (_provider->IsHighScoreBeaten(period) || _provider->Record().GetCachedHighScoreForPeriod(period) == 0) {
                beaten = true;
                titleKey = TitleKey(period);
                break;
            }
        }
    }
    SetBeaten(beaten);
    if (_highscoreIcon) _highscoreIcon->SetActive(beaten);
    if (_rays) {
        _rays->SetActive(beaten);
        const float scale = RaysScale();
        _rays->GetTransform().SetLocalScale({scale, scale, 1});
    }
    if (_scoreText) _scoreText->SetText(Formatted(total));
    if (_recordText) _recordText->SetText(LocalizedLabel::TextOf(_services.localization.get(), titleKey));
    if (_gameView) _gameView->texture = _settings.Picture;
    PrepareScrolledLayout();
    SendWinScreenShownEvent();
    if (_stats) {
        // The table needs the provider before SetScores; otherwise its records read as 0 and the
        // total appears as the difference in each row.
        _stats->Init(_provider.get());
        _stats->SetScores(total);
    }
    PlayResultSound();
}

void EndlessModeWinScreenVcNHS::ShowLogic(Quillfern::UI::Callback onComplete) {
    ShowTournamentsWidget(0);
    WinScreenVcBase::ShowLogic(std::move(onComplete));
}

void EndlessModeWinScreenVcNHS::OnPlayParticles() {
    // The flag goes up before the particles start and nothing here lowers it, so repeated fly-in
    // frames start them once for the life of the screen.
    if (_particlesRequested) return;
    _particlesRequested = true;
    RunParticles();
}

void EndlessModeWinScreenVcNHS::HideLogic(Quillfern::UI::Callback onComplete) {
    if (_provider) _provider->Record().ValidateHighscores();
    WinScreenVcBase::HideLogic(std::move(onComplete));
}

void EndlessModeWinScreenVcNHS::OnSubscribe() {
    _links.Add(_newGameButton, [this] { OnNewGameButtonClick(); });
    _links.Add(_mainButton, [this] { OnMainButtonClick(); });
    AddAppStateListener();
    // An empty function, not null: an escape press reaches a handler that does nothing, so the
    // player leaves by the buttons. OnUnsubscribe puts null back.
    if (_manager) _manager->SetOnEscape([] {});
    SubscribeTournaments();
}

void EndlessModeWinScreenVcNHS::OnUnsubscribe() {
    if (_manager) _manager->SetOnEscape(nullptr);
    _links.Clear();
    RemoveAppStateListener();
    UnsubscribeTournaments();
}

void EndlessModeWinScreenVcNHS::OnDestroyed() {
    // Drops this view's hold on the table's picture before the base tears the window down.
    if (_gameView) _gameView->texture.reset();
    WinScreenVcBase::OnDestroyed();
}

// ---- the older screen -----------------------------------------------------

void EndlessModeWinScreenVc::OnInit() {
    HighScoreWinScreenBase::OnInit();
    // These names can occur in both layouts, so all matches are collected and later filled alike.
    // Whichever root is active then shows the right content without a further check.
    _newGameButtons = Engine::FindParts<Engine::UI::Button>(*this, "NewGameButton");
    _mainButtons = Engine::FindParts<Engine::UI::Button>(*this, "MainButton");
    _gameViews = Engine::FindParts<Engine::UI::RawImage>(*this, "GameView");
    _dealTexts = Engine::FindParts<Engine::UI::Text>(*this, "DealText");
    _scoreTexts = Engine::FindParts<Engine::UI::Text>(*this, "ScoreText");
    _recordTexts = Engine::FindParts<Engine::UI::Text>(*this, "RecordText");
    for (auto* rect : Engine::FindParts<Engine::UI::RectTransform>(*this, "HighscoreIcon"))
        _highscoreIcons.push_back(&rect->GetGameObject());
    for (auto* rect : Engine::FindParts<Engine::UI::RectTransform>(*this, "Rays"))
        _rays.push_back(&rect->GetGameObject());
    _widgetsRoot = Engine::FindPartObject(*this, "WinLayer");
    _defaultRoot = Engine::FindPartObject(*this, "DefaultRoot");
    _gameViewFake = Engine::FindPart<Engine::UI::RectTransform>(*this, "DefaultGameViewFake");
    _gameViewRoot = Engine::FindPart<Engine::UI::RectTransform>(*this, "GameViewRoot");
    _middleNode = Engine::FindPart<Engine::UI::RectTransform>(*this, "MiddleNode");
    _defaultShadow = Engine::FindPart<Engine::UI::RectTransform>(*this, "DefaultShadow");
    // The top node must stay first: ResizeLayout matches nodes with positions by index and treats
    // index 0 as the top. Either entry may be null.
    _nodes = {Engine::FindPart<Engine::UI::RectTransform>(*this, "TopNode"),
              Engine::FindPart<Engine::UI::RectTransform>(*this, "BottomNode")};
    _transitionAnimationNoWidgets = Engine::FindPart<WinScreenTransitionAnimation>(*this, "DefaultRoot");
    _nodeAnimation = Engine::FindPart<EndlessModeWinScreenAnimation>(*this, "DefaultRoot");
    // Runs after the lookups, because it switches the two roots and may put the transition found
    // above in place of the base's.
    SetIsWidgets();
}

// Decides the layout once. OnSubscribe, ShowLogic, PlayAnimations and the orientation handler rely
// on the answer not changing later, for example so that the tournaments are unsubscribed exactly
// when they were subscribed.
void EndlessModeWinScreenVc::SetIsWidgets() {
    _isWidgets = _tournaments.HasActiveAndVisibleTournament();
    SetWidgetsActive(_isWidgets);
    if (_isWidgets) return;
    // The entrance of the layout without widgets: its own transition and node animation; the
    // scrolled layout's fly-in and reveal stay out.
    if (_transitionAnimationNoWidgets) _transitionAnimation = _transitionAnimationNoWidgets;
    if (_animation && _animation->_gameViewFake) _animation->_gameViewFake->GetGameObject().SetActive(false);
    _animation = nullptr;
    _scrollAnimation = nullptr;
}

void EndlessModeWinScreenVc::SetWidgetsActive(bool active) {
    if (_widgetsRoot) _widgetsRoot->SetActive(active);
    if (_defaultRoot) _defaultRoot->SetActive(!active);
}

void EndlessModeWinScreenVc::SetHighscoreIconsActive(bool active) {
    for (auto* icon : _highscoreIcons) icon->SetActive(active);
}

void EndlessModeWinScreenVc::SetRaysActive(bool active) {
    for (auto* rays : _rays) rays->SetActive(active);
}

void EndlessModeWinScreenVc::InitWidgets() {
    PrepareScrolledLayout();
}

void EndlessModeWinScreenVc::Open(const WinScreenSettings& settings) {
    WinScreenVcBase::Open(settings);
    ApplyLanguageDirection();
    for (auto* view : _gameViews) view->texture = _settings.Picture;
    // Only the all-time record matters here, and a tie is enough: 500 against 500 is a new record,
    // 499 is not. Without a provider both numbers are 0, which also counts as beaten.
    const std::int32_t total = _provider ? _provider->TotalScore() : 0;
    const std::int32_t record =
        _provider ? _provider->Record().GetCachedHighScoreForPeriod(HighScorePeriod::AllTime) : 0;
    // No record yet counts as beaten.
    SetBeaten(total >= record);
    SetHighscoreIconsActive(HighscoreBeaten());
    for (auto* text : _scoreTexts) text->SetText(Formatted(total));
    // The language handler doubles as the first fill of the deal and record texts. It picks the
    // record text by the verdict, so it has to follow SetBeaten.
    OnLanguageChange();
    SetRaysActive(HighscoreBeaten());
    PlayResultSound();
    SendWinScreenShownEvent();
    // Opening again asks for the nodes to be set up again, with the new picture, at the next
    // ShowLogic.
    _nodesPrepared = false;
    if (_isWidgets) InitWidgets();
}

// Also runs on its own when the language changes while the screen is subscribed. The score texts
// are not rewritten here.
void EndlessModeWinScreenVc::OnLanguageChange() {
    const std::string deal = DealText();
    for (auto* text : _dealTexts) text->SetText(deal);
    SetRecordText();
}

void EndlessModeWinScreenVc::SetRecordText() {
    const std::string text =
        LocalizedLabel::TextOf(_services.localization.get(), HighscoreBeaten() ? NewRecordKey : ScoreKey);
    for (auto* record : _recordTexts) record->SetText(text);
}

void EndlessModeWinScreenVc::InitNoWidgets() {
    if (_gameViewFake) {
        // The picture starts in the middle of the window.
        const auto corners = static_cast<Engine::UI::RectTransform&>(GetTransform()).GetWorldCorners();
        // Corners 0 and 2 are opposite each other, so their average is the centre: (0, 0) and
        // (400, 800) give (200, 400). The depth stays as it was.
        const auto at = _gameViewFake->Position();
        _gameViewFake->SetPosition({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, at.z});
        _gameViewFake->GetGameObject().SetActive(_settings.Picture != nullptr);
    }
    // The final positions are handed over as a function, not as values, so a tween started after a
    // rotation can ask for the places of the new orientation.
    if (_nodeAnimation) _nodeAnimation->Initialize([this] { return GetFinalPositions(); }, IsTablet());
    if (IsTablet() && _manager) ResizeLayout(_manager->Orientation());
    SetRaysScale();
}

// On a tablet the entry for the current orientation wins. If there is none, or it has fewer than
// two positions, the phone values below serve as the fallback.
std::pair<float, float> EndlessModeWinScreenVc::GetFinalPositions() const {
    if (IsTablet()) {
        const auto orientation = _manager ? _manager->Orientation() : QuillScreenOrientation::Portrait;
        for (const auto& settings : _tabletLayoutSettings) {
            if (settings.orientation == orientation && settings.positions.size() >= 2)
                return {settings.positions[0], settings.positions[1]};
        }
    }
    // The same 0.56 limit as in RaysScale, so one phone gets matching node places and rays.
    const auto positions = _aspectRatio > 0.56f ? PhonePositions : PhoneLongPositions;
    return {positions.x, positions.y};
}

void EndlessModeWinScreenVc::ResizeLayout(QuillScreenOrientation orientation) {
    const TabletLayoutSettings* settings = nullptr;
    for (const auto& entry : _tabletLayoutSettings) {
        if (entry.orientation == orientation) {
            settings = &entry;
            break;
        }
    }
    // An orientation without an entry leaves the layout as it stands.
    if (!settings) return;
    const auto* sequence = _nodeAnimation ? &_nodeAnimation->ShowSequence() : nullptr;
    // While the entrance plays, the tweens own the nodes' positions. Writing a position directly
    // would be overwritten by the next tween step, so the loop restarts the tweens instead.
    const bool showing = sequence && *sequence && (*sequence)->IsActive();
    // Stops at the shorter of the two lists, so an entry with one position moves only the top
    // node.
    for (std::size_t i = 0; i < _nodes.size() && i < settings->positions.size(); ++i) {
        auto* node = _nodes[i];
        if (!node) continue;
        if (showing) {
            // A moving node turns toward its new place; one that has not started is left alone.
            const auto& tween = i == 0 ? _nodeAnimation->TopNodeTweener() : _nodeAnimation->BottomNodeTweener();
            if (tween && tween->IsActive()) {
                auto running = *tween;
                // The old tween is killed before its successor starts; otherwise two tweens would
                // pull the same node to different places.
                running.Kill();
                if (i == 0) {
                    _nodeAnimation->StartTopTween();
                } else {
                    _nodeAnimation->StartBottomTween();
                }
            }
        } else {
            // Only the vertical place comes from the settings; the horizontal one is kept.
            node->SetAnchoredPosition({node->AnchoredPosition().x, settings->positions[i]});
        }
    }
    if (_nodeAnimation) _nodeAnimation->SetMiddleNodeSize(settings->middleNodeHeight);
    if (_gameViewRoot) _gameViewRoot->SetSizeDelta({settings->gameViewHeight, settings->gameViewHeight});
    // Follows the size just set on the picture's root: a picture of 100 by 100 gets a shadow of
    // 121.6 by 127.2.
    if (_defaultShadow && _gameViewRoot) {
        const auto root = _gameViewRoot->SizeDelta();
        _defaultShadow->SetSizeDelta({root.x * ShadowMultipliers.x, root.y * ShadowMultipliers.y});
    }
}

void EndlessModeWinScreenVc::SetRaysScale() {
    const float scale = RaysScale();
    for (auto* rays : _rays) rays->GetTransform().SetLocalScale({scale, scale, 1});
}

void EndlessModeWinScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    // Paired with ResumeUpdates in OnDestroyed, so the updates stay paused until the window is
    // gone and not just until it is hidden.
    _services.PauseUpdates();
    if (_isWidgets) ShowTournamentsWidget(0);
    WinScreenVcBase::ShowLogic(std::move(onComplete));
    // The nodes' motion points at this window's own parts once it has woken (the base readies the transition).
    if (_isWidgets || _nodesPrepared || !GetGameObject().ActiveInHierarchy()) return;
    // Marked only once the window is active, so a ShowLogic call that came too early leaves the
    // set-up to a later one.
    _nodesPrepared = true;
    InitNoWidgets();
}

void EndlessModeWinScreenVc::PlayAnimations(std::function<void()> onComplete) {
    if (_isWidgets) {
        // The scrolled layout's entrance; the particles follow every frame of the fly-in.
        WinScreenVcBase::PlayAnimations(std::move(onComplete));
        return;
    }
    // Without widgets the steps are the transition, then the particles for a beaten record, then
    // the nodes. The callback is moved into the lambda because it has to outlive this call.
    auto afterTransition = [this, onComplete = std::move(onComplete)] {
        if (HighscoreBeaten()) RunParticles();
        if (_nodeAnimation) {
            // Zero means no handler has been added yet. The check keeps a second run from adding
            // another, which would try the popups twice.
            if (_nodesToken == 0)
                _nodesToken = _nodeAnimation->OnComplete.Add([this] { OnHighscoreAnimationComplete(); });
            _nodeAnimation->Run();
        } else {
            // With no node animation there is nothing to wait for, so the popups are tried at
            // once.
            OnHighscoreAnimationComplete();
        }
        // The caller is told as soon as the nodes start moving; only the popups wait for them to
        // come to rest.
        if (onComplete) onComplete();
    };
    PlayTransition(std::move(afterTransition));
}

void EndlessModeWinScreenVc::HideLogic(Quillfern::UI::Callback onComplete) {
    WinScreenVcBase::HideLogic([this, onComplete = std::move(onComplete)] {
        // The pictures go only when the hide has finished, so the views do not turn blank while
        // the window is still moving out.
        ReleasePictures();
        if (onComplete) onComplete();
    });
}

void EndlessModeWinScreenVc::ReleasePictures() {
    for (auto* view : _gameViews) view->texture.reset();
}

void EndlessModeWinScreenVc::OnOrientationChanged(QuillScreenOrientation orientation) {
    if (_isWidgets) {
        WinScreenVcBase::OnOrientationChanged(orientation);
        return;
    }
    // Skips the win-screen base, whose handler serves the scrolled layout, and calls the window
    // controller directly.
    AbstractWindowViewController::OnOrientationChanged(orientation);
    if (IsTablet()) ResizeLayout(orientation);
    // On a tablet the rays' scale depends on the orientation, so it is worked out again after each
    // turn.
    SetRaysScale();
}

void EndlessModeWinScreenVc::OnSubscribe() {
    for (auto* button : _newGameButtons) _links.Add(button, [this] { OnNewGameButtonClick(); });
    for (auto* button : _mainButtons) _links.Add(button, [this] { OnMainButtonClick(); });
    AddAppStateListener();
    if (_manager) _manager->SetOnEscape([] {});
    // The check keeps a repeated subscribe from replacing a live subscription; OnUnsubscribe
    // resets it, so the next subscribe takes a new one.
    if (_services.localization && !_languageChange)
        _languageChange = _services.localization->OnLanguageChange().Subscribe([this] { OnLanguageChange(); });
    if (_isWidgets) SubscribeTournaments();
}

void EndlessModeWinScreenVc::OnUnsubscribe() {
    _links.Clear();
    _languageChange.Reset();
    RemoveAppStateListener();
    if (_isWidgets) UnsubscribeTournaments();
}

void EndlessModeWinScreenVc::OnDestroyed() {
    _services.ResumeUpdates();
    // The handler captures this screen, so it must be removed before the screen is gone.
    if (_nodeAnimation && _nodesToken != 0) _nodeAnimation->OnComplete.Remove(_nodesToken);
    _nodesToken = 0;
    // Covers a screen destroyed before its hide finished. After a completed hide the views are
    // already empty and the second reset changes nothing.
    ReleasePictures();
    WinScreenVcBase::OnDestroyed();
}

}  // namespace Harrowdeck::Menus
