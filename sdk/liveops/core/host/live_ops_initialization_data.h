#pragma once
// LiveOpsInitializationData: what the host hands the live-ops controller at
// Initialize. The constructor checks the services in this order and throws
// Core::ArgumentNullException naming the first missing one: "quillAbProvider",
// "appStateSender", "dataProvider", "quillUtils", "jsonProvider",
// "localizationListener", "progressCollection", "uiAdapter",
// "webRequestProvider", "appController", "windowsManager". The initialized
// callback may be empty; AppId is set afterwards.

#include <functional>
#include <memory>

namespace Quillfern::Native {
class IQuillAbProvider;
class IQuillAppController;
class QuillUtils;
}  // namespace Quillfern::Native
namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace Quillfern::Json {
class IJsonProvider;
}
namespace Quillfern::Backend {
class IWebRequestProvider;
}
namespace Quillfern::Core {
class ILocalizationListener;
}
namespace Quillfern::UI {
class WindowsManager;
}

namespace LiveOps {

class ILiveOpsAppStateSender;
class ILiveOpsProgressCollection;
class ILiveOpsUiAdapter;

class LiveOpsInitializationData {
public:
    LiveOpsInitializationData(std::shared_ptr<Quillfern::Native::IQuillAbProvider> abProvider,
                              std::shared_ptr<ILiveOpsAppStateSender> appStateSender,
                              std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
                              std::shared_ptr<Quillfern::Json::IJsonProvider> jsonProvider,
                              std::shared_ptr<Quillfern::Core::ILocalizationListener> localizationListener,
                              std::shared_ptr<ILiveOpsProgressCollection> progressCollection,
                              std::shared_ptr<ILiveOpsUiAdapter> uiAdapter,
                              std::shared_ptr<Quillfern::UI::WindowsManager> windowsManager,
                              std::shared_ptr<Quillfern::Backend::IWebRequestProvider> webRequestProvider,
                              std::shared_ptr<Quillfern::Native::QuillUtils> quillUtils,
                              std::shared_ptr<Quillfern::Native::IQuillAppController> appController,
                              std::function<void()> initializedCallback, bool updateSavedConfig);

    // The A/B group of "ab_liveops_event", sent with configuration requests.
    std::shared_ptr<Quillfern::Native::IQuillAbProvider> AbProvider;
    std::shared_ptr<ILiveOpsAppStateSender> AppStateSender;
    // Configuration, common progress, analytics states, resource data.
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> DataProvider;
    // Free disk space for the download analytics.
    std::shared_ptr<Quillfern::Native::QuillUtils> QuillUtils;
    std::shared_ptr<Quillfern::Json::IJsonProvider> JsonProvider;
    std::shared_ptr<Quillfern::Backend::IWebRequestProvider> WebRequestProvider;
    // Handed to the window templates of each event.
    std::shared_ptr<Quillfern::Core::ILocalizationListener> LocalizationListener;
    std::shared_ptr<ILiveOpsProgressCollection> ProgressCollection;
    std::shared_ptr<ILiveOpsUiAdapter> UiAdapter;
    // Where the module opens all its windows.
    std::shared_ptr<Quillfern::UI::WindowsManager> WindowsManager;
    std::shared_ptr<Quillfern::Native::IQuillAppController> AppController;
    // Run once, when the module first hands a configuration to selection.
    std::function<void()> InitializedCallback;
    // Clear the saved configuration at start.
    bool UpdateSavedConfig = false;
    // Above 0: replaces the app id of the module settings.
    int AppId = 0;
};

}  // namespace LiveOps
