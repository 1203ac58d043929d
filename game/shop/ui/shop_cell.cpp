/*
 * Looks up a cell's parts by name once and then writes texts through the stored pointers. Parts a
 * cell lacks stay null and the setters skip them, so one struct serves every kind of cell. The
 * pointers own nothing and hold only as long as the window's objects do.
 */
#include "game/shop/ui/shop_cell.h"

#include "game/shop/ui/internal/template_parts.h"

namespace Harrowdeck::Shop {
namespace {

using Internal::Part;

void SetText(Engine::UI::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// Fills the first "{0}" only: "+{0}%" with "10" gives "+10%". A pattern without one comes back
// unchanged.
std::string FillFirst(std::string pattern, const std::string& value) {
    const auto at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

ShopCell ShopCell::Find(const Engine::Transform& root, const std::string& name) {
    ShopCell cell;
    auto* t = Internal::FindDescendant(root, name);
    if (t == nullptr) return cell;
    cell.Root = &t->GetGameObject();
    cell.Amount = Part<Engine::UI::Text>(*t, "Amount");
    cell.Sale = Part<Engine::UI::Text>(*t, "Sale");
    cell.Price = Part<Engine::UI::Text>(*t, "Price");
    cell.Timer = Part<Engine::UI::Text>(*t, "Timer");
    cell.Profit = Part<Engine::UI::Text>(*t, "Profit");
    cell.Button = Part<Engine::UI::Button>(*t, "Buy");
    cell.Coins = Part<Engine::UI::Text>(*t, "Coins");
    cell.Joker = Part<Engine::UI::Text>(*t, "Joker");
    cell.Hint = Part<Engine::UI::Text>(*t, "Hint");
    cell.Undo = Part<Engine::UI::Text>(*t, "Undo");
    // The profit is copied here, so a later change to the component needs a new Find.
    if (auto profit = cell.Root->GetComponent<PurchasableCell>()) cell.ProfitValue = profit->_profitValue;
    return cell;
}

void ShopCell::SetSale(const std::string& saleText, const std::string& profit) const {
    SetText(Sale, FillFirst(saleText, profit));
}

void ShopCell::SetPrice(const std::string& price) const {
    SetText(Price, price);
}

void ShopCell::SetProfit(const std::string& profitTemplate) const {
    SetText(Profit, FillFirst(profitTemplate, std::to_string(ProfitValue)));
}

}  // namespace Harrowdeck::Shop
