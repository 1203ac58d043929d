#pragma once
// The deal win rates allowed at each stage of a high-score run: from the
// adaptive difficulty when it is on, else from remote config per stage and
// draw mode with built-in defaults.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/session/events/exception_reason.h"
#include "game/session/ports/rules_types.h"
#include "game/session/stages/config_wrapper.h"

namespace Harrowdeck::Session {

class AdaptiveDifficultyProvider;

class HighscoreStagesWinratesProvider {
public:
    static constexpr char SeparatorComma = ',';
    static constexpr char SeparatorSemicolon = ';';

    HighscoreStagesWinratesProvider(ConfigWrapper& config, AdaptiveDifficultyProvider* adaptiveDifficulty)
        : _config(config), _adaptiveDifficultyProvider(adaptiveDifficulty) {}
    virtual ~HighscoreStagesWinratesProvider() = default;

    [[nodiscard]] std::vector<std::int32_t> GetWinratesForStage(std::int32_t stage);
    [[nodiscard]] virtual std::vector<std::int32_t> GetWinRateForStage(std::int32_t stage) = 0;

    static constexpr const char* WinStagePrefixDraw1 = "winrate_stage";
    static constexpr const char* WinStagePrefixDraw3 = "winrate_d3_stage";
    // "winrate_stage" for draw one, "winrate_d3_stage" for every other draw mode.
    [[nodiscard]] static std::string GetWinStagePrefix(DrawMode drawMode) {
        return drawMode == DrawMode::Draw1 ? WinStagePrefixDraw1 : WinStagePrefixDraw3;
    }
    // The draw mode's prefix followed by the stage number.
    [[nodiscard]] static std::string GetConfigKey(DrawMode drawMode, std::int32_t stageForConfig);
    // Decimal integers separated by ',' or ';'; an empty piece fails.
    [[nodiscard]] static bool TryParseWinrates(const std::string& winratesStr, std::vector<std::int32_t>& out);
    // Every value within 0..100 and a multiple of 5.
    [[nodiscard]] static bool IsWinRateValid(const std::vector<std::int32_t>& winRates);

protected:
    // The stage's list under `key`; a value that does not parse or breaks the
    // rule is reported and gives `defaults`, and so does an empty one when
    // `emptyIsNoData` (reason no_data, "value is empty").
    [[nodiscard]] std::vector<std::int32_t> ReadWinrates(const std::string& key, std::vector<std::int32_t> defaults,
                                                         bool emptyIsNoData);
    void SendGameHandledException(Events::ExceptionReason reason, const std::string& paramName,
                                  const std::string& message);
    ConfigWrapper& _config;

private:
    AdaptiveDifficultyProvider* _adaptiveDifficultyProvider;
};

class HighscoreStagesWinratesProviderKlondike final : public HighscoreStagesWinratesProvider {
public:
    // `runDrawMode` gives the high-score run's draw mode.
    HighscoreStagesWinratesProviderKlondike(ConfigWrapper& config, AdaptiveDifficultyProvider* adaptiveDifficulty,
                                            std::function<DrawMode()> runDrawMode)
        : HighscoreStagesWinratesProvider(config, adaptiveDifficulty), _runDrawMode(std::move(runDrawMode)) {}

    [[nodiscard]] std::vector<std::int32_t> GetWinRateForStage(std::int32_t stage) override;
    // The built-in list of a stage 1..10.
    [[nodiscard]] static std::vector<std::int32_t> DefaultWinRates(DrawMode drawMode, std::int32_t stage);

private:
    std::function<DrawMode()> _runDrawMode;
};

// The Spider variant (the start-up binds the Klondike one): the key
// "winrate{suits}_stage{stage}" of the player's suits mode (1, 2 or 4) and
// the stage capped at 10, one default table per suits mode.
class HighscoreStagesWinratesProviderSpider final : public HighscoreStagesWinratesProvider {
public:
    HighscoreStagesWinratesProviderSpider(ConfigWrapper& config, AdaptiveDifficultyProvider* adaptiveDifficulty,
                                          std::function<SuitsMode()> suitsMode)
        : HighscoreStagesWinratesProvider(config, adaptiveDifficulty), _suitsMode(std::move(suitsMode)) {}

    [[nodiscard]] std::vector<std::int32_t> GetWinRateForStage(std::int32_t stage) override;
    [[nodiscard]] static std::string GetConfigKey(SuitsMode suitsMode, std::int32_t stageForConfig);
    // The built-in list of a stage 1..10.
    [[nodiscard]] static std::vector<std::int32_t> DefaultWinRates(SuitsMode suitsMode, std::int32_t stage);

private:
    std::function<SuitsMode()> _suitsMode;
};

}  // namespace Harrowdeck::Session
