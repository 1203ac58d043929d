/*
 * Runs a won game's window from opening to leaving: it finds its parts by name, fills them from
 * the settings, plays an entrance and then chains popups. The base class holds what win screens
 * share, and the classic one adds score texts, buttons and the action sheet. Open stores the
 * settings that later steps read, and ShowLogic readies the motions once per opening.
 * PlayAnimations then runs transition, picture fly-in and row reveal, each starting the next when
 * it ends. An input lock and the `_animating` flag span that chain, and its last step clears both
 * before the popups are tried. Parts found by name may be null, so uses check for that.
 */
#include "game/menus/win/win_screen_vc.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/sheets/action_sheet_vc.h"
#include "game/menus/statistics/statistics_format.h"
#include "game/menus/win/localized_label.h"
#include "game/menus/win/nhs_win_screen_animation.h"
#include "game/menus/win/win_screen_decor.h"
#include "game/menus/win/win_screen_scroll.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/model/stats_controller.h"
#include "game/save/services/audio_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/widgets/numbers_formatter.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/rateus/rate_us_constants.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Quillfern::UI::QuillScreenOrientation;

namespace {

// Names a score type for the exception text of GetModeDescriptionLocalizationKey. The switch has
// no default, so a value outside the listed ones falls through to "Unknown".
const char* ScoreTypeName(Core::ETypeScore type) {
    switch (type) {
        case Core::ETypeScore::Standard:
            return "Standard";
        case Core::ETypeScore::Vegas:
            return "Vegas";
        case Core::ETypeScore::Prank:
            return "Prank";
        case Core::ETypeScore::HighScore:
            return "HighScore";
        case Core::ETypeScore::Spider:
            return "Spider";
        case Core::ETypeScore::SpiderHighScore:
            return "SpiderHighScore";
    }
    return "Unknown";
}

}  // namespace

// Does nothing for a window whose transform is not a RectTransform.
void StretchOverParent(const Engine::Component& window) {
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&window.GetTransform())) rect->StretchToParent();
}

// ---- base -----------------------------------------------------------------

void WinScreenVcBase::OnInit() {
    // Made at the rectangle's size: from now on it follows the rectangle.
    StretchOverParent(*this);
    // The bundle comes first because the services, coins, tournaments and rate prompt below are
    // all taken from it.
    _win = HandedDown<WinScreenServices>(*this);
    _services = _win->Menu;
    _nhsShadow = Engine::FindPart<NHSShadow>(*this, "Shadow");
    _spacingElements = Engine::FindParts<SpacingElement>(*this, "Spacing");
    _scrollRect = Engine::FindPart<Engine::UI::RectTransform>(*this, "Scroll");
    _targetScrollRect = Engine::FindPart<Engine::UI::RectTransform>(*this, ScrollTargetName());
    _newGameButton = Engine::FindPart<Engine::UI::Button>(*this, "NewGameButton");
    _mainButton = Engine::FindPart<Engine::UI::Button>(*this, "MainButton");
    _gameViewBorder = Engine::FindPart<GameViewBorder>(*this, "GameViewBorder");
    _gameView = Engine::FindPart<Engine::UI::RawImage>(*this, "GameView");
    _gameViewTransform = Engine::FindPart<Engine::UI::RectTransform>(*this, "GameViewBorder");
    _dragHandler = Engine::FindPart<WinScreenScrollDragHandler>(*this, "Scroll");
    auto& self = GetGameObject();
    // These are borrowed pointers: the game object owns the components. One that the object lacks
    // stays null, and the entrance then skips that motion.
    _transitionAnimation = self.GetComponent<WinScreenTransitionAnimation>().get();
    _animation = self.GetComponent<NHSWinScreenAnimation>().get();
    _scrollAnimation = self.GetComponent<WinScreenScrollAnimation>().get();
    _scrollHandler = self.GetComponent<NHSScrollHandler>().get();
    _winScreenBackground = self.GetComponent<WinScreenBackground>().get();
    // A copy keeps the template's content pointer: the scroll view scrolls this window's content.
    if (auto* scroll = Engine::FindPart<Engine::UI::ScrollRect>(*this, "Scroll")) {
        // The cast shares ownership with the transform's own shared pointer, so the scroll view
        // keeps its content alive instead of holding a bare address.
        if (auto* content = Engine::FindPart<Engine::UI::RectTransform>(*this, "Content"))
            scroll->content = std::static_pointer_cast<Engine::UI::RectTransform>(content->shared_from_this());
    }
    if (_nhsShadow) _nhsShadow->Init(*this);
    _coins.Init(*this, *_win);
    _tournaments.Init(*this, _win->Tournaments);
    _particles.Init(*this);
    _rateUs = std::make_unique<RateUsShowController>(_win->RatePrompt, _manager);
    const float height = static_cast<float>(Engine::Screen::Height());
    // Measured once here; a turn of the device reaches the spacings as the separate orientation
    // argument of ApplySpacings. A height of 0 gives a ratio of 1 rather than a division by zero.
    _aspectRatio = height > 0 ? static_cast<float>(Engine::Screen::Width()) / height : 1;
    if (_dragHandler) _dragHandler->Init(*this);
    for (const auto& mirror : GetGameObject().GetComponentsInChildren<RtlMirror>(Engine::IncludeInactive::Yes)) {
        // The cast is unchecked, so a part marked with RtlMirror must sit on a RectTransform. Its
        // x is recorded before any direction is applied, which makes it the left-to-right value
        // that ApplyDirection starts from.
        auto& rect = static_cast<Engine::UI::RectTransform&>(mirror->GetTransform());
        _mirrored.emplace_back(&rect, rect.AnchoredPosition().x);
    }
}

