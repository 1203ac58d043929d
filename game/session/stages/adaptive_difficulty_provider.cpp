/*
 * Chooses the allowed deal win rates of a high-score stage from one of ten tables and moves the
 * choice between tables after a run. Init has to come first: it reads the remote switch and step
 * list, builds the tables and restores the saved index. Before that, or when disabled, there are
 * no tables and GetWinRatesForStage gives an empty list. GetWinRatesForStage reads through the
 * current index and UpdateBalanceIndex shifts and saves it, both holding it to the range the draw
 * mode allows. The count of reports is stored too, so it goes on across launches.
 */
#include "game/session/stages/adaptive_difficulty_provider.h"

#include <algorithm>
#include <utility>

#include "game/session/events/event_manager_harrowdeck.h"

namespace Harrowdeck::Session {

// Stage 1 is list 0. With six lists, stage 8 gives clamp(7, 0, 5) = 5, the last list, and stage 0
// gives list 0. StagesWinrates must hold at least one list, because clamp needs its lower bound
// not to exceed the upper.
const std::vector<std::int32_t>& AdaptiveDifficultyProvider::Balance::GetWinrates(std::int32_t stage) const {
    const auto last = static_cast<std::int32_t>(StagesWinrates.size()) - 1;
    return StagesWinrates[static_cast<std::size_t>(std::clamp(stage - 1, 0, last))];
}

AdaptiveDifficultyProvider::AdaptiveDifficultyProvider(ConfigWrapper& config, IValueStore& store,
                                                       const IPlayerSettings& settings,
                                                       std::function<std::optional<DrawMode>()> currentGameDrawMode)
    : _configWrapper(config),
      _dataProviderWrapper(store),
      _playerProfile(settings),
      _currentGameDrawMode(std::move(currentGameDrawMode)) {}

std::vector<AdaptiveDifficultyProvider::Balance> AdaptiveDifficultyProvider::CreateBalances() {
    // The first-stage win rate of each balance (balance 0 counts from 80 but
    // allows a spread at stage 1); each later stage is 5 lower. There is no
    // balance starting at 55.
    const std::int32_t firstStage[] = {80, 75, 70, 65, 60, 50, 45, 40, 35, 30};
    std::vector<Balance> balances;
    for (const std::int32_t start : firstStage) {
        Balance balance;
        // Start 40 gives the lists 40, 35, 30, 25, 20 and 15, one rate each. The lowest start, 30,
        // ends at 5, so the rates stay above zero.
        for (std::int32_t stage = 0; stage < 6; ++stage) balance.StagesWinrates.push_back({start - 5 * stage});
        balances.push_back(std::move(balance));
    }
    balances[0].StagesWinrates[0] = {100, 95, 90, 85, 80};
    return balances;
}

void AdaptiveDifficultyProvider::Init() {
    const std::int32_t enabled = _configWrapper.GetValue(
        AdaptiveDiffEnabled, DefaultEnable, [](std::int32_t v) { return v == 0 || v == 1; }, "value should be 0 or 1");
    _enabled = enabled == 1;
    if (!_enabled) return;

    _balances = CreateBalances();
    const std::string switchText = _configWrapper.GetText(SwitchBalanceKey, DefaultBalanceSwitchValue);
    // The default text is no number, so a missing key also fails here and turns the feature off
    // without a report; other unusable text is reported.
    if (!TryParseDifficultySwitch(switchText)) {
        _balances.clear();
        _enabled = false;
        if (switchText != DefaultBalanceSwitchValue && _configWrapper.EventManager() != nullptr) {
            _configWrapper.EventManager()->SendGameHandledException("config", Events::ExceptionReason::invalid_value,
                                                                    SwitchBalanceKey,
                                                                    "Incorrect difficulty switch config " + switchText);
        }
        return;
    }

    _recalculations = ReadNonNegative(RecalculationsKey, 0);
    std::int32_t index = _dataProviderWrapper.GetInt(IndexKey, -1);
    // -1 stands for no saved index. The start index is saved at once, so the next launch is not
    // taken for a first choice.
    const bool firstChoice = index == -1;
    if (firstChoice) {
        index = StartBalanceIndex;
        _dataProviderWrapper.SetInt(IndexKey, index);
    }
    // Only the member is clamped; the store keeps the saved index. A saved 1 under Draw3 plays as
    // 3 and is still 1 in the store.
    _currentBalanceIndex = ClampBalanceIndexToAvailableRange(index);
    if (_currentBalanceIndex != index) SendBalanceRecalculated(index);
    // The start index 7 lies in the range of either draw mode, so the clamp report above stays
    // silent and a first choice sends one event, with -1 as the old index.
    if (firstChoice) SendBalanceRecalculated(-1);
}

std::int32_t AdaptiveDifficultyProvider::ReadNonNegative(const std::string& key, std::int32_t def) {
    const std::int32_t value = _dataProviderWrapper.GetInt(key, def);
    if (value >= 0) return value;
    if (_configWrapper.EventManager() != nullptr) {
        _configWrapper.EventManager()->SendGameHandledException("saved_data", Events::ExceptionReason::invalid_value,
                                                                key, "value should be >= 0");
    }
    return def;
}

std::vector<std::int32_t> AdaptiveDifficultyProvider::GetWinRatesForStage(std::int32_t stage) {
    if (_balances.empty()) return {};
    const std::int32_t previous = _currentBalanceIndex;
    // A raised index is not lowered again when the draw mode goes back: 0 becomes 3 under Draw3
    // and stays 3 for later Draw1 games.
    _currentBalanceIndex = ClampBalanceIndexToAvailableRange(_currentBalanceIndex);
    if (_currentBalanceIndex != previous) SendBalanceRecalculated(previous);
    return _balances[static_cast<std::size_t>(_currentBalanceIndex)].GetWinrates(stage);
}

void AdaptiveDifficultyProvider::UpdateBalanceIndex(std::int32_t finishStage) {
    if (!_enabled || _difficultySwitchConfig.empty()) return;
    const auto last = static_cast<std::int32_t>(_difficultySwitchConfig.size()) - 1;
    // Stages past the end of the list use its last step: with -2;-1;0;1;2, stage 9 gives clamp(8,
    // 0, 4) = 4, a step of 2.
    const std::int32_t step = _difficultySwitchConfig[static_cast<std::size_t>(std::clamp(finishStage - 1, 0, last))];
    const std::int32_t before = _currentBalanceIndex;
    _currentBalanceIndex = ClampBalanceIndexToAvailableRange(_currentBalanceIndex + step);
    _dataProviderWrapper.SetInt(IndexKey, _currentBalanceIndex);
    SendBalanceRecalculated(before);
}

std::int32_t AdaptiveDifficultyProvider::ClampBalanceIndexToAvailableRange(std::int32_t balanceIndex) const {
    const std::int32_t lowest = GetCurrentGameDrawMode() == DrawMode::Draw3 ? MinimalDraw3BalanceIndex : 0;
    // The last index of the ten tables from CreateBalances; a change in their number must be made
    // here too.
    const std::int32_t highest = 9;
    return std::clamp(balanceIndex, lowest, highest);
}

DrawMode AdaptiveDifficultyProvider::GetCurrentGameDrawMode() const {
    // The current game's mode goes before the player's setting, which may differ from it. Both an
    // empty callback and an empty result fall through to the setting.
    if (_currentGameDrawMode) {
        if (auto mode = _currentGameDrawMode()) return *mode;
    }
    return _playerProfile.CurrentDrawMode();
}

bool AdaptiveDifficultyProvider::TryParseDifficultySwitch(const std::string& difficultyConfigStr) {
    if (difficultyConfigStr.empty()) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = difficultyConfigStr.find(';', start);
        const std::string piece =
            difficultyConfigStr.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::int32_t value = 0;
        // One bad piece rejects the whole text. "1;;2" fails on its empty middle piece, and a
        // closing semicolon fails the same way.
        if (!ConfigWrapper::TryParseInt(piece, value) || !ValidateDifficultySwitchValue(value)) return false;
        _difficultySwitchConfig.push_back(value);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

bool AdaptiveDifficultyProvider::ValidateDifficultySwitchValue(std::int32_t value) const {
    const auto n = static_cast<std::int32_t>(_balances.empty() ? 10 : _balances.size());
    // With ten tables a step may be -9 to 9, the distance between the first and last index.
    return -n < value && value < n;
}

// Call it after the index has been set, since the new index is read from the member. The count
// grows and is saved even when there is no event manager.
void AdaptiveDifficultyProvider::SendBalanceRecalculated(std::int32_t balanceWas) {
    ++_recalculations;
    _dataProviderWrapper.SetInt(RecalculationsKey, _recalculations);
    if (_configWrapper.EventManager() != nullptr) {
        _configWrapper.EventManager()->SendGSegmentGet(balanceWas, _currentBalanceIndex, _recalculations,
                                                       GetCurrentGameDrawMode());
    }
}

}  // namespace Harrowdeck::Session
