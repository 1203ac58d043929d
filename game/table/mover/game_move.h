#pragma once
// The moves the view carries out: a move being prepared, dragged or applied
// (GameMove) and a move being undone (UndoMove), each with the card views of
// its cards.

#include <vector>

#include "game/rules/moves/move.h"
#include "game/table/views/card_view.h"

namespace Harrowdeck::GameView {

class GameMove {
public:
    // Every view takes its offset from the pointer, stops taking hits and goes to `sortingLayer`.
    GameMove(Core::Vector3 pointer, Core::Move move, std::vector<CardView*> views, const char* sortingLayer)
        : _move(std::move(move)), _cardViews(std::move(views)) {
        for (CardView* view : _cardViews) {
            view->SetMoveOffset(pointer);
            view->SetInteractive(false);
            view->SetSortingLayer(sortingLayer);
        }
    }

    [[nodiscard]] Core::Move& Move() { return _move; }
    [[nodiscard]] const Core::Move& Move() const { return _move; }
    [[nodiscard]] const std::vector<CardView*>& CardViews() const { return _cardViews; }

    // The views follow the pointer.
    void MoveToPosition(Core::Vector3 pointer) {
        for (CardView* view : _cardViews) {
            if (_move.Target != nullptr) view->CurrentColumn = _move.Target->ColumnType();
            view->Move(pointer);
        }
    }

    Core::Vector3 EndPosition;
    bool IsApplied = false;

private:
    Core::Move _move;
    std::vector<CardView*> _cardViews;
};

class UndoMove {
public:
    // Every view goes to `sortingLayer` and takes hits only when it shows a moved card.
    UndoMove(Core::Move move, std::vector<CardView*> views, const char* sortingLayer)
        : _move(std::move(move)), _cardViews(std::move(views)) {
        for (CardView* view : _cardViews) {
            view->SetSortingLayer(sortingLayer);
            bool moved = false;
            for (const Core::Card* card : _move.Cards()) moved = moved || card == &view->Card();
            view->SetInteractive(moved);
        }
    }
    [[nodiscard]] const Core::Move& Move() const { return _move; }
    [[nodiscard]] const std::vector<CardView*>& CardViews() const { return _cardViews; }

private:
    Core::Move _move;
    std::vector<CardView*> _cardViews;
};

}  // namespace Harrowdeck::GameView
