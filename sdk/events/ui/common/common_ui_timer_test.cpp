/*
 * Runs the countdown and the localized event text on a simulated clock with two languages. The
 * fixture steps frames by hand, so a second is sixty steps and a long sleep is one clock jump.
 * Timer tests read back the text, the box's width and the reports that reached the SDK.
 * Localized-text tests cover binding, language changes, key changes and the delayed line fix. The
 * fixture's members depend on each other, so they are built and released in a fixed order.
 */
#include "sdk/events/ui/common/common_ui_timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/events/core/timers/testing/events_clock.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/testing/event_look_sources.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/ui/standard/testing/template_builder.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::Events::Core {
namespace {

using namespace Quillfern::Localization::Testing;

constexpr std::uint32_t Type = 106;
constexpr std::uint32_t Id = 7;

// English (the device's language) and Arabic, with the event unit keys.
std::unique_ptr<Localization::LocalizationController> TwoLanguages() {
    // The timer's unit keys exist only among the app's texts here, so the timer tests go through
    // the formatter's fallback to them.
    const Pairs english{{"ev_d", "d"}, {"ev_h", "h"}, {"ev_m", "m"}, {"ev_s", "s"}, {"app_title", "Harrowdeck"}};
    const Pairs arabic{{"ev_d", "ي"}, {"ev_h", "س"}, {"ev_m", "د"}, {"ev_s", "ث"}, {"app_title", "هارودك"}};
    auto files = FileSet(
        {BinaryFile("en", {Lang("en")}, english, true, false), BinaryFile("ar", {Lang("ar")}, arabic, false, true)});
    auto fonts = std::make_shared<Localization::RichTextFontsControllerSettings>();
    for (const char* code : {"en", "ar"}) {
        auto meta = std::make_shared<Localization::RichTextFontFileMeta>();
        meta->Languages = {code};
        fonts->_fonts.push_back(meta);
    }
    auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
        std::make_shared<UI::Testing::OneLanguage>("en"), files, std::make_shared<Localization::CultureInfoConfig>(),
        std::make_shared<Localization::LocalizationSettingsChecker>(files, fonts));
    provider->Initialize();
    auto controller = std::make_unique<Localization::LocalizationController>(provider);
    controller->Initialize();
    return controller;
}

// An event screen on the test clock: the stand-in SDK receives the
// framework's reports; a timer box "Timer" with its text "Text".
class EventTextsTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        // Created before the clock, which is given this screen's pump.
        Screen = std::make_unique<Engine::UI::Testing::UiFixture>();
        Language = TwoLanguages();
        Clock = std::make_unique<Testing::EventsClock>(Screen->pump, Now);
    }
    void TearDown() override {
        // The clock goes first because it was built on the screen's pump. The language goes after
        // the screen, whose components may still be following its changes.
        Clock.reset();
        Screen.reset();
        Language.reset();
        NativeSdkFixture::TearDown();
    }

    CommonUiTimer& MakeTimer(bool withRoot = true) {
        auto host = UI::Testing::Centered(*Screen->canvasObject, "TimerHost", {80, 24});
        auto box = UI::Testing::Centered(*host, "Timer", {40, 24});
        auto text = UI::Testing::Centered(*box, "Text", {10, 24});
        UI::Testing::Label(*text, "", 14, {1, 1, 1, 1});
        auto timer = host->AddComponent<CommonUiTimer>();
        // Without this the box and text still exist, but the timer's handle to the box stays
        // empty.
        if (withRoot) timer->_root = Engine::Handle<Engine::UI::RectTransform>(UI::Testing::Rect(*box));
        timer->_text.Text = text->GetComponent<Engine::UI::Text>();
        timer->_textRt = &UI::Testing::Rect(*text);
        timer->Initialize(Type, Id, "ev_d", "ev_h", "ev_m", "ev_s", nullptr);
        return *timer;
    }
    static std::string TextOf(CommonUiTimer& timer) { return timer._text.Text->GetText(); }
    // Steps whole frames, sixty to the second, so that the countdown ticks as it would in the app.
    void Seconds(int n) {
        for (int i = 0; i < n * 60; ++i) Screen->Step();
    }
    // The handled-error reports sent, as their JSON texts.
    std::vector<std::string> Reports() {
        // Waits for the SDK to finish its work first, so that a report still on its way is
        // counted.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        for (const auto& [event, json] : Events()) {
            if (event == "game_handled_exception") out.push_back(json);
        }
        return out;
    }

    Engine::DateTime Now = Engine::DateTime(2026, 12, 27, 12, 0, 0, 0, Engine::DateTimeKind::Local);
    std::unique_ptr<Engine::UI::Testing::UiFixture> Screen;
    std::unique_ptr<Localization::LocalizationController> Language;
    std::unique_ptr<Testing::EventsClock> Clock;
};

