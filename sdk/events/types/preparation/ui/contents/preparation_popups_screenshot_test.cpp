// The framework's finish and promo popups with the preparation event's
// content blocks, on a phone held upright and a tablet on its side, in
// English and Arabic: the promo block in the event's theme colours, the
// finish-win block with the award's picture once it arrived.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/events/core/awards/sub_controller_awards.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_awards_popup_content.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_popup_contents.h"
#include "sdk/events/types/preparation/ui/contents/testing/preparation_contents.h"
#include "sdk/events/ui/common/testing/event_look_sources.h"
#include "sdk/events/ui/common/themed_ui_targets.h"
#include "sdk/events/ui/popups/testing/popup_screen.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Event::Preparation {
namespace {

// SetUp stores the theme colours under this pair; `meta` carries the id and PromoOf the type, so
// the numbers have to agree in all three places.
constexpr std::uint32_t Type = 101;
constexpr std::uint32_t Id = 21;
// Frame is far from the other three, so the frame's probe cannot pass with a colour stored under
// another key.
const Themes::Color Top{0.16f, 0.42f, 0.62f, 1}, Bottom{0.07f, 0.16f, 0.33f, 1}, Frame{0.85f, 0.66f, 0.3f, 1},
    Panel{0.42f, 0.18f, 0.35f, 1};
// The test repeats the red as 200, 60, 60 over 255 when it checks the medal's centre; change both
// together.
const Engine::Color32 Gold{236, 186, 60, 255}, Red{200, 60, 60, 255};

// A round medal: gold disc with a red centre on a transparent square.
Events::Core::AwardSprite Medal() {
    constexpr int Size = 64;
    auto texture = Engine::Texture::Create(Size, Size, "award_3");
    // The loop below writes only the pixels inside the disc, so the corners keep what is filled in
    // here.
    texture->Fill({0, 0, 0, 0});
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // The half pixel measures from pixel centres, which makes the disc symmetric: x = 0
            // gives -31.5 and x = 63 gives 31.5.
            const float dx = x - Size / 2.0f + 0.5f, dy = y - Size / 2.0f + 0.5f;
            const float r2 = dx * dx + dy * dy;
            // Squared distances are compared, so no root is needed. In row 32, x = 48 gives 16.5²
            // + 0.5² = 272.5, between 196 and 900, so gold; x = 63 gives 992.5 and stays
            // transparent.
            if (r2 < 30.0f * 30.0f) texture->SetPixel(x, y, r2 < 14.0f * 14.0f ? Red : Gold);
        }
    }
    return Engine::Sprite::Create(texture, {0, 0, Size, Size}, {0.5f, 0.5f}, 100);
}

// Supplies the popups with themes, awards and content templates from its own members, so nothing
// here depends on a running event controller. The settings builders make a new template on each
// call, and Content finds the copy that a popup shows.
class PreparationPopupsScreens : public Events::Core::Testing::PopupScreenTest {
protected:
    Events::Core::Testing::AppThemes appThemes;
    Events::Core::Testing::EventThemes themes;
    // Shared with `awards` from SetUp on; the test keeps its own hold to see the requests and
    // answer them.
    std::shared_ptr<Testing::HeldAwards> service = std::make_shared<Testing::HeldAwards>();
    // Award blocks point straight at this member, so it has to outlive each popup that shows one.
    Events::Core::SubControllerAwards awards{nullptr};
    // Holds the template objects, one more for each settings builder called, until TearDown lets
    // them go.
    std::vector<std::shared_ptr<Engine::GameObject>> keep;

    void SetUp() override {
        PopupScreenTest::SetUp();
        awards.SetAwardsService(service);
        meta = Events::Core::AnalyticsEventMeta{"holiday_21", Id, "holiday", "2.6.3"};
        themes.SetColor({Type, Id, "um_event_preparation_promo_top"}, {Top});
        themes.SetColor({Type, Id, "um_event_preparation_promo_bottom"}, {Bottom});
        themes.SetColor({Type, Id, "um_event_preparation_promo_frame"}, {Frame});
        themes.SetColor({Type, Id, "um_event_preparation_promo_gradient_background"}, {Panel});
    }
    void TearDown() override {
        // The screen goes first, while the templates and the awards controller its popups were
        // given still exist; the base class is torn down last.
        CloseScreen();
        keep.clear();
        PopupScreenTest::TearDown();
    }

