/*
 * Runs the coin side of the main window: the balance, the booster counters, the coin shop button
 * and the reward animation after a starter pack purchase. Init finds the parts and keeps the
 * services, so it comes first; Subscribe then offers the starter pack or starts the popups and
 * listens for purchases. A purchase leads to StartPlayCurrencyAnimation, which sets the rewarded
 * counters back to their earlier values, locks input and passes the landing callbacks to the
 * animation; Finish ends the run. The window's own flag, reached through _playing, keeps two runs
 * from overlapping.
 */
#include "game/menus/main/main_screen_currency.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/menus/main/menu_scene_port.h"
#include "game/rules/model/input_locker.h"
#include "game/save/services/audio_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/shop/store/harrowdeck_store_controller.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/shop/ui/currency_animation.h"
#include "game/shop/ui/currency_shop_item.h"
#include "game/shop/ui/starter_pack_offer_popup.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Shop::BundleRewardType;

namespace {
// Null when no descendant has the name or the one found has no T. The raw pointer owns nothing and
// is good only while that component lives.
template <typename T>
T* PartOf(const Engine::Component& owner, const char* name) {
    auto* part = Engine::FindDescendant(owner.GetTransform(), name);
    return part ? part->GetGameObject().GetComponent<T>().get() : nullptr;
}
}  // namespace

MainScreenCurrency::~MainScreenCurrency() = default;

void MainScreenCurrency::Init(Engine::Component& window, const MainScreenServices& services, bool& playing,
                              std::function<void()> startPopups) {
    // Only the address is kept, so the caller's flag must live as long as this object uses it.
    _playing = &playing;
    _startPopups = std::move(startPopups);
    _coins = services.Currency.Coins;
    _store = services.Currency.Store;
    _starterPack = services.Currency.StarterPack;
    _jokers = services.Currency.Jokers;
    _hints = services.Currency.Hints;
    _undos = services.Currency.Undos;
    _analytics = services.Menu.analytics;
    _audio = services.Menu.audio;
    _scene = services.Scene;
    _bankView = PartOf<Shop::CoinsBankView>(window, "CoinsBank");
    _animation = PartOf<Shop::CurrencyAnimation>(window, "CurrencyAnimation");
    _jokerShopItem = PartOf<Shop::CurrencyShopItem>(window, "JokerCounter");
    _hintShopItem = PartOf<Shop::CurrencyShopItem>(window, "HintCounter");
    _undoShopItem = PartOf<Shop::CurrencyShopItem>(window, "UndoCounter");
    const bool on = CoinsOn();
    for (const char* part : {"CurrencyRoot", "CurrencyAnimation"})
        if (auto* root = Engine::FindDescendant(window.GetTransform(), part)) root->GetGameObject().SetActive(on);
    // Past this point CoinsOn has shown that _coins is not null, which the dereference in Bind
    // relies on.
    if (!on) return;
    // The copies' part fields still point into the template: each finds its own.
    if (_bankView) {
        _bankView->_text = PartOf<Engine::UI::Text>(*_bankView, "Amount");
        _bankView->_back = _bankView->GetGameObject().GetComponent<Engine::UI::Image>().get();
    }
    for (auto* counter : {_jokerShopItem, _hintShopItem, _undoShopItem})
        if (counter) counter->_text = counter->GetGameObject().GetComponent<Engine::UI::Text>().get();
    if (_bankView) {
        _bankView->_bankButton = PartOf<Engine::UI::Button>(*_bankView, "BankPlus");
        _bankView->_plus = PartOf<Engine::UI::Image>(*_bankView, "BankPlus");
    }
    // If Init runs again, the part fields above are refreshed, but _bound keeps the view from
    // being bound a second time.
    if (_bankView && !_bound) {
        // The plus button opens the coin shop over the menu.
        _bankView->Bind(*_coins, _lifetime.Guard([this](const std::string& placement) { OpenShop(placement); }));
        _bankView->SetAudio(_audio.get());
        _bound = true;
    }
    if (_animation) {
        _animation->_audio = _audio.get();
        auto* fly = Engine::FindDescendant(window.GetTransform(), "CurrencyAnimation");
        // Tells the animation where a reward flies: coins to the balance itself, a booster to the
        // box around its counter, since the counter is only the number inside. Null means the type
        // has no target here.
        Shop::SetUpCurrencyAnimation(*_animation, *fly, [this](BundleRewardType type) -> Engine::UI::RectTransform* {
            if (type == BundleRewardType::Coins)
                return _bankView ? static_cast<Engine::UI::RectTransform*>(&_bankView->GetTransform()) : nullptr;
            auto* counter = Counter(type);
            return counter ? static_cast<Engine::UI::RectTransform*>(counter->GetTransform().Parent()) : nullptr;
        });
    }
}

