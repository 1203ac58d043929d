#include "game/menus/settings/about_vc.h"

#include <chrono>

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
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

void AboutVc::OnInit() {
    SettingsSubWindow::OnInit();
    _appName = Engine::FindPart<Engine::UI::Text>(*this, "AppName");
    _appVersionText = Engine::FindPart<Engine::UI::Text>(*this, "AppVersion");
    _copyrightText = Engine::FindPart<Engine::UI::Text>(*this, "Copyright");
    WriteVersion();
    SetText(_appName, AppNameText());
    // The copyright line's {0} is the current year.
    SetText(_copyrightText, WithArgument(CopyrightText(), CurrentYear()));
    if (_services.localization) {
        _languageToken = _services.localization->OnLanguageChange().Subscribe([this] { WriteVersion(); });
    }
    FixHeight();
}

void AboutVc::OnDestroyed() {
    if (_services.localization && _languageToken) _languageToken.Reset();
    SettingsSubWindow::OnDestroyed();
}

void AboutVc::WriteVersion() {
    SetText(_appVersionText, WithArgument(_services.Text(_keyVersion), AppVersion));
}

void AboutVc::SubscribeParts() {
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
        _links.Add(Engine::FindPart<Engine::UI::Button>(*this, b.part),
                   [this, b] { OpenLink(b.action, b.appLink ? Links.*b.appLink : "", Links.*b.link); });
    }
}

void AboutVc::OpenLink(const std::string& action, const std::string& appLink, const std::string& webLink) {
    _services.ClickThen([appLink, webLink] { Quillfern::Core::ApplicationUtils::OpenURL(appLink, webLink); });
    _services.SettingsAction(action);
}

}  // namespace Harrowdeck::Menus
