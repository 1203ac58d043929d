/*
 * Runs the game screen's bottom bar: which kind a game mode gets, where its buttons sit and what
 * restart, hint and undo do. The base class places the buttons, links their clicks and plays out
 * hints; the default bar gives hints and undos freely, while the high-score bar checks and spends
 * counts first. Init must come before Subscribe, because the click handlers use the window without
 * checking it. Services and hooks may be missing, and the handlers then skip that step or write to
 * the log.
 */
#include "game/screen/bottom_buttons.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/booster_count_providers.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/game_base.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/save/services/audio_manager.h"
#include "game/screen/counted_buttons.h"
#include "game/screen/find_in.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/harrowdeck_local_keys.h"
#include "game/table/controller/game_controller.h"
#include "game/table/hints/visual_hint_controller.h"

namespace Harrowdeck::GameScreen {

using Core::Data::SoundType;
using Scripts::Klondike::Hint::HintModel;
using Scripts::Klondike::Hint::HintType;

namespace {

// The cast is unchecked, so the object must have a RectTransform.
Engine::UI::RectTransform& RectOf(Engine::GameObject& object) {
    return static_cast<Engine::UI::RectTransform&>(object.GetTransform());
}

// Falls back to the bar's own rectangle, so callers can use the result without a null check.
Engine::UI::RectTransform& PartRect(Engine::GameObject& bar, const char* name) {
    auto* part = Engine::FindDescendant(bar.GetTransform(), name);
    return part ? static_cast<Engine::UI::RectTransform&>(*part) : RectOf(bar);
}

}  // namespace

// The shop matters only where a counted bar is chosen. A daily challenge with the new loop on and
// the shop off gets HighScore; with the new loop off it gets Default whatever the shop says.
BottomBarKind ChooseBottomBar(Core::GameMode mode, bool isNewLoopOn, bool isShopEnabled) {
    const BottomBarKind counted = isShopEnabled ? BottomBarKind::HighScoreInApps : BottomBarKind::HighScore;
    switch (mode) {
        case Core::GameMode::Random:
            return BottomBarKind::Default;
        case Core::GameMode::HighScore:
            return counted;
        case Core::GameMode::DailyChallenge:
        case Core::GameMode::LiveOps:
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::Bramble:
        case Core::GameMode::StoryBook:
            return isNewLoopOn ? counted : BottomBarKind::Default;
        default:
            return BottomBarKind::None;
    }
}

// ---- shared by the bars ----

BottomButtonsBase::BottomButtonsBase(std::shared_ptr<Engine::GameObject> bar) : _bar(std::move(bar)) {
    _restart = FindIn<Engine::UI::Button>(*_bar, BottomBarParts::Restart);
    _hint = FindIn<Engine::UI::Button>(*_bar, BottomBarParts::Hint);
    _undo = FindIn<Engine::UI::Button>(*_bar, BottomBarParts::Undo);
    _group = _bar->GetComponent<Engine::UI::CanvasGroup>().get();
}

// The bar object is shared and may live on, so both the clicks and the resize callback, which hold
// this object, are taken off it.
BottomButtonsBase::~BottomButtonsBase() {
    Unsubscribe();
    if (_resized) RectOf(*_bar).DimensionsChanged.Remove(_resized);
}

Engine::UI::RectTransform& BottomButtonsBase::RectTransform() {
    return RectOf(*_bar);
}
Engine::UI::RectTransform& BottomButtonsBase::TopPointAnchor() {
    return PartRect(*_bar, BottomBarParts::TopAnchor);
}
Engine::UI::RectTransform& BottomButtonsBase::OpenCardsAnchor() {
    return PartRect(*_bar, BottomBarParts::OpenCardsAnchor);
}

void BottomButtonsBase::Init(GameScreenVc& window) {
    _window = &window;
    ArrangeButtons();
}

// Added buttons stand to the right of the bar's own, in the order they were added. The pointer is
// kept, so the button must outlive its use here, and it should be added only once, as each entry
// takes its own slot.
void BottomButtonsBase::AddButton(Engine::GameObject& button) {
    _added.push_back(&button);
    ArrangeButtons();
}

void BottomButtonsBase::ArrangeButtons() {
    ArrangeButtons({_restart, _hint, _undo});
}

// Gives each visible button an equal slot of the span and centres it there through its anchors.
// For a 400 wide bar with the full span, four buttons of 90, a side inset of 10 and a gap of 8, a
// share of 100 is less than 110, so the row is tight: shares become 380 / 4 = 95 and the buttons
// 87 wide. Three buttons have 133 each and keep their 90.
void BottomButtonsBase::ArrangeButtons(const std::vector<Engine::UI::Button*>& buttons) {
    std::vector<Engine::GameObject*> shown;
    for (auto* button : buttons) {
        if (button && button->GetGameObject().ActiveSelf()) shown.push_back(&button->GetGameObject());
    }
    for (auto* button : _added) {
        if (button->ActiveSelf()) shown.push_back(button);
    }
    // Also keeps the divisions by count below from dividing by zero.
    if (shown.empty()) return;
    const auto count = static_cast<float>(shown.size());
    const float span = (_spanTo - _spanFrom) * RectOf(*_bar).GetRect().width;
    // Even shares that leave a button less than the side inset to either side are too tight for the
    // badges: the span's ends are then inset and the buttons narrow to keep the gap between them.
    const bool tight = _buttonWidth > 0 && span / count < _buttonWidth + 2 * _sideInset;
    const float inset = tight ? _sideInset : 0;
    const float share = (span - 2 * inset) / count;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float slot = (static_cast<float>(i) + 0.5f) / count;
        const float x = _spanFrom + (_spanTo - _spanFrom) * slot;
        auto& rect = RectOf(*shown[i]);
        rect.SetAnchorMin({x, 0.5f});
        rect.SetAnchorMax({x, 0.5f});
        // The inset moves the outer buttons in, the inner ones in proportion to their distance from the middle.
        rect.SetAnchoredPosition({inset * (1 - 2 * slot), 0});
        // Without a set width the buttons are only moved and keep their own size.
        if (_buttonWidth <= 0) continue;
        // If the share is no bigger than the gap, subtracting would give zero or a negative width,
        // so the full width is kept.
        const float width = tight && share > _gap ? std::min(_buttonWidth, share - _gap) : _buttonWidth;
        rect.SetSizeDelta({width, rect.SizeDelta().y});
    }
}