// Open must have run first, since the mode and the coin shop callback come from its settings. The
// base call comes before the activity test because a window still inactive in the hierarchy cannot
// be readied; it then returns with `_entrancePrepared` unset, so a later show tries again. Showing
// the window twice for one opening readies it once.
void WinScreenVcBase::ShowLogic(Quillfern::UI::Callback onComplete) {
    if (_tournaments.HasActiveAndVisibleTournament()) SetCurrentPlacement();
    _coins.Show(Mode(), _services, _settings.OpenCoinShop);
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    if (!GetGameObject().ActiveInHierarchy() || _entrancePrepared) return;
    // The window's motions point at its own parts once it has woken: they are readied for this
    // opening's entrance here, and the layout is measured.
    _entrancePrepared = true;
    if (_transitionAnimation) _transitionAnimation->Init({});
    PrepareScrollAnimation();
    InitFlyIn();
    if (_winScreenBackground) _winScreenBackground->Init();
    StartRoutine(CheckScrollAtEndOfFrame());
}

// Waits for the end of the frame so that the scroll check sees the rows after this frame's layout,
// not before it.
Engine::Routine WinScreenVcBase::CheckScrollAtEndOfFrame() {
    co_await Engine::Wait::EndOfFrame();
    if (_scrollHandler) _scrollHandler->CheckScroll();
}

// Applies the one side from GameViewHeight to the frame, then to the slot around it, and lets the
// shadow and border follow. Calling it again with the same side leaves the slot and rows where
// they are.
void WinScreenVcBase::ResizeGameView() {
    const float side = GameViewHeight();
    if (_gameViewTransform) _gameViewTransform->SetSizeDelta({side, side});
    FitPictureSlot(side);
    if (_nhsShadow) _nhsShadow->SetSize();
    if (_gameViewBorder) _gameViewBorder->SetSize(GameViewBorder::DefaultBorderSize);
}

