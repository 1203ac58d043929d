// The leaderboards screen's layout parts on each device: the tab control the
// layout configurator makes (titles, selection, reset when the screen hides,
// injected clicks on the screenshots), the particle holder's place and scale
// through a rotation, the tab control's theme colours, the modal card's device-specific size, the relayout of
// tabs and pages after a rotation, and the podium's lazy images.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/themes/themes_catalog_loader.h"
#include "sdk/tournaments/ui/bundles/lazy_image_setters.h"
#include "sdk/tournaments/ui/bundles/testing/queued_sprite_source.h"
#include "sdk/tournaments/ui/leaderboards/scaler_pagination_element.h"
#include "sdk/tournaments/ui/leaderboards/scroll_snap.h"
#include "sdk/tournaments/ui/leaderboards/testing/avatars_screen_fixture.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_particles_layout_component.h"
#include "sdk/tournaments/ui/prizes/tournaments_leaderboards_prizes_container.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments {
namespace {

// The same colours as the light theme's hex values further down: #2E7D33 is 46, 125 and 51 of 255,
// so 0.18, 0.49 and 0.2, and #D9DBE0 likewise gives Track. The first test expects them without
// loading a catalog, so a change to either pair has to keep both tests in step.
const Engine::Color Plate{0.18f, 0.49f, 0.2f, 1};
const Engine::Color Track{0.85f, 0.86f, 0.88f, 1};

class ScreenLayoutTest : public Testing::AvatarsScreenFixture {
protected:
    // The cast is unchecked, so pass components that sit on UI objects, whose transform is a
    // RectTransform.
    static Engine::UI::RectTransform& RectOf(const Engine::Component& c) {
        return static_cast<Engine::UI::RectTransform&>(c.GetTransform());
    }
    // Looked up at each call, because the tests make a new screen part-way and a kept reference
    // would belong to the old one.
    Engine::UI::RectTransform& ParticlesRect() { return RectOf(*View().Particles()); }
    // Turns the device and lets the windows manager tell the screen.
    void Turn(int width, int height) {
        Engine::Screen::SetSize(width, height);
        Screen->Frames(3);
    }
    // The modal screen over a one-board tournament, a few frames on.
    void OpenModal() {
        TournamentUISettings settings;
        settings.Tournament = Tournament(1, 20, 4, "Player");
        Screens.OpenLeaderboardsModalScreen(*Screen->manager, settings, false, nullptr);
        Screen->Frames(3);
    }
    // Valid after OpenModal, as both the controller and its view are dereferenced here.
    TournamentsLeaderboardsModalScreenView& ModalView() {
        return *Screen->manager->GetController<TournamentsLeaderboardsModalScreenController>()->View();
    }
};

// Follows one visit on each device: the first tab is lit, a click moves the plate and the page to
// the second, and hiding the screen undoes both.
TEST_F(ScreenLayoutTest, TheTabControlShowsBothBoardsSelectsByClickAndResetsWhenTheScreenHides) {
    struct Case {
        const char* device;
        const char* shot;
    };
    const Case cases[] = {
        {"phone-portrait", "tournaments-leaderboards-tabs-phone-portrait"},
        {"tablet-landscape", "tournaments-leaderboards-tabs-tablet-landscape"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        MakeRowsScreen(c.device);
        // Kept to ask later whether the screen has hidden, since the reset is expected from
        // hiding.
        auto* controller = OpenFull(Tournament(2, 30, 5, "Player"));
        ASSERT_NE(Tab(1), nullptr);
        auto& tabs = RectOf(*View().SegmentedControls());
        // The control spans its parent under the header, each tab half of it.
        EXPECT_NEAR(RectOf(*Tab(0)).GetRect().width, tabs.GetRect().width / 2, 0.5f);
        const auto left = UI::Testing::UiScreen::CentreOf(RectOf(*Tab(0)));
        const auto right = UI::Testing::UiScreen::CentreOf(RectOf(*Tab(1)));
        EXPECT_NEAR(left.y, right.y, 0.5f);
        EXPECT_LT(left.x, right.x);
        const auto safe = Engine::Screen::SafeArea();
        // Steps from a tab's centre to 6 units inside its left edge, clear of the title in the
        // middle, so the sampled pixel shows the background. A tab 160 wide gives -80 + 6 = -74.
        // Both tabs are equally wide, so one offset serves both.
        const Engine::Vector2 aside{-RectOf(*Tab(0)).GetRect().width / 2 + 6, 0};
        {
            auto shot = Shot(std::string(c.shot) + "-first");
            ASSERT_NE(shot, nullptr);
            UI::Testing::ExpectPixel(*shot, safe, left + aside, Plate, "plate under the first tab");
            UI::Testing::ExpectPixel(*shot, safe, right + aside, Track, "second tab off");
        }
        ASSERT_TRUE(ClickTab(1));
        // Gives the plate and the pages time to finish their slide; a shot taken earlier could
        // catch the plate between the tabs.
        Screen->Frames(40);
        EXPECT_EQ(View().LastTab(), 1);
        EXPECT_TRUE(Tab(1)->IsSelected());
        {
            auto shot = Shot(std::string(c.shot) + "-second");
            ASSERT_NE(shot, nullptr);
            UI::Testing::ExpectPixel(*shot, safe, right + aside, Plate, "plate under the second tab");
            UI::Testing::ExpectPixel(*shot, safe, left + aside, Track, "first tab off");
        }
        // Hidden on the second tab, the screen opens again on the first.
        Screen->BackKey();
        Screen->Frames(10);
        ASSERT_FALSE(controller->IsShown());
        OpenFull(Tournament(2, 30, 5, "Player"));
        EXPECT_EQ(View().LastTab(), 0);
        EXPECT_TRUE(Tab(0)->IsSelected());
        EXPECT_FALSE(Tab(1)->IsSelected());
        ASSERT_NE(View().PageSnap(), nullptr);
        // The selected tab and the pager's page are separate state. Resetting one alone would
        // light the first tab above the second board's page.
        EXPECT_EQ(View().PageSnap()->CurrentPage(), 0);
    }
}

// The track and the plate follow the module's theme keys while the screen
// is open.
TEST_F(ScreenLayoutTest, AThemeChangeRepaintsTheTabControl) {
    MakeRowsScreen("phone-portrait");
    // Both themes define the same two keys, one for the track and one for the selected plate, so
    // switching the index changes nothing but their values.
    const char* themes = R"({"DefaultThemeIndex": 0, "Themes": [
        {"ThemeName": "Light", "CommonColors": {}, "Settings": [{"Kind": "Strings", "Name": "Tournaments",
            "Colors": {"tn_segmented_controls_avatars_bg": "#D9DBE0FF",
                       "tn_segmented_controls_select_avatars_background": "#2E7D33FF"}}]},
        {"ThemeName": "Dark", "CommonColors": {}, "Settings": [{"Kind": "Strings", "Name": "Tournaments",
            "Colors": {"tn_segmented_controls_avatars_bg": "#3A3A3CFF",
                       "tn_segmented_controls_select_avatars_background": "#0A84FFFF"}}]}]})";
    std::string error;
    auto catalog = Themes::ThemesCatalogLoader::Parse(themes, error);
    // A failed parse gives null, and the text left in error is printed with the failure.
    ASSERT_NE(catalog, nullptr) << error;
    Screen->theme.manager->Init(
        std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>()), catalog);
    // The light theme is chosen before the screen opens, so the first shot shows how the control
    // is painted on opening; the later switch shows the repaint.
    Screen->theme.manager->SetTheme(0);
    OpenFull(Tournament(2, 30, 5, "Player"));
    ASSERT_NE(Tab(1), nullptr);
    const auto safe = Engine::Screen::SafeArea();
    const Engine::Vector2 aside{-RectOf(*Tab(0)).GetRect().width / 2 + 6, 0};
    // Unlike in the test above, the offset is already included here, so left and right are the
    // sample points themselves.
    const auto left = UI::Testing::UiScreen::CentreOf(RectOf(*Tab(0))) + aside;
    const auto right = UI::Testing::UiScreen::CentreOf(RectOf(*Tab(1))) + aside;
    {
        auto shot = Shot("tournaments-leaderboards-tabs-theme-light-phone-portrait");
        ASSERT_NE(shot, nullptr);
        UI::Testing::ExpectPixel(*shot, safe, left, Plate, "light plate");
        UI::Testing::ExpectPixel(*shot, safe, right, Track, "light track");
    }
    // The screen stays open across the switch. The control has to repaint itself, as nothing here
    // rebuilds it.
    Screen->theme.manager->SetTheme(1);
    Screen->Frames(2);
    auto shot = Shot("tournaments-leaderboards-tabs-theme-dark-phone-portrait");
    ASSERT_NE(shot, nullptr);
    // From #0A84FF: 10, 132 and 255 of 255 give 0.04, 0.52 and 1. The track's #3A3A3C gives 58 /
    // 255 = 0.227 twice and 60 / 255 = 0.235.
    UI::Testing::ExpectPixel(*shot, safe, left, {0.04f, 0.52f, 1, 1}, "dark plate");
    UI::Testing::ExpectPixel(*shot, safe, right, {0.227f, 0.227f, 0.235f, 1}, "dark track");
}

