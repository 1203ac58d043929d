#pragma once
// What the game's tournament window hosts share: the module root, its UI
// controller, the module side the UI controller works over and the module's
// texts. The parts own all but the root, which owns the parts.

#include <string>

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

    // The module's text of `key`, shaped for display; "" without texts.
    [[nodiscard]] std::string Text(const std::string& key) const;
    [[nodiscard]] bool IsArabic() const;
    // The click sound through the host's sounds adapter, when there is one.
    void SoundClick() const;
};

}  // namespace Harrowdeck::Adapters::Tournaments
