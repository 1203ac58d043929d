/*
 * Implements a drop-down whose value and toggle items drive each other. A toggle change reaches
 * OnItemClick, which works out a new value for SetValue; that stores it, lets OnValueChanged
 * switch the toggles and the label, and raises ValueChanged last. Switching toggles calls
 * OnItemClick again, and the recursion ends because SetValue returns at once for the value already
 * held. The rank variant overrides these hooks to treat the value as a bit mask.
 */
#include "game/tools/rules_editor/drop_down.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Tools {

void GuiEnumDropDown::GuiItem::SetIsOn(bool on) const {
    if (Toggle) Toggle->SetIsOn(on);
}

void GuiEnumDropDown::GuiItem::SetText(const std::string& text) const {
    if (!Object) return;
    // Inactive children are searched too, so the label is found even while the list is hidden.
    if (auto label = Object->GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes))
        label->SetText(text);
}

void GuiEnumDropDown::Awake() {
    if (_button)
        _buttonToken = _button->onClick.Add([this] {
            if (_itemsParent) ShowItems(!_itemsParent->ActiveSelf());
        });
    Initialize();
    ShowItems(false);
}

void GuiEnumDropDown::OnDestroy() {
    // The handler captured `this`, so it must not stay on a button that outlives the widget.
    if (_button && _buttonToken) _button->onClick.Remove(_buttonToken);
}

void GuiEnumDropDown::Initialize() {
    if (_isInitialized) return;
    // Set before the hook runs, so a SetValue made from inside it does not build the items twice.
    _isInitialized = true;
    OnInitialize();
}

void GuiEnumDropDown::CreateItems(const std::vector<std::int32_t>& values) {
    if (!_itemTemplate || !_itemsParent) return;
    for (const auto value : values) {
        auto object = Engine::Instantiate(_itemTemplate->GetGameObject(), &_itemsParent->GetTransform());
        object->SetActive(true);
        GuiItem item{value, object->GetComponent<Engine::UI::Toggle>().get(), object};
        const auto index = _guiItems.size();
        // Captures the index, not the item's address: later push_back calls may move the vector's
        // elements.
        item.Toggle->onValueChanged.Add([this, index](bool on) { OnItemClick(_guiItems[index], on); });
        item.SetText(ValueToString(value));
        _guiItems.push_back(std::move(item));
    }
}

void GuiEnumDropDown::ShowItems(bool show) {
    if (_itemsParent) _itemsParent->SetActive(show);
}

void GuiEnumDropDown::SetValue(std::int32_t value) {
    if (value == _value) return;
    Initialize();
    const auto previous = _value;
    // Stored before the display changes, so the echo of the newly lit toggle finds its value
    // already held and stops.
    _value = value;
    OnValueChanged(previous, value);
    ValueChanged.Raise(value);
}

std::string GuiEnumDropDown::ValueToString(std::int32_t value) const {
    return _names ? _names(value) : std::to_string(value);
}

void GuiEnumDropDown::OnValueChanged(std::int32_t /*previous*/, std::int32_t current) {
    SetLabel(current);
    for (const auto& item : _guiItems) item.SetIsOn(item.Value == current);
}

void GuiEnumDropDown::OnItemClick(const GuiItem& item, bool on) {
    // Switching off is ignored: going from 1 to 2 turns item 1 off, and that echo must not change
    // the value.
    if (_isInitialized && on) SetValue(item.Value);
}

void GuiEnumDropDown::SetLabel(std::int32_t value) {
    if (_valueText) _valueText->SetText(ValueToString(value));
}

std::string GuiCardRankDropDown::RankText(std::int32_t value) {
    using Core::CardRank;
    static constexpr std::array<CardRank, 16> Members{
        CardRank::None, CardRank::A,  CardRank::R2,    CardRank::R3,        CardRank::R4,  CardRank::R5,
        CardRank::R6,   CardRank::R7, CardRank::R8,    CardRank::R9,        CardRank::R10, CardRank::J,
        CardRank::Q,    CardRank::K,  CardRank::Joker, CardRank::Everything};
    // An exact match comes first, so a value that is itself a member gets that member's name and
    // is not taken apart.
    for (const auto member : Members)
        if (static_cast<std::int32_t>(member) == value) return Core::ToString(member);
    // Largest members first, listed lowest first.
    std::vector<std::string> names;
    std::int32_t rest = value;
    for (auto it = Members.rbegin(); it != Members.rend(); ++it) {
        const auto bits = static_cast<std::int32_t>(*it);
        // Zero is skipped because it would match any rest. For 4097, K takes 4096, then A takes
        // the remaining 1, giving "A, K".
        if (bits != 0 && (rest & bits) == bits) {
            rest &= ~bits;
            names.insert(names.begin(), Core::ToString(*it));
        }
    }
    // If a bit belongs to no member, the whole value is shown as a number.
    if (rest != 0 || names.empty()) return std::to_string(value);
    std::string text = names.front();
    for (std::size_t i = 1; i < names.size(); ++i) text += ", " + names[i];
    return text;
}

void GuiCardRankDropDown::OnInitialize() {
    std::vector<std::int32_t> values{0, Any};
    // Doubling from 1 to 4096 gives thirteen values, one bit per rank; with None and Any that
    // makes 15 items.
    for (std::int32_t rank = 1; rank <= 4096; rank *= 2) values.push_back(rank);
    CreateItems(values);
}

std::string GuiCardRankDropDown::ValueToString(std::int32_t value) const {
    if (value == 0) return "None";
    if (value == Any) return "Any";
    return RankText(value);
}

void GuiCardRankDropDown::OnValueChanged(std::int32_t previous, std::int32_t current) {
    if (previous == current) return;
    // Each toggle that changes comes back as a click, which may set the value
    // again inside this call; the display below still shows `current`.
    for (const auto& item : _guiItems) {
        // None and Any light up only on an exact match, a rank whenever its bit is set, so several
        // ranks can be on together.
        if (item.Value == 0) {
            item.SetIsOn(current == 0);
        } else if (item.Value == Any) {
            item.SetIsOn(current == Any);
        } else {
            item.SetIsOn((current & item.Value) != 0);
        }
    }
    SetLabel(current);
}

void GuiCardRankDropDown::OnItemClick(const GuiItem& item, bool on) {
    std::int32_t value = Value();
    if (on) {
        value = item.Value == 0 ? 0 : (value | item.Value);
    } else {
        // For None this is a mask with ~0, which keeps every bit, so None going dark when a rank
        // is chosen leaves the value as it is.
        value &= ~item.Value;
    }
    SetValue(value);
}

}  // namespace Harrowdeck::Tools
