#pragma once
// AwardsManagerSetup: the collaborators the host lends the awards module,
// kept by the manager from Init for the life of the app.

#include <memory>
#include <string>
#include <utility>

#include "sdk/awards/core/settings/awards_services.h"

namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace Quillfern::Json {
class IJsonProvider;
}
namespace Quillfern::Native {
class IQuillAppController;
class IQuillAbController;
}  // namespace Quillfern::Native
namespace Quillfern::Network {
class QNetwork;
}
namespace Quillfern::Localization {
class LocalizationControllerBase;
}

namespace Quillfern::Awards {

class IAwardsAdapterSounds;
class IAwardsAdapterChallenges;

struct AwardsManagerSetup {
    AwardsManagerSetup() = default;
    AwardsManagerSetup(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                       std::shared_ptr<Json::IJsonProvider> jsonProvider,
                       std::shared_ptr<Native::IQuillAppController> appController,
                       std::shared_ptr<IAwardsAdapterSounds> sounds, std::shared_ptr<Network::QNetwork> network,
                       std::shared_ptr<Localization::LocalizationControllerBase> localization,
                       std::shared_ptr<Native::IQuillAbController> abController,
                       std::shared_ptr<IAwardsAdapterChallenges> challenges)
        : DataProvider(std::move(dataProvider)),
          JsonProvider(std::move(jsonProvider)),
          QuillAppController(std::move(appController)),
          AwardsAdapterSounds(std::move(sounds)),
          AdapterChallenges(std::move(challenges)),
          Network(std::move(network)),
          LocalizationController(std::move(localization)),
          AbController(std::move(abController)) {}

    // The module's key/value store.
    std::shared_ptr<DataManagement::IDataProvider> DataProvider;
    // JSON dumps for debug logging only.
    std::shared_ptr<Json::IJsonProvider> JsonProvider;
    // Ids for the request headers and the sync's start condition.
    std::shared_ptr<Native::IQuillAppController> QuillAppController;
    std::shared_ptr<IAwardsAdapterSounds> AwardsAdapterSounds;
    std::shared_ptr<IAwardsAdapterChallenges> AdapterChallenges;
    // The request queue.
    std::shared_ptr<Network::QNetwork> Network;
    // Texts and the catalog's language.
    std::shared_ptr<Localization::LocalizationControllerBase> LocalizationController;
    // The A/B groups sent with the catalog request.
    std::shared_ptr<Native::IQuillAbController> AbController;
    // The addresses of the awards and user-profile services (the local
    // stand-in server's by default), and the app version of the requests'
    // user agent. Set after construction.
    AwardsServicesSettings Services;
    std::string AppVersion;
};

}  // namespace Quillfern::Awards
