#pragma once
// MenuSceneServices: what the menu scene takes from the app, filled by the
// composition root once its services are bound (MenuSceneContext::SetAppServices)
// and cleared when the root goes. The start-up check walks its fields, so a
// service the root forgot fails at start by name. A menu built without them
// (a scene alone) opens its windows and reaches no service.

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "game/app/scenes/service_fields.h"
#include "game/session/core/session_services.h"

namespace Quillfern::Core {
class IDeviceTypeProvider;
class ILocalizationListener;
}  // namespace Quillfern::Core
namespace Quillfern::Localization {
class ILocalizationController;
}
namespace Quillfern::Native {
class QuillAppController;
}
namespace Harrowdeck::Session {
class SessionRoot;
class IAbTests;
class IMenuNavigator;
class IWindowsInfoProvider;
}  // namespace Harrowdeck::Session
namespace Harrowdeck::Core {
class CameraController;
}
namespace Harrowdeck::Core::Data {
class AudioManager;
class DataProviderWrapper;
class PlayerProfile;
}  // namespace Harrowdeck::Core::Data
namespace Harrowdeck::Core::GameDataProvider {
class DailyGameProvider;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Utils {
class IUpdateManager;
class SaveValidator;
}  // namespace Harrowdeck::Utils
namespace Harrowdeck::Utils::UI {
class IUiUtilsAdapter;
}
namespace Harrowdeck::Shop {
class AdsManagerHarrowdeck;
class HarrowdeckRewardedManager;
class HarrowdeckStoreController;
class StarterPackController;
}  // namespace Harrowdeck::Shop
namespace Quillfern::Events::Core {
class IEventsBannersHost;
}
namespace Harrowdeck::Menus {
struct AboutInfo;
class IEventsPopups;
class ILiveOpsSheetSource;
class IScreenAutoLock;
class ITournamentsPopups;
class IVibration;
class IStyleProvider;
class MeBadgesController;
class MeButtonProvider;
class UiElementsWrapper;
}  // namespace Harrowdeck::Menus
namespace Harrowdeck::Session {
class VegasCumulativeEnabledProvider;
}
namespace Harrowdeck::Core::Score {
class ScoringModeProvider;
class VegasCumulativeScoreProvider;
}  // namespace Harrowdeck::Core::Score
namespace Harrowdeck::Scripts::GameView {
class AutoFoundationProvider;
}
namespace Harrowdeck::Scripts::Klondike::Statistics {
class StatsController;
}
namespace Quillfern::Native {
class IQuillZendesk;
}

namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Boosters {
class JokersCountProvider;
class HintCountProvider;
class UndoCountProvider;
}  // namespace Harrowdeck::Boosters
namespace Harrowdeck::Adapters::Awards {
class HarrowdeckAwardsManager;
}
namespace Harrowdeck::Adapters::DailyChallenge {
class HarrowdeckDailyChallengesAppStateSender;
}
namespace Harrowdeck::Adapters::Deeplinks {
class DeeplinkReceiver;
}
namespace Harrowdeck::Adapters::Tournaments {
class TournamentsWrapper;
}
namespace LiveOps {
class LiveOpsController;
}

namespace Harrowdeck::App {

class HarrowdeckQuillUtilsAndroid;

struct MenuSceneServices {
    // The app's localization listener: the scene's windows mirror for
    // right-to-left languages and follow a language change while shown.
    Required<Quillfern::Core::ILocalizationListener> Localization;
    // The live-ops level the menu starts (set by the live-ops side); none: nothing to start.
    Required<std::optional<Session::PlayRequestData>()> LiveOpsRequest;
    // The event level the events' levels adapter holds; none: nothing to start.
    Required<std::optional<Session::EventPlayRequest>()> EventRequest;
    // The analytics placement screens report as where the player came from, and its setter.
    Required<std::string()> CurrentPlacement;
    Required<void(const std::string&)> SetPlacement;
    // The folder of the packaged window templates (empty: the built-in shapes).
    Required<std::string()> TemplatesFolder;
    // Opens the live event's screen the last event game came from, reported from `placement`;
    // false when there is none.
    Required<bool(const std::string& placement)> OpenEventScreen;

    // The session services: games manager, saves and their keys, modes, screen openings.
    Required<Session::SessionRoot> Sessions;
    Required<Session::IWindowsInfoProvider> WindowsInfo;
    Required<Events::EventManagerHarrowdeck> Analytics;
    Required<Core::CameraController> Camera;
    Required<Core::Data::DataProviderWrapper> Data;
    Required<Core::GameDataProvider::DailyGameProvider> DailyGames;
    Required<Utils::SaveValidator> Validator;
    Required<Utils::UI::IUiUtilsAdapter> UiUtils;
    Required<HarrowdeckQuillUtilsAndroid> NativeUtils;
    Required<Quillfern::Native::QuillAppController> App;
    Required<Shop::AdsManagerHarrowdeck> Ads;
    Required<Menus::MeButtonProvider> MeButton;
    // The Me tab's badge of unwatched awards, made with the Me hub once the loading scene has run;
    // none while the Me tab is off.
    Required<std::shared_ptr<Menus::MeBadgesController>()> MeBadges;
    // The app's holder of the Me hub's sender and entries, made with the badge; none while the Me tab is off.
    Required<std::shared_ptr<Menus::UiElementsWrapper>()> MeHub;

