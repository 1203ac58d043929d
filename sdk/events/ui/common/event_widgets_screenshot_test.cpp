// A small event screen made of the event widgets, drawn offscreen on a phone
// in portrait and a tablet in landscape: a card themed by the event, its
// title and play button in the game's packaged texts, the countdown, the
// progress ring, the "new" badge switched on by the theme, a spinner and the
// gift box.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "hd_source_dir.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/core/timers/testing/events_clock.h"
#include "sdk/events/ui/common/badge_progress_bar.h"
#include "sdk/events/ui/common/common_events_gift_box.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_events_spinner.h"
#include "sdk/events/ui/common/common_events_themed_lists.h"
#include "sdk/events/ui/common/common_events_themed_states_button.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/events/ui/common/testing/event_look_sources.h"
#include "sdk/events/ui/common/themed_ui_targets.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/testing/packaged_texts.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Events::Core {
namespace {

using Engine::Color;
using Engine::UI::Testing::UiFixture;
namespace T = UI::Templates;

// The theme entries are stored under this pair, and the themed and localized widgets are
// initialized with it, so both sides have to use the same numbers for a key to be found.
constexpr std::uint32_t Type = 106;
constexpr std::uint32_t Id = 7;

// The test event's theme.
const Themes::Color Card{0.13f, 0.36f, 0.27f, 1}, Ribbon{0.95f, 0.72f, 0.2f, 1}, Play{0.85f, 0.3f, 0.2f, 1},
    Ring{0.98f, 0.85f, 0.35f, 1}, Badge{0.9f, 0.15f, 0.25f, 1};
// RingBack is white at 20 % opacity, so the empty part of the ring is a blend with the card behind
// it and not a colour of its own.
const Color Shade{0.08f, 0.1f, 0.12f, 1}, RingBack{1, 1, 1, 0.2f};

// Averages two opposite corners, 0 and 2, so the result does not depend on the pivot. The cast is
// unchecked: the object must have a RectTransform. The test uses the result directly as a pixel
// position counted from the bottom left.
Engine::Vector2 Centre(const Engine::Transform& t) {
    const auto c = static_cast<const Engine::UI::RectTransform&>(t).GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

Themes::ThemedColorData Entry(const std::shared_ptr<Engine::UI::Graphic>& graphic, std::string key) {
    return {std::make_shared<ThemedUiGraphic>(graphic), true, std::move(key)};
}

class EventWidgetsScreen : public UiFixture {
public:
    // Members are built in this order: the app themes first point the preference store at an
    // emptied temporary file, and `now` has to exist before the clock that is built from it.
    Testing::AppThemes app;
    Testing::TableThemes themes;
    Testing::TableTexts texts;
    std::shared_ptr<Localization::LocalizationController> language =
        Localization::Testing::PackagedTexts(HD_SOURCE_DIR, HD_BUILD_DIR, "en");
    Engine::DateTime now = Engine::DateTime(2026, 12, 27, 12, 0, 0, 0, Engine::DateTimeKind::Local);
    Testing::EventsClock clock{pump, now};

    std::shared_ptr<Engine::GameObject> card, ribbon, play, badge, hiddenBadge, ringFill, hole, timerBox, gift;
    std::shared_ptr<Engine::UI::Text> titleText, timerText;

    EventWidgetsScreen() {
        themes.Colors[{Type, Id, "card"}] = {Card};
        themes.Colors[{Type, Id, "ribbon"}] = {Ribbon};
        themes.Colors[{Type, Id, "play"}] = {Play};
        themes.Colors[{Type, Id, "ring"}] = {Ring};
        themes.Colors[{Type, Id, "badge"}] = {Badge};
        themes.States[{Type, Id, "show_new"}] = true;
        themes.States[{Type, Id, "show_locked"}] = false;

        T::Paint(*T::Stretched(*canvasObject, "Shade"), Shade);
        card = T::Centered(*canvasObject, "Card", {320, 440});
        T::Paint(*card, {1, 1, 1, 1});
        ribbon = T::Child(*card, "Ribbon", {0, 1}, {1, 1}, {0, 64}, {0, -32});
        T::Paint(*ribbon, {1, 1, 1, 1});

        // The title from the game's texts (the event has no text of its own for it).
        auto title = T::Stretched(*ribbon, "Title");
        // The aliasing constructor shares ownership of the card while pointing at the label's
        // text. It keeps the card object alive but does not own the text, so the pointer is good
        // only while the label exists.
        titleText = std::shared_ptr<Engine::UI::Text>(card, T::Label(*title, "", 24, {0.15f, 0.1f, 0.05f, 1}));
        title->AddComponent<Localization::UiRichText>();
        auto localized = title->AddComponent<CommonEventsLocalizedRichText>();
        // The text source and the key are set before Initialize, which is given only the event's
        // type and id.
        localized->EventsLocalization = &texts;
        localized->_key = "um_bramble_title";
        localized->Initialize(Type, Id);

        // The countdown in a pill under the ribbon.
        timerBox = T::Centered(*card, "TimerBox", {80, 30}, {0, 120});
        T::Paint(*timerBox, {0, 0, 0, 0.35f});
        auto timerLabel = T::Centered(*timerBox, "TimerText", {40, 30});
        timerText = std::shared_ptr<Engine::UI::Text>(card, T::Label(*timerLabel, "", 18, {1, 1, 1, 1}));
        auto timer = timerBox->AddComponent<CommonUiTimer>();
        timer->_root = Engine::Handle<Engine::UI::RectTransform>(T::Rect(*timerBox));
        timer->_text.Text = timerLabel->GetComponent<Engine::UI::Text>();
        timer->_textRt = &T::Rect(*timerLabel);
        timer->Initialize(Type, Id, "um_timer_d", "um_timer_h", "um_timer_m", "um_timer_s", nullptr);
        // The end is 2 days, 5 hours and 30 seconds away. The extra 30 seconds keep the countdown
        // at "2d 05h" if the clock moves on during the stepped frames; without them the first
        // second would drop it to 4 hours.
        timer->StartTimer(now.AddDays(2).AddSeconds(5 * 3600 + 30), true);

        // The progress ring at 60 %, with its "new" badge and a lock the theme hides.
        auto ring = T::Centered(*card, "Ring", {120, 120}, {0, 10});
        auto back = T::Stretched(*ring, "RingBack");
        auto backImage = back->AddComponent<Engine::UI::Image>();
        ringFill = T::Stretched(*ring, "RingFill");
        auto fill = ringFill->AddComponent<Engine::UI::Image>();
        fill->SetType(Engine::UI::Image::Type::Filled);
        fill->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
        // With origin 2 the radial fill starts at the top, which the test's samples to the right
        // and left of the centre rely on.
        fill->fillOrigin = 2;
        // Made after the fill, so it is drawn over it, and themed with the card's colour, so the
        // ring looks hollow. Its 88 units inside the ring's 120 leave a band from 44 to 60 units
        // from the centre.
        hole = T::Centered(*ring, "RingHole", {88, 88});
        T::Paint(*hole, {1, 1, 1, 1});
        auto progress = ring->AddComponent<BadgeProgressBar>();
        progress->_background = backImage;
        progress->_loadingBar = fill;
        progress->Initialize();
        // This colours the background only; the fill gets the "ring" colour from the themed list
        // further down.
        progress->SetColor(RingBack, false);
        progress->SetProgress(0.6f);
        badge = T::Centered(*ring, "NewBadge", {36, 20}, {50, 50});
        T::Paint(*badge, {1, 1, 1, 1});
        // The badge starts off and the lock starts on, each the opposite of its theme state, so
        // the state list has to change both for the test to pass.
        badge->SetActive(false);
        // At 95 units left of the ring's centre and 24 wide, it spans 83 to 107 units out. That is
        // clear of the ring's 60, so only the card lies behind it.
        hiddenBadge = T::Centered(*ring, "Locked", {24, 24}, {-95, 50});
        T::Paint(*hiddenBadge, {0, 0, 0, 1});

        // The play button, its face coloured per state by the theme.
        play = T::ButtonIn(*card, "Play", {200, 48}, {0, -130}, {1, 1, 1, 1});
        auto playText = T::Stretched(*play, "PlayLabel");
        T::Label(*playText, "", 20, {1, 1, 1, 1});
        playText->AddComponent<Localization::UiRichText>();
        auto playLocalized = playText->AddComponent<CommonEventsLocalizedRichText>();
        playLocalized->EventsLocalization = &texts;
        playLocalized->_key = "um_holiday_play";
        playLocalized->Initialize(Type, Id);
        auto button = play->AddComponent<CommonEventsThemedStatesButton>();
        button->_themes = &themes;
        // The button's own state data colours its face, which is why "play" is absent from the
        // card's themed list below.
        button->_normalStateData = {1, {Entry(play->GetComponent<Engine::UI::Image>(), "play")}};
        button->Initialize(Type, Id);

        // A spinner and the gift box in the card's lower corners.
        auto spinner = T::Centered(*card, "Spinner", {26, 26}, {-130, -190});
        T::Paint(*spinner, {1, 1, 1, 0.8f});
        spinner->AddComponent<CommonEventsSpinner>();
        gift = T::Centered(*card, "Gift", {40, 40}, {125, -185});
        auto giftBox = T::Centered(*gift, "Box", {34, 34});
        T::Paint(*giftBox, {1, 1, 1, 1});
        // The gift is inactive while its component is added and the box and angle are set, so
        // activating it afterwards finds both in place.
        gift->SetActive(false);
        auto wobble = gift->AddComponent<CommonEventsGiftBox>();
        wobble->_box = &T::Rect(*giftBox);
        wobble->_targetAngle = 15;
        gift->SetActive(true);

        auto colors = card->AddComponent<CommonEventsThemedColorList>();
        colors->Binding.Themes = &themes;
        // Six images share four keys: the hole follows the card and the gift box follows the
        // ribbon. Each object needs an Image, since Entry wraps it. They start white, so a themed
        // colour in the picture shows that the list was applied.
        for (auto [object, key] :
             {std::pair{card, "card"}, std::pair{hole, "card"}, std::pair{ribbon, "ribbon"},
              std::pair{ringFill, "ring"}, std::pair{badge, "badge"}, std::pair{giftBox, "ribbon"}}) {
            colors->Add(
                std::make_shared<Themes::ThemedColorData>(Entry(object->GetComponent<Engine::UI::Image>(), key)));
        }
        colors->Initialize(Type, Id);
        auto states = card->AddComponent<CommonEventsThemedStateList>();
        states->Binding.Themes = &themes;
        states->Add(std::make_shared<Themes::ThemedStateData>(Themes::ThemedStateData{badge, "show_new"}));
        states->Add(std::make_shared<Themes::ThemedStateData>(Themes::ThemedStateData{hiddenBadge, "show_locked"}));
        states->Initialize(Type, Id);
    }
    // The themes table is a member, destroyed before the base fixture that holds the canvas.
    // Clearing the button's raw pointer here keeps it from outliving the table.
    ~EventWidgetsScreen() { play->GetComponent<CommonEventsThemedStatesButton>()->_themes = nullptr; }
};

// One screen serves both devices, so the second pass also checks that the same widgets adapt to a
// changed resolution and orientation.
TEST(EventWidgetsScreenshotTest, TheThemedEventCardIsDrawnOnPhoneAndTablet) {
    EventWidgetsScreen screen;
    auto scaler = screen.canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    auto util = screen.canvasObject->AddComponent<UI::CanvasScalerUtil>();
    for (const char* name : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(name);
        // The profile comes first because the reset, the new safe area detector and the reference
        // resolution all have to work from the screen it describes. Both names must be known, as
        // the result is dereferenced.
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(name));
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
        util->ApplyDefaultReferenceResolution();
        // Several frames run before anything is read, so that layout and per-frame components
        // catch up with the new profile.
        for (int i = 0; i < 12; ++i) screen.Step();

        EXPECT_EQ(screen.titleText->GetText(), screen.language->GetValueByKey("um_bramble_title"));
        // Without this check, a text missing on both sides would pass the comparison above as two
        // empty strings.
        EXPECT_FALSE(screen.titleText->GetText().empty());
        EXPECT_EQ(screen.timerText->GetText(), "2d 05h");

        const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
        auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("EventWidgets-") + name, error)) << error;

