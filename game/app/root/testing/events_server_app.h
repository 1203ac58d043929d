#pragma once
// The whole app headless over the stand-in server with its event service:
// the network counts as reachable and the services' address is the server's.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/event_service.h"
#include "engine/core/template_parts.h"
#include "engine/net/network_reachability.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/win_app.h"
#include "game/menus/carousel/events_banners.h"
#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/quest/ui/bramblerun_welcome_popup_vc.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App::Testing {

class EventsServerApp : public WinApp {
protected:
    // A quest event (type 106) running for `durationSec`, with its four packages.
    static DevServer::EventServiceEvent QuestEvent(std::uint32_t id, std::uint32_t durationSec = 3600) {
        DevServer::EventServiceEvent event;
        event.EventType = 106;
        event.EventId = id;
        event.UpdatedAtUnix = 1000;
        event.AnalyticsId = "quest_" + std::to_string(id);
        event.DurationSec = durationSec;
        event.Awards = {{501, 1}};
        for (std::uint32_t type : {1u, 2u, 3u, 4u}) {
            DevServer::EventServicePackage package;
            package.PackageType = type;
            package.PackageId = id * 10 + type;
            package.UpdatedAtUnix = 1000;
            package.Url = "quest/" + std::to_string(id) + "_" + std::to_string(type);
            package.Bytes = "package";
            event.Packages.push_back(package);
        }
        return event;
    }

    // Serves the events fixture folder `fixture` (under devserver/fixtures/events, "" for the folder
    // itself) with its events.json changed by `edit`, from a copy in the test's temporary folder.
    void ServeEditedFixture(const std::string& fixture, const std::function<void(nlohmann::json&)>& edit) {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(HD_SOURCE_DIR) / "devserver/fixtures/events" / fixture;
        const fs::path copy = Folder / "events_fixture";
        fs::remove_all(copy);
        fs::copy(source, copy, fs::copy_options::recursive);
        std::ifstream in(copy / "events.json");
        auto json = nlohmann::json::parse(in, nullptr, false);
        in.close();
        ASSERT_FALSE(json.is_discarded()) << "the fixture's events.json does not parse";
        edit(json);
        std::ofstream(copy / "events.json") << json.dump(2);
        std::string error;
        ASSERT_GT(events.LoadFixtures(copy.string(), error), 0) << error;
    }

    void SetUp() override {
        WinApp::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        ASSERT_TRUE(server.Start());
        ServicesUrl = server.BaseUrl();
    }
    void TearDown() override {
        WinApp::TearDown();
        Engine::NetworkReachability::SetOverride(std::nullopt);
    }

    // Whether the rect lies within the screen's width.
    static bool InsideTheScreen(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return c[0].x >= -0.5f && c[2].x <= static_cast<float>(Engine::Screen::Width()) + 0.5f;
    }
    // The first event card of type `Banner` shown in the menu's carousel, or null.
    template <class Banner>
    static Banner* CarouselCard() {
        auto* menu = MenuSceneContext::Current();
        if (!menu || !menu->Windows()) return nullptr;
        for (const auto& adapter :
             menu->Windows()->GetGameObject().GetComponentsInChildren<Menus::EventsBannersAdapter>(
                 Engine::IncludeInactive::Yes))
            for (const auto& holder : adapter->Holders())
                if (holder && !holder->IsDestroyed())
                    if (auto banner = holder->GetComponentInChildren<Banner>();
                        banner && banner->GetGameObject().ActiveInHierarchy())
                        return banner.get();
        return nullptr;
    }
    // Where the carousel holds more than the screen shows, the player swipes a
    // card in: slow swipes along its strip towards the side it lies off, each
    // followed by the strip's settling, at most three.
    void SwipeIntoView(const Engine::UI::RectTransform& rect) {
        for (int swipe = 0; swipe < 3 && !InsideTheScreen(rect); ++swipe) {
            const auto corners = rect.GetWorldCorners();
            const bool offTheLeft = corners[0].x < 0.0f;
            const float y = (corners[0].y + corners[2].y) / 2;
            const float width = static_cast<float>(Engine::Screen::Width());
            SwipeScreen({width * (offTheLeft ? 0.2f : 0.8f), y}, {width * (offTheLeft ? 0.8f : 0.2f), y}, 20);
            pump.StepFor(2.0);
        }
    }

    // The framework's own windows, above the menu's; null before it started.
    [[nodiscard]] static Quillfern::UI::WindowsManager* FrameworkWindows() {
        auto* framework = Quillfern::Events::Core::EventsController::Instance();
        auto* ui = framework ? dynamic_cast<Quillfern::Events::Core::SubControllerUi*>(framework->Ui()) : nullptr;
        return ui ? dynamic_cast<Quillfern::UI::WindowsManager*>(ui->GetWindowsManager()) : nullptr;
    }
    // The quest's welcome popup, which the main menu offers a new player once the quest shows its full look:
    // it comes on top of the menu and its continue button closes it, the menu taking taps again. `look`, when
    // given, checks the popup as drawn before the tap.
    void ContinuePastTheQuestWelcome(
        const std::function<void(Quillfern::Events::Bramblerun::BramblerunWelcomePopupVc&)>& look = nullptr) {
        Quillfern::Events::Bramblerun::BramblerunWelcomePopupVc* popup = nullptr;
        ASSERT_TRUE(pump.StepUntil(
            [&] {
                auto* windows = FrameworkWindows();
                popup = windows
                            ? dynamic_cast<Quillfern::Events::Bramblerun::BramblerunWelcomePopupVc*>(windows->GetTop())
                            : nullptr;
                return popup != nullptr && popup->IsShown();
            },
            900))
            << "the menu offered no welcome popup of the quest";
        pump.StepFor(1.0);
        if (look) look(*popup);
        auto* button = Engine::FindPartObject(*popup, "ButtonContinue");
        ASSERT_NE(button, nullptr);
        TapUi(static_cast<Engine::UI::RectTransform&>(button->GetTransform()));
        ASSERT_TRUE(pump.StepUntil([] { return FrameworkWindows()->GetTop() == nullptr; }, 300))
            << "the welcome popup's continue button left a window open";
        pump.StepFor(1.0);
    }

    DevServer::Server server;
    DevServer::EventService events{server};
};

}  // namespace Harrowdeck::App::Testing
