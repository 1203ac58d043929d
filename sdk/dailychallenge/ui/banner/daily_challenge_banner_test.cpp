// The banner with the real module behind it (stand-in SDK, temporary data
// folder, the game's language files and theme): its three states drawn on a
// phone held upright and a tablet held sideways, and injected taps that start
// today's deal through the host or open the calendar.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/network_reachability.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "hd_source_dir.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/testing/daily_challenge_test_host.h"
#include "sdk/dailychallenge/ui/banner/daily_challenge_banner_controller.h"
#include "sdk/dailychallenge/ui/banner/daily_challenge_banner_template.h"
#include "sdk/dailychallenge/ui/calendar_opener/daily_challenge_calendar_opener.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/testing/packaged_texts.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/standard/testing/packaged_theme.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;
using Ctx = DailyChallengeContext;

using Testing::Host;

// Corners 0 and 2 lie diagonally opposite, so their average is the centre whatever the pivot is.
Engine::Vector2 Centre(Engine::GameObject& o) {
    const auto c = static_cast<const Engine::UI::RectTransform&>(o.GetTransform()).GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// A missing key fails the test by name but does not stop it; the comparison then goes on with the
// default colour.
Engine::Color Theme(const char* key) {
    Themes::Color c;
    EXPECT_TRUE(Themes::ThemeManager::GetColorStatic(key, c)) << key;
    return {c.r, c.g, c.b, c.a};
}

// The card is the carousel's slot on this device (the cards of one carousel
// share the slot), and the caption's ink lies inside its text box, which lies
// inside the button.
void ExpectCardOfTheSlotAndCaptionInsideTheButton(DailyChallengeBannerController& banner) {
    const auto size = static_cast<Engine::UI::RectTransform&>(banner.GetGameObject().GetTransform()).GetRect();
    const bool tablet = Engine::Screen::IsTablet();
    EXPECT_FLOAT_EQ(size.width, tablet ? 280.0f : 165.0f);
    EXPECT_FLOAT_EQ(size.height, tablet ? 209.0f : 190.0f);
    auto& label = static_cast<Engine::UI::RectTransform&>(banner._buttonText->GetGameObject().GetTransform());
    const auto l = label.GetWorldCorners();
    const auto b = banner.ButtonRect()->GetWorldCorners();
    EXPECT_GE(l[0].x, b[0].x - 0.5f) << "the caption's box starts inside the button";
    EXPECT_LE(l[2].x, b[2].x + 0.5f) << "the caption's box ends inside the button";
    const auto* layout = banner._buttonText->Layout();
    // ASSERT leaves this helper only, not the calling test, and keeps the null layout from being
    // read below.
    ASSERT_NE(layout, nullptr);
    // The ink box is in pixels while the label's rect is in canvas units, so the ink is divided by
    // the pixel scale before the two are compared. Half a unit of slack allows for rounding and
    // glyph edges.
    const float pixels = banner._buttonText->PixelScale();
    const auto ink = layout->InkBox();
    EXPECT_GE(ink.x / pixels, -0.5f) << banner._buttonText->GetText();
    EXPECT_LE((ink.x + ink.width) / pixels, label.GetRect().width + 0.5f) << banner._buttonText->GetText();
}

// Fixture that runs a real DailyChallengeController against a recording Host, with a banner built
// on a test canvas. Tests feed progress through SetToday, act through Show or Tap, and read the
// outcome from the banner's parts, the host's log, the Calendars list or the reports that Take
// returns.
class DailyChallengeBannerTest : public Testing::DailyChallengeFolderTest {
protected:
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        // These are static members that outlive a banner, so they are reset here; otherwise a
        // session checked in one test could suppress the report expected in the next.
        DailyChallengeAbstractBanner::CheckedBannerSessionId = -1;
        DailyChallengeAbstractBanner::IsPackageExistOnShow = false;
        Ui = std::make_unique<Engine::UI::Testing::UiFixture>();
        Language = Localization::Testing::PackagedTexts(HD_SOURCE_DIR, HD_BUILD_DIR, LanguageCode());
        Root = Engine::GameObject::Create("DailyChallenge")->AddComponent<DailyChallengeController>();
        // The same Host object fills three of the parameters, so what the module asks of any of
        // them can be read in one place.
        Root->Initialize(DailyChallengeInitializationData(Settings, nullptr, nullptr, HostSide, Language, nullptr,
                                                          HostSide, nullptr, nullptr, nullptr, nullptr, nullptr, false,
                                                          HostSide));
        // Replaces the calendar with a recorder that turns each request into a short text, such as
        // "banner autoplay reset" for a request with both flags set. The lambda captures this
        // fixture, so TearDown has to clear it.
        DailyChallengeCalendarOpener::Set([this](const OpenCalendarRequest& request) {
            Calendars.push_back(std::string(EnumName(request.Placement)) + (request.AutoPlay ? " autoplay" : "") +
                                (request.ResetSelectedMonth ? " reset" : ""));
        });
        Rebuild();
    }
    // The host builds its main screen, and the banner in it, on the device at hand.
    void Rebuild() {
        // The old banner is switched off and destroyed at once, so two cards never overlap in a
        // screenshot or compete for a tap. A new one is needed after a device change because the
        // template sets the card's size while building.
        if (Banner) {
            Banner->GetGameObject().SetActive(false);
            Engine::DestroyImmediate(Banner->GetGameObject());
        }
        Banner = BuildDailyChallengeBanner(*Ui->canvasObject);
        Banner->OnInitialize();
        Banner->Subscribe();
    }
    void TearDown() override {
        // The banner goes before the module it listens to, and the canvas last of the three. After
        // that the process-wide state is cleared: the calendar opener, the network override and
        // the context's bindings would otherwise leak into later tests.
        Banner.reset();
        Root.reset();
        Ui.reset();
        DailyChallengeCalendarOpener::Set(nullptr);
        Engine::NetworkReachability::SetOverride(std::nullopt);
        for (const auto& type : Ctx::BoundTypes()) Ctx::Unbind(type);
        DailyChallengeFolderTest::TearDown();
    }
    [[nodiscard]] virtual const char* LanguageCode() const { return "en"; }
    // Progress arrives the way the host reports it, as an event for the date of the fixture's
    // clock, and not by writing to the banner.
    void SetToday(float progress) { HostSide->_progress.Raise(Now.Date(), progress); }
    void Tap() {
        // One frame runs first so that the layout is up to date when the click position is taken.
        // The click goes to the root's centre, since the whole card is the button.
        Ui->Step();
        Ui->Click(Centre(Banner->GetGameObject()));
    }
    // The level starts the host was asked for.
    std::vector<std::string> Starts() const {
        std::vector<std::string> starts;
        for (const auto& line : HostSide->Log) {
            // Searching backwards from position 0 can match only at the start of the line, which
            // makes this a prefix test.
            if (line.rfind("start ", 0) == 0) starts.push_back(line);
        }
        return starts;
    }
    std::size_t BannerReports() {
        std::size_t n = 0;
        // Take hands over the reports gathered so far and empties the list, so each call counts
        // only what came since the last one, and other events taken along with them are gone too.
        for (const auto& [event, json] : Take()) n += event == "dc_banner";
        return n;
    }

    // Members are constructed before SetUp runs, so the theme is in place when the first banner
    // looks up its colours and sprites.
    UI::Testing::PackagedTheme ThemeFiles;
    std::unique_ptr<Engine::UI::Testing::UiFixture> Ui;
    std::shared_ptr<Localization::LocalizationController> Language;
    std::shared_ptr<DailyChallengeSettings> Settings = std::make_shared<DailyChallengeSettings>();
    std::shared_ptr<Host> HostSide = std::make_shared<Host>();
    std::shared_ptr<DailyChallengeController> Root;
    std::shared_ptr<DailyChallengeBannerController> Banner;
    std::vector<std::string> Calendars;
};

