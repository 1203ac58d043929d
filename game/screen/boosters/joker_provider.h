#pragma once
// The joker booster of a loaded game scene. A provider decides whether one
// more joker may be put on the table in this game, creates it in the rules
// engine (on the tableau with the fewest cards; the move history is cleared),
// saves the game, and flies the new card onto the table. It offers a joker
// when the player is out of moves: for a rewarded video (default and
// high-score providers) or from the stock or for coins (the coins provider's
// popup). The facade JokerProvider picks the implementation once.
//
//   JokerProvider jokers(services);            // one per game scene
//   if (jokers.CanSpawnJoker()) jokers.CreateBoosterJoker();
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "game/rules/model/card_enums.h"
#include "game/save/animations/animation_configs.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"

namespace Engine {
class Camera;
class Behaviour;
}  // namespace Engine
namespace Harrowdeck::Core {
class CoreGameController;
class GameBase;
class InputLocker;
class InputLock;
class Joker;
}  // namespace Harrowdeck::Core
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::GameView {
class GameController;
class CardView;
}  // namespace Harrowdeck::GameView
namespace Harrowdeck::Scripts::Klondike::Hint {
class IHintProvider;
}
namespace Harrowdeck::Shop {
class HarrowdeckRewardedManager;
}

namespace Harrowdeck::Boosters {

class IGameScreenHooks;

// What the coins provider hands the joker no-moves popup.
struct JokerNoMovesSettings {
    std::string Placement;
    std::function<void(float, Core::Joker*)> OnUseJokerAction;
    std::function<void(Core::Joker*)> OnAddJokerAction;
    float DelayUseJoker = 0.5f;
    std::function<Core::Joker*()> OnCreateJoker;
};

class IJokerProvider {
public:
    virtual ~IJokerProvider() = default;
    // Raised once for each joker about to show up on the table (the model already holds it).
    virtual Quillfern::Core::Event<>& OnJokerCreated() = 0;
    [[nodiscard]] virtual bool CanSpawnJoker() const = 0;
    virtual void CreateJokerWithDefaultDelay() = 0;
    // Offers a joker for the game's mode; `onComplete` may be empty.
    virtual void SuggestJoker(std::function<void()> onComplete) = 0;
    // Creates a joker at once and flies it in from the screen edge.
    virtual void CreateBoosterJoker() = 0;
};

// What a provider reads of the scene and the app. Pointers may be null where noted.
struct JokerProviderServices {
    Core::GameBase* Game = nullptr;  // the scene's game
    Core::CoreGameController* Core = nullptr;
    GameView::GameController* Table = nullptr;                // may be null (no views)
    Scripts::Klondike::Hint::IHintProvider* Hints = nullptr;  // may be null
    Core::InputLocker* Locker = nullptr;                      // may be null
    Events::EventManagerHarrowdeck* Analytics = nullptr;      // may be null
    Shop::HarrowdeckRewardedManager* Rewarded = nullptr;      // may be null (no offer)
    Engine::Camera* Camera = nullptr;                         // may be null
    std::function<IGameScreenHooks*()> GameScreen;            // may answer null
    std::function<void()> SaveGame;                           // the game save provider
    std::function<void(const std::string&)> PlaySound;        // "Cards", "OutOfMoves"
    std::function<void(const std::string&)> SetCurrentScreenId;
    std::function<void()> HideBanner;
    std::function<void()> ShowBottomBanner;
    std::function<bool()> LeftHand;
    std::function<bool()> MoveAnimationEnabled;                    // the new move animation
    std::function<void(int pileId, float delay)> TutorialPointer;  // may be empty
    Core::Data::JokerAnimationConfig Animation;
    // High-score run: the joker-used flag of the run record.
    std::function<bool()> HighScoreJokerUsed;
    std::function<void()> MarkHighScoreJokerUsed;
    // Coins: opens the joker no-moves popup.
    std::function<void(JokerNoMovesSettings)> OpenJokerNoMoves;
};

class JokerProviderBase : public IJokerProvider {
public:
    static constexpr float DefaultDelay = 0.5f;
    static constexpr float OutOffset = 0.07f;

