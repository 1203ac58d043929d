/*
 * Runs preparation events end to end inside one test process. SetUp starts the server and the
 * services and builds the type controller over fresh storage; the test then hands its events to
 * Service, calls Start, and drives frames with PumpUntil until the state it wants is reached.
 * Live, Playing, Cached and States read the outcome from the running event, the saved data or the
 * analytics. Texts and theme colours can be added directly once Start has run, or a theme can be
 * packed into the package bytes before it. Process-wide registries are cleared on both sides of a
 * test.
 */
#pragma once
// Test fixture: preparation events configured by the stand-in server's
// event service, through the framework's real events controller and
// sub-controllers, on the stand-in SDK, a temporary app folder and the test
// clock; packages download from the service's CDN folders.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/lib/event_service.h"
#include "engine/core/frame_pump.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/events/core/awards/sub_controller_awards.h"
#include "sdk/events/core/common/themes/common_event_themes_provider.h"
#include "sdk/events/core/controller/testing/events_controller_fixture.h"
#include "sdk/events/core/factory/framework_sub_controllers.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/public_api/events_public_api_ui.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/core/timers/testing/events_clock.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/data/event_config_data_controller.h"
#include "sdk/events/types/preparation/data/event_data_controller.h"
#include "sdk/events/types/preparation/data/event_packages_data_controller.h"
#include "sdk/events/types/preparation/data/events_data_controller.h"
#include "sdk/events/types/preparation/event/testing/balance_records.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/net/queue/testing/queue_test_support.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::Event::Preparation::Testing {

using Harrowdeck::DevServer::EventService;
using Harrowdeck::DevServer::EventServiceEvent;
using Harrowdeck::DevServer::EventServicePackage;
using State = PreparationEventState;

// A preparation event starting at once, with its three packages; its levels
// package holds one segment of the given levels, the last one carrying items.
inline EventServiceEvent Configured(std::uint32_t id, std::uint32_t durationSec = 3600, std::uint8_t finishMode = 0,
                                    std::vector<std::string> levelIds = {"l1", "l2"}, std::uint32_t levelsVersion = 100,
                                    std::uint8_t levelsMode = 0) {
    // The packages are listed as banner, resources, levels, and tests replace bytes by that
    // position. Their ids are the event id times ten plus the package type, so event 7 gets 71, 72
    // and 74. The levels version is also part of the folder name, so two versions of the levels
    // are served from different folders.
    EventServiceEvent e;
    // The same type number is used by AddEventTexts and AddResourcesColors below; they must agree
    // for texts and themes to reach this event.
    e.EventType = 101;
    e.EventId = id;
    e.UpdatedAtUnix = 5000 + id;
    // This is the id the analytics lines carry and the one States expects, for example "xmas_7",
    // not the numeric event id.
    e.AnalyticsId = "xmas_" + std::to_string(id);
    e.DurationSec = durationSec;
    e.SpecificConfigData = "cfg";
    e.Awards = {{31, 9}, {32, 4}};
    const auto levels =
        LevelsPackageBytes({{"balance", Serialized(Balance({Segment(levelIds)}, levelsMode, finishMode))}});
    // Package ids are unique across events: the package cache knows packages by type and id.
    e.Packages = {EventServicePackage{1, id * 10 + 1, 100, "prep/" + std::to_string(id) + "/banner", "banner", {}, {}},
                  EventServicePackage{2, id * 10 + 2, 100, "prep/" + std::to_string(id) + "/res", "resources", {}, {}},
                  EventServicePackage{4,
                                      id * 10 + 4,
                                      levelsVersion,
                                      "prep/" + std::to_string(id) + "/levels" + std::to_string(levelsVersion),
                                      levels,
                                      {},
                                      {}}};
    return e;
}