TEST_F(ScreenLayoutTest, TheParticleHolderTakesTheDevicesPlaceAndScaleThroughARotation) {
    struct Step {
        int width, height;
        Engine::Vector2 position;
        Engine::Vector3 scale;
    };
    MakeRowsScreen("phone-portrait");
    OpenFull(Tournament(1, 20, 4, "Player"));
    ASSERT_NE(View().Particles(), nullptr);
    EXPECT_FALSE(View().Particles()->IsPlaying());
    EXPECT_EQ(ParticlesRect().AnchoredPosition(), (Engine::Vector2{0, -21}));
    EXPECT_EQ(ParticlesRect().LocalScale(), (Engine::Vector3{1, 1, 1}));
    // A screen with the prize row shows no particles after a climb.
    EXPECT_FALSE(View().NeedPlayParticlesAnimation());

    // A second screen replaces the phone's, so the particles and their layout component are
    // fetched again from the new view.
    MakeRowsScreen("tablet-portrait");
    OpenFull(Tournament(1, 20, 4, "Player"));
    auto* layout = View().Particles()->GetComponent<TournamentsParticlesLayoutComponent>().get();
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->FollowsOrientation());
    // Coming back to portrait must give the first values again. Scales multiplied onto the current
    // ones, instead of set, would drift by the third step. The place is the same both ways round;
    // just the scale differs.
    const Step steps[] = {
        {768, 1024, {0, -32}, {1.4f, 1.5f, 1}},
        {1024, 768, {0, -32}, {1.25f, 1.3f, 1}},
        {768, 1024, {0, -32}, {1.4f, 1.5f, 1}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Turn(s.width, s.height);
        EXPECT_EQ(ParticlesRect().AnchoredPosition(), s.position);
        EXPECT_EQ(ParticlesRect().LocalScale(), s.scale);
    }
}

