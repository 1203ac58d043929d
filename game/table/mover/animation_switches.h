#pragma once
// The six switches between the old and the new look of the table's
// animations, and the automatic moves of playable cards to the foundations.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/model/game_base.h"
#include "game/rules/moves/move.h"

namespace Harrowdeck::Scripts::GameView {

class AnimationNewProvider {
public:
    static constexpr int CountNewAnimations = 6;
    static constexpr const char* ConfigKey = "new_animations_enabled";

    // Called with the rejected remote text when it does not parse.
    using Reporter = std::function<void(const std::string& message)>;

    // `installedVersion` is the version first installed ("4.0.1"): 4.0 and later default
    // to every new animation on. `remote` is the remote-config text, if any.
    void Init(const std::string& installedVersion, const std::optional<std::string>& remote,
              const Reporter& report = {});
    // Every switch on (used before Init by tests and tools).
    void SetAll(bool enabled) { _newAnimationsEnabled.assign(CountNewAnimations, enabled); }

    [[nodiscard]] bool TapAnimationEnabled() const { return Get(0); }
    [[nodiscard]] bool FoundationAnimationEnabled() const { return Get(1); }
    [[nodiscard]] bool WinAnimationEnabled() const { return Get(2); }
    [[nodiscard]] bool AutoSolveAnimationEnabled() const { return Get(3); }
    [[nodiscard]] bool WasteAnimationEnabled() const { return Get(4); }
    [[nodiscard]] bool MoveAnimationEnabled() const { return Get(5); }

    // The switch list of `text`, or nothing when it is not six 0/1 values.
    [[nodiscard]] static std::optional<std::vector<bool>> Parse(const std::string& text);

private:
    [[nodiscard]] bool Get(std::size_t i) const { return i < _newAnimationsEnabled.size() && _newAnimationsEnabled[i]; }
    std::vector<bool> _newAnimationsEnabled;
};

class AutoFoundationProvider {
public:
    // Whether the A/B group allows it and the player has it on.
    bool IsAutoFdOnAb = true;
    bool IsAutoFdOnSettings = true;
    [[nodiscard]] bool Enabled() const { return IsAutoFdOnAb && IsAutoFdOnSettings; }

    // The first face-up top card of a tableau (of a waste) that a foundation
    // accepts, as an AutoMoveToFoundation move to the first such foundation.
    [[nodiscard]] std::optional<Core::Move> TryGetAutoMoveTableauToFoundation(const Core::GameBase& game) const;
    [[nodiscard]] std::optional<Core::Move> TryGetAutoMoveWasteToFoundation(const Core::GameBase& game) const;

private:
    [[nodiscard]] std::optional<Core::Move> TryGet(const Core::GameBase& game, Core::ColumnType from) const;
};

}  // namespace Harrowdeck::Scripts::GameView