// Walks three progress values over two devices and checks each pair twice: first the state of the
// parts, then the pixels of a captured picture. The picture catches what the parts can't show,
// such as a wrong drawing order or a square ring.
TEST_F(DailyChallengeBannerTest, TheThreeStatesAreDrawnOnPhoneAndTablet) {
    auto scaler = Ui->canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    auto util = Ui->canvasObject->AddComponent<UI::CanvasScalerUtil>();
    struct State {
        const char* name;
        float progress;
        const char* key;
        bool ring;
    };
    // The store keeps a day's best progress: the states go up, each on both devices.
    for (const auto& state :
         {State{"play", 0, "dc_banner_play", true}, State{"continue", 0.5f, "dc_banner_continue", true},
          State{"completed", 0.9999995f, "dc_banner_completed", false}}) {
        for (const char* device : {"phone-portrait", "tablet-landscape"}) {
            // The order matters: the profile is chosen first, then the cached screen data is
            // dropped, then the canvas resolution is derived from the new screen, and only then is
            // the banner built with the size for that device.
            Engine::Screen::SetProfile(*Engine::FindDeviceProfile(device));
            Quillfern::Core::ScreenUtils::Reset();
            Quillfern::Core::ScreenUtils::SetSafeAreaDetector(
                std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
            util->ApplyDefaultReferenceResolution();
            Rebuild();
            const std::string name = std::string(device) + "-" + state.name;
            SCOPED_TRACE(name);
            // The completed state uses 0.9999995 and not 1, so it also tests that UpdateView
            // compares with a tolerance.
            SetToday(state.progress);
            Banner->Show();
            // Lets layout and drawing settle before positions are measured and the picture is
            // taken.
            for (int i = 0; i < 6; ++i) Ui->Step();

            EXPECT_EQ(Banner->_buttonText->GetText(), Language->GetValueByKey(state.key));
            EXPECT_EQ(Banner->_dateText->GetText(), "March 15");
            EXPECT_EQ(Banner->_progressImageRoot->ActiveSelf(), state.ring);
            EXPECT_EQ(Banner->_completedDayBackground->ActiveSelf(), !state.ring);
            if (state.ring) {
                // The values here, 0 and 0.5, lie below the ring's upper limit, so the fill equals
                // the progress exactly.
                EXPECT_FLOAT_EQ(Banner->_progressImage->FillAmount(), state.progress);
            }
            ExpectCardOfTheSlotAndCaptionInsideTheButton(*Banner);

            const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
            auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
            ASSERT_TRUE(shot);
            std::string error;
            ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "DailyChallengeBanner-" + name, error)) << error;

            const auto safe = Engine::Screen::SafeArea();
            const float scale = Ui->canvas->ScaleFactor();
            const auto centre = Centre(Banner->GetGameObject());
            const float halfWidth = Banner->ContentParent()->GetRect().width / 2;
            // Near the right edge, below the button: the card, or the completed background.
            const Engine::Vector2 card = centre + Engine::Vector2{halfWidth - 6, -40} * scale;
            if (state.ring) {
                // Halfway up the card the gradient has no exact theme colour, hence the wide
                // tolerance of 40.
                UI::Testing::ExpectPixel(*shot, safe, centre + Engine::Vector2{halfWidth - 2, 0} * scale,
                                         Theme("dc_banner_gradient_top") * Engine::Color{0.9f, 0.9f, 0.9f, 1}, "", 40);
            } else {
                UI::Testing::ExpectPixel(*shot, safe, card, Theme("banner_back"), "the completed background");
            }
            if (state.ring) {
                // The ring's fill (its right half) is round: the corner of its square shows the card.
                const auto r = static_cast<const Engine::UI::RectTransform&>(
                                   Banner->_progressImage->GetGameObject().GetTransform())
                                   .GetWorldCorners();
                // The probe lies 6% in from the top right corner. On the 64 unit square that is
                // 28.2 units from the centre along each axis, or 39.8 diagonally, beyond the
                // disc's radius of 32. At half progress the right side is filled, so an unrounded
                // fill would show its colour here.
                const Engine::Vector2 corner{r[2].x - (r[2].x - r[0].x) * 0.06f, r[2].y - (r[2].y - r[0].y) * 0.06f};
                // World y grows upwards while the picture's rows count downwards, so the row is
                // mirrored.
                const auto got = shot->GetPixel(static_cast<int>(corner.x), h - 1 - static_cast<int>(corner.y));
                const auto fill = Theme("banner_content_progress_bar").ToColor32();
                // Only a match in all three channels counts as the fill's colour; one channel that
                // differs by 24 or more is enough to pass.
                EXPECT_FALSE(std::abs(got.r - fill.r) < 24 && std::abs(got.g - fill.g) < 24 &&
                             std::abs(got.b - fill.b) < 24)
                    << "the ring's fill at the corner of its square";
            }
            // The locked star is compared only loosely with white, while the unlocked one must
            // meet its theme colour almost exactly.
            UI::Testing::ExpectPixel(*shot, safe, Centre(Banner->_imageStar->GetGameObject()),
                                     state.ring ? Engine::Color{1, 1, 1, 1} : Theme("banner_star_unlocked"), "the star",
                                     state.ring ? 120 : 3);
        }
    }
}