// Without the prize row a climb plays the effect over the player's row; a
// fall plays nothing.
TEST_F(ScreenLayoutTest, WithoutAPrizeRowAClimbPlaysTheParticlesOverThePlayersRow) {
    // Ranks count from the top, so a smaller number is better: 9 to 2 is a climb, 2 to 5 a fall.
    struct Case {
        int seen, now;
        bool plays;
    };
    const Case cases[] = {{9, 2, true}, {2, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seen) + " -> " + std::to_string(c.now));
        MakeRowsScreen("phone-portrait");
        // The podium is taken out of the templates before anything opens, because the windows are
        // made from them.
        for (const auto& made : Templates) {
            auto podium =
                made->GetComponentInChildren<TournamentsLeaderboardsPrizesContainer>(Engine::IncludeInactive::Yes);
            if (!podium) continue;
            auto& object = podium->GetGameObject();
            // Detaching first takes the podium out of the template at once, whenever the
            // destruction itself is carried out; the frame after the loop gives it time for that.
            object.GetTransform().SetParent(nullptr);
            Engine::Destroy(object);
        }
        Screen->Frames(1);
        // No avatars: no promotion popup holds the place change back.
        Avatars->special = false;
        auto tournament = Tournament(1, 40, c.now, "Player");
        // One seen rank for the one board. Its difference from the current rank is what makes the
        // page animate the place change.
        tournament->Data.Progress().SeenPlayerRanks = {c.seen};
        OpenFull(tournament);
        ASSERT_EQ(View().GetPrizesContainer(), nullptr);
        EXPECT_TRUE(View().NeedPlayParticlesAnimation());
        ASSERT_NE(View().Particles(), nullptr);
        // The effect belongs to the end of the climb, so it must still be quiet while the row is
        // about to move.
        EXPECT_FALSE(View().Particles()->IsPlaying());
        // Runs until the place change is over, for at most 480 frames. The assertion after it
        // turns an animation that does not end into a failure instead of a hang.
        for (int frames = 0; View().AnyPageAnimating() && frames < 60 * 8; ++frames) Screen->Step();
        ASSERT_FALSE(View().AnyPageAnimating());
        EXPECT_EQ(View().Particles()->IsPlaying(), c.plays);
        if (c.plays) {
            auto* row = Row(c.now);
            ASSERT_NE(row, nullptr);
            // The parent is measured because it is what follows the row; the particle object has
            // its own offset inside it, such as the (0, -21) seen on a phone. Half a row of
            // tolerance still tells the player's row from its neighbours.
            const float holder = View().Particles()->GetTransform().Parent()->Position().y;
            EXPECT_NEAR(holder, row->GetTransform().Position().y, LeaderboardList::RowHeight / 2);
        }
    }
}

