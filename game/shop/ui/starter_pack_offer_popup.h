#pragma once
// StarterPackOfferPopup ("special_offer_popup"): the daily starter-pack
// offer over the main screen, with the pack's coins and boosters, the
// profit label, the time left and the price. Close runs `OnComplete`; a
// completed purchase of the pack runs `OnBuyProduct`; a failed one keeps the
// popup open (a cancelled one while offline shows the no-internet dialog).
// While the store has no prices it asks again as the shop does. The back key
// does nothing while it is open.

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/ui/internal/window_support.h"
#include "game/shop/ui/shop_services.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Shop {

struct StarterPackPopupSettings {
    std::string LaunchPlacement = "main_screen";
    // Shared with the controller: the popup keeps the offer it shows when the next day's takes its place.
    std::shared_ptr<StarterPackOffer> Offer;
    std::function<void()> OnComplete;
    std::function<void()> OnBuyProduct;
};

class StarterPackOfferPopup final : public Quillfern::UI::AbstractWindowViewController,
                                    public Quillfern::UI::IOpen<StarterPackPopupSettings> {
public:
    static constexpr const char* _OfferSaleKey = "shop_more";
    static constexpr float _StoreLoadRequestTimeout = 5.0f;

    ShopServices* Services = nullptr;  // set on the template

    [[nodiscard]] std::string ScreenId() const override { return "special_offer_popup"; }
    void Open(const StarterPackPopupSettings& settings) override;

    [[nodiscard]] Engine::UI::Text* PartText(const std::string& name) const;
    [[nodiscard]] Engine::UI::Button* CloseButton() const { return _close; }
    [[nodiscard]] Engine::UI::Button* BuyButton() const { return _buy; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void Update() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    // A language change refreshes the texts, the price and the profit.
    void ApplyLocalization(const std::string& languageCode) override;
    void OnDestroyed() override;

private:
    void Fill();
    // The time left of the offer (each frame while it runs, and when it ran out in the background).
    void SetTimerText();
    void StopLoadProducts();
    void DropPurchaseSubscriptions();
    void OnClose();
    void OnBuy();

    StarterPackPopupSettings _settings;
    Engine::UI::Button* _close = nullptr;
    Engine::UI::Button* _buy = nullptr;
    std::vector<std::pair<Engine::UI::Button*, Engine::CallbackList<>::Token>> _links;
    Quillfern::Core::Subscription _purchaseToken;
    Quillfern::Core::Subscription _failedToken;
    Quillfern::Core::Subscription _loadedToken;
    Quillfern::Core::Subscription _offerTimerToken;
    Engine::RoutineHandle _loadProducts;
    Internal::WindowLabels _labels;
};

// Opens the day's offer popup over the main screen when an offer runs and
// its popup was not shown today; false otherwise.
bool TryShowStarterPackPopup(StarterPackController& controller, Quillfern::UI::WindowsManager& manager,
                             Events::EventManagerHarrowdeck* analytics, std::function<void()> onComplete,
                             std::function<void()> onBuyProduct);

// The popup's template, built in code for a portrait phone canvas.
[[nodiscard]] std::shared_ptr<Engine::GameObject> MakeStarterPackPopupTemplate(ShopServices* services);

}  // namespace Harrowdeck::Shop