// Takes one banner through three taps: a deal the host can start, a day without content, and a
// completed day. The lists are never cleared between them, so the checks at the end cover the
// whole sequence.
TEST_F(DailyChallengeBannerTest, ATapStartsTodaysDealThroughTheHostOrOpensTheCalendar) {
    Settings->SetUseCustomQfr(true);
    SetToday(0.25f);
    Banner->Show();
    std::vector<bool> clicks;
    // The event's flag tells whether the tap leads to the calendar (true) or straight to a deal
    // (false).
    auto token = Banner->OnBannerClick.Subscribe([&](bool openCalendar) { clicks.push_back(openCalendar); });
    Tap();
    // The host's line carries the day, the progress so far and the banner as the place of the tap;
    // "local" goes with the custom content switched on above.
    EXPECT_EQ(Starts(), (std::vector<std::string>{"start 15 0.250000 banner local"}));
    EXPECT_EQ(Root->LastRequestedLevelDate, Now.Date());
    EXPECT_TRUE(Calendars.empty());

    // Without the custom content and without today's pack: the calendar opens and plays.
    Settings->SetUseCustomQfr(false);
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    // Drops the reports of the first tap, so the search below sees only those of the second.
    Take();
    Tap();
    EXPECT_EQ(Calendars, (std::vector<std::string>{"banner autoplay reset"}));
    bool noContent = false;
    // Either the event itself or the network reason in any report's data is accepted.
    for (const auto& [event, json] : Take())
        noContent |= event == "dc_no_content" || json.find("no_internet") != std::string::npos;
    EXPECT_TRUE(noContent);

    // Today complete: the calendar opens without auto-play.
    SetToday(1);
    // Shown again after the progress change, so the tap meets a banner refreshed for the completed
    // day.
    Banner->Show();
    Tap();
    EXPECT_EQ(Calendars.back(), "banner reset");
    // One entry per tap: the first started a deal, the other two opened the calendar.
    EXPECT_EQ(clicks, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Starts().size(), 1U) << "no second start";
}

