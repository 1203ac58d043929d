#pragma once
// CoinsGridCell: the coin shop's middle block. The free-coins cell grants its
// coins once every "bonus_timeout_free" hours, the video-coins cell once every
// "bonus_timeout_rew" minutes for a watched video, and each coin-pack cell
// sells its coins through the store. A taken bonus shows a countdown in its
// button's place until it is ready again. Every grant ends in the shop's fly
// animation into the shop's balance widget.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "game/shop/ui/bonus_cells.h"
#include "game/shop/ui/i_shop_screen.h"
#include "game/shop/ui/shop_cell.h"
#include "game/shop/ui/shop_services.h"
#include "sdk/core/i_localization_listener.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::Shop {

class CoinsGridCell final : public Engine::Behaviour {
public:
    // Finds the cells below the grid ("Free", "Video", "Pack0", "Pack1", …) and keeps the window's
    // collaborators; the services and the language outlive the window.
    void Init(ShopServices& services, IShopScreen& screen, const Quillfern::Core::ILocalizationListener* language);
    // Fills the cells; the window calls it each time it is shown.
    void Show();
    void Subscribe();
    void Unsubscribe();
    // On a language change and when the store's products have loaded.
    void UpdatePrice();
    // Each frame while the window shows.
    void UpdateTimers();
    [[nodiscard]] bool NeedBigTimer() const;

    [[nodiscard]] const ShopCell& FreeCell() const { return _free; }
    [[nodiscard]] const ShopCell& VideoCell() const { return _video; }
    [[nodiscard]] const std::vector<ShopCell>& PackCells() const { return _packs; }
    [[nodiscard]] FreeCellShop* FreeBonus() const { return _freeCell; }
    [[nodiscard]] RewardedCell* VideoBonus() const { return _rewardedCell; }
    [[nodiscard]] std::int32_t PendingIndex() const { return _pendingIndex; }

private:
    void OnFreeCellClicked();
    void OnRewardedCellClicked();
    void OnPurchasableCellClicked(std::size_t index);
    // A cancelled purchase (error code 1) of a coin pack shows the no-internet dialog when offline.
    void OnPurchaseFailed(const Quillfern::Store::QuillStoreErrorMessage& error);
    void OnPurchaseComplete(const std::vector<Quillfern::Store::ProductInfoPtr>& products);
    [[nodiscard]] Quillfern::Store::ProductInfoPtr CoinsInfo(std::size_t index) const;
    void SetButtonLabels();

    ShopServices* _services = nullptr;
    IShopScreen* _screen = nullptr;
    const Quillfern::Core::ILocalizationListener* _language = nullptr;
    ShopCell _free, _video;
    std::vector<ShopCell> _packs;
    FreeCellShop* _freeCell = nullptr;
    RewardedCell* _rewardedCell = nullptr;
    // The coin pack being bought; -1 when none.
    std::int32_t _pendingIndex = -1;
    std::vector<std::pair<Engine::UI::Button*, Engine::CallbackList<>::Token>> _links;
    std::vector<Quillfern::Core::Subscription> _storeTokens;
    // The reward video answers after the video, by which time the window may be gone.
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::Shop
