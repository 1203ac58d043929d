/*
 * Builds the tournament module's windows side in two steps and takes it down in an order its cross
 * references can bear. CreateResources comes first and makes the texts and the bundle loader;
 * CreateUi needs that loader and adds the module side, the hosts, the screens and the controller.
 * Each step writes raw pointers into the shared context, through which the hosts see what is
 * there. AddWindows is separate: it can run for any number of windows managers and keeps a set of
 * templates for each living one.
 */
#include "game/adapters/tournaments/tournaments_ui_parts.h"

#include <algorithm>
#include <utility>

#include "engine/assets/component_registry.h"
#include "game/adapters/tournaments/tournaments_banner_host.h"
#include "game/adapters/tournaments/tournaments_calibration_host.h"
#include "game/adapters/tournaments/tournaments_leaderboards_host.h"
#include "game/adapters/tournaments/tournaments_screens.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/i_tournaments_ui_adapter.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/banner/banner_templates.h"
#include "sdk/tournaments/ui/bundles/tournaments_resource_loader.h"
#include "sdk/tournaments/ui/calibration/calibration_templates.h"
#include "sdk/tournaments/ui/finished/finished_templates.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_templates.h"
#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_module.h"
#include "sdk/tournaments/ui/tutorial/tournaments_tutorial_pop_up_vc.h"
#include "sdk/tournaments/ui/tutorial/tutorial_templates.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::Tournaments {

namespace QT = Quillfern::Tournaments;

namespace {

// The app's text of `key` for the templates' own labels.
std::string AppText(const char* key) {
    // Before the app's localization exists the label is empty rather than an error. Templates
    // built at that point keep the empty label, since the text is copied in.
    auto* language = Quillfern::Localization::LocalizationControllerBase::Instance();
    return language ? language->GetValueByKey(key) : std::string();
}

}  // namespace

TournamentsUiParts::TournamentsUiParts() = default;

TournamentsUiParts::~TournamentsUiParts() {
    // The controller's handlers reach the hosts and the module side.
    _ui.reset();
    // The hosts were given this same context, so clearing it here, while the objects it points to
    // still exist, keeps them from reaching the members destroyed after this body. The context
    // itself is shared and is not freed while a host holds it.
    _context->Root = nullptr;
    _context->Ui = nullptr;
    _context->Module = nullptr;
    _context->Texts = nullptr;
    _context->Resources = nullptr;
    // A window or banner of a scene that closes after the module may still
    // hold a host: the hosts stay (answering nothing) until the process ends.
    static std::vector<std::shared_ptr<void>> retired;
    // Moving the hosts out keeps them past this object, including for _screens, which was built on
    // references to them and is destroyed only after this body. If CreateUi never ran, these are
    // just empty pointers.
    retired.push_back(std::move(_leaderboardsHost));
    retired.push_back(std::move(_calibrationHost));
    retired.push_back(std::move(_bannerHost));
}

// First step for the root. The returned loader stays owned by the parts, so the pointer is good
// only while they live.
QT::ITournamentsEventResources* TournamentsUiParts::CreateResources(QT::TournamentsController& root) {
    _context->Root = &root;
    // Made before the loader, which receives a raw pointer to the texts.
    _texts = std::make_unique<QT::TournamentsLocalizationController>();
    _context->Texts = _texts.get();
    const auto& data = root.Data();
    // The version is empty when the root has no data or the data has no version callback.
    const std::string version = data && data->AppVersion ? data->AppVersion() : std::string();
    // The bundle's tutorial slides carry the tutorial's slide components.
    QT::RegisterTournamentsTutorialComponents(Engine::Assets::ComponentRegistry::Shared());
    _resources = std::make_unique<QT::TournamentsResourceLoader>(root.Settings(), data, version, _texts.get());
    _context->Resources = _resources.get();
    return _resources.get();
}

// Second step. Returns null and builds nothing when CreateResources has not run or the root lacks
// its events, backend or time stamps. As before, the parts keep ownership of what is returned.
QT::ITournamentsEventUi* TournamentsUiParts::CreateUi(QT::TournamentsController& root) {
    if (!_resources || !root.Events() || !root.Backend() || !root.TimeStamps()) return nullptr;
    const auto& data = root.Data();
    // The module side takes the loader by reference; it is declared after _resources in the class
    // and so destroyed before it.
    _module = std::make_unique<QT::TournamentsUiModule>(*root.Events(), *root.Backend(), *root.TimeStamps(),
                                                        *_resources, data->PlayerAvatarController);
    _context->Module = _module.get();
    // The hosts come before the screens, which take them by reference, and before the controller,
    // which takes the screens.
    _leaderboardsHost = std::make_shared<TournamentsLeaderboardsHost>(_context);
    _calibrationHost = std::make_shared<TournamentsCalibrationHost>(_context);
    _screens = std::make_unique<TournamentsScreens>(*_calibrationHost, *_leaderboardsHost, root.Settings());
    _ui = std::make_unique<QT::TournamentsUiController>(*_module, *_screens, data, root.Settings(), _texts.get());
    // Only from here is the context live: until Ui is set the hosts get empty texts and no click
    // sound.
    _context->Ui = _ui.get();
    // The banner's labels are looked up when this factory runs, not when it is handed over, so
    // they follow the language of that moment.
    _bannerHost = std::make_shared<TournamentsBannerHost>(_context, [] {
        return QT::BannerTemplates::BannerView(
            {AppText("tournaments_banner_title"), AppText("tournaments_banner_finished")});
    });
    return _ui.get();
}