bool MainScreenCurrency::CoinsOn() const {
    return _coins && _coins->CoinsEnabled();
}

// Coins and other types without a counter give null, and so does a counter the template lacks, so
// callers check the result.
Shop::CurrencyShopItem* MainScreenCurrency::Counter(BundleRewardType type) const {
    switch (type) {
        case BundleRewardType::Joker:
            return _jokerShopItem;
        case BundleRewardType::Hint:
            return _hintShopItem;
        case BundleRewardType::Undo:
            return _undoShopItem;
        default:
            return nullptr;
    }
}

void MainScreenCurrency::OpenShop(const std::string& placement) {
    if (_analytics) _analytics->SendScreenAction(placement, "coin_balance");
    // The shop reports the screen it was opened from: the top window's (a win screen reports "win_screen").
    auto* top = _manager ? _manager->GetTop() : nullptr;
    const std::string from = top ? top->ScreenId() : placement;
    // The local copy keeps the scene alive until OpenCoinShop returns, even if this object goes
    // during the call.
    auto scene = _scene;
    auto reopen = _lifetime.Guard([this] {
        if (_bankView) _bankView->OnShopScreenClosed();
    });
    // Without a shop the plus button listens again at once.
    if (!scene || !scene->OpenCoinShop(from, reopen)) reopen();
}

void MainScreenCurrency::Subscribe(Quillfern::UI::WindowsManager* manager) {
    _manager = manager;
    bool opened = false;
    if (CoinsOn() && _starterPack && manager) {
        // When this returns true the popup start is left to the offer: its first callback starts
        // them, its second plays the reward. Otherwise they start right below.
        opened = Shop::TryShowStarterPackPopup(*_starterPack, *manager, _analytics.get(), _lifetime.Guard([this] {
            if (_startPopups) _startPopups();
        }),
                                               _lifetime.Guard([this] { StartPlayCurrencyAnimation(); }));
    }
    if (!opened && _startPopups) _startPopups();
    if (_store) {
        _purchase = _store->PurchaseComplete.Subscribe(
            [this](const std::vector<Quillfern::Store::ProductInfoPtr>& products) { OnPurchaseComplete(products); });
    }
}

void MainScreenCurrency::Unsubscribe() {
    _purchase.Reset();
}

void MainScreenCurrency::Show() {
    if (!CoinsOn() || !_bankView) return;
    // Runs before UpdateValue so that coins credited by this call are in the balance shown.
    if (_store) _store->TryCompletePendingProducts();
    _bankView->GetGameObject().SetActive(true);
    _bankView->SetPlacement(Placement);
    _bankView->UpdateValue();
}

void MainScreenCurrency::OnPurchaseComplete(const std::vector<Quillfern::Store::ProductInfoPtr>& products) {
    // Of several products only the last counts. An empty list or a null last entry keeps the
    // earlier id, and the animation is tried either way.
    if (!products.empty() && products.back()) _lastBoughtProductId = products.back()->ProductId;
    StartPlayCurrencyAnimation();
}

