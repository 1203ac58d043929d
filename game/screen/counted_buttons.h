#pragma once
// UndoButton and HintButton: the counted undo and hint buttons of the
// high-score bar. The badge shows the boosters left or, with none left, the
// number a rewarded video grants ("+3") on the advertisement look. A press
// the bar cannot serve comes to OnClick, which starts the top-up or explains
// why the press cannot be served. The undo button also keeps whether undo may
// be pressed (after an undo the next one waits for a new move), persisted per
// saved game.

#include <memory>
#include <string>

#include "game/rules/moves/move.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI
namespace Engine {
class GameObject;
}

namespace Harrowdeck::GameScreen {

class GameScreenVc;
class UndoClickProvider;

// Names of the parts of a counted button.
struct CountedButtonParts {
    static constexpr const char* Badge = "Badge";
    static constexpr const char* Count = "Count";
    static constexpr const char* AdIcon = "AdIcon";
    static constexpr const char* Background = "Background";
};

// The badge, background and count text shared by the two buttons.
class CountedButtonView {
public:
    CountedButtonView(Engine::GameObject& button, int reward);
    // The reward label and the advertisement look when count < 1, else the count.
    void SetCount(int count);
    [[nodiscard]] Engine::UI::Button* Button() const { return _button; }
    [[nodiscard]] std::string CountText() const;
    [[nodiscard]] bool ShowsAd() const { return _showsAd; }
    [[nodiscard]] const std::string& RewardLabel() const { return _rewardLabel; }
    // Icon and badge colours of the active or inactive look.
    void ChangeColor(bool active);

private:
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Image* _background = nullptr;
    Engine::UI::Image* _badge = nullptr;
    Engine::UI::Image* _adIcon = nullptr;
    Engine::UI::Text* _count = nullptr;
    std::string _rewardLabel;
    bool _showsAd = false;
};

class UndoButton {
public:
    UndoButton(GameScreenVc& window, Engine::GameObject& button);
    ~UndoButton();
    UndoButton(const UndoButton&) = delete;
    UndoButton& operator=(const UndoButton&) = delete;

    void Init();
    // The stored permission, and a move recorded or no undo left.
    [[nodiscard]] bool CanBeClicked() const;
    void SetCanBeClicked(bool value);
    [[nodiscard]] bool IsLastMoveBooster() const;
    // The bar's fallback for a press it cannot serve.
    void OnClick();
    void SetUndoCount(int count);
    void CheckCanUseUndo();
    [[nodiscard]] CountedButtonView& View() { return _view; }
    [[nodiscard]] bool WaitsForTopUp() const { return _clicked; }

private:
    [[nodiscard]] int UndoesLeft() const;
    void NoteLastMoveType();

    GameScreenVc& _window;
    CountedButtonView _view;
    std::unique_ptr<UndoClickProvider> _clickProvider;
    bool _canBeClicked = false;
    bool _clicked = false;
    Core::MoveType _lastMoveType = Core::MoveType::Move;
    Quillfern::Core::Lifetime _lifetime;
    Quillfern::Core::Subscription _moveFinished, _count;
};

class HintButton {
public:
    HintButton(GameScreenVc& window, Engine::GameObject& button);
    ~HintButton();
    HintButton(const HintButton&) = delete;
    HintButton& operator=(const HintButton&) = delete;

    void OnClick();
    void SetHintsCount(int count) { _view.SetCount(count); }
    [[nodiscard]] CountedButtonView& View() { return _view; }
    [[nodiscard]] bool WaitsForTopUp() const { return _clicked; }

private:
    GameScreenVc& _window;
    CountedButtonView _view;
    bool _clicked = false;
    Quillfern::Core::Lifetime _lifetime;
    Quillfern::Core::Subscription _count;
};

}  // namespace Harrowdeck::GameScreen
