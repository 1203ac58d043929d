#pragma once
// MenuFeatureServices: what the main menu's carousel banners and its level
// sheets take of the live features: each feature's banner view, the events'
// banner host, the store of the banners already shown, the calendar's
// windows and the live-ops level's state. The menu scene fills it from its
// own services and the views it makes, and hands it down on its windows
// manager's object (HandDown); a banner or sheet reads it with HandedDown.
// A view left null is a feature whose banner never shows.

#include <memory>

#include "game/menus/carousel/event_banner_host.h"

namespace Quillfern::DataManagement {
class IDataProvider;
}

namespace Harrowdeck::Menus {

class IDailyChallengeBannerView;
class IDailyChallengeWindows;
class ILiveOpsBannerView;
class ILiveOpsSheetSource;
class ITournamentsBannerView;

struct MenuFeatureServices {
    std::shared_ptr<IDailyChallengeBannerView> DailyBanner;
    std::shared_ptr<ILiveOpsBannerView> LiveOpsBanner;
    std::shared_ptr<ITournamentsBannerView> TournamentsBanner;
    std::shared_ptr<IEventsBannersHost> EventsBanners;
    // Where the ids of the banners already shown are kept.
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> ShownBanners;
    // The calendar's windows manager, for a daily sheet opened over the calendar.
    std::shared_ptr<IDailyChallengeWindows> DailyWindows;
    std::shared_ptr<ILiveOpsSheetSource> LiveOpsSheet;
};

}  // namespace Harrowdeck::Menus
