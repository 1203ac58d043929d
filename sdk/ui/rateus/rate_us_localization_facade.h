#pragma once
// The rate prompt's localization choice. The prompt can show its texts and
// fonts of its own, downloaded from the content service as the bundle
// "rate_us_loc" and font bundles: RateUsLocalizationFacade loads the bundle
// once (Initialize), builds the prompt's localization and font controllers
// over it, picks the prompt's language (the one saved in the prompt's record,
// else the first device language it has texts for) and, before each window
// opens, chooses the pair the window takes its texts and fonts from: the
// prompt's when its texts are loaded, it has the player's language and its
// font is ready; otherwise the app's. A bundle that cannot be downloaded or
// read leaves the prompt on the app's pair for the run.
//
// RateUsLocalizationListener is what the prompt's windows follow for their
// right-to-left mirroring: it answers from the one controller the facade
// gives it. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/i_localization_listener.h"

namespace Quillfern::VEXA {
class ResourcesProvider;
}
namespace Quillfern::Localization {
struct CultureInfoConfig;
class ILanguageDetector;
class ILocalizationController;
class RichTextFontsControllerBase;
}  // namespace Quillfern::Localization
namespace Quillfern::Native {
class IConfigController;
}

namespace Quillfern::RateUs {

class IRateUsDataStore;
class RateUsFontsController;
class RateUsLocalizationConfig;
class RateUsLocalizationController;
class RateUsLogicController;
class RateUsResourcesManager;
struct RateUsConfig;
struct RateUsFontsSettings;

class RateUsLocalizationListener final : public Core::ILocalizationListener {
public:
    // Kept for the interface; the prompt's windows re-read the listener each time they open.
    Core::Event<const std::string&>& LocalizationChanged() override { return _changed; }
    // The controller's actual code; "" without a controller.
    [[nodiscard]] std::string GetLanguageCode() const override;
    // The controller's default code; "" without a controller.
    [[nodiscard]] std::string GetDefaultLanguageCode() const override;
    // The controller's answer; false without a controller.
    [[nodiscard]] bool IsArabic() const override;
    void SetLocalizationController(Localization::ILocalizationController* controller) { _controller = controller; }
    [[nodiscard]] Localization::ILocalizationController* Controller() const { return _controller; }

private:
    Core::Event<const std::string&> _changed;
    Localization::ILocalizationController* _controller = nullptr;
};

class RateUsLocalizationFacade {
public:
    // The content-service id of the prompt's texts' bundle.
    static constexpr const char* _LocalizatonVexaLink = "rate_us_loc";

    // The app's controller and fonts, read when a window opens (null: the registered app instances then).
    using AppController = std::function<Localization::ILocalizationController*()>;
    using AppFontsFinder = std::function<Localization::RichTextFontsControllerBase*()>;

    struct Setup {
        // Null: no bundle is asked for and the app's pair always serves.
        std::shared_ptr<VEXA::ResourcesProvider> Content;
        std::shared_ptr<Localization::ILanguageDetector> LanguageDetector;
        AppController AppLocalization;
        AppFontsFinder AppFontsController;
        std::shared_ptr<Localization::CultureInfoConfig> CultureInfo;
        std::shared_ptr<RateUsFontsSettings> FontsSettings;
        std::shared_ptr<Native::IConfigController> Config;
        // The prompt's record (its preferred language); null: none is kept.
        std::shared_ptr<IRateUsDataStore> Record;
    };

    explicit RateUsLocalizationFacade(Setup setup = {});
    ~RateUsLocalizationFacade();
    RateUsLocalizationFacade(const RateUsLocalizationFacade&) = delete;
    RateUsLocalizationFacade& operator=(const RateUsLocalizationFacade&) = delete;

    // Stores the logic and the default config and starts loading the texts' bundle (once).
    void Initialize(RateUsLogicController* logic, const RateUsConfig* defaultConfig);
    // Sets the current pair before a window opens.
    void SelectLocalizationController();
    // Saves the prompt's language in its record and chooses the prompt's language again; "" resets it.
    void SetPreferredLanguage(const std::string& code);
    void ResetPreferredLanguage() { SetPreferredLanguage(""); }

    [[nodiscard]] Localization::ILocalizationController* CurrentController() const { return _current; }
    [[nodiscard]] Localization::RichTextFontsControllerBase* CurrentFontsController() const { return _currentFonts; }
    [[nodiscard]] RateUsLocalizationListener* LocalizationListener() { return &_listener; }
    // The current fonts when they are the prompt's own, else null: with the app's pair the windows' texts keep
    // the fonts their templates give them.
    [[nodiscard]] Localization::RichTextFontsControllerBase* CurrentOwnFontsController() const;

    // The prompt's own controllers; null until the bundle has loaded.
    [[nodiscard]] RateUsLocalizationController* ModuleController() const { return _moduleController.get(); }
    [[nodiscard]] RateUsFontsController* ModuleFontsController() const { return _moduleFonts.get(); }
    [[nodiscard]] bool IsModuleLocalizationInitialized() const { return _isModuleLocalizationInitialized; }
    [[nodiscard]] bool ModuleHasLanguage() const { return _moduleHasLanguage; }
    // Whether the prompt's texts serve `code` (normalized; the language part alone also counts).
    [[nodiscard]] bool HasTexts(const std::string& code);

private:
    [[nodiscard]] Localization::ILocalizationController* App() const;
    [[nodiscard]] Localization::RichTextFontsControllerBase* AppFonts() const;
    void UseAppPair();
    void UseModulePair();
    void OnLoaded(const std::shared_ptr<RateUsLocalizationConfig>& config);
    void SelectModuleLanguage();
    [[nodiscard]] std::vector<std::string> DeviceCodes() const;

    Setup _setup;
    std::shared_ptr<RateUsResourcesManager> _resources;
    RateUsLocalizationListener _listener;
    RateUsLogicController* _logic = nullptr;
    const RateUsConfig* _defaultConfig = nullptr;
    std::shared_ptr<RateUsLocalizationController> _moduleController;
    std::unique_ptr<RateUsFontsController> _moduleFonts;
    std::optional<std::vector<std::string>> _moduleCodes;
    bool _loadStarted = false;
    bool _isModuleLocalizationInitialized = false;
    bool _moduleHasLanguage = false;
    Localization::ILocalizationController* _current = nullptr;
    Localization::RichTextFontsControllerBase* _currentFonts = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillfern::RateUs
