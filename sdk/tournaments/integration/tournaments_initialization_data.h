#pragma once
// TournamentsInitializationData: everything the host hands the tournaments
// module, built once and kept by the root as its Data.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::Native {
class IConfigController;
class IQuillAbController;
class IQuillAppController;
class IQuillZendesk;
}  // namespace Quillfern::Native
namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace Quillfern::LocalData {
class LocalStorage;
}
namespace Quillfern::Backend {
class IWebRequestProvider;
}
namespace Quillfern::VEXA {
class ResourcesProvider;
}

namespace Quillfern::Tournaments {

class ITournamentsAppStateSender;
class ITournamentsUiAdapter;
class ITournamentsSoundsAdapter;
class ITournamentsAwards;
class IPlayerAvatarController;
class ITournamentsMedalArt;
// The progress record of older module versions, converted by the migrations.
struct TournamentsEventProgress;

// Gives the progress an older module version saved for a tournament uuid,
// or null.
using GetLegacyProgress = std::function<std::shared_ptr<TournamentsEventProgress>(const std::string& uuid)>;

class TournamentsInitializationData {
public:
    // Checks the required services in this order: "appStateSender",
    // "uiAdapter", "abController", "soundsAdapter", "dataProvider",
    // "localStorage", "requestsProvider", "resourcesProvider",
    // "awardsManager", "appController", "configController", "zendesk"; the
    // first one missing throws Core::ArgumentNullException naming it. The
    // optional services are stored as given.
    TournamentsInitializationData(std::shared_ptr<ITournamentsAppStateSender> appStateSender,
                                  std::shared_ptr<ITournamentsUiAdapter> uiAdapter,
                                  std::shared_ptr<ITournamentsSoundsAdapter> soundsAdapter,
                                  std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                  std::shared_ptr<LocalData::LocalStorage> localStorage,
                                  std::shared_ptr<Backend::IWebRequestProvider> requestsProvider,
                                  bool enabledAutorotation, std::shared_ptr<Native::IQuillAbController> abController,
                                  std::shared_ptr<VEXA::ResourcesProvider> resourcesProvider,
                                  std::shared_ptr<ITournamentsAwards> awardsManager,
                                  std::shared_ptr<Native::IQuillAppController> appController,
                                  std::shared_ptr<Native::IConfigController> configController,
                                  std::shared_ptr<Native::IQuillZendesk> zendesk,
                                  std::shared_ptr<IPlayerAvatarController> playerAvatarController = nullptr,
                                  GetLegacyProgress legacyProgressGetter = nullptr,
                                  std::optional<Ui::Widgets::QuillWidgetSetup> widgetSetup = std::nullopt,
                                  bool isNeedRoundBanner = false, std::string bannerType = {});

    std::shared_ptr<ITournamentsAppStateSender> AppStateSender;
    std::shared_ptr<Native::IQuillAbController> AbController;
    std::shared_ptr<ITournamentsUiAdapter> UiAdapter;
    std::shared_ptr<ITournamentsSoundsAdapter> SoundsAdapter;
    std::shared_ptr<Native::IQuillZendesk> Zendesk;
    std::shared_ptr<DataManagement::IDataProvider> DataProvider;
    std::shared_ptr<LocalData::LocalStorage> LocalStorage;
    std::shared_ptr<Backend::IWebRequestProvider> RequestsProvider;
    std::shared_ptr<VEXA::ResourcesProvider> ResourcesProvider;
    std::shared_ptr<ITournamentsAwards> AwardsManager;
    std::shared_ptr<Native::IQuillAppController> AppController;
    std::shared_ptr<Native::IConfigController> ConfigController;
    std::shared_ptr<IPlayerAvatarController> PlayerAvatarController;  // may be null
    GetLegacyProgress LegacyProgressGetter;                           // may be empty
    // The host's medal art (the awards subsystem's sprites); may be null.
    std::shared_ptr<ITournamentsMedalArt> MedalArt;
    // The app's version for the request headers; may be empty.
    std::function<std::string()> AppVersion;
    // Which win-screen widget a game mode gets; none gives no widget.
    std::optional<Ui::Widgets::QuillWidgetSetup> WidgetSetup;
    // The leaderboards screen and the widget lock the orientation while they
    // animate.
    bool EnabledAutorotation = false;
    // The round banner template when no banner type is given.
    bool IsNeedRoundBanner = false;
    // When not empty, the banner comes from the bundle's entry of this type.
    std::string BannerType;
};

}  // namespace Quillfern::Tournaments
