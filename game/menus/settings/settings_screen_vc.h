#pragma once
// The settings screen ("settings"): the sound, vibration, auto-lock and
// left-hand switches, the rows that open the scoring-mode, draw-mode,
// gameplay and about windows, how to play, the support desk's rows and the
// privacy rows. Players whose new-loop group is on see the options title
// and the gameplay row; rows tagged with a SettingsRowGroup follow the
// group as their tag says. Showing pauses the game's update service, which
// stays paused until this screen or a sub-window's Done leaves the settings.
// Closing saves the settings record and returns to the host window of the
// scene (MenuHosts).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "game/menus/settings/settings_gameplay_vc.h"
#include "game/menus/settings/settings_services.h"
#include "game/menus/settings/settings_switches.h"
#include "game/rules/scoring/ab_newloop_on.h"
#include "sdk/core/event.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace UI {
class SettingsToggle;
}
namespace Quillfern::Native {
class IQuillAppController;
class IQuillZendesk;
}  // namespace Quillfern::Native
namespace Harrowdeck::Core::Score {
class ScoringModeProvider;
}

namespace Harrowdeck::Menus {

// Template data: which rows the new-loop group shows or hides.
class SettingsRowGroup : public Engine::Behaviour {
public:
    enum class Kind { HighscoreDeactivated, HighscoreActivated, IosHighscoreDeactivated, AutoFdDeactivated };
    Kind kind = Kind::HighscoreDeactivated;
};

// Starts a tutorial game from the settings screen (bound by the scene that can).
class ITutorialStarter {
public:
    virtual ~ITutorialStarter() = default;
    virtual void StartTutorialFromSettings() = 0;
};

class SettingsScreenVc : public Quillfern::UI::AbstractWindowViewController,
                         public Quillfern::UI::IOpen<std::string>,
                         public Core::IAbNewloopOn,
                         protected SettingsToggles {
public:
    static constexpr const char* Screen = "settings";
    std::string _keyStandart = "settings_scorringmode_standard";
    std::string _keyVegas = "settings_game_vegas";
    std::string _keyPrank = "settings_scorringmode_prank";
    std::string _keyDraw1 = "settings_drawmode_draw1";
    std::string _keyDraw3 = "settings_drawmode_draw3";
    std::string _keySettingsTitle = "settings_title";
    std::string _keyOptionsTitle = "settings_options_title";
    // Row backgrounds by their place in a group, and the two looks of the how-to-play and help icons.
    Engine::UI::SpritePtr _firstCellSprite, _midleCellSprite, _lastCellSprite, _singleCellSprite;
    Engine::UI::SpritePtr _oldHowToPlaySprite, _newHowToPlaySprite, _oldHelpSprite, _newHelpSprite;

    [[nodiscard]] std::string ScreenId() const override { return Screen; }
    void Open(const std::string& placement) override;
    [[nodiscard]] const std::string& Placement() const { return _placement; }
    [[nodiscard]] bool AbNewloopOn() const override { return _services.NewLoopOn(); }
    void Block() { SetControlsActiveState(false); }
    void Unblock() { SetControlsActiveState(true); }

protected:
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroyed() override;

private:
    void ApplyValueTexts();
    void ApplyTicketsCount(int count);
    void ApplyRegion();
    void ApplyLayout();
    void SetControlsActiveState(bool active);
    void Close(bool isEscape);
    // The click, touches blocked until it has ended, then `action`.
    void DelayedClick(std::function<void()> action);
    template <typename W>
    W* OpenSubWindow(const std::string& report);
    void OpenAbout();
    void HowToPlay();

    MenuServices _services;
    std::optional<SettingsSwitches> _switches;
    std::shared_ptr<Core::Score::ScoringModeProvider> _scoringMode;
    std::shared_ptr<Quillfern::Native::IQuillAppController> _app;
    std::shared_ptr<Quillfern::Native::IQuillZendesk> _zendesk;
    std::shared_ptr<ITutorialStarter> _tutorial;
    std::string _placement;
    bool _isUsRegion = false;

    // The four switches of this screen (sound, vibration, auto-lock, left hand).
    [[nodiscard]] std::array<::UI::SettingsToggle*, 4> ScreenToggles() const {
        return {_soundButton, _vibrationButton, _autolockButton, _leftHandModeButton};
    }
    void ApplyRowSprites(bool newLoop);

    std::array<Quillfern::Core::Subscription, 4> _toggleTokens{};
    // The objects each new-loop group shows or hides (from the rows' SettingsRowGroup tags).
    std::vector<Engine::GameObject*> _highscoreDeactivatedObjects, _highscoreActivatedObjects,
        _iosHighscoreDeactivatedObjects, _autoFdDeactivatedObjects;
    Engine::GameObject *_noMoreMovesButtonRoot = nullptr, *_howToPlayLine = nullptr, *_howToPlaySpasing = nullptr,
                       *_drawModeUpSpacing = nullptr, *_leftHandSpacing = nullptr, *_noMoreLine = nullptr;
    Engine::UI::Image *_autolockImage = nullptr, *_leftHandModeImage = nullptr, *_drawModeImage = nullptr,
                      *_howToPlayImage = nullptr, *_helpImage = nullptr, *_noMoreImage = nullptr,
                      *_howToPlayIcon = nullptr, *_helpIcon = nullptr, *_statisticsImage = nullptr;
    Engine::UI::Button *_scoringModeButton = nullptr, *_drawModeButton = nullptr, *_suitsModeButton = nullptr,
                       *_howToPlayButton = nullptr, *_helpButton = nullptr, *_myTicketsButton = nullptr,
                       *_aboutButton = nullptr, *_privacyPreferencesButton = nullptr, *_privacyRightsButton = nullptr,
                       *_settingGameplayButton = nullptr;
    std::vector<Engine::UI::Button*> _closeButtons;
    Engine::UI::Text *_textMode = nullptr, *_drawModeText = nullptr, *_suitsModeText = nullptr,
                     *_privacyPreferencesText = nullptr, *_title = nullptr;
    Engine::GameObject* _vibrationCell = nullptr;
    Quillfern::UI::ButtonLinks _links;
    Quillfern::Core::Subscription _ticketsToken, _appStateToken, _languageToken;
};

}  // namespace Harrowdeck::Menus