// Works on the frame's parent (the slot) and grandparent (the scrolled content), and stops if
// either is not a RectTransform. A slot 300 high with a side of 210 gives a shrink of 90: rows
// below rise by 90 and the content loses 90 of its height. A larger side makes the shrink negative
// and everything moves the other way.
void WinScreenVcBase::FitPictureSlot(float side) {
    auto* slot = _gameViewTransform ? dynamic_cast<Engine::UI::RectTransform*>(_gameViewTransform->Parent()) : nullptr;
    auto* content = slot ? dynamic_cast<Engine::UI::RectTransform*>(slot->Parent()) : nullptr;
    if (!content) return;
    const auto size = slot->SizeDelta();
    const float shrink = size.y - side;
    // The slot's own height is the record of what was already applied, so a repeated call does not
    // move the rows a second time.
    if (shrink == 0) return;
    // The slot keeps its top edge; the rows under it follow its lower edge, and the content ends with them.
    const auto at = slot->AnchoredPosition();
    // The slot's old position decides which rows lie under it, so the slot itself must move only
    // after this loop. Rows level with it or above it stay put.
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        auto* row = dynamic_cast<Engine::UI::RectTransform*>(&content->GetChild(i));
        if (!row || row == slot || row->AnchoredPosition().y >= at.y) continue;
        row->SetAnchoredPosition({row->AnchoredPosition().x, row->AnchoredPosition().y + shrink});
    }
    // Half the shrink holds the top edge of a slot with a centred pivot. At y -200 and 300 high
    // its top is -50; with a side of 210 it moves to -155, and -155 + 105 is again -50.
    slot->SetAnchoredPosition({at.x, at.y + shrink / 2});
    slot->SetSizeDelta({side, side});
    // The light behind the picture keeps its size to the picture's.
    if (auto* rays = Engine::FindPart<Engine::UI::RectTransform>(*slot, "Rays")) {
        // Scaled by the old slot height saved in `size`, as the slot already has its new one. From
        // 300 to 210 the factor is 0.7.
        const auto light = rays->SizeDelta();
        rays->SetSizeDelta(light * (side / size.y));
    }
    content->SetSizeDelta({content->SizeDelta().x, content->SizeDelta().y - shrink});
}

// The side and the spacings read the orientation from the manager, not from the argument, so the
// manager must already report the new one when this is called.
void WinScreenVcBase::OnOrientationChanged(QuillScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    ResizeGameView();
    ApplySpacings();
    if (_winScreenBackground) _winScreenBackground->OnOrientationChanged(orientation);
    if (_scrollHandler) _scrollHandler->OnOrientationChanged(orientation);
}

void WinScreenVcBase::InitFlyIn() {
    if (!_animation) return;
    auto* fake = _animation->_gameViewFake;
    if (!_settings.Picture) {
        // Nothing to fly in: the content comes in with the transition.
        if (fake) fake->GetGameObject().SetActive(false);
        if (_transitionAnimation) _transitionAnimation->_gameViewFakeCanvasGroup = nullptr;
        return;
    }
    if (fake) fake->GetGameObject().SetActive(true);
    // The picture starts in the middle of the window.
    auto& window = static_cast<Engine::UI::RectTransform&>(GetTransform());
    const auto corners = window.GetWorldCorners();
    // Centre and half extents, taken from the bottom-left and top-right corners. Corners (0, 0)
    // and (1080, 1920) give a centre of (540, 960) and extents of (540, 960).
    const ViewBounds view{{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2},
                          {(corners[2].x - corners[0].x) / 2, (corners[2].y - corners[0].y) / 2}};
    _animation->Init(_settings.Picture, window.GetRect().height, view, *this, _gameViewTransform, nullptr, {});
}

// Each stage starts the next through a callback: transition, fly-in, OnNHSAnimationFinished, row
// reveal, OnScrollAnimationComplete. The lock is taken before the first stage and released in the
// last, so a new stage has to pass control on or the buttons stay blocked. The rows are put at
// their start before the transition, or they would be seen in their final places first.
void WinScreenVcBase::PlayAnimations(std::function<void()> onComplete) {
    TakeAnimationLock();
    PrepareScrollAnimation();
    auto afterTransition = [this, onComplete = std::move(onComplete)] {
        if (_animation && _settings.Picture) {
            // Both handlers are added before Play so that a signal raised during the call is not
            // missed. Their tokens are kept for removal when the fly-in ends; otherwise a second
            // entrance would run them twice.
            _finishedToken = _animation->Finished.Add([this] { OnNHSAnimationFinished(); });
            _particleToken = _animation->PlayParticle.Add([this] { OnFlyInParticle(); });
            _animation->Play();
        } else {
            // Nothing flies in: the particles start with the content.
            RunParticles();
            // Joins the normal path: both tokens are 0, so nothing is removed and the row reveal
            // starts.
            OnNHSAnimationFinished();
        }
        if (onComplete) onComplete();
    };
    PlayTransition(std::move(afterTransition));
}

// Taking it twice keeps the first lock, so one release is enough. Without a locker instance there
// is no lock, and the flag alone makes the button handlers return early.
void WinScreenVcBase::TakeAnimationLock() {
    _animating = true;
    if (_animationLock) return;
    if (auto* locker = Core::InputLocker::Instance()) _animationLock = locker->LockInput(false);
}

