#pragma once
// GameSceneServices: what the game scene and the parts it makes take from
// the app, filled once by the composition root from the services it binds
// (GameSceneContext::SetAppServices) and cleared when the root goes. The
// start-up check walks the fields; each Required one the root leaves empty
// is named. A scene without them (a table alone: the development scenes, the
// table tests) is silent, plays in the Random mode and reads every A/B group
// as out.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/root/game_end_pipeline.h"
#include "game/app/scenes/service_fields.h"
#include "game/save/services/audio_manager.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/core/session_services.h"
#include "sdk/core/i_localization_listener.h"

namespace LiveOps {
class LiveOpsController;
}
namespace Quillfern::Core {
class IDeviceTypeProvider;
}
namespace Quillfern::Localization {
class ILocalizationController;
}
namespace Harrowdeck::Core {
class CameraController;
class InputLocker;
class IValueStore;
}  // namespace Harrowdeck::Core
namespace Harrowdeck::Core::Cards {
class ICardFactory;
}
namespace Harrowdeck::Core::Score {
class VegasCumulativeScoreProvider;
}
namespace Harrowdeck::GameView {
class CardAnimationSettings;
class ICardMoveTimeProvider;
}  // namespace Harrowdeck::GameView
namespace Harrowdeck::Scripts::GameView {
class AnimationNewProvider;
class AutoFoundationProvider;
}  // namespace Harrowdeck::Scripts::GameView
namespace Harrowdeck::Scripts::GameView::Background::Implementations {
class IBackgroundCustomizationFacade;
}
namespace Harrowdeck::Utils {
class IUpdateManager;
}
namespace Harrowdeck::Utils::UI {
class IUiUtilsAdapter;
}
namespace Harrowdeck::App {
class HapticsController;
}
namespace Harrowdeck::Core::Data {
class DataProviderWrapper;
class PlayerProfile;
}  // namespace Harrowdeck::Core::Data
namespace Harrowdeck::Session {
class ConfigWrapper;
class IMenuNavigator;
class IWindowsInfoProvider;
class SessionRoot;
class TutorialConfigModel;
class VegasCumulativeEnabledProvider;
}  // namespace Harrowdeck::Session
namespace Harrowdeck::Scripts::Klondike::Statistics {
class StatsController;
}
namespace Harrowdeck::Boosters {
class HintCountProvider;
class JokersCountProvider;
class UndoCountProvider;
}  // namespace Harrowdeck::Boosters
namespace Harrowdeck::Menus {
class IDailyGameSource;
class IEventsWinScreenSource;
class ILiveOpsTheme;
class IRatePrompt;
class IStyleProvider;
class ITournamentsWinScreenSource;
}  // namespace Harrowdeck::Menus
namespace Quillfern::Native {
class IQuillAppController;
class IQuillZendesk;
}  // namespace Quillfern::Native
namespace Harrowdeck::Core::Score {
class ScoringModeProvider;
}
namespace Harrowdeck::Menus {
struct AboutInfo;
class IScreenAutoLock;
class IVibration;
}  // namespace Harrowdeck::Menus
namespace Harrowdeck::Adapters::Deeplinks {
class DeeplinkReceiver;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Shop {
class AdsManagerHarrowdeck;
class GsInterDataProvider;
class HarrowdeckRewardedManager;
class HarrowdeckStoreController;
class SafeAreaBannerEnabledProvider;
class SplashInterCacheController;
class StarterPackController;
}  // namespace Harrowdeck::Shop
namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Adapters::Events {
class HarrowdeckEventsCoreWrapper;
}
namespace Harrowdeck::Adapters::LiveOps {
class HarrowdeckLiveOpsAppStateSender;
}
namespace Harrowdeck::Adapters::DailyChallenge {
class HarrowdeckDailyChallengesManager;
}

namespace Harrowdeck::App {

struct GameSceneServices {
    // The table's sounds: the sound facade and its foundation series.
    Required<Core::Data::AudioManager> Audio;
    Required<Core::Data::KlondikeSerialSoundAdapter> SerialSounds;
    // The running game's mode (set by the games manager) and the A/B groups the hint controller
    // reads: a stuck high-score game raises its no-more-moves stage by itself.
    Required<const Session::GameModeProvider> Modes;
    Required<const HarrowdeckAbTestsController> Ab;
    // The app's localization listener the win screens' windows mirror by.
    Required<Quillfern::Core::ILocalizationListener> Localization;
    // The app's reactions to the game's end; the scene fills its screen-time step.
    Required<GameEndPipeline> GameEnd;

