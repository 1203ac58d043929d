#pragma once
// BottomButtonsHighScoreInApps: the bottom bar of the coin-shop games
// (high score, and the daily and event games of the new loop): restart,
// hint, undo and joker. Each booster badge shows the boosters left or, with
// none left, its coin price; a press with none left buys one with coins, and
// without enough coins opens the coin shop. UndoHelper says whether undo may
// be pressed.

#include <memory>

#include "game/screen/bottom_button_in_apps.h"
#include "game/screen/bottom_buttons.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::GameScreen {

class UndoHelper;

struct InAppBarParts {
    static constexpr const char* Joker = "JokerButton";
};

class BottomButtonsHighScoreInApps final : public BottomButtonsBase {
public:
    static constexpr float SpacingWithRestartPhone = 24;
    static constexpr float SpacingWithoutRestartPhone = 56;
    static constexpr float SpacingTablet = 90;
    // With the restart button shown every badge sits centred at this x of its button.
    static constexpr float BadgeXWithRestart = 55;
    static constexpr const char* ShopScreenId = "coin_shop";

    explicit BottomButtonsHighScoreInApps(std::shared_ptr<Engine::GameObject> bar);
    ~BottomButtonsHighScoreInApps() override;

    void Init(GameScreenVc& window) override;
    void Subscribe() override;
    void Unsubscribe() override;

    [[nodiscard]] BottomButtonInApps* UndoView() const { return _undoView.get(); }
    [[nodiscard]] BottomButtonInApps* HintView() const { return _hintView.get(); }
    [[nodiscard]] BottomButtonInApps* JokerView() const { return _jokerView.get(); }
    [[nodiscard]] UndoHelper& Helper() const { return *_undoHelper; }

protected:
    void OnHintClick() override;
    void OnUndoClick() override;
    void OnJokerClick();

private:
    // Pays `cost` coins for the action; false (and the shop opened) without enough coins.
    bool Buy(int cost, const char* action);
    void OpenShop();
    void RefreshUndoState();
    void RefreshJokerState();
    void PlaceBadge(BottomButtonInApps& view) const;
    [[nodiscard]] bool ShowsRestart() const;

    Engine::UI::Button* _joker = nullptr;
    std::unique_ptr<UndoHelper> _undoHelper;
    std::unique_ptr<BottomButtonInApps> _undoView, _hintView, _jokerView;
    Quillfern::UI::ButtonLinks _jokerLink;
    Quillfern::Core::Subscription _undoCount, _hintCount, _jokerCount, _canBeClicked, _jokerCreated;
    bool _subscribed = false;
};

}  // namespace Harrowdeck::GameScreen
