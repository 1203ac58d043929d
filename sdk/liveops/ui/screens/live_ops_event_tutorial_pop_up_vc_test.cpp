/*
 * Opens the tutorial popup of a served postcard event on the UI test fixture, taps through it and
 * reads back its labels, images and analytics. The fixture class puts the window templates and a
 * bare event screen into the windows manager first, then serves the event's pack and starts the
 * event, so each popup test begins with a running event and no window opened by the setup. Frames
 * must run after an opening or a tap before the result is read. The last test needs no window: it
 * parses the pages list on its own.
 */
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/liveops/ui/popups/live_ops_tutorial_pages.h"
#include "sdk/liveops/ui/popups/testing/live_ops_ui_fixture.h"
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"
#include "sdk/liveops/ui/screens/live_ops_screen_windows.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace LiveOps {
namespace {

namespace Templates = Quillfern::UI::Templates;

// A tutorial page of the event package: a picture (the pack's PNG `picture`, or a plain `color`) and a
// description.
std::string Page(const std::string& name, const std::string& color, const std::string& text,
                 const std::string& picture) {
    // The arguments are pasted into the JSON without escaping, so they must hold no quotes or
    // backslashes. The slider page refers to its text child by the name "Description", so the two
    // strings must stay equal. The Picture child carries both a coloured Image and the name of a
    // pack picture, which lets a test tell a loaded picture from a page left with its plain
    // colour.
    return R"({"root":{"name":")" + name + R"(",
 "rect":{"anchorMin":[0,0],"anchorMax":[0,1],"pivot":[0,0.5],"anchoredPosition":[0,0],"sizeDelta":[327,0]},
 "components":[{"type":"LiveOpsSliderPage","_description":"Description","_additionalHeight":150}],
 "children":[
  {"name":"Picture","rect":{"anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"anchoredPosition":[0,-10],"sizeDelta":[160,110]},
   "components":[{"type":"Image","color":")" +
           color + R"("},{"type":"LiveOpsPackagePicture","picture":")" + picture + R"("}]},
  {"name":"Description","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"anchoredPosition":[0,-130],"sizeDelta":[-48,40]},
   "components":[{"type":"Text","text":")" +
           text + R"(","color":"#3A2E26FF","fontSize":16,"horizontalAlignment":"Center","verticalAlignment":"Middle",
     "wrap":true,"raycastTarget":false}]}]}})";
}

// A 32 x 20 PNG: green over its top half, yellow below.
std::string PagePicture() {
    // The width of 32 is read back from the sprite in the picture test, so change both together.
    auto texture = Engine::Texture::Create(32, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 32; ++x)
            texture->SetPixel(x, y, y < 10 ? Engine::Color32{60, 170, 80, 255} : Engine::Color32{240, 200, 60, 255});
    // The encoded bytes go into a string because the pack's entries, JSON and binary alike, are
    // served as strings.
    const auto png = texture->EncodePng();
    return {png.begin(), png.end()};
}

// A bare event screen with no current level. It serves as the window below the popup and as the
// screen that the last page's button opens.
class TutorialEventScreen : public LiveOpsEventScreenBase {
public:
    [[nodiscard]] LiveOpsLevel* CurrentLevel() const override { return nullptr; }
};

