#pragma once
// The open argument of the daily challenge's win and lose screens: what the
// screen shows (the day's progress and presentation switches), the day it
// belongs to, the widget column other features supply, and the host's
// callbacks. The lose screen takes DailyChallengeLoseScreenSettings, which
// adds the restart check and the restart action.

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/vector.h"
#include "sdk/ui/standard/abstract_widget_controller.h"
#include "sdk/ui/widgets/abstract_widget_controller.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::DailyChallenge {

// A widget of the event-widget kit and its data, placed in the column by
// ascending priority.
struct DailyChallengeWidgetPair {
    int Priority = 0;
    std::shared_ptr<Ui::Widgets::AbstractWidgetController> WidgetTemplate;
    std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData> Data;

    DailyChallengeWidgetPair() = default;
    DailyChallengeWidgetPair(int priority, std::shared_ptr<Ui::Widgets::AbstractWidgetController> widgetTemplate,
                             std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData> data)
        : Priority(priority), WidgetTemplate(std::move(widgetTemplate)), Data(std::move(data)) {}
};

// A widget of the older kit and whatever data it takes.
struct DailyChallengeWidgetPairLegacy {
    int Priority = 0;
    std::shared_ptr<UI::AbstractWidgetController> WidgetTemplate;
    std::any Data;

    DailyChallengeWidgetPairLegacy() = default;
    DailyChallengeWidgetPairLegacy(int priority, std::shared_ptr<UI::AbstractWidgetController> widgetTemplate,
                                   std::any data)
        : Priority(priority), WidgetTemplate(std::move(widgetTemplate)), Data(std::move(data)) {}
};

// The star's lower-left and upper-right corners in main-camera viewport
// coordinates (0..1).
using DailyChallengeGameResultScreenOpenCalendar = std::function<void(const std::array<Engine::Vector2, 2>&)>;
// Called with the callback that asks the screen's widgets to end themselves.
using DailyChallengeGameResultScreenAction = std::function<void(Ui::Widgets::WidgetTerminationRequestDelegate)>;

struct DailyChallengeGameResultScreenSettings {
    struct UiData {
        float Progress = 0;  // the day's progress 0..1
        bool NeedParticles = false;
        bool NeedHideAnimation = false;
        bool NeedFadeOnStart = false;
        bool NeedShowRays = false;
        bool OverrideSorting = false;
        int SortingIndex = 0;

        UiData() = default;
        UiData(float progress, bool needParticles, bool needHideAnimation, bool needFadeOnStart, bool needShowRays,
               bool overrideSorting, int sortingIndex)
            : Progress(progress),
              NeedParticles(needParticles),
              NeedHideAnimation(needHideAnimation),
              NeedFadeOnStart(needFadeOnStart),
              NeedShowRays(needShowRays),
              OverrideSorting(overrideSorting),
              SortingIndex(sortingIndex) {}
    };

    UiData Ui;
    Engine::DateTime Month;  // the day the result belongs to
    std::vector<DailyChallengeWidgetPairLegacy> WidgetsLegacy;
    std::vector<DailyChallengeWidgetPair> Widgets;
    // After the screen hid through the calendar button.
    DailyChallengeGameResultScreenOpenCalendar OpenDailyChallengeCalendar;
    // When the screen shows (once until it hides) and when it hides, unloads
    // or is destroyed after that; either may be empty.
    DailyChallengeGameResultScreenAction InternalSubscribe;
    DailyChallengeGameResultScreenAction InternalUnsubscribe;
    // When the widgets' show animations are over; may be empty.
    std::function<void()> WidgetAnimationComplete;

    DailyChallengeGameResultScreenSettings() = default;
    DailyChallengeGameResultScreenSettings(UiData ui, const Engine::DateTime& month,
                                           std::vector<DailyChallengeWidgetPairLegacy> widgetsLegacy,
                                           std::vector<DailyChallengeWidgetPair> widgets,
                                           DailyChallengeGameResultScreenOpenCalendar openDailyChallengeCalendar,
                                           DailyChallengeGameResultScreenAction internalSubscribe,
                                           DailyChallengeGameResultScreenAction internalUnsubscribe,
                                           std::function<void()> widgetAnimationComplete)
        : Ui(ui),
          Month(month),
          WidgetsLegacy(std::move(widgetsLegacy)),
          Widgets(std::move(widgets)),
          OpenDailyChallengeCalendar(std::move(openDailyChallengeCalendar)),
          InternalSubscribe(std::move(internalSubscribe)),
          InternalUnsubscribe(std::move(internalUnsubscribe)),
          WidgetAnimationComplete(std::move(widgetAnimationComplete)) {}
    virtual ~DailyChallengeGameResultScreenSettings() = default;
};

struct DailyChallengeLoseScreenSettings : DailyChallengeGameResultScreenSettings {
    // May the lose screen close for a restart; a missing check counts as no.
    std::function<bool()> OnCheckForRestart;
    // Run by the restart button after the check (the root's RestartLevelFromLoseScreen).
    std::function<void()> OnRestart;

    DailyChallengeLoseScreenSettings() = default;
    DailyChallengeLoseScreenSettings(UiData ui, const Engine::DateTime& month,
                                     std::vector<DailyChallengeWidgetPairLegacy> widgetsLegacy,
                                     std::vector<DailyChallengeWidgetPair> widgets,
                                     DailyChallengeGameResultScreenOpenCalendar openDailyChallengeCalendar,
                                     DailyChallengeGameResultScreenAction internalSubscribe,
                                     DailyChallengeGameResultScreenAction internalUnsubscribe,
                                     std::function<void()> widgetAnimationComplete,
                                     std::function<bool()> onCheckForRestart, std::function<void()> onRestart)
        : DailyChallengeGameResultScreenSettings(ui, month, std::move(widgetsLegacy), std::move(widgets),
                                                 std::move(openDailyChallengeCalendar), std::move(internalSubscribe),
                                                 std::move(internalUnsubscribe), std::move(widgetAnimationComplete)),
          OnCheckForRestart(std::move(onCheckForRestart)),
          OnRestart(std::move(onRestart)) {}
};

// What a host opens the screens with (IOpen of the window).
using DailyChallengeGameResultScreenSettingsPtr = std::shared_ptr<const DailyChallengeGameResultScreenSettings>;

}  // namespace Quillfern::DailyChallenge
