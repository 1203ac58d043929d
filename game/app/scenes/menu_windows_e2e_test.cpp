// The settings screen and the customization window over the running app,
// answered by pointer events on the window: what the player changes is
// kept across a restart and reaches the card table.

#include <gtest/gtest.h>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/customization/customization_screen_vc.h"
#include "game/menus/me_hub/me_hub_panels.h"
#include "game/menus/me_hub/menu_windows.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/menus/settings/settings_services.h"
#include "game/save/player_profile.h"
#include "game/session/core/games_manager.h"
#include "game/table/widgets/settings_toggle.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/ui/me/me_window_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

class MenuWindowsApp : public Testing::TableApp {
protected:
    // The menu windows' canvas over the dealt table.
    Quillfern::UI::WindowsManager& Windows() {
        if (!_canvas || _canvas->IsDestroyPending()) {
            // With the settings services the game scene hands its own windows (the open table re-laid and
            // re-skinned), and the app's Me hub.
            Menus::MenuWindowsServices services;
            if (auto* ui = GameSceneUi::Current()) services.Settings = Menus::HandedDown<Menus::SettingsServices>(*ui);
            services.MeHub = MenuSceneContext::AppServices().MeHub();
            _canvas = Menus::CreateMenuWindowsCanvas(Testing::ArtDir().string(), std::move(services));
            pump.Step(Frame);
        }
        return *_canvas->GetComponent<Quillfern::UI::WindowsManager>();
    }
    // A finger down and up at the centre of `part`, as the window reports it.
    void TapOn(const Engine::Transform& part) {
        const auto c = static_cast<const Engine::UI::RectTransform&>(part).GetWorldCorners();
        Engine::WindowEvent e{Engine::WindowEvent::Kind::PointerDown};
        e.x = (c[0].x + c[2].x) / 2;
        e.y = (c[0].y + c[2].y) / 2;
        window.Inject(e);
        pump.Step(Frame);
        e.kind = Engine::WindowEvent::Kind::PointerUp;
        window.Inject(e);
        pump.StepFor(0.6);
    }
    // Taps the top window's active part named `name`; false when there is none.
    bool Press(const std::string& name) {
        auto* top = dynamic_cast<Engine::Component*>(Windows().GetTop());
        auto* part = top ? Engine::FindDescendant(top->GetTransform(), name) : nullptr;
        if (!part || !part->GetGameObject().ActiveInHierarchy()) return false;
        TapOn(*part);
        return true;
    }
    [[nodiscard]] std::string Top() { return Windows().GetTop() ? Windows().GetTop()->ScreenId() : ""; }
    // Stops the app and starts it again over the same data folder.
    void Restart() {
        if (_canvas) Engine::Destroy(*_canvas);
        _canvas.reset();
        pump.Step(Frame);
        Quillfern::Core::ProjectContext::ResetStatic();
        if (auto* root = ProjectContextHarrowdeck::Instance()) Engine::Destroy(root->GetGameObject());
        pump.Step(Frame);
        Quillfern::Core::MainThreadDispatcher::Clear();
        Quillfern::Native::WrapperContext::Reset();
        if (Sdk) Sdk->WaitIdle();
        Sdk.reset();
        StartApp();
    }
    static std::shared_ptr<Core::Data::PlayerProfile> Profile() {
        return Quillfern::Core::ProjectContext::GetInstance<Core::Data::PlayerProfile>();
    }

private:
    std::shared_ptr<Engine::GameObject> _canvas;
};

