/*
 * Gives the shop's windows their shared loading loop, price and profit texts, and label handling.
 * WindowLabels works in two steps: Capture records each label's alignment while it is still as
 * authored, and Apply hands that alignment to the mirroring helper on every language change.
 * Capture therefore has to come first, and the labels must outlive the WindowLabels calls that use
 * them, because only raw pointers are kept.
 */
#include "game/shop/ui/internal/window_support.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

#include "game/shop/ui/internal/template_parts.h"
#include "sdk/ui/standard/arabic_text.h"

namespace Harrowdeck::Shop::Internal {

Engine::Routine LoadProductsUntilLoaded(const ShopServices& services, float retrySeconds) {
    while (!services.Store->IsProductsLoaded()) {
        // An unset IsInternet counts as connected. The wait follows in either case, so an offline
        // device is simply asked again after the delay.
        if (!services.IsInternet || services.IsInternet()) services.Store->LoadProducts();
        co_await Engine::Wait::RealSeconds(retrySeconds);
    }
}

std::string FillProfit(std::string text, std::int32_t value, int sizeBelow100, int sizeFrom100) {
    const int size = value < 100 ? sizeBelow100 : sizeFrom100;
    // Skips the five characters of "size=" and replaces the two digits. With value 120 and
    // sizeFrom100 of 14, "<size=17>+{0}%" becomes "<size=14>+120%".
    if (const auto at = text.find("size=17"); size > 0 && at != std::string::npos) {
        text.replace(at + 5, 2, std::to_string(size));
    }
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

std::string PriceText(const ShopServices& services, const Quillfern::Store::ProductInfoPtr& product) {
    auto* store = services.Store;
    if (product && store->IsInitialized() && store->IsProductsLoaded()) {
        // A missing or empty price falls through to the buy text, so the button is not left blank.
        if (const auto price = store->GetPrice(product, true); price && !price->empty()) return *price;
    }
    return UpperAscii(services.Localize("shop_button_buy"));
}

void FitProfitBadge(Engine::UI::Text& profit) {
    auto* badge = dynamic_cast<Engine::UI::RectTransform*>(profit.GetTransform().Parent());
    if (badge == nullptr) return;
    // Taken before the resize, as the fixed point. A badge at x 50 and 40 wide ends at 70; a text
    // 51.2 wide gives 52 + 10 = 62, so the centre moves to 39 and the edge stays at 70.
    const float right = badge->AnchoredPosition().x + badge->SizeDelta().x / 2;
    const float width = std::clamp(std::ceil(profit.PreferredWidth()) + 10, 40.0f, 110.0f);
    badge->SetSizeDelta({width, badge->SizeDelta().y});
    badge->SetAnchoredPosition({right - width / 2, badge->AnchoredPosition().y});
    auto& label = static_cast<Engine::UI::RectTransform&>(profit.GetTransform());
    label.SetSizeDelta({width, label.SizeDelta().y});
}

void WindowLabels::Capture(const Engine::GameObject& root) {
    // Capturing again replaces the list, so labels of an earlier root are dropped.
    _labels.clear();
    for (const auto& text : root.GetComponentsInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes)) {
        _labels.emplace_back(text.get(), text->Settings().horizontal);
    }
}

void WindowLabels::Apply(const Engine::GameObject& root, bool mirrored, const ShopServices& services) const {
    for (const auto& [label, alignment] : _labels) {
        Quillfern::UI::ApplyMirroredLabelDirection(*label, mirrored, alignment, 1);
    }
    RefreshKeyTexts(root, [&services](const std::string& key) { return services.Localize(key); });
}

}  // namespace Harrowdeck::Shop::Internal
