// The served event's own package files (devserver/fixtures/events/preparation:
// banner.bin, resources.bin, levels.qfr): the themes, texts and sounds they
// carry serve the banner and the event screen while the event runs, the
// screen's theme and sounds leave with it (its texts stay), and everything
// goes with the event; the screen's play button wears the package's theme.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/types/preparation/controller/sub_controller_banner_views.h"
#include "sdk/events/types/preparation/ui/button/button_with_themed_selection_states.h"
#include "sdk/events/types/preparation/ui/screen/testing/preparation_screen_fixture.h"
#include "sdk/events/ui/popups/common_finish_popup_vc.h"

namespace Quillfern::Event::Preparation {
namespace {

using PackageType = Events::Core::EventPackageType;

// The fixture's colours (its packages' theme sources).
constexpr Themes::Color BannerTop{0x1E / 255.0f, 0x3A / 255.0f, 0x78 / 255.0f, 1};
constexpr Themes::Color WinScreenTop{0x2A / 255.0f, 0x4F / 255.0f, 0x9C / 255.0f, 1};

// Within half a step of an 8-bit channel.
bool Near(const Themes::Color& a, const Themes::Color& b) {
    const auto close = [](float x, float y) { return std::abs(x - y) < 0.5f / 255; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

class PreparationPackageSettingsTest : public Testing::PreparationScreenTest {
protected:
    void TearDown() override {
        SubControllerBanner::SetBannerViews(nullptr);
        Testing::PreparationScreenTest::TearDown();
    }
    static std::string Served(const char* file) {
        return Testing::FileText(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/events/preparation/packages/" +
                                 file);
    }
    // The event with the served banner, resources and levels packages, playing, its banner made.
    void BeginServed(const char* profile = "phone-portrait") {
        auto event = Testing::Configured(Id, 3 * 86400);
        event.Packages[0].Bytes = Served("banner.bin");
        event.Packages[1].Bytes = Served("resources.bin");
        event.Packages[2].Bytes = Served("levels.qfr");
        ASSERT_NO_FATAL_FAILURE(BeginWith(event, profile));
        CommonData()->SetTutorialPopUpShown(true);
        SubControllerBanner::SetBannerViews(std::make_shared<EventPreparationBannerViews>());
        ASSERT_NE(Type->Banner.GetBanner(Live(Id)), nullptr) << "the served banner package gives no banner";
    }
    [[nodiscard]] Events::Core::SubControllerThemes& Themes() const {
        return *dynamic_cast<Events::Core::SubControllerThemes*>(Controller->Themes());
    }

    // What the event's packages serve right now.
    struct Serving {
        bool bannerTheme, bannerClick, screenTheme, screenSound, texts;
        bool operator==(const Serving&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& out, const Serving& s) {
        return out << "{banner theme " << s.bannerTheme << ", banner click " << s.bannerClick << ", screen theme "
                   << s.screenTheme << ", screen sound " << s.screenSound << ", texts " << s.texts << "}";
    }
    [[nodiscard]] Serving Now() {
        Themes::Color color;
        const bool bannerTheme =
            Themes().GetColor(101, Id, 1, "um_event_preparation_banner_top", color, false, false) &&
            Near(color, BannerTop);
        const bool screenTheme =
            Themes().GetColor(101, Id, 2, "um_event_preparation_win_screen_gradient_top", color, false, false) &&
            Near(color, WinScreenTop);
        auto* texts = dynamic_cast<Events::Core::SubControllerLocalization*>(Controller->Localization());
        const auto text = texts->GetTranslation("um_holiday_tutorial_page_1", 101, Id, false, false);
        return {bannerTheme, Type->SoundsController.HasSound(Id, SoundsPart::Banner, Sounds::Click), screenTheme,
                Type->SoundsController.HasSound(Id, SoundsPart::Resources, Sounds::ItemPlacement),
                text == "Win levels to decorate the square."};
    }
};

TEST_F(PreparationPackageSettingsTest, TheServedThemesSoundsAndTextsServeWhileTheEventRunsAndGoWithIt) {
    ASSERT_NO_FATAL_FAILURE(BeginServed());
    EXPECT_EQ(Now(), (Serving{true, true, false, false, true})) << "the banner registers its own three";

    ASSERT_TRUE(Type->Ui.OpenEventScreen(Id, "banner", false));
    Settle();
    ASSERT_EQ(TopId(), "ge_screen");
    EXPECT_EQ(Now(), (Serving{true, true, true, true, true}));
    EXPECT_TRUE(Live(Id)->HasSettings(SettingsType::Localization, PackageType::Resources));
    Sdk->WaitIdle();
    const auto reports = Sent("game_handled_exception");
    EXPECT_TRUE(reports.empty()) << reports.front();

    // The screen's theme and sounds leave with it; its texts stay for the popups and cards.
    manager->CloseAll();
    Settle();
    EXPECT_EQ(TopId(), "");
    EXPECT_EQ(Screen(), nullptr) << "the screen's window stayed loaded";
    EXPECT_EQ(Now(), (Serving{true, true, false, false, true}));
    EXPECT_FALSE(Live(Id)->HasSettings(SettingsType::Theme, PackageType::Resources));
    EXPECT_TRUE(Live(Id)->HasSettings(SettingsType::Localization, PackageType::Resources));

    // Opened again, the screen registers them again.
    ASSERT_TRUE(Type->Ui.OpenEventScreen(Id, "banner", false));
    Settle();
    EXPECT_EQ(Now(), (Serving{true, true, true, true, true}));
    manager->CloseAll();
    Settle();

    // The configuration drops the event: everything its packages gave goes with its data.
    Type->SetEvents(std::nullopt);
    EXPECT_EQ(Live(Id), nullptr);
    EXPECT_EQ(Now(), (Serving{false, false, false, false, false}));
}

// A finish popup offered on the start screen holds the event's Resources theme, texts and sounds while it is open
// and gives them back when it closes: after a win, and after the finish time of an event the player saw.
class PreparationFinishPopupSettingsTest : public PreparationPackageSettingsTest,
                                           public ::testing::WithParamInterface<bool> {};

TEST_P(PreparationFinishPopupSettingsTest, AFinishPopupFromTheStartScreenHoldsTheResourcesSettingsWhileOpen) {
    const bool isWin = GetParam();
    ASSERT_NO_FATAL_FAILURE(BeginServed());
    auto* event = Live(Id);
    event->EventData().SetBannerShown(true);
    if (isWin) {
        event->EventData().SetWin(true);
        event->SetState(PreparationEventState::Finished);
    } else {
        Clock.Jump(3 * 86400 + 1);
        SendSession("started");
    }
    Frames(2);
    ASSERT_NE(Live(Id), nullptr);
    ASSERT_EQ(Live(Id)->State(), PreparationEventState::Finished);
    EXPECT_FALSE(Now().screenTheme || Now().screenSound);
    ASSERT_TRUE(PopupPass()) << "no finish popup opened";
    Settle();
    EXPECT_NE(dynamic_cast<Events::Core::CommonFinishPopupVc*>(manager->GetTop()), nullptr);
    EXPECT_TRUE(Now().screenTheme && Now().screenSound);
    ASSERT_NE(Live(Id), nullptr);
    EXPECT_TRUE(Live(Id)->EventData().NeedSkipFinishPopup());
    EXPECT_TRUE(Shot(std::string("preparation_finish_popup_") + (isWin ? "win" : "lose")));

    manager->CloseAll();
    Settle();
    EXPECT_FALSE(Now().screenTheme || Now().screenSound) << "the popup kept the event's theme or sounds";
}

INSTANTIATE_TEST_SUITE_P(WonOrTimeIsUp, PreparationFinishPopupSettingsTest, ::testing::Bool());

class PreparationThemedScreenTest : public PreparationPackageSettingsTest,
                                    public ::testing::WithParamInterface<const char*> {};

// The screen's play button takes its colour from the theme of the served Resources package.
TEST_P(PreparationThemedScreenTest, ThePlayButtonWearsThePackagesTheme) {
    ASSERT_NO_FATAL_FAILURE(BeginServed(GetParam()));
    ASSERT_TRUE(Type->Ui.OpenEventScreen(Id, "banner", false));
    Settle();
    ASSERT_NE(View(), nullptr);
    auto* button = View()->ActionButton();
    ASSERT_NE(button, nullptr);
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    const auto c = static_cast<Engine::UI::RectTransform&>(button->GetTransform()).GetWorldCorners();
    // Left of the label, at the button's middle height, inside the safe area: the theme's red under the button's
    // own state tint (the template's gold would have green well above blue).
    const Engine::Vector2 at{c[0].x + (c[2].x - c[0].x) * 0.08f, (c[0].y + c[2].y) / 2};
    EXPECT_TRUE(Engine::Screen::SafeArea().Contains(at));
    const auto got = shot->GetPixel(static_cast<int>(at.x), shot->Height() - 1 - static_cast<int>(at.y));
    EXPECT_GT(got.r, got.g + 40) << "the play button is not red";
    EXPECT_NEAR(got.g, got.b, 16) << "the play button is not the theme's red";
    EXPECT_TRUE(Shot(std::string("preparation_themed_screen_") + GetParam()));
}

// The field, its tree, the tablet's side strips and the hand over the play button are the package's pictures.
TEST_P(PreparationThemedScreenTest, TheFieldAndTheHandAreThePackagesPictures) {
    ASSERT_NO_FATAL_FAILURE(BeginServed(GetParam()));
    ASSERT_TRUE(Type->Ui.OpenEventScreen(Id, "banner", false));
    Settle();
    ASSERT_NE(View(), nullptr);
    const auto width = [&](const char* part) {
        const auto* image = Engine::FindPart<Engine::UI::Image>(*View(), part);
        return image != nullptr && image->Sprite() != nullptr ? image->Sprite()->GetRect().width : 0.0f;
    };
    EXPECT_EQ(width("Center"), 480) << "the field's night";
    EXPECT_EQ(width("TutorialHand"), 88) << "the pointing hand";
    const bool tablet = std::string(GetParam()).starts_with("tablet");
    EXPECT_EQ(width("LeftSide"), tablet ? 120 : 0);
    EXPECT_EQ(width("RightSide"), tablet ? 120 : 0);
    const auto* items = Engine::FindPartObject(*View(), "Items");
    ASSERT_NE(items, nullptr);
    bool tree = false;
    for (const auto& image : items->GetComponentsInChildren<Engine::UI::Image>(Engine::IncludeInactive::Yes))
        tree = tree || (image->Sprite() != nullptr && image->Sprite()->GetRect().width == 80);
    EXPECT_TRUE(tree) << "the tree to decorate";
}

INSTANTIATE_TEST_SUITE_P(Devices, PreparationThemedScreenTest, ::testing::Values("phone-portrait", "tablet-landscape"));

}  // namespace
}  // namespace Quillfern::Event::Preparation