// Holds the extra window settings as a member, so the templates loaded in SetUp stay available for
// the whole test.
class EventTutorialPopupTest : public Testing::LiveOpsUiFixture {
protected:
    void SetUp() override {
        LiveOpsUiFixture::SetUp();
        UseProfile("phone-portrait");
        Extra = MakeLiveOpsWindowsSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/liveops");
        ASSERT_EQ(Extra.Error, "");
        // The screen is built in code and left inactive, since it is a template for the windows
        // manager and not a window on show.
        auto screen = Templates::TemplateRoot("EventScreen");
        screen->SetActive(false);
        // The name matters: the info button test finds this button by it and expects a tap to open
        // the tutorial.
        Templates::ButtonIn(*screen, "InfoButton", {60, 40}, {120, 250}, {0.9f, 0.9f, 0.9f, 1});
        Extra.Settings->phone.ViewControllers.push_back(screen->AddComponent<TutorialEventScreen>());
        Extra.Objects.push_back(screen);
        Windows->AddUiSceneSettings(Extra.Settings);
        // The list has one variant while _variant is 4, so the popup has to fall back to the first
        // one, with TutA and TutB. TutB names the picture tut_b, which is left out of the pack on
        // purpose for the missing picture test.
        Serve(LiveOpsEventType::postcard,
              {{{"tutorial", "LiveOpsTutorialPages"}, R"({"Variants":[{"Pages":["TutA","TutB"]}],"_variant":4})"},
               {{"TutA", "Template"}, Page("TutA", "#4A90D9FF", "Play the levels of the event.", "tut_a")},
               {{"TutB", "Template"}, Page("TutB", "#E07A5FFF", "Finish them before the time runs out.", "tut_b")},
               {{"tut_a", "Bytes"}, PagePicture()}});
        Event = StartEvent();
        ASSERT_TRUE(Event);
    }
    // Returns the onboarding steps in the order they were sent. An event without a step gives an
    // empty string, so it still shows up as a difference in the comparison.
    std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const auto& step : Analytics("liveops_onboarding")) steps.push_back(step.value("step", ""));
        return steps;
    }
    std::string ButtonText(const Engine::Component& popup) const {
        auto* label = Quillfern::UI::FindPart<Engine::UI::Text>(popup, "Label");
        return label ? label->GetText() : "<none>";
    }

    LiveOpsPopupsSceneSettings Extra;
    std::shared_ptr<LiveOpsEvent> Event;
};

TEST_F(EventTutorialPopupTest, TheFirstOpeningPerEventTypeSendsTheStepsOfThePagesReachedOnce) {
    EventScreenSettings settings;
    settings.IsOnBoarding = true;
    settings.CurrentPage = -1;
    auto* popup = Windows->Open<LiveOpsEventTutorialPopUpVc>(settings, true);
    Frames(3);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->SlidesCount(), 2) << "a variant past the list shows the first";
    EXPECT_EQ(ButtonText(*popup), "Next");
    EXPECT_TRUE(Controller->CommonProgress->IsTutorialCompleted(LiveOpsEventType::postcard));
    EXPECT_TRUE(Event->Progress().IsCustomValue(LiveOpsEventProgress::Tutorial));
    Shot("liveops_tutorial_phone");
    // The slide to the next page takes time, hence 30 frames here against 3 after a plain opening.
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    Frames(30);
    EXPECT_EQ(popup->CurrentSlideIndex(), 1);
    EXPECT_EQ(ButtonText(*popup), "OK");
    // On the second page the back key returns to the first page and leaves the popup open.
    Windows->BackKey();
    Frames(30);
    EXPECT_EQ(popup->CurrentSlideIndex(), 0);
    // The opening sends "3". Page index 0 then gives "3.1" and index 1 gives "3.2", because the
    // step number is the index plus one.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"3", "3.1", "3.2"})) << "returning to page 1 sends nothing";

    // The last page leads to the event screen, opened from the tutorial.
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    // The first tap only moves from page 1 to page 2 again; the second one presses the last page's
    // button.
    Frames(30);
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    Frames(3);
    auto* screen = dynamic_cast<TutorialEventScreen*>(Windows->GetTop());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ScreenSettings()->OpenPlacement, static_cast<int>(LiveOpsScreenPlacement::Tutorial));
}