// May be called with no lock held, as happens when the window is destroyed after its entrance has
// ended.
void WinScreenVcBase::ReleaseAnimationLock() {
    _animating = false;
    if (!_animationLock) return;
    _animationLock->Unlock();
    _animationLock.reset();
}

// Both ShowLogic and PlayAnimations call this, and whichever comes first does the work. Open
// clears the flag for the next opening.
void WinScreenVcBase::PrepareScrollAnimation() {
    if (_scrollPrepared || !_scrollAnimation) return;
    _scrollPrepared = true;
    _scrollAnimation->Initialize({});
}

void WinScreenVcBase::PlayTransition(std::function<void()> then) {
    if (_transitionAnimation) {
        _transitionAnimation->Play(false, std::move(then));
    } else if (then) {
        then();
    }
}

// Zero means that no handler is registered, so the tokens are reset to keep a later call from
// removing an old one.
void WinScreenVcBase::OnNHSAnimationFinished() {
    if (_animation && _finishedToken != 0) _animation->Finished.Remove(_finishedToken);
    if (_animation && _particleToken != 0) _animation->PlayParticle.Remove(_particleToken);
    _finishedToken = 0;
    _particleToken = 0;
    PlayScrollAnimations(false);
}

void WinScreenVcBase::PlayScrollAnimations(bool instant) {
    if (!_scrollAnimation) {
        OnScrollAnimationComplete();
        return;
    }
    // The token is stored before Play, since an instant reveal may complete inside that call and
    // the handler needs the token to remove itself.
    _scrollToken = _scrollAnimation->OnComplete.Add([this] { OnScrollAnimationComplete(); });
    _scrollAnimation->Play(instant);
}

void WinScreenVcBase::OnScrollAnimationComplete() {
    if (_scrollAnimation && _scrollToken != 0) _scrollAnimation->OnComplete.Remove(_scrollToken);
    _scrollToken = 0;
    // Touches are given back before the popups are chained, so a popup does not open under the
    // entrance's lock.
    ReleaseAnimationLock();
    OnEntranceFinished();
}

// The settings are stored first because Mode reads the game from them. Clearing the two flags lets
// the next ShowLogic ready the motions again.
void WinScreenVcBase::Open(const WinScreenSettings& settings) {
    _settings = settings;
    _entrancePrepared = false;
    _scrollPrepared = false;
    _tournaments.SetMode(Mode());
    _coins.CompletePendingPurchases();
}

// Falls back to Random when the settings carry no game, so the coins and tournaments still get a
// mode.
Core::GameMode WinScreenVcBase::Mode() const {
    return _settings.Game ? _settings.Game->GameMode : Core::GameMode::Random;
}

// Without a manager IsTablet is false and the phone side of 210 is used. Any tablet orientation
// other than Portrait takes the landscape side.
float WinScreenVcBase::GameViewHeight() const {
    if (!IsTablet()) return PhoneGameViewHeight;
    const bool portrait = _manager && _manager->Orientation() == QuillScreenOrientation::Portrait;
    return portrait ? TabletPortraitGameViewHeight : TabletLandscapeGameViewHeight;
}

Engine::Vector2 WinScreenVcBase::TargetShadowSize() const {
    const float side = GameViewHeight();
    return {side * NHSShadow::WidthMultiplier, side * NHSShadow::HeightMultiplier};
}

void WinScreenVcBase::ApplySpacings() {
    const auto orientation = _manager ? _manager->Orientation() : QuillScreenOrientation::Portrait;
    for (auto* spacing : _spacingElements) {
        if (spacing) spacing->ApplyHeight(_aspectRatio, IsTablet(), orientation);
    }
}

// The box is rebuilt from its corners as left, bottom, width and height. With left 0 and width
// 100, a corner at x 0 counts as inside and one at x 100 as outside. One outside corner ends the
// test and leaves the flag as it was.
void WinScreenVcBase::SetTargetRectShown() {
    if (!_scrollRect || !_targetScrollRect) return;
    // Corners run bottom-left, top-left, top-right, bottom-right.
    const auto box = _scrollRect->GetWorldCorners();
    const float left = box[0].x, bottom = box[0].y;
    const float width = std::fabs(box[2].x - box[0].x), height = std::fabs(box[1].y - box[0].y);
    for (const auto& corner : _targetScrollRect->GetWorldCorners()) {
        if (corner.x < left || corner.x >= left + width || corner.y < bottom || corner.y >= bottom + height) return;
    }
    _isTargetRectShown = true;
}

