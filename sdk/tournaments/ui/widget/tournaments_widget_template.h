#pragma once
// The win-screen tournament widget's template, built in code: the header
// (title, see-all button) and the three faces. A host puts it in the
// settings' ProgressWidgetTemplate; the win screen copies it for each show.

#include <memory>

#include "sdk/tournaments/ui/widget/tournaments_widget_controller.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::Tournaments::TournamentsWidgetTemplate {

inline constexpr float HeaderHeight = 40;
inline constexpr float Width = 343;
// The rows face: two rows of this height.
inline constexpr float RowHeight = 40;
// The mini leaderboard shows this many rows.
inline constexpr int MiniRows = 3;

// The template on the template shelf; `values` are its choices of face and
// animation (the mini leaderboard always shows the total-score board).
[[nodiscard]] std::shared_ptr<Engine::GameObject> Build(TournamentsWidgetController::TemplateValues values);

}  // namespace Quillfern::Tournaments::TournamentsWidgetTemplate