void MainScreenCurrency::StartPlayCurrencyAnimation() {
    // A purchase that completes during a run starts no second one.
    if (_playing && *_playing) return;
    const Shop::BundlePackData* pack = nullptr;
    if (_store) {
        const auto& packs = _store->StarterPacks().StarterPackData;
        const auto it = std::find_if(packs.begin(), packs.end(),
                                     [this](const Shop::BundlePackData& p) { return p.Id == _lastBoughtProductId; });
        if (it != packs.end()) pack = &*it;
    }
    if (!pack || !_coins) {
        if (_startPopups) _startPopups();
        return;
    }
    const std::int32_t hints = _hints ? _hints->HintsCount() : 0;
    const std::int32_t jokers = _jokers ? _jokers->JokersBoosterCount() : 0;
    const std::int32_t undos = _undos ? _undos->UndoCount() : 0;
    // The counters show what the player has; the rewarded ones what they had before this pack.
    if (_jokerShopItem) _jokerShopItem->Show(jokers);
    if (_hintShopItem) _hintShopItem->Show(hints);
    if (_undoShopItem) _undoShopItem->Show(undos);
    std::int64_t coins = 0;
    std::int32_t joker = 0, hint = 0, undo = 0;
    for (const auto& reward : pack->Rewards) {
        switch (reward.RewardType) {
            case BundleRewardType::Coins:
                coins = reward.Amount;
                _coins->SetTemporaryChangeCoins(coins);
                break;
            case BundleRewardType::Undo:
                undo = reward.Amount;
                // The count already includes the pack: with 7 undos after a pack of 3 the counter
                // shows 4, and AddCurrencyAnimated(3) brings it to 7 on landing.
                if (_undoShopItem) _undoShopItem->Show(undos - undo);
                break;
            case BundleRewardType::Joker:
                joker = reward.Amount;
                if (_jokerShopItem) _jokerShopItem->Show(jokers - joker);
                break;
            case BundleRewardType::Hint:
                hint = reward.Amount;
                if (_hintShopItem) _hintShopItem->Show(hints - hint);
                break;
            default:
                break;
        }
    }
    // Comes after SetTemporaryChangeCoins, so the redrawn balance leaves out the coins that have
    // yet to land.
    if (_bankView) _bankView->UpdateValue();
    // Each way out below this line has to unlock again: the branch without an animation does so
    // itself, otherwise Finish does.
    if (auto* locker = Core::InputLocker::Instance()) (void)locker->LockInput(true);
    // The order is coins, joker, hint, undo, the same as in landed below; a change to one list
    // needs the same change in the other. Types the pack lacks stay in with an amount of 0.
    const std::vector<std::pair<BundleRewardType, std::string>> items = {
        {BundleRewardType::Coins, Coins::CoinsController::CoinsToStrWithoutAbb(coins)},
        {BundleRewardType::Joker, std::to_string(joker)},
        {BundleRewardType::Hint, std::to_string(hint)},
        {BundleRewardType::Undo, std::to_string(undo)}};
    // The window (and this) may go while the rewards fly.
    std::vector<std::function<void()>> landed = {_lifetime.Guard([this, coins] {
                                                     if (_bankView) _bankView->AddCurrencyAnimated(coins);
                                                 }),
                                                 _lifetime.Guard([this, joker] {
                                                     if (_jokerShopItem) _jokerShopItem->AddCurrencyAnimated(joker);
                                                 }),
                                                 _lifetime.Guard([this, hint] {
                                                     if (_hintShopItem) _hintShopItem->AddCurrencyAnimated(hint);
                                                 }),
                                                 _lifetime.Guard([this, undo] {
                                                     if (_undoShopItem) _undoShopItem->AddCurrencyAnimated(undo);
                                                 })};
    if (!_animation) {
        if (auto* locker = Core::InputLocker::Instance()) locker->UnlockInput();
        return;
    }
    // Set before Play so that a purchase arriving while the rewards fly is turned away at the top
    // of this method; Finish clears it.
    if (_playing) *_playing = true;
    _animation->Prepare(items);
    _animation->Play(std::move(landed), _lifetime.Guard([this] { Finish(); }));
}

void MainScreenCurrency::Finish() {
    if (auto* locker = Core::InputLocker::Instance()) locker->UnlockInput();
    // The playing flag is still true while the popups start, so a call to
    // StartPlayCurrencyAnimation from within would return at once.
    if (_startPopups) _startPopups();
    if (_playing) *_playing = false;
}

}  // namespace Harrowdeck::Menus
