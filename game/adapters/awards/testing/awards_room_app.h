#pragma once
// The trophy room's app fixture: the running app over a stand-in server whose catalogue holds a cup
// of March 2026 (award 101) and a medal (award 1000), each with a thumbnail on its CDN, and the ways a
// player reaches the room (the Me tab, the hub's awards entry).

#include <gtest/gtest.h>

#include <string>

#include "devserver/lib/awards_service.h"
#include "devserver/lib/dev_server.h"
#include "engine/core/game_object.h"
#include "engine/net/network_reachability.h"
#include "engine/render/color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/app/scenes/testing/look_checks.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "sdk/awards/core/art/testing/art_bundles.h"
#include "sdk/awards/ui/screen/awards_screen_vc.h"
#include "sdk/core/project_context.h"
#include "sdk/ui/me/me_window_controller.h"

namespace Harrowdeck::App::Testing {

using Adapters::Awards::HarrowdeckAwardsManager;

// What a player reads on the way to the room and in it, in a language the tests use.
struct AwardsRoomTexts {
    const char* language;
    const char* entry;
    const char* challenges;
    const char* events;
};
inline const AwardsRoomTexts& RoomTexts(const std::string& language) {
    static const AwardsRoomTexts texts[] = {{"en", "Awards", "Challenges", "Events"},
                                            {"de", "Auszeichnungen", "Herausforderungen", "Events"},
                                            {"ja", "アワード", "チャレンジ", "イベント"}};
    for (const auto& t : texts) {
        if (language == t.language) return t;
    }
    return texts[0];
}

class AwardsRoomApp : public TableApp {
protected:
    void SetUp() override {
        TableApp::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        // A cup of March 2026 and a medal in the catalogue.
        DevServer::AwardsServiceAward cup;
        cup.AwardId = 101;
        cup.Type = "dc";
        cup.UiParams = {{"dc_month", "3"}, {"dc_year", "2026"}};
        cup.Res = "res/101";
        DevServer::AwardsServiceAward medal;
        medal.AwardId = 1000;
        medal.Type = "liveops";
        medal.Localization = {{"title", "Harvest Moon"}};
        medal.Res = "res/1000";
        ASSERT_TRUE(server.Start());
        for (auto* award : {&cup, &medal}) {
            namespace Art = Quillfern::Awards::Testing;
            const auto thumb = Art::Bundle({{"t" + std::to_string(award->AwardId), Art::Png(8, 8)}});
            server.SetFile("/cdn/" + award->Res + "/thumbnail", thumb);
            award->Crc = {Art::Crc(thumb), 0};
        }
        awards.SetCatalog({server.BaseUrl() + "/cdn/"}, {cup, medal}, "etag-1");
        ServicesUrl = server.BaseUrl();
    }
    void TearDown() override {
        TableApp::TearDown();
        Engine::NetworkReachability::SetOverride(std::nullopt);
    }
    // The main menu, the catalogue in and the player holding the cup and the medal.
    void StartWithTheCupAndTheMedal() {
        StartAtMenuPastTheTutorial();
        const auto manager = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckAwardsManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(RunUntilAnswered([&] { return manager->Manager().IsCatalogDownloaded(); }));
        using Quillfern::Awards::ClaimAwardModel;
        manager->Manager().ClaimAward(
            ClaimAwardModel(101, Quillfern::Awards::DataTypes::AwardType::Challenge, false, std::nullopt));
        manager->Manager().ClaimAward(ClaimAwardModel(1000, Quillfern::Awards::DataTypes::AwardType::Event, false,
                                                      1767225600, false, std::nullopt));
    }
    void OpenMeTab() {
        ASSERT_NE(MainMenu(), nullptr);
        for (const auto& tab : MainMenu()->GetGameObject().GetComponentsInChildren<Menus::MenuTabBarButton>()) {
            if (tab->Type != Quillfern::UI::TabBarButtonType::Me || !tab->GetGameObject().ActiveInHierarchy()) continue;
            TapUi(tab->RectTransform());
            pump.StepFor(1.0);
            return;
        }
        FAIL() << "no Me tab";
    }
    // The shown text `text` below `owner`, or null.
    static Engine::UI::RectTransform* ShownText(const Engine::GameObject& owner, const std::string& text) {
        for (const auto& label : owner.GetComponentsInChildren<Engine::UI::Text>()) {
            if (label->GetText() == text && label->GetGameObject().ActiveInHierarchy())
                return static_cast<Engine::UI::RectTransform*>(&label->GetTransform());
        }
        return nullptr;
    }
    // The menu windows' top window when it is a T and shown, else null.
    template <typename T>
    static T* Shown() {
        auto* menu = MenuSceneContext::Current();
        auto* windows = menu ? menu->MenuWindows() : nullptr;
        auto* top = windows ? dynamic_cast<T*>(windows->GetTop()) : nullptr;
        return top && top->IsShown() ? top : nullptr;
    }

    // The Me tab (unless the hub is up), then a tap on the hub's awards entry (titled `entry`), and a
    // second for the room to come up: the shown trophy room, or null.
    Quillfern::Awards::AwardsScreenVc* OpenTheRoomFromTheHub(const std::string& entry = "Awards") {
        if (!Shown<Quillfern::UI::MeWindowController>()) OpenMeTab();
        auto* hub = Shown<Quillfern::UI::MeWindowController>();
        if (!hub) return nullptr;
        auto* button = ShownText(*hub->GetView(), entry);
        if (!button) return nullptr;
        TapUi(*button);
        pump.StepFor(1.0);
        return Shown<Quillfern::Awards::AwardsScreenVc>();
    }
    // Frames until the awards' content provider has no download left.
    bool RunUntilTheArtIsIn() {
        const auto manager = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckAwardsManager>();
        return RunUntilAnswered([&] { return manager->Manager().QfcsContentProvider().RequestsInProcess() == 0; });
    }

    // The theme's accent green (a selected segment's plate), not the greys and whites around it.
    static bool Accent(Engine::Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }

    // Every shown label under `root` whose rect is on the screen keeps its lines inside its box's width.
    void ExpectLabelsFit(const Engine::GameObject& root, const std::string& screen) {
        pump.Step(Frame);
        Testing::ExpectLabelsFit(root, FrameArea(), screen, LabelFit::Width);
    }

    DevServer::Server server;
    DevServer::AwardsService awards{server};
};

}  // namespace Harrowdeck::App::Testing