TEST_F(ScreenLayoutTest, ParticleScaleAndGravityFollowTheReferenceScale) {
    MakeRowsScreen("phone-portrait");
    auto* controller = OpenFull(Tournament(1, 20, 4, "Player"));
    auto& particles = *View().Particles();
    // Read before the calls below, since SetParticleScale changes the local scale and with it the
    // world scale that the expected values are built on.
    const float lossy = particles.GetTransform().LossyScale().x;
    ASSERT_GT(lossy, 0);
    controller->SetParticleGravityModifierMultiplier(0.5f);
    // The reference divides: 0.5 doubles the world scale for the gravity, and the 2 passed to
    // SetParticleScale halves it for the size. With a world scale of 1.5 that makes 3 and 0.75.
    EXPECT_NEAR(particles.gravityModifier, lossy * 1 / 0.5f, 1e-4f);
    controller->SetParticleScale(2);
    const float s = lossy * 1 / 2;
    EXPECT_NEAR(particles.GetTransform().LocalScale().x, s, 1e-4f);
    EXPECT_NEAR(particles.GetTransform().LocalScale().y, s, 1e-4f);
    // A zero reference changes nothing.
    controller->SetParticleScale(0);
    // Still the scale from the call with 2; dividing by the zero would have left no finite size.
    EXPECT_NEAR(particles.GetTransform().LocalScale().x, s, 1e-4f);
}

TEST_F(ScreenLayoutTest, TheModalCardOnATabletTakesItsSizeForTheOrientation) {
    MakeRowsScreen("tablet-portrait");
    OpenModal();
    // The reference is kept through both turns, so the open card itself has to be resized, not
    // replaced.
    auto& card = *UI::FindRect(ModalView(), "Body");
    EXPECT_EQ(card.SizeDelta(), (Engine::Vector2{520, 620}));
    Turn(1024, 768);
    EXPECT_EQ(card.SizeDelta(), (Engine::Vector2{600, 600}));
    const auto c = card.GetWorldCorners();
    // The card stays centred after the turn: 512 is half of the new width of 1024.
    EXPECT_NEAR((c[0].x + c[2].x) / 2, 512, 1);
    // Turning back has to restore the portrait size, which shows that the size is chosen by
    // orientation and not built up from the last one.
    Turn(768, 1024);
    EXPECT_EQ(card.SizeDelta(), (Engine::Vector2{520, 620}));
}