// Base for tests that need a live preparation event. SetUp leaves the events controller unstarted
// so that a test can configure the server first.
class PreparationEventsFrameworkTest : public Events::Core::Testing::EventsControllerFixture {
protected:
    void SetUp() override {
        EventsControllerFixture::SetUp();
        ::Engine::NetworkReachability::SetOverride(::Engine::Reachability::ReachableViaLocalAreaNetwork);
        // The app folder must exist before the paths are configured; both folders lie under the
        // test's own folder, so tests do not share files.
        std::filesystem::create_directories(Folder / "app");
        ::Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        // Directories looked up by an earlier test would otherwise still be answered from the
        // cache.
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        // Data controllers kept from an earlier test were built on that test's storage, so they
        // must go before new ones are asked for.
        Forget();
        // The server comes up before its host is written into the network settings further down.
        ASSERT_TRUE(Server.Start());
        StartServices({{"events_preparation_enabled", 1}});
        // Only the first host is real. The other two use the reserved .invalid domain, which does
        // not resolve, so a request sent to the wrong environment fails.
        Bundle->Settings->SetNetwork(std::make_shared<Events::Core::EventCoreSettingsNetworkScriptable>(
            Service.Host(), "http://develop.invalid", "http://stage.invalid"));
        // The queue runs on the fixture's own HTTP client, the same one PumpUntil waits on; with
        // another client the pump would not see its transfers.
        Bundle->QNetwork = std::make_shared<Network::QNetwork>(_client);
        Bundle->QNetwork->Initialize(&_queueApp, &_queueConfig, &_queueAnalytics);
        LocalData::LocalStorageServices services;
        services.PersistentDataPath = (Folder / "data").string();
        Storage.emplace(LocalData::LocalStorageConfig::Create(2), services);
        // The type controller is built on the storage just created, which therefore has to outlive
        // it.
        Type = std::make_shared<EventPreparationController>(Bundle->AppController, Bundle->ConfigController, *Storage,
                                                            EventPreparationSettings{}, std::vector<std::uint32_t>{5},
                                                            true);
        // Start passes this bundle to the events controller, so the type has to be in the list by
        // then.
        Bundle->EventTypeControllers = {Type};
    }
    // Takes things down from the top: the base first, then the type controller, then the storage
    // it was built on, and last the registries and overrides that would otherwise carry over into
    // the next test.
    void TearDown() override {
        EventsControllerFixture::TearDown();
        Type.reset();
        Storage.reset();
        Forget();
        ::Engine::NetworkReachability::SetOverride(std::nullopt);
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
    }
    // These registries are static and outlive a fixture object. A new per-process data controller
    // needs its own line here, or its state leaks between tests.
    static void Forget() {
        EventsDataController::ForgetController();
        EventDataController::Registry::Clear();
        EventPackagesDataController::Registry::Clear();
        EventConfigDataController::Registry::Clear();
    }
    // Call once the server's events are set. Helpers that go through Controller, such as PopupPass
    // and AddEventTexts, need it to have run.
    void Start() {
        Controller = std::make_unique<Events::Core::EventsController>(
            Events::Core::FrameworkSubControllers("2.0.0", std::string(HD_SOURCE_DIR) + "/data/templates/events"));
        Controller->Initialize(Bundle);
        ASSERT_TRUE(Events::Core::EventsController::IsInitialized());
        // The bundle's awards manager is not started: claims go nowhere and
        // show in the analytics only.
        dynamic_cast<Events::Core::SubControllerAwards&>(*Controller->Awards()).SetAwardsService(nullptr);
    }
    // Callers assert the result, since the wait can end without the condition being met. The
    // condition is looked at between frames, so it should only read state.
    bool PumpUntil(const std::function<bool()>& done) {
        return Network::Testing::PumpFramesUntil(
            [this] {
                // Requests the server is holding back are left out of the wait; they cannot finish
                // until released, and waiting for them would block the frame.
                Network::Testing::WaitForUnheldTransfers(_client, [this] { return Server.HeldRequests(); });
                // The queue is ticked by the same 0.1 seconds as the frame below, so the two
                // advance together. Work queued for the main thread is drained between them,
                // before the frame runs.
                Bundle->QNetwork->Helper().Tick(0.1f);
                Quillfern::Core::MainThreadDispatcher::DrainQueue();
                Pump.Step(0.1);
            },
            done);
    }
    // Answers null for an id that is not live. The event belongs to the processor, so ask again
    // after pumping instead of keeping the pointer.
    PreparationEvent* Live(std::uint32_t id) const { return Type->Processor.GetEvent(id); }
    // The event is playing with its balance, all its packages downloaded.
    bool Playing(std::uint32_t id) const {
        // An active state alone is not enough, as packages and balance may still be loading. The
        // null check comes first, so this can be polled before the event exists.
        const auto* event = Live(id);
        return event != nullptr && event->State() == State::Active && event->Packages().IsAllPackagesLoaded() &&
               event->IsBalancePrepared();
    }
    // The analytics lines of one event id ("lo_state" ...), with their JSON.
    std::vector<std::string> Sent(const std::string& name) const {
        // Keeps the order of sending and covers the whole test so far, so compare counts to find
        // what a single step added.
        std::vector<std::string> out;
        for (const auto& [event, json] : Events()) {
            if (event == name) out.push_back(json);
        }
        return out;
    }
    std::vector<std::string> States(const std::string& analyticsId) const {
        std::vector<std::string> out;
        for (const auto& json : Sent("lo_state")) {
            // The quotes around the id make the match exact: "xmas_1" does not pick up lines of
            // "xmas_11".
            if (json.find("\"id\":\"" + analyticsId + "\"") == std::string::npos) continue;
            // The marker is 9 characters long, so this lands on the first character of the value,
            // which runs up to the next quote. It relies on JSON written without spaces after the
            // colon.
            const auto at = json.find("\"state\":\"") + 9;
            out.push_back(json.substr(at, json.find('"', at) - at));
        }
        return out;
    }
    State Cached(std::uint32_t id) {
        // Reads the saved entry, not the running event. An id without an entry also answers New,
        // so New alone does not prove that something was saved.
        const auto entry = EventsDataController::GetOrCreateController(*Storage)->GetEvent(id);
        return entry ? entry->state : State::New;
    }
    bool PopupPass() { return Controller->PublicApi()->Ui()->TryShowPopup(nullptr); }

