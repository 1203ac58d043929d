/*
 * Picks the font set for the current language and keeps the loaded font file up to date. A
 * language change makes the controller ask the provider for a set and its file; a set served as a
 * bundle goes to the external provider, which loads it if cached or else starts a download. When
 * that download ends, the event travels back up through the provider to the controller, which
 * fetches the file again and tells its listeners.
 */
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"

#include <algorithm>

#include "sdk/services/localization/fonts/font_bundle.h"
#include "sdk/services/localization/localization_analytics.h"
#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::Localization {
namespace {

// Not owned. Set when a controller initializes and cleared by that controller's destructor.
RichTextFontsControllerBase* gInstance = nullptr;

bool Lists(const RichTextFontFileMeta& meta, const std::string& code) {
    return std::find(meta.Languages.begin(), meta.Languages.end(), code) != meta.Languages.end();
}

}  // namespace

// ---- external (bundle) fonts ----------------------------------------------------

bool RichTextFontsProviderExternal::IsFontDownloaded(const RichTextFontFileMeta& meta) {
    // Without a resources provider nothing counts as downloaded, so the packaged file is used.
    if (!_resourcesProvider) return false;
    if (_resourcesProvider->IsResourceCached(meta.VexaLink)) return true;
    // The download may outlive this provider. The weak pointer lets a late callback do nothing
    // instead of touching a destroyed object.
    std::weak_ptr<RichTextFontsProviderExternal> weak = weak_from_this();
    // Passed on as an identity only; the callback never dereferences it.
    const RichTextFontFileMeta* key = &meta;
    auto downloaded = [weak, key](const std::string&) {
        if (auto self = weak.lock()) self->_fontDownloaded.Raise(key);
    };
    // A success after a retry raises the same event as a direct one. A failure does nothing, which
    // leaves the font file already in use.
    _resourcesProvider->GetResourcePathAsync(
        meta.VexaLink, downloaded, [] {}, downloaded, 0);
    return false;
}

std::shared_ptr<RichTextFontFile> RichTextFontsProviderExternal::GetFontFile(const RichTextFontFileMeta& meta) {
    std::optional<std::string> path;
    // Both the return value and a filled path are needed before the path is used.
    if (!_resourcesProvider || !_resourcesProvider->GetResourcePath(meta.VexaLink, path) || !path) return nullptr;
    return LoadFont(meta, *path);
}

std::shared_ptr<RichTextFontFile> RichTextFontsProviderExternal::LoadFont(const RichTextFontFileMeta& meta,
                                                                          const std::string& path) {
    // A set loaded once is answered from memory, without extracting its files again.
    if (auto it = _loadedBundles.find(&meta); it != _loadedBundles.end()) return it->second;
    std::string error;
    // The files go next to the bundle: "cache/cjk" is extracted to "cache/cjk.fonts".
    auto file = FontBundle::Load(path, path + ".fonts", error);
    if (!file) {
        // The failed bundle isn't remembered in _loadedBundles, so a later call tries to load it
        // again.
        InvalidateFontAndSendException(meta);
        return nullptr;
    }
    _loadedBundles[&meta] = file;
    return file;
}

void RichTextFontsProviderExternal::InvalidateFontAndSendException(const RichTextFontFileMeta& meta) {
    if (_resourcesProvider) _resourcesProvider->InvalidateResource(meta.VexaLink);
    LocalizationAnalytics::SendHandledException("RichTextFontsProviderExternal",
                                                LocalizationAnalytics::ExceptionReason::parse_error,
                                                "Can't parse font bundle with VEXA id: " + meta.VexaLink, "");
}

void RichTextFontsProviderExternal::UnloadFont(const RichTextFontFileMeta& meta) {
    // Drops only the map's reference. A font file someone still holds stays alive, and erasing a
    // set that was never loaded does nothing.
    _loadedBundles.erase(&meta);
}

// ---- provider -----------------------------------------------------------------

RichTextFontsProvider::RichTextFontsProvider(std::shared_ptr<RichTextFontsControllerSettings> settings,
                                             const RichTextFontsControllerSetup& setup)
    : _providerExternal(std::make_shared<RichTextFontsProviderExternal>(setup.ResourcesProvider)) {
    // Null settings leave the list empty, so no code ever finds a set.
    if (settings) _fontsMetas = settings->Fonts();
}

void RichTextFontsProvider::Initialize() {
    // Cleared first, so a second call doesn't list the sets twice.
    _fontsMetasExternal.clear();
    for (const auto& meta : _fontsMetas) {
        if (meta && !meta->isDynamic) _fontsMetasExternal.push_back(meta);
    }
    _downloadedToken = _providerExternal->FontDownloaded().Subscribe(
        [this](const RichTextFontFileMeta* meta) { _fontsUpdated.Raise(meta); });
}

std::shared_ptr<RichTextFontFileMeta> RichTextFontsProvider::SelectFontFileMeta(const std::string& code) const {
    for (const auto& meta : _fontsMetas) {
        if (meta && Lists(*meta, code)) return meta;
    }
    return nullptr;
}

