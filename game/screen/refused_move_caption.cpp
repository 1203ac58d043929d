#include "game/screen/refused_move_caption.h"

#include <algorithm>

#include "game/rules/model/card.h"
#include "game/rules/model/cards_column.h"
#include "game/rules/model/harrowdeck_const.h"
#include "game/rules/moves/move.h"
#include "game/screen/harrowdeck_local_keys.h"

namespace Harrowdeck::GameScreen {
namespace {

std::string TableauKey(const Core::Move& move, const Core::ICardsColumn& target) {
    const auto& cards = move.Cards();
    const Core::Card* first = move.FirstCard();
    if (first == nullptr) return {};
    if (cards.size() == 1 && first->IsJoker() && target.TopCard() == first) return {};
    if (std::any_of(cards.begin(), cards.end(), [](const Core::Card* c) { return c != nullptr && c->IsJoker(); }))
        return HarrowdeckLocalKeys::HintJokerNotMovableByStack;
    if (const Core::Card* top = target.TopCard(); top != nullptr) {
        return top->Rank() == Core::HarrowdeckConst::AscendingRank(first->Rank())
                   ? HarrowdeckLocalKeys::HintAlternatedSuits
                   : HarrowdeckLocalKeys::HintCardDescending;
    }
    // A King refused on an empty pile has broken another rule of the move (its run); no caption fits.
    return first->Rank() == Core::CardRank::K ? std::string() : HarrowdeckLocalKeys::HintKings;
}

std::string FoundationKey(const Core::Move& move, const Core::ICardsColumn& target) {
    const Core::Card* first = move.FirstCard();
    if (first == nullptr) return {};
    if (first->IsJoker()) return HarrowdeckLocalKeys::HintJokerNotMovableToFoundations;
    if (target.CardsCount() > 0) return HarrowdeckLocalKeys::HintFoundationAscending;
    return first->Rank() == Core::CardRank::A ? HarrowdeckLocalKeys::HintFoundationAscending
                                              : HarrowdeckLocalKeys::HintAces;
}

}  // namespace

std::string RefusedMoveCaptionKey(const Core::Move* move, const Core::ICardsColumn* target) {
    if (target == nullptr) return {};
    switch (target->ColumnType()) {
        case Core::ColumnType::Waste:
            return move == nullptr || move->Cards().empty() ? HarrowdeckLocalKeys::HintOnlyOnePassWastePile
                                                            : std::string();
        case Core::ColumnType::Tableau:
            return move ? TableauKey(*move, *target) : std::string();
        case Core::ColumnType::Foundation:
            return move ? FoundationKey(*move, *target) : std::string();
        default:
            return {};
    }
}

}  // namespace Harrowdeck::GameScreen
