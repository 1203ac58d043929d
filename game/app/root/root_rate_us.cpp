#include "game/app/root/root_rate_us.h"

#include <utility>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/assets/screen_template.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_atlas.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/win_screen_opener.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "game/core/deferred.h"
#include "game/save/data_provider_wrapper.h"
#include "sdk/core/project_context.h"
#include "sdk/core/q_debug.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/rateus/rate_us_data_wrapper.h"
#include "sdk/native/rateus/rate_us_logic_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/persistence/storage/local_storage.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/rateus/rate_us_controller.h"
#include "sdk/ui/rateus/rate_us_templates.h"
#include "sdk/ui/templates/window_components.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

namespace RateUs = Quillfern::RateUs;
using A = RateUs::RateUsAnalytics;
using Mode = RateUs::RateUsConfig::RateUsMode;

namespace {

// -1: no freeze (or crash) recorded, a zero span; else that many seconds.
RateUs::Interfaces::TimeSpan SpanOfSeconds(std::int64_t seconds) {
    if (seconds == -1) return RateUs::Interfaces::TimeSpan{0};
    return std::chrono::duration_cast<RateUs::Interfaces::TimeSpan>(std::chrono::seconds(seconds));
}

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
    Utils::Deferred::DoInSeconds(static_cast<float>(delayMs) / 1000.0f, [] {
        Engine::Android::AndroidJavaClass(RateUsHelperClass).CallStatic(ShowRateUsDialogMethod);
    });
}

bool NativeRateUsProviderAndroid::OpenAppInPlayStore() {
    Engine::Android::AndroidJavaClass(RateUsHelperClass).CallStatic(OpenAppInPlayStoreMethod, std::string(PackageId));
    return true;
}

// ---- prompt ---------------------------------------------------------------------

RatePrompt::RatePrompt(Setup setup)
    : _setup(std::move(setup)), _native(std::make_shared<NativeRateUsProviderAndroid>(_setup.Utils)) {}

RatePrompt::~RatePrompt() = default;

void RatePrompt::Initialize() {
    if (_logic) return;
    auto record = RateUs::RateUsDataWrapper::Create(*_setup.Storage, _setup.OpsSaveDirectory);
    _logic = std::make_shared<RateUs::RateUsLogicController>(_setup.Data, _setup.RemoteConfig, _native, _setup.Defaults,
                                                             record);
    // The record is read at start, so that a damaged one is reported with the other stores.
    (void)record->Data();
}

void RatePrompt::RegisterSuccess() {
    if (_logic) _logic->RegisterEvent(RateUs::RateEventType::Success);
}

bool RatePrompt::ShowRateDialog(const std::string& placement) {
    return ShowRateDialog(PlacementOf(placement));
}

bool RatePrompt::ShowRateDialog(Placement placement) {
    if (!_logic) return false;
    const auto response = _logic->NeedShowRateUs();
    if (response.Result) {
        ShowRateUs(response.Config, placement, A::Reason::planned);
    } else {
        SendFailedEvent(response.Config, placement);
    }
    _logic->ClearCachedResponse();
    return response.Result;
}

void RatePrompt::ShowRateUs(const Config& config, Placement placement, A::Reason reason) {
    if (reason == A::Reason::planned) _logic->RegisterEvent(RateUs::RateEventType::ShowingRateUs);
    A::SendDisplayEvent(_logic->SuccessCounter(), RateType(config.Mode), placement, reason);
    const auto index = _logic->ActualImpressionIndex();
    switch (config.Mode) {
        case Mode::Native:
            ShowStoreReview();
            break;
        case Mode::CustomRate:
            // The plain yes/no window is not among the packaged windows: the filtered one asks instead.
        case Mode::FilteredRate:
            OpenFilteredRateWindow(placement, config.NoButtonMode);
            break;
        case Mode::FilteredRateForFirstPlacement:
            if (index == 1) {
                OpenFilteredRateWindow(placement, config.NoButtonMode);
            } else {
                ShowStoreReview();
            }
            break;
        case Mode::FilteredRateFromSecondPlacement:
            if (index >= 2) {
                OpenFilteredRateWindow(placement, config.NoButtonMode);
            } else {
                ShowStoreReview();
            }
            break;
    }
}

A::Type RatePrompt::RateType(Mode mode) const {
    const auto index = _logic->ActualImpressionIndex();
    switch (mode) {
        case Mode::CustomRate:
            return A::Type::custom;
        case Mode::FilteredRate:
            return A::Type::filtred;
        case Mode::FilteredRateForFirstPlacement:
            return index == 0 ? A::Type::filtred : A::Type::standart;
        case Mode::FilteredRateFromSecondPlacement:
            return index >= 1 ? A::Type::filtred : A::Type::standart;
        default:
            return A::Type::standart;
    }
}

void RatePrompt::SendFailedEvent(const Config& config, Placement placement) {
    auto reasons = _logic->LastFailedReasons();
    if (reasons.empty()) reasons.push_back(A::RateFailedReason::no_internet);
    A::SendFailedEvent(_logic->SuccessCounter(), RateType(config.Mode), placement, reasons);
}