// Every window made from the templates, full and modal on each device,
// carries the pagination strip's sizing with its values.
TEST_F(ScreenLayoutTest, EveryLeaderboardsWindowCarriesThePaginationScalerSizing) {
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        MakeRowsScreen(device);
        OpenFull(Tournament(1, 20, 4, "Player"));
        OpenModal();
        // The two views have different types; the casts to their common base let one loop check
        // both.
        for (const Engine::Component* window :
             {static_cast<const Engine::Component*>(&View()), static_cast<const Engine::Component*>(&ModalView())}) {
            SCOPED_TRACE(window->GetGameObject().Name());
            auto scaler = window->GetComponent<ScalerPaginationElement>();
            ASSERT_NE(scaler, nullptr);
            // The numbers equal the defaults in ScalerPaginationElement, so a change there has to
            // be repeated here. Whole numbers of this size are exact as floats, so plain equality
            // is enough.
            EXPECT_EQ(scaler->PreferredWidth, 328);
            EXPECT_EQ(scaler->OffsetX, 20);
            EXPECT_EQ(scaler->OffsetY, 20);
            EXPECT_FALSE(scaler->Proportional);
        }
    }
}

TEST_F(ScreenLayoutTest, TheModalsTopBackgroundCoversTheTopInsetAboveTheSafeAreaThroughARotation) {
    MakeRowsScreen("phone-portrait");
    OpenModal();
    // These pointers are used again after the modal has been closed and reopened, so the test
    // counts on the manager showing the same window object again.
    auto* top = UI::FindRect(ModalView(), "TopBackground");
    auto* safe = UI::FindRect(ModalView(), "Safe");
    auto* card = UI::FindRect(ModalView(), "Body");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(safe, nullptr);
    ASSERT_NE(card, nullptr);
    auto expectOverTheInset = [&] {
        const auto t = top->GetWorldCorners();
        // Corner 0 is at the bottom and corner 1 at the top, so the band's lower edge is compared
        // with the safe area's upper edge.
        EXPECT_NEAR(t[0].y, safe->GetWorldCorners()[1].y, 1) << "the band starts at the safe area's top";
        EXPECT_GE(t[1].y, static_cast<float>(Screen->height)) << "the band reaches the screen's top";
    };
    expectOverTheInset();
    {
        auto shot = Shot("tournaments-leaderboards-modal-top-phone-portrait");
        ASSERT_NE(shot, nullptr);
        const auto pixel = [&](float x, float y) {
            // World y grows upwards while image rows count down from the top. In a shot 800 high,
            // y 780 is row 800 - 1 - 780 = 19.
            return shot->GetPixel(static_cast<int>(x), shot->Height() - 1 - static_cast<int>(y));
        };
        // The status bar's band is darker than the backdrop between it and the card.
        const float safeTop = safe->GetWorldCorners()[1].y;
        const float cardTop = card->GetWorldCorners()[1].y;
        // Both samples lie 20 in from the left edge, each halfway up its own strip, away from the
        // borders where colours could blend.
        const auto band = pixel(20, (safeTop + static_cast<float>(shot->Height())) / 2);
        const auto gap = pixel(20, (safeTop + cardTop) / 2);
        // The margin of 20 over the three channels together keeps a mere rounding difference from
        // passing as darker.
        EXPECT_LT(band.r + band.g + band.b + 20, gap.r + gap.g + gap.b);
    }
    // Shown again, the safe area's height is known: the band is exactly the insets tall.
    Screen->manager->BackKey();
    Screen->Frames(30);
    OpenModal();
    auto& window = static_cast<Engine::UI::RectTransform&>(ModalView().GetTransform());
    // The safe area's height is what the insets leave over, so a window 800 high with a safe area
    // of 760 needs a band of 40.
    EXPECT_NEAR(top->OffsetMax().y, window.GetRect().height - safe->GetRect().height, 0.5f);
    Turn(1170, 540);
    Screen->Frames(3);
    expectOverTheInset();
}

