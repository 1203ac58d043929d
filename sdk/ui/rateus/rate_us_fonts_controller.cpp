/*
 * Turns a language code into a loaded font file: settings text is parsed into metas, the first
 * meta listing the code is selected, and its bundle is taken from the content cache or requested.
 * A finished download comes back as an event carrying the meta's address, passed from the external
 * provider through the provider to the controller, which then fetches the file and notifies its
 * own listeners. Metas are told apart by address, so the shared objects from the settings must
 * outlive their use here. The controller has no font until Initialize has run.
 */
#include "sdk/ui/rateus/rate_us_fonts_controller.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "sdk/native/rateus/rate_us_analytics.h"
#include "sdk/net/vexa/resources_provider.h"
#include "sdk/services/localization/fonts/font_bundle.h"
#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::RateUs {
namespace {

bool Lists(const RateUsRichTextFontFileMeta& meta, const std::string& code) {
    return std::find(meta.Languages.begin(), meta.Languages.end(), code) != meta.Languages.end();
}

}  // namespace

// ---- settings -------------------------------------------------------------------

void RateUsFontsSettings::AddLinksPrefix() {
    // Null entries are skipped. The links change in place on the shared metas, so other holders of
    // them see the new ids, and a second call prefixes again: "u6_a" becomes "u6_u6_a".
    for (const auto& meta : Fonts) {
        if (meta) meta->VexaLink = "u6_" + meta->VexaLink;
    }
}

std::shared_ptr<RateUsFontsSettings> RateUsFontsSettings::FromJson(const std::string& text, std::string& error) {
    // Parsing without exceptions turns malformed text into a discarded value, which the check
    // below rejects along with a root that is not an object.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    const auto list = root.is_object() ? root.find("Fonts") : root.end();
    if (root.is_discarded() || !root.is_object() || list == root.end() || !list->is_array()) {
        error = "the rate prompt's font settings have no \"Fonts\" list";
        return nullptr;
    }
    auto settings = std::make_shared<RateUsFontsSettings>();
    // One bad entry rejects the whole list, so a caller gets either complete settings or null. An
    // empty "Fonts" array passes and yields settings with no sets.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        const auto languages = entry.is_object() ? entry.find("Languages") : entry.end();
        const auto link = entry.is_object() ? entry.find("VexaLink") : entry.end();
        if (languages == entry.end() || !languages->is_array() || link == entry.end() || !link->is_string()) {
            error = "font set " + std::to_string(i) + " needs \"Languages\" and \"VexaLink\"";
            return nullptr;
        }
        auto meta = std::make_shared<RateUsRichTextFontFileMeta>();
        meta->VexaLink = link->get<std::string>();
        for (const auto& code : *languages) {
            if (!code.is_string()) {
                error = "font set " + std::to_string(i) + " has a language code that is not a text";
                return nullptr;
            }
            meta->Languages.push_back(code.get<std::string>());
        }
        settings->Fonts.push_back(std::move(meta));
    }
    return settings;
}

// ---- downloaded fonts -----------------------------------------------------------

bool RateUsRichTextFontsProviderExternal::IsFontDownloaded(const RateUsRichTextFontFileMeta& meta) {
    if (!_content) return false;
    if (_content->IsResourceCached(meta.VexaLink)) return true;
    // The callback may outlive this provider, so it holds a weak reference and does nothing once
    // the provider is gone. The meta travels as a bare address that the lambda does not
    // dereference.
    std::weak_ptr<RateUsRichTextFontsProviderExternal> weak = weak_from_this();
    const RateUsRichTextFontFileMeta* key = &meta;
    auto downloaded = [weak, key](const std::string&) {
        if (auto self = weak.lock()) self->_fontDownloaded.Raise(key);
    };
    _content->GetResourcePathAsync(
        meta.VexaLink, downloaded, [link = meta.VexaLink] { RateUsAnalytics::SendFontDownloadFailedEvent(link); },
        downloaded, 0);
    return false;
}

std::shared_ptr<Localization::RichTextFontFile> RateUsRichTextFontsProviderExternal::GetFontFile(
    const RateUsRichTextFontFileMeta& meta) {
    if (!_content) return nullptr;
    std::optional<std::string> path;
    // The path is checked before the loaded map, so a bundle that is loaded but no longer has a
    // cached path also yields null.
    if (!_content->GetResourcePath(meta.VexaLink, path) || !path) return nullptr;
    if (auto it = _loadedBundles.find(&meta); it != _loadedBundles.end()) return it->second;
    std::string error;
    auto file = Localization::FontBundle::Load(*path, *path + ".fonts", error);
    if (!file) {
        RateUsAnalytics::SendFontReadFailedEvent(*path);
        _content->InvalidateResource(meta.VexaLink);
        return nullptr;
    }
    _loadedBundles[&meta] = file;
    return file;
}