TEST_F(DailyChallengeBannerTest, TheReadinessIsReportedOncePerSessionAndReadiness) {
    // Discards whatever the set-up reported, so the count begins with the first Show.
    Take();
    Banner->Show();
    Banner->Show();
    EXPECT_EQ(BannerReports(), 1U);
    // The count above emptied the list, so the 1 expected next is a new report and not the old one
    // counted again.
    HostSide->Session = 2;
    Banner->Show();
    EXPECT_EQ(BannerReports(), 1U) << "a new session number reports again";
    Banner->Hide();
    // Hide switches off the content child; the root is not what is checked here.
    EXPECT_FALSE(Banner->ContentParent()->GetGameObject().ActiveSelf());
}

TEST_F(DailyChallengeBannerTest, ADateChangeMovesTheDateAtOnceAndTheCustomContentReportsLocal) {
    Settings->SetUseCustomQfr(true);
    Take();
    Banner->Show();
    // Stays empty if no banner report arrives, and the search below then fails instead of passing
    // unnoticed.
    std::string report;
    for (const auto& [event, json] : Take()) {
        if (event == "dc_banner") report = json;
    }
    EXPECT_NE(report.find("\"state\":\"\""), std::string::npos) << report << " (local is sent as the empty text)";

    // The clock moves before the event is raised, because the banner reads today's date while
    // handling it. No Show follows, so the new date must come from the event alone.
    Now = Engine::DateTime(2024, 11, 5, 9, 0);
    Root->OnDateChanged.Raise();
    EXPECT_EQ(Banner->_dateText->GetText(), "November 5");
    EXPECT_EQ(Banner->MonthDate(), Engine::DateTime(2024, 11, 1));
    // The loop above already took the first report, so zero here means that the date change added
    // none.
    EXPECT_EQ(BannerReports(), 0U) << "the report waits for the next show";
}