    // The session services whole: the games manager, saves, keys, modes, high score, tutorial.
    Required<Session::SessionRoot> Session;
    // The player's settings and analytics record, and the game's data store they are kept in.
    Required<Core::Data::PlayerProfile> Profile;
    Required<Core::Data::DataProviderWrapper> Data;
    // The session's values (the seconds since the game scene closed).
    Required<Core::IValueStore> Values;
    // The texts of the player's language, and the device type the windows are laid out for.
    Required<Quillfern::Localization::ILocalizationController> Texts;
    Required<Quillfern::Core::IDeviceTypeProvider> DeviceType;
    // The remote config and the analytics hub.
    Required<Session::ConfigWrapper> Config;
    Required<Events::EventManagerHarrowdeck> Hub;
    // The analytics placement screens report as where the player came from: read and set.
    Required<std::string()> CurrentPlacement;
    Required<void(const std::string&)> SetCurrentPlacement;
    // The screen the windows-info provider reports as open, and the app's way back to the menu.
    Required<Session::IWindowsInfoProvider> WindowsInfo;
    Required<Session::IMenuNavigator> Navigator;
    // The deep-link receiver: a link that arrives while a game is open is dropped.
    Required<Adapters::Deeplinks::DeeplinkReceiver> Deeplinks;
    // The lifetime statistics the win screens show, and the rate prompt a win counts towards.
    Required<Scripts::Klondike::Statistics::StatsController> Stats;
    Required<Menus::IRatePrompt> RatePrompt;
    Required<Quillfern::Native::IQuillAppController> App;
    // What the win screens show of the live features: the tournament widget, the daily game's day,
    // the live-ops event's colours, the events' colours and widgets.
    Required<Menus::ITournamentsWinScreenSource> WinTournaments;
    Required<Menus::IDailyGameSource> WinDaily;
    Required<Menus::ILiveOpsTheme> WinLiveOpsTheme;
    Required<Menus::IEventsWinScreenSource> WinEvents;
    // What the settings windows take besides the table's switches below.
    Required<Core::Score::ScoringModeProvider> ScoringMode;
    Required<Quillfern::Native::IQuillZendesk> Zendesk;
    Required<const Menus::AboutInfo> About;
    Required<Menus::IVibration> Vibration;
    Required<Menus::IScreenAutoLock> AutoLock;

    // The card table's app-wide parts: the input lock, the card animations and their switches, the
    // card factory (the tutorial's deal), the background facade, the chosen styles, the camera
    // handle, the tutorial's config, the seconds ticks, the haptics, the status bar.
    Required<Core::InputLocker> InputLocker;
    Required<GameView::CardAnimationSettings> AnimationSettings;
    Required<GameView::ICardMoveTimeProvider> MoveTime;
    Required<Scripts::GameView::AnimationNewProvider> Animations;
    Required<Scripts::GameView::AutoFoundationProvider> AutoFoundation;
    Required<Core::Cards::ICardFactory> CardFactory;
    Required<Scripts::GameView::Background::Implementations::IBackgroundCustomizationFacade> Backgrounds;
    Required<Menus::IStyleProvider> Styles;
    Required<Core::CameraController> Camera;
    Required<Session::TutorialConfigModel> TutorialConfig;
    Required<Utils::IUpdateManager> Updates;
    Required<HapticsController> Haptics;
    Required<Utils::UI::IUiUtilsAdapter> StatusBar;
    // The Vegas modes' cumulative score: whether it is on, and its keeper.
    Required<Session::VegasCumulativeEnabledProvider> VegasEnabled;
    Required<Core::Score::VegasCumulativeScoreProvider> VegasScore;

