/*
 * Fills the record of host services and refuses to finish while a required one is missing, so code
 * that receives the record can rely on those pointers being set at construction.
 */
#include "sdk/tournaments/integration/tournaments_initialization_data.h"

#include <utility>

#include "sdk/core/exceptions.h"

namespace Quillfern::Tournaments {

namespace {
// Tests only the pointer, which works for types that are merely declared; this is why the
// services' own headers are not needed here.
template <typename T>
void Require(const std::shared_ptr<T>& service, const char* name) {
    if (!service) throw Core::ArgumentNullException(name);
}
}  // namespace

// Takes the arguments by value and moves them in, so the record shares ownership with the host.
// MedalArt and AppVersion are not parameters; they start empty and are assigned afterwards.
TournamentsInitializationData::TournamentsInitializationData(
    std::shared_ptr<ITournamentsAppStateSender> appStateSender, std::shared_ptr<ITournamentsUiAdapter> uiAdapter,
    std::shared_ptr<ITournamentsSoundsAdapter> soundsAdapter,
    std::shared_ptr<DataManagement::IDataProvider> dataProvider, std::shared_ptr<LocalData::LocalStorage> localStorage,
    std::shared_ptr<Backend::IWebRequestProvider> requestsProvider, bool enabledAutorotation,
    std::shared_ptr<Native::IQuillAbController> abController,
    std::shared_ptr<VEXA::ResourcesProvider> resourcesProvider, std::shared_ptr<ITournamentsAwards> awardsManager,
    std::shared_ptr<Native::IQuillAppController> appController,
    std::shared_ptr<Native::IConfigController> configController, std::shared_ptr<Native::IQuillZendesk> zendesk,
    std::shared_ptr<IPlayerAvatarController> playerAvatarController, GetLegacyProgress legacyProgressGetter,
    std::optional<Ui::Widgets::QuillWidgetSetup> widgetSetup, bool isNeedRoundBanner, std::string bannerType)
    : AppStateSender(std::move(appStateSender)),
      AbController(std::move(abController)),
      UiAdapter(std::move(uiAdapter)),
      SoundsAdapter(std::move(soundsAdapter)),
      Zendesk(std::move(zendesk)),
      DataProvider(std::move(dataProvider)),
      LocalStorage(std::move(localStorage)),
      RequestsProvider(std::move(requestsProvider)),
      ResourcesProvider(std::move(resourcesProvider)),
      AwardsManager(std::move(awardsManager)),
      AppController(std::move(appController)),
      ConfigController(std::move(configController)),
      PlayerAvatarController(std::move(playerAvatarController)),
      LegacyProgressGetter(std::move(legacyProgressGetter)),
      WidgetSetup(std::move(widgetSetup)),
      EnabledAutorotation(enabledAutorotation),
      IsNeedRoundBanner(isNeedRoundBanner),
      BannerType(std::move(bannerType)) {
    // Checks the members, because the parameters have been moved from and are already null. Only
    // the first gap is reported: with uiAdapter and zendesk both null the exception names
    // "uiAdapter". A throw here releases the members already stored.
    Require(AppStateSender, "appStateSender");
    Require(UiAdapter, "uiAdapter");
    Require(AbController, "abController");
    Require(SoundsAdapter, "soundsAdapter");
    Require(DataProvider, "dataProvider");
    Require(LocalStorage, "localStorage");
    Require(RequestsProvider, "requestsProvider");
    Require(ResourcesProvider, "resourcesProvider");
    Require(AwardsManager, "awardsManager");
    Require(AppController, "appController");
    Require(ConfigController, "configController");
    Require(Zendesk, "zendesk");
}

}  // namespace Quillfern::Tournaments