TEST_F(DailyChallengeBannerTest, WithoutTheModuleTheBannerHidesAndIgnoresTaps) {
    // The bindings go before the second banner is built, so it finds no module when it
    // initialises. The fixture's own banner was initialised earlier and would not test this.
    for (const auto& type : Ctx::BoundTypes()) Ctx::Unbind(type);
    auto lone = BuildDailyChallengeBanner(*Ui->canvasObject);
    lone->OnInitialize();
    lone->Subscribe();
    lone->Show();
    // Show was called, yet the banner must end up hidden: without a Controller UpdateView turns to
    // Hide.
    EXPECT_FALSE(lone->Showed());
    EXPECT_FALSE(lone->ContentParent()->GetGameObject().ActiveSelf());
    // TearDown knows only the fixture's banner, so this one is unsubscribed by hand.
    lone->Unsubscribe();
}

// Calls UpdateButtonWidth directly after each text change, since a full refresh would put the
// state's own caption back.
TEST_F(DailyChallengeBannerTest, ALongButtonTextIsBoundedByTheContentWidthAndAShortOneGetsTheMinimum) {
    Banner->Show();
    // The 16 is ContentOffset on both sides: a 165 wide card gives 149.
    const float w = Banner->_contentSizeSettings->Value().preferredWidth - 16;
    struct Case {
        std::string text;
        float button;
        bool autoSize;
    };
    // "Go" with its 20 units of margin stays under 72, so the minimum applies and the font keeps
    // its size. Sixty wide letters exceed w, so the button stops at w and auto size has to shrink
    // the text.
    for (const auto& c : {Case{"Go", 72, false}, Case{std::string(60, 'W'), w, true}}) {
        SCOPED_TRACE(c.text.size());
        Banner->_buttonText->SetText(c.text);
        Banner->UpdateButtonWidth();
        EXPECT_FLOAT_EQ(Banner->ButtonRect()->GetRect().width, c.button);
        EXPECT_EQ(Banner->_buttonText->Settings().autoSize, c.autoSize);
        const float textWidth =
            static_cast<Engine::UI::RectTransform&>(Banner->_buttonText->GetGameObject().GetTransform())
                .GetRect()
                .width;
        if (c.autoSize) {
            // The text box gives up 10 units on each side of the bounded button.
            EXPECT_FLOAT_EQ(textWidth, w - 20);
        }
        EXPECT_FLOAT_EQ(static_cast<Engine::UI::RectTransform&>(Banner->_buttonText->GetGameObject().GetTransform())
                            .GetRect()
                            .height,
                        28);
    }
}

// Reruns the fixture's set-up with Arabic texts. The override takes effect because SetUp asks for
// the language after construction, when virtual calls reach the derived class.
class DailyChallengeBannerArabicTest : public DailyChallengeBannerTest {
protected:
    [[nodiscard]] const char* LanguageCode() const override { return "ar"; }
};

TEST_F(DailyChallengeBannerArabicTest, TheTextsAreShapedForRightToLeft) {
    // The rest means nothing in another language, because the banner shapes its texts only when
    // Arabic is active.
    ASSERT_TRUE(Language->IsArabic());
    auto scaler = Ui->canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    // The same order as in the test of the three states: screen first, canvas resolution next,
    // banner last.
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
    Quillfern::Core::ScreenUtils::Reset();
    Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
    Ui->canvasObject->AddComponent<UI::CanvasScalerUtil>()->ApplyDefaultReferenceResolution();
    Rebuild();
    SetToday(0.5f);
    Banner->Show();
    // Repeats the banner's own shaping call with the same flags, so the comparison fails if the
    // banner shows the raw text or shapes it differently.
    const auto shaped = [&](const std::string& text) {
        return Localization::ArabicShaper::Shape(text, false, Language->UseHindu(), false, false);
    };
    EXPECT_EQ(Banner->_buttonText->GetText(), shaped(Language->GetValueByKey("dc_banner_continue")));
    std::string date = Language->GetValueByKey("month_03_day");
    // The day goes in before the shaping, as in UpdateView, because shaping can reorder the
    // characters around it. A text without the placeholder would make replace throw and fail the
    // test.
    date.replace(date.find("{0}"), 3, "15");
    EXPECT_EQ(Banner->_dateText->GetText(), shaped(date));
    for (int i = 0; i < 6; ++i) Ui->Step();
    // Shaped text has other widths than the raw letters, so the caption's fit is checked again
    // here.
    ExpectCardOfTheSlotAndCaptionInsideTheButton(*Banner);
    auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(
        Engine::UI::Testing::SaveScreenshot(*shot, "DailyChallengeBanner-phone-portrait-arabic-continue", error))
        << error;
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
