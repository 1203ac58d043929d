#pragma once
// SubControllerUi: how event types show things without knowing the game's
// windows. It opens the framework's common popups, the shared loading screen
// and the three alert popups through the window manager the game's UI
// adapter hands out, passes the start-screen and win-screen requests on,
// answers the sorting overrides and widget templates of the UI settings
// asset, and keeps per-event scene settings. Every operation answers false or
// nothing while the adapter has no window manager. The alerts open the
// standard popup (QuillPopupController), so the game's windows must carry its
// template (AddStandardPopupTemplate); the loading screen comes from the
// framework's scene asset, which the game adds to its windows manager's
// settings.
//
//   ui.SetCurrent(typeId, eventId);
//   ui.ShowAlertPopup(EventsAlertPopupType::NoInternet, onOk, nullptr, placement, meta, segment, {},
//                     override, sortingIndex, true);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/ui/events_ui_scene_settings_processor.h"
#include "sdk/events/core/ui/events_ui_templates.h"
#include "sdk/events/core/ui/i_events_ui_requests.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Events::Core {

class SubControllerUi final : public ISubControllerUi {
public:
    SubControllerUi() = default;
    // With the framework's own scene settings (MakeEventsSceneSettings), which
    // then take the place of the scene asset Initialize is given.
    explicit SubControllerUi(EventsSceneTemplates framework) : _framework(std::move(framework)) {}

    void Initialize(EventCoreSettingsSceneScriptable& scene, EventCoreSettingsUiScriptable& ui,
                    IEventsAdapterUi& adapterUi, Native::IQuillZendesk& zendesk) override;

    [[nodiscard]] UI::IWindowsManager* GetWindowsManager() const;
    // The scene settings the screens are looked up in (after Initialize).
    [[nodiscard]] EventCoreSettingsSceneScriptable* SceneSettings() const { return _sceneSettings; }
    void OpenStartScreen();
    void ReturnToWinScreen();

    // The public UI API the two requests below go to (none: they are dropped).
    void SetPublicApiUi(const IEventsUiRequests* publicApiUi) { _publicApiUi = publicApiUi; }
    void RequestShowPopup() const override {
        if (_publicApiUi != nullptr) _publicApiUi->RequestShowPopup();
    }
    void OnTerminateWidgetRequest(const Ui::Widgets::QuillWidgetId& widgetId) const {
        if (_publicApiUi != nullptr) _publicApiUi->OnTerminateWidgetRequest(widgetId);
    }

    // The event whose scene settings apply to the screens opened next.
    void SetCurrent(std::uint32_t eventType, std::uint32_t eventId) { _scene.SetCurrent(eventType, eventId); }
    void AddSceneSettingsSub(std::uint32_t eventType, EventsUiSceneSettingsProcessor::Settings settings) {
        _scene.AddSettingsSub(eventType, std::move(settings));
    }
    void AddSceneSettingsEvent(std::uint32_t eventType, std::uint32_t eventId,
                               EventsUiSceneSettingsProcessor::Settings settings) {
        _scene.AddSettingsEvent(eventType, eventId, std::move(settings));
    }
    void RemoveSceneSettingsEvent(std::uint32_t eventType, std::uint32_t eventId) {
        _scene.RemoveSettingsEvent(eventType, eventId);
    }
    // The per-event scene settings as the window manager asks them.
    [[nodiscard]] const EventsUiSceneSettingsProcessor& SceneSettingsProcessor() const { return _scene; }

    // The common popups' one rule: a popup of window type TVc opened with its
    // settings record; not animated clears the animated flag for exactly
    // that opening (restored when nothing opens).
    template <typename TVc, typename TSettings>
    bool OpenCommonPopup(const TSettings& settings, bool animated) {
        if (!animated) _isAnimatedOpen = false;
        auto* windows = TypedWindows();
        if (windows == nullptr || windows->Open<TVc, TSettings>(settings, true) == nullptr) {
            _isAnimatedOpen = true;
            return false;
        }
        return true;
    }
    template <typename TVc>
    bool CloseCommonPopup(bool withOpenPrevious) {
        auto* windows = TypedWindows();
        return windows != nullptr && windows->Close<TVc>(withOpenPrevious);
    }

    void SetOffIsAnimatedOnce() { _isAnimatedOpen = false; }
    void ResetIsAnimatedOnce() { _isAnimatedOpen = true; }
    // The flag, which is true again afterwards.
    bool IsAnimatedOpen() { return std::exchange(_isAnimatedOpen, true); }

    // The shared loading screen as a full window; `onClosed` runs when it goes.
    bool ShowLoadingScreen(std::function<void()> onClosed, const AnalyticsEventMeta& meta);
    bool CloseLoadingScreen();
    bool ShowAlertPopup(EventsAlertPopupType type, std::function<void()> first, std::function<void()> second,
                        const std::string& placement, const AnalyticsEventMeta& meta, std::uint32_t segment,
                        const AnalyticsAdditions& additions, bool overrideSorting, int sortingIndex, bool useBack);

    // (override on, sorting index) and (override on, particles sorting layer).
    [[nodiscard]] std::pair<bool, int> GetOverrideSettings() const;
    [[nodiscard]] std::pair<bool, int> GetParticlesOverrideSettings() const;
    [[nodiscard]] std::uint32_t GetSystemId() const;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetBaseWidgetTemplate() const;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetPromoWidgetContentTemplate() const;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetWalletChipsTemplate() const;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetRewardBadgeTemplate() const;

private:
    [[nodiscard]] UI::WindowsManager* TypedWindows() const;

    IEventsAdapterUi* _adapter = nullptr;
    Native::IQuillZendesk* _zendesk = nullptr;
    EventsSceneTemplates _framework;
    EventCoreSettingsSceneScriptable* _sceneSettings = nullptr;
    const IEventsUiRequests* _publicApiUi = nullptr;
    EventCoreSettingsUiScriptable* _ui = nullptr;
    EventsUiSceneSettingsProcessor _scene;
    bool _isAnimatedOpen = true;
};

}  // namespace Quillfern::Events::Core
