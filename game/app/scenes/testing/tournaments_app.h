#pragma once
// App tests of a tournament: the running app against the stand-in tournament
// and content services serving the Winter Cup, the platform's folders in the
// test's folder, and the main menu reached once the tournament and its bundle
// are in. On the win app, so that a test can win a game in the tournament.
//
//   class MyTest : public Testing::TournamentsApp {};
//   TEST_F(MyTest, X) { UseNewLoopScreen("phone-portrait"); Serve(); ReachTheMenuWithTheTournament(); }

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "devserver/lib/awards_service.h"
#include "devserver/lib/dev_server.h"
#include "devserver/lib/tournaments_service.h"
#include "devserver/lib/vexa_service.h"
#include "engine/net/network_reachability.h"
#include "engine/render/texture.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/root/testing/test_folder_app_paths.h"
#include "game/app/root/testing/tournament_bundle.h"
#include "game/app/root/testing/winter_cup.h"
#include "game/app/scenes/testing/win_app.h"
#include "sdk/awards/core/art/testing/art_bundles.h"
#include "sdk/core/project_context.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App::Testing {

// The award id of the Winter Cup's gold medal.
constexpr std::uint32_t WinterCupGoldMedal = 3001;

// A gold medal as PNG bytes: a disc with a darker rim and a light spot, on
// a clear square of `size` pixels.
inline std::string MedalPng(int size) {
    auto texture = Engine::Texture::Create(size, size);
    const float centre = static_cast<float>(size) / 2.0F;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5F - centre, static_cast<float>(y) + 0.5F - centre);
            const float r = d / centre;
            Engine::Color32 pixel{0, 0, 0, 0};
            if (r < 0.82F)
                pixel = {240, 190, 50, 255};
            else if (r < 0.96F)
                pixel = {190, 130, 20, 255};
            if (r < 0.3F && x < y) pixel = {255, 228, 130, 255};
            texture->SetPixel(x, y, pixel);
        }
    }
    const auto bytes = texture->EncodePng();
    return {bytes.begin(), bytes.end()};
}

// A device and a language (empty: the default): a look a screen test runs in.
using DeviceLanguage = std::tuple<const char*, const char*>;
// A phone and a sideways tablet in the default language, and a phone in German.
inline auto PhoneTabletAndGerman() {
    return ::testing::Values(DeviceLanguage{"phone-portrait", ""}, DeviceLanguage{"tablet-landscape", ""},
                             DeviceLanguage{"phone-portrait", "de"});
}
// The test name of a look: "phoneportrait", "phoneportraitde".
inline std::string DeviceLanguageName(const ::testing::TestParamInfo<DeviceLanguage>& info) {
    std::string name = std::get<0>(info.param);
    std::erase(name, '-');
    return name + std::get<1>(info.param);
}

class TournamentsApp : public WinApp {
protected:
    void SetUp() override {
        WinApp::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        // The module keeps its files under the platform's folders: here, the test's folder.
        UseTestFolderAppPaths(Folder);
        ServeTournamentBundle(vexa, WinterCupBundle);
    }
    void TearDown() override {
        WinApp::TearDown();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        UseDefaultAppPaths();
    }

    // Serves the Winter Cup ("tournament-winter-1") with `gamesLeft` calibration games left (0: ranked),
    // its gold medal in the awards catalogue, and points the app at the server.
    void Serve(std::int32_t gamesLeft = 0) {
        tournaments.SetTournament(WinterCup("tournament-winter-1", gamesLeft));
        ASSERT_TRUE(server.Start());
        ServicesUrl = server.BaseUrl();
        ServeTheGoldMedal();
    }
    // The Winter Cup's gold medal (award 3001) in the awards catalogue, its
    // pictures on the stand-in CDN.
    void ServeTheGoldMedal() {
        namespace Art = Quillfern::Awards::Testing;
        DevServer::AwardsServiceAward medal;
        medal.AwardId = WinterCupGoldMedal;
        medal.Type = "tournaments";
        medal.Localization = {{"title", "Winter Cup"}};
        medal.Res = "tournaments/winter_gold";
        for (auto [suffix, size] : {std::pair{"thumbnail", 128}, std::pair{"full_screen", 512}}) {
            const auto bundle = Art::Bundle({{std::string("medal_") + suffix, MedalPng(size)}});
            server.SetFile("/cdn/" + medal.Res + "/" + suffix, bundle);
            medal.Crc.push_back(Art::Crc(bundle));
        }
        awards.SetCatalog({server.BaseUrl() + "/cdn/"}, {medal}, "etag-1");
    }

    static std::shared_ptr<Adapters::Tournaments::TournamentsWrapper> Wrapper() {
        return Quillfern::Core::ProjectContext::GetInstance<Adapters::Tournaments::TournamentsWrapper>();
    }
    // The module's UI controller, once the wrapper has made it.
    static Quillfern::Tournaments::TournamentsUiController* Ui() {
        const auto wrapper = Wrapper();
        const auto parts = wrapper ? wrapper->UiParts() : nullptr;
        return parts ? parts->Ui() : nullptr;
    }

    // The top of the windows the module's windows open in now.
    static Quillfern::UI::IWindowController* ModuleTop() {
        auto* windows = Ui() ? Ui()->WindowsManager() : nullptr;
        return windows ? windows->GetTop() : nullptr;
    }

    // The main menu once the tournament and its bundle are in.
    void ReachTheMenuWithTheTournament() {
        StartAtMenuPastTheTutorial();
        ASSERT_NE(MainMenu(), nullptr);
        ASSERT_TRUE(RunUntilAnswered([] {
            const auto wrapper = Wrapper();
            return wrapper && wrapper->HasActiveAndVisibleTournament() && Ui() && Ui()->CanShowUi();
        })) << "no tournament with its bundle";
    }

    DevServer::Server server;
    DevServer::TournamentsService tournaments{server};
    DevServer::AwardsService awards{server};
    DevServer::VexaService vexa{server};
};

}  // namespace Harrowdeck::App::Testing
