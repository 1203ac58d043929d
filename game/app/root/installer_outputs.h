#pragma once
// What the root's feature steps hand back to it: for each feature, the
// services the scenes' bundles are filled from (root_game_scene_services.cpp,
// root_menu_scene.cpp). A feature's step fills its own part where it runs in
// the second phase; a part is empty until then, and stays empty for a
// feature the app runs without.

#include <memory>

namespace LiveOps {
class LiveOpsController;
}
namespace Harrowdeck::Core {
class CameraController;
}
namespace Harrowdeck::Utils::UI {
class IUiUtilsAdapter;
}
namespace Harrowdeck::Session {
class IMenuNavigator;
class IQuestEventWinrates;
}  // namespace Harrowdeck::Session
namespace Quillfern::Events::Core {
class IEventsBannersHost;
}
namespace Harrowdeck::Menus {
struct AboutInfo;
class IDailyGameSource;
class IEventsPopups;
class IEventsWinScreenSource;
class ILiveOpsSheetSource;
class ILiveOpsTheme;
class MeBadgesController;
class ITournamentsPopups;
class ITournamentsWinScreenSource;
class UiElementsWrapper;
}  // namespace Harrowdeck::Menus
namespace Harrowdeck::Adapters::Awards {
class HarrowdeckAwardsManager;
class IAwardsCalendar;
}  // namespace Harrowdeck::Adapters::Awards
namespace Harrowdeck::Adapters::Deeplinks {
class DeeplinkReceiver;
}
namespace Harrowdeck::Adapters::Events {
class HarrowdeckEventsCoreWrapper;
}
namespace Harrowdeck::Adapters::LiveOps {
class HarrowdeckLiveOpsAppStateSender;
class HarrowdeckLiveOpsUiAdapter;
}  // namespace Harrowdeck::Adapters::LiveOps
namespace Harrowdeck::Adapters::DailyChallenge {
class HarrowdeckDailyChallengesAppStateSender;
class HarrowdeckDailyChallengesManager;
class HarrowdeckDailyChallengesNotificationAdapter;
}  // namespace Harrowdeck::Adapters::DailyChallenge
namespace Harrowdeck::Adapters::Notifications {
class HarrowdeckNotificationAdapter;
class NotificationsScheduleFacade;
}  // namespace Harrowdeck::Adapters::Notifications
namespace Harrowdeck::Adapters::Tournaments {
class TournamentsWrapper;
}

namespace Harrowdeck::App {

// The live-event framework (root_events_core.cpp).
struct EventsOutputs {
    std::shared_ptr<Adapters::Events::HarrowdeckEventsCoreWrapper> Wrapper;
    std::shared_ptr<Menus::IEventsWinScreenSource> WinScreen;
    std::shared_ptr<Menus::IEventsPopups> Popups;
    // Fills the carousel's live-event slots.
    std::shared_ptr<Quillfern::Events::Core::IEventsBannersHost> Banners;
    // The quest event's win rates its games are dealt with.
    std::shared_ptr<Session::IQuestEventWinrates> QuestWinrates;
};

// The live-ops module (root_liveops.cpp).
struct LiveOpsOutputs {
    std::shared_ptr<::LiveOps::LiveOpsController> Controller;
    std::shared_ptr<Adapters::LiveOps::HarrowdeckLiveOpsAppStateSender> Sender;
    std::shared_ptr<Adapters::LiveOps::HarrowdeckLiveOpsUiAdapter> UiAdapter;
    std::shared_ptr<Menus::ILiveOpsTheme> WinTheme;
    // The live-ops level's continue-or-restart sheet's view of the module.
    std::shared_ptr<Menus::ILiveOpsSheetSource> Sheet;
};

// The daily challenge (root_daily_challenges.cpp).
struct DailyChallengesOutputs {
    std::shared_ptr<Adapters::DailyChallenge::HarrowdeckDailyChallengesManager> Manager;
    std::shared_ptr<Adapters::DailyChallenge::HarrowdeckDailyChallengesAppStateSender> Sender;
    std::shared_ptr<Menus::IDailyGameSource> WinDaily;
    // Schedules the daily reminders through the notifications' facade.
    std::shared_ptr<Adapters::DailyChallenge::HarrowdeckDailyChallengesNotificationAdapter> Notifications;
};

// The tournaments module (root_tournaments.cpp).
struct TournamentsOutputs {
    std::shared_ptr<Adapters::Tournaments::TournamentsWrapper> Wrapper;
    std::shared_ptr<Menus::ITournamentsWinScreenSource> WinScreen;
    std::shared_ptr<Menus::ITournamentsPopups> Popups;
};

// The awards module (root_awards.cpp).
struct AwardsOutputs {
    std::shared_ptr<Adapters::Awards::HarrowdeckAwardsManager> Manager;
    // The daily challenge's calendar a tapped monthly cup opens.
    std::shared_ptr<Adapters::Awards::IAwardsCalendar> Calendar;
    // The Me tab's badge of unwatched awards, made with the Me hub (root_menu_services.cpp).
    std::shared_ptr<Menus::MeBadgesController> Badges;
};

// Local notifications (root_notifications.cpp).
struct NotificationsOutputs {
    std::shared_ptr<Adapters::Notifications::HarrowdeckNotificationAdapter> Adapter;
    std::shared_ptr<Adapters::Notifications::NotificationsScheduleFacade> Facade;
};

// The deep-link receiver (root_deeplinks.cpp).
struct DeeplinksOutputs {
    std::shared_ptr<Adapters::Deeplinks::DeeplinkReceiver> Receiver;
};

// The app's own pieces every scene uses: the camera handle, the status bar, the way back to the
// menu, the about windows' links and the Me hub's holder (made once the loading scene has run,
// none while the Me tab is off).
struct AppUiOutputs {
    std::shared_ptr<Core::CameraController> Camera;
    std::shared_ptr<Utils::UI::IUiUtilsAdapter> StatusBar;
    std::shared_ptr<Session::IMenuNavigator> Navigator;
    std::shared_ptr<Menus::AboutInfo> About;
    std::shared_ptr<Menus::UiElementsWrapper> MeHub;
};

struct InstallerOutputs {
    EventsOutputs Events;
    LiveOpsOutputs LiveOps;
    DailyChallengesOutputs Daily;
    TournamentsOutputs Tournaments;
    AwardsOutputs Awards;
    DeeplinksOutputs Deeplinks;
    NotificationsOutputs Notifications;
    AppUiOutputs Ui;
};

}  // namespace Harrowdeck::App
