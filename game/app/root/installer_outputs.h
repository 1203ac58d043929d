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
}
namespace Harrowdeck::Menus {
struct AboutInfo;
class IDailyGameSource;
class IEventsPopups;
class IEventsWinScreenSource;
class ILiveOpsTheme;
class ITournamentsPopups;
class ITournamentsWinScreenSource;
}  // namespace Harrowdeck::Menus
namespace Harrowdeck::Adapters::Awards {
class HarrowdeckAwardsManager;
}
namespace Harrowdeck::Adapters::Deeplinks {
class DeeplinkReceiver;
}
namespace Harrowdeck::Adapters::Events {
class HarrowdeckEventsCoreWrapper;
}
namespace Harrowdeck::Adapters::LiveOps {
class HarrowdeckLiveOpsAppStateSender;
}
namespace Harrowdeck::Adapters::DailyChallenge {
class HarrowdeckDailyChallengesAppStateSender;
class HarrowdeckDailyChallengesManager;
}  // namespace Harrowdeck::Adapters::DailyChallenge
namespace Harrowdeck::Adapters::Tournaments {
class TournamentsWrapper;
}

namespace Harrowdeck::App {

// The live-event framework (root_events_core.cpp).
struct EventsOutputs {
    std::shared_ptr<Adapters::Events::HarrowdeckEventsCoreWrapper> Wrapper;
    std::shared_ptr<Menus::IEventsWinScreenSource> WinScreen;
    std::shared_ptr<Menus::IEventsPopups> Popups;
};

// The live-ops module (root_liveops.cpp).
struct LiveOpsOutputs {
    std::shared_ptr<::LiveOps::LiveOpsController> Controller;
    std::shared_ptr<Adapters::LiveOps::HarrowdeckLiveOpsAppStateSender> Sender;
    std::shared_ptr<Menus::ILiveOpsTheme> WinTheme;
};

// The daily challenge (root_daily_challenges.cpp).
struct DailyChallengesOutputs {
    std::shared_ptr<Adapters::DailyChallenge::HarrowdeckDailyChallengesManager> Manager;
    std::shared_ptr<Adapters::DailyChallenge::HarrowdeckDailyChallengesAppStateSender> Sender;
    std::shared_ptr<Menus::IDailyGameSource> WinDaily;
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
};

// The deep-link receiver (root_deeplinks.cpp).
struct DeeplinksOutputs {
    std::shared_ptr<Adapters::Deeplinks::DeeplinkReceiver> Receiver;
};

// The app's own pieces every scene uses: the camera handle, the status bar, the way back to the
// menu and the about windows' links.
struct AppUiOutputs {
    std::shared_ptr<Core::CameraController> Camera;
    std::shared_ptr<Utils::UI::IUiUtilsAdapter> StatusBar;
    std::shared_ptr<Session::IMenuNavigator> Navigator;
    std::shared_ptr<Menus::AboutInfo> About;
};

struct InstallerOutputs {
    EventsOutputs Events;
    LiveOpsOutputs LiveOps;
    DailyChallengesOutputs Daily;
    TournamentsOutputs Tournaments;
    AwardsOutputs Awards;
    DeeplinksOutputs Deeplinks;
    AppUiOutputs Ui;
};

}  // namespace Harrowdeck::App
