#pragma once
// The three booster buttons of the game screen: hint, joker and undo. Each
// follows its count's change event, chooses its state from the count and
// from what the game allows, and acts on a click (booster_button.h).

#include <functional>
#include <memory>
#include <string>

#include "game/screen/boosters/booster_button.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::Core {
class GameBase;
class CoreGameController;
}  // namespace Harrowdeck::Core
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::GameView {
class GameController;
}
namespace Harrowdeck::Scripts::Klondike::Hint {
class IHintProvider;
struct HintModel;
}  // namespace Harrowdeck::Scripts::Klondike::Hint

namespace Harrowdeck::Boosters {
class IGameScreenHooks;
class IJokerProvider;
class BoosterTopUp;
class JokersCountProvider;
class HintCountProvider;
class UndoCountProvider;
}  // namespace Harrowdeck::Boosters

namespace Harrowdeck::Boosters::UI {

// What the buttons read of the screen, the scene and the app. Pointers may be null where noted.
struct BoosterButtonServices {
    std::function<IGameScreenHooks*()> GameScreen;  // may answer null
    Events::EventManagerHarrowdeck* Analytics = nullptr;
    std::function<void(const std::string&)> PlaySound;  // "ButtonClick", "Hint"
    Core::Data::BoosterButtonAnimationConfig Animation;
    std::function<std::string(const std::string&)> Text;  // localized text of a key
    BoosterTopUp* TopUp = nullptr;
    IJokerProvider* Jokers = nullptr;
    JokersCountProvider* JokersCount = nullptr;
    HintCountProvider* HintsCount = nullptr;
    UndoCountProvider* UndoCount = nullptr;
    Core::GameBase* Game = nullptr;
    Core::CoreGameController* Core = nullptr;
    GameView::GameController* Table = nullptr;                // may be null
    Scripts::Klondike::Hint::IHintProvider* Hints = nullptr;  // may be null
    std::function<void()> SaveGame;
    // The per-save undo flag ("<saveKey>_undo_can_be_clicked").
    std::function<bool()> LoadUndoCanBeClicked;
    std::function<void(bool)> SaveUndoCanBeClicked;
    // The visual hint of a hint model (stock card, waste turn or the moves).
    std::function<void(const Scripts::Klondike::Hint::HintModel&)> PlayVisualHint;
    // The pointer over the joker that a free card may go on.
    std::function<void()> ShowJokerEffectHint;
    // No move and no joker: the high-score stage, else the no-moves popup and the lost game.
    std::function<void()> NoMoves;
    // The loaded language's code and its change (the hint button's title follows it); may be empty.
    std::function<std::string()> LanguageCode;
    Quillfern::Core::Event<>* LanguageChanged = nullptr;
    bool IsTablet = false;
};

class HintButton final : public BoosterButton {
public:
    [[nodiscard]] std::string AnalyticsName() const override { return "hint"; }
    void Init(BoosterButtonServices services);
    void SetHintsCount(std::int32_t count);
    void SetInitialHintsCount(std::int32_t count);
    void OnClick() override;
    [[nodiscard]] bool TopUpRunning() const { return _topUpRunning; }
    // The title's size: fitted to the button in Italian on a phone, else 13.
    static constexpr float TitleFontSize = 13;
    void ApplyTitleRule();

protected:
    void OnDestroyed() override;

private:
    void Refresh(std::int32_t count, bool animate);
    void ShowHint(const Scripts::Klondike::Hint::HintModel& hint);

    BoosterButtonServices _s;
    std::string _topUpLabel;
    bool _topUpRunning = false;
    Quillfern::Core::Lifetime _lifetime;
    Quillfern::Core::Subscription _countSubscription;
    Quillfern::Core::Subscription _languageSubscription;
};

class JokerButton final : public BoosterButton {
public:
    static constexpr const char* InactiveTooltip = "game_screen_booster_joker_inactive_tooltip";
    [[nodiscard]] std::string AnalyticsName() const override { return "joker"; }
    void Init(BoosterButtonServices services);
    void SetJokerCount(std::int32_t count);
    void SetJokerCountInitial(std::int32_t count);
    void OnClick() override;

protected:
    void OnDestroyed() override;

private:
    void Refresh(std::int32_t count, bool animate);

    BoosterButtonServices _s;
    Quillfern::Core::Subscription _countSubscription;
    Quillfern::Core::Subscription _createdSubscription;
};

class UndoButton final : public BoosterButton {
public:
    [[nodiscard]] std::string AnalyticsName() const override { return "undo"; }
    void Init(BoosterButtonServices services);
    void SetUndoCount(std::int32_t count);
    void SetInitialUndoCount(std::int32_t count);
    // An aces booster move has ended: the button looks again (such a move cannot be taken back).
    void OnAcesBoosterComplete();
    // Stops the game screen's hint.
    void StopHint();
    void OnClick() override;
    // Also follows the card mover's finished moves.
    void SubscribeMoves();
    void UnsubscribeMoves();
    [[nodiscard]] bool UndoCanBeClicked() const { return _undoCanBeClicked; }

protected:
    void OnDestroyed() override;

private:
    void Refresh(bool animate);
    [[nodiscard]] BoosterButtonState GetState(std::int32_t count) const;
    void SetUndoCanBeClicked(bool value);
    void Caption(const std::string& key);

    BoosterButtonServices _s;
    std::string _topUpLabel;
    bool _undoCanBeClicked = true;
    Quillfern::Core::Subscription _countSubscription;
    Quillfern::Core::Subscription _createdSubscription;
    Quillfern::Core::Subscription _movesSubscription;
};

}  // namespace Harrowdeck::Boosters::UI
