/*
 * Plays one deal on a private game object, driven by the hint search in place of a person. Each
 * round asks for a hint on the current position, turns it into a move the controller accepts, and
 * applies that move with its automatic follow-ups. The controller and the hint provider share the
 * same game, so each hint sees the moves before it.
 */
#include "tools/rules/winrate_player.h"

#include <algorithm>
#include <memory>

#include "game/rules/deals/cards_initializer.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/hints/spider_hint_provider.h"
#include "game/rules/model/rules_random.h"
#include "game/rules/moves/core_game_controller.h"

namespace Harrowdeck::Tools {
namespace {

using namespace Harrowdeck::Core;
using Harrowdeck::Scripts::Klondike::Hint::HintProvider;
using Harrowdeck::Scripts::Klondike::Hint::HintType;
using Harrowdeck::Scripts::Klondike::Hint::IHintProvider;
using Harrowdeck::Scripts::Klondike::Hint::SpiderHintProvider;

class ToolGame final : public GameBase {
public:
    ToolGame(const Core::GameRules& rules, const std::vector<CardDataModel>& cards, Core::DrawMode draw) {
        DrawMode = draw;
        Core::GameRules copy = rules;
        // The draw count goes into a copy because the caller's rules are const and reused across
        // deals. Any draw mode but None needs rules with at least one waste.
        if (draw != Core::DrawMode::None) copy.Wastes.front().DrawCount = draw == Core::DrawMode::Draw3 ? 3 : 1;
        CreateRules(copy);
        CreateProviders(std::make_unique<UnlimitedPassesLimitProvider>());
        Cards::CardFactory factory;
        CardsInitializer(cards, factory).InitCards(*this);
        ChangeState(GameState::InProgress);
    }
    bool Won() const {
        int n = 0;
        for (const ICardsColumn* f : Foundations()) n += f->CardsCount();
        return n == GameRules->GetCardsCount();
    }
};

// Applies a move and the automatic moves the table plays after it.
void ApplyWithAutoMoves(CoreGameController& controller, Move move) {
    // The loop asks again about the original move, not the last automatic one, and ends when the
    // controller has none left.
    controller.ApplyMove(move);
    while (auto autoMove = controller.GetAutoMove(move)) controller.ApplyMove(*autoMove);
}

// The hinted move only names a card and a target: the move itself is rebuilt from the source
// column as it stands now. False means nothing was applied.
bool Apply(CoreGameController& controller, const Move& hinted) {
    if (hinted.FirstCard() == nullptr || hinted.Target == nullptr || hinted.Source() == nullptr) return false;
    auto move = hinted.Source()->GetMove(hinted.FirstCard());
    if (!move || !controller.CanMove(&*move, hinted.Target)) return false;
    move->Target = hinted.Target;
    ApplyWithAutoMoves(controller, *move);
    return true;
}

}  // namespace

// `deal.Rules` must be set, as it is dereferenced at once. The same deal can be replayed with
// other seeds, since nothing is written back to it.
bool PlayByHints(const PlayedDeal& deal, std::uint64_t runSeed) {
    ToolGame game(*deal.Rules, deal.Cards, deal.Draw);
    CoreGameController controller(game, nullptr, 10.0f);
    std::unique_ptr<IHintProvider> hints;
    if (deal.Player == HintPlayer::Spider)
        hints = std::make_unique<SpiderHintProvider>(game);
    else
        hints = HintProvider::Create(game);
    RulesRandom random(runSeed);
    int stockActions = 0;
    for (int step = 0; step < 1500; ++step) {
        if (game.Won()) return true;
        auto hint = hints->GetHint();
        if (hint.HintType == HintType::OpenCard || hint.HintType == HintType::TurnWaste) {
            Waste* waste = game.FirstWaste();
            auto tap = waste != nullptr ? waste->GetMove(nullptr) : std::nullopt;
            // The count covers stock actions in a row, as a hinted move resets it. With 24 cards
            // in the waste the limit is 3 * (24 + 2) = 78, so the 79th gives up.
            if (!tap || ++stockActions > 3 * (waste->CardsCount() + 2)) return false;
            ApplyWithAutoMoves(controller, *tap);
            continue;
        }
        if (hint.Hints.empty()) return game.Won();
        stockActions = 0;
        if (hint.IsMultiStageHint) {
            for (const auto& item : hint.Hints) {
                // Later moves of a plan build on earlier ones, so a refused move drops the rest
                // and the next round asks for a new hint.
                if (!Apply(controller, item.Move)) break;
            }
        } else {
            int among = static_cast<int>(hint.Hints.size());
            // With 5 hints, a setting of 2 picks from the first two and 0 from all five.
            if (deal.PickAmongBest > 0) among = std::min(among, deal.PickAmongBest);
            const auto pick = static_cast<std::size_t>(random.Range(0, among));
            if (!Apply(controller, hint.Hints[pick].Move)) return false;
        }
    }
    // Catches a win made in the last round, which the check at the loop's top no longer reaches.
    return game.Won();
}

}  // namespace Harrowdeck::Tools