TEST_F(MenuWindowsApp, SettingsChangedSurviveARestartAndTakeEffectOnTheTable) {
    // The menu's new game is a random deal, which scores as the settings say.
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    ASSERT_EQ(Game().GameRules->Wastes.front().DrawCount, 1);
    ASSERT_EQ(Game().ScoreMode, Core::ETypeScore::Standard);
    const float firstPileX = Table().Table().Columns().front()->Position().x;

    ASSERT_NE(Menus::OpenSettingsScreen(Windows(), "game_screen"), nullptr);
    pump.StepFor(0.6);
    ASSERT_EQ(Top(), "settings");
    ASSERT_TRUE(Press("DrawModeButton"));
    ASSERT_EQ(Top(), "draw_mode_screen");
    ASSERT_TRUE(Press("Draw3Button"));
    ASSERT_TRUE(Press("BackButton"));
    ASSERT_EQ(Top(), "settings");
    ASSERT_TRUE(Press("ScoringModeButton"));
    ASSERT_EQ(Top(), "scoring_mode_screen");
    ASSERT_TRUE(Press("VegasButton"));
    // The change-of-mode notice may be up; the back key closes it first.
    if (Top() != "scoring_mode_screen") {
        Windows().BackKey();
        pump.StepFor(0.6);
    }
    ASSERT_TRUE(Press("BackButton"));
    ASSERT_EQ(Top(), "settings");
    ASSERT_TRUE(Press("SoundToggle"));
    ASSERT_TRUE(Press("LeftHandToggle"));
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_NE(Top(), "settings");
    // The open game keeps the modes it was dealt with.
    EXPECT_EQ(Game().GameRules->Wastes.front().DrawCount, 1);
    EXPECT_EQ(Game().ScoreMode, Core::ETypeScore::Standard);

    Restart();
    auto profile = Profile();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Settings.CurrentDrawMode(), Core::DrawMode::Draw3);
    EXPECT_EQ(profile->Settings.ScoringMode(), Core::ETypeScore::Vegas);
    EXPECT_FALSE(profile->Settings.Sound());
    EXPECT_TRUE(profile->Settings.LeftHand());
    // The restarted app continues the game in progress in its own modes, on a table laid out
    // for the left hand.
    EXPECT_FALSE(Scene()->Game()->IsNewGame) << "the game in progress was not continued";
    EXPECT_EQ(Game().GameRules->Wastes.front().DrawCount, 1);
    EXPECT_EQ(Game().ScoreMode, Core::ETypeScore::Standard);
    EXPECT_GT(std::abs(Table().Table().Columns().front()->Position().x - firstPileX), 0.5f)
        << "the left-hand layout places the piles elsewhere";

    // The next new game draws three and scores Vegas.
    BackToMenu();
    NewGameFromTheMenu();
    EXPECT_TRUE(Scene()->Game()->IsNewGame);
    EXPECT_EQ(Game().GameRules->Wastes.front().DrawCount, 3);
    EXPECT_EQ(Game().ScoreMode, Core::ETypeScore::Vegas);
    EXPECT_GT(std::abs(Table().Table().Columns().front()->Position().x - firstPileX), 0.5f);

    // The screen shows what was kept.
    ASSERT_NE(Menus::OpenSettingsScreen(Windows(), "game_screen"), nullptr);
    pump.StepFor(0.6);
    auto* top = dynamic_cast<Engine::Component*>(Windows().GetTop());
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(Engine::FindPart<::UI::SettingsToggle>(*top, "SoundToggle")->IsOn());
    EXPECT_TRUE(Engine::FindPart<::UI::SettingsToggle>(*top, "LeftHandToggle")->IsOn());
}