// ---- provider -------------------------------------------------------------------

RateUsRichTextFontsProvider::RateUsRichTextFontsProvider(std::vector<std::shared_ptr<RateUsRichTextFontFileMeta>> metas,
                                                         std::shared_ptr<VEXA::ResourcesProvider> content)
    : _metas(std::move(metas)), _external(std::make_shared<RateUsRichTextFontsProviderExternal>(std::move(content))) {}

void RateUsRichTextFontsProvider::Initialize() {
    _downloaded = _external->FontDownloaded().Subscribe(
        [this](const RateUsRichTextFontFileMeta* meta) { _fontsUpdated.Raise(meta); });
}

std::shared_ptr<RateUsRichTextFontFileMeta> RateUsRichTextFontsProvider::SelectFontFileMeta(
    const std::string& code) const {
    for (const auto& meta : _metas) {
        if (meta && Lists(*meta, code)) return meta;
    }
    return nullptr;
}

std::shared_ptr<Localization::RichTextFontFile> RateUsRichTextFontsProvider::GetFontFile(
    const std::shared_ptr<RateUsRichTextFontFileMeta>& meta) {
    // Asking is also what starts the download, so null here can mean that the bundle is on its way
    // and FontsUpdated will name this meta later.
    if (!meta || !_external->IsFontDownloaded(*meta)) return nullptr;
    return _external->GetFontFile(*meta);
}

void RateUsRichTextFontsProvider::UnloadFont(const std::shared_ptr<RateUsRichTextFontFileMeta>& meta) {
    if (meta) _external->UnloadFont(*meta);
}

// Agrees with SelectFontFileMeta, which also takes the first match. With sets [en, de] and [de,
// ru], en to de stays in one set, while de to ru does not, because the first set lists de but not
// ru. Two different codes that no set lists count as different.
bool RateUsRichTextFontsProvider::IsSameFonts(const std::string& currentCode, const std::string& newCode) const {
    // An empty current code forces a selection, which is how the first call from Initialize gets
    // its fonts.
    if (currentCode.empty()) return false;
    if (currentCode == newCode) return true;
    for (const auto& meta : _metas) {
        if (!meta) continue;
        const bool listsCurrent = Lists(*meta, currentCode), listsNew = Lists(*meta, newCode);
        if (listsCurrent || listsNew) return listsCurrent && listsNew;
    }
    return false;
}

// ---- controller -----------------------------------------------------------------

RateUsFontsController::RateUsFontsController(Localization::LocalizationControllerBase* localization,
                                             std::shared_ptr<RateUsFontsSettings> settings,
                                             std::shared_ptr<VEXA::ResourcesProvider> content)
    : _localization(localization),
      _provider(std::make_unique<RateUsRichTextFontsProvider>(
          settings ? settings->Fonts : std::vector<std::shared_ptr<RateUsRichTextFontFileMeta>>{},
          std::move(content))) {}

// The subscriptions come before the first selection, since that selection may start a download
// whose arrival must find a listener.
void RateUsFontsController::Initialize() {
    _provider->Initialize();
    _updatedToken =
        _provider->FontsUpdated().Subscribe([this](const RateUsRichTextFontFileMeta* meta) { OnFontsUpdated(meta); });
    if (_localization) _languageToken = _localization->OnLanguageChange().Subscribe([this] { OnLanguageChanged(); });
    OnLanguageChanged();
}

void RateUsFontsController::OnLanguageChanged() {
    const std::string code = _localization ? _localization->GetActual() : std::string();
    // Within one set the current file, or the download still pending for it, stays as it is and
    // listeners are not told.
    if (_provider->IsSameFonts(_currentCode, code)) {
        _currentCode = code;
        return;
    }
    _currentCode = code;
    // This drops only the map's reference; _currentFile keeps the old file alive until it is
    // replaced below.
    _provider->UnloadFont(_currentMeta);
    _currentMeta = _provider->SelectFontFileMeta(code);
    _currentFile = _provider->GetFontFile(_currentMeta);
    _isFontReady = _currentFile != nullptr;
    InvokeFontsUpdated();
}

void RateUsFontsController::OnFontsUpdated(const RateUsRichTextFontFileMeta* meta) {
    // A download requested under an earlier language can finish late; its meta no longer matches
    // the current one and is ignored.
    if (!meta || meta != _currentMeta.get()) return;
    _currentFile = _provider->GetFontFile(_currentMeta);
    _isFontReady = _currentFile != nullptr;
    InvokeFontsUpdated();
}

std::shared_ptr<Localization::IRichTextFont> RateUsFontsController::GetFont(Localization::ProjectFontStyle style) {
    if (!_currentFile) return nullptr;
    for (const auto& font : _currentFile->Fonts()) {
        if (font && font->Style() == style) return font;
    }
    return nullptr;
}

}  // namespace Quillfern::RateUs
