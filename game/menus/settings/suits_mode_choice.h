#pragma once
// SuitsModeChoice: the choice of the high-score game's suits, shared by the
// settings' suits-mode window and the Me hub's suits-mode panel. A change
// asks for confirmation through the change-suits dialog; yes stores the mode,
// reloads the high score, reports the choice and starts a new high-score game.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/menus/common/menu_services.h"
#include "game/menus/settings/settings_services.h"
#include "game/rules/model/card_enums.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Session {
class GamesManager;
class HighScoreProvider;
}  // namespace Harrowdeck::Session
namespace Quillfern::UI {
class WindowsManager;
}

namespace Harrowdeck::Menus {

class SuitsModeChoice {
public:
    static constexpr const char* Screen = "settings_suits";
    static constexpr std::array<Core::SuitsMode, 3> Modes{Core::SuitsMode::Suits1, Core::SuitsMode::Suits2,
                                                          Core::SuitsMode::Suits4};
    // The part names of the mode's button and check mark ("Suits2Button", "Suits2Chevron").
    [[nodiscard]] static std::string PartName(Core::SuitsMode mode, const char* part);
    // "suits_2_selected".
    [[nodiscard]] static std::string Action(Core::SuitsMode mode);

    // Looks up the high-score provider and the games manager.
    void Init(const SettingsServices& services);
    // A new opening: a confirmation may be asked again.
    void Reset() { _isDialogShown = false; }
    [[nodiscard]] Core::SuitsMode Current() const;

    // The confirmation check for `mode`: when none is up and the mode differs, the dialog opens
    // on `manager` as a popup with `placement`. `changed` runs once the record holds the new mode
    // (the check marks follow), `beforeNewGame` just before the new game starts. Plays no sound.
    void Ask(Quillfern::UI::WindowsManager* manager, Core::SuitsMode mode, const std::string& placement,
             std::function<void()> changed, std::function<void()> beforeNewGame = {});

    [[nodiscard]] bool DialogShown() const { return _isDialogShown; }

private:
    void Confirm();

    MenuServices _services;
    std::shared_ptr<Session::HighScoreProvider> _highScores;
    std::shared_ptr<Session::GamesManager> _games;
    bool _isDialogShown = false;
    Core::SuitsMode _newSuitsMode = Core::SuitsMode::Suits1;
    std::function<void()> _changed, _beforeNewGame;
    Quillfern::Core::Subscription _closedToken;
};

}  // namespace Harrowdeck::Menus