bool WinScreenVcBase::IsRateDialog(const Quillfern::UI::IWindowController& window) {
    return Quillfern::RateUs::Constants::IsRatePromptScreenId(window.ScreenId());
}

// With coins on, readiness and the tournament popup wait for the coins popup's callback; with
// coins off they follow at once. This keeps the popups one after another.
void WinScreenVcBase::TryShowPopups() {
    auto* top = _manager ? _manager->GetTop() : nullptr;
    if (top && IsRateDialog(*top)) {
        WaitForRateUsClosed([this] { TryShowTournamentsFinishPopupAfterRateUs(); });
        return;
    }
    if (_coins.Enabled()) {
        ShowCoinsPopup([this] {
            OnScreenReady();
            _tournaments.ShowPendingPopUp();
        });
        return;
    }
    OnScreenReady();
    _tournaments.ShowPendingPopUp();
}

// Runs once. It needs a manager, which TryShowPopups has already proved by finding a window on
// top.
void WinScreenVcBase::WaitForRateUsClosed(std::function<void()> then) {
    _windowClosed = _manager->WindowClosed().Subscribe([this, then = std::move(then)](auto*) {
        // Whatever window closed first.
        auto next = then;
        // The subscription owns the handler, and with it `then`, so the copy is made before the
        // reset can destroy them. Resetting before the call also lets the next step subscribe
        // anew.
        _windowClosed.Reset();
        if (next) next();
    });
}

void WinScreenVcBase::TryShowTournamentsFinishPopupAfterRateUs() {
    if (_coins.Enabled()) {
        ShowCoinsPopup([this] { _tournaments.ShowPendingPopUp(); });
        return;
    }
    _tournaments.ShowPendingPopUp();
}

void WinScreenVcBase::ShowCoinsPopup(std::function<void()> onAction) {
    _coins.ShowCoinsPopup(Mode(), _services, std::move(onAction));
}

void WinScreenVcBase::SubscribeTournaments() {
    _tournaments.SubscribeTournamentsWidget();
    _tournaments.SubscribeSeeAll([this] { OnSeeAllButtonClicked(); });
}

void WinScreenVcBase::UnsubscribeTournaments() {
    _tournaments.UnsubscribeTournamentsWidget();
    _tournaments.UnsubscribeSeeAll();
}

// The action is reported in both cases, whether or not a tournament changed the menu's first
// window.
void WinScreenVcBase::OnSeeAllButtonClicked() {
    if (_tournaments.HasActiveAndVisibleTournament()) {
        if (_settings.SetMenuFirstWindow) _settings.SetMenuFirstWindow(WinScreenTournaments::TournamentsScreen);
    } else {
        SetDefaultScreenType();
    }
    SendWinScreenActionEvent("see_all");
}

// An existing subscription is kept, so repeated calls do not deliver a state change twice. States
// other than foreground are passed on as false.
void WinScreenVcBase::AddAppStateListener() {
    const auto& app = _win->App;
    if (!app || _appState) return;
    _appState = app->AppStateChanged().Subscribe([this](Quillfern::Native::QuillAppState state) {
        OnAppStateChanged(state == Quillfern::Native::QuillAppState::foreground);
    });
}

// Subscriptions and particles are stopped before the base class tears the window down, since their
// callbacks use this object. The rate prompt controller is checked because it exists only after
// OnInit.
void WinScreenVcBase::OnDestroyed() {
    // A window that goes while its entrance runs gives the touches back.
    ReleaseAnimationLock();
    _particles.Stop();
    _windowClosed.Reset();
    if (_rateUs) _rateUs->Dispose();
    _appState.Reset();
    _coins.Destroy();
    AbstractWindowViewController::OnDestroyed();
}

// ---- classic --------------------------------------------------------------