TEST_F(EventTextsTest, ATimerWithoutItsRootBoxReportsAndDoesNotCount) {
    auto& timer = MakeTimer(/*withRoot=*/false);
    timer.StartTimer(Now.AddSeconds(90), true);
    // The start was refused, so the two seconds that follow must leave the text empty and add no
    // second report.
    EXPECT_FALSE(timer.IsRunning());
    Seconds(2);
    EXPECT_EQ(TextOf(timer), "");
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("\"UiTimer_106_7\""), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("Try start (show) timer without root object"), std::string::npos) << reports[0];

    // The box goes while counting: one report, and the countdown ends.
    auto& counting = MakeTimer();
    counting.StartTimer(Now.AddSeconds(90), true);
    Screen->Step();
    // Destroys the box, and with it the text below it, but not the host that carries the timer, so
    // the next tick finds the handle empty.
    Engine::DestroyImmediate(counting._root.Get()->GetGameObject());
    Seconds(2);
    const auto later = Reports();
    // One report from the refused start above and one from the lost box. Two seconds passed, so a
    // countdown that kept going would have sent more.
    ASSERT_EQ(later.size(), 2u);
    EXPECT_NE(later[1].find("Try timer iteration without root object"), std::string::npos) << later[1];
}

TEST_F(EventTextsTest, CountsDownEachSecondAndEndsAfterTheFinish) {
    struct Case {
        const char* Name;
        bool ZerosOnFinish;
        std::string AfterFinish;
    };
    for (const Case& c : {Case{"zeros on finish", true, "0m 00s"}, Case{"empty after finish", false, ""}}) {
        SCOPED_TRACE(c.Name);
        auto& timer = MakeTimer();
        // Half a second past the whole seconds, so that each tick lands inside one.
        timer.StartTimer(Clock->Now().AddSeconds(90.5), c.ZerosOnFinish);
        Screen->Step();
        // About 90.5 s are left, shown as 1m 30s. After the next two seconds 89.5 and 88.5 are
        // left, shown as 1m 29s and 1m 28s.
        EXPECT_EQ(TextOf(timer), "1m 30s");
        Seconds(1);
        EXPECT_EQ(TextOf(timer), "1m 29s");
        Seconds(1);
        EXPECT_EQ(TextOf(timer), "1m 28s");
        EXPECT_TRUE(timer.IsRunning());
        // The app sleeps past the finish.
        Clock->Jump(100);
        // About 88.5 s were left before the jump of 100, so the next tick sees a negative time: it
        // is raised to zero in the first case and formatted as it is in the second.
        Seconds(1);
        EXPECT_EQ(TextOf(timer), c.AfterFinish);
        EXPECT_FALSE(timer.IsRunning());
        timer.StopTimer(true);
    }
}

TEST_F(EventTextsTest, ALanguageChangeWhileCountingUsesTheNewUnitsAtOnce) {
    auto& timer = MakeTimer();
    // 2 * 3600 + 300 is 7500 s, that is 2 hours and 5 minutes. The seconds are not shown at this
    // size.
    timer.StartTimer(Clock->Now().AddSeconds(2 * 3600 + 300), true);
    Screen->Step();
    EXPECT_EQ(TextOf(timer), "2h 05m");
    Language->SetLanguage("ar");
    // No frame is stepped in between, so the new unit has to come from the language change itself
    // and not from the next tick.
    EXPECT_NE(TextOf(timer).find("س"), std::string::npos) << TextOf(timer);
    // Stopped, it no longer follows the language.
    timer.StopTimer(false);
    // Keeps the last text shown, to prove that switching back to English leaves a stopped timer
    // alone.
    const auto arabic = TextOf(timer);
    Language->SetLanguage("en");
    EXPECT_EQ(TextOf(timer), arabic);
}

TEST_F(EventTextsTest, TheBoxFitsTheTextAndWaitsForTheEnablingToResize) {
    auto& timer = MakeTimer();
    // 3 days and 4 hours, which the jump further down turns into a few minutes and so into a text
    // of another width.
    timer.StartTimer(Clock->Now().AddSeconds(3 * 86400 + 4 * 3600), true);
    Screen->Step();
    const float width = timer._text.Text->PreferredWidth();
    ASSERT_GT(width, 0);
    EXPECT_FLOAT_EQ(timer._textRt->GetRect().width, width);
    // 24 is the default _additionalWidth.
    EXPECT_FLOAT_EQ(timer._root.Get()->GetRect().width, width + 24);
    // Only the width is fitted; the height stays as MakeTimer made it.
    EXPECT_FLOAT_EQ(timer._root.Get()->GetRect().height, 24);

    // Disabled: the text changes, the box keeps its width until enabled.
    timer.SetEnabled(false);
    Clock->Jump(3 * 86400 + 4 * 3600 - 210);  // "3m 30s": wider units
    Seconds(1);
    const float newWidth = timer._text.Text->PreferredWidth();
    // Without a real difference in width the checks below would prove nothing.
    ASSERT_NE(newWidth, width);
    EXPECT_FLOAT_EQ(timer._root.Get()->GetRect().width, width + 24);
    timer.SetEnabled(true);
    // No tick is needed: OnEnable carries out the postponed resize at once.
    EXPECT_FLOAT_EQ(timer._root.Get()->GetRect().width, newWidth + 24);
    EXPECT_FLOAT_EQ(timer._textRt->GetRect().width, newWidth);
}

