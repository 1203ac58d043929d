#pragma once
// A cell of the recycling list that lays several small elements side by
// side: a row record (DailyChallengeAbstractRowData) holds one object per
// element; the row keeps a pool of elements, made by ElementFactory under
// its "Cells" parent on first need and reused after each recycle. Every
// element and the row's height take the side _itemSize; the row's
// horizontal layout group takes the spacing of _layoutGroupSettings.
// The calendar fills its list with month pages only; the row is there for
// lists of small items.

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_scroll_controller.h"
#include "sdk/dailychallenge/ui/layout/serialized_values.h"

namespace Engine::UI {
class HorizontalLayoutGroup;
class LayoutElement;
}  // namespace Engine::UI

namespace Quillfern::DailyChallenge {

class DailyChallengeAbstractRowData : public ICellData {
public:
    std::vector<std::any> Data;
};

// One element of a row.
class DailyChallengeAbstractScrollRowElement : public Engine::Behaviour {
public:
    [[nodiscard]] Engine::UI::LayoutElement* LayoutElement();
    virtual void SetData(const std::any& data) = 0;
    virtual void Init() {}
};

class DailyChallengeScrollRow : public DailyChallengeAbstractScrollElement {
public:
    // Makes a new element under the given parent.
    std::function<std::shared_ptr<DailyChallengeAbstractScrollRowElement>(Engine::GameObject&)> ElementFactory;
    SerializedFloat _itemSize;
    SerializedLayoutGroupSettings _layoutGroupSettings;

    DailyChallengeScrollRow() = default;
    // A copy keeps the factory and values; it starts with no elements.
    DailyChallengeScrollRow(const DailyChallengeScrollRow& other)
        : DailyChallengeAbstractScrollElement(other),
          ElementFactory(other.ElementFactory),
          _itemSize(other._itemSize),
          _layoutGroupSettings(other._layoutGroupSettings) {}

    // A record that is not a row record is forgotten and the row recycled.
    void SetData(ICellData& data) override;
    void WillRecycle() override;
    // One active element per object of the record, in order.
    void RefreshCellView();
    [[nodiscard]] const std::vector<std::shared_ptr<DailyChallengeAbstractScrollRowElement>>& Elements() const {
        return _elementInstances;
    }

private:
    void Bind();
    void Place(const std::any& object);

    bool _bound = false;
    Engine::GameObject* _cellParent = nullptr;
    Engine::UI::HorizontalLayoutGroup* _layoutGroup = nullptr;
    Engine::UI::LayoutElement* _layoutElement = nullptr;
    std::vector<std::shared_ptr<DailyChallengeAbstractScrollRowElement>> _elementInstances;
    DailyChallengeAbstractRowData* _data = nullptr;
};

}  // namespace Quillfern::DailyChallenge
