#pragma once
// SubControllerUi: the quest type's UI provider for the framework and the
// one place through which the quest opens its windows. Every window goes
// through the framework's UI sub-controller (its window manager, popup
// sorting, loading screen and alerts); the event screen itself opens
// through the screen module's IBramblerunEventScreens.
//
// - The event screen: from the banner, the win-screen widget, a deep link,
//   the framework or before the win screen. An event that finished other
//   than complete cannot open it (the pre-win path aside); from the win
//   screen it opens only while the event's screen opener allows a try. The
//   opener shows the screen at once when the event can show its full UI,
//   else the loading screen while its packages download, else an alert.
// - The event's title, and the win-screen and action-sheet colours from the
//   event's theme; missing colours are reported and give no data.
//
// Every answer is false or none for an event id without a live instance.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/event/i_event_type_providers.h"
#include "sdk/events/types/quest/controller/bramblerun_event_screens.h"
#include "sdk/events/types/quest/data/bramblerun_balance_data.h"
#include "sdk/events/types/quest/ui/bramblerun_bundle_assets.h"
#include "sdk/events/types/quest/ui/bramblerun_screen_colors.h"
#include "sdk/events/ui/popups/common_slider_pages.h"

namespace Quillfern::Events::Core {
struct MasterConfigEventPackage;
class CommonFinishPopupContent;
class SubControllerUi;
class SubControllerThemes;
}  // namespace Quillfern::Events::Core

namespace Quillfern::UI {
class IWindowsManager;
class UiSceneSettingsBase;
}  // namespace Quillfern::UI

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quillfern::Ui::Widgets {
struct QuillWidgetId;
}

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;
class BramblerunEventScreenOpener;
class BramblerunWelcomePopupContent;

class SubControllerUi final : public Core::IEventTypeProviderUi {
public:
    static constexpr const char* PlacementBanner = "g_event_banner_active";
    static constexpr const char* PlacementWinScreen = "g_event_winscreen";
    static constexpr const char* PlacementPreWin = "ge_screen";
    static constexpr const char* PlacementReminder = "g_event_reminder";

    SubControllerUi(BramblerunController& controller, bool useOpenFade);
    ~SubControllerUi() override;
    SubControllerUi(const SubControllerUi&) = delete;
    SubControllerUi& operator=(const SubControllerUi&) = delete;

    // The framework's UI sub-controller and themes (either may be null).
    void Initialize(Core::SubControllerUi* ui, Core::SubControllerThemes* themes = nullptr);
    // The screen module's event screens (null: the event screen opens nowhere).
    void SetEventScreens(IBramblerunEventScreens* screens) { _screens = screens; }
    [[nodiscard]] bool UseOpenFade() const { return _withFade; }

    bool IsOpenFromWinScreen = false;
    bool IsPreWinScreen = false;

    // ---- IEventTypeProviderUi ---------------------------------------------------------------
    // "um_bramble_title"; empty before the event can show its full UI.
    std::string GetEventTitle(std::uint32_t eventId) override;
    std::shared_ptr<Core::EventWinScreenData> GetWinScreenData(std::uint32_t eventId) override;
    std::shared_ptr<Core::EventActionSheetData> GetActionSheetData(std::uint32_t eventId) override;
    // At most one quest popup per request: the events earliest start first,
    // each its welcome step and then its finish step.
    bool TryShowPopup(std::function<void()> onClosed) override;
    // The events in the processor's order, each its win-screen finish step.
    bool TryShowPopupOnWinScreen(std::function<void()> onClosed) override;
    using Core::IEventTypeProviderUi::OpenEventScreen;
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override;

    // ---- the event screen -----------------------------------------------------------------
    bool TryOpenEventScreenFromBanner(const std::shared_ptr<BramblerunEvent>& event);
    bool TryOpenEventScreenFromWidget(const std::shared_ptr<BramblerunEvent>& event);
    bool TryOpenEventScreen(const std::shared_ptr<BramblerunEvent>& event, bool fromWinScreen,
                            const std::string& placement);
    // Before the win screen: straight to the screen, without the opener.
    bool TryOpenEventScreenFromPreWin(const std::shared_ptr<BramblerunEvent>& event, std::function<void()> onDone);
    bool OpenEventScreenInternal(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                                 std::function<void()> onAnimationDone = nullptr);
    bool OpenLoadingScreenInternal(BramblerunEvent& event, std::function<void()> onClosed);
    bool ShowAlertPopupInternal(BramblerunEvent& event, Core::EventsAlertPopupType type, std::function<void()> first,
                                std::function<void()> second, const std::string& placement, bool useBack);
    void CloseEventScreen();
    // The event ended: its screen opener stops waiting on a loading screen (the start screen then shows).
    void OnEventTerminated(const BramblerunEvent& event);

