#pragma once
// The about window: app name, version line and copyright, and the links to
// the maker's pages, each opened in the browser when its click sound ends.

#include <memory>
#include <string>

#include "game/menus/settings/about_links.h"
#include "game/menus/settings/settings_sub_window.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class LinkNotOpenedNotice;
class SettingsContent;

// The about texts and link buttons of the about window and of the Me hub's about panel, found by part
// name: texts "AppName", "AppVersion", "Copyright"; buttons "GamesButton", "SiteButton", "SocialButton",
// "TermsButton", "PrivacyButton", "LicensesButton".
class AboutParts {
protected:
    void FindAboutParts(const Engine::Component& owner);
    // The version line ({0} the version) and, with `all`, the app name and the copyright line.
    void WriteAboutTexts(const MenuServices& services, const std::string& keyVersion, const std::string& version,
                         bool all) const;
    // Each link button plays the click, opens its link when the click has ended and reports its action;
    // a link no browser answered is told by a notice under the page's "Header" (else at the page's top).
    void LinkAboutButtons(Quillfern::UI::ButtonLinks& links, const MenuServices& services, const AboutLinks& about);
    // The links and the version the app installed, where the window was given none.
    static void TakeInstalledAbout(const AboutInfo* installed, AboutLinks& links, std::string& version);

    Engine::UI::Text *_appName = nullptr, *_appVersionText = nullptr, *_copyrightText = nullptr;
    Engine::UI::Button *_gamesButton = nullptr, *_quillfernButton = nullptr, *_facebookButton = nullptr,
                       *_termsButton = nullptr, *_privacyButton = nullptr, *_licensesButton = nullptr;
    Engine::UI::RectTransform* _noticeParent = nullptr;
    float _noticeTop = 0;
    std::shared_ptr<LinkNotOpenedNotice> _linkNotice;
};

class AboutVc : public SettingsSubWindow, protected AboutParts {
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
    // Fits the link rows to their texts after the end of the frame.
    void FixHeight();

protected:
    void OnInit() override;
    void SubscribeParts() override;
    void OnDestroyed() override;

private:
    SettingsContent* _content = nullptr;
    Quillfern::Core::Subscription _languageToken;
};

}  // namespace Harrowdeck::Menus
