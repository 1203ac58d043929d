#pragma once
// The rate prompt in the app: the decision logic over its saved record, the
// store's review dialog through the native helper class, and the prompt's
// own windows opened as popups on the windows manager of the screen the
// player sees (the win screen's over a table, else the menu's). The win
// screens reach it as Menus::IRatePrompt: a won game counts, and after the
// win screen has come in the prompt shows when its rules allow. Its texts
// and fonts are its own, downloaded from the content service ("rate_us_loc"
// and the font bundles of "RateUsFontsSettings.json"), once they are on the
// device; until then, or when they cannot be read, the app's.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/menus/win/win_screen_rate_us.h"
#include "sdk/native/rateus/i_native_rate_us_provider.h"
#include "sdk/native/rateus/rate_us_analytics.h"
#include "sdk/native/rateus/rate_us_config.h"
#include "sdk/ui/rateus/rate_us_localization_facade.h"
#include "sdk/ui/rateus/rate_us_window_settings.h"

namespace Engine {
class GameObject;
class Object;
class Transform;
}  // namespace Engine
namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace Quillfern::LocalData {
class LocalStorage;
}
namespace Quillfern::Native {
class IConfigController;
class IQuillUtils;
class IQuillZendesk;
}  // namespace Quillfern::Native
namespace Quillfern::RateUs {
class IRateUsDataStore;
class RateUsController;
class RateUsLogicController;
}  // namespace Quillfern::RateUs
namespace Quillfern::UI {
class UiSceneSettings;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Harrowdeck::App {

// The device's side of the prompt: the times since the last freeze and crash
// from the platform utilities, the store's own review dialog and store page
// through the native SDK's helper class.
class NativeRateUsProviderAndroid final : public Quillfern::RateUs::Interfaces::INativeRateUsProvider {
public:
    static constexpr const char* RateUsHelperClass = "com.quillfern.engine.RateUsHelper";
    static constexpr const char* OpenAppInPlayStoreMethod = "OpenAppInPlayStore";
    static constexpr const char* ShowRateUsDialogMethod = "ShowRateUsDialog";
    static constexpr const char* PackageId = "com.quillfern.harrowdeck";

    explicit NativeRateUsProviderAndroid(std::shared_ptr<Quillfern::Native::IQuillUtils> utils)
        : _utils(std::move(utils)) {}
    Quillfern::RateUs::Interfaces::TimeSpan GetLastAnrDateTime() override;
    Quillfern::RateUs::Interfaces::TimeSpan GetLastCrashDateTime() override;
    // Asks for the review dialog after `delayMs` of game time.
    void ShowRateDialog(std::int32_t delayMs) override;
    bool OpenAppInPlayStore() override;

private:
    std::shared_ptr<Quillfern::Native::IQuillUtils> _utils;
};

class RatePrompt final : public Menus::IRatePrompt {
    QF_TYPE(RatePrompt, Menus::IRatePrompt);
    using Placement = Quillfern::RateUs::RateUsAnalytics::Placement;
    using Config = Quillfern::RateUs::RateUsConfig;
    // The windows manager the prompt's windows open on now; null: none.
    using WindowsFinder = std::function<Quillfern::UI::WindowsManager*()>;

    struct Setup {
        Config Defaults;
        std::shared_ptr<Quillfern::DataManagement::IDataProvider> Data;
        std::shared_ptr<Quillfern::Native::IConfigController> RemoteConfig;
        std::shared_ptr<Quillfern::Native::IQuillUtils> Utils;
        std::shared_ptr<Quillfern::Native::IQuillZendesk> Support;
        std::shared_ptr<Quillfern::LocalData::LocalStorage> Storage;
        // The folder of the modules' own records (the app's data folder's "save/ops"); empty: the platform's.
        std::string OpsSaveDirectory;
        // The packaged window templates ("RateUs", "RateUsFiltered", "RateUsFeedback", "RateUsThanks").
        std::filesystem::path TemplatesDir;
        // The packaged art (the stars' pictures in "ui/ui"); empty: plain stars.
        std::filesystem::path ArtDir;
        // What the templates are kept under (inactive) while the prompt lives.
        Engine::Transform* TemplatesParent = nullptr;
        WindowsFinder Windows;
        // The prompt's own downloaded texts and fonts (the content service, the device's languages, the
        // culture's separators, the font sets); the record is the prompt's own.
        Quillfern::RateUs::RateUsLocalizationFacade::Setup Localization;
    };

    explicit RatePrompt(Setup setup);
    ~RatePrompt() override;
    RatePrompt(const RatePrompt&) = delete;
    RatePrompt& operator=(const RatePrompt&) = delete;

    // Makes the decision state over the saved record; once.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const;
    [[nodiscard]] const Config& Defaults() const { return _setup.Defaults; }
    // The decision state, null before Initialize.
    [[nodiscard]] Quillfern::RateUs::RateUsLogicController* Logic() const;
    [[nodiscard]] Quillfern::RateUs::RateUsController& Controller() const { return *_controller; }

    void RegisterSuccess() override;
    // "core", "dc" or "liveops" (any other text counts as "core").
    bool ShowRateDialog(const std::string& placement) override;
    // A planned prompt: shown when the logic says one is due, else the refusal is reported.
    bool ShowRateDialog(Placement placement);

private:
    class WindowsAdapter;
    // The windows manager to open on now, which then has the prompt's templates; null: none.
    Quillfern::UI::WindowsManager* CurrentWindows();
    const std::shared_ptr<Quillfern::UI::UiSceneSettings>& Templates();
    // The stars' pictures, loaded once (none when the art cannot be read).
    Quillfern::RateUs::RateUsStarSprites LoadStarSprites() const;

    Setup _setup;
    std::shared_ptr<NativeRateUsProviderAndroid> _native;
    std::shared_ptr<Quillfern::UI::UiSceneSettings> _templates;
    std::vector<std::shared_ptr<Engine::GameObject>> _templateObjects;
    std::shared_ptr<Quillfern::RateUs::IRateUsDataStore> _record;
    std::unique_ptr<Quillfern::RateUs::RateUsController> _controller;
};

}  // namespace Harrowdeck::App
