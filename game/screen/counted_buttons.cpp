/*
 * Two button classes each own a view that paints the count or the reward look, and each keeps a
 * flag that drops further presses while one is being handled or a top-up is running. The booster
 * stocks push count changes into the views through subscriptions, and the table's finished moves
 * renew the undo permission. The undo button gets its subscriptions and first look in Init, while
 * the hint button wires itself in its constructor.
 */
#include "game/screen/counted_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/boosters/booster_count_providers.h"
#include "game/rules/model/game_base.h"
#include "game/screen/find_in.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/harrowdeck_local_keys.h"
#include "game/screen/screen_colors.h"
#include "game/screen/undo_click_provider.h"
#include "game/table/controller/game_controller.h"

namespace Harrowdeck::GameScreen {
namespace {

bool IsBoosterMove(Core::MoveType type) {
    return type == Core::MoveType::AcesBooster || type == Core::MoveType::FacesUp;
}

}  // namespace

// Looks the parts up once by name; a part that is not found stays null and the later methods skip
// it. A reward of zero or less falls back to 3, so 5 gives "+5" and 0 gives "+3".
CountedButtonView::CountedButtonView(Engine::GameObject& button, int reward)
    : _button(button.GetComponent<Engine::UI::Button>().get()),
      _background(FindIn<Engine::UI::Image>(button, CountedButtonParts::Background)),
      _badge(FindIn<Engine::UI::Image>(button, CountedButtonParts::Badge)),
      _adIcon(FindIn<Engine::UI::Image>(button, CountedButtonParts::AdIcon)),
      _count(FindIn<Engine::UI::Text>(button, CountedButtonParts::Count)),
      _rewardLabel("+" + std::to_string(reward > 0 ? reward : 3)) {}

// A count of 2 writes "2" and hides the ad icon; 0 or a negative count writes the reward label and
// shows the icon. The plain look is painted in its active colours, so a caller that may need the
// inactive ones runs ChangeColor afterwards.
void CountedButtonView::SetCount(int count) {
    _showsAd = count < 1;
    if (_count) _count->SetText(_showsAd ? _rewardLabel : std::to_string(count));
    if (_adIcon) _adIcon->GetGameObject().SetActive(_showsAd);
    if (_background) _background->SetColor(_showsAd ? ScreenColors::AdBackground : ScreenColors::ButtonBackground);
    if (_badge) _badge->SetColor(_showsAd ? ScreenColors::AdBadge : ScreenColors::Badge);
}

std::string CountedButtonView::CountText() const {
    return _count ? _count->GetText() : std::string();
}

void CountedButtonView::ChangeColor(bool active) {
    // The ad look has no inactive variant, so its colours stay as SetCount painted them.
    if (_badge && !_showsAd) _badge->SetColor(active ? ScreenColors::Badge : ScreenColors::BadgeInactive);
    if (_background && !_showsAd)
        _background->SetColor(active ? ScreenColors::ButtonBackground : ScreenColors::ButtonInactive);
}

// ---- UndoButton ----

UndoButton::UndoButton(GameScreenVc& window, Engine::GameObject& button)
    : _window(window), _view(button, window.Services().UndoReward) {
    if (window.Services().Data) _clickProvider = std::make_unique<UndoClickProvider>(*window.Services().Data);
}

// Defaulted here because the header only forward-declares UndoClickProvider, and unique_ptr needs
// the complete type to delete it.
UndoButton::~UndoButton() = default;

int UndoButton::UndoesLeft() const {
    return _window.Services().UndoCount ? _window.Services().UndoCount->UndoCount() : 0;
}

// With no recorded moves the previous type is kept, so it may describe a move that has left the
// list.
void UndoButton::NoteLastMoveType() {
    const auto* game = _window.Services().Game;
    if (game && !game->Moves.empty()) _lastMoveType = game->Moves.back().MoveType();
}

void UndoButton::Init() {
    const auto& s = _window.Services();
    // Read before SetCanBeClicked below writes the combined result back under the same key. A game
    // whose last move is a booster starts with undo refused even when the stored flag allowed it.
    _canBeClicked = _clickProvider && _clickProvider->GetUndoCanBeClickedForKey(s.SaveKey);
    const bool moves = s.Game && !s.Game->Moves.empty();
    if (moves) NoteLastMoveType();
    SetCanBeClicked(moves && _canBeClicked && !IsBoosterMove(_lastMoveType));
    SetUndoCount(UndoesLeft());
    if (s.Table) _moveFinished = s.Table->CardsMover().MoveFinished.Subscribe([this] { CheckCanUseUndo(); });
    if (s.UndoCount)
        _count = s.UndoCount->UndoesCountChanged().Subscribe([this](std::int32_t count) { SetUndoCount(count); });
}

bool UndoButton::CanBeClicked() const {
    const auto* game = _window.Services().Game;
    // With the permission given, an empty stock passes even without a recorded move, because the
    // press then leads to the top-up; no moves and 2 undoes left gives false.
    return _canBeClicked && ((game && !game->Moves.empty()) || UndoesLeft() < 1);
}

void UndoButton::SetCanBeClicked(bool value) {
    _canBeClicked = value;
    if (_clickProvider) _clickProvider->SetUndoCanBeClickedForKey(_window.Services().SaveKey, value);
    _view.ChangeColor(CanBeClicked());
}

bool UndoButton::IsLastMoveBooster() const {
    return IsBoosterMove(_lastMoveType);
}

void UndoButton::CheckCanUseUndo() {
    const auto* game = _window.Services().Game;
    const bool moves = game && !game->Moves.empty();
    if (moves) NoteLastMoveType();
    // Gives back the permission that an undo took away, as long as the game has a recorded move.
    SetCanBeClicked(moves);
}

void UndoButton::SetUndoCount(int count) {
    _view.SetCount(count);
    // SetCount has just painted the active colours, so the permission must be applied again after
    // it.
    _view.ChangeColor(CanBeClicked());
}

void UndoButton::OnClick() {
    if (_clicked) return;
    // On the top-up path this stays set after the return, until the done callback clears it.
    _clicked = true;
    const auto& s = _window.Services();
    if (CanBeClicked()) {
        if (UndoesLeft() < 1) {
            if (!_window.Hooks().GetMoreUndoes) {
                _window.Log("no undo top-up: the rewarded top-up is not bound");
                // No callback will come without the hook; left set, the flag would block all later
                // presses.
                _clicked = false;
                return;
            }
            _window.Hooks().GetMoreUndoes(_lifetime.Guard([this] { _clicked = false; }));
            return;
        }
        if (s.UndoCount) (void)s.UndoCount->UseUndo();
        // Withdrawn and stored, so the next undo waits for CheckCanUseUndo to run after a finished
        // move.
        SetCanBeClicked(false);
    } else if (s.Game) {
        const bool moves = !s.Game->Moves.empty();
        // The first matching reason wins. With no recorded moves, one joker and a MovesCount of 4
        // the joker hint shows; with a MovesCount of 0 the last move type decides.
        if (!moves && s.Game->Stats.JokersCount < 1) {
            // Nothing was played yet: nothing to explain.
        } else if (!moves && s.Game->Stats.MovesCount > 0) {
            _window.ShowHint(HarrowdeckLocalKeys::HintCantUndoMovesBeforeJoker, true);
        } else if (_lastMoveType == Core::MoveType::AcesBooster) {
            _window.ShowHint(HarrowdeckLocalKeys::GameScreenBoosterAcesUndoTooltip, true);
        } else if (_lastMoveType == Core::MoveType::FacesUp) {
            _window.ShowHint(HarrowdeckLocalKeys::GameScreenBoosterFaceUpUndoTooltip, true);
        } else if (auto* button = _view.Button()) {
            // The bubble points at the button's top edge.
            auto& rect = static_cast<Engine::UI::RectTransform&>(button->GetTransform());
            const auto corners = rect.GetWorldCorners();
            // Corners 1 and 2 are the top left and top right, so x values of 100 and 180 place the
            // tip at 140.
            _window.ShowUndoTooltipAtPosition({(corners[1].x + corners[2].x) / 2, corners[1].y, 0},
                                              HarrowdeckLocalKeys::UndoDescription, false);
        }
    }
    _clicked = false;
}

// ---- HintButton ----

HintButton::HintButton(GameScreenVc& window, Engine::GameObject& button)
    : _window(window), _view(button, window.Services().HintsReward) {
    if (auto* hints = window.Services().HintCount) {
        _view.SetCount(hints->HintsCount());
        _count = hints->HintsCountChanged().Subscribe([this](std::int32_t count) { SetHintsCount(count); });
    } else {
        // Zero selects the reward look, matching OnClick, which goes to the top-up when there is
        // no stock.
        _view.SetCount(0);
    }
}

HintButton::~HintButton() = default;

void HintButton::OnClick() {
    if (_clicked) return;
    _clicked = true;
    auto* hints = _window.Services().HintCount;
    if (hints && hints->HintsCount() >= 1) {
        (void)hints->UseHint();
        _clicked = false;
        return;
    }
    if (!_window.Hooks().GetMoreHints) {
        _window.Log("no hint top-up: the rewarded top-up is not bound");
        _clicked = false;
        return;
    }
    _window.Hooks().GetMoreHints(_lifetime.Guard([this] { _clicked = false; }));
}

}  // namespace Harrowdeck::GameScreen
