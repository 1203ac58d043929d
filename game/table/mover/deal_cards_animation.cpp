// The staged deal of a Spider table (part of CardsMover).

#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "game/table/mover/cards_mover.h"

namespace Harrowdeck::GameView {
namespace {

// Pause before the first card flies in, and the slack after each stage.
constexpr float DealStartPause = 0.5f;
constexpr float DealStageSlack = 0.1f;
constexpr float DealEndSlack = 0.2f;
// The dealt cards leave the stock with this delay and a slightly quicker flight.
constexpr float DealCardDelay = 0.1f;
constexpr float DealTimeScale = 0.93f;

Engine::Vector3 ToEngine(Core::Vector3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

void CardsMover::SortCardAboveAll(CardView& view) {
    view.SetSortingOrder(AboveAllSortingOrder);
}

void CardsMover::DealCardsAnimation(std::function<void()> onFinished) {
    StopDealAnimation();
    _dealFinished = std::move(onFinished);
    if (_s.InputLocker != nullptr) _dealCardsLock = _s.InputLocker->LockInput(true);
    _dealInProgress = true;
    // The table counts as moving until the deal ends: no undo, and waiting for rest waits for it.
    IsMoving = true;
    IsAnimating = true;
    _dealCardsRoutine = _host.RoutineHost().StartRoutine(DealCardsAnimationRoutine());
}

void CardsMover::StopDealAnimation() {
    const bool running = _dealInProgress;
    _dealFinished = nullptr;
    _dealCardsRoutine.Stop();
    _dealCardsRoutine = {};
    if (running) {
        EndDeal();
    } else if (_dealCardsLock) {
        _dealCardsLock->Unlock();
        _dealCardsLock.reset();
    }
}

void CardsMover::EndDeal() {
    if (_dealCardsLock) _dealCardsLock->Unlock();
    _dealCardsLock.reset();
    _dealInProgress = false;
    IsMoving = false;
    CheckAnimationFinished();
}

Engine::Routine CardsMover::DealCardsAnimationRoutine() {
    std::vector<CardView*> views;
    for (const auto& view : _s.Table->Cards()) views.push_back(view.get());
    const ColumnView* wastePile = nullptr;
    for (const auto& pile : _s.Table->Columns()) {
        if (pile->Column().ColumnType() == Core::ColumnType::Waste) {
            wastePile = pile.get();
            break;
        }
    }
    if (wastePile == nullptr) {
        // Nothing to deal from: the cards stay at their slots.
        EndDeal();
        if (auto finished = std::exchange(_dealFinished, nullptr)) finished();
        co_return;
    }
    const int wasteId = wastePile->Column().Id();
    const Core::Vector3 waste = wastePile->Position();
    const Core::Vector3 start = _s.Table->ViewData().CardsWinAnimTarget;
    for (CardView* view : views) view->SetPosition(start);
    co_await Engine::Wait::Seconds(DealStartPause);
    if (!_dealInProgress) {
        EndDeal();
        co_return;
    }

    // The stock's top card flies in; the other cards wait hidden in the stock.
    const float duration = _s.MoveTime->GetMoveTime(Core::MoveType::Distribute, start, waste);
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetLink(_host.RoutineHost().GetGameObject());
    for (CardView* view : views) {
        const Core::Card& card = view->Card();
        const bool inWaste = card.ParentId() == wasteId;
        if (inWaste && card.Place() == DealStockTopPlace) {
            view->SetActive(true);
            view->SetPosition(start);
            Engine::Transform* transform = &view->Object().GetTransform();
            sequence.Join(Engine::Anim::To<Engine::Vector3>(
                [transform] { return transform->Position(); },
                [transform](Engine::Vector3 v) { transform->SetPosition(v); }, ToEngine(waste), duration));
        } else {
            view->SetActive(false);
            view->SetPosition(waste);
        }
    }
    co_await Engine::Wait::Seconds(duration + DealStageSlack);
    if (!_dealInProgress) {
        EndDeal();
        co_return;
    }
    co_await Engine::Wait::NextFrame();

    // The tableau cards and every tenth stock card fly out of the stock to their slots.
    for (CardView* view : views) {
        const Core::Card& card = view->Card();
        const bool inWaste = card.ParentId() == wasteId;
        if (inWaste && card.Place() == DealStockTopPlace) {
            SortCardAboveAll(*view);
            continue;
        }
        if (inWaste && (card.Place() + 1) % DealStockStride != 0) {
            view->SetActive(false);
            continue;
        }
        view->SetActive(true);
        const Core::ICardsColumn* pile = _s.Game->ColumnProvider->GetColumn(card.ParentId());
        const Core::ColumnType type = pile != nullptr ? pile->ColumnType() : Core::ColumnType::None;
        SetCardPosition(Core::MoveType::Distribute, type, *view, false, false, false, DealCardDelay, DealTimeScale,
                        false, false);
        view->SetSortingOrder((card.Place() - card.ParentId() * 100 + 1900) * 4);
    }
    co_await Engine::Wait::Seconds(_s.Settings->Distribute.MaxAnimationDuration + DealEndSlack);
    EndDeal();
    if (auto finished = std::exchange(_dealFinished, nullptr)) finished();
}

}  // namespace Harrowdeck::GameView