// Whether the row is tight depends on the bar's width in units, which anchors alone cannot follow,
// so the row is arranged again on each resize. The callback is added once, however often this is
// called.
void BottomButtonsBase::KeepButtonsApart(float sideInset, float gap, float buttonWidth) {
    _sideInset = std::max(0.0f, sideInset);
    _gap = std::max(0.0f, gap);
    _buttonWidth = std::max(0.0f, buttonWidth);
    if (!_resized) _resized = RectOf(*_bar).DimensionsChanged.Add([this] { ArrangeButtons(); });
    ArrangeButtons();
}

// Both ends are fractions of the bar's width. They are held within 0 to 1 and in order: -0.1 and
// 0.9 become 0 and 0.9, while 0.8 and 0.3 become an empty span at 0.8.
void BottomButtonsBase::SetButtonsSpan(float from, float to) {
    _spanFrom = std::clamp(from, 0.0f, 1.0f);
    _spanTo = std::clamp(to, _spanFrom, 1.0f);
    ArrangeButtons();
}

// Does nothing before Init. A second call is ignored, since double links would run each handler
// twice per press.
void BottomButtonsBase::Subscribe() {
    if (_subscribed || !_window) return;
    _subscribed = true;
    _links.Add(_restart, [this] { OnRestartClick(); });
    _links.Add(_hint, [this] { OnHintClick(); });
    _links.Add(_undo, [this] { OnUndoClick(); });
}

void BottomButtonsBase::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    _links.Clear();
}

