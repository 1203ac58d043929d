/*
 * Runs the tutorial popup on a simulated screen and checks its paging, reports, body fitting,
 * slide contents and template registration. TutorialScreen builds a window template and three
 * plain slides, while the fixture supplies host services, English texts and tournament records.
 * Tests open the popup, press its button or the back key, let frames pass and then read the
 * drained analytics events or the object tree. Reading events consumes them, so the order of those
 * calls matters. The bundle test swaps the plain slides for ones parsed from a package and also
 * compares rendered pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/component_registry.h"
#include "engine/assets/screen_template.h"
#include "engine/core/frame_pump.h"
#include "engine/core/template_parts.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/net/qfr/qfr_package_parser.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/services/themes/theme_values.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/ui/bundles/testing/stand_in_tournament_bundle.h"
#include "sdk/tournaments/ui/tutorial/tournaments_tutorial_pop_up_vc.h"
#include "sdk/ui/kit/themed_ui_targets.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

namespace T = UI::Testing;
using Events = std::vector<std::pair<std::string, std::string>>;

// The tutorial popup as a bundle template would build it, on a screen of
// the given size, with three slide templates.
struct TutorialScreen : T::UiScreen {
    // Slide templates handed to the popup by Open. A test may replace them before opening, as the
    // bundle test does.
    std::vector<std::shared_ptr<Engine::GameObject>> pages;
    TournamentsTutorialPopUpVc* popup = nullptr;

    // The tree is built inactive and its view registered before Start; the slide templates are
    // made afterwards, since they are only needed by Open.
    TutorialScreen(int width, int height, const std::string& titleText) : UiScreen(width, height) {
        auto root = T::TemplateRoot("TournamentsTutorial");
        root->SetActive(false);
        root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<Engine::UI::GraphicRaycaster>();
        T::Paint(*root, {0, 0, 0, 0.6f});
        auto content = T::Centered(*root, "Content", {320, 300}, {0, 0});
        T::Paint(*content, {1, 1, 1, 1});
        auto title = T::Child(*content, "Title", {0, 1}, {1, 1}, {-32, 90});
        T::Rect(*title).SetPivot({0.5f, 1});
        T::Rect(*title).SetAnchoredPosition({0, -16});
        // Window templates are copied when opened, so the title carries its
        // text rather than a localized component.
        auto* label = T::Label(*title, titleText, 22, {0.1f, 0.1f, 0.1f, 1});
        auto settings = label->Settings();
        settings.wrap = true;
        settings.vertical = Engine::VerticalAlignment::Top;
        label->SetSettings(settings);
        auto drag = T::Centered(*content, "DragArea", {280, 150}, {0, -20});
        drag->AddComponent<UI::DragListener>();
        drag->AddComponent<Engine::UI::RectMask2D>();
        // 840 is three slides of 280, the width of the drag area, so one slide fills the visible
        // part at a time.
        auto row = T::Child(*drag, "SlidesContent", {0, 0}, {0, 1}, {840, 0});
        T::Rect(*row).SetPivot({0, 0.5f});
        auto group = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        group->childControlWidth = group->childForceExpandWidth = false;
        auto dots = T::Centered(*content, "Dots", {60, 10}, {0, -110});
        dots->AddComponent<Engine::UI::HorizontalLayoutGroup>()->spacing = 6;
        T::Paint(*T::Centered(*dots, "ActiveDot", {10, 10}), {0.18f, 0.49f, 0.2f, 1});
        T::Paint(*T::Centered(*dots, "Dot", {10, 10}), {0.7f, 0.7f, 0.7f, 1});
        auto button = T::ButtonIn(*content, "ActiveButton", {200, 44}, {0, -142}, {0.18f, 0.49f, 0.2f, 1});
        T::Label(*T::Stretched(*button, "NextText"), "Next", 16, {1, 1, 1, 1});
        T::Label(*T::Stretched(*button, "OkText"), "OK", 16, {1, 1, 1, 1});
        auto view = root->AddComponent<TournamentsTutorialPopUpVc>();
        // The layout tests add this same 260 to the title's preferred height, so the two must
        // change together.
        view->ContentHeightExceptHeader = 260;
        templates.push_back(root);
        AddViewController(view);
        Start();
        for (int i = 0; i < 3; ++i) {
            auto page = T::TemplateRoot("Slide" + std::to_string(i));
            // Anchored to the left edge at full height; the width comes from the size alone.
            T::Rect(*page).SetAnchors({0, 0}, {0, 1});
            T::Rect(*page).SetSizeDelta({280, 0});
            // Green falls by 0.1 a slide, 0.9, 0.8, 0.7, so the slides can be told apart in a
            // screenshot.
            T::Paint(*page, {0.85f, 0.9f - 0.1f * static_cast<float>(i), 0.95f, 1});
            T::Label(*T::Stretched(*page, "Text"), "Slide " + std::to_string(i + 1), 20, {0.1f, 0.1f, 0.1f, 1});
            pages.push_back(page);
        }
    }
    // The destructor body runs before the members are destroyed, so the screen shuts down while
    // the slide templates still exist.
    ~TutorialScreen() { Shutdown(); }

    // At most three slides, the number of templates in pages. A null tournament is allowed and
    // gives a record that IsRecordValid rejects.
    void Open(int count, std::shared_ptr<TournamentEvent> tournament) {
        TournamentWithStepsSettings settings;
        settings.Pages = std::make_shared<UI::SlidedPages>();
        // Step numbers start at 1 while the templates are indexed from 0, so pages[0] becomes step
        // 1.
        for (int i = 0; i < count; ++i) settings.Pages->Pages.push_back({i + 1, pages[static_cast<std::size_t>(i)]});
        settings.Tournament = std::move(tournament);
        settings.Placement = "main_screen";
        settings.OverrideSorting = true;
        settings.SortingOrder = 40;
        popup = manager->Open<TournamentsTutorialPopUpVc>(settings, true);
        // Two frames are fewer than the three FitLayout waits for, so tests of the body height run
        // more frames themselves.
        Frames(2);
    }
    void Press() {
        ClickOn(*popup, "ActiveButton");
        // Leaves time for the paging or closing set off by the click to finish before a test
        // checks the result.
        Frames(25);
    }
};

// Gives each test running host services, the packaged English texts and an empty event queue.
class TutorialPopupTest : public Testing::TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(nlohmann::json::object());
        Language = Localization::Testing::PackagedLanguage("en");
        // Throws away events sent during start-up, so that a test sees only its own.
        TakeEvents();
    }
    void TearDown() override {
        // Released before the base fixture is torn down, the reverse of the order in SetUp.
        Language.reset();
        TournamentsHostFixture::TearDown();
    }
    std::shared_ptr<TournamentEvent> Tournament() {
        TournamentsResponseData answer;
        answer.TournamentOptionalField = {Testing::SampleTournament("t-1")};
        // The event is given plain pointers to the fixture's storage and clock, so it must not be
        // used after the fixture is gone.
        return std::make_shared<TournamentEvent>(answer,
                                                 TournamentEventContext{Storage.get(), &Clock, {}, {}, {}, {}, {}});
    }
    // The onboarding events since the last call, as "screen <screen>" or
    // "<action> <screen>".
    std::vector<std::string> Steps() {
        // TakeEvents hands over the whole queue, so events of other kinds are dropped here as
        // well. A call whose result is ignored serves to clear the queue.
        std::vector<std::string> steps;
        for (const auto& [event, body] : TakeEvents()) {
            const auto j = nlohmann::json::parse(body);
            if (event == "tournaments_screen") steps.push_back("screen " + j.value("screen", ""));
            if (event == "tournaments_screen_action") {
                steps.push_back(j.value("action", "") + " " + j.value("screen", ""));
            }
        }
        return steps;
    }
    std::string Title() const { return Language->GetValueByKey("tournaments_tutorial_description_3"); }
    std::unique_ptr<Localization::LocalizationController> Language;
    TimeStampController Clock;
};

// With three slides the first two presses page forward and the third closes. Each page gives a
// screen event on entry and an action on leaving, six events in all, with ok in place of continue
// at the end.
TEST_F(TutorialPopupTest, ButtonStepsAreReportedAndTheLastClosesThePopup) {
    TutorialScreen screen(375, 667, Title());
    screen.Open(3, Tournament());
    ASSERT_NE(screen.popup, nullptr);
    EXPECT_EQ(screen.popup->ScreenId(), "tournaments_tutorial_popup");
    EXPECT_EQ(screen.popup->DotCount(), 3u);
    auto* canvas = screen.popup->GetComponent<Engine::UI::Canvas>().get();
    // The values set in Open, override on and order 40, must have reached the canvas through
    // ShowLogic.
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 40);
    screen.Press();
    screen.Press();
    screen.Press();
    EXPECT_FALSE(screen.popup->IsShown());
    EXPECT_EQ(Steps(),
              (std::vector<std::string>{"screen tr_onboarding1", "continue tr_onboarding1", "screen tr_onboarding2",
                                        "continue tr_onboarding2", "screen tr_onboarding3", "ok tr_onboarding3"}));
}

TEST_F(TutorialPopupTest, TheBackKeyGoesOneSlideBackAndNeverCloses) {
    TutorialScreen screen(375, 667, Title());
    screen.Open(3, Tournament());
    screen.Press();
    // Clears the events of the opening and the first press, so the next check sees the back step
    // alone.
    Steps();
    screen.BackKey();
    screen.Frames(25);
    EXPECT_EQ(screen.popup->CurrentSlideIndex(), 0);
    // The action names the slide being left, 2, and the screen event the slide returned to, 1.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"back tr_onboarding2", "screen tr_onboarding1"}));
    // Already on the first slide: the popup must stay open, and with no page change there is
    // nothing to report.
    screen.BackKey();
    screen.Frames(25);
    EXPECT_TRUE(screen.popup->IsShown());
    EXPECT_TRUE(Steps().empty());
}

TEST_F(TutorialPopupTest, OneSlideHasNoDotsAndClosesAtOnceAndNoTournamentSendsNothing) {
    TutorialScreen screen(375, 667, Title());
    screen.Open(1, Tournament());
    // A single slide is also the last one, so the ok label shows from the start and one press
    // closes.
    EXPECT_FALSE(UI::FindObject(*screen.popup, "Dots")->ActiveSelf());
    EXPECT_TRUE(UI::FindObject(*screen.popup, "OkText")->ActiveSelf());
    screen.Press();
    EXPECT_FALSE(screen.popup->IsShown());
    EXPECT_EQ(Steps(), (std::vector<std::string>{"screen tr_onboarding1", "ok tr_onboarding1"}));

    // The same popup is opened again without a tournament. The first press pages from slide 1 to 2
    // and the second closes, with the reports suppressed by IsRecordValid.
    screen.Open(2, nullptr);
    screen.Press();
    screen.Press();
    EXPECT_FALSE(screen.popup->IsShown()) << "paging and closing still work";
    EXPECT_TRUE(Steps().empty());
}

// The popup is hidden (inactive) when the rules are opened a second time:
// its layout used to be started then, and was refused ("routine not started").
TEST_F(TutorialPopupTest, OpenedAgainAfterClosingItFitsItsBodyWithoutErrors) {
    TutorialScreen screen(375, 667, Title());
    std::vector<std::string> errors;
    // Collects engine errors as text, so a routine refused on an inactive object shows up in the
    // check below. The handler holds a reference to the local list and is therefore removed at the
    // end of the test.
    Engine::World::Require().SetErrorHandler([&](std::exception_ptr e, std::string_view where) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            errors.push_back(std::string(where) + ": " + x.what());
        }
    });
    screen.Open(1, Tournament());
    // With the two frames in Open this makes five, past the three-frame wait, so the first fit is
    // done before the popup closes.
    screen.Frames(3);
    screen.Press();
    ASSERT_FALSE(screen.popup->IsShown());
    auto* content = UI::FindRect(*screen.popup, "Content");
    // A deliberately wrong height: without it, the result of the first fit would still be there
    // and the last check would pass even if the second opening fitted nothing.
    content->SetSizeDelta({content->SizeDelta().x, 10});
    TakeEvents();

    screen.Open(1, Tournament());
    screen.Frames(3);
    EXPECT_TRUE(screen.popup->IsShown());
    EXPECT_EQ(errors, std::vector<std::string>{});
    auto* title = UI::FindPart<Engine::UI::Text>(*screen.popup, "Title");
    EXPECT_NEAR(content->SizeDelta().y, title->PreferredHeight() + 260, 0.5);
    // Drops the handler before the list it refers to goes out of scope.
    Engine::World::Require().SetErrorHandler(nullptr);
}

TEST_F(TutorialPopupTest, TheBodyFitsTheTitleThreeFramesAfterOpeningOnPhoneAndTablet) {
    struct Device {
        const char* Name;
        int Width, Height;
    };
    for (const auto& device : {Device{"phone-portrait", 375, 667}, Device{"tablet-landscape", 1024, 768}}) {
        SCOPED_TRACE(device.Name);
        // The profile is set before the screen is built, so the popup is created and laid out
        // under that device. The phone profile is put back after the loop.
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(device.Name));
        TutorialScreen screen(device.Width, device.Height, Title());
        screen.Open(3, Tournament());
        screen.Frames(3);
        auto* content = UI::FindRect(*screen.popup, "Content");
        auto* title = UI::FindPart<Engine::UI::Text>(*screen.popup, "Title");
        ASSERT_TRUE(content && title);
        EXPECT_EQ(title->GetText(), Language->GetValueByKey("tournaments_tutorial_description_3"));
        // The expected height is computed from the title itself, so the check holds however many
        // lines the text wraps to at this width.
        EXPECT_NEAR(content->SizeDelta().y, title->PreferredHeight() + 260, 0.5);
        auto shot = Engine::UI::Testing::CaptureCanvases(device.Width, device.Height);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(
            Engine::UI::Testing::SaveScreenshot(*shot, std::string("tournaments-tutorial-") + device.Name, error))
            << error;
        const auto safe = Engine::Screen::SafeArea();
        const auto button = T::UiScreen::CentreOf(*UI::FindRect(*screen.popup, "ActiveButton"));
        // The button is 200 wide, so 80 left of its centre is still 20 inside the edge and away
        // from the short label in the middle.
        UI::Testing::ExpectPixel(*shot, safe, button + Engine::Vector2{-80, 0}, {0.18f, 0.49f, 0.2f, 1}, "the button",
                                 6);
        // World y grows upwards, so the larger value means the title is above the button.
        EXPECT_GT(T::UiScreen::CentreOf(*UI::FindRect(*screen.popup, "Title")).y, button.y);
        // Three presses for three slides: this also shows that the popup still pages and closes
        // after its body was resized.
        screen.Press();
        screen.Press();
        screen.Press();
        EXPECT_FALSE(screen.popup->IsShown());
    }
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
}

// The stand-in server's bundle: each slide shows its description, the text
// of its slide's key, from the first slide on, and above it the stars, or the
// cup when the module settings ask for it (loaded when the slide starts, let
// go when it goes).
TEST_F(TutorialPopupTest, TheStandInBundlesSlidesShowTheirDescriptionsAndTheStarsOrTheCup) {
    // The shared registry is used because the template store below is created without one of its
    // own. Registering again in the same process returns early.
    RegisterTournamentsTutorialComponents(Engine::Assets::ComponentRegistry::Shared());
    // A small single-colour picture, so any pixel taken from it identifies the sprite.
    auto picture = [](Engine::Color32 colour) {
        auto texture = Engine::Texture::Create(8, 8);
        texture->Fill(colour);
        return Engine::Sprite::FromTexture(texture, 100, "picture");
    };
    std::shared_ptr<const Engine::Sprite> stars = picture({250, 200, 20, 255}), cup = picture({200, 120, 40, 255});
    // The resolver refers to the two local pointers and not to copies, so it has to be removed
    // before they go away. Any other sprite name resolves to null.
    UI::Elements::ThemedUiImage::SetSpriteResolver(
        [&](const Themes::Sprite& sprite) -> std::shared_ptr<const Engine::Sprite> {
            if (sprite == Themes::Sprite{"ui", "star_unlocked"}) return stars;
            if (sprite == Themes::Sprite{"ui", "cup_unlocked"}) return cup;
            return nullptr;
        });
    // Expected text keys, in slide order: entry 0 belongs to the first slide.
    const char* keys[] = {"tournaments_tutorial_description_1", "tournaments_tutorial_description_2_glyphhunt",
                          "tournaments_tutorial_description_3"};
    for (const bool isStars : {true, false}) {
        SCOPED_TRACE(isStars ? "stars" : "cup");
        auto settings = std::make_shared<TournamentsSettings>();
        settings->IsTournamentsEnabled = true;
        // Slides read this choice when they start, so it is set before the root is initialized and
        // the popup opened.
        settings->_tutorialIsStars = isStars;
        // Lives for one pass of the loop, so each pass gives the slides a root with its own
        // settings.
        TournamentsController root;
        root.Initialize(MakeData(), settings);
        ASSERT_TRUE(root.IsEnabled());
        QFR::QFRPackageParser bundle;
        const auto built = Testing::StandInTournamentBundle();
        ASSERT_TRUE(bundle.Initialize(std::make_shared<const std::vector<std::uint8_t>>(built.begin(), built.end())));
        TutorialScreen screen(375, 667, Title());
        // The inactive parent keeps the slides from starting here, so their text and picture are
        // filled in once they are shown in the popup.
        auto shelf = T::TemplateRoot("BundleSlides");
        shelf->SetActive(false);
        const Engine::Assets::TemplateStore store({});
        for (int i = 0; i < 3; ++i) {
            const auto text = bundle.ResourceBytes("Page" + std::to_string(i + 1));
            ASSERT_TRUE(text);
            auto made = store.InstantiateFromText("Page", std::string(text->begin(), text->end()),
                                                  Engine::DeviceKind::Phone, false, &shelf->GetTransform());
            ASSERT_TRUE(made.object) << made.error;
            // Replaces the plain coloured slide with the one read from the bundle.
            screen.pages[static_cast<std::size_t>(i)] = made.object;
        }
        // Disposed before the popup opens, which shows that the slides made from the package no
        // longer need it.
        bundle.Dispose();
        screen.Open(3, Tournament());
        screen.Frames(4);
        auto* row = Engine::FindDescendant(screen.popup->GetTransform(), "SlidesContent");
        ASSERT_TRUE(row);
        ASSERT_EQ(row->ChildCount(), 3U);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            auto* description = Engine::FindDescendant(row->GetChild(i), "Description");
            ASSERT_TRUE(description);
            const auto label = description->GetGameObject().GetComponent<Engine::UI::Text>();
            ASSERT_TRUE(label);
            // Checked first, because an absent translation would otherwise let two empty strings
            // compare as equal.
            EXPECT_FALSE(Language->GetValueByKey(keys[i]).empty());
            EXPECT_EQ(label->GetText(), Language->GetValueByKey(keys[i]));
            auto* image = Engine::FindDescendant(row->GetChild(i), "Picture");
            ASSERT_TRUE(image);
            const auto shown = image->GetGameObject().GetComponent<Engine::UI::Image>();
            ASSERT_TRUE(shown);
            // Compares pointers: the image must hold the very sprite the resolver returned, not
            // merely one that looks alike.
            EXPECT_EQ(shown->Sprite(), isStars ? stars : cup);
        }
        auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(
            *shot, std::string("tournaments-tutorial-stand-in-slide-1-") + (isStars ? "stars" : "cup"), error))
            << error;
        // The first slide's picture shows in the popup's upper half.
        const auto pictureRt =
            dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(row->GetChild(0), "Picture"));
        ASSERT_TRUE(pictureRt);
        const auto corners = pictureRt->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre. World y counts from
        // the bottom and pixel rows from the top, hence the flip: at height 667, y 400 reads row
        // 667 - 1 - 400 = 266.
        const Engine::Color32 centre =
            shot->GetPixel(static_cast<int>((corners[0].x + corners[2].x) / 2),
                           shot->Height() - 1 - static_cast<int>((corners[0].y + corners[2].y) / 2));
        // The picture's colour through the slide's gold tint (#F2B01E).
        const Engine::Color32 drawn = isStars ? Engine::Color32{250, 200, 20, 255} : Engine::Color32{200, 120, 40, 255};
        const int tint[] = {0xF2, 0xB0, 0x1E};
        const int got[] = {centre.r, centre.g, centre.b}, made[] = {drawn.r, drawn.g, drawn.b};
        // A tint multiplies each channel: the stars' red is 250 * 242 / 255, about 237.3, and the
        // cup's green 120 * 176 / 255, about 82.8. The tolerance of 2 absorbs rounding.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], made[k] * tint[k] / 255.0, 2.0) << "channel " << k;
    }
    // Removed first, because the resolver would otherwise refer to pointers about to be emptied.
    UI::Elements::ThemedUiImage::SetSpriteResolver(nullptr);
    // Their sprites were let go with the slides.
    const std::weak_ptr<const Engine::Sprite> starsHeld = stars, cupHeld = cup;
    // The screens ended with their loop passes, so these locals should be the last owners. If a
    // slide still held its sprite, the weak pointer would not expire.
    stars.reset();
    cup.reset();
    EXPECT_TRUE(starsHeld.expired());
    EXPECT_TRUE(cupHeld.expired());
}

TEST_F(TutorialPopupTest, BundleTemplatesNameThePopupAndItsBodyHeight) {
    Engine::FramePump pump;
    // A registry of its own shows what one registration call provides, whatever other tests put
    // into the shared one.
    Engine::Assets::ComponentRegistry registry;
    RegisterTournamentsTutorialComponents(registry);
    // The second call has to find the popup's name and return without adding the types again.
    RegisterTournamentsTutorialComponents(registry);  // once
    const Engine::Assets::TemplateStore store({}, registry);
    const auto made = store.InstantiateFromText(
        "Tutorial",
        R"({"root":{"name":"Tutorial","components":[{"type":"TournamentsTutorialPopUpVc","contentHeightExceptHeader":120}]}})",
        Engine::DeviceKind::Phone, false);
    ASSERT_TRUE(made.object) << made.error;
    const auto popup = made.object->GetComponent<TournamentsTutorialPopUpVc>();
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->ContentHeightExceptHeader, 120);
    // The number field is given a string. The error from its reader must fail the whole template,
    // so no object comes back instead of a popup with the default height.
    const auto bad = store.InstantiateFromText(
        "Tutorial",
        R"({"root":{"name":"Tutorial","components":[{"type":"TournamentsTutorialPopUpVc","contentHeightExceptHeader":"x"}]}})",
        Engine::DeviceKind::Phone, false);
    EXPECT_FALSE(bad.object);
}

}  // namespace
}  // namespace Quillfern::Tournaments