// A page's picture is the PNG of the event's pack that it names, in its own colours; a picture the pack
// lacks leaves the page's colour and is reported.
TEST_F(EventTutorialPopupTest, EachPageShowsThePicturesOfThePackItNames) {
    auto* popup = Windows->Open<LiveOpsEventTutorialPopUpVc>(EventScreenSettings{}, true);
    Frames(3);
    ASSERT_TRUE(popup);
    // Inactive objects are included so that a page that is not active at the moment is counted
    // too.
    const auto pictures =
        popup->GetGameObject().GetComponentsInChildren<Engine::UI::Image>(Engine::IncludeInactive::Yes);
    std::vector<const Engine::UI::Image*> pages;
    for (const auto& image : pictures)
        if (image->GetGameObject().Name() == "Picture") pages.push_back(image.get());
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_NE(pages[0]->Sprite(), nullptr);
    // A width of 32 shows that the sprite comes from the served PNG. The white tint checked next
    // replaces the page's blue #4A90D9, which would otherwise colour the picture.
    EXPECT_EQ(pages[0]->Sprite()->GetRect().width, 32);
    EXPECT_EQ(pages[0]->GetColor(), Engine::Color::White());
    EXPECT_EQ(pages[1]->Sprite(), nullptr);
    // The second page keeps its own colour #E07A5F, written here as its three bytes divided by
    // 255.
    EXPECT_EQ(pages[1]->GetColor(), (Engine::Color{0xE0 / 255.0f, 0x7A / 255.0f, 0x5F / 255.0f, 1}));
    bool reported = false;
    // The whole event is searched as text, so the check depends only on the picture's name and not
    // on the field that carries it.
    for (const auto& e : Analytics("game_handled_exception"))
        reported = reported || e.dump().find("tut_b") != std::string::npos;
    EXPECT_TRUE(reported) << "the missing picture is reported";
}

TEST_F(EventTutorialPopupTest, TheInfoButtonOpensItAtTheFirstPage) {
    auto* screen = Windows->Open<TutorialEventScreen>(EventScreenSettings{}, false);
    Frames(3);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Quillfern::UI::FindRect(*screen, "InfoButton"));
    Tap(*Quillfern::UI::FindRect(*screen, "InfoButton"));
    Frames(3);
    auto* popup = dynamic_cast<LiveOpsEventTutorialPopUpVc*>(Windows->GetTop());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->CurrentSlideIndex(), 0);
}

// The event screen is opened first so that there is a window to return to. The two taps are the
// step to page 2 and the last page's button, which must uncover that screen.
TEST_F(EventTutorialPopupTest, WithoutSettingsTheLastPageGoesBackToTheWindowBelow) {
    Windows->Open<TutorialEventScreen>(EventScreenSettings{}, false);
    Frames(2);
    auto* popup = Windows->Open<LiveOpsEventTutorialPopUpVc>(true);
    ASSERT_TRUE(popup);
    popup->OpenWithoutSettings();
    Frames(3);
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    Frames(30);
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    Frames(3);
    EXPECT_TRUE(dynamic_cast<TutorialEventScreen*>(Windows->GetTop()));
}

// With _variant 1 the second list is used, so the count is 1. Index 7 is past the two variants:
// the count becomes 2, that of the first list, and the call also writes 0 back into _variant.
TEST(LiveOpsTutorialPagesTest, VariantsAreCheckedAndAnIndexPastThemFallsBackToTheFirst) {
    std::string error;
    const std::string good = R"({"Variants":[{"Pages":["a","b"]},{"Pages":["c"]}],"_variant":1})";
    auto pages = LiveOpsTutorialPages::FromBundleBytes({good.begin(), good.end()}, error);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->GetPagesCount(), 1);
    pages->_variant = 7;
    EXPECT_EQ(pages->GetPagesCount(), 2);
    EXPECT_EQ(pages->_variant, 0);
    // An empty object is valid input and yields a pages object without pages, so callers have to
    // expect null from GetPages.
    const std::string none = "{}";
    auto empty = LiveOpsTutorialPages::FromBundleBytes({none.begin(), none.end()}, error);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetPages(), nullptr);
    // The cases are a root that is not an object, variants that are not a list, a page name that
    // is a number and a variant index that is a string. The error is cleared before each, so a
    // message from the case before cannot satisfy the check.
    for (const std::string bad :
         {"[]", R"({"Variants":3})", R"({"Variants":[{"Pages":[1]}]})", R"({"_variant":"x"})"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_FALSE(LiveOpsTutorialPages::FromBundleBytes({bad.begin(), bad.end()}, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace LiveOps