    Events::Core::CommonFinishPopupSettings FinishWin() {
        auto s = Finish(false);
        s.LocalizedTitle = Text("um_holiday_finish_title");
        s.LocalizedText = Text("um_holiday_finish_text");
        s.LocalizedButton = Text("um_holiday_ok");
        auto content =
            Testing::MakeContentTemplate<EventPreparationFinishPopupContent>("PreparationFinishWinContent", keep);
        // The award is set on the template, before the popup takes its copy. The id 3 comes back
        // in the picture request that the test checks.
        auto* award = UI::FindPart<EventPreparationAwardsPopupContent>(*content, "Award");
        award->_awardsController = &awards;
        award->_awardId = 3;
        award->HasAwardId = true;
        s.PopupContentTemplate = content;
        return s;
    }
    Events::Core::CommonFinishPopupSettings FinishLose() {
        auto s = Finish(true);
        s.LocalizedTitle = Text("um_holiday_title");
        s.LocalizedText = Text("um_holiday_completed_time_is_up");
        s.LocalizedButton = Text("um_holiday_ok");
        s.LocalizedTimer = Text("um_holiday_completed_title");
        s.PopupContentTemplate =
            Testing::MakeContentTemplate<EventPreparationFinishPopupContent>("PreparationFinishLoseContent", keep);
        return s;
    }
    Events::Core::CommonPromoPopupSettings PromoOf() {
        auto s = Promo(true);
        s.EventType = Type;
        s.LocalizedTitle = Text("um_holiday_title");
        s.LocalizedText = Text("um_holiday_promo_popup_text");
        s.LocalizedPlayButton = Text("um_holiday_play_now");
        s.LocalizedOkButton = Text("um_holiday_ok");
        // The timer's units are handed over as bare keys, while the texts above go through Text.
        s.LocDKey = "um_holiday_timer_d";
        s.LocHKey = "um_holiday_timer_h";
        s.LocMKey = "um_holiday_timer_m";
        s.LocSKey = "um_holiday_timer_s";
        auto content = Testing::MakeContentTemplate<EventPreparationPromoContent>("PreparationPromoContent", keep);
        // The content gets its theme source directly, so the colours stored in SetUp are the ones
        // it finds.
        content->Themes = themes.Source();
        s.PopupContentTemplate = content;
        return s;
    }
    Events::Core::CommonPromoPopupWithGradientSettings GradientOf() {
        auto s = Gradient();
        s.LocalizedTitle = Text("um_holiday_title");
        s.LocalizedText = Text("um_holiday_promo_popup_text");
        s.LocalizedPlayButton = Text("um_holiday_play_now");
        auto content = Testing::MakeContentTemplate<EventPreparationPromoWithGradientContent>(
            "PreparationPromoGradientContent", keep);
        content->Themes = themes.Source();
        s.PopupContentTemplate = content;
        return s;
    }
    // The live copy of a content block inside the popup on top.
    template <typename TContent, typename TVc>
    TContent* Content() {
        auto* popup = Popup<TVc>();
        if (!popup) return nullptr;
        // `popup` has a type that depends on TVc, so the word `template` is needed for the
        // compiler to read the angle brackets as template arguments.
        auto all = popup->GetGameObject().template GetComponentsInChildren<TContent>();
        // The pointer is borrowed from the popup's object: use it only while that popup is open.
        // Null means that the popup holds no such block.
        return all.empty() ? nullptr : all.front().get();
    }
    // A failed ASSERT returns from Probe alone, so the test carries on with its next step. The
    // caller lets the popup settle first, since the picture is captured here as it stands.
    void Probe(const Engine::Component& owner, const char* part, Engine::Color want, const char* what) {
        auto shot = Engine::UI::Testing::CaptureCanvases(screen->width, screen->height);
        ASSERT_TRUE(shot);
        auto* rect = UI::FindRect(owner, part);
        ASSERT_TRUE(rect) << part;
        const auto c = rect->GetWorldCorners();
        // Just inside the part's lower left corner, clear of the decorations.
        UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {c[0].x + 3, c[0].y + 3}, want, what, 6);
    }
};