void RatePrompt::ShowStoreReview() {
    _native->ShowRateDialog(RateUs::RateUsController::ReviewDelayMs);
}

void RatePrompt::OpenFilteredRateWindow(Placement placement, Config::RateUsNoButtonMode noButtonMode) {
    auto* windows = _setup.Windows ? _setup.Windows() : nullptr;
    if (!windows) {
        Quillfern::Core::QDebug::LogWarning("[rate us] no windows manager to open the rate window on");
        return;
    }
    auto& controller = ControllerOn(*windows);
    // The prompt's windows speak the app's language, and mirror with it.
    RateUs::RateUsLocalization localization;
    localization.Controller = Quillfern::Localization::LocalizationControllerBase::Instance();
    std::shared_ptr<Quillfern::Core::ILocalizationListener> listener;
    if (Quillfern::Core::ProjectContext::TryGetInstance(listener)) localization.Listener = listener.get();
    controller.SetLocalization(localization);
    controller.SetStarSprites(StarSprites());
    RateUs::RateUsWindowSettings settings;
    settings.Placement = placement;
    settings.Localization = controller.Localization();
    settings.Controller = &controller;
    settings.SortingOrder = _setup.Defaults.CustomSortingOrder;
    settings.NoButtonMode = noButtonMode;
    settings.Stars = controller.StarSprites();
    windows->Open<RateUs::RateUsFilteredWindowController, RateUs::RateUsWindowSettings>(settings, true);
}

RateUs::RateUsController& RatePrompt::ControllerOn(Quillfern::UI::WindowsManager& windows) {
    // Windows managers come and go with their scenes: the answers' controller follows the one asked.
    if (!_controller || _controllerWindows.lock().get() != &windows) {
        _controller = std::make_unique<RateUs::RateUsController>(*_logic, *_native, windows, _setup.Support.get());
        _controllerWindows = windows.weak_from_this();
    }
    windows.AddUiSceneSettings(Templates());
    return *_controller;
}

const std::shared_ptr<Quillfern::UI::UiSceneSettings>& RatePrompt::Templates() {
    if (_templates) return _templates;
    static const bool registered = [] {
        Quillfern::UI::RegisterWindowComponents(Engine::Assets::ComponentRegistry::Shared());
        RateUs::RegisterRateUsComponents(Engine::Assets::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
    _templates = std::make_shared<Quillfern::UI::UiSceneSettings>();
    const Engine::Assets::TemplateStore store(_setup.TemplatesDir.string());
    for (const char* name : {"RateUsFiltered", "RateUsFeedback", "RateUsThanks"}) {
        auto made = store.InstantiateForScreen(name, _setup.TemplatesParent);
        if (!made.object) {
            Quillfern::Core::QDebug::LogError("[rate us] " + made.error);
            continue;
        }
        made.object->SetActive(false);
        if (auto view = made.object->GetComponent<Quillfern::UI::AbstractWindowView>())
            _templates->phone.Windows.push_back(view);
        _templateObjects.push_back(std::move(made.object));
    }
    return _templates;
}

const RateUs::RateUsStarSprites& RatePrompt::StarSprites() {
    if (_stars) return *_stars;
    _stars.emplace();
    if (_setup.ArtDir.empty()) return *_stars;
    const auto base = (_setup.ArtDir / "ui" / "ui").string();
    std::string error;
    auto atlas = Engine::SpriteAtlas::Load(base + ".png", base + ".json", error);
    if (!atlas) {
        Quillfern::Core::QDebug::LogError("[rate us] the stars' pictures cannot be read: " + error);
        return *_stars;
    }
    _stars->Filled = atlas->GetSprite("rate_star");
    _stars->Empty = atlas->GetSprite("rate_star_empty");
    if (!_stars->Filled || !_stars->Empty) {
        Quillfern::Core::QDebug::LogError("[rate us] " + base + ".json lacks \"rate_star\" or \"rate_star_empty\"");
        _stars.emplace();
    }
    return *_stars;
}

// ---- the root's steps -------------------------------------------------------------

namespace {

// Over a table the prompt opens on the win screen's windows, else on the windows the scene binds (the menu's).
Quillfern::UI::WindowsManager* CurrentWindows() {
    if (auto* scene = GameSceneContext::Current()) {
        auto opener = scene->GetGameObject().GetComponent<WinScreenOpener>();
        if (opener && opener->Window() && opener->Windows()) return opener->Windows();
    }
    return Quillfern::Core::ProjectContext::GetInstance<Quillfern::UI::WindowsManager>().get();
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
    setup.Windows = &CurrentWindows;
    _rateUs = std::make_shared<RatePrompt>(std::move(setup));
    BindNoted<Quillfern::RateUs::RateUsConfig>("RateUsConfig",
                                               std::make_shared<Quillfern::RateUs::RateUsConfig>(_rateUs->Defaults()));
    BindNoted<RatePrompt>("RateUsController", _rateUs);
    // The win screens count wins towards it and ask for its dialog.
    BindNoted<Menus::IRatePrompt>("IRatePrompt", _rateUs);
}

void ProjectContextHarrowdeck::InitRateUs() {
    _rateUs->Initialize();
    Note("init RateUsController");
}

}  // namespace Harrowdeck::App
