/*
 * Credits the starting stocks through the count providers it is given and notes in the boosters
 * record that this was done. Both methods run the same way: check the switch and the flags, read
 * the remote values, write the stocks, then set the flags and save.
 */
#include "game/app/root/start_boosters.h"

namespace Harrowdeck::App {

namespace {
bool NotNegative(std::int32_t value) {
    return value >= 0;
}
}  // namespace

void StartBoosters::CheckStartHintsAndUndo(Boosters::HintCountProvider& hints,
                                           Boosters::UndoCountProvider& undos) const {
    // Either flag alone blocks both grants, as the two are made together.
    if (!NewLoopOn || Record.HintsStartValueSet() || Record.UndoesStartValueSet()) return;
    const std::int32_t hintsDefault = ShopEnabled ? Balance.HintsInitialCount : DefaultHints;
    const std::int32_t undoDefault = ShopEnabled ? Balance.UndoInitialCount : DefaultUndos;
    const std::int32_t hintValue = Config.GetValue(HintsKey, hintsDefault, NotNegative, "hintsCount < 0");
    const std::int32_t undoValue = Config.GetValue(UndoKey, undoDefault, NotNegative, "undoCount < 0");
    const std::int32_t current = hints.HintsCount();
    undos.SetStartValues(undoValue);
    // Added to what is held, while undos are set outright: 4 held and 10 granted give 14.
    hints.SetStartValues(current + hintValue);
    Record.SetHintsStartValueSet(true);
    Record.SetUndoesStartValueSet(true);
    Record.Save();
}

void StartBoosters::CheckStartBoosters(Boosters::JokersCountProvider& jokers) const {
    if (!ShopEnabled || Record.JokersStartValueSet()) return;
    jokers.SetStartValue(Config.GetValue(JokersKey, Balance.JokersInitialCount, NotNegative, "jokers count < 0"));
    Record.SetJokersStartValueSet(true);
    Record.Save();
}

}  // namespace Harrowdeck::App