bool RichTextFontsProvider::IsExternal(const std::shared_ptr<RichTextFontFileMeta>& meta) const {
    // Compares pointers, so only the very metas from the settings count as external.
    return meta && std::find(_fontsMetasExternal.begin(), _fontsMetasExternal.end(), meta) != _fontsMetasExternal.end();
}

std::shared_ptr<RichTextFontFile> RichTextFontsProvider::GetFontFile(
    const std::shared_ptr<RichTextFontFileMeta>& meta) {
    if (!meta) return nullptr;
    // IsFontDownloaded may start a download, so it is asked only for external sets. Until the
    // bundle is cached, the call falls through to the packaged file.
    if (IsExternal(meta) && _providerExternal->IsFontDownloaded(*meta)) return _providerExternal->GetFontFile(*meta);
    return meta->FontFileReference.Get();
}

void RichTextFontsProvider::UnloadFont(const std::shared_ptr<RichTextFontFileMeta>& meta) {
    // Packaged files stay loaded in their LazyFontFile; only bundles are released.
    if (IsExternal(meta)) _providerExternal->UnloadFont(*meta);
}

// The first set that lists either code decides, matching how a set is selected. With sets {en, fr}
// and {ja}, "en" and "fr" give true, while "fr" and "ja" give false at the first set. An empty
// first code gives false even against another empty one, which forces the first selection.
bool RichTextFontsProvider::IsSameFonts(const std::string& code1, const std::string& code2) const {
    if (code1.empty()) return false;
    if (code1 == code2) return true;
    for (const auto& meta : _fontsMetas) {
        if (!meta) continue;
        const bool has1 = Lists(*meta, code1), has2 = Lists(*meta, code2);
        if (has1 || has2) return has1 && has2;
    }
    return false;
}

// ---- controller -----------------------------------------------------------------

RichTextFontsControllerBase::~RichTextFontsControllerBase() {
    // Clears the pointer only if it is still this controller, so destroying an older one doesn't
    // unregister its successor.
    if (gInstance == this) gInstance = nullptr;
}
RichTextFontsControllerBase* RichTextFontsControllerBase::Instance() {
    return gInstance;
}
void RichTextFontsControllerBase::RegisterInstance(RichTextFontsControllerBase* controller) {
    gInstance = controller;
}

RichTextFontsController::RichTextFontsController(LocalizationControllerBase* localization,
                                                 std::shared_ptr<RichTextFontsControllerSettings> settings,
                                                 const RichTextFontsControllerSetup& setup)
    : _localization(localization),
      _fontsProvider(std::make_unique<RichTextFontsProvider>(std::move(settings), setup)) {}

void RichTextFontsController::Initialize() {
    RegisterInstance(this);
    // Must come before the first selection below, as it builds the list that tells external sets
    // from packaged ones.
    _fontsProvider->Initialize();
    _updatedToken =
        _fontsProvider->FontsUpdated().Subscribe([this](const RichTextFontFileMeta* meta) { OnFontUpdated(meta); });
    if (_localization) _languageToken = _localization->OnLanguageChange().Subscribe([this] { OnLanguageChanged(); });
    // Called directly for a language that is already active. _currentCode is still empty, so this
    // always selects a set and raises the event.
    OnLanguageChanged();
}

void RichTextFontsController::OnLanguageChanged() {
    const std::string code = _localization ? _localization->Provider().GetActualCode() : std::string();
    // When both languages share a set, the loaded file stays and listeners aren't notified.
    if (_fontsProvider->IsSameFonts(_currentCode, code)) {
        _currentCode = code;
        return;
    }
    _currentCode = code;
    // The old bundle leaves the provider's map here, but _currentFontFile keeps it alive until it
    // is replaced two lines below.
    if (_currentFontFileMeta) _fontsProvider->UnloadFont(_currentFontFileMeta);
    _currentFontFileMeta = _fontsProvider->SelectFontFileMeta(code);
    _currentFontFile = _fontsProvider->GetFontFile(_currentFontFileMeta);
    // Raised even when no set or file was found, so listeners ask again and get null.
    InvokeFontsUpdated();
}

void RichTextFontsController::OnFontUpdated(const RichTextFontFileMeta* meta) {
    // A download may end after the language has moved to another set; such an event is ignored.
    if (!meta || meta != _currentFontFileMeta.get()) return;
    _currentFontFile = _fontsProvider->GetFontFile(_currentFontFileMeta);
    InvokeFontsUpdated();
}

// Gives null when no file is loaded or the set lacks the style; no other style is tried in its
// place.
std::shared_ptr<IRichTextFont> RichTextFontsController::GetFont(ProjectFontStyle style) {
    if (!_currentFontFile) return nullptr;
    for (const auto& font : _currentFontFile->Fonts()) {
        if (font && font->Style() == style) return font;
    }
    return nullptr;
}

}  // namespace Quillfern::Localization
