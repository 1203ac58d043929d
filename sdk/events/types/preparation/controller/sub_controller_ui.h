#pragma once
// SubControllerUi: the preparation type's UI provider for the framework and
// the one place through which the type opens windows.
//
// - The start screen's popup pass (TryShowPopup): nothing while the
//   framework's finish or tutorial popup is on top; events auto-finished by
//   time are hidden; then the first event (in the processor's order) whose
//   promo popup opens, else the first whose finish-win popup opens, else the
//   first whose finish-lose popup opens. At most one popup per pass.
// - The finish popups over the framework's common finish popup, with the
//   event's texts and the popup sorting pair; the win form records the
//   award it announces (FirstAwardId: the configuration's award of the
//   smallest value, the first of equal values).
// - The event's title ("um_holiday_title") and its win-screen and
//   action-sheet colours from the theme of its Resources package; a colour
//   missing makes the answer none and is reported as a handled exception.
//
// - The event screen (OpenEventScreen): the screen's assets from the event's
//   Resources package (field settings and their pictures, tablet sides on
//   tablets, item sprite sets when the items carry no pictures, the screen's
//   view template, texts); a missing one drops the Resources package, a
//   balance that does not fit the field drops the Levels package. The window
//   side is the screen module's (SetScreenWindows); without it the screen
//   does not open.
// - The win-screen cards' templates and promo look from the Resources
//   package (the widgets provider's hooks, set by Initialize).
//
// Around its windows it registers the event's Resources theme, texts and
// sounds: the event screen all three before it opens, taking back theme and
// sounds when it unloads (the texts stay); the finish popups all three while
// open; the promo popup theme and texts until OK or close.
//
// Every answer is none or false for an event id that is not live. Main
// thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/event/i_event_type_providers.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/core/network/sub_controller_network.h"
#include "sdk/events/types/preparation/controller/preparation_event_feature_widgets_data_provider.h"
#include "sdk/events/types/preparation/controller/sub_controller_sounds.h"
#include "sdk/events/types/preparation/controller/sub_controller_ui_screen.h"
#include "sdk/services/themes/theme_values.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::Events::Core {
class CommonFinishPopupContent;
class SubControllerUi;
class CommonTutorialSliderPage;
class SubControllerLocalization;
class SubControllerThemes;
}  // namespace Quillfern::Events::Core

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Quillfern::Event::Preparation {

class PreparationEvent;
class SubControllerProcessor;

class SubControllerUi final : public Events::Core::IEventTypeProviderUi {
public:
    struct Keys {
        static constexpr const char* Title = "um_holiday_title";
        static constexpr const char* FinishTitle = "um_holiday_finish_title";
        static constexpr const char* FinishText = "um_holiday_finish_text";
        static constexpr const char* TimeIsUp = "um_holiday_completed_time_is_up";
        static constexpr const char* CompletedTitle = "um_holiday_completed_title";
        static constexpr const char* Ok = "um_holiday_ok";
    };

    // The framework's UI services and the live events; the framework's texts
    // and themes and the popup sorting override of the module's settings.
    // Any may be null (or absent).
    void Initialize(Events::Core::ISubControllerUi* frameworkUi, SubControllerProcessor* processor,
                    Events::Core::SubControllerLocalization* localization = nullptr,
                    Events::Core::SubControllerThemes* themes = nullptr,
                    std::optional<int> popupSortingOverride = std::nullopt, SubControllerSounds* sounds = nullptr);
    // Asks the game for a popup pass.
    void RequestShowPopup() const {
        if (_frameworkUi != nullptr) _frameworkUi->RequestShowPopup();
    }
    // The same, only once every package of the event is downloaded.
    void RequestShowPopup(const PreparationEvent& event) const;
    // The framework's UI sub-controller (null without one, or when it is another kind).
    [[nodiscard]] Events::Core::SubControllerUi* CoreUi() const;
    // The framework's standard win-screen card and promo-content templates (null without CoreUi).
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetBaseWidgetTemplate() const;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetPromoWidgetContentTemplate() const;
    // The game's window manager; null without the framework's UI sub-controller.
    [[nodiscard]] UI::IWindowsManager* GetWindowManager() const;

    // The award the finish-win popup's picture shows; written each time
    // that popup is built.
    std::uint32_t FirstAwardId = 0;

    std::string GetEventTitle(std::uint32_t eventId) override;
    std::shared_ptr<Events::Core::EventWinScreenData> GetWinScreenData(std::uint32_t eventId) override;
    std::shared_ptr<Events::Core::EventActionSheetData> GetActionSheetData(std::uint32_t eventId) override;
    bool TryShowPopup(std::function<void()> onPopupClosed) override;
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override {
        return OpenEventScreen(eventId, placement, false);
    }
    // True when the screen's window opened; see the class comment for what drops a package.
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement, bool returnToWinScreen) override;
    // The screen's window side (the screen module's RegisterPreparationScreen); null: no screen.
    static void SetScreenWindows(std::shared_ptr<IEventPreparationScreenWindows> windows);
    // The promo popup of the look the Resources data ask for (none: false), with the event's Resources theme
    // and texts registered; OK and close take them back, play opens the event screen over them. Marks the
    // event's promo popup shown when it opened.
    bool OpenPromoPopup(PreparationEvent& event, const std::string& placement, std::function<void()> onOpen,
                        std::function<void()> onClosed, bool animated);
    // The event screen from the promo popup's play button ("g_promo_popup").
    bool TryOpenEventScreenFromPromoPopup(PreparationEvent& event);
    // The framework's tutorial popup with the event's texts over whatever is open; false when it did not open.
    bool OpenTutorialPopup(PreparationEvent& event,
                           const std::vector<std::shared_ptr<Events::Core::CommonTutorialSliderPage>>& pages,
                           int startIndex, std::function<void()> onPopupClosed);
    // The progress card's templates from the Resources package (either may be none).
    [[nodiscard]] EventPreparationWidgetTemplates GetWidgetTemplates(const PreparationEvent& event) const;
    // The promo card's look from the Resources package; none without it.
    [[nodiscard]] std::shared_ptr<const EventPreparationPromoWidgetScriptable> GetPromoWidgetScriptable(
        const PreparationEvent& event) const;
    // The window on top is the event screen.
    [[nodiscard]] bool IsEventScreenOnTop() const;

    // (override on, index): the module's override when it has one, else the framework's.
    [[nodiscard]] std::pair<bool, int> GetPopupsOverrideSettings() const;
    // The framework's finish or tutorial popup is the window on top.
    [[nodiscard]] bool IsFinishOrTutorialPopupOnTop() const;
    // The finish popups with a given content; false when a finish or tutorial popup is on top or the
    // framework's UI cannot open one.
    bool OpenFinishWinPopup(PreparationEvent& event, std::shared_ptr<Events::Core::CommonFinishPopupContent> content,
                            const std::string& placement, std::function<void()> onButtonPressed,
                            std::function<void()> onPopupClosed);
    bool OpenFinishLosePopup(PreparationEvent& event, std::shared_ptr<Events::Core::CommonFinishPopupContent> content,
                             const std::string& placement, std::function<void()> onButtonPressed,
                             std::function<void()> onPopupClosed);
    // The finish popups offered on the start screen: their content and the event's Resources theme, texts
    // and sounds from the package, registered while open; the event learns that it opened and closed.
    // False (nothing left registered) when an asset is missing or the popup does not open.
    bool OpenFinishWinPopup(PreparationEvent& event, std::function<void()> onPopupClosed) {
        return OpenFinishFromStartScreen(event, true, std::move(onPopupClosed));
    }
    bool OpenFinishLosePopup(PreparationEvent& event, std::function<void()> onPopupClosed) {
        return OpenFinishFromStartScreen(event, false, std::move(onPopupClosed));
    }
    // The game's start and win screens, through the framework.
    void OpenStartScreen() const;
    void ReturnToWinScreen() const;
    // The framework's alert for the event, with the popup sorting pair and the back key on.
    bool OpenAlertPopup(Events::Core::EventsAlertPopupType type, const std::string& placement,
                        const PreparationEvent& event) const;
    // A banner tap's outcome: the event screen on success; otherwise (or when the screen does not
    // open) the start screen and the alert the download result calls for.
    void OpenEventScreenFromBanner(Events::Core::PackageCallbackReason reason, std::uint32_t eventId);
    // The alert after a download result: none for success and for a bad file.
    [[nodiscard]] static std::optional<Events::Core::EventsAlertPopupType> AlertForDownload(
        Events::Core::PackageCallbackReason reason);

    // The gradient promo popup's colours from the event's Resources theme. Any missing: all three
    // transparent black, reported as a handled exception naming the missing ones.
    struct PromoPopupColors {
        Themes::Color GradientTop{0, 0, 0, 0};
        Themes::Color GradientBottom{0, 0, 0, 0};
        Themes::Color ButtonShadow{0, 0, 0, 0};
    };
    [[nodiscard]] PromoPopupColors GetPromoPopupColors(const PreparationEvent& event) const;

    // The award of the smallest value (the first of equal values); none without awards.
    [[nodiscard]] static std::optional<std::uint32_t> FindFirstAwardId(const Events::Core::MasterConfigEvent& config);

private:
    [[nodiscard]] PreparationEvent* Find(std::uint32_t eventId) const;
    [[nodiscard]] std::string Text(const PreparationEvent& event, const char* key) const;
    enum class ScreenLoad { Ok, ResourcesFailed, BalanceFailed };
    // The screen's settings and view from the Resources package, after the balance check.
    ScreenLoad LoadScreenSettings(PreparationEvent& event, EventPreparationScreenSettings& settings,
                                  std::shared_ptr<UI::UiSceneSettingsBase>& scene);
    bool OpenFinishFromStartScreen(PreparationEvent& event, bool isWin, std::function<void()> onPopupClosed);
    bool OpenFinish(PreparationEvent& event, bool isWin,
                    std::shared_ptr<Events::Core::CommonFinishPopupContent> content, const std::string& placement,
                    std::function<void()> onButtonPressed, std::function<void()> onPopupClosed);

    Events::Core::ISubControllerUi* _frameworkUi = nullptr;
    SubControllerProcessor* _processor = nullptr;
    Events::Core::SubControllerLocalization* _localization = nullptr;
    Events::Core::SubControllerThemes* _themes = nullptr;
    std::optional<int> _popupSortingOverride;
    SubControllerSounds* _sounds = nullptr;
    // The cards' templates, made once per event.
    mutable std::map<std::uint32_t, EventPreparationWidgetTemplates> _widgetTemplates;
};

}  // namespace Quillfern::Event::Preparation
