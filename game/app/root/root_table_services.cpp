// The composition root's binds of the card table's services, made by the
// table's installer (table_installer.h) except the device type made here
// (the second phase calls each at its place in the fixed order), and their
// start-up.

#include "game/app/root/root_table_services.h"

#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_session_services.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/config_wrapper.h"

namespace Harrowdeck::App {

namespace {

namespace Backgrounds = Scripts::GameView::Background::Implementations;

}  // namespace

// The tablet test is passed as a function, so the SDK is asked when the provider calls it and not
// while this object is being built.
HarrowdeckDeviceType::HarrowdeckDeviceType(const Core::Data::IsPixelFoldProvider& fold)
    : _provider(fold, [] { return Quillfern::Core::DeviceTypeProvider{}.IsTablet(); }) {}

// Facade is built with Loader, so Loader must be declared before it in the class: members are
// constructed in declaration order, whatever this list says. The config arrives by value and is
// moved on, leaving the caller's own object untouched.
RootBackgrounds::RootBackgrounds(const std::string& artDir, Backgrounds::BackgroundStylesConfig config)
    : Loader(artDir), Facade(std::move(config), Loader, "backgrounds/") {
    // With no current world the loader is simply not attached to frames, and this constructor does
    // not try again later.
    if (auto* world = Engine::World::Current()) Loader.AttachFrames(*world);
}

RootTableServices& ProjectContextHarrowdeck::TableServices() {
    // The first caller makes the owner and later calls return the same one, so the bind steps need
    // no check of their own. An owner made here holds only its default members; what the table's
    // installer provides is not created by this call.
    if (!_tableServices) _tableServices = std::make_shared<RootTableServices>();
    return *_tableServices;
}

void ProjectContextHarrowdeck::BindDeviceTypeProvider() {
    auto& table = TableServices();
    // Model and screen size are read once, at this step, and passed on as values, so the screen
    // must already report its real size.
    table.PixelFold = std::make_shared<Core::Data::IsPixelFoldProvider>(Engine::Screen::DeviceModel(),
                                                                        static_cast<float>(Engine::Screen::Width()),
                                                                        static_cast<float>(Engine::Screen::Height()));
    BindNoted<Core::Data::IsPixelFoldProvider>("IsPixelFoldProvider", table.PixelFold);
    // Built from the fold provider, so it has to follow the assignment above; the rotation rules
    // below then depend on its answer.
    table.DeviceType = std::make_shared<HarrowdeckDeviceType>(*table.PixelFold);
    BindNoted<Quillfern::Core::IDeviceTypeProvider>("IDeviceTypeProvider", table.DeviceType);
    // Portrait always; a tablet turns every way, a phone stays upright.
    const bool tablet = table.DeviceType->IsTablet();
    // On a phone the flags end up as portrait true and the other three false; on a tablet all four
    // are true.
    Engine::Screen::AutoRotationFlags rotation;
    rotation.portrait = true;
    rotation.portraitUpsideDown = tablet;
    rotation.landscapeLeft = tablet;
    rotation.landscapeRight = tablet;
    Engine::Screen::SetAutoRotation(rotation);
    // The flags say which turns are allowed, and a phone is also put upright at once. A tablet
    // skips this, since it would be put in portrait however it is being held.
    if (!tablet) Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
}

void ProjectContextHarrowdeck::BindVegasCumulativeEnabled() {
    auto& table = TableServices();
    BindNoted<Session::VegasCumulativeEnabledProvider>("VegasCumulativeEnabledProvider", table.VegasEnabled);
}

void ProjectContextHarrowdeck::BindInputLocker() {
    auto& table = TableServices();
    BindNoted<Core::InputLocker>("InputLocker", table.InputLocker);
}

void ProjectContextHarrowdeck::BindAnimationSwitches() {
    auto& table = TableServices();
    // These three are bound as shared objects and get their values in InitAnimationSwitches, so a
    // service may resolve them early but should not read them before that step.
    BindNoted<Scripts::GameView::AutoFoundationProvider>("AutoFoundationProvider", table.AutoFoundation);
    BindNoted<Menus::MeButtonProvider>("MeButtonProvider", table.MeButton);
    BindNoted<Scripts::GameView::AnimationNewProvider>("AnimationNewProvider", table.Animations);
}

void ProjectContextHarrowdeck::BindCardFactory() {
    auto& table = TableServices();
    BindNoted<Core::Cards::ICardFactory>("ICardFactory", table.CardFactory);
}

void ProjectContextHarrowdeck::BindDailyGame() {
    auto& table = TableServices();
    BindNoted<Core::GameDataProvider::DailyGameProvider>("DailyGameProvider", table.DailyGame);
}

void ProjectContextHarrowdeck::BindScoreModeProvider() {
    auto& table = TableServices();
    BindNoted<Core::Score::ScoringModeProvider>("ScoringModeProvider", table.ScoringMode);
}

void ProjectContextHarrowdeck::BindTutorialConfig() {
    auto& table = TableServices();
    BindNoted<Session::TutorialConfigModel>("TutorialConfigModel", table.TutorialConfig);
}

void ProjectContextHarrowdeck::BindStyleProvider() {
    auto& table = TableServices();
    BindNoted<Menus::IStyleProvider>("IStyleProvider", table.Styles);
}

void ProjectContextHarrowdeck::BindBackgroundCustomization() {
    auto& table = TableServices();
    // The pointer leads to the facade but shares ownership of the whole RootBackgrounds, so the
    // loader that the facade was built with lives as long as the binding is held.
    BindNoted<Backgrounds::IBackgroundCustomizationFacade>(
        "IBackgroundCustomizationFacade",
        std::shared_ptr<Backgrounds::IBackgroundCustomizationFacade>(table.Backgrounds, &table.Backgrounds->Facade));
}

void ProjectContextHarrowdeck::BindCardAnimations() {
    auto& table = TableServices();
    BindNoted<GameView::CardAnimationSettings>("CardAnimationSettings", table.AnimationSettings);
    BindNoted<GameView::ICardMoveTimeProvider>("ICardMoveTimeProvider", table.MoveTime);
}

void ProjectContextHarrowdeck::BindCumulativeScoreProvider() {
    auto& table = TableServices();
    BindNoted<Core::Score::VegasCumulativeScoreProvider>("VegasCumulativeScoreProvider", table.VegasScore);
}

void ProjectContextHarrowdeck::BindCardViewConfigs() {
    auto& table = TableServices();
    BindNoted<Menus::CardBackConfig>("CardBackConfig", table.CardBacks);
    BindNoted<Menus::CardsStyleConfig>("CardsStyleConfig", table.CardsStyles);
    // A separate object from the config inside the facade, which RootBackgrounds took by value; a
    // change to this one does not reach the facade.
    BindNoted<Backgrounds::BackgroundStylesConfig>("BackgroundStylesConfig", table.BackgroundStyles);
}

void ProjectContextHarrowdeck::BindNoMoreMoves() {
    auto& table = TableServices();
    BindNoted<GameView::NoMoreMovesProvider>("NoMoreMovesProvider", table.NoMoreMoves);
}

void ProjectContextHarrowdeck::InitDailyGame() {
    // The value store belongs to the session services and the daily game to the table's, so both
    // owners must be filled before this step.
    TableServices().DailyGame->Init(_sessionServices->Values);
    Note("init DailyGameProvider");
}

void ProjectContextHarrowdeck::InitAnimationSwitches() {
    auto& table = TableServices();
    // Automatic moves to the foundations only in the new loop, and only when the player has them on.
    table.AutoFoundation->IsAutoFdOnAb = _ab->NewLoopOn();
    // Copied once at start-up: this step does not follow later changes of the player's setting.
    // Both flags are stored separately, so the provider can tell which of the two is off.
    table.AutoFoundation->IsAutoFdOnSettings = _profile->Settings.AutoFD();
    Note("init AutoFoundationProvider");
    // True only when the session's default mode is HighScore; every other default mode passes
    // false.
    table.MeButton->Init(_sessionServices->Session->Modes.DefaultGameMode() == Core::GameMode::HighScore);
    Note("init MeButtonProvider");
    // The empty fallback makes a key without a value and a key set to blank text look the same,
    // and both count as no remote value below.
    const std::string remote =
        _configWrapper->GetText(Scripts::GameView::AnimationNewProvider::ConfigKey, std::string());
    // Blank text becomes nullopt, and any other text is passed on unparsed. The optional is
    // spelled out because the two arms of the choice need a common type.
    table.Animations->Init(_sessionServices->Version->InstalledVersion().ToString(),
                           remote.empty() ? std::nullopt : std::optional<std::string>(remote),
                           [hub = _eventManager.get()](const std::string& message) {
                               // A failure the provider reports goes to the hub as a handled
                               // exception under the config key, with the provider's message as
                               // the detail. The hub is held as a plain pointer and must outlive
                               // the callback.
                               hub->SendGameHandledException("config", Core::ExceptionReason::converting_exception,
                                                             Scripts::GameView::AnimationNewProvider::ConfigKey,
                                                             message);
                           });
    Note("init AnimationNewProvider");
}

}  // namespace Harrowdeck::App