// Hides the bar through its canvas group and leaves the objects active, so ArrangeButtons still
// counts its buttons. The three values change together, so a hidden bar takes no touches.
void BottomButtonsBase::SetActive(bool active) {
    if (!_group) return;
    _group->alpha = active ? 1.0f : 0.0f;
    _group->interactable = active;
    _group->blocksRaycasts = active;
}

// A bar without a canvas group cannot be hidden by SetActive and so counts as active.
bool BottomButtonsBase::IsActive() const {
    return !_group || _group->interactable;
}

void BottomButtonsBase::OnRestartClick() {
    _window->PlaySound(SoundType::ButtonClick);
    _window->SendScreenActionEvent("restart");
    _window->Menu().SetCurrentUIPlacement(GameScreenVc::ScreenIdDefault);
    if (_window->Hooks().OpenRestartPopup)
        _window->Hooks().OpenRestartPopup("restart");
    else
        _window->Log("restart: the restart popup is not bound");
}

HintModel BottomButtonsBase::GetHint() const {
    auto* hints = _window->Services().Hints;
    return hints ? hints->GetHint() : HintModel{};
}

// Shows the hint in the way its type needs, then does the shared bookkeeping after the switch.
// NoMoves returns early, so it gives no hint points, sound or count and does not save.
void BottomButtonsBase::ShowHint(const HintModel& hint) {
    const auto& s = _window->Services();
    auto* visual = s.VisualHints;
    switch (hint.HintType) {
        case HintType::NoMoves:
            _window->SendHintUse("hint", false);
            ShowNoMoreMovesAndForceLost();
            return;
        case HintType::OpenCard:
            if (visual && s.Game) visual->PlayOpenCardHint(*s.Game);
            _window->ShowHint(HarrowdeckLocalKeys::HintOpenCard, true, true);
            break;
        case HintType::TurnWaste:
            if (visual && s.Game) visual->PlayTurnWasteHint(*s.Game);
            _window->ShowHint(HarrowdeckLocalKeys::HintTurnBack, true, true);
            break;
        case HintType::PutFreeCardOnJoker:
            if (s.Table) s.Table->ShowJokerEffectHint();
            _window->ShowHint(HarrowdeckLocalKeys::HintPutFreeCardOnJoker, true);
            break;
        case HintType::EmptyColumn:
            _window->ShowHint(HarrowdeckLocalKeys::HintKings, true);
            break;
        case HintType::GeneralMoves:
        case HintType::BackMoves:
        case HintType::MoveJokerToEmptyColumn:
            // Starts at the first of the found moves: with three hints the numbers passed are 1
            // and 3.
            _window->ShowHintText(_window->MoveXOfY(1, static_cast<int>(hint.Hints.size())), false);
            if (visual) visual->ShowOrStopHint(hint, false);
            break;
    }
    if (s.Controller) s.Controller->ApplyHintPoints();
    _window->PlaySound(SoundType::Hint);
    if (s.Game) ++s.Game->Stats.UsedHintsCount;
    // Saved last, so that the raised hint count is part of the saved game.
    if (_window->Hooks().SaveGame) _window->Hooks().SaveGame();
}

// Tries the joker offer, then the no-moves popup, and falls back to a text hint when no popup is
// bound. The offer hook must return true only if it takes over, because nothing else happens then.
void BottomButtonsBase::ShowNoMoreMovesAndForceLost() {
    // A joker that can still come is offered first; the game goes on with it.
    if (_window->Hooks().OfferJoker && _window->Hooks().OfferJoker()) return;
    _window->Menu().SetCurrentUIPlacement(GameScreenVc::ScreenIdDefault);
    if (_window->Hooks().OpenNoMovesPopup) {
        _window->Hooks().OpenNoMovesPopup(GameScreenVc::ScreenIdDefault);
        return;
    }
    _window->Log("no more moves: the no-moves popup is not bound");
    _window->ShowHint(HarrowdeckLocalKeys::HintNoMoves, true);
}

