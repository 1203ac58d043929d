#pragma once
// What the game's tournament window hosts share: the module root, its UI
// controller, the module side the UI controller works over and the module's
// texts. The parts own all but the root, which owns the parts. When the
// parts go the context is cleared: a host that a window still holds then
// answers nothing and does nothing.

#include <string>

#include "sdk/core/event.h"

namespace Quillfern::Tournaments {
class ITournamentsUiModule;
class TournamentsController;
class TournamentsLocalizationController;
class TournamentsResourceLoader;
class TournamentsUiController;
}  // namespace Quillfern::Tournaments

namespace Harrowdeck::Adapters::Tournaments {

struct TournamentsUiContext {
    Quillfern::Tournaments::TournamentsController* Root = nullptr;
    Quillfern::Tournaments::TournamentsUiController* Ui = nullptr;
    Quillfern::Tournaments::ITournamentsUiModule* Module = nullptr;
    Quillfern::Tournaments::TournamentsLocalizationController* Texts = nullptr;
    Quillfern::Tournaments::TournamentsResourceLoader* Resources = nullptr;

    // The module's side is there (false once the parts went).
    [[nodiscard]] bool Live() const { return Root && Ui && Module; }
    // The module's text of `key`, shaped for display; "" without texts.
    [[nodiscard]] std::string Text(const std::string& key) const;
    [[nodiscard]] bool IsArabic() const;
    // The click sound through the host's sounds adapter, when there is one.
    void SoundClick() const;
    // The root's tournament-updated event; a quiet one once the parts went.
    [[nodiscard]] Quillfern::Core::Event<>& TournamentUpdated() const;
    [[nodiscard]] Quillfern::Core::Event<>& UserChanged() const;

    mutable Quillfern::Core::Event<> Quiet;
};

}  // namespace Harrowdeck::Adapters::Tournaments
