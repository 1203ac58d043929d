/*
 * Runs the coins part of a win screen, from balance widget to doubling offer to coin fly. Init
 * wires the widget and the fly from the window's own parts and leaves both hidden; Show reveals
 * and binds the widget; ShowCoinsPopup makes the offer, and its answer reaches OnOfferEnded, which
 * plays the fly and lets the widget count up. Two flags track the offer, one set when it starts
 * and one when it is answered. Callbacks that may arrive late are wrapped by the lifetime guard.
 * The template builder at the end creates the parts under the names that Init looks up.
 */
#include "game/menus/win/win_screen_coins.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/coins/coins_controller.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/win/win_screen_services.h"
#include "game/menus/win/win_template_parts.h"
#include "game/session/stages/high_score_provider.h"
#include "game/shop/store/harrowdeck_store_controller.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/shop/ui/currency_animation.h"

namespace Harrowdeck::Menus {
namespace {

using Engine::UI::RectTransform;

}  // namespace

void WinScreenCoins::Init(const Engine::Component& window, const WinScreenServices& services) {
    Core::Data::AudioManager* audio = services.Menu.audio.get();
    _coins = services.Coins;
    _store = services.Store;
    _highScore = services.HighScores;
    // A made window's components still point into the template: the parts are taken from the window itself.
    _bankView = Engine::FindPart<Shop::CoinsBankView>(window, BankViewName);
    if (_bankView) {
        // Its own parts: a template may hold more than one balance (one per layout).
        _bankView->_text = Engine::FindPart<Engine::UI::Text>(*_bankView, "BankAmount");
        _bankView->_back = _bankView->GetGameObject().GetComponent<Engine::UI::Image>().get();
        _bankView->_bankButton = Engine::FindPart<Engine::UI::Button>(*_bankView, "BankPlus");
        _bankView->_plus = Engine::FindPart<Engine::UI::Image>(*_bankView, "BankPlus");
        // No part is looked up for these four, and clearing them keeps them from referring to the
        // template's objects.
        _bankView->_badge = nullptr;
        _bankView->_plusLayoutElement = nullptr;
        _bankView->_iconBadge = nullptr;
        _bankView->_raycaster = nullptr;
        _bankView->SetAudio(audio);
        _bankView->GetGameObject().SetActive(false);
    }
    _coinsAnimation = Engine::FindPart<Shop::CurrencyAnimation>(window, CurrencyAnimationName);
    if (!_coinsAnimation) return;
    auto& fly = _coinsAnimation->GetGameObject();
    // Hidden before the check for coins, so the full-screen backdrop does not stay over the window
    // when coins are off.
    fly.SetActive(false);
    if (!Enabled()) return;
    Shop::CurrencyAnimationContainer coins;
    coins.RewardType = Shop::BundleRewardType::Coins;
    if (auto* item = Engine::FindPartObject(*_coinsAnimation, "FlyCoins")) {
        coins.Item.Root = item;
        coins.Item.Group = item->GetComponent<Engine::UI::CanvasGroup>().get();
        coins.Item.Counter = Engine::FindPart<Engine::UI::Text>(*_coinsAnimation, "Counter");
        coins.Item.Icon = Engine::FindPart<RectTransform>(*_coinsAnimation, "Icon");
    }
    // The icon inside the chosen widget comes first, so with several balances the coins fly to the
    // one that counts up.
    coins.Target = _bankView ? Engine::FindPart<RectTransform>(*_bankView, "BankIcon")
                             : Engine::FindPart<RectTransform>(window, "BankIcon");
    _coinsAnimation->_currencyContainers = {coins};
    _coinsAnimation->_back = fly.GetComponent<Engine::UI::Image>().get();
    _coinsAnimation->_audio = audio;
    _coinsAnimation->Init();
}

bool WinScreenCoins::Enabled() const {
    return _coins && _coins->CoinsEnabled();
}

void WinScreenCoins::CompletePendingPurchases() const {
    if (Enabled() && _store) _store->TryCompletePendingProducts();
}

void WinScreenCoins::Show(Core::GameMode mode, const MenuServices& services, ShopOpener openShop) {
    if (!Enabled() || !_bankView) return;
    _openShop = std::move(openShop);
    // Kept as a copy because the plus button uses it after this call has returned.
    _services = services;
    _bankView->GetGameObject().SetActive(true);
    // Show may run again for the same window; binding once keeps the button from being wired
    // twice.
    if (!_bound) _bankView->Bind(*_coins, _lifetime.Guard([this](const std::string&) { OpenShop(); }));
    _bound = true;
    _bankView->SetPlacement(Placement);
    // At stage 1 AmountFor gives 0, so no offer runs and OnOfferEnded never brings the button
    // back; it therefore has to stay visible from the start.
    const bool firstStage = mode == Core::GameMode::HighScore && _highScore && _highScore->CurrentStage() == 1;
    if (!firstStage && !_isShownCoinsPopup) _bankView->HideShopButton();
}

void WinScreenCoins::OpenShop() {
    _services.ScreenAction(Placement, "coin_balance");
    auto reopen = _lifetime.Guard([this] {
        if (_bankView) _bankView->OnShopScreenClosed();
    });
    // Without a shop the plus button listens again at once.
    if (!_openShop) {
        reopen();
        return;
    }
    // On false the opener has already run reopen by its contract, so only a shop that did open is
    // reported as displayed.
    if (_openShop(Placement, reopen)) _services.ScreenDisplay(ShopScreenId, Placement);
}

std::int64_t WinScreenCoins::AmountFor(Core::GameMode mode) const {
    if (!_coins) return 0;
    if (mode == Core::GameMode::HighScore) {
        // A high-score run pays for the stage before the current one: at stage 3 the coins are
        // those of stage 2, and at stage 1 there are none. A missing provider counts as stage 1.
        const std::int32_t stage = _highScore ? _highScore->CurrentStage() : 1;
        return stage <= 1 ? 0 : _coins->GetCoinsForGame(stage - 1);
    }
    return _coins->GetCoinsForGame(mode);
}

void WinScreenCoins::ShowCoinsPopup(Core::GameMode mode, const MenuServices& services, std::function<void()> onAction) {
    // This flag is set when the offer opens, not when it ends, so a second call during an open
    // offer also continues at once.
    if (_coinsAnimationShown) {
        if (onAction) onAction();
        return;
    }
    const std::int64_t amount = AmountFor(mode);
    if (amount <= 0 || !_coins) {
        if (onAction) onAction();
        return;
    }
    services.ScreenDisplay(PopupScreen, Placement);
    // Set before the offer is shown, so even an answer given during that call finds the popup
    // marked as started.
    _coinsAnimationShown = true;
    _coins->ShowWinCoinsPopup(amount, _lifetime.Guard([this, amount, onAction = std::move(onAction)](bool rewarded) {
        OnOfferEnded(amount, rewarded, onAction);
    }));
}

void WinScreenCoins::OnOfferEnded(std::int64_t amount, bool rewarded, std::function<void()> onAction) {
    if (_bankView) _bankView->ShowShopButton();
    // An amount of 50 shows as 100 when the video was rewarded and as 50 otherwise.
    const std::int64_t shown = amount * (rewarded ? 2 : 1);
    // From here on, a later Show leaves the shop button visible.
    _isShownCoinsPopup = true;
    // Only coins already credited and still held back are counted up.
    const std::int64_t held = std::clamp<std::int64_t>(_coins->TemporaryChangeCoins(), 0, shown);
    auto land = [bank = _bankView, held] {
        if (bank && held > 0) bank->AddCurrencyAnimated(held);
    };
    // Without a fly the widget is updated directly, and the caller's action still runs, so the
    // window's flow does not stall.
    if (!_coinsAnimation) {
        land();
        if (onAction) onAction();
        return;
    }
    _coinsAnimation->GetGameObject().SetActive(true);
    // The fly prints the whole amount won, while the widget adds only the held part, so the two
    // numbers may differ.
    _coinsAnimation->Prepare({{Shop::BundleRewardType::Coins, Coins::CoinsController::CoinsToStrWithoutAbb(shown)}});
    _coinsAnimation->Play({land}, [onAction = std::move(onAction)] {
        if (onAction) onAction();
    });
}

void WinScreenCoins::Destroy() const {
    if (_coins) _coins->SetTemporaryChangeCoins(0);
}

// The names given here are the ones Init searches for; renaming a part on one side only leaves it
// unfound.
void AddWinScreenCoinsParts(Engine::GameObject& root, Engine::GameObject& layer) {
    using namespace WinParts;
    const Engine::Color gold{0.98f, 0.78f, 0.18f, 1};
    const Engine::Color white{1, 1, 1, 1};
    const auto center = Engine::HorizontalAlignment::Center;

    // The balance: coin, amount and the shop's plus, in the top right corner.
    auto& bank = Rect(layer, WinScreenCoins::BankViewName, {1, 1}, {-82, -24}, {140, 34});
    Fill(bank, {0.02f, 0.12f, 0.09f, 0.85f});
    Fill(Rect(bank, "BankIcon", {0.5f, 0.5f}, {-52, 0}, {22, 22}), gold);
    Label(Rect(bank, "BankAmount", {0.5f, 0.5f}, {2, 0}, {80, 34}), 17, white, center, true).SetText("0");
    auto& plus = Rect(bank, "BankPlus", {0.5f, 0.5f}, {54, 0}, {24, 24});
    Fill(plus, {0.16f, 0.55f, 0.29f, 1}, true);
    plus.AddComponent<Engine::UI::Button>();
    Label(Rect(plus, "PlusLabel", {0.5f, 0.5f}, {0, 0}, {24, 24}), 18, white, center, true).SetText("+");
    bank.AddComponent<Shop::CoinsBankView>();

    // The fly: a dim backdrop that lets touches through and the coins with their "+amount" in the middle.
    auto& fly = Stretch(root, WinScreenCoins::CurrencyAnimationName, 0, 0, 0, 0);
    Fill(fly, {0, 0, 0, 0.6f});
    // The icon and the counter sit under one item with a canvas group, which Init hands to the fly
    // as a single unit.
    auto& item = Rect(fly, "FlyCoins", {0.5f, 0.5f}, {0, 40}, {120, 120});
    item.AddComponent<Engine::UI::CanvasGroup>();
    Fill(Rect(item, "Icon", {0.5f, 0.5f}, {0, 16}, {64, 64}), gold);
    Label(Rect(item, "Counter", {0.5f, 0.5f}, {0, -40}, {120, 32}), 26, white, center, true);
    fly.AddComponent<Shop::CurrencyAnimation>();
}

}  // namespace Harrowdeck::Menus