TEST_F(ScreenLayoutTest, ARotationRefitsTheTabsAndThePagesToTheNewWidth) {
    MakeRowsScreen("tablet-portrait");
    OpenFull(Tournament(2, 30, 5, "Player"));
    // The second page is opened on purpose. The first sits at offset 0 for any width, so it could
    // not show whether the offset is refitted.
    ASSERT_TRUE(ClickTab(1));
    Screen->Frames(40);
    Turn(1024, 768);
    Screen->Frames(3);
    auto& tabs = RectOf(*View().SegmentedControls());
    EXPECT_NEAR(RectOf(*Tab(1)).GetRect().width, tabs.GetRect().width / 2, 0.5f);
    // The open page fills the pages area, the other stands one page width aside.
    auto& pages = *UI::FindRect(View(), "Pages");
    auto* page = View().OpenPage();
    ASSERT_NE(page, nullptr);
    const auto p = RectOf(*page).GetWorldCorners();
    const auto a = pages.GetWorldCorners();
    // Both edges are compared, so the page's width and its offset must be right. If the area grows
    // from 768 to 1024, page 1 needs the content at -1024; the old -768 would leave it 256 too far
    // right.
    EXPECT_NEAR(p[0].x, a[0].x, 1);
    EXPECT_NEAR(p[2].x, a[2].x, 1);
    // Refitting must not count as a page change: the second tab stays selected.
    EXPECT_EQ(View().LastTab(), 1);
    EXPECT_TRUE(Tab(1)->IsSelected());
}

TEST_F(ScreenLayoutTest, ThePodiumsLazyImagesShowTheirAvatarsVariantAndGoWithTheScreen) {
    for (const bool avatars : {true, false}) {
        SCOPED_TRACE(avatars ? "avatars on" : "avatars off");
        MakeRowsScreen("phone-portrait");
        Avatars->special = avatars;
        // A new source for each round, so the pending and held counts start from zero. It keeps
        // requests waiting until Deliver is called.
        auto source = std::make_shared<Testing::QueuedSpriteSource>();
        // The images and their setters go onto the templates before the screen opens, so that the
        // window made from them carries both.
        for (const auto& made : Templates) {
            auto podium =
                made->GetComponentInChildren<TournamentsLeaderboardsPrizesContainer>(Engine::IncludeInactive::Yes);
            if (!podium) continue;
            auto& object = podium->GetGameObject();
            UI::Templates::Paint(*UI::Templates::Stretched(object, "Ribbon"), {1, 1, 1, 1});
            UI::Templates::Paint(*UI::Templates::Stretched(object, "Shine"), {1, 1, 1, 1});
            // The first file is for avatars on, the second for avatars off, and "Ribbon" names the
            // child image that gets the sprite.
            object.AddComponent<LazyImageSetterControllerStated>()->_lazyImages = {
                {{"ribbon_on.png", source}, {"ribbon_off.png", source}, "Ribbon"}};
            object.AddComponent<LazyImageSetterController>()->_lazyImages = {{{"shine.png", source}, "Shine"}};
        }
        auto* controller = OpenFull(Tournament(1, 20, 4, "Player"));
        // Exactly two requests: the stated setter asks for one file of its pair, and the templates
        // that carry the setters ask for nothing themselves.
        ASSERT_EQ(source->pending.size(), 2u);
        EXPECT_EQ(source->pending[0].first, avatars ? "ribbon_on.png" : "ribbon_off.png");
        EXPECT_EQ(source->pending[1].first, "shine.png");
        auto& podium = *View().GetPrizesContainer();
        auto* ribbon = UI::FindPart<Engine::UI::Image>(podium, "Ribbon");
        auto* shine = UI::FindPart<Engine::UI::Image>(podium, "Shine");
        // Requests are answered in the order they were made, so the first sprite is the ribbon's
        // and the second the shine's.
        const auto first = source->Deliver();
        const auto second = source->Deliver();
        EXPECT_EQ(ribbon->Sprite(), first);
        EXPECT_EQ(shine->Sprite(), second);
        EXPECT_EQ(source->Held(), 2);

        Screen->BackKey();
        Screen->Frames(10);
        ASSERT_FALSE(controller->IsShown());
        // The image pointers are still good, as the hidden window keeps its objects. Hiding has to
        // clear the sprites and give them back to the source, which the held count of 0 confirms.
        EXPECT_EQ(ribbon->Sprite(), nullptr);
        EXPECT_EQ(shine->Sprite(), nullptr);
        EXPECT_EQ(source->Held(), 0);
    }
}

}  // namespace
}  // namespace Quillfern::Tournaments
