// The composition root's localization and theme steps: the language files
// and the controller over them, the language detector and the listener
// other modules hear the language from, the fonts of the loaded language,
// the theme manager over the packaged catalogue, and the themed images' sprites
// from the packaged art.

#include <optional>
#include <string>

#include "game/app/root/localization_installer.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_network.h"
#include "game/app/scenes/storage_notice_toast.h"
#include "game/save/data_provider_wrapper.h"
#include "sdk/core/q_debug.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/net/vexa/resources_provider.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_listener.h"
#include "sdk/services/themes/theme_manager.h"

namespace Harrowdeck::App {

namespace L10n = Quillfern::Localization;

namespace {

// The content-service client as the fonts see it: downloaded font bundles by
// their content id. The bundle a path leads to is checked by the fonts'
// bundle reader before anything in it is used.
class ContentFontResources final : public L10n::IFontResourcesProvider {
public:
    explicit ContentFontResources(std::shared_ptr<Quillfern::VEXA::ResourcesProvider> content)
        : _content(std::move(content)) {}
    [[nodiscard]] bool IsResourceCached(const std::string& id) const override { return _content->IsResourceCached(id); }
    bool GetResourcePath(const std::string& id, std::optional<std::string>& path) override {
        return _content->GetResourcePath(id, path);
    }
    void GetResourcePathAsync(const std::string& id, PathCallback onSuccess, std::function<void()> onFailure,
                              PathCallback onRetrySuccess, int priority) override {
        _content->GetResourcePathAsync(id, std::move(onSuccess), std::move(onFailure), std::move(onRetrySuccess),
                                       priority);
    }
    void InvalidateResource(const std::string& id) override { _content->InvalidateResource(id); }

private:
    std::shared_ptr<Quillfern::VEXA::ResourcesProvider> _content;
};

}  // namespace

void ProjectContextHarrowdeck::BindLocalizationController() {
    auto installed =
        InstallLocalization({_settings.LocalizationDir, _settings.LocalizationBinaryDir, _settings.Language});
    _localizationFiles = std::move(installed.Files);
    _localization = std::move(installed.Controller);
    _languageDetector = std::move(installed.Detector);
    _fontSettings = std::move(installed.FontSettings);
    BindNoted<L10n::LocalizationTextFileProvider>("LocalizationTextFileProvider", _localizationFiles);
    BindNoted<L10n::LocalizationController>("LocalizationController", _localization);
    BindNoted<L10n::ILocalizationController>("ILocalizationController", _localization);
    BindNoted<L10n::ILanguageDetector>("ILanguageDetector", _languageDetector);
}

void ProjectContextHarrowdeck::InitLocalization() {
    _localizationFiles->Initialize();
    Note("init LocalizationTextFileProvider");
    _localization->Initialize();
    Note("init LocalizationController " + _localization->GetActual());
}

void ProjectContextHarrowdeck::BindLocalizationListener() {
    _localizationListener = InstallLocalizationListener(*_localization);
    BindNoted<Quillfern::Core::ILocalizationListener>("ILocalizationListener", _localizationListener);
}

void ProjectContextHarrowdeck::InitializeFontsController() {
    // Font sets served as downloaded bundles come through the content-service
    // client; without one the packaged fonts serve every language.
    L10n::RichTextFontsControllerSetup setup;
    if (_network && _network->Content())
        setup.ResourcesProvider = std::make_shared<ContentFontResources>(_network->Content());
    _fonts = std::make_shared<L10n::RichTextFontsController>(_localization.get(), _fontSettings, setup);
    _fonts->Initialize();
    // The font controller is not bound: the localized components find it as the registered instance.
    Note("init RichTextFontsController");
    // The storage notice says its texts in the current language, in its fonts, from now on.
    if (auto notice = _storageNotice.lock())
        notice->SetTexts([texts = std::weak_ptr<L10n::LocalizationController>(_localization)](const std::string& key) {
            const auto live = texts.lock();
            return live ? live->GetValueByKey(key) : std::string();
        });
}

void ProjectContextHarrowdeck::BindThemes() {
    auto installed = InstallThemes({_settings.ArtDir, _settings.ThemesCatalogFile});
    if (!_settings.ThemesCatalogFile.empty() && !installed.Manager) {
        Quillfern::Core::QDebug::LogWarning(std::string(Tag) + " no themes (" + installed.Error +
                                            "): theme colours stay clear");
    }
    _themesCatalog = std::move(installed.Catalog);
    _themes = std::move(installed.Manager);
    if (!_themes) return;
    BindNoted<Quillfern::Themes::ThemeManager>("ThemeManager", _themes);
}

void ProjectContextHarrowdeck::InitThemes() {
    if (!_themes) return;
    _themes->Init(_dataProvider, std::move(_themesCatalog));
    Note("init ThemeManager");
}

void ProjectContextHarrowdeck::OnLocalizationControllerInitialized(
    const std::shared_ptr<L10n::LocalizationController>& controller) {
    Note("localization callback");
    _languageToken = controller->OnLanguageChange().Subscribe(
        _lifetime.Guard([this] { LocalizationControllerOnOnLanguageChange(); }));
    LocalizationControllerOnOnLanguageChange();
}

void ProjectContextHarrowdeck::LocalizationControllerOnOnLanguageChange() {
    if (_zendesk && _localization)
        _zendesk->SetCustomParameter(Quillfern::Native::QuillZendesk::GameplayLanguage, _localization->GetActual());
}

}  // namespace Harrowdeck::App
