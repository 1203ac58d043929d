/*
 * Finds the win rate list for a stage. GetWinratesForStage asks the adaptive provider when there
 * is one and it is enabled; otherwise the variant's GetWinRateForStage builds a config key and a
 * default list from its mode and the stage, and passes both to ReadWinrates. There the text is
 * parsed, then range-checked, and a rejection at either step is reported and answered with the
 * defaults.
 */
#include "game/session/stages/highscore_stages_winrates_provider.h"

#include <algorithm>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/adaptive_difficulty_provider.h"

namespace Harrowdeck::Session {

std::vector<std::int32_t> HighscoreStagesWinratesProvider::GetWinratesForStage(std::int32_t stage) {
    if (_adaptiveDifficultyProvider != nullptr && _adaptiveDifficultyProvider->Enabled()) {
        return _adaptiveDifficultyProvider->GetWinRatesForStage(stage);
    }
    return GetWinRateForStage(stage);
}

std::string HighscoreStagesWinratesProvider::GetConfigKey(DrawMode drawMode, std::int32_t stageForConfig) {
    return GetWinStagePrefix(drawMode) + std::to_string(stageForConfig);
}

bool HighscoreStagesWinratesProvider::TryParseWinrates(const std::string& winratesStr, std::vector<std::int32_t>& out) {
    out.clear();
    if (winratesStr.empty()) return false;
    std::size_t start = 0;
    while (true) {
        // Each pass cuts one piece up to the next separator; npos marks the last. "45;50" gives
        // "45" and "50". After a trailing separator, as in "45,", start equals the length, substr
        // returns an empty piece, and the whole text fails.
        const std::size_t end = winratesStr.find_first_of(",;", start);
        const std::string piece = winratesStr.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::int32_t value = 0;
        if (!ConfigWrapper::TryParseInt(piece, value)) {
            // One bad piece rejects the list, so the values already parsed are dropped and the
            // caller gets no partial result.
            out.clear();
            return false;
        }
        out.push_back(value);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

// An empty list passes, since all_of is true with no elements. ReadWinrates cannot reach that case
// because the parser rejects an empty text.
bool HighscoreStagesWinratesProvider::IsWinRateValid(const std::vector<std::int32_t>& winRates) {
    return std::all_of(winRates.begin(), winRates.end(),
                       [](std::int32_t v) { return v >= 0 && v <= 100 && v % 5 == 0; });
}

void HighscoreStagesWinratesProvider::SendGameHandledException(Events::ExceptionReason reason,
                                                               const std::string& paramName,
                                                               const std::string& message) {
    // Without an event manager the fallback to the defaults still happens, only unreported.
    if (_config.EventManager() != nullptr) {
        _config.EventManager()->SendGameHandledException("config", reason, paramName, message);
    }
}

std::vector<std::int32_t> HighscoreStagesWinratesProviderKlondike::DefaultWinRates(DrawMode drawMode,
                                                                                   std::int32_t stage) {
    if (drawMode == DrawMode::Draw1) {
        if (stage <= 3) return {30, 40};
        if (stage == 4) return {10, 20};
        return {10};
    }
    switch (stage) {
        case 1:
            return {60, 70};
        case 2:
            return {50, 60};
        case 3:
            return {40, 50};
        default:
            return {20, 30};
    }
}

std::vector<std::int32_t> HighscoreStagesWinratesProviderKlondike::GetWinRateForStage(std::int32_t stage) {
    // Without a callback the run counts as draw one.
    const DrawMode drawMode = _runDrawMode ? _runDrawMode() : DrawMode::Draw1;
    // Stages past 10 share the key and defaults of stage 10: stage 14 in draw one reads
    // "winrate_stage10".
    const std::int32_t configStage = std::min(stage, 10);
    return ReadWinrates(GetConfigKey(drawMode, configStage), DefaultWinRates(drawMode, configStage), false);
}

std::vector<std::int32_t> HighscoreStagesWinratesProvider::ReadWinrates(const std::string& key,
                                                                        std::vector<std::int32_t> defaults,
                                                                        bool emptyIsNoData) {
    const std::string raw = _config.GetText(key, "");
    // With emptyIsNoData off, as Klondike passes it, an empty text goes on to the parser, fails
    // there and is reported as converting_exception instead of no_data.
    if (emptyIsNoData && raw.empty()) {
        SendGameHandledException(Events::ExceptionReason::no_data, key, "value is empty");
        return defaults;
    }
    std::vector<std::int32_t> winRates;
    if (!TryParseWinrates(raw, winRates)) {
        SendGameHandledException(Events::ExceptionReason::converting_exception, key, "invalid winRate: " + raw);
        return defaults;
    }
    if (IsWinRateValid(winRates)) return winRates;
    // This report is rebuilt from the parsed numbers, so spacing and separators are normalised:
    // "45;52" is reported as "45,52". The parse failure above reports the raw text instead.
    std::string joined;
    for (std::size_t i = 0; i < winRates.size(); ++i) {
        if (i > 0) joined += ",";
        joined += std::to_string(winRates[i]);
    }
    SendGameHandledException(Events::ExceptionReason::converting_exception, key, "invalid winRate: " + joined);
    return defaults;
}

std::string HighscoreStagesWinratesProviderSpider::GetConfigKey(SuitsMode suitsMode, std::int32_t stageForConfig) {
    return "winrate" + std::to_string(static_cast<int>(suitsMode)) + "_stage" + std::to_string(stageForConfig);
}

std::vector<std::int32_t> HighscoreStagesWinratesProviderSpider::DefaultWinRates(SuitsMode suitsMode,
                                                                                 std::int32_t stage) {
    // More suits are harder to win: each table starts lower and falls stage by stage.
    const std::int32_t first = suitsMode == SuitsMode::Suits4 ? 30 : suitsMode == SuitsMode::Suits2 ? 50 : 70;
    // Two suits start at 50 and drop 10 a stage: {40, 50}, {30, 40}, {20, 30}, then {10, 20} from
    // stage 4 on, where the clamp stops the fall. Four suits would reach 0 at stage 4; the floor
    // of 10 keeps the lower value, top - 10, from going negative.
    const std::int32_t top = std::max<std::int32_t>(first - 10 * (std::clamp(stage, 1, 4) - 1), 10);
    return {top - 10, top};
}

std::vector<std::int32_t> HighscoreStagesWinratesProviderSpider::GetWinRateForStage(std::int32_t stage) {
    const SuitsMode suitsMode = _suitsMode ? _suitsMode() : SuitsMode::Suits1;
    const std::int32_t configStage = std::min(stage, 10);
    return ReadWinrates(GetConfigKey(suitsMode, configStage), DefaultWinRates(suitsMode, configStage), true);
}

}  // namespace Harrowdeck::Session
