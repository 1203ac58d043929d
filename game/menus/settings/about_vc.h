#pragma once
// The about window: app name, version line and copyright, and the links to
// the maker's pages, each opened in the browser when its click sound ends.

#include <string>

#include "game/menus/settings/about_links.h"
#include "game/menus/settings/settings_sub_window.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Text;
}

namespace Harrowdeck::Menus {

class AboutVc : public SettingsSubWindow {
public:
    static constexpr const char* AppNameKey = "app_name";
    static constexpr const char* CopyrightKey = "settings_about_copyright";

    // The format of the version line ({0} is the version); template data.
    std::string _keyVersion = "settings_about_version";
    AboutLinks Links;
    // The version written into the version line.
    std::string AppVersion;

    [[nodiscard]] std::string ScreenId() const override { return "about_screen"; }
    [[nodiscard]] std::string AppNameText() const { return _services.Text(AppNameKey); }
    [[nodiscard]] std::string CopyrightText() const { return _services.Text(CopyrightKey); }
    // Starts the content's height fit.
    void FixHeight() {}

protected:
    void OnInit() override;
    void SubscribeParts() override;
    void OnDestroyed() override;

private:
    void WriteVersion();
    void OpenLink(const std::string& action, const std::string& appLink, const std::string& webLink);

    Engine::UI::Text* _appName = nullptr;
    Engine::UI::Text* _appVersionText = nullptr;
    Engine::UI::Text* _copyrightText = nullptr;
    Quillfern::Core::Subscription _languageToken;
};

}  // namespace Harrowdeck::Menus
