#pragma once
// The game's side of the Me hub: the ordered list of entries the hub shows
// (an entry asset completed at run time with press actions, availability
// tests, content functions and reports), the content templates per entry
// type and device kind, and the app-state sender through which the hub asks
// for its entries and hands back tab-bar clicks, click sounds, relayout
// requests and the back step.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/menus/common/menu_services.h"
#include "sdk/core/event.h"
#include "sdk/ui/me/me_window_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Native {
class IQuillAppController;
class IQuillZendesk;
}  // namespace Quillfern::Native
namespace Quillfern::UI {
class MeWindowController;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Harrowdeck::Menus {

struct MeHubTemplates;
struct SettingsServices;

// The app's services the hub's entries report through and its sender
// follows, given by whoever makes the hub (the composition root for the
// app's holder, a scene for a hub of its own size): the menu windows'
// services, the support desk and the app controller (its consent screens).
// The scene's own (its trophy room, the tutorial game) come from the
// settings services handed down on the manager the hub is open on.
struct MeHubServices {
    MenuServices Menu;
    std::shared_ptr<Quillfern::Native::IQuillZendesk> Zendesk;
    std::shared_ptr<Quillfern::Native::IQuillAppController> App;
};

enum class MeSettingsScriptableElementType : std::int32_t {
    EmptySpace = 0,
    Divider = 1,
    Awards = 2,
    Settings = 3,
    HowToPlay = 4,
    Help = 5,
    AboutGame = 6,
    PrivacyRights = 7,
    PrivacyPreferences = 8,
    MyTickets = 11,
    DrawMode = 12,
    SuitsMode = 13,
    ScoringMode = 14,
};

struct MeWindowElementSettingsExtended : Quillfern::UI::MeWindowElementSettingsBase {
    std::string ActionNameForAnalytics;
};

struct MeSettingsScriptableElement {
    MeSettingsScriptableElementType ElementType = MeSettingsScriptableElementType::EmptySpace;
    std::shared_ptr<MeWindowElementSettingsExtended> Settings;
};

struct MeSettingsScriptable {
    std::vector<MeSettingsScriptableElement> Elements;
};

struct MeTemplateSetting {
    std::shared_ptr<Engine::GameObject> Content;  // holds an AbstractWindowContent
    MeSettingsScriptableElementType Type = MeSettingsScriptableElementType::Settings;
};

struct MeTemplateSettings {
    std::vector<MeTemplateSetting> TemplatesPhone, TemplatesTablet;
    [[nodiscard]] bool HasTemplate(MeSettingsScriptableElementType type, bool isTablet) const;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetTemplate(MeSettingsScriptableElementType type,
                                                                  bool isTablet) const;
};

// Starts a tutorial game from the hub's how-to-play entry (the menu scene's).
class IMeTutorialStarter {
public:
    virtual ~IMeTutorialStarter() = default;
    virtual void StartTutorial(const std::string& placement) = 0;
};

class MeSettingsFactoryScriptable {
public:
    static constexpr const char* ScreenId = "me";
    // The wait before a native screen covers the app, so the click plays first.
    static constexpr float NativeScreenDelay = 0.3f;

    MeSettingsFactoryScriptable(std::shared_ptr<MeSettingsScriptable> entries,
                                std::shared_ptr<MeTemplateSettings> templates,
                                std::shared_ptr<Engine::GameObject> toastTemplate,
                                std::shared_ptr<Engine::GameObject> tabBarTemplate, bool isTablet,
                                MeHubServices services);

    // Fills every entry of the asset in order. Throws std::out_of_range for
    // an entry of type SuitsMode, ScoringMode or above 12.
    std::vector<Quillfern::UI::MeWindowElementSettingsPtr> Create(Quillfern::UI::MeWindowController& controller);
    void Subscribe() {}
    void Unsubscrube() {}
    void Dispose() {}

    [[nodiscard]] const std::shared_ptr<Engine::GameObject>& ToastTemplate() const { return _toast; }
    [[nodiscard]] const std::shared_ptr<Engine::GameObject>& TabBarTemplate() const { return _tabBar; }
    [[nodiscard]] const std::shared_ptr<MeTemplateSettings>& Templates() const { return _templates; }
    [[nodiscard]] bool IsTablet() const { return _isTablet; }

