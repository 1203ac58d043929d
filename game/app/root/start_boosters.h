#pragma once
// The one-time start grants of hints, undos and jokers, on the first launch
// that qualifies. Hints and undos: only in the new-loop group "on", from the
// remote "hints_start" / "undo_start" (10 each, or the coin balance's
// initial counts while the shop is on); jokers: only while the shop is on,
// from "jokers_start" (default the balance's initial count). A remote value
// below 0 is reported and gives the default. Each grant's flag in the
// boosters record makes it happen at most once per install.

#include <cstdint>

#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_settings.h"
#include "game/session/stages/config_wrapper.h"

namespace Harrowdeck::App {

struct StartBoosters {
    static constexpr std::int32_t DefaultHints = 10;
    static constexpr std::int32_t DefaultUndos = 10;
    static constexpr const char* HintsKey = "hints_start";
    static constexpr const char* UndoKey = "undo_start";
    static constexpr const char* JokersKey = "jokers_start";

    Core::Data::PlayerBoostersWrapper& Record;
    Session::ConfigWrapper& Config;
    const Coins::BoostersPerCoinsBalance& Balance;
    bool NewLoopOn = false;
    bool ShopEnabled = false;

    void CheckStartHintsAndUndo(Boosters::HintCountProvider& hints, Boosters::UndoCountProvider& undos) const;
    void CheckStartBoosters(Boosters::JokersCountProvider& jokers) const;
};

}  // namespace Harrowdeck::App