std::optional<Quillfern::Ui::Widgets::QuillWidgetDataPair> TournamentsUiParts::GetWinScreenWidget(int gameMode) const {
    return _ui ? _ui->GetWinScreenWidget(gameMode) : std::nullopt;
}

bool TournamentsUiParts::TryShowPendingPopUp(std::function<void()> onClosed) {
    // Without a controller the answer is false and onClosed is dropped uncalled.
    return _ui && _ui->TryShowPendingPopUp(std::move(onClosed));
}

bool TournamentsUiParts::IsLeaderboardsScreenOpen() const {
    const auto* root = _context->Root;
    const auto* data = root ? root->Data().get() : nullptr;
    // The adapter hands out the interface, while IsOpened is asked of the concrete manager, hence
    // the cast. No root, data, adapter or manager of that type all end as "not open".
    auto* windows = data && data->UiAdapter
                        ? dynamic_cast<Quillfern::UI::WindowsManager*>(data->UiAdapter->GetWindowsManager())
                        : nullptr;
    return windows && (windows->IsOpened<QT::TournamentsLeaderboardsScreenController>() ||
                       windows->IsOpened<QT::TournamentsLeaderboardsModalScreenController>());
}

bool TournamentsUiParts::OpenCurrentTournamentInfoScreen(const std::string& placement) {
    // With a server request, no callback and no transition.
    return _ui && _ui->OpenCurrentTournamentInfoScreen(nullptr, placement, true, nullptr);
}

QT::ITournamentsBannerHost* TournamentsUiParts::BannerHost() const {
    return _bannerHost.get();
}

QT::ILeaderboardsScreenHost* TournamentsUiParts::LeaderboardsHost() const {
    return _leaderboardsHost.get();
}

void TournamentsUiParts::AddWindows(Quillfern::UI::IWindowsManager* windows) {
    // A null pointer and a manager of another type both come out null here and are ignored.
    auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(windows);
    if (manager == nullptr) return;
    // A closed scene's windows went with it, and their templates with them.
    std::erase_if(_given, [](const GivenWindows& given) { return !given.Owner.IsAlive(); });
    // Compares addresses, which is why dead entries are removed first: a new manager may be
    // allocated where a destroyed one was, and a leftover entry would make it look already served,
    // leaving it without tournament windows.
    const bool given = std::any_of(_given.begin(), _given.end(),
                                   [manager](const GivenWindows& entry) { return entry.Manager == manager; });
    if (given) return;
    // Each manager gets its own templates: a scene's objects go with it.
    GivenWindows made{Engine::Handle<Engine::Object>(static_cast<Engine::Object&>(*manager)),
                      manager,
                      std::make_shared<Quillfern::UI::UiSceneSettings>(),
                      {}};
    // Keeps the returned template objects with the entry, so they last as long as the manager's
    // entry does.
    const auto add = [&made](std::vector<std::shared_ptr<Engine::GameObject>> objects) {
        for (auto& object : objects) made.Templates.push_back(std::move(object));
    };
    add(QT::LeaderboardsTemplates::AddLeaderboardsScreens(*made.Settings, AppText("tournaments_leaderboards_play"),
                                                          AppText("tournaments_ok")));
    add(QT::CalibrationTemplates::AddCalibrationWindows(
        *made.Settings, {AppText("tournaments_calibration_title"), AppText("tournaments_leaderboards_play")},
        {AppText("tournaments_calibration_finished_title"), "", AppText("tournaments_ok")}));
    add(QT::FinishedTemplates::AddFinishedPopUps(
        *made.Settings, {AppText("tournaments_next_time_title"), AppText("tournaments_next_time_description"),
                         AppText("tournaments_ok")}));
    // The rules: their slides come from the tournament's bundle.
    add(QT::TutorialTemplates::AddTutorialPopUp(
        *made.Settings,
        {AppText("tournaments_banner_title"), AppText("tournaments_finished_btn_next"), AppText("tournaments_ok")}));
    // Handed over once all templates are in. The manager and the entry then share the same
    // settings object.
    manager->AddUiSceneSettings(made.Settings);
    _given.push_back(std::move(made));
}

}  // namespace Harrowdeck::Adapters::Tournaments
