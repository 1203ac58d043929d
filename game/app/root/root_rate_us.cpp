/*
 * Connects the rate-us prompt to the app's services, windows and platform. BindRateUs fills a
 * setup from the context and publishes the prompt in the container; InitRateUs comes later and
 * relies on the prompt that BindRateUs made. A request to show the dialog goes to the controller,
 * which asks WindowsAdapter for a windows manager, and CurrentWindows then finds the one in use
 * and gives it the templates. The platform's own dialog and the store page are reached through
 * static calls on a Java helper class.
 */
#include "game/app/root/root_rate_us.h"

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/assets/screen_template.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_atlas.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_network.h"
#include "game/app/root/root_windows.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "game/core/deferred.h"
#include "game/save/data_provider_wrapper.h"
#include "sdk/core/q_debug.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/rateus/rate_us_data_wrapper.h"
#include "sdk/native/rateus/rate_us_logic_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/persistence/storage/local_storage.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/packaged_settings.h"
#include "sdk/ui/rateus/rate_us_controller.h"
#include "sdk/ui/rateus/rate_us_fonts_controller.h"
#include "sdk/ui/rateus/rate_us_templates.h"
#include "sdk/ui/templates/window_components.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

namespace RateUs = Quillfern::RateUs;
using A = RateUs::RateUsAnalytics;

namespace {

// -1: no freeze (or crash) recorded, a zero span; else that many seconds.
RateUs::Interfaces::TimeSpan SpanOfSeconds(std::int64_t seconds) {
    // Without this case the marker would turn into a real span of minus one second.
    if (seconds == -1) return RateUs::Interfaces::TimeSpan{0};
    return std::chrono::duration_cast<RateUs::Interfaces::TimeSpan>(std::chrono::seconds(seconds));
}

// The match is exact and case-sensitive. Any other text, the empty one included, counts as core:
// "dc" gives dc, but "DC" gives core.
A::Placement PlacementOf(const std::string& text) {
    if (text == "dc") return A::Placement::dc;
    if (text == "liveops") return A::Placement::liveops;
    return A::Placement::core;
}

}  // namespace

// ---- native provider ------------------------------------------------------------

RateUs::Interfaces::TimeSpan NativeRateUsProviderAndroid::GetLastAnrDateTime() {
    return SpanOfSeconds(_utils->SecondsFromLastAnr());
}

RateUs::Interfaces::TimeSpan NativeRateUsProviderAndroid::GetLastCrashDateTime() {
    return SpanOfSeconds(_utils->SecondsFromLastCrash());
}

void NativeRateUsProviderAndroid::ShowRateDialog(std::int32_t delayMs) {
    // The cast comes before the division to keep fractions: 1500 ms waits 1.5 seconds, where
    // whole-number division would give 1. The lambda captures nothing, so it does not depend on
    // this provider still being there when it runs.
    Utils::Deferred::DoInSeconds(static_cast<float>(delayMs) / 1000.0f, [] {
        Engine::Android::AndroidJavaClass(RateUsHelperClass).CallStatic(ShowRateUsDialogMethod);
    });
}

// True says that the call was made, not that the store opened, as no result is read back from
// Java.
bool NativeRateUsProviderAndroid::OpenAppInPlayStore() {
    Engine::Android::AndroidJavaClass(RateUsHelperClass).CallStatic(OpenAppInPlayStoreMethod, std::string(PackageId));
    return true;
}

// ---- prompt ---------------------------------------------------------------------

// The prompt's windows open on the windows manager the player sees, given the prompt's templates first.
class RatePrompt::WindowsAdapter final : public RateUs::IRateUsUiAdapter {
public:
    // Keeps the prompt, not a manager, so each request finds the windows in use at that moment,
    // even after a scene change.
    explicit WindowsAdapter(RatePrompt& prompt) : _prompt(prompt) {}
    Quillfern::UI::WindowsManager* WindowsManager() override { return _prompt.CurrentWindows(); }

private:
    RatePrompt& _prompt;
};