    // The event's own texts, as its Resources package hands them to the framework: per language
    // code (the first the default), key -> text.
    void AddEventTexts(std::uint32_t id,
                       const std::vector<std::pair<std::string, std::map<std::string, std::string>>>& languages) {
        // The public interface has no way to add texts, so the concrete class is needed; a
        // different implementation gives null and fails the next line.
        auto* texts = dynamic_cast<Events::Core::SubControllerLocalization*>(Controller->Localization());
        ASSERT_TRUE(texts);
        nlohmann::json files = nlohmann::json::array();
        for (const auto& [code, values] : languages) {
            nlohmann::json list = nlohmann::json::array();
            // The JSON library turns a list of pairs that start with a string into an object, so
            // each text becomes one object with a Key and a Value.
            for (const auto& [key, value] : values) list.push_back({{"Key", key}, {"Value", value}});
            // IsDefault is worked out before the entry is added, so it is true for the first
            // language only.
            files.push_back({{"LanguageCode", code},
                             {"IsArabic", code == "ar"},
                             {"IsDefault", files.empty()},
                             {"Texts", {{"LocalizationList", list}}}});
        }
        // The texts are written out as bytes and read back by the real parser, so a malformed
        // layout fails here with its error text.
        const std::string json = nlohmann::json{{"UseHindu", false}, {"Files", files}}.dump();
        std::string error;
        auto package = Localization::EventLocalizationFiles::FromBundleBytes(
            std::vector<std::uint8_t>(json.begin(), json.end()), error);
        ASSERT_TRUE(package) << error;
        ASSERT_TRUE(
            texts->TryAddLocalizationEvent(texts->CreateAdditionalProvider(101, id, package->Files, "", 0, true)));
    }
    // A Resources package holding only the event's theme ("EventPreparation_ThemesProvider") of these colours.
    static std::string ThemeOnlyResources(const std::map<std::string, Themes::Color>& colors) {
        nlohmann::json values = nlohmann::json::object();
        for (const auto& [key, color] : colors) {
            // Rounds to the nearest step: 0.5 becomes 128, written 80. Channels must lie between 0
            // and 1, since 2 would give 510, which takes three hex digits and breaks the
            // eight-digit form. Alpha comes last, so opaque red is #FF0000FF.
            const auto byte = [](float v) { return static_cast<unsigned>(v * 255 + 0.5f); };
            values[key] =
                fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
        }
        // The extra braces make Themes an array holding one theme, which is also the default.
        const auto json =
            nlohmann::json{{"Themes", {{{"Key", "default"}, {"IsDefault", true}, {"Colors", values}}}}}.dump();
        const auto bytes = Bundles::EventAssetBundle::Build({{{"EventPreparation_ThemesProvider", "ThemesProvider"},
                                                              std::vector<std::uint8_t>(json.begin(), json.end())}});
        // The bundle bytes are returned as a string, the form in which a package's Bytes are set
        // on the server.
        return {bytes.begin(), bytes.end()};
    }
    // The colours of the event's Resources package theme.
    void AddResourcesColors(std::uint32_t id, const std::map<std::string, Themes::Color>& colors) {
        // Registers the theme directly, with no download and no hex rounding, so colours keep
        // their exact float values. A theme packed by ThemeOnlyResources takes the longer way
        // through the package.
        auto* themes = dynamic_cast<Events::Core::SubControllerThemes*>(Controller->Themes());
        ASSERT_TRUE(themes);
        std::vector<Themes::ThemeDataColor> values;
        for (const auto& [key, color] : colors) values.emplace_back(key, color);
        std::vector<Events::Core::ThemePair<std::shared_ptr<Themes::ThemeStringKeysSetting>>> pairs;
        pairs.push_back({"default", true,
                         std::make_shared<Themes::ThemeStringKeysSetting>("default", std::move(values),
                                                                          std::vector<Themes::ThemeDataSprite>{},
                                                                          std::vector<Themes::ThemeDataBool>{})});
        themes->AddThemesProvider(
            101, id, static_cast<std::uint32_t>(Events::Core::EventPackageType::Resources),
            std::make_shared<Events::Core::CommonEventThemesProviderSimpleScriptableStrings>(std::move(pairs)));
    }

    Engine::FramePump Pump;
    // Takes the pump above it, and Service below takes Server: members are built in the order they
    // are declared, so these must keep their places.
    Events::Core::Testing::EventsClock Clock{Pump, Engine::DateTime(2026, 12, 1, 12, 0, 0)};
    Harrowdeck::DevServer::Server Server;
    EventService Service{Server};
    // Empty until SetUp has configured the folders it writes to.
    std::optional<LocalData::LocalStorage> Storage;
    std::shared_ptr<EventPreparationController> Type;

private:
    // The queue is given the addresses of these three, so they are members and not locals of
    // SetUp.
    Network::Testing::FakeAppController _queueApp;
    Network::Testing::FakeConfig _queueConfig;
    Network::Testing::RecordingAnalytics _queueAnalytics;
    ::Engine::HttpClient _client;
};

}  // namespace Quillfern::Event::Preparation::Testing
