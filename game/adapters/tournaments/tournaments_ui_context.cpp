/*
 * Answers the window hosts from whichever module pointers are set, and falls back to an empty
 * text, false or the quiet event when they are not. Texts and the click sound need the root,
 * controller and module together, while the two events need only the root and so work before the
 * controller exists.
 */
#include "game/adapters/tournaments/tournaments_ui_context.h"

#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/i_tournaments_sounds_adapter.h"
#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"

namespace Harrowdeck::Adapters::Tournaments {

std::string TournamentsUiContext::Text(const std::string& key) const {
    return Live() && Texts && !key.empty() ? Texts->GetTranslation(key, true) : std::string();
}

bool TournamentsUiContext::IsArabic() const {
    return Live() && Texts && Texts->IsArabic();
}

Quillfern::Core::Event<>& TournamentsUiContext::TournamentUpdated() const {
    return Root ? Root->TournamentUpdated : Quiet;
}

Quillfern::Core::Event<>& TournamentsUiContext::UserChanged() const {
    return Root ? Root->UserChanged : Quiet;
}

void TournamentsUiContext::SoundClick() const {
    if (!Live() || !Root || !Root->Data() || !Root->Data()->SoundsAdapter) return;
    Root->Data()->SoundsAdapter->SoundRequested(Quillfern::Tournaments::TournamnetsSoundPlacement::click);
}

}  // namespace Harrowdeck::Adapters::Tournaments