    // The entries' press actions, each reporting `actionName` from the hub first: the tutorial game
    // at once; the support desk's and the consent module's screens after NativeScreenDelay.
    void OnHowToPlayClicked(const std::string& actionName) const;
    void OnHelpClick(const std::string& actionName) const;
    void OnPrivacyPreferencesClick(const std::string& actionName) const;
    void OnPrivacyRightClick(const std::string& actionName) const;
    void OnMyTicketsClick(const std::string& actionName) const;

private:
    void FillSettings(const MeSettingsScriptableElement& element, std::size_t index);
    void ScreenOpenReport(MeSettingsScriptableElementType type) const;
    void ScreenBackReport(MeSettingsScriptableElementType type) const;
    void BackReport(MeSettingsScriptableElementType type) const;
    // The report, then `action` after the delay on unscaled time.
    void Delayed(const std::string& actionName, std::function<void()> action) const;

    std::shared_ptr<MeSettingsScriptable> _entries;
    std::shared_ptr<MeTemplateSettings> _templates;
    std::shared_ptr<Engine::GameObject> _toast, _tabBar;
    bool _isTablet;
    MenuServices _services;
    std::shared_ptr<Quillfern::Native::IQuillZendesk> _zendesk;
    std::shared_ptr<Quillfern::Native::IQuillAppController> _app;
    // The scene's services of the manager the entries were last made for.
    std::shared_ptr<const SettingsServices> _scene;
};

class MeWindowAppStateSender final : public Quillfern::UI::IMeWindowAppStateSender,
                                     public std::enable_shared_from_this<MeWindowAppStateSender> {
public:
    static constexpr const char* MeScreenId = "me";
    ~MeWindowAppStateSender() override;

    void Init(std::shared_ptr<MeSettingsFactoryScriptable> factory, MeHubServices services);
    Quillfern::Core::Event<>& RequestUpdate() override { return _requestUpdate; }
    Quillfern::UI::MeWindowElementsSettings GetElementsSettings(Quillfern::UI::MeWindowController& controller) override;
    void OnTabBarClick(Quillfern::UI::TabBarButtonType type) override;
    void OnClickSound() override;
    void OnBack() override;

    // Opens the hub on `manager`; null when it cannot be made.
    Quillfern::UI::MeWindowController* OpenMeWindow(Quillfern::UI::WindowsManager& manager, bool isScreencast);
    void Dispose();
    void Unsubscribe();
    [[nodiscard]] bool ShouldOpenProfileByDefault() const;
    [[nodiscard]] static bool ShouldReopenContent() { return false; }

private:
    void UpdateZendeskCounter(int count);

    std::shared_ptr<MeSettingsFactoryScriptable> _factory;
    MenuServices _services;
    std::shared_ptr<Quillfern::Native::IQuillZendesk> _zendesk;
    std::shared_ptr<Quillfern::Native::IQuillAppController> _app;
    Quillfern::UI::WindowsManager* _manager = nullptr;
    Engine::Handle<Quillfern::UI::WindowsManager> _managerHandle;
    std::vector<Quillfern::UI::MeWindowElementSettingsPtr> _elements;
    Quillfern::Core::Event<> _requestUpdate;
    Quillfern::Core::Subscription _ticketsToken, _focusToken, _ticketsShownToken, _orientationToken;
};

// The app's one holder of the hub's sender and its factory (and of the
// templates the factory was made of, when given).
class UiElementsWrapper {
public:
    UiElementsWrapper() : _sender(std::make_shared<MeWindowAppStateSender>()) {}
    void Init(std::shared_ptr<MeSettingsFactoryScriptable> factory, MeHubServices services,
              std::shared_ptr<MeHubTemplates> templates = {});
    void Unsubscribe();
    void Dispose();
    [[nodiscard]] const std::shared_ptr<MeWindowAppStateSender>& Sender() const { return _sender; }
    [[nodiscard]] const std::shared_ptr<MeSettingsFactoryScriptable>& Factory() const { return _factory; }
    [[nodiscard]] const std::shared_ptr<MeHubTemplates>& Templates() const { return _templates; }

private:
    std::shared_ptr<MeWindowAppStateSender> _sender;
    std::shared_ptr<MeSettingsFactoryScriptable> _factory;
    std::shared_ptr<MeHubTemplates> _templates;
};

}  // namespace Harrowdeck::Menus
