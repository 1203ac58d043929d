#pragma once
// GameEditorColumnView: one column of the open rule set on the editor's
// table: a sprite with the column type's sign, a selection mark shown while
// the column is selected, and a 2D box collider that pointer hits find.

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "game/rules/model/card_enums.h"
#include "game/rules/model/game_rules.h"

namespace Engine {
class BoxCollider2D;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Harrowdeck::Tools {

// The sign sprite of each column type (the skin asset of the scene).
using ColumnSkin = std::function<std::shared_ptr<const Engine::Sprite>(Core::ColumnType)>;

class GameEditorColumnView final : public Engine::Behaviour {
public:
    GameEditorColumnView() = default;
    GameEditorColumnView(const GameEditorColumnView& other) : Engine::Behaviour(other), _skin(other._skin) {}

    // The sprite renderers and the collider on the view's object and its
    // child "Selected", found when first needed (copies find their own).
    ColumnSkin _skin;

    // The record: entry `index` of the array of `type` in `rules`. The view
    // keeps the array position, not an address, since adding a column moves
    // the array's records. Null when there is no record (or it is gone).
    [[nodiscard]] Core::ColumnData* ColumnData() const;
    // Stores the record; a record shows its type's sign and names the object
    // after the type.
    void SetColumnData(Core::GameRules* rules, Core::ColumnType type, int index);
    void ClearColumnData() { _rules = nullptr; }
    [[nodiscard]] Core::ColumnType ColumnType() const { return ColumnData() ? _type : Core::ColumnType::None; }
    [[nodiscard]] int Index() const { return _index; }
    // After the record at `index` of `type` left its array.
    void OnRemoved(Core::ColumnType type, int index) {
        if (type == _type && _index > index) --_index;
    }
    void SetSelected(bool selected);
    [[nodiscard]] bool IsSelected() const;
    // Half the width and height of the collider's world bounds.
    [[nodiscard]] Engine::Vector2 Extents() const;

private:
    void Find() const;

    Core::GameRules* _rules = nullptr;
    Core::ColumnType _type = Core::ColumnType::None;
    int _index = 0;
    mutable Engine::SpriteRenderer* _spriteRenderer = nullptr;
    mutable Engine::SpriteRenderer* _selectedRenderer = nullptr;
    mutable Engine::BoxCollider2D* _collider = nullptr;
};

// The record at `index` of the array of `type` in `rules`, or null.
[[nodiscard]] Core::ColumnData* ColumnAt(Core::GameRules& rules, Core::ColumnType type, int index);

// The name of a column type ("None", "Foundation", "Tableau", "Waste", "FreeCell").
[[nodiscard]] inline const char* ColumnTypeName(Core::ColumnType type) {
    return Core::ToString(type);
}

}  // namespace Harrowdeck::Tools