// Speaks up only when the move list is empty; an undo that fails with moves still listed passes
// silently. The text about the joker needs at least one joker used in this game.
void BottomButtonsBase::ExplainFailedUndo() {
    const auto* game = _window->Services().Game;
    if (!game || !game->Moves.empty()) return;
    _window->PlaySound(SoundType::Fail);
    if (game->Stats.JokersCount > 0) _window->ShowHint(HarrowdeckLocalKeys::HintCantUndoMovesBeforeJoker, true);
}

// ---- default bar ----

void BottomButtonsDefault::OnHintClick() {
    _window->PlaySound(SoundType::ButtonClick);
    _window->SendScreenActionEvent("hint");
    _window->StopHint();
    const HintModel hint = GetHint();
    // The no-moves case is left out here because ShowHint reports it itself, with false.
    if (hint.HintType != HintType::NoMoves) _window->SendHintUse("hint", true);
    ShowHint(hint);
}

void BottomButtonsDefault::OnUndoClick() {
    _window->PlaySound(SoundType::ButtonClick);
    _window->SendScreenActionEvent("undo");
    _window->StopHint();
    auto* table = _window->Services().Table;
    // The use is reported only after the table has really taken a move back; a missing table
    // counts as a failed undo.
    if (table && table->Undo()) {
        _window->SendHintUse("undo", true);
        return;
    }
    ExplainFailedUndo();
}

// ---- default bar: the tablet paddings ----

BarPaddings BottomButtonsDefault::TabletPaddings(float leftCardX, float rightCardX, float screenWidth,
                                                 float canvasWidth, bool portrait) {
    BarPaddings p;
    // Returns the paddings unset, since both formulas divide by the screen width.
    if (screenWidth <= 0) return p;
    // Turns screen pixels into canvas units. On a 1000 pixel screen with a canvas of 2000, a left
    // card at 90 and an offset of 10 give 2000 * 100 / 1000 = 200. The right side is measured from
    // the right screen edge in the same way.
    p.LeftExact = canvasWidth * (leftCardX + static_cast<float>(LeftCardOffset(portrait))) / screenWidth;
    p.RightExact =
        canvasWidth * (screenWidth - rightCardX + static_cast<float>(RightCardOffset(portrait))) / screenWidth;
    p.Left = static_cast<int>(p.LeftExact);
    p.Right = static_cast<int>(p.RightExact);
    return p;
}

// Lines the buttons up with the outer cards on tablets. The window must have been set by Init, and
// the bar needs its final size, as the span is worked out from its current corners.
void BottomButtonsDefault::UpdatePadding() {
    if (!_window || !_window->Services().IsTablet) return;
    const auto cards = _window->BorderCardsScreenX();
    const float screenWidth = static_cast<float>(Engine::Screen::Width());
    auto* canvas = _window->GetComponent<Engine::UI::RectTransform>().get();
    if (!cards || !canvas || screenWidth <= 0) return;
    const float canvasWidth = canvas->GetRect().width;
    const bool portrait = Engine::Screen::Height() >= Engine::Screen::Width();
    _paddings = TabletPaddings((*cards)[0], (*cards)[1], screenWidth, canvasWidth, portrait);
    // The span in the bar's own width: canvas units from the screen's left edge, then the bar's share.
    const auto bar = RectTransform().GetWorldCorners();
    const auto root = canvas->GetWorldCorners();
    // World units per canvas unit. A canvas of 1000 that covers 0 to 500 in the world gives 0.5;
    // paddings of 100 and 200 then leave 50 to 400, which is a span of 0.1 to 0.8 for a bar as
    // wide as the canvas.
    const float unit = (root[2].x - root[0].x) / canvasWidth;
    const float barLeft = bar[0].x, barWidth = bar[2].x - bar[0].x;
    if (barWidth <= 0 || unit <= 0) return;
    const float from = root[0].x + _paddings.LeftExact * unit;
    const float to = root[2].x - _paddings.RightExact * unit;
    // Paddings that meet or cross leave no room, so the earlier span stays in use.
    if (to <= from) return;
    SetButtonsSpan((from - barLeft) / barWidth, (to - barLeft) / barWidth);
}

// ---- high-score bar ----