void WinScreenVc::OnInit() {
    // The base call has to come first: it fills `_win`, which the next line reads.
    WinScreenVcBase::OnInit();
    _stats = _win->Stats;
    _scoreLabel = Engine::FindPart<Engine::UI::Text>(*this, "ScoreLabel");
    _scoreTexts = Engine::FindParts<Engine::UI::Text>(*this, "ScoreText");
    _statsScoreText = Engine::FindPartObject(*this, "StatsScoreText");
    _bestScorePanel = Engine::FindPartObject(*this, "BestScorePanel");
    _bestScoreText = Engine::FindPart<Engine::UI::Text>(*this, "BestScoreText");
    _movesText = Engine::FindPart<Engine::UI::Text>(*this, "MovesText");
    _timeText = Engine::FindPart<Engine::UI::Text>(*this, "TimeText");
    _bestTimeText = Engine::FindPart<Engine::UI::Text>(*this, "BestTimeText");
    _descriptionLabel = Engine::FindPart<Engine::UI::Text>(*this, "DescriptionLabel");
    _scoreIcon = Engine::FindPartObject(*this, "ScoreIcon");
    _bestScoreIcon = Engine::FindPartObject(*this, "BestScoreIcon");
    _actionSheetAnchor = Engine::FindPart<Engine::UI::RectTransform>(*this, "ActionSheetAnchor");
}

void WinScreenVc::Open(const WinScreenSettings& settings) {
    WinScreenVcBase::Open(settings);
    FillGame();
}

// The score type and draw mode must be set before OnLanguageChange, which builds the labels from
// them. With no game the texts keep what they had and no shown event is sent.
void WinScreenVc::FillGame() {
    const Core::GameBase* game = _settings.Game;
    if (game == nullptr) return;
    _playedScoreType = game->ScoreMode;
    _currentDrawMode = game->DrawMode;
    OnLanguageChange();
    SetScoreText(_playedScoreType);
    if (_movesText) _movesText->SetText(std::to_string(game->Stats.MovesCount));
    if (_timeText) _timeText->SetText(BestTimeText(game->Stats.TimeInSeconds));
    if (_bestTimeText) {
        // Without a stats controller the best time is formatted from 0.
        const int best = _stats ? _stats->GetStats(_currentDrawMode).BestTime : 0;
        _bestTimeText->SetText(BestTimeText(best));
    }
    InitGameView();
    ResizeGameView();
    ApplySpacings();
    SendWinScreenShownEvent();
}

void WinScreenVc::SetScoreText(Core::ETypeScore scoreType) {
    if (scoreType == Core::ETypeScore::Prank) {
        SetPrankScoreText();
    } else {
        SetDefaultScoreText();
    }
}

// The best-score text gets the won game's score, not the stored record: outside prank games the
// best-score panel is turned on only when the two are equal.
void WinScreenVc::SetDefaultScoreText() {
    const std::string score =
        Widgets::NumbersFormatter::GetFormattedNumber(_settings.Game ? _settings.Game->Stats.Score : 0);
    SetScoreTexts(score);
    if (_bestScoreText) _bestScoreText->SetText(score);
}

void WinScreenVc::SetPrankScoreText() {
    // A prank game's score reads as its IQ under the "game_iq" label: the same grouped number.
    SetDefaultScoreText();
}

void WinScreenVc::SetScoreTexts(const std::string& text) {
    for (auto* scoreText : _scoreTexts) scoreText->SetText(text);
}

std::string WinScreenVc::GetLocalizedText(const std::string& key) const {
    return LocalizedLabel::TextOf(_services.localization.get(), key);
}

// The high-score types share the standard key. Spider has no case of its own, so it reaches the
// default and throws "No Key for score type Spider".
std::string WinScreenVc::GetModeDescriptionLocalizationKey(Core::ETypeScore scoreType) {
    switch (scoreType) {
        case Core::ETypeScore::Standard:
        case Core::ETypeScore::HighScore:
        case Core::ETypeScore::SpiderHighScore:
            return StandardKey;
        case Core::ETypeScore::Vegas:
            return VegasKey;
        case Core::ETypeScore::Prank:
            return PrankKey;
        default:
            throw std::invalid_argument(std::string("No Key for score type ") + ScoreTypeName(scoreType));
    }
}

