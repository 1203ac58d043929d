/*
 * Carries the host's services, one flag and an optional callback into the module's root as a
 * single value. The constructor stores what it is given and checks nothing, so a null in a
 * required place goes unnoticed here. Members without a constructor parameter are assigned
 * afterwards, before the struct is moved into Initialize.
 */
#pragma once
// DailyChallengeInitializationData: what the host hands the module's root at
// Initialize, in the constructor's order. The host's services are declared
// only; the host passes its own objects.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "sdk/dailychallenge/core/daily_challenge_settings.h"
#include "sdk/dailychallenge/resources/daily_challenge_local_content.h"
#include "sdk/dailychallenge/root/daily_challenge_host_interfaces.h"

namespace Quillfern::SoundEngine {
// A shared_ptr can be held, copied and released with its type only declared, so these declarations
// are enough here. Code that calls through one of the pointers has to include the full header.
class ISoundEngineSettings;
}
namespace Quillfern::UI {
class TabBarController;
}
namespace Quillfern::Localization {
class LocalizationControllerBase;
class RichTextFontsControllerBase;
}  // namespace Quillfern::Localization
namespace Quillfern::Json {
class IJsonProvider;
}
namespace Quillfern::Native {
class IQuillAppController;
class IQuillAbController;
}  // namespace Quillfern::Native
namespace Quillfern::Awards {
class AwardsManager;
}
namespace Quillfern::Network {
class QNetwork;
}

namespace Quillfern::DailyChallenge {

struct DailyChallengeInitializationData {
    // Parameters are taken by value and moved on: a caller that passes a named pointer goes on
    // sharing the object, one that moves it gives up its share. Mixing up two different service
    // types usually fails to compile, but a nullptr fits any pointer position, so a row of them
    // has to be counted with care. Only the last two arguments may be left out.
    DailyChallengeInitializationData(
        std::shared_ptr<DailyChallengeSettings> settings, std::shared_ptr<SoundEngine::ISoundEngineSettings> sounds,
        std::shared_ptr<UI::TabBarController> tabBarTemplate,
        std::shared_ptr<IDailyChallengeAppStateSender> appStateSender,
        std::shared_ptr<Localization::LocalizationControllerBase> localizationController,
        std::shared_ptr<Localization::RichTextFontsControllerBase> fontsController,
        std::shared_ptr<IDailyChallengeNotificationAdapter> notificationAdapter,
        std::shared_ptr<Json::IJsonProvider> jsonProvider, std::shared_ptr<Native::IQuillAppController> appController,
        std::shared_ptr<Native::IQuillAbController> abController, std::shared_ptr<Awards::AwardsManager> awardsManager,
        std::shared_ptr<Network::QNetwork> network, bool enabledAutorotation,
        std::shared_ptr<IDailyChallengeAdapterUi> adapterUi,
        std::shared_ptr<IDailyChallengeLevelPreviewProvider> levelPreviewProvider = nullptr,
        std::function<void()> initializedCallback = nullptr)
        : Settings(std::move(settings)),
          SoundSettings(std::move(sounds)),
          TabBarTemplate(std::move(tabBarTemplate)),
          AppStateSender(std::move(appStateSender)),
          LocalizationController(std::move(localizationController)),
          FontsController(std::move(fontsController)),
          NotificationAdapter(std::move(notificationAdapter)),
          JsonProvider(std::move(jsonProvider)),
          QuillAppController(std::move(appController)),
          QuillAbController(std::move(abController)),
          AwardsManager(std::move(awardsManager)),
          Network(std::move(network)),
          EnabledAutorotation(enabledAutorotation),
          AdapterUi(std::move(adapterUi)),
          LevelPreviewProvider(std::move(levelPreviewProvider)),
          InitializedCallback(std::move(initializedCallback)) {}

    std::shared_ptr<DailyChallengeSettings> Settings;
    std::shared_ptr<SoundEngine::ISoundEngineSettings> SoundSettings;
    // The host's bar may be destroyed with the scene it was made in. After Initialize the root's
    // stored data therefore holds a bar that survives scene loads, and it is inactive.
    std::shared_ptr<UI::TabBarController> TabBarTemplate;
    std::shared_ptr<IDailyChallengeAppStateSender> AppStateSender;  // required
    std::shared_ptr<Localization::LocalizationControllerBase> LocalizationController;
    std::shared_ptr<Localization::RichTextFontsControllerBase> FontsController;
    std::shared_ptr<IDailyChallengeNotificationAdapter> NotificationAdapter;  // required
    std::shared_ptr<Json::IJsonProvider> JsonProvider;
    std::shared_ptr<Native::IQuillAppController> QuillAppController;
    std::shared_ptr<Native::IQuillAbController> QuillAbController;
    std::shared_ptr<Awards::AwardsManager> AwardsManager;
    // May be null: the module then runs without a resource manager and downloads nothing.
    std::shared_ptr<Network::QNetwork> Network;
    bool EnabledAutorotation = false;
    std::shared_ptr<IDailyChallengeAdapterUi> AdapterUi;                        // required
    std::shared_ptr<IDailyChallengeLevelPreviewProvider> LevelPreviewProvider;  // optional
    // Runs once, inside Initialize, when the root already reports itself initialized and the
    // calendar is built, so it may query the root.
    std::function<void()> InitializedCallback;                                  // optional
    // The content that ships with the app (optional) and the app version
    // sent with the content requests.
    std::shared_ptr<const DailyChallengeLocalContentSettings> LocalContent;
    // Neither this nor LocalContent has a constructor parameter. Unless the host assigns them,
    // this string stays empty and that pointer null.
    std::string AppVersion;
};

}  // namespace Quillfern::DailyChallenge
