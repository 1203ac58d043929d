#pragma once
// Saves the running game every few seconds of play and when the app loses
// focus, until the game finishes. Lives with the game scene.

#include <cstdint>
#include <memory>

#include "game/session/core/application_focus_observer.h"
#include "game/session/harrowdeck_game.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Session {

class GameSaveProvider;
class GamesManager;

class InGameSaver final : public IApplicationFocusListener {
public:
    static constexpr std::int32_t DefaultSaveInterval = 5;

    InGameSaver(GamesManager& manager, GameSaveProvider& saves, std::int32_t saveInterval = DefaultSaveInterval);
    InGameSaver(const InGameSaver&) = delete;
    InGameSaver& operator=(const InGameSaver&) = delete;

    // Follows the core game controller's whole seconds of play and the
    // current game's state; saving is allowed from here on.
    void Init(Quillfern::Core::Event<std::int32_t>& secondsChanged);
    void OnSecondsChanged(std::int32_t seconds);
    void OnApplicationFocusChanged(bool hasFocus) override;
    [[nodiscard]] bool SavingAllowed() const { return _allowed; }

private:
    void SaveCurrent();

    GamesManager& _manager;
    GameSaveProvider& _saves;
    std::int32_t _saveInterval;
    bool _allowed = false;
    Quillfern::Core::Subscription _secondsToken;
    Quillfern::Core::Subscription _stateToken;
};

}  // namespace Harrowdeck::Session
