#pragma once
// BoosterTopUp: one more joker, hint or undo for a rewarded video, started
// by an empty booster button. One call runs one flow: the game screen's
// controls are hidden, the game clock paused and input locked (card play
// too); the game's reward flow runs; only a watched video credits the count;
// at the end (FinallyDone or Error) clock, input, controls and the bottom
// banner come back and the completion runs. Without a game screen the
// completion runs at once and nothing else happens. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/rewarded/rewarded_types.h"
#include "sdk/core/lifetime.h"

namespace Harrowdeck::Core {
class InputLocker;
class ISecondsCounter;
}  // namespace Harrowdeck::Core
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Session {
class ConfigWrapper;
}
namespace Harrowdeck::Shop {
class HarrowdeckRewardedManager;
}

namespace Harrowdeck::Boosters {

class IGameScreenHooks;
class JokersCountProvider;
class HintCountProvider;
class UndoCountProvider;

struct BoosterTopUpServices {
    // The game screen when it can run a top-up now, else null.
    std::function<IGameScreenHooks*()> GameScreen;
    std::function<Core::ISecondsCounter*()> Clock;  // the game clock, may answer null
    Core::InputLocker* Locker = nullptr;
    Shop::HarrowdeckRewardedManager* Rewarded = nullptr;
    Session::ConfigWrapper* Config = nullptr;
    Events::EventManagerHarrowdeck* Analytics = nullptr;
    std::function<void()> HideBanner;
    std::function<void()> ShowBottomBanner;
    JokersCountProvider* Jokers = nullptr;
    HintCountProvider* Hints = nullptr;
    UndoCountProvider* Undoes = nullptr;
};

class BoosterTopUp {
public:
    static constexpr const char* JokerKey = "game_joker";
    static constexpr const char* HintKey = "game_hint";
    static constexpr const char* UndoKey = "game_undo";

    explicit BoosterTopUp(BoosterTopUpServices services);

    void GetMoreJokers(std::function<void()> onComplete = nullptr);
    void GetMoreHints(std::function<void()> onComplete = nullptr);
    void GetMoreUndoes(std::function<void()> onComplete = nullptr);

    // The "+N" of the hint and undo top-ups: the remote value, 3 when missing or not above 0.
    [[nodiscard]] std::int32_t HintsReward() const;
    [[nodiscard]] std::int32_t UndoReward() const;

private:
    void RunCounted(const char* key, const char* remoteKey, const char* error, const std::string& type,
                    std::function<void(std::int32_t)> add, std::function<void()> onComplete);
    // `credit` gets the amount the flow reported and returns what was credited.
    void Run(const std::string& key, std::function<std::int32_t(std::int32_t)> credit, const std::string& type,
             std::function<void()> onComplete);

    BoosterTopUpServices _s;
    // A flow may outlive this object: its callback then only releases what it took.
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::Boosters
