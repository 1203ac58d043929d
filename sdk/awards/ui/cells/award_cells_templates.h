#pragma once
// The templates of the award rows, their cells and the medal's crown, for
// the tabs' row pools, the app and the tests. A row hangs from the
// scroller content's top, stretched across it; its cells lie in "Cells".

#include <memory>

#include "engine/core/game_object.h"

namespace Quillfern::Awards::CellTemplates {

// Pool keys of the two award rows.
inline constexpr const char* ChallengeRow = "awards_tab_challenge_row";
inline constexpr const char* EventRow = "awards_tab_event_row";
// The theme sprite of a cell's no-network icon.
inline constexpr const char* NoWifiSpriteKey = "awards_cell_no_wifi";

std::shared_ptr<Engine::GameObject> ChallengeCell();
std::shared_ptr<Engine::GameObject> EventCell();
std::shared_ptr<Engine::GameObject> Crown();
std::shared_ptr<Engine::GameObject> ChallengeRowTemplate();
std::shared_ptr<Engine::GameObject> EventRowTemplate();

}  // namespace Quillfern::Awards::CellTemplates