    // The shop: ads, the splash interstitial's cache, coins, the store, rewarded videos, the starter pack.
    Required<Shop::AdsManagerHarrowdeck> Ads;
    Required<Shop::SplashInterCacheController> SplashInter;
    Required<Shop::GsInterDataProvider> Pacing;
    Required<Shop::SafeAreaBannerEnabledProvider> SafeAreaBanner;
    Required<Coins::CoinsController> Coins;
    Required<Shop::HarrowdeckStoreController> Store;
    Required<Shop::HarrowdeckRewardedManager> Rewarded;
    Required<Shop::StarterPackController> StarterPack;
    // The booster stocks.
    Required<Boosters::JokersCountProvider> Jokers;
    Required<Boosters::HintCountProvider> Hints;
    Required<Boosters::UndoCountProvider> Undos;

    // The features a lost or won level is reported to: the live-event framework, the live-ops
    // module and its app-state sender, the daily challenge.
    Required<Adapters::Events::HarrowdeckEventsCoreWrapper> EventsCore;
    Required<::LiveOps::LiveOpsController> LiveOps;
    Required<Adapters::LiveOps::HarrowdeckLiveOpsAppStateSender> LiveOpsSender;
    Required<Adapters::DailyChallenge::HarrowdeckDailyChallengesManager> Daily;
    // The live-ops level the menu or the games manager started; none outside a live-ops game.
    Required<std::optional<Session::PlayRequestData>()> LiveOpsRequest;

    auto Fields() const {
        return std::tie(Audio, SerialSounds, Modes, Ab, Localization, GameEnd, Session, Profile, Data, Values, Texts,
                        DeviceType, Config, Hub, CurrentPlacement, SetCurrentPlacement, WindowsInfo, Navigator,
                        Deeplinks, Stats, RatePrompt, App, WinTournaments, WinDaily, WinLiveOpsTheme, WinEvents,
                        ScoringMode, Zendesk, About, Vibration, AutoLock, InputLocker, AnimationSettings, MoveTime,
                        Animations, AutoFoundation, CardFactory, Backgrounds, Styles, Camera, TutorialConfig, Updates,
                        Haptics, StatusBar, VegasEnabled, VegasScore, Ads, SplashInter, Pacing, SafeAreaBanner, Coins,
                        Store, Rewarded, StarterPack, Jokers, Hints, Undos, EventsCore, LiveOps, LiveOpsSender, Daily,
                        LiveOpsRequest);
    }
    static constexpr const char* FieldNames =
        "Audio, SerialSounds, Modes, Ab, Localization, GameEnd, Session, Profile, Data, Values, Texts, DeviceType, "
        "Config, Hub, CurrentPlacement, SetCurrentPlacement, WindowsInfo, Navigator, Deeplinks, Stats, RatePrompt, "
        "App, WinTournaments, WinDaily, WinLiveOpsTheme, WinEvents, ScoringMode, Zendesk, About, Vibration, AutoLock, "
        "InputLocker, AnimationSettings, MoveTime, "
        "Animations, AutoFoundation, CardFactory, Backgrounds, Styles, "
        "Camera, TutorialConfig, Updates, Haptics, StatusBar, VegasEnabled, VegasScore, Ads, SplashInter, Pacing, "
        "SafeAreaBanner, Coins, Store, Rewarded, StarterPack, Jokers, Hints, Undos, EventsCore, LiveOps, "
        "LiveOpsSender, Daily, LiveOpsRequest";
};
static_assert(CoversAllFields<GameSceneServices>());

}  // namespace Harrowdeck::App
