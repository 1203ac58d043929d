/*
 * Writes the current game through the save provider on two triggers, the tick of play seconds and
 * the loss of focus. Both pass the same gate: saving allowed, a game present and ready for play.
 * Init opens the gate and a Finished state closes it, so a finished game isn't written again.
 */
#include "game/session/core/in_game_saver.h"

#include "game/session/core/game_save_provider.h"
#include "game/session/core/games_manager.h"

namespace Harrowdeck::Session {

InGameSaver::InGameSaver(GamesManager& manager, GameSaveProvider& saves, std::int32_t saveInterval)
    : _manager(manager), _saves(saves), _saveInterval(saveInterval) {}

void InGameSaver::Init(Quillfern::Core::Event<std::int32_t>& secondsChanged) {
    _secondsToken = secondsChanged.Subscribe([this](std::int32_t s) { OnSecondsChanged(s); });
    if (const auto& game = _manager.Game()) {
        _stateToken = game->SubscribeGameStateChanged([this](Core::GameState state) {
            if (state == Core::GameState::Finished) _allowed = false;
        });
    }
    // The subscription above has already run with the current state.
    if (!_manager.Game() || _manager.Game()->State() != Core::GameState::Finished) _allowed = true;
}

void InGameSaver::OnSecondsChanged(std::int32_t seconds) {
    const auto& game = _manager.Game();
    if (!_allowed || !game || !game->IsReadyForPlay) return;
    // With an interval of 5 and LastTimeSaved at 12, second 16 gives 4 and is skipped, while 17
    // gives 5 and saves.
    if (seconds - game->LastTimeSaved >= _saveInterval) _saves.SaveGame(*game);
}

void InGameSaver::OnApplicationFocusChanged(bool hasFocus) {
    if (!hasFocus) SaveCurrent();
}

void InGameSaver::SaveCurrent() {
    const auto& game = _manager.Game();
    if (_allowed && game && game->IsReadyForPlay) _saves.SaveGame(*game);
}

}  // namespace Harrowdeck::Session
