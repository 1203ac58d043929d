#pragma once
// GuiColumnTypeMatrix: the 5 x 5 toggles of a placement matrix, one row per
// column type (None, Foundation, Tableau, Waste, FreeCell) holding the mask
// of the column types it admits. Headers and toggles are copies of their
// templates (the first of each is the template itself). A toggle of the
// None column is never shown on. Every toggle change, also one the widget
// makes to show a mask, updates the row's mask and raises MatrixChanged.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "game/rules/model/game_rules.h"

namespace Engine::UI {
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class GuiColumnTypeMatrix final : public Engine::Behaviour {
public:
    static constexpr std::array<Core::ColumnType, 5> Types{Core::ColumnType::None, Core::ColumnType::Foundation,
                                                           Core::ColumnType::Tableau, Core::ColumnType::Waste,
                                                           Core::ColumnType::FreeCell};
    struct GuiItem {
        Core::ColumnType Key = Core::ColumnType::None;
        Core::ColumnType Value = Core::ColumnType::None;
        Engine::UI::Toggle* Toggle = nullptr;
    };

    GuiColumnTypeMatrix() = default;
    GuiColumnTypeMatrix(const GuiColumnTypeMatrix& other)
        : Engine::Behaviour(other),
          _horizontalLabel(other._horizontalLabel),
          _verticalLabel(other._verticalLabel),
          _toggleItem(other._toggleItem) {}

    // Template fields.
    Engine::UI::Text* _horizontalLabel = nullptr;
    Engine::UI::Text* _verticalLabel = nullptr;
    Engine::UI::Toggle* _toggleItem = nullptr;

    Engine::CallbackList<GuiColumnTypeMatrix*, Core::ColumnType, Core::ColumnType> MatrixChanged;

    // The mask of a row; throws std::out_of_range for a key that is not a column type.
    [[nodiscard]] Core::ColumnType Get(Core::ColumnType key);
    // A different mask is stored and its row shown.
    void Set(Core::ColumnType key, Core::ColumnType mask);
    // The rows of Foundation, Tableau, Waste and FreeCell from `matrix`.
    void SetMatrix(const Core::PlaceRuleMatrix& matrix);
    [[nodiscard]] Core::PlaceRuleMatrix GetMatrix();
    void Initialize();
    [[nodiscard]] const std::vector<GuiItem>& Items() const { return _guiItems; }

protected:
    void Awake() override { Initialize(); }

private:
    [[nodiscard]] static std::size_t IndexOf(Core::ColumnType key);
    void OnGuiItemClick(std::size_t index, bool on);
    void Show(Core::ColumnType key, Core::ColumnType mask);

    std::vector<GuiItem> _guiItems;
    std::array<Core::ColumnType, 5> _matrixValues{};
    std::vector<std::shared_ptr<Engine::GameObject>> _copies;
    bool _isInitialized = false;
};

}  // namespace Harrowdeck::Tools
