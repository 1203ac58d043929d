#pragma once
// The localization and themes installers. The localization one makes, from
// the packaged localization folder, the language files with the controller
// over them, the language detector, the fonts' settings and the listener
// other modules hear the language from; the themes one the theme manager over
// the packaged catalogue, and points the themed images at the packaged art.
// Neither binds nor starts anything: the root binds their outputs at their
// places in the second phase and starts them in its initialisations.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Quillfern::Localization {
class ILanguageDetector;
class LocalizationController;
class LocalizationListener;
class LocalizationTextFileProvider;
struct RichTextFontsControllerSettings;
}  // namespace Quillfern::Localization
namespace Quillfern::Themes {
class ThemeManager;
class ThemesCatalog;
}  // namespace Quillfern::Themes

namespace Harrowdeck::App {

struct LocalizationInput {
    // The packaged localization folder (files.json, culture.json, fonts.json, fonts/) and the
    // folder of the packed language files.
    std::filesystem::path LocalizationDir;
    std::filesystem::path BinaryDir;
    // The language the player asked for; none: the device languages.
    std::optional<std::string> Language;
};

struct LocalizationOutputs {
    std::shared_ptr<Quillfern::Localization::LocalizationTextFileProvider> Files;
    std::shared_ptr<Quillfern::Localization::LocalizationController> Controller;
    std::shared_ptr<Quillfern::Localization::ILanguageDetector> Detector;
    std::shared_ptr<Quillfern::Localization::RichTextFontsControllerSettings> FontSettings;
};

// Missing or bad packaged files leave the languages they name out (the settings' own fallbacks);
// it never fails.
[[nodiscard]] LocalizationOutputs InstallLocalization(const LocalizationInput& input);

// The listener over `controller`, made once the controller is bound.
[[nodiscard]] std::shared_ptr<Quillfern::Localization::LocalizationListener> InstallLocalizationListener(
    Quillfern::Localization::LocalizationController& controller);

struct ThemesInput {
    // The packaged card art the themed images' sprites come from; empty: none.
    std::filesystem::path ArtDir;
    // The packaged theme catalogue; empty: no theme manager.
    std::filesystem::path CatalogFile;
};

struct ThemesOutputs {
    // Null without a catalogue or with one that does not load (Error says why).
    std::shared_ptr<Quillfern::Themes::ThemeManager> Manager;
    // The loaded catalogue, handed to the manager as it starts.
    std::shared_ptr<Quillfern::Themes::ThemesCatalog> Catalog;
    std::string Error;
};

[[nodiscard]] ThemesOutputs InstallThemes(const ThemesInput& input);

}  // namespace Harrowdeck::App
