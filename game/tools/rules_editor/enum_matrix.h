#pragma once
// The editor's square matrices over an enumeration (kept as integers): one
// row and one column per value, in ascending order, with header texts and a
// toggle per (key, value). GuiEnumMatrix maps each key to one value (the row
// shows the item of that value on); GuiColumnTypeMatrix maps each column
// type to a mask of column types (the row shows the items in the mask on; an
// item of None is never on). Headers and toggles are copies of their
// templates, the first of each the template itself. An item reports every
// change of its toggle, also one the widget makes to show a value.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "game/rules/model/game_rules.h"

namespace Engine::UI {
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class GuiEnumMatrix : public Engine::Behaviour {
public:
    struct GuiItem {
        std::int32_t Key = 0;
        std::int32_t Value = 0;
        Engine::UI::Toggle* Toggle = nullptr;
    };

    GuiEnumMatrix() = default;
    GuiEnumMatrix(const GuiEnumMatrix& other)
        : Engine::Behaviour(other),
          _horizontalLabel(other._horizontalLabel),
          _verticalLabel(other._verticalLabel),
          _toggleItem(other._toggleItem),
          _values(other._values),
          _names(other._names) {}

    // Template fields.
    Engine::UI::Text* _horizontalLabel = nullptr;
    Engine::UI::Text* _verticalLabel = nullptr;
    Engine::UI::Toggle* _toggleItem = nullptr;
    // The enumeration: its values in ascending order and their names.
    std::vector<std::int32_t> _values;
    std::function<std::string(std::int32_t)> _names;

    // The key's value; throws std::out_of_range for a key that is not a value.
    [[nodiscard]] std::int32_t Get(std::int32_t key);
    // A different value is stored and the key's row shown.
    void Set(std::int32_t key, std::int32_t value);
    void Initialize();
    [[nodiscard]] const std::vector<GuiItem>& Items() const { return _guiItems; }

protected:
    void Awake() override { Initialize(); }
    virtual void OnInitialize();
    virtual void OnGuiItemClick(const GuiItem& item, bool on);
    [[nodiscard]] virtual std::string GetStringValue(std::int32_t value) const;
    virtual void OnValueChanged(std::int32_t key, std::int32_t value);
    [[nodiscard]] std::int32_t& Held(std::int32_t key);

    std::vector<GuiItem> _guiItems;

private:
    std::vector<std::int32_t> _matrixValues;
    std::vector<std::shared_ptr<Engine::GameObject>> _copies;
    bool _isInitialized = false;
};

class GuiColumnTypeMatrix final : public GuiEnumMatrix {
public:
    GuiColumnTypeMatrix();
    GuiColumnTypeMatrix(const GuiColumnTypeMatrix& other) : GuiEnumMatrix(other) {}

    Engine::CallbackList<GuiColumnTypeMatrix*, Core::ColumnType, Core::ColumnType> MatrixChanged;

    [[nodiscard]] Core::ColumnType Get(Core::ColumnType key) {
        return static_cast<Core::ColumnType>(GuiEnumMatrix::Get(static_cast<std::int32_t>(key)));
    }
    void Set(Core::ColumnType key, Core::ColumnType mask) {
        GuiEnumMatrix::Set(static_cast<std::int32_t>(key), static_cast<std::int32_t>(mask));
    }
    // The rows of Foundation, Tableau, Waste and FreeCell from `matrix`.
    void SetMatrix(const Core::PlaceRuleMatrix& matrix);
    [[nodiscard]] Core::PlaceRuleMatrix GetMatrix();

protected:
    void OnGuiItemClick(const GuiItem& item, bool on) override;
    void OnValueChanged(std::int32_t key, std::int32_t mask) override;
};

}  // namespace Harrowdeck::Tools
