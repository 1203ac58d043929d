/*
 * Fills the about window's texts and wires its link buttons, with the shared work in AboutParts so
 * that another page can use it too. The parts are looked up by name first, and the text writing
 * and button linking then work on the stored pointers. A pressed button plays its click, then asks
 * for its link to be opened, and a failure comes back as a notice on the page. AboutVc adds the
 * window's life cycle: installed defaults, rewriting on a language change and the content's
 * height.
 */
#include "game/menus/settings/about_vc.h"

#include <chrono>

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/settings/link_not_opened_notice.h"
#include "game/menus/settings/settings_content.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Menus {

namespace {

// `format` with "{0}" replaced by `value`.
std::string WithArgument(std::string format, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself holds "{0}" cannot loop
    // forever. With "v{0}" and "1.2" the match at 1 gives "v1.2", and the next search starts at 4,
    // the end.
    for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}

// The system clock counts in UTC, so around New Year the year can differ from the local one for
// some hours.
std::string CurrentYear() {
    const auto today =
        std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return std::to_string(static_cast<int>(today.year()));
}

// A page without the named text part is allowed: its pointer is null and the write is skipped.
void SetText(Engine::UI::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void AboutParts::FindAboutParts(const Engine::Component& owner) {
    auto text = [&owner](const char* name) { return Engine::FindPart<Engine::UI::Text>(owner, name); };
    auto button = [&owner](const char* name) { return Engine::FindPart<Engine::UI::Button>(owner, name); };
    _appName = text("AppName");
    _appVersionText = text("AppVersion");
    _copyrightText = text("Copyright");
    _gamesButton = button("GamesButton");
    _quillfernButton = button("SiteButton");
    _facebookButton = button("SocialButton");
    _termsButton = button("TermsButton");
    _privacyButton = button("PrivacyButton");
    _licensesButton = button("LicensesButton");
    // The notice of a link that did not open sits under the page's header (its buttons stay free), else at the
    // top of the page.
    _noticeParent = dynamic_cast<Engine::UI::RectTransform*>(&owner.GetTransform());
    _noticeTop = 0;
    if (auto* header = Engine::FindPart<Engine::UI::RectTransform>(owner, "Header")) {
        if (auto* page = dynamic_cast<Engine::UI::RectTransform*>(header->Parent())) {
            _noticeParent = page;
            // The header's lower edge, measured from its anchor: a height of 60 with pivot 1 at y
            // 0 gives -60, as does pivot 0.5 at y -30.
            _noticeTop = header->AnchoredPosition().y - header->SizeDelta().y * header->Pivot().y;
        }
    }
}

void AboutParts::TakeInstalledAbout(const AboutInfo* installed, AboutLinks& links, std::string& version) {
    if (!installed) return;
    // The store link alone decides for the whole set: when it is empty all links are replaced,
    // otherwise none are. The version is decided separately.
    if (links.STORE_LINK_ANDROID.empty()) links = installed->Links;
    if (version.empty()) version = installed->AppVersion;
}

void AboutParts::WriteAboutTexts(const MenuServices& services, const std::string& keyVersion,
                                 const std::string& version, bool all) const {
    SetText(_appVersionText, WithArgument(services.Text(keyVersion), version));
    if (!all) return;
    SetText(_appName, services.Text(AboutVc::AppNameKey));
    // The copyright line's {0} is the current year.
    SetText(_copyrightText, WithArgument(services.Text(AboutVc::CopyrightKey), CurrentYear()));
}

void AboutParts::LinkAboutButtons(Quillfern::UI::ButtonLinks& links, const MenuServices& services,
                                  const AboutLinks& about) {
    // Made once and kept, so linking the buttons again reuses the same notice.
    if (!_linkNotice && _noticeParent)
        _linkNotice = std::make_shared<LinkNotOpenedNotice>(*_noticeParent, _noticeTop, services);
    // The handlers hold the notice weakly: an answer that comes after its owner is gone finds
    // nothing to show and does nothing.
    const std::weak_ptr<LinkNotOpenedNotice> notice = _linkNotice;
    const struct {
        Engine::UI::Button* button;
        const char* action;
        const std::string AboutLinks::*link;
        const std::string AboutLinks::*appLink;
    } buttons[] = {{_gamesButton, "simpleMenu_more", &AboutLinks::STORE_LINK_ANDROID, nullptr},
                   {_quillfernButton, "simpleMenu_site", &AboutLinks::QUILLFERN_LINK, nullptr},
                   {_facebookButton, "simpleMenu_Facebook", &AboutLinks::FACEBOOK_LINK, &AboutLinks::FACEBOOK_LINK_APP},
                   {_termsButton, "simpleMenu_terms", &AboutLinks::TERMS_LINK, nullptr},
                   {_privacyButton, "simpleMenu_policy", &AboutLinks::POLICY_LINK, nullptr},
                   {_licensesButton, "about_license", &AboutLinks::LICENSES_LINK, nullptr}};
    for (const auto& b : buttons) {
        // Both addresses are copied into the handler, which therefore does not depend on `about`
        // staying alive.
        const std::string appLink = b.appLink ? about.*b.appLink : "";
        const std::string webLink = about.*b.link;
        links.Add(b.button, [services, notice, action = b.action, appLink, webLink] {
            services.ClickThen([services, notice, appLink, webLink] {
                Quillfern::Core::ApplicationUtils::OpenURL(
                    appLink, webLink, [services, notice, webLink](const std::string&) {
                        if (const auto live = notice.lock())
                            live->Show(services.Text(LinkNotOpenedNotice::TitleKey),
                                       WithArgument(services.Text(LinkNotOpenedNotice::DescriptionKey), webLink));
                    });
            });
            // Reported on the press itself, outside the click's continuation, so it does not tell
            // whether the link opened.
            services.SettingsAction(action);
        });
    }
}

// The order matters: the texts can only be written once their parts are found, and the installed
// version has to be taken before the version line is written.
void AboutVc::OnInit() {
    SettingsSubWindow::OnInit();
    FindAboutParts(*this);
    TakeInstalledAbout(_settingsServices->About.get(), Links, AppVersion);
    _content = GetGameObject().GetComponent<SettingsContent>().get();
    WriteAboutTexts(_services, _keyVersion, AppVersion, true);
    if (_services.localization) {
        // The handler captures `this`, so the subscription must not outlive the window;
        // OnDestroyed drops it.
        _languageToken = _services.localization->OnLanguageChange().Subscribe(
            [this] { WriteAboutTexts(_services, _keyVersion, AppVersion, false); });
    }
    FixHeight();
}

void AboutVc::FixHeight() {
    if (_content) _content->FixHeight();
}

void AboutVc::OnDestroyed() {
    if (_services.localization && _languageToken) _languageToken.Reset();
    SettingsSubWindow::OnDestroyed();
}

// Links must be filled by now, since the handlers copy the addresses; a later change does not
// reach buttons already linked.
void AboutVc::SubscribeParts() {
    LinkAboutButtons(_links, _services, Links);
}

}  // namespace Harrowdeck::Menus
