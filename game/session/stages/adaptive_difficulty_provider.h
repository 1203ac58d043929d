#pragma once
// Adaptive difficulty of the high-score mode: ten built-in balances, each a
// list of allowed deal win rates per stage, and a balance index that moves
// after every run by a remote step per finishing stage. Enabled or disabled
// once per launch by remote config.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/session/ports/player_profile.h"
#include "game/session/ports/rules_types.h"
#include "game/session/ports/value_store.h"
#include "game/session/stages/config_wrapper.h"

namespace Harrowdeck::Session {

class AdaptiveDifficultyProvider {
public:
    static constexpr std::int32_t DefaultEnable = 0;
    static constexpr std::int32_t StartBalanceIndex = 7;
    static constexpr std::int32_t MinimalDraw3BalanceIndex = 3;
    static constexpr const char* DifficultyConfigSeparator = ";";
    static constexpr const char* AdaptiveDiffEnabled = "adaptivediff_enabled";
    static constexpr const char* SwitchBalanceKey = "adaptivediff_switch_balance";
    static constexpr const char* DefaultBalanceSwitchValue = "non-valid-value";
    static constexpr const char* IndexKey = "adaptivediff_index";
    static constexpr const char* RecalculationsKey = "adaptivediff_recalc";

    struct Balance {
        // One list per stage 1..6; later stages use the sixth.
        std::vector<std::vector<std::int32_t>> StagesWinrates;
        [[nodiscard]] const std::vector<std::int32_t>& GetWinrates(std::int32_t stage) const;
    };

    // `currentGameDrawMode` gives the current game's draw mode, when a game
    // is current.
    AdaptiveDifficultyProvider(ConfigWrapper& config, IValueStore& store, const IPlayerSettings& settings,
                               std::function<std::optional<DrawMode>()> currentGameDrawMode);

    void Init();
    [[nodiscard]] bool Enabled() const { return _enabled; }
    [[nodiscard]] std::int32_t CurrentBalanceIndex() const { return _currentBalanceIndex; }
    [[nodiscard]] std::int32_t Recalculations() const { return _recalculations; }
    // The win rates of the stage in the current balance; re-clamps the index
    // first (the draw mode may have changed) and reports a change.
    [[nodiscard]] std::vector<std::int32_t> GetWinRatesForStage(std::int32_t stage);
    // The end of a run at `finishStage`: the index moves by that stage's step.
    void UpdateBalanceIndex(std::int32_t finishStage);
    [[nodiscard]] std::int32_t ClampBalanceIndexToAvailableRange(std::int32_t balanceIndex) const;
    [[nodiscard]] DrawMode GetCurrentGameDrawMode() const;
    bool TryParseDifficultySwitch(const std::string& difficultyConfigStr);
    [[nodiscard]] bool ValidateDifficultySwitchValue(std::int32_t value) const;
    [[nodiscard]] static std::string GetNonValidBalanceSwitchValue() { return DefaultBalanceSwitchValue; }
    [[nodiscard]] const std::vector<Balance>& Balances() const { return _balances; }
    [[nodiscard]] static std::vector<Balance> CreateBalances();

private:
    void SendBalanceRecalculated(std::int32_t balanceWas);
    std::int32_t ReadNonNegative(const std::string& key, std::int32_t def);

    ConfigWrapper& _configWrapper;
    IValueStore& _dataProviderWrapper;
    const IPlayerSettings& _playerProfile;
    std::function<std::optional<DrawMode>()> _currentGameDrawMode;
    bool _enabled = false;
    std::int32_t _currentBalanceIndex = 0;
    std::vector<Balance> _balances;
    std::vector<std::int32_t> _difficultySwitchConfig;
    std::int32_t _recalculations = 0;
};

}  // namespace Harrowdeck::Session