    explicit JokerProviderBase(JokerProviderServices services) : _s(std::move(services)) {}
    ~JokerProviderBase() override;

    Quillfern::Core::Event<>& OnJokerCreated() override { return _onJokerCreated; }
    [[nodiscard]] bool CanSpawnJoker() const override;
    void CreateJokerWithDefaultDelay() override;
    void SuggestJoker(std::function<void()> onComplete) override;
    void CreateBoosterJoker() override;

    [[nodiscard]] virtual int MaxJokers() const { return 0; }
    // Holds a card-play lock, creates a joker and shows it out of the waste after `delay` seconds.
    void CreateJokerWithDelay(float delay);
    // The joker, or null when the model made none. Nothing is changed or saved then.
    virtual Core::Joker* CreateJokerAndSaveGame();

    // The joker out of the waste after `delay` seconds of scaled time.
    void CreateJokerViewWithDelay(float delay, Core::Joker* joker);
    // The joker flying in from the screen edge and turning face up.
    void CreateBoosterJokerView(Core::Joker* joker);

    [[nodiscard]] bool IsFlying() const { return _flight.IsActive(); }

protected:
    void CreateJokerView(Core::Joker* joker);
    void SetScreenLock(bool locked);
    void Play(const char* sound) const;

    JokerProviderServices _s;
    Quillfern::Core::Event<> _onJokerCreated;
    std::shared_ptr<Core::InputLock> _inputLock;
    Engine::Anim::Tween _flight;
    Engine::Anim::Tween _delayed;
    Quillfern::Core::Lifetime _lifetime;
};

class DefaultJokerProvider final : public JokerProviderBase {
public:
    static constexpr int DefaultMaxJokers = 2;
    explicit DefaultJokerProvider(JokerProviderServices services, int maxJokers = DefaultMaxJokers)
        : JokerProviderBase(std::move(services)), _max(maxJokers) {}
    [[nodiscard]] int MaxJokers() const override { return _max; }

private:
    int _max;
};

class HighscoreJokerProvider final : public JokerProviderBase {
public:
    static constexpr int DefaultMaxJokers = 1;
    using JokerProviderBase::JokerProviderBase;
    [[nodiscard]] int MaxJokers() const override { return DefaultMaxJokers; }
    [[nodiscard]] bool CanSpawnJoker() const override;
    Core::Joker* CreateJokerAndSaveGame() override;
};

class CoinsJokerProvider final : public JokerProviderBase {
public:
    static constexpr int CoinsMaxJokers = 50;
    using JokerProviderBase::JokerProviderBase;
    [[nodiscard]] int MaxJokers() const override { return CoinsMaxJokers; }
    // Opens the joker no-moves popup; `onComplete` is not used.
    void SuggestJoker(std::function<void()> onComplete) override;
};

class NoJokerProvider final : public JokerProviderBase {
public:
    using JokerProviderBase::JokerProviderBase;
};

// The scene's provider: coins enabled → coins, else high-score mode → high score,
// else the default with 2 jokers. The choice never changes.
class JokerProvider final : public IJokerProvider {
public:
    JokerProvider(JokerProviderServices services, bool coinsEnabled);

    Quillfern::Core::Event<>& OnJokerCreated() override { return _impl->OnJokerCreated(); }
    [[nodiscard]] bool CanSpawnJoker() const override { return _impl->CanSpawnJoker(); }
    void CreateJokerWithDefaultDelay() override { _impl->CreateJokerWithDefaultDelay(); }
    void SuggestJoker(std::function<void()> onComplete) override { _impl->SuggestJoker(std::move(onComplete)); }
    void CreateBoosterJoker() override { _impl->CreateBoosterJoker(); }
    [[nodiscard]] JokerProviderBase& Implementation() const { return *_impl; }

private:
    std::unique_ptr<JokerProviderBase> _impl;
};

}  // namespace Harrowdeck::Boosters
