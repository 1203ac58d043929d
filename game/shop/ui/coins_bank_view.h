#pragma once
// CoinsBankView: the coin balance widget of the top bars. It shows the
// balance service's display value, counts it up as flying coins land
// (lowering the display offset, never past it), opens the coin shop from its
// plus button and shows a gift badge while free coins are ready. The shop's
// own copy (`ShopCoinsBankView`) only shows and counts.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "game/coins/coins_controller.h"
#include "game/save/services/audio_manager.h"
#include "game/shop/ui/coins_gift_badge.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Shop {

class CoinsBankView : public Engine::Behaviour {
public:
    static constexpr float _CoinsAddDuration = 0.02f;
    static constexpr float _CounterMaxDuration = 0.45f;
    static constexpr float _CountStepFactor = 0.044444446f;
    static constexpr float _ShopButtonShowDuration = 0.25f;
    static constexpr float _ShopWidhtShow = 22;
    static constexpr float _ShopWidhtHide = 3;
    // The draw layer while raised above a popup, and the normal one.
    static constexpr const char* _ForegroundLayer = "UI";
    static constexpr const char* _DefaultLayer = "Default";

    // Template parts (set before the object is activated).
    Engine::UI::Text* _text = nullptr;
    Engine::UI::Button* _bankButton = nullptr;
    Engine::UI::Image* _back = nullptr;
    CoinsGiftBadge* _badge = nullptr;  // optional
    bool _animateIdleState = true;     // the badge wiggles while shown
    // The plus sign, its layout slot and the badge image beside it (optional).
    Engine::UI::Image* _plus = nullptr;
    Engine::UI::LayoutElement* _plusLayoutElement = nullptr;
    Engine::UI::Image* _iconBadge = nullptr;
    Engine::UI::GraphicRaycaster* _raycaster = nullptr;  // the widget's touch receiver
    Engine::UI::Canvas* _canvas = nullptr;               // its own draw layer and order (optional)

    // Binds the balance service (and registers as its BankView) and the
    // plus button's action (opening the shop with a placement).
    void Bind(Coins::CoinsController& coins, std::function<void(const std::string& placement)> openShop);
    // The click and count-up sounds (none: silent).
    void SetAudio(Core::Data::AudioManager* audio) { _audio = audio; }

    void UpdateValue();
    [[nodiscard]] std::int64_t GetBankValue() const { return _coins ? _coins->DisplayCoins() : 0; }
    [[nodiscard]] const std::string& AmountText() const;
    // Counts the shown value up by `count` landed coins; `onComplete` runs
    // once at the end (also when cut short). Nothing for 0.
    void AddCurrencyAnimated(std::int64_t count, std::function<void()> onComplete = {});
    void ForceCompleteAnimation();
    [[nodiscard]] bool IsCounting() const { return _tweener.IsActive(); }
    [[nodiscard]] bool IsShowingShopButton() const { return _shopButtonSequence.IsActive(); }
    // Raised above a popup: on the draw layer "UI" with a white background and
    // black text; back on "Default" with the colours of creation when false.
    void SetShowOnTop(bool value);
    // A copy of the widget under `parent` at the same place on the screen, its parts its own.
    [[nodiscard]] std::shared_ptr<CoinsBankView> InstantiateCopy(Engine::Transform& parent) const;
    [[nodiscard]] bool ShowBadge() const { return _coins && _coins->IsHourBonusReady(); }
    [[nodiscard]] bool BadgeShown() const { return _badge != nullptr && _badge->Shown(); }
    // The plus sign and badge fade in while the plus slot grows from 3 to 22.
    void ShowShopButton();
    // Plus sign and badge transparent, the plus slot 3 wide (while a win screen runs its own reward flow).
    void HideShopButton();
    // Locked, the widget takes no touches.
    void SetInputLock(bool isLocked);
    void SetPlacement(std::string placement) { _placement = std::move(placement); }
    void Subscribe();
    void Unsubscribe();
    // Called by the shop when it closes: the plus button listens again.
    void OnShopScreenClosed() { Subscribe(); }

protected:
    void Awake() override;
    void OnEnable() override { UpdateValue(); }
    void LateUpdate() override;
    void OnDestroy() override;

    // The shop's copy has no button, badge or registration.
    virtual bool IsShopCopy() const { return false; }

private:
    void OnClick();

    Coins::CoinsController* _coins = nullptr;
    Core::Data::AudioManager* _audio = nullptr;
    std::function<void(const std::string&)> _openShop;
    Quillfern::Core::Subscription _valueToken;
    Engine::CallbackList<>::Token _clickToken = 0;
    Engine::Anim::Tween _tweener;
    Engine::Anim::Tween _shopButtonSequence;
    Engine::Color _defaultColor{1, 1, 1, 1};
    int _defaultSortingOrder = 0;
    std::string _placement;
};

class ShopCoinsBankView final : public CoinsBankView {
protected:
    bool IsShopCopy() const override { return true; }
};

}  // namespace Harrowdeck::Shop