RatePrompt::RatePrompt(Setup setup)
    : _setup(std::move(setup)), _native(std::make_shared<NativeRateUsProviderAndroid>(_setup.Utils)) {
    // Made before the controller, which takes the same record. Initialize later reads it through
    // _record, so both work on one object.
    _record = RateUs::RateUsDataWrapper::Create(*_setup.Storage, _setup.OpsSaveDirectory);
    _controller = std::make_unique<RateUs::RateUsController>(_setup.Defaults, std::make_shared<WindowsAdapter>(*this),
                                                             _setup.Data, _setup.RemoteConfig, _native, _setup.Support,
                                                             _record, _setup.Localization);
}

RatePrompt::~RatePrompt() = default;

void RatePrompt::Initialize() {
    // A repeated call stops here, so the star pictures are not loaded again.
    if (_controller->IsInitialized()) return;
    _controller->Initialize();
    _controller->SetStarSprites(LoadStarSprites());
    // The record is read at start, so that a damaged one is reported with the other stores.
    (void)_record->Data();
}

bool RatePrompt::IsInitialized() const {
    return _controller->IsInitialized();
}

RateUs::RateUsLogicController* RatePrompt::Logic() const {
    return _controller->Controller();
}

void RatePrompt::RegisterSuccess() {
    // When there is no logic controller yet, the win is dropped; it is not kept for later.
    if (auto* logic = Logic()) logic->RegisterEvent(RateUs::RateEventType::Success);
}

bool RatePrompt::ShowRateDialog(const std::string& placement) {
    return ShowRateDialog(PlacementOf(placement));
}

bool RatePrompt::ShowRateDialog(Placement placement) {
    return _controller->ShowRateDialog(placement);
}

Quillfern::UI::WindowsManager* RatePrompt::CurrentWindows() {
    // An unset Windows function and a null manager both end in null, and then no templates are
    // built. Otherwise the same cached settings are added on every call, because the manager may
    // differ from the last one.
    auto* windows = _setup.Windows ? _setup.Windows() : nullptr;
    if (windows) windows->AddUiSceneSettings(Templates());
    return windows;
}