    // ---- the pause popup (during the wait before the next try) ------------------------------
    struct PausePopupRequest {
        std::shared_ptr<BramblerunEvent> Ev;
        std::string Placement;
        std::function<void()> OnShown;
        std::function<void()> OnClosed;
        // The screen settings asset's picture (null: the popup keeps its template's).
        std::shared_ptr<const Engine::Sprite> ContentSprite;
        bool Animated = true;
        bool IsOverrideOrder = false;
        int SortingIndex = 0;
    };
    using PausePopupOpener = std::function<bool(UI::IWindowsManager*, const PausePopupRequest&)>;
    using PausePopupCloser = std::function<void(UI::IWindowsManager*)>;
    // Set by the pause popup's module (this one cannot see the popup).
    void SetPausePopupOpener(PausePopupOpener opener, PausePopupCloser closer = nullptr) {
        _pausePopupOpener = std::move(opener);
        _pausePopupCloser = std::move(closer);
    }
    // Closes the pause popup, reopening the window under it.
    void ClosePausePopup();
    // False without an event or an opener, before the event can show its full
    // UI, or without the event's screen settings asset. The popup draws one above the event popups' sorting index; the
    // event's state controller is told while it is open (shown / closed).
    bool OpenPausePopup(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                        std::function<void()> onShown, std::function<void()> onClosed, bool animated);

    // ---- the finish and welcome popups -------------------------------------------------------
    // Each returns whether it opened; each draws one above the event popups'
    // sorting index and is false without its asset in the event's resources
    // package. The framework's common finish popup, with the lose content.
    bool OpenFinishPopupLose(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                             std::function<void()> onOpen, std::function<void()> onClosed, bool animated);
    // The framework's common reward popup with the progress's rewards from the first page.
    bool OpenRewardPopup(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                         std::function<void()> onOpen, std::function<void()> onClosed, bool animated);
    // The award page first (at most once), then a page per reward whose type
    // has a template; false when no page is left.
    bool OpenRewardPopup(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                         const std::optional<std::vector<BramblerunEventBalanceReward>>& rewards,
                         std::function<void()> onOpen, std::function<void()> onClosed, bool animated, int startPage);
    // The framework's common tutorial popup with the pages of the resources
    // package's tutorial template, from `startPage`; false when the package,
    // the template or its pages are missing.
    bool OpenTutorial(BramblerunEvent& event, int startPage, std::function<void()> onClosed, bool animated);
    // The quest's welcome popup; its caller tests that the event can show its full UI.
    bool OpenWelcomePopup(const std::shared_ptr<BramblerunEvent>& event, const std::string& placement,
                          std::function<void()> onOpen, std::function<void()> onToEvent,
                          std::function<void()> onContinue, std::function<void()> onClosed, bool animated);
    void CloseFinishPopup();
    void CloseWelcomePopup();

    // ---- the resources package's assets ------------------------------------------------------
    // The event screen's settings asset (the Bundle's ScreenSettingsPath) from
    // the resources package in use (the meta data's current packages), its
    // pictures and templates read from the same package; null without that
    // package or the asset, or when the asset is damaged (reported).
    [[nodiscard]] std::shared_ptr<const BramblerunEventScreenSettingsScriptable> GetScreenSettings(
        const BramblerunEvent& event) const;
    [[nodiscard]] std::shared_ptr<BramblerunEventRewardsSliderPagesScriptable> GetRewardPages(
        const BramblerunEvent& event) const;
    [[nodiscard]] std::shared_ptr<Core::CommonFinishPopupContent> GetFinishContentLose(
        const BramblerunEvent& event) const;
    [[nodiscard]] std::shared_ptr<BramblerunWelcomePopupContent> GetWelcomeContent(const BramblerunEvent& event) const;
    // The promo widget's look with its pictures read; null without the asset.
    [[nodiscard]] std::shared_ptr<const BramblerunEventPromoWidgetScriptable> GetPromoWidgetScriptable(
        const BramblerunEvent& event) const;
    // The quest's widget card and content templates; both null without the package.
    [[nodiscard]] std::pair<std::shared_ptr<Engine::GameObject>, std::shared_ptr<Engine::GameObject>>
    GetWidgetTemplates(const BramblerunEvent& event) const;

