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
    // Fits the link rows to their texts after the end of the frame.
    void FixHeight();

protected:
    void OnInit() override;
    void SubscribeParts() override;
    void OnDestroyed() override;

private:
    void WriteVersion();

    Quillfern::Core::Subscription _languageToken;
};

// The about texts of `owner`'s parts "AppVersion" and, with `all`, "AppName" and "Copyright".
void WriteAboutTexts(const Engine::Component& owner, const MenuServices& services, const std::string& keyVersion,
                     const std::string& version, bool all);
// The link buttons (games, site, social, terms, privacy, licences): each plays the click, opens its
// link when the click has ended and reports its action.
void LinkAboutButtons(const Engine::Component& owner, Quillfern::UI::ButtonLinks& links, const MenuServices& services,
                      const AboutLinks& about);

}  // namespace Harrowdeck::Menus