// Goes through two languages on two screens, four passes in all. Each pass opens four popups one
// after another and closes each with the back key before the next, so a popup that stays open
// would disturb those that follow.
TEST_F(PreparationPopupsScreens, EachPopupWithTheEventsContentOnPhoneAndTablet) {
    for (const std::string language : {"en", "ar"}) {
        // Set before the settings are built, because the builders call Text each time they run.
        Language(language);
        for (const std::string profile : {"phone-portrait", "tablet-landscape"}) {
            SCOPED_TRACE(language + " " + profile);
            OpenScreen(profile.c_str());
            // Keeps the pictures of the four passes apart: the Arabic tablet pass ends its names
            // in "_tablet-landscape_ar", the English one in "_tablet-landscape".
            const std::string suffix = "_" + profile + (language == "en" ? "" : "_ar");

            ASSERT_TRUE(Events::Core::OpenCommonFinish(*ui, FinishWin(), true));
            Settle();
            // Answer removes the request it serves, so exactly one here also shows that no popup
            // of an earlier pass left a request open.
            ASSERT_EQ(service->Requests.size(), 1u);
            EXPECT_EQ(service->Requests[0].AwardId, 3u);
            // The picture arrives only after the popup is open, which exercises the late update of
            // the award block; the frames that follow let it be drawn before the capture.
            service->Answer(Medal());
            screen->Frames(2);
            auto* award = Content<EventPreparationAwardsPopupContent, Events::Core::CommonFinishPopupVc>();
            ASSERT_TRUE(award);
            {
                auto shot = Engine::UI::Testing::CaptureCanvases(screen->width, screen->height);
                ASSERT_TRUE(shot);
                // The middle of the medal is red out to 14 pixels, so this pixel shows that the
                // answered picture itself is on screen.
                UI::Testing::ExpectPixel(
                    *shot, Engine::Screen::SafeArea(), UI::Testing::UiScreen::CentreOf(*UI::FindRect(*award, "Image")),
                    Engine::Color{200 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1}, "the medal's centre", 6);
            }
            EXPECT_TRUE(screen->Shot("preparation_finish_win_popup" + suffix));
            screen->BackKey();
            Settle();

            ASSERT_TRUE(Events::Core::OpenCommonFinish(*ui, FinishLose(), true));
            Settle();
            EXPECT_TRUE(screen->Shot("preparation_finish_lose_popup" + suffix));
            screen->BackKey();
            Settle();

            ASSERT_TRUE(Events::Core::OpenCommonPromo(*ui, PromoOf(), true));
            Settle();
            auto* promo = Content<EventPreparationPromoContent, Events::Core::CommonPromoPopupVc>();
            ASSERT_TRUE(promo);
            // The theme's colour is converted the same way as for drawing, so the stored value and
            // the pixel can be compared.
            Probe(*promo, "Frame", Events::Core::ToEngineColor(Frame), "the frame in the theme's colour");
            EXPECT_TRUE(screen->Shot("preparation_promo_popup" + suffix));
            screen->BackKey();
            Settle();

            ASSERT_TRUE(Events::Core::OpenCommonPromoWithGradient(*ui, GradientOf(), true));
            Settle();
            auto* gradient =
                Content<EventPreparationPromoWithGradientContent, Events::Core::CommonPromoPopupWithGradientVc>();
            ASSERT_TRUE(gradient);
            EXPECT_TRUE(screen->Shot("preparation_promo_gradient_popup" + suffix));
            screen->BackKey();
            Settle();
            // With all four popups closed nothing is left on top, and the next pass starts from an
            // empty screen.
            EXPECT_EQ(TopId(), "");
        }
    }
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