// Runs at opening and again on each language change while subscribed, so it rebuilds its labels
// from the stored game rather than from the old texts. The direction is applied before the game
// check, so a window without a game still turns.
void WinScreenVc::OnLanguageChange() {
    ApplyLanguageDirection();
    const Core::GameBase* game = _settings.Game;
    if (game == nullptr) return;
    if (_scoreLabel) {
        if (_playedScoreType == Core::ETypeScore::Prank) {
            _scoreLabel->SetText(GetLocalizedText("game_iq"));
        } else {
            const auto best = _stats ? _stats->GetStats(_currentDrawMode).BestStandardScore : 0;
            // The mark depends on equality with the stored record, so the stats must already
            // include this win for a new record to show. With 4500 stored, a score of 4500 gets
            // the best-score label, also when it only ties an older win, while 4400 gets the plain
            // one.
            const bool isBest = best == game->Stats.Score;
            if (_scoreIcon) _scoreIcon->SetActive(!isBest);
            if (_statsScoreText) _statsScoreText->SetActive(!isBest);
            if (_bestScoreIcon) _bestScoreIcon->SetActive(isBest);
            if (_bestScorePanel) _bestScorePanel->SetActive(isBest);
            _scoreLabel->SetText(GetLocalizedText(isBest ? "game_result_label_newbestscore" : "game_score"));
        }
    }
    // High-score games leave the description as it is, and so never ask for a scoring key here.
    if (game->GameMode == Core::GameMode::HighScore || !_descriptionLabel) return;
    std::string drawMode = Core::ToString(_currentDrawMode);
    // The key is in lower case: a mode name of "Draw1" would give "settings_drawmode_draw1". The
    // unsigned cast is needed because tolower is undefined for negative char values.
    for (auto& c : drawMode) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Scoring and draw mode as a list of two, joined as the language joins a list (", " without texts).
    std::string separator = _services.localization ? _services.localization->GetValueByKey("list_separator") : "";
    if (separator.empty()) separator = ", ";
    _descriptionLabel->SetText(GetLocalizedText(GetModeDescriptionLocalizationKey(_playedScoreType)) + separator +
                               GetLocalizedText("settings_drawmode_" + drawMode));
}

void WinScreenVcBase::ApplyLanguageDirection() {
    ApplyDirection(_services.localization && _services.localization->IsArabic());
}

// Acts only when the direction changes. The alignment swap below is a toggle, so a second run for
// the same direction would undo it.
void WinScreenVcBase::ApplyDirection(bool rightToLeft) {
    if (rightToLeft == _mirroredNow) return;
    _mirroredNow = rightToLeft;
    for (const auto& text : GetGameObject().GetComponentsInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes)) {
        auto settings = text->Settings();
        settings.rightToLeft = rightToLeft;
        text->SetSettings(settings);
    }
    for (auto& [rect, x] : _mirrored) {
        // The x comes from the recorded value, not the current one, so turns do not add up: 40
        // becomes -40 and then 40 again. The y is read live because FitPictureSlot may have moved
        // the row.
        rect->SetAnchoredPosition({rightToLeft ? -x : x, rect->AnchoredPosition().y});
        if (auto text = rect->GetGameObject().GetComponent<Engine::UI::Text>()) {
            auto settings = text->Settings();
            // Centred and other alignments match neither branch and stay as they are.
            if (settings.horizontal == Engine::HorizontalAlignment::Left) {
                settings.horizontal = Engine::HorizontalAlignment::Right;
            } else if (settings.horizontal == Engine::HorizontalAlignment::Right) {
                settings.horizontal = Engine::HorizontalAlignment::Left;
            }
            text->SetSettings(settings);
        }
    }
}

void WinScreenVc::InitGameView() {
    if (_gameView) _gameView->texture = _settings.Picture;
}

// The pause is paired with ResumeUpdates in OnDestroyed, so updates stay paused while the window
// is merely hidden.
void WinScreenVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    _services.PauseUpdates();
    WinScreenVcBase::ShowLogic(std::move(onComplete));
}

void WinScreenVc::OnSubscribe() {
    _links.Add(_newGameButton, [this] { OnNewGameButtonClick(); });
    _links.Add(_mainButton, [this] { OnMainButtonClick(); });
    // The check keeps one language subscription if this runs again before OnUnsubscribe has reset
    // it.
    if (_services.localization && !_languageChange)
        _languageChange = _services.localization->OnLanguageChange().Subscribe([this] { OnLanguageChange(); });
    AddAppStateListener();
    // The back key does nothing on a win screen.
    if (_manager) _manager->SetOnEscape([] {});
}

void WinScreenVc::OnUnsubscribe() {
    // Removes the empty handler set in OnSubscribe, so this window no longer swallows the back
    // key.
    if (_manager) _manager->SetOnEscape(nullptr);
    _links.Clear();
    _languageChange.Reset();
    RemoveAppStateListener();
}

