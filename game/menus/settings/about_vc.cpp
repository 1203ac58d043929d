#include "game/menus/settings/about_vc.h"

#include <chrono>

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/menus/settings/settings_content.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Menus {

namespace {

// `format` with "{0}" replaced by `value`.
std::string WithArgument(std::string format, const std::string& value) {
    for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}

std::string CurrentYear() {
    const auto today =
        std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return std::to_string(static_cast<int>(today.year()));
}

void SetText(Engine::UI::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void WriteAboutTexts(const Engine::Component& owner, const MenuServices& services, const std::string& keyVersion,
                     const std::string& version, bool all) {
    SetText(Engine::FindPart<Engine::UI::Text>(owner, "AppVersion"), WithArgument(services.Text(keyVersion), version));
    if (!all) return;
    SetText(Engine::FindPart<Engine::UI::Text>(owner, "AppName"), services.Text(AboutVc::AppNameKey));
    // The copyright line's {0} is the current year.
    SetText(Engine::FindPart<Engine::UI::Text>(owner, "Copyright"),
            WithArgument(services.Text(AboutVc::CopyrightKey), CurrentYear()));
}

void LinkAboutButtons(const Engine::Component& owner, Quillfern::UI::ButtonLinks& links, const MenuServices& services,
                      const AboutLinks& about) {
    const struct {
        const char* part;
        const char* action;
        const std::string AboutLinks::*link;
        const std::string AboutLinks::*appLink;
    } buttons[] = {{"GamesButton", "simpleMenu_more", &AboutLinks::STORE_LINK_ANDROID, nullptr},
                   {"SiteButton", "simpleMenu_site", &AboutLinks::QUILLFERN_LINK, nullptr},
                   {"SocialButton", "simpleMenu_Facebook", &AboutLinks::FACEBOOK_LINK, &AboutLinks::FACEBOOK_LINK_APP},
                   {"TermsButton", "simpleMenu_terms", &AboutLinks::TERMS_LINK, nullptr},
                   {"PrivacyButton", "simpleMenu_policy", &AboutLinks::POLICY_LINK, nullptr},
                   {"LicensesButton", "about_license", &AboutLinks::LICENSES_LINK, nullptr}};
    for (const auto& b : buttons) {
        const std::string appLink = b.appLink ? about.*b.appLink : "";
        const std::string webLink = about.*b.link;
        links.Add(Engine::FindPart<Engine::UI::Button>(owner, b.part), [services, action = b.action, appLink, webLink] {
            services.ClickThen([appLink, webLink] { Quillfern::Core::ApplicationUtils::OpenURL(appLink, webLink); });
            services.SettingsAction(action);
        });
    }
}

void AboutVc::OnInit() {
    SettingsSubWindow::OnInit();
    WriteAboutTexts(*this, _services, _keyVersion, AppVersion, true);
    if (_services.localization) {
        _languageToken = _services.localization->OnLanguageChange().Subscribe([this] { WriteVersion(); });
    }
    FixHeight();
}

void AboutVc::FixHeight() {
    if (auto content = GetGameObject().GetComponent<SettingsContent>()) content->FixHeight();
}

void AboutVc::OnDestroyed() {
    if (_services.localization && _languageToken) _languageToken.Reset();
    SettingsSubWindow::OnDestroyed();
}

void AboutVc::WriteVersion() {
    WriteAboutTexts(*this, _services, _keyVersion, AppVersion, false);
}

void AboutVc::SubscribeParts() {
    LinkAboutButtons(*this, _links, _services, Links);
}

}  // namespace Harrowdeck::Menus