        const auto safe = Engine::Screen::SafeArea();
        // Sample offsets below are in canvas units and are multiplied by this to become pixels: at
        // a scale of 2, 130 units are 260 pixels.
        const float scale = screen.canvas->ScaleFactor();
        auto expectColour = [&](Engine::Vector2 at, Color want, const char* what) {
            SCOPED_TRACE(what);
            EXPECT_TRUE(safe.Contains(at)) << "outside the safe area at " << at.x << "," << at.y;
            // Canvas positions count up from the bottom and picture rows down from the top, so y
            // is flipped: with a height of 1000, y 200 reads row 799.
            const auto got = shot->GetPixel(static_cast<int>(at.x), h - 1 - static_cast<int>(at.y));
            const auto c = want.ToColor32();
            // A few levels of 255 are allowed for rounding and blending. The card's red, 0.13, is
            // about 33, so 30 to 36 passes. Alpha is not compared.
            EXPECT_NEAR(got.r, c.r, 3);
            EXPECT_NEAR(got.g, c.g, 3);
            EXPECT_NEAR(got.b, c.b, 3);
        };
        // 130 units left is inside the card's half width of 160 and beyond the lock's outer edge
        // at 107, so nothing else covers the point.
        expectColour(Centre(screen.card->GetTransform()) + Engine::Vector2{-130, 0} * scale, ToEngineColor(Card),
                     "the card in the event's colour");
        expectColour(Centre(screen.ribbon->GetTransform()) + Engine::Vector2{-140, 0} * scale, ToEngineColor(Ribbon),
                     "the ribbon in the event's colour");
        expectColour(Centre(screen.play->GetTransform()) + Engine::Vector2{-90, 0} * scale, ToEngineColor(Play),
                     "the play button's themed normal look");
        // 14 units left stays inside the badge's half width of 18. The ring lies behind it, so a
        // badge left off would show another colour.
        expectColour(Centre(screen.badge->GetTransform()) + Engine::Vector2{-14, 0} * scale, ToEngineColor(Badge),
                     "the new badge switched on by the theme");
        expectColour(Centre(screen.hiddenBadge->GetTransform()), ToEngineColor(Card),
                     "the lock switched off by the theme shows the card");
        // The ring fills clockwise from the top: 60 % covers its right side, not its upper left.
        const auto ring = Centre(screen.ringFill->GetTransform());
        // 60 % of the circle is 216 degrees. The right side, at 90, is filled and the left, at
        // 270, is not; 52 units is the middle of the band.
        expectColour(ring + Engine::Vector2{52, 0} * scale, ToEngineColor(Ring), "the filled part of the ring");
        // White at 20 % over the card: red is 0.13 * 0.8 + 0.2 = 0.304, about 78 of 255, against
        // 33 for the bare card, so a missing background would fail.
        expectColour(ring + Engine::Vector2{-52, 0} * scale,
                     Color{Card.r * 0.8f + 0.2f, Card.g * 0.8f + 0.2f, Card.b * 0.8f + 0.2f, 1},
                     "the empty part of the ring over the card");
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core