    // The features whose banners, windows and screens show in the menu.
    Required<Adapters::Awards::HarrowdeckAwardsManager> AwardsManager;
    Required<LiveOps::LiveOpsController> LiveOpsModule;
    Required<Adapters::DailyChallenge::HarrowdeckDailyChallengesAppStateSender> DailySender;
    Required<Adapters::Tournaments::TournamentsWrapper> Tournaments;
    Required<Adapters::Deeplinks::DeeplinkReceiver> Deeplinks;
    Required<Menus::ITournamentsPopups> TournamentsPopups;
    Required<Menus::IEventsPopups> EventsPopups;
    // The live events' banners in the carousel, and the live-ops level's continue-or-restart sheet.
    Required<Quillfern::Events::Core::IEventsBannersHost> EventsBanners;
    Required<Menus::ILiveOpsSheetSource> LiveOpsSheet;

    // The main menu's balance, booster counters and starter-pack offer (the offer is made once the
    // store's packs are known, after the menu's services: asked for as the menu opens).
    Required<Coins::CoinsController> Balance;
    Required<Shop::HarrowdeckStoreController> Store;
    Required<std::shared_ptr<Shop::StarterPackController>()> StarterPack;
    Required<Boosters::JokersCountProvider> Jokers;
    Required<Boosters::HintCountProvider> Hints;
    Required<Boosters::UndoCountProvider> Undos;
    // The videos the coin shop rewards.
    Required<Shop::HarrowdeckRewardedManager> Rewarded;

    // What every menu window takes (Menus::MenuServices).
    Required<Core::Data::AudioManager> Audio;
    Required<Quillfern::Localization::ILocalizationController> Texts;
    Required<Session::IMenuNavigator> Navigator;
    Required<Session::IAbTests> AbTests;
    Required<Core::Data::PlayerProfile> Profile;
    Required<Utils::IUpdateManager> Updates;
    Required<Quillfern::Core::IDeviceTypeProvider> DeviceType;

    // What the settings windows and the Me hub's panels take besides (Menus::SettingsServices).
    Required<Core::Score::ScoringModeProvider> ScoringMode;
    Required<Core::Score::VegasCumulativeScoreProvider> VegasScore;
    Required<Session::VegasCumulativeEnabledProvider> VegasEnabled;
    Required<Scripts::Klondike::Statistics::StatsController> Stats;
    Required<Quillfern::Native::IQuillZendesk> Zendesk;
    Required<const Menus::AboutInfo> About;
    Required<Menus::IVibration> Vibration;
    Required<Menus::IScreenAutoLock> AutoLock;
    Required<Scripts::GameView::AutoFoundationProvider> AutoFoundation;
    // The card faces, backs and backgrounds the customization window shows and the player picks.
    Required<Menus::IStyleProvider> Styles;

    static constexpr const char* FieldNames =
        "Localization, LiveOpsRequest, EventRequest, CurrentPlacement, SetPlacement, TemplatesFolder, OpenEventScreen, "
        "Sessions, WindowsInfo, Analytics, Camera, Data, DailyGames, Validator, UiUtils, NativeUtils, App, Ads, "
        "MeButton, MeBadges, MeHub, AwardsManager, LiveOpsModule, DailySender, Tournaments, Deeplinks, "
        "TournamentsPopups, "
        "EventsPopups, "
        "EventsBanners, LiveOpsSheet, "
        "Balance, Store, StarterPack, Jokers, Hints, Undos, Rewarded, Audio, Texts, Navigator, AbTests, Profile, "
        "Updates, "
        "DeviceType, "
        "ScoringMode, VegasScore, VegasEnabled, Stats, Zendesk, About, Vibration, AutoLock, AutoFoundation, Styles";
    [[nodiscard]] auto Fields() const {
        return std::tie(Localization, LiveOpsRequest, EventRequest, CurrentPlacement, SetPlacement, TemplatesFolder,
                        OpenEventScreen, Sessions, WindowsInfo, Analytics, Camera, Data, DailyGames, Validator, UiUtils,
                        NativeUtils, App, Ads, MeButton, MeBadges, MeHub, AwardsManager, LiveOpsModule, DailySender,
                        Tournaments, Deeplinks, TournamentsPopups, EventsPopups, EventsBanners, LiveOpsSheet, Balance,
                        Store, StarterPack, Jokers, Hints, Undos, Rewarded, Audio, Texts, Navigator, AbTests, Profile,
                        Updates, DeviceType, ScoringMode, VegasScore, VegasEnabled, Stats, Zendesk, About, Vibration,
                        AutoLock, AutoFoundation, Styles);
    }
};
static_assert(CoversAllFields<MenuSceneServices>());

}  // namespace Harrowdeck::App
