/*
 * Ties a table view to one column record through the rule set, a column type and an array index,
 * and looks the record up afresh at each use. SetColumnData stores that key and then dresses the
 * view for its type, while the selection and size methods work on components that Find looks up
 * once and caches.
 */
#include "game/tools/rules_editor/editor/game_editor_column_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/render/physics_2d.h"
#include "engine/render/sprite_renderer.h"

namespace Harrowdeck::Tools {

// The sprite renderer doubles as the "already found" mark; on an object without one, the lookup
// runs again at each call.
void GameEditorColumnView::Find() const {
    if (_spriteRenderer) return;
    auto& object = GetGameObject();
    _spriteRenderer = object.GetComponent<Engine::SpriteRenderer>().get();
    _collider = object.GetComponent<Engine::BoxCollider2D>().get();
    if (auto* mark = Engine::FindPartObject(*this, "Selected"))
        _selectedRenderer = mark->GetComponent<Engine::SpriteRenderer>().get();
}

namespace {
// The pointer is good only until the array grows or loses a record, so don't store it.
template <typename T>
Core::ColumnData* At(std::vector<T>& records, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < records.size() ? &records[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}
}  // namespace

Core::ColumnData* ColumnAt(Core::GameRules& rules, Core::ColumnType type, int index) {
    switch (type) {
        case Core::ColumnType::Foundation:
            return At(rules.Foundations, index);
        case Core::ColumnType::Tableau:
            return At(rules.Tableaux, index);
        case Core::ColumnType::Waste:
            return At(rules.Wastes, index);
        case Core::ColumnType::FreeCell:
            return At(rules.FreeCells, index);
        default:
            return nullptr;
    }
}

Core::ColumnData* GameEditorColumnView::ColumnData() const {
    return _rules ? ColumnAt(*_rules, _type, _index) : nullptr;
}

void GameEditorColumnView::SetColumnData(Core::GameRules* rules, Core::ColumnType type, int index) {
    _rules = rules;
    _type = type;
    _index = index;
    // Checked after the key is stored, because ColumnData reads it. Without a record the old
    // sprite and object name stay.
    if (!ColumnData()) return;
    Find();
    if (_spriteRenderer && _skin) _spriteRenderer->SetSprite(_skin(type));
    GetGameObject().SetName(ColumnTypeName(type));
}

void GameEditorColumnView::SetSelected(bool selected) {
    Find();
    if (_selectedRenderer) _selectedRenderer->GetGameObject().SetActive(selected);
}

bool GameEditorColumnView::IsSelected() const {
    Find();
    return _selectedRenderer && _selectedRenderer->GetGameObject().ActiveSelf();
}

// A mirrored view has a negative scale, hence fabs: a 2 by 3 collider at scale -0.5 gives 0.5 and
// 0.75.
Engine::Vector2 GameEditorColumnView::Extents() const {
    Find();
    if (!_collider) return {0, 0};
    const auto scale = GetGameObject().GetTransform().LossyScale();
    return {_collider->Size().x * std::fabs(scale.x) / 2, _collider->Size().y * std::fabs(scale.y) / 2};
}

}  // namespace Harrowdeck::Tools
