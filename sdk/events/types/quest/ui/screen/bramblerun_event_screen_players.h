#pragma once
// The runner group of the quest event screen: the user's runner (id 0) and
// the visible rivals stand together in lines on the start island, a lurker
// or the finish. A move takes the eliminated runners out of the group (with
// extra anonymous ones, so that at least min(real count, minimal count)
// fall), plays their falls and jumps the group to its next point with a
// squash and stretch.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_lurkers.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Events::Bramblerun {

class BramblerunEventScreenBackgroundFinishSection;

// Names for the runners made only to fall.
using GetRandomNamesDelegate = std::function<std::vector<std::string>(std::uint32_t)>;

// One runner: "Background" takes its colour, "Label" its name. Without
// animations of its template a fall ends by shrinking the runner away.
class BramblerunEventScreenPlayer : public Engine::Behaviour {
public:
    Engine::CallbackList<> _startPointFailAnimationStart, _startPointFailAnimationTouch, _bramblePointFailAnimation;

    BramblerunEventScreenPlayer() = default;
    BramblerunEventScreenPlayer(const BramblerunEventScreenPlayer& other) : Engine::Behaviour(other) {}
    BramblerunEventScreenPlayer& operator=(const BramblerunEventScreenPlayer&) = delete;

    void Configure(const std::string& text, Engine::Color color, BramblerunSoundSink sounds);
    // Jumps toward `destination` and falls short of it into the water.
    void RunFailAnimationOnStartPoint(Engine::Vector2 destination, const BramblerunEventScreenPlayerJumpSettings& jump);
    void RunFailAnimationOnBramble();
    void PlaySoundId(const std::string& soundId) const {
        if (_sounds) _sounds(soundId);
    }
    // Destroys the runner; its animations call it at their end.
    void OnFailAnimationCompleted();

    [[nodiscard]] Engine::UI::RectTransform& Rt() const;
    [[nodiscard]] std::string LabelText() const;
    [[nodiscard]] Engine::Color BackgroundColor() const;
    [[nodiscard]] bool IsFalling() const { return _isFalling; }

protected:
    void OnDestroy() override;

private:
    void SinkAway(float drop);

    BramblerunSoundSink _sounds;
    Engine::Anim::Tween _failSequence;
    bool _isFalling = false;
};

// The group; "PlayersScope" (anchored at the bottom centre of the group's
// rect, in the same space as the lurkers) carries the runners.
class BramblerunEventScreenPlayers : public Engine::Behaviour {
public:
    BramblerunEventScreenPlayers() = default;
    BramblerunEventScreenPlayers(const BramblerunEventScreenPlayers& other) : Engine::Behaviour(other) {}
    BramblerunEventScreenPlayers& operator=(const BramblerunEventScreenPlayers&) = delete;

    // `playerTemplate` stands in when the settings carry none. The group
    // stands at the point of `levelsFinished`.
    void Show(const BramblerunEventScreenPlayersSettings& settings, BramblerunEventScreenLurkers& lurkers,
              BramblerunEventScreenBackgroundFinishSection* finishSection,
              const std::map<std::uint32_t, std::string>& enemies, const std::string& userName,
              std::uint32_t levelsFinished, BramblerunSoundSink sounds,
              const Engine::GameObject* playerTemplate = nullptr);
    // `failedEnemies` may be null. `done` runs when the group lands.
    void MoveToNextPoint(bool isUserFailed, const std::vector<std::uint32_t>* failedEnemies,
                         std::uint32_t realFailedCount, const GetRandomNamesDelegate& names,
                         std::function<void()> done);

    [[nodiscard]] float PlayersScopePosY() const;
    [[nodiscard]] std::uint32_t CurrentPosition() const { return _currentPosition; }
    [[nodiscard]] Engine::UI::RectTransform* PlayersScopeHolder() const;
    // The runners of the group in their order (id, runner).
    [[nodiscard]] const std::vector<std::pair<std::uint32_t, std::shared_ptr<BramblerunEventScreenPlayer>>>& Players()
        const {
        return _players;
    }
    // Where slot `index` of a group of `groupSize` stands in the holder; none
    // when the settings have no place for it.
    [[nodiscard]] std::optional<Engine::Vector2> GetFinalPlayerPosition(std::uint32_t index,
                                                                        std::uint32_t groupSize) const;
    // Where the group stands at CurrentPosition.
    [[nodiscard]] Engine::Vector2 GetFinalScopeHolderPosition() const;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<BramblerunEventScreenPlayer> CreatePlayer(const std::string& name, Engine::Color color,
                                                              Engine::Vector2 size, std::uint32_t slot,
                                                              std::uint32_t groupSize);
    void ReassignFailedPlayers(bool atStart, bool isUserFailed, const std::vector<std::uint32_t>* failedEnemies,
                               std::uint32_t realFailedCount, const GetRandomNamesDelegate& names);
    void PlayFails(bool atStart);
    void MoveScopeHolder(std::function<void()> done);
    void MovePlayersPositions();
    [[nodiscard]] Engine::Color PaletteColor(std::uint32_t index) const;

    BramblerunEventScreenPlayersSettings _settings;
    BramblerunEventScreenLurkers* _lurkers = nullptr;
    BramblerunEventScreenBackgroundFinishSection* _finishSection = nullptr;
    BramblerunSoundSink _sounds;
    const Engine::GameObject* _template = nullptr;
    std::vector<std::pair<std::uint32_t, std::shared_ptr<BramblerunEventScreenPlayer>>> _players;
    std::vector<std::shared_ptr<BramblerunEventScreenPlayer>> _failedPlayers;
    Engine::Anim::Tween _patternApplySequence, _scopeMoveSequence;
    std::uint32_t _currentPosition = 0;
};

// A tween of `rect`'s anchored position to `end` along one arc `height`
// high; the start is read when the tween starts.
Engine::Anim::Tween JumpAnchored(Engine::UI::RectTransform& rect, Engine::Vector2 end, float height, float seconds);
// A tween of `object`'s local scale to `end`.
Engine::Anim::Tween ScaleTo(Engine::Transform& transform, Engine::Vector3 end, float seconds);

}  // namespace Quillfern::Events::Bramblerun