    // ---- the framework's UI, for the quest's parts ------------------------------------------
    [[nodiscard]] UI::IWindowsManager* GetWindowsManager() const;
    void SetCurrent(const BramblerunEvent& event);
    void OpenStartScreen();
    void ReturnToWinScreen();
    // Raises the framework's show-popup request (counted even when the
    // framework's UI is not there).
    void RequestShowPopup() const;
    [[nodiscard]] int ShowPopupRequests() const { return _showPopupRequests; }
    void OnTerminateWidgetRequest(const Ui::Widgets::QuillWidgetId& widgetId) const;
    [[nodiscard]] std::uint32_t GetSystemId() const;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetBaseWidgetTemplate() const;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetPromoWidgetContentTemplate() const;
    // (override on, sorting index) of event popups; (false, 0) without the framework's UI.
    [[nodiscard]] std::pair<bool, int> GetOverrideSettings() const;
    // The same for the quest's popups: one above the event popups.
    [[nodiscard]] std::pair<bool, int> PopupSorting() const;
    // The framework's themes (null before Initialize or without them).
    [[nodiscard]] Core::SubControllerThemes* Themes() const { return _themes; }
    // The event's scene settings (its resources package's window templates)
    // in the framework's UI for (106, event id); nothing without the framework's UI.
    void AddSceneSettings(std::uint32_t eventId, std::shared_ptr<UI::UiSceneSettingsBase> settings);
    void RemoveSceneSettings(std::uint32_t eventId);
    // The index record of the event's resources package (its Bundle); null
    // without the package or the record.
    [[nodiscard]] std::shared_ptr<BramblerunEventBundleData> GetBundle(const BramblerunEvent& event) const;

private:
    [[nodiscard]] std::shared_ptr<BramblerunEvent> Find(std::uint32_t eventId) const;
    BramblerunEventScreenOpener& Opener(const std::shared_ptr<BramblerunEvent>& event);
    void SoundClick() const;
    [[nodiscard]] Core::GetSlideTranslation PageTranslator(std::uint32_t eventId);
    // A component template of the event's resources package, by name (null without the package or name).
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> ResourceTemplate(const BramblerunEvent& event, const std::string& name) const;
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> PackageAsset(const BramblerunEvent& event,
                                                  const Core::MasterConfigEventPackage& package,
                                                  const std::string& name) const;
    // A PNG picture ("Bytes" asset) of `package`; null when missing, and
    // reported when it does not decode.
    [[nodiscard]] std::shared_ptr<const Engine::Sprite> PackagePicture(const BramblerunEvent& event,
                                                                       const Core::MasterConfigEventPackage& package,
                                                                       const std::string& name) const;
    // Puts the resources package's pictures on the marked Images of a content template from it.
    void DressWithPackagePictures(const BramblerunEvent& event, Engine::Component* content) const;
    [[nodiscard]] BramblerunColorLookup ColorLookup(std::uint32_t eventId) const;
    // Reports missing colours against the event's resources package.
    void ReportMissingColors(const BramblerunEvent& event, const std::string& message) const;
    void ReportPackageProblem(const BramblerunEvent& event, const std::string& message,
                              Core::ExceptionReason reason) const;

    BramblerunController& _controller;
    bool _withFade;
    Core::SubControllerUi* _ui = nullptr;
    Core::SubControllerThemes* _themes = nullptr;
    IBramblerunEventScreens* _screens = nullptr;
    std::map<std::uint32_t, std::unique_ptr<BramblerunEventScreenOpener>> _openers;
    PausePopupOpener _pausePopupOpener;
    PausePopupCloser _pausePopupCloser;
    mutable int _showPopupRequests = 0;
};

}  // namespace Quillfern::Events::Bramblerun
