#pragma once
// The game's two kinds of Me hub entry buttons, whose height follows their
// title: `MeButtonHarrowdeck` (one line of 44 in Asian languages, else the
// kit's rule) and the privacy-preferences entry, whose title depends on the
// region, the device and its orientation and which grows to a second line.

#include <string>

#include "game/menus/settings/title_change_watch.h"

#include "engine/core/routine.h"
#include "sdk/core/event.h"
#include "sdk/ui/me/me_window_controls.h"

namespace Quillfern::Native {
class IQuillAppController;
}
namespace Quillfern::UI {
class WindowsManager;
}

namespace Harrowdeck::Menus {

class MeButtonHarrowdeck : public Quillfern::UI::MeWindowControlDefaultButton {
public:
    static constexpr float _CellHeightSingleText = 44;

    MeButtonHarrowdeck() = default;
    MeButtonHarrowdeck(const MeButtonHarrowdeck& other) : MeWindowControlDefaultButton(other) {}

    void OnInitialize() override;
    void ConfigureButtonHeightFromTextSize() override;

protected:
    // A title that changed after the hub laid its entries out: the height once more, and the
    // hub's entries placed again under one another when it changed.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Quillfern::Core::Subscription _languageToken;
    TitleChangeWatch _watch;
};

class PrivacyPreferencesMeWindowControlDefaultButton : public Quillfern::UI::MeWindowControlDefaultButton {
public:
    static constexpr const char* _PrivacyPreferencesEuOtherKey = "common_privacy_preferences";
    static constexpr const char* _PrivacyPreferencesUsKey = "common_do_not_sell";
    static constexpr const char* _PrivacyPreferencesUsKeyLarge = "common_do_not_sell_large_ui";
    static constexpr const char* _PrivacyPreferencesUsKeyJa = "common_do_not_sell_mobile";
    static constexpr const char* _PrivacyPreferencesEuOtherTablet = "common_privacy_preferences_tablet";

    PrivacyPreferencesMeWindowControlDefaultButton() = default;
    PrivacyPreferencesMeWindowControlDefaultButton(const PrivacyPreferencesMeWindowControlDefaultButton& other)
        : MeWindowControlDefaultButton(other) {}

    // The title key for a device and region.
    [[nodiscard]] static const char* TitleKey(bool tablet, bool landscape, bool usRegion);

    void OnInitialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void ShowLogic() override;
    void ConfigureText() override;
    // The row takes its title's height (a second line grows it) whenever the window lays its
    // controls out, so the entries under it move down with it; after a change of the title
    // (ConfigureText) once more when the frame has been drawn.
    void ConfigureButtonHeightFromTextSize() override;

    [[nodiscard]] const std::string& TitleKeyShown() const { return _key; }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StartHeightFix();
    Engine::Routine FixHeight();

    std::shared_ptr<Quillfern::Native::IQuillAppController> _app;
    Quillfern::UI::WindowsManager* _manager = nullptr;
    bool _isTablet = false, _isLandscape = false;
    std::string _key;
    bool _fixPending = false;
    Engine::RoutineHandle _fix;
    Quillfern::Core::Subscription _focusToken, _orientationToken;
    TitleChangeWatch _watch;
};

}  // namespace Harrowdeck::Menus