// Builds the templates on first use and keeps them. _templates is set before the loop, so a
// template that failed to load is logged once and not tried again; the others still serve.
const std::shared_ptr<Quillfern::UI::UiSceneSettings>& RatePrompt::Templates() {
    if (_templates) return _templates;
    // A function-local static runs its initialiser once per process, so a second prompt does not
    // register the components again. This has to precede InstantiateForScreen, which builds
    // objects out of registered components.
    static const bool registered = [] {
        Quillfern::UI::RegisterWindowComponents(Engine::Assets::ComponentRegistry::Shared());
        RateUs::RegisterRateUsComponents(Engine::Assets::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
    _templates = std::make_shared<Quillfern::UI::UiSceneSettings>();
    const Engine::Assets::TemplateStore store(_setup.TemplatesDir.string());
    for (const char* name : {"RateUs", "RateUsFiltered", "RateUsFeedback", "RateUsThanks"}) {
        auto made = store.InstantiateForScreen(name, _setup.TemplatesParent);
        if (!made.object) {
            Quillfern::Core::QDebug::LogError("[rate us] " + made.error);
            continue;
        }
        // The template is only a pattern for windows, so it must not show on the screen itself.
        made.object->SetActive(false);
        if (auto view = made.object->GetComponent<Quillfern::UI::AbstractWindowView>())
            _templates->phone.Windows.push_back(view);
        // Moved last, since made.object is null afterwards and the view is looked up through it.
        // The list keeps the objects alive for the views in _templates.
        _templateObjects.push_back(std::move(made.object));
    }
    return _templates;
}

// Gives both pictures or neither. An empty ArtDir yields none without a log line; an unreadable
// atlas or a missing sprite is logged.
RateUs::RateUsStarSprites RatePrompt::LoadStarSprites() const {
    RateUs::RateUsStarSprites stars;
    if (_setup.ArtDir.empty()) return stars;
    const auto base = (_setup.ArtDir / "ui" / "ui").string();
    std::string error;
    // The picture and its sprite table share one base path: ArtDir/ui/ui.png and
    // ArtDir/ui/ui.json.
    auto atlas = Engine::SpriteAtlas::Load(base + ".png", base + ".json", error);
    if (!atlas) {
        Quillfern::Core::QDebug::LogError("[rate us] the stars' pictures cannot be read: " + error);
        return stars;
    }
    stars.Filled = atlas->GetSprite("rate_star");
    stars.Empty = atlas->GetSprite("rate_star_empty");
    if (!stars.Filled || !stars.Empty) {
        Quillfern::Core::QDebug::LogError("[rate us] " + base + ".json lacks \"rate_star\" or \"rate_star_empty\"");
        // Returns a fresh pair instead of stars, which may hold one of the two sprites by now.
        return {};
    }
    return stars;
}

// ---- the root's steps -------------------------------------------------------------

namespace {

// The prompt's font sets; none (the app's fonts then serve the prompt) when the file is missing or damaged.
std::shared_ptr<RateUs::RateUsFontsSettings> LoadRateUsFontsSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // This text stands when the file does not open; once it does, FromJson receives the same
    // string for its own message.
    std::string error = "cannot be opened";
    std::shared_ptr<RateUs::RateUsFontsSettings> settings;
    if (in) {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        settings = RateUs::RateUsFontsSettings::FromJson(text, error);
    }
    if (!settings) Quillfern::Core::QDebug::LogError("[rate us] " + file.string() + ": " + error);
    return settings;
}

// Over a table the prompt opens on the win screen's windows, else on the scene's (the menu's).
Quillfern::UI::WindowsManager* CurrentWindows() {
    if (auto* windows = ShownWinScreenWindows()) return windows;
    return SceneWindows();
}

}  // namespace

void ProjectContextHarrowdeck::BindRateUs() {
    RatePrompt::Setup setup;
    setup.Data = _dataProvider;
    setup.RemoteConfig = _config;
    setup.Utils = _utils;
    setup.Support = _zendesk;
    setup.Storage = _localStorage;
    // The prompt's record lies in the app's data folder, not the platform's, when the app is given one.
    if (!_settings.PersistentDataPath.empty())
        setup.OpsSaveDirectory = (std::filesystem::path(_settings.PersistentDataPath) / "save/ops").string();
    setup.TemplatesDir = _settings.TemplatesDir;
    setup.ArtDir = _settings.ArtDir;
    setup.TemplatesParent = &GetGameObject().GetTransform();
    // Passed as a function, not called here: the windows are looked up each time the prompt needs
    // them.
    setup.Windows = &CurrentWindows;
    // Content() is read now, so it is null unless InitContent ran before this step.
    if (_network) setup.Localization.Content = _network->Content();
    setup.Localization.LanguageDetector = _languageDetector;
    setup.Localization.CultureInfo =
        Quillfern::Localization::PackagedSettings::LoadCultureInfoConfig(_settings.LocalizationDir / "culture.json");
    setup.Localization.FontsSettings = LoadRateUsFontsSettings(_settings.TemplatesDir / "RateUsFontsSettings.json");
    _rateUs = std::make_shared<RatePrompt>(std::move(setup));
    // The container gets a new config object built from the prompt's defaults, not the prompt's
    // own.
    BindNoted<Quillfern::RateUs::RateUsConfig>("RateUsConfig",
                                               std::make_shared<Quillfern::RateUs::RateUsConfig>(_rateUs->Defaults()));
    // Both bindings hold the same prompt, so wins counted through the interface reach the
    // controller that shows the dialog.
    BindNoted<RatePrompt>("RateUsController", _rateUs);
    // The win screens count wins towards it and ask for its dialog.
    BindNoted<Menus::IRatePrompt>("IRatePrompt", _rateUs);
}

void ProjectContextHarrowdeck::InitRateUs() {
    _rateUs->Initialize();
    Note("init RateUsController");
}

}  // namespace Harrowdeck::App
