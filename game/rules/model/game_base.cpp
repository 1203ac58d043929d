/*
 * Holds the lifetime of one game's piles, cards and rule providers, and the state that its
 * subscribers follow. CreateRules has to run before CreateProviders, which dereferences the rule
 * copy and the provider table built there. ReleaseProviders takes both apart again, and from then
 * on the pile getters answer with an empty list or null.
 */
#include "game/rules/model/game_base.h"

#include "game/rules/hints/column_data_adapter.h"

namespace Harrowdeck::Core {

namespace {
// The getters return references, so the empty answer needs an object that outlives the call.
const std::vector<ICardsColumn*> NoColumns;
}

GameBase::GameBase() = default;

GameBase::~GameBase() {
    // Implicit member destruction runs in reverse declaration order, which would free the rules
    // before the piles that borrow them.
    ReleaseProviders();
}

void GameBase::ChangeState(GameState state) {
    if (state == _state) return;
    // Stored before the event is raised, so a handler that reads State() already sees the new
    // value.
    _state = state;
    _onGameStateChanged.Raise(state);
}

Quillfern::Core::Subscription GameBase::SubscribeGameStateChanged(std::function<void(GameState)> handler) {
    auto token = _onGameStateChanged.Subscribe(handler);
    handler(_state);
    return token;
}

void GameBase::CreateRules(const Core::GameRules& rules) {
    // The providers below are built from this member copy, so they do not depend on the caller's
    // argument.
    GameRules = std::make_unique<Core::GameRules>(rules);
    _formation = std::make_unique<StackFormationProvider>(*GameRules);
    _movement = std::make_unique<StackMovementProvider>(*GameRules);
    RulesProvider = std::make_unique<Core::RulesProvider>();
    // The first foundation's record stands for the whole kind; a game without foundations gets no
    // provider for them.
    if (!GameRules->Foundations.empty()) {
        RulesProvider->Add(Core::ColumnType::Foundation,
                           std::make_unique<FoundationRuleProvider>(*GameRules, GameRules->Foundations.front()));
    }
    if (!GameRules->Tableaux.empty()) {
        RulesProvider->Add(
            Core::ColumnType::Tableau,
            std::make_unique<TableauRuleProvider>(*GameRules, GameRules->Tableaux.front(), *_formation, *_movement));
    }
    // Added even when the rule set lists no waste, unlike the other kinds.
    RulesProvider->Add(Core::ColumnType::Waste, std::make_unique<WasteRuleProvider>(*GameRules));
    if (!GameRules->FreeCells.empty()) {
        RulesProvider->Add(Core::ColumnType::FreeCell,
                           std::make_unique<FreeCellRuleProvider>(*GameRules, GameRules->FreeCells.front()));
    }
}

void GameBase::CreateProviders(std::unique_ptr<IPassesLimitProvider> passesLimit) {
    PassesLimitProvider = std::move(passesLimit);
    CardProvider = std::make_unique<Cards::CardProvider>();
    ColumnFactory factory(PassesLimitProvider.get(), this, Services);
    ColumnProvider = std::make_unique<Core::ColumnProvider>(factory, *GameRules, *RulesProvider);
    ColumnDataAdapter = std::make_unique<Scripts::Klondike::Hint::Implementations::ColumnDataAdapter>();
}

void GameBase::ReleaseProviders() {
    // Piles hold borrowed card pointers and rule records: release them first.
    if (ColumnProvider) ColumnProvider->Dispose();
    ColumnProvider.reset();
    if (CardProvider) CardProvider->Dispose();
    CardProvider.reset();
    ColumnDataAdapter.reset();
    PassesLimitProvider.reset();
    RulesProvider.reset();
    _formation.reset();
    _movement.reset();
    GameRules.reset();
}

const std::vector<ICardsColumn*>& GameBase::Tableaux() const {
    if (!ColumnProvider) return NoColumns;
    const auto* list = ColumnProvider->TryGetColumns(Core::ColumnType::Tableau);
    return list == nullptr ? NoColumns : *list;
}

const std::vector<ICardsColumn*>& GameBase::Foundations() const {
    if (!ColumnProvider) return NoColumns;
    const auto* list = ColumnProvider->TryGetColumns(Core::ColumnType::Foundation);
    return list == nullptr ? NoColumns : *list;
}

Waste* GameBase::FirstWaste() const {
    if (!ColumnProvider) return nullptr;
    const auto* list = ColumnProvider->TryGetColumns(Core::ColumnType::Waste);
    if (list == nullptr || list->empty()) return nullptr;
    // Null as well if the first pile of this kind is not a Waste object.
    return dynamic_cast<Waste*>(list->front());
}

}  // namespace Harrowdeck::Core