void WinScreenVc::PlayAnimations(std::function<void()> onComplete) {
    if (_services.audio) _services.audio->PlaySound(Core::Data::SoundType::Firework);
    WinScreenVcBase::PlayAnimations(std::move(onComplete));
}

void WinScreenVc::OnNewGameButtonClick() {
    // Needed beside the input lock, which may be absent when there is no locker instance.
    if (_animating) return;
    PlayButtonClickSound();
    SetCurrentPlacement();
    OpenActionSheet();
    SendWinScreenActionEvent("new_game");
}

void WinScreenVc::OpenActionSheet() {
    // The typed Open belongs to the concrete manager, so with another kind of manager no sheet
    // opens.
    auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager);
    if (!windows) return;
    _actionSheet = windows->Open<ActionSheetWinScreenVc, std::string>(ScreenId(), true);
    if (!_actionSheet) return;
    StretchOverParent(*_actionSheet);
    _actionSheet->StartNewRandom = _settings.StartNewRandom;
    _actionSheet->RestartCurrentGame = _settings.RestartCurrentGame;
    _actionSheet->GoToDailyChallenge = _settings.GoToDailyChallenge;
    // The token stays set until the exit button is clicked, so opening the sheet again before that
    // adds no second handler.
    if (_exitToken == 0) _exitToken = _actionSheet->ExitButtonClicked.Add([this] { OnExitButtonClicked(); });
    // Tablets place the sheet at the anchor; on phones it keeps its own position.
    if (IsTablet() && _actionSheetAnchor) _actionSheet->SetPosition(_actionSheetAnchor->Position());
}

void WinScreenVc::OnExitButtonClicked() {
    if (_actionSheet && _exitToken != 0) _actionSheet->ExitButtonClicked.Remove(_exitToken);
    _exitToken = 0;
    Hide(false, false, nullptr);
}

// The way to the menu is called last, after the window has been unsubscribed and hidden. It is
// read from the settings after Hide, so the window must still exist when that call returns.
void WinScreenVc::OnMainButtonClick() {
    if (_animating) return;
    SendWinScreenActionEvent("main_screen");
    PlayButtonClickSound();
    SetCurrentPlacement();
    Unsubscribe();
    Hide(false, false, nullptr);
    if (_settings.GoToMenu) _settings.GoToMenu();
}

void WinScreenVc::OnOrientationChanged(QuillScreenOrientation orientation) {
    // Phones keep their layout when turned.
    if (!IsTablet()) {
        // Calls the common base directly, skipping WinScreenVcBase, whose version would resize the
        // picture and spacings.
        AbstractWindowViewController::OnOrientationChanged(orientation);
        return;
    }
    WinScreenVcBase::OnOrientationChanged(orientation);
    StartRoutine(ReplaceActionSheetNextFrame());
}

// The anchor's position is read only after the frame's end, when the turned layout is in place.
// The sheet is tested again then because it may have closed during the wait.
Engine::Routine WinScreenVc::ReplaceActionSheetNextFrame() {
    if (!_actionSheet || !_actionSheet->IsShown()) co_return;
    co_await Engine::Wait::EndOfFrame();
    if (_actionSheet && _actionSheet->IsShown() && _actionSheetAnchor)
        _actionSheet->SetPosition(_actionSheetAnchor->Position());
}

void WinScreenVc::SendWinScreenShownEvent() {
    if (_services.analytics && _settings.Game)
        _services.analytics->SendWinScreenShown(_settings.Game->Stats.Score, _settings.Game->GameMode, "");
}

void WinScreenVc::SendWinScreenActionEvent(const std::string& action) {
    // The last argument is 1 once the scroll target has been fully in view and 0 before that.
    if (_services.analytics && _settings.Game)
        _services.analytics->SendWinScreenAction(action, _settings.Game->GameMode, "", 0, IsTargetRectShown() ? 1 : 0);
}

void WinScreenVc::OnDestroyed() {
    _services.ResumeUpdates();
    // Drops the view's share of the picture; the settings hold their own until the window object
    // goes.
    if (_gameView) _gameView->texture.reset();
    WinScreenVcBase::OnDestroyed();
}

}  // namespace Harrowdeck::Menus