// A localized event text "Title" with its rich-text view, on a narrow
// rectangle so that long texts wrap.
struct LocalizedText {
    std::shared_ptr<CommonEventsLocalizedRichText> Component;
    std::shared_ptr<Engine::UI::Text> View;
};

LocalizedText MakeLocalizedText(Engine::GameObject& parent, Testing::EventTexts& texts, std::string key) {
    auto object = UI::Testing::Centered(parent, "Title", {70, 80});
    UI::Testing::Label(*object, "", 14, {1, 1, 1, 1});
    object->AddComponent<Localization::UiRichText>();
    auto component = object->AddComponent<CommonEventsLocalizedRichText>();
    // The texts and the key are in place before the caller binds the component with Initialize.
    component->EventsLocalization = texts.Source();
    component->_key = std::move(key);
    return {component, object->GetComponent<Engine::UI::Text>()};
}

TEST_F(EventTextsTest, ALocalizedTextIsBoundOnceAndFollowsTheLanguageWhileEnabled) {
    Testing::EventTexts texts;
    texts.Add(Type, Id, {{"en", {{"title", "Bramble run"}}}, {"ar", {{"title", "سباق"}}}});
    // A second event with the same key, so that a wrongly accepted second Initialize would show up
    // as "Other event".
    texts.Add(Type, 8, {{"en", {{"title", "Other event"}}}});
    auto title = MakeLocalizedText(*Screen->canvasObject, texts, "title");
    int changed = 0;
    auto onChanged = title.Component->Changed().Subscribe([&] { ++changed; });

    title.Component->ManualUpdateLocalization();  // not bound: nothing
    EXPECT_EQ(changed, 0);
    title.Component->Initialize(Type, Id);
    title.Component->Initialize(Type, 8);  // ignored
    EXPECT_EQ(title.View->GetText(), "Bramble run");
    // Exactly one change for the two Initialize calls, and none for the manual update made before
    // binding.
    EXPECT_EQ(changed, 1);

    Language->SetLanguage("ar");
    EXPECT_NE(title.View->GetText(), "Bramble run");
    // Also checked for content, since an empty text would pass the comparison above.
    EXPECT_FALSE(title.View->GetText().empty());

    // Disabled through a change: it catches up when enabled again.
    title.Component->SetEnabled(false);
    Language->SetLanguage("en");
    // Still the Arabic text, because a disabled component does not follow the change.
    EXPECT_NE(title.View->GetText(), "Bramble run");
    title.Component->SetEnabled(true);
    EXPECT_EQ(title.View->GetText(), "Bramble run");

    // A new key: the app's own text as fallback, then none at all.
    title.Component->SetNewKey("app_title");
    EXPECT_EQ(title.View->GetText(), "Harrowdeck");
    title.Component->SetNewKey("no_such_key");
    EXPECT_EQ(title.View->GetText(), "");
}

// The delayed line fix runs one frame after the text and leaves it in logical order: the text engine wraps and
// orders the lines of a right-to-left text itself.
TEST_F(EventTextsTest, ArabicLineFixRunsOneFrameAfterTheTextAndKeepsItInLogicalOrder) {
    Testing::EventTexts texts;
    texts.Add(Type, Id, {{"ar", {{"title", "سباق الشجيرات الكبير في نهاية الأسبوع"}}}});
    // Set before the component is made, so its first text is already the Arabic one.
    Language->SetLanguage("ar");
    auto title = MakeLocalizedText(*Screen->canvasObject, texts, "title");
    title.Component->_needFixLinesOrder = true;
    title.Component->_useFrameDelayToFixLinesOrder = true;
    std::string atChanged;
    // Keeps the text as it stood when the change was announced, to compare with the text before
    // and after the delayed fix.
    auto onChanged = title.Component->Changed().Subscribe([&] { atChanged = title.View->GetText(); });
    title.Component->Initialize(Type, Id);
    EXPECT_EQ(title.View->GetText(), atChanged);
    // The fix is still waiting here, and the single frame stepped below is enough to run it.
    EXPECT_TRUE(title.Component->HasPendingLinesFix());
    Screen->Step();
    EXPECT_FALSE(title.Component->HasPendingLinesFix());
    EXPECT_EQ(title.View->GetText(), atChanged);
    // The rectangle is narrow enough to wrap this text, yet no line break may be written into the
    // string.
    EXPECT_EQ(title.View->GetText().find('\n'), std::string::npos);
}

}  // namespace
}  // namespace Quillfern::Events::Core