TEST_F(MenuWindowsApp, ACardStylePickedInCustomizationShowsOnTheTableAtOnceAndAfterARestart) {
    StartApp();
    const auto before = Table().Table().Skin();
    ASSERT_NE(Menus::OpenCustomization(Windows(), "game_screen"), nullptr);
    pump.StepFor(0.6);
    ASSERT_EQ(Top(), "customization_screen");
    ASSERT_TRUE(Press("CardFacesTab"));
    // The third face tile (the fourth when a fresh install drew the third), then Done.
    const bool drewThird = Profile()->Customization.CardStyle() == Core::Data::CardStyle::CardFace3;
    const std::size_t tile = drewThird ? 3 : 2;
    const int face = drewThird ? 4 : 3;
    const auto picked = drewThird ? Core::Data::CardStyle::CardFace4 : Core::Data::CardStyle::CardFace3;
    auto* top = dynamic_cast<Engine::Component*>(Windows().GetTop());
    auto* faces = Engine::FindPart<Menus::CardFacesScreenView>(*top, "CardFacesPanel");
    ASSERT_NE(faces, nullptr);
    ASSERT_GT(faces->Buttons().size(), tile);
    TapOn(faces->Buttons()[tile]->GetTransform());
    EXPECT_EQ(faces->SelectedStyle(), face * 10);
    EXPECT_EQ(Table().Table().Skin(), before) << "nothing changes before Done";
    ASSERT_TRUE(Press("DoneButton"));
    EXPECT_NE(Table().Table().Skin(), before) << "the open table takes the new faces at once";
    EXPECT_EQ(Profile()->Customization.CardStyle(), picked);

    Restart();
    EXPECT_EQ(Profile()->Customization.CardStyle(), picked);
    std::string error;
    auto third = GameView::CardSkin::Load(Testing::ArtDir().string(), face, 17, error);
    ASSERT_NE(third, nullptr) << error;
    const auto shown = Table().Table().Skin()->Face(Core::CardSuit::Hearts, Core::CardRank::A);
    const auto expected = third->Face(Core::CardSuit::Hearts, Core::CardRank::A);
    EXPECT_EQ(shown->GetRect().x, expected->GetRect().x);
    EXPECT_EQ(shown->GetTexture()->Width(), expected->GetTexture()->Width());
}

TEST_F(MenuWindowsApp, FlippingTheHandInSettingsReLaysTheOpenTableAtOnce) {
    StartApp();
    ASSERT_FALSE(Profile()->Settings.LeftHand());
    const auto& piles = Table().Table().Columns();
    const float firstPileX = piles.front()->Position().x;
    ASSERT_NE(Menus::OpenSettingsScreen(Windows(), "game_screen"), nullptr);
    pump.StepFor(0.6);
    ASSERT_TRUE(Press("LeftHandToggle"));
    EXPECT_TRUE(Profile()->Settings.LeftHand());
    EXPECT_GT(std::abs(piles.front()->Position().x - firstPileX), 0.5f) << "the piles take the left-hand places";
    // Every card at rest stands where its pile now puts it.
    for (const auto& pile : piles) {
        for (const Core::Card* card : pile->Column().Cards()) {
            const Engine::Vector3 at = ViewOf(card).Object().GetTransform().Position();
            const Core::Vector3 slot = pile->GetCardPosition(*card);
            EXPECT_NEAR(at.x, slot.x, 0.01f);
            EXPECT_NEAR(at.y, slot.y, 0.01f);
        }
    }
    // And back again.
    ASSERT_TRUE(Press("LeftHandToggle"));
    EXPECT_FALSE(Profile()->Settings.LeftHand());
    EXPECT_NEAR(piles.front()->Position().x, firstPileX, 0.001f);
}

TEST_F(MenuWindowsApp, ABackgroundPickedInCustomizationShowsOnTheTableAtOnce) {
    StartApp();
    const auto before = Scene()->Look()->Background().Sprite();
    ASSERT_NE(Menus::OpenCustomization(Windows(), "game_screen"), nullptr);
    pump.StepFor(0.6);
    ASSERT_TRUE(Press("BackgroundsTab"));
    auto* top = dynamic_cast<Engine::Component*>(Windows().GetTop());
    auto* backgrounds = Engine::FindPart<Menus::BackgroundScreenView>(*top, "BackgroundsPanel");
    ASSERT_NE(backgrounds, nullptr);
    // A tile other than the one a fresh install drew.
    const int current = static_cast<int>(Profile()->Customization.BackgroundStyle());
    for (auto* tile : backgrounds->Buttons()) {
        TapOn(tile->GetTransform());
        if (backgrounds->SelectedStyle() != current) break;
    }
    const int picked = backgrounds->SelectedStyle();
    ASSERT_NE(picked, current);
    ASSERT_TRUE(Press("DoneButton"));
    // The new background's picture is read off the frame loop: frames until it is on the table.
    EXPECT_TRUE(pump.StepUntil([&] { return Scene()->Look()->Background().Sprite() != before; }, 600))
        << "the open table takes the new background";
    EXPECT_EQ(static_cast<int>(Profile()->Customization.BackgroundStyle()), picked);
}

