#pragma once
// The coin grid's two bonus cells: free coins (`FreeCellShop`) and video
// coins (`RewardedCell`). Each shows its button while the bonus is ready and,
// once it was taken, a countdown on a back in the button's place until it is
// ready again. The back is wider in the languages whose timer texts are long
// (`IsNeedBigTimer`).

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Shop {

// True for the languages whose countdowns need the wide back: Russian, Japanese, both Chinese
// scripts, Turkish and Korean (file codes in any case, with or without separators).
[[nodiscard]] bool IsNeedBigTimer(const std::string& languageCode);

class BonusCellShop : public Engine::Behaviour {
public:
    static constexpr float _WidthBackDefault = 81;
    static constexpr float _WidthBackBig = 90;

    // Finds the parts below the cell: "Amount", the button "Buy" with its label "Price", and the
    // countdown "Timer" on its back "TimerBack".
    void Bind();
    void Show(const std::string& amount, bool bigTimer);
    // True: the bonus was taken and the countdown stands in the button's place.
    void SetState(bool taken);
    [[nodiscard]] bool State() const { return _state; }
    void SetTimerBackWidth(bool bigTimer);
    // Written only while the countdown shows.
    void UpdateTimerText(const std::string& text);

    [[nodiscard]] Engine::UI::RectTransform* TimerBack() const { return _timerBack; }
    [[nodiscard]] Engine::UI::Text* Label() const { return _label; }

protected:
    Engine::UI::Text* _amount = nullptr;
    Engine::UI::Text* _timer = nullptr;
    Engine::UI::Text* _label = nullptr;
    Engine::GameObject* _claimState = nullptr;
    Engine::UI::RectTransform* _timerBack = nullptr;
    bool _state = false;
};

// Free coins once every "bonus_timeout_free" hours.
class FreeCellShop final : public BonusCellShop {};

// Coins for a watched video once every "bonus_timeout_rew" minutes.
class RewardedCell final : public BonusCellShop {
public:
    static constexpr float _MaxWidth = 39;
    // Shows the amount and the back, and fits the caption one frame later (once it was laid out).
    void ShowDeferred(const std::string& amount, bool bigTimer);
    // The button's label beside its video icon keeps its preferred width up to 39 units; a longer
    // one is 39 wide and shrinks its font to fit.
    void SetWidth();

protected:
    void Update() override;

private:
    bool _widthDue = false;
};

}  // namespace Harrowdeck::Shop
