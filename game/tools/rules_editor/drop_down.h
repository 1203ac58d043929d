#pragma once
// The editor's drop-downs: GuiEnumDropDown holds one value of an enumeration
// (kept as its integer) with one toggle item per value in a list that its
// button shows and hides; GuiCardRankDropDown holds a mask of card ranks with
// the items None, Any and the thirteen ranks. An item reports every change of
// its toggle, also when the widget changes it to show a value, and the widget
// handles that like a click; the value setter ignores the value it holds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"

namespace Engine::UI {
class Button;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class GuiEnumDropDown : public Engine::Behaviour {
public:
    struct GuiItem {
        std::int32_t Value = 0;
        Engine::UI::Toggle* Toggle = nullptr;
        std::shared_ptr<Engine::GameObject> Object;
        void SetIsOn(bool on) const;
        // The first text among the toggle's children.
        void SetText(const std::string& text) const;
    };

    GuiEnumDropDown() = default;
    GuiEnumDropDown(const GuiEnumDropDown& other)
        : Engine::Behaviour(other),
          _itemTemplate(other._itemTemplate),
          _button(other._button),
          _valueText(other._valueText),
          _itemsParent(other._itemsParent),
          _values(other._values),
          _names(other._names) {}

    // Template fields.
    Engine::UI::Toggle* _itemTemplate = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _valueText = nullptr;
    Engine::GameObject* _itemsParent = nullptr;
    // The enumeration: its values in ascending order and their names.
    std::vector<std::int32_t> _values;
    std::function<std::string(std::int32_t)> _names;

    Engine::CallbackList<std::int32_t> ValueChanged;

    [[nodiscard]] std::int32_t Value() const { return _value; }
    void SetValue(std::int32_t value);
    void Initialize();
    void CreateItems(const std::vector<std::int32_t>& values);
    void ShowItems(bool show);
    [[nodiscard]] const std::vector<GuiItem>& Items() const { return _guiItems; }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnInitialize() { CreateItems(_values); }
    [[nodiscard]] virtual std::string ValueToString(std::int32_t value) const;
    virtual void OnValueChanged(std::int32_t previous, std::int32_t current);
    virtual void OnItemClick(const GuiItem& item, bool on);
    void SetLabel(std::int32_t value);

    std::vector<GuiItem> _guiItems;

private:
    std::int32_t _value = 0;
    bool _isInitialized = false;
    Engine::CallbackList<>::Token _buttonToken = 0;
};

// The mask of card ranks (CardRank): None 0, Any 8192, then A to K (1 to 4096).
class GuiCardRankDropDown final : public GuiEnumDropDown {
public:
    static constexpr std::int32_t Any = 8192;

    // The enumeration's text of a mask: a member's name, or the names of the
    // members it is made of, lowest first ("A, K").
    [[nodiscard]] static std::string RankText(std::int32_t value);

protected:
    void OnInitialize() override;
    [[nodiscard]] std::string ValueToString(std::int32_t value) const override;
    void OnValueChanged(std::int32_t previous, std::int32_t current) override;
    void OnItemClick(const GuiItem& item, bool on) override;
};

}  // namespace Harrowdeck::Tools
