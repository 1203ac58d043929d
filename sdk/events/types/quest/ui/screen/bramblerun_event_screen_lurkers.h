#pragma once
// The lurker path of the quest event screen: one lurker per level but the
// last, in a zig-zag of columns rising from the bottom, scaled down to
// narrow screens, facing left or right in runs. Each lurker has a state
// (ahead of the group, the group stands on it, passed); its template's
// scene callback lists play the state's animations, and its "Body" takes
// the state's colour.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Events::Bramblerun {

using BramblerunSoundSink = std::function<void(const std::string&)>;

enum class BramblerunScreenLurkerState : std::int32_t { Inactive = 1, Active = 2, Done = 3 };

// One lurker. Parts: "Direction" (mirrored for the other facing, holds
// "Body") and "LosePlayers" (where runners eliminated on it go).
class BramblerunEventScreenLurker : public Engine::Behaviour {
public:
    Engine::Color _inactiveColor{0.55f, 0.62f, 0.5f, 1};
    Engine::Color _activeColor{0.42f, 0.72f, 0.36f, 1};
    Engine::Color _doneColor{0.36f, 0.48f, 0.4f, 1};

    Engine::CallbackList<> _inactivePrepare, _inactivePlay, _activePrepare, _activePlay, _donePrepare, _donePlay;
    Engine::CallbackList<> _inactiveToActive, _activeToDone, _onPlayersDown;

    BramblerunEventScreenLurker() = default;
    BramblerunEventScreenLurker(const BramblerunEventScreenLurker& other)
        : Engine::Behaviour(other),
          _inactiveColor(other._inactiveColor),
          _activeColor(other._activeColor),
          _doneColor(other._doneColor) {}
    BramblerunEventScreenLurker& operator=(const BramblerunEventScreenLurker&) = delete;

    void Configure(bool reversed, BramblerunScreenLurkerState state, Engine::Vector2 playersOffset,
                   BramblerunSoundSink sounds);
    // A change of state plays its transition; the same state is ignored.
    void SetNewState(BramblerunScreenLurkerState state);
    void OnPlayersDown() { _onPlayersDown.Raise(); }
    // Called from the lurker's animations once a state's change has played.
    void OnStateApplied();
    void PlaySoundId(const std::string& soundId) const {
        if (_sounds) _sounds(soundId);
    }

    [[nodiscard]] BramblerunScreenLurkerState State() const { return _state; }
    [[nodiscard]] bool IsReversed() const { return _reversed; }
    // Where a group stands on it: the anchored position plus the offset.
    [[nodiscard]] Engine::Vector2 PlayersPosition() const;
    [[nodiscard]] Engine::Vector2 PlayersPositionOffset() const { return _playersPositionOffset; }
    [[nodiscard]] Engine::UI::RectTransform& Rt() const;
    [[nodiscard]] Engine::UI::RectTransform* LosePlayersHolder() const;

private:
    void ApplyLook();

    Engine::Vector2 _playersPositionOffset;
    BramblerunSoundSink _sounds;
    BramblerunScreenLurkerState _state = BramblerunScreenLurkerState::Inactive;
    bool _reversed = false;
};

// The path; its own rect is the available area, "LurkersParent" (anchored
// at its bottom centre) holds the lurkers.
class BramblerunEventScreenLurkers : public Engine::Behaviour {
public:
    BramblerunEventScreenLurkers() = default;
    BramblerunEventScreenLurkers(const BramblerunEventScreenLurkers& other) : Engine::Behaviour(other) {}
    BramblerunEventScreenLurkers& operator=(const BramblerunEventScreenLurkers&) = delete;

    // Builds levels - 1 lurkers from `lurkerTemplate` (the settings' own
    // when it has one) and fills `turnPoints` with the places for islands
    // where the path turns. Lurkers passed before `levelsFinished` are done
    // and the one the group stands on is active.
    void Show(const BramblerunEventScreenLurkersSettings& settings, std::uint32_t levels, std::uint32_t levelsFinished,
              BramblerunSoundSink sounds, std::vector<Engine::Vector2>& turnPoints,
              const Engine::GameObject* lurkerTemplate = nullptr);
    // Null outside the path.
    [[nodiscard]] BramblerunEventScreenLurker* GetLurker(std::uint32_t index) const;
    // The lurker before `newActiveIndex` is passed, that one becomes active.
    void MoveToNextPoint(std::uint32_t newActiveIndex);

    [[nodiscard]] float Coefficient() const { return _coefficient; }
    [[nodiscard]] float TotalHeight() const { return _totalHeight; }
    [[nodiscard]] std::uint32_t LurkersCount() const { return _lurkersCount; }
    [[nodiscard]] Engine::UI::RectTransform* LurkersParent() const;

private:
    void Clear();

    BramblerunSoundSink _sounds;
    std::vector<std::shared_ptr<BramblerunEventScreenLurker>> _lurkers;
    float _coefficient = 1;
    float _totalHeight = 0;
    std::uint32_t _lurkersCount = 0;
};

}  // namespace Quillfern::Events::Bramblerun