BottomButtonsHighScore::BottomButtonsHighScore(std::shared_ptr<Engine::GameObject> bar)
    : BottomButtonsBase(std::move(bar)) {}

// The hint and undo buttons owned here are destroyed before the base destructor runs, so the
// clicks that reach them are unlinked first.
BottomButtonsHighScore::~BottomButtonsHighScore() {
    Unsubscribe();
}

bool BottomButtonsHighScore::ShowRestart(Core::GameMode mode, bool isNewLoopOn) {
    if (!isNewLoopOn) return false;
    return mode == Core::GameMode::DailyChallenge || mode == Core::GameMode::LiveOps ||
           mode == Core::GameMode::PreparationEvent || mode == Core::GameMode::StoryBook;
}

void BottomButtonsHighScore::Init(GameScreenVc& window) {
    BottomButtonsBase::Init(window);
    const auto& s = window.Services();
    const bool restart = ShowRestart(s.CurrentGameMode, s.NewLoopOn);
    // Has to come before KeepButtonsApart, whose arranging gives slots to active buttons only.
    if (_restart) _restart->GetGameObject().SetActive(restart);
    if (auto layout = _bar->GetComponent<Engine::UI::HorizontalLayoutGroup>())
        layout->spacing = s.IsTablet ? SpacingTablet : restart ? SpacingWithRestartPhone : SpacingWithoutRestartPhone;
    // The corner badges reach 0.3 of their height past a button's right side (a booster's that joins
    // the row too): as wide a gap keeps each clear of the next button, half a badge at the bar's ends
    // keeps the last one inside the window.
    const auto layout = GameScreenLayout::For(s.IsTablet);
    // A badge size of 40 gives an inset of 20 and a gap of 12.
    KeepButtonsApart(layout.BadgeSize() / 2, layout.BadgeSize() * 0.3f, layout.ButtonWidth);
    if (_undo) {
        _undoButton = std::make_unique<UndoButton>(window, _undo->GetGameObject());
        _undoButton->Init();
    }
    if (_hint) _hintButton = std::make_unique<HintButton>(window, _hint->GetGameObject());
}

// The hint is looked up before anything is spent, so a position without moves costs nothing. With
// no hints left the press goes to _hintButton and no hint is shown.
void BottomButtonsHighScore::OnHintClick() {
    _window->PlaySound(SoundType::ButtonClick);
    _window->SendScreenActionEvent("hint");
    const HintModel hint = GetHint();
    auto* counts = _window->Services().HintCount;
    if (hint.HintType != HintType::NoMoves) {
        if (!counts || counts->HintsCount() < 1) {
            if (_hintButton) _hintButton->OnClick();
            return;
        }
        (void)counts->UseHint();
        _window->StopHint();
        _window->SendHintUse("hint", true);
    } else {
        _window->SendHintUse("hint", false);
    }
    ShowHint(hint);
}

void BottomButtonsHighScore::OnUndoClick() {
    _window->SendScreenActionEvent("undo");
    const auto& s = _window->Services();
    // With no moves and no joker used the click sound is left out; if ExplainFailedUndo is
    // reached, its fail sound then plays alone.
    if (s.Game && (!s.Game->Moves.empty() || s.Game->Stats.JokersCount > 0)) _window->PlaySound(SoundType::ButtonClick);
    auto* counts = s.UndoCount;
    // Past this check _undoButton is known to exist, which the last line of the method relies on.
    if (!counts || counts->UndoCount() < 1 || !_undoButton || !_undoButton->CanBeClicked()) {
        if (_undoButton) _undoButton->OnClick();
        return;
    }
    _window->StopHint();
    // The undo is paid for after it has worked, so a failed one leaves the count unchanged.
    if (s.Table && s.Table->Undo()) {
        _window->SendHintUse("undo", true);
        (void)counts->UseUndo();
    } else {
        ExplainFailedUndo();
    }
    // Set after a failed undo too, so further presses go to _undoButton->OnClick until the flag is
    // raised again.
    _undoButton->SetCanBeClicked(false);
}

}  // namespace Harrowdeck::GameScreen