TEST_F(MenuWindowsApp, ASuitsChangeConfirmedInTheMeHubStartsANewHighScoreGame) {
    StartApp();
    auto games = Quillfern::Core::ProjectContext::GetInstance<Session::GamesManager>();
    ASSERT_NE(games, nullptr);
    auto* hub = Menus::MeHubOf(Windows());
    ASSERT_NE(hub, nullptr);
    auto* me = Menus::OpenMeHub(*hub, Windows());
    ASSERT_NE(me, nullptr);
    pump.StepFor(0.6);
    Quillfern::UI::MeWindowElementModel* settings = nullptr;
    for (const auto& m : me->Models())
        if (m->Settings->LocalizationKeyTitle == "settings_title") settings = m.get();
    ASSERT_NE(settings, nullptr);
    TapOn(settings->SpawnedControl->GetTransform());
    auto* panel = dynamic_cast<Menus::SettingsForMeWindow*>(settings->SpawnedContent);
    ASSERT_NE(panel, nullptr);
    // The row is hidden in this game; the panel opens the same way it would.
    panel->OpenNestedContent(Menus::MeSettingsScriptableElementType::SuitsMode, Menus::SuitsModeForMeWindow::Screen);
    pump.StepFor(0.5);
    auto* two = Engine::FindDescendant(panel->GetTransform(), "Suits2Button");
    ASSERT_NE(two, nullptr);
    TapOn(*two);
    ASSERT_EQ(Top(), "dialog_change_suits_mode");
    ASSERT_TRUE(Press("YesButton"));
    EXPECT_EQ(Profile()->Settings.SuitsMode(), Core::SuitsMode::Suits2);
    ASSERT_NE(games->Game(), nullptr);
    EXPECT_EQ(games->Game()->Mode(), Core::GameMode::HighScore);
    EXPECT_EQ(games->Game()->SuitsMode, Core::SuitsMode::Suits2);
}

TEST_F(MenuWindowsApp, TheMeHubOpensItsEntries) {
    StartApp();
    auto* hub = Menus::MeHubOf(Windows());
    ASSERT_NE(hub, nullptr);
    auto* me = Menus::OpenMeHub(*hub, Windows());
    ASSERT_NE(me, nullptr);
    pump.StepFor(0.6);
    ASSERT_EQ(Top(), "me");
    auto entry = [me](const std::string& key) -> Quillfern::UI::MeWindowElementModel* {
        for (const auto& m : me->Models())
            if (m->Settings->LocalizationKeyTitle == key) return m.get();
        return nullptr;
    };
    struct Case {
        const char* title;
        bool (*isPanel)(Quillfern::UI::AbstractWindowContent*);
    };
    for (const Case& c : {Case{"settings_title",
                               [](Quillfern::UI::AbstractWindowContent* p) {
                                   return dynamic_cast<Menus::SettingsForMeWindow*>(p) != nullptr;
                               }},
                          Case{"settings_about", [](Quillfern::UI::AbstractWindowContent* p) {
                                   return dynamic_cast<Menus::AboutForMeWindow*>(p) != nullptr;
                               }}}) {
        SCOPED_TRACE(c.title);
        auto* model = entry(c.title);
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->SpawnedControl, nullptr);
        TapOn(model->SpawnedControl->GetTransform());
        ASSERT_NE(model->SpawnedContent, nullptr);
        EXPECT_TRUE(c.isPanel(model->SpawnedContent));
        if (auto* about = dynamic_cast<Menus::AboutForMeWindow*>(model->SpawnedContent)) {
            // The app gives the panel its links and the running version.
            EXPECT_FALSE(about->Links.STORE_LINK_ANDROID.empty());
            auto* line = Engine::FindDescendant(about->GetTransform(), "AppVersion");
            ASSERT_NE(line, nullptr);
            auto text = line->GetGameObject().GetComponent<Engine::UI::Text>();
            ASSERT_NE(text, nullptr);
            EXPECT_NE(text->GetText().find("4.1.0"), std::string::npos) << text->GetText();
        }
        // Back to the list (phones show one page at a time).
        Windows().BackKey();
        pump.StepFor(0.6);
    }
}

}  // namespace
}  // namespace Harrowdeck::App
