/*
 * The constructor takes over the host's services and then refuses to finish if one of them is
 * null. Each pointer is moved into its member first, and the checks run afterwards on the members,
 * in a fixed order that decides which name is reported. The callback and the flag are stored
 * unchecked.
 */
#include "sdk/liveops/core/host/live_ops_initialization_data.h"

#include <utility>

#include "sdk/core/exceptions.h"

namespace LiveOps {

namespace {
template <typename T>
void Require(const std::shared_ptr<T>& service, const char* name) {
    // The name travels in the exception, and the host tests compare it as text, so renaming one
    // changes observable behaviour.
    if (!service) throw Quillfern::Core::ArgumentNullException(name);
}
}  // namespace

LiveOpsInitializationData::LiveOpsInitializationData(
    std::shared_ptr<Quillfern::Native::IQuillAbProvider> abProvider,
    std::shared_ptr<ILiveOpsAppStateSender> appStateSender,
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
    std::shared_ptr<Quillfern::Json::IJsonProvider> jsonProvider,
    std::shared_ptr<Quillfern::Core::ILocalizationListener> localizationListener,
    std::shared_ptr<ILiveOpsProgressCollection> progressCollection, std::shared_ptr<ILiveOpsUiAdapter> uiAdapter,
    std::shared_ptr<Quillfern::UI::WindowsManager> windowsManager,
    std::shared_ptr<Quillfern::Backend::IWebRequestProvider> webRequestProvider,
    std::shared_ptr<Quillfern::Native::QuillUtils> quillUtils,
    std::shared_ptr<Quillfern::Native::IQuillAppController> appController, std::function<void()> initializedCallback,
    bool updateSavedConfig)
    : AbProvider(std::move(abProvider)),
      AppStateSender(std::move(appStateSender)),
      DataProvider(std::move(dataProvider)),
      QuillUtils(std::move(quillUtils)),
      JsonProvider(std::move(jsonProvider)),
      WebRequestProvider(std::move(webRequestProvider)),
      LocalizationListener(std::move(localizationListener)),
      ProgressCollection(std::move(progressCollection)),
      UiAdapter(std::move(uiAdapter)),
      WindowsManager(std::move(windowsManager)),
      AppController(std::move(appController)),
      InitializedCallback(std::move(initializedCallback)),
      UpdateSavedConfig(updateSavedConfig) {
    // The parameters are empty by now because the initializers moved from them; testing a
    // parameter here would reject a valid service. If a check throws, the members already built
    // are destroyed and their shared references released.
    Require(AbProvider, "quillAbProvider");
    Require(AppStateSender, "appStateSender");
    Require(DataProvider, "dataProvider");
    Require(QuillUtils, "quillUtils");
    Require(JsonProvider, "jsonProvider");
    Require(LocalizationListener, "localizationListener");
    Require(ProgressCollection, "progressCollection");
    Require(UiAdapter, "uiAdapter");
    Require(WebRequestProvider, "webRequestProvider");
    Require(AppController, "appController");
    // Checked last although it is the eighth parameter, so it is named only when everything else
    // is present.
    Require(WindowsManager, "windowsManager");
}

}  // namespace LiveOps
