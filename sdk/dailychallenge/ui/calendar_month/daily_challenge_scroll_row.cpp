/*
 * Fills a row with one element per object of its record, reusing hidden elements before making new
 * ones. SetData binds the parts once, sizes the row and places the objects one by one; WillRecycle
 * hides the elements but keeps them. The active flag of an element's game object is the sole mark
 * of whether it is in use.
 */
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_scroll_row.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::DailyChallenge {

Engine::UI::LayoutElement* DailyChallengeAbstractScrollRowElement::LayoutElement() {
    auto element = GetComponent<Engine::UI::LayoutElement>();
    if (!element) element = GetGameObject().AddComponent<Engine::UI::LayoutElement>();
    return element.get();
}

void DailyChallengeScrollRow::Bind() {
    if (_bound) return;
    _bound = true;
    _cellParent = UI::FindObject(*this, "Cells");
    // Without a "Cells" child the row's own object holds the elements; the layout group may then
    // be null, which SetData allows for.
    if (_cellParent == nullptr) _cellParent = &GetGameObject();
    _layoutGroup = _cellParent->GetComponent<Engine::UI::HorizontalLayoutGroup>().get();
    auto element = GetComponent<Engine::UI::LayoutElement>();
    if (!element) element = GetGameObject().AddComponent<Engine::UI::LayoutElement>();
    _layoutElement = element.get();
}

void DailyChallengeScrollRow::SetData(ICellData& data) {
    auto* row = dynamic_cast<DailyChallengeAbstractRowData*>(&data);
    if (row == nullptr) {
        _data = nullptr;
        // Hides elements left from an earlier record, as nothing will be placed over them.
        WillRecycle();
        return;
    }
    Bind();
    _data = row;
    const float side = _itemSize.Value();
    _layoutElement->SetMinHeight(side);
    _layoutElement->SetPreferredHeight(side);
    if (_layoutGroup != nullptr) _layoutGroup->spacing = _layoutGroupSettings.Value().spacing;
    RefreshCellView();
}

void DailyChallengeScrollRow::RefreshCellView() {
    if (_data == nullptr) return;
    // Place takes inactive elements alone, so the row must have been recycled before it is filled
    // again; elements still active would stay beside the new ones.
    for (const auto& object : _data->Data) Place(object);
}

void DailyChallengeScrollRow::Place(const std::any& object) {
    std::shared_ptr<DailyChallengeAbstractScrollRowElement> element;
    for (const auto& pooled : _elementInstances) {
        if (!pooled->GetGameObject().ActiveSelf()) {
            element = pooled;
            break;
        }
    }
    if (element) {
        // Filled before it is shown, so the element never becomes active with its former content.
        element->SetData(object);
        element->GetGameObject().SetActive(true);
    } else {
        if (!ElementFactory) return;
        element = ElementFactory(*_cellParent);
        if (!element) return;
        // Init runs once in an element's life, ahead of its first data; reuse skips it.
        element->Init();
        element->SetData(object);
        _elementInstances.push_back(element);
    }
    // Applied to reused elements too, so they follow the current item side.
    const float side = _itemSize.Value();
    auto* layout = element->LayoutElement();
    layout->SetMinWidth(side);
    layout->SetPreferredWidth(side);
    layout->SetMinHeight(side);
    layout->SetPreferredHeight(side);
}

void DailyChallengeScrollRow::WillRecycle() {
    for (const auto& element : _elementInstances) element->GetGameObject().SetActive(false);
}

}  // namespace Quillfern::DailyChallenge
