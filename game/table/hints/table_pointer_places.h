#pragma once
// Where the tutor pointers stand on the card table: over a pile's top card,
// over the pile itself, or over one card of the game, and the pointer object
// they are made from. The pointers draw on the effect layer above every card.

#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "game/session/views/tutor_effect_view.h"
#include "game/table/views/card_table_view.h"

namespace Harrowdeck::GameView {

class TablePointerPlaces final : public Session::Views::ITutorEffectPlaces {
public:
    // Drawing place of the pointers, over every card and the hint clones.
    static constexpr const char* SortingLayer = "Effect";
    static constexpr int SortingOrder = 30000;
    // The pointer stands this far above the middle of what it points at (world units), so that
    // its tip rests on the upper half of a card.
    static constexpr float Lift = 0.55f;
    // A warm yellow that stands out on card paper, backs and the cloth alike.
    static constexpr Engine::Color Tint{1.0f, 0.78f, 0.15f, 1.0f};

    // The table whose piles and cards are pointed at; until then (or after null) there is no place.
    void SetTable(const CardTableView* table) { _table = table; }

    // Over the top card of pile `id` (face up or not), or the pile itself when it is empty;
    // none for a pile the table lacks. `type` is not needed to find the pile.
    [[nodiscard]] std::optional<Session::Views::TutorEffectPlace> TopCardOrColumn(Core::ColumnType type,
                                                                                  std::int32_t id) const override;
    [[nodiscard]] std::optional<Session::Views::TutorEffectPlace> Column(Core::ColumnType type,
                                                                         std::int32_t id) const override;
    // Over the card at `cardIndex` of the game's card list; none without its view.
    [[nodiscard]] std::optional<Session::Views::TutorEffectPlace> Card(std::int32_t cardIndex) const override;

    // A hidden pointer object drawing `sprite` in Tint with the tutor pointer's fade; null without
    // a sprite.
    static std::shared_ptr<Engine::GameObject> CreateTemplate(std::shared_ptr<const Engine::Sprite> sprite);

private:
    [[nodiscard]] static Session::Views::TutorEffectPlace Over(Core::Vector3 at);

    const CardTableView* _table = nullptr;
};

}  // namespace Harrowdeck::GameView
