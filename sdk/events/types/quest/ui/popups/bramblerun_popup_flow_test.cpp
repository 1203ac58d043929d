// The popups the game's start and win screens ask the quest for, over a
// launched event whose resources package is on the device: the welcome
// popup once, then the finish popup once the event is over (the lose popup
// after a timeout, the reward popup after the last level), with the
// package's content and page templates; and nothing without the package.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/settings/event_core_settings_ui_scriptable.h"
#include "sdk/events/core/ui/events_ui_templates.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/quest/controller/bramblerun_feature_win_screen_widgets.h"
#include "sdk/events/types/quest/controller/testing/bramblerun_course_fixture.h"
#include "sdk/events/types/quest/ui/bramblerun_welcome_popup_vc.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_pause_popup_vc.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_popup_contents.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_popup_windows.h"
#include "sdk/events/types/quest/ui/popups/testing/popup_windows_stage.h"
#include "sdk/events/ui/popups/common_finish_popup_vc.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/events/ui/popups/common_slider_popups.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/testing/packaged_theme.h"
#include "sdk/ui/testing/pixel_probe.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Events::Bramblerun {
namespace {

namespace T = UI::Templates;
using Bytes = std::vector<std::uint8_t>;
using Testing::Body;
using Testing::Quest;
// Seconds in a day, 24 * 60 * 60. Launch's default of 3 * Day keeps an event running through tests
// that step only frames; the tests that need a timeout pass 600 seconds instead.
constexpr std::uint32_t Day = 86400;
// The lose content's picture in the package.
constexpr Engine::Color LoseColor{0xC8 / 255.0f, 0x64 / 255.0f, 0x3C / 255.0f, 1};

Bytes ToBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A template with one page component. The name is what the reward pages record refers to, and the
// key is what a test reads back through LocalizationKey to tell which template was used.
std::string Page(const char* name, const char* key) {
    return std::string(R"({"root":{"name":")") + name +
           R"(","rect":{"sizeDelta":[0,90]},"components":[{"type":"CommonRewardSliderPageCounted","key":")" + key +
           R"("}]}})";
}

// The tutorial's pictures in the package, one colour each (the pages' Images are green without them).
constexpr Engine::Color32 TutorialPictureColors[] = {{40, 90, 200, 255}, {210, 60, 150, 255}};

// The tutorial's template: two pages, each a page component with a picture marked with the
// page's key and a description.
std::string TutorialPages() {
    std::string pages;
    for (const char* key : {"tutorial_page_1", "tutorial_page_2"}) {
        // The comma goes in only before the second page, because pages is still empty at the
        // first; a leading comma would make the array invalid JSON.
        if (!pages.empty()) pages += ",";
        // The key serves three times: as the page's object name, as its localization key, and as
        // the name of the picture entry in ResourcesBundle. Renaming one of them means renaming
        // the others, or the page keeps its plain green Image.
        pages += std::string(R"({"name":")") + key +
                 R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},"components":[)" +
                 R"({"type":"CommonTutorialSliderPage","key":")" + key +
                 R"("}],"children":[{"name":"Picture","rect":{"anchorMin":[0.5,1],"anchorMax":[0.5,1],)" +
                 R"("pivot":[0.5,1],"sizeDelta":[200,120]},"components":[{"type":"Image","color":"#33734DFF"},)" +
                 R"({"type":"BramblerunPackagePicture","picture":")" + key + R"("}]},)" +
                 R"({"name":"Description","rect":{"anchorMin":[0,0],"anchorMax":[1,1]},)" +
                 R"("components":[{"type":"Text","wrap":true}]}]})";
    }
    return R"({"root":{"name":"Tutorial","children":[)" + pages + "]}}";
}

// A picture of 6 x 4 in one colour.
Bytes FlatPicture(Engine::Color32 color) {
    // The width of 6 is checked by the promo widget test against the decoded sprite, so the two
    // have to change together. One flat colour lets a pixel probe hit any point of the picture.
    auto texture = Engine::Texture::Create(6, 4);
    texture->Fill(color);
    return texture->EncodePng();
}

// The promo widget's picture.
Bytes PromoPicture() {
    return FlatPicture({200, 120, 40, 255});
}

// The resources package: its index record, the reward pages record and the
// templates they name.
Bytes ResourcesBundle() {
    // Every name the index holds is in the package, as its validation asks; the scene settings,
    // themes and sounds it reads are empty of their kind, the records the popups do not read empty.
    const std::string bundle = R"({"RewardsPath":"RewardPages","FinishContentLosePath":"FinishLose",
        "WelcomePopupContent":"WelcomeContent","WinScreenWidgetBasePath":"WidgetCard",
        "WinScreenWidgetContentPath":"WidgetContent","UiSceneSettingsPath":"Scene","ThemesPath":"Themes",
        "SoundsPath":"Sounds","TutorialsPath":"Tutorial","ScreenSettingsPath":"Screen",
        "WinScreenPromoWidgetScriptablePath":"Promo"})";
    // RewardType 2 is listed twice, first with CoinsPage and then with AwardSolo. The reward test
    // relies on this: the key "coins" shows that the first entry was picked, "award_solo" would
    // show the second.
    const std::string pages = R"({"AwardPageSolo":"AwardSolo","AwardPageAdditional":"AwardMore",
        "CommonRewardPages":[{"RewardType":2,"RewardPage":"CoinsPage"},{"RewardType":2,"RewardPage":"AwardSolo"}]})";
    // The colour #C8643CFF is LoseColor written in hex, and the lose test compares a screenshot
    // pixel with that constant, so both have to change together. Anchors from 0 to 1 with a zero
    // sizeDelta stretch the block over its parent.
    const std::string lose = R"({"root":{"name":"FinishLose","rect":{"anchorMin":[0,0],"anchorMax":[1,1],
        "sizeDelta":[0,0]},
        "components":[{"type":"BramblerunFinishPopupContent"},{"type":"Image","color":"#C8643CFF"}]}})";
    // The picture block that the welcome test expects to find through Content(). The two children
    // are plain coloured Images, so the block needs no picture entries of its own in the package.
    const std::string welcome = R"({"root":{"name":"WelcomeContent","rect":{"anchorMin":[0,0],"anchorMax":[1,1],
        "sizeDelta":[0,0]},"components":[{"type":"BramblerunWelcomePopupContent"}],"children":[
        {"name":"WavesRoot","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,40]},
         "components":[{"type":"Image","color":"#33734DFF"}]},
        {"name":"BrambleSprite","rect":{"anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],
         "sizeDelta":[200,140]},"components":[{"type":"Image","color":"#73B866FF"}]}]}})";
    // Each entry is found by its name and type, and the names repeat those given in the index
    // above, such as "FinishLose" for FinishContentLosePath. PromoBack holds bytes that are no
    // picture, which the promo test needs for its missing background.
    return Core::EventAssetBundle::Build({
        {{"BramblerunEventBundleData.asset", "BramblerunEventBundleData"}, ToBytes(bundle)},
        {{"RewardPages", "BramblerunEventRewardsSliderPagesScriptable"}, ToBytes(pages)},
        {{"FinishLose", "Template"}, ToBytes(lose)},
        {{"WelcomeContent", "Template"}, ToBytes(welcome)},
        {{"AwardSolo", "Template"}, ToBytes(Page("AwardSolo", "award_solo"))},
        {{"AwardMore", "Template"}, ToBytes(Page("AwardMore", "award_more"))},
        {{"CoinsPage", "Template"}, ToBytes(Page("CoinsPage", "coins"))},
        {{"WidgetCard", "Template"}, ToBytes(R"({"root":{"name":"WidgetCard"}})")},
        {{"WidgetContent", "Template"}, ToBytes(R"({"root":{"name":"WidgetContent"}})")},
        {{"Scene", "SceneSettings"}, ToBytes("{}")},
        {{"Themes", "ThemesProvider"}, ToBytes(R"({"Themes":[{"Key":"Light","IsDefault":true}]})")},
        {{"Sounds", "SoundSettings"}, ToBytes("{}")},
        {{"Tutorial", "Template"}, ToBytes(TutorialPages())},
        {{"Screen", "BramblerunEventScreenSettingsScriptable"}, ToBytes("{}")},
        {{"Promo", "BramblerunEventPromoWidgetScriptable"},
         ToBytes(R"({"Sprite":"PromoPicture","Background":"PromoBack","TitleColor":[1,0.5,0,1]})")},
        {{"PromoPicture", "Bytes"}, PromoPicture()},
        {{"PromoBack", "Bytes"}, ToBytes("not a picture")},
        {{"tutorial_page_1", "Bytes"}, FlatPicture(TutorialPictureColors[0])},
        {{"tutorial_page_2", "Bytes"}, FlatPicture(TutorialPictureColors[1])},
    });
}

// The event's own texts: the app's English "um_bramble_" texts.
std::shared_ptr<Localization::ILocalizationFiles> EventTexts() {
    std::ifstream in(std::string(HD_SOURCE_DIR) + "/data/localization/sources/en.json");
    // The last argument turns exceptions off, so a missing or broken file gives a discarded value
    // here instead of throwing out of the helper.
    const auto source = nlohmann::json::parse(in, nullptr, false);
    auto list = nlohmann::json::array();
    // Both shapes of the file are read: an object with a LocalizationList inside, or the entries
    // directly at the top level.
    const auto& entries = source.contains("LocalizationList") ? source["LocalizationList"] : source;
    for (const auto& entry : entries) {
        // A search backwards from position 0 can match only at the start, so it tests for the
        // prefix: "um_bramble_ok" gives 0 and is kept, while "um_events_time_over" gives npos and
        // is left out. Entries without a Key compare as the empty string and drop out as well.
        if (entry.is_object() && entry.value("Key", "").rfind("um_bramble_", 0) == 0) list.push_back(entry);
    }
    // The texts are wrapped as a bundle with one language file, English, marked as the default.
    nlohmann::json files = {
        {"Files", {{{"LanguageCode", "en"}, {"IsDefault", true}, {"Texts", {{"LocalizationList", list}}}}}}};
    std::string error;
    const auto made = Localization::EventLocalizationFiles::FromBundleBytes(ToBytes(files.dump()), error);
    // A failure is reported here with the loader's own message, and the null result is passed on
    // as null files.
    EXPECT_NE(made, nullptr) << error;
    return made != nullptr ? made->Files : nullptr;
}

// The event screen's module: notes each opening (placement, the top window then).
struct RecordingScreens final : IBramblerunEventScreens {
    // Has to be set before the recorder is handed over: OpenEventScreen calls it without a check,
    // and calling an empty std::function throws.
    std::function<std::string()> top;
    std::vector<std::string> opened;
    int closed = 0;
    bool OpenEventScreen(UI::IWindowsManager*, const BramblerunEventScreenSettings& settings) override {
        // An entry reads like "g_event_welcome over ''". The empty quotes mean that no window was
        // on top at that moment, which is how a test can tell that a popup had closed before the
        // screen opened.
        opened.push_back(settings.Placement + " over '" + top() + "'");
        return true;
    }
    void CloseEventScreen(UI::IWindowsManager*) override { ++closed; }
};

// The game's side: its windows manager.
struct GameUi final : Core::IEventsAdapterUi {
    // Borrowed, not owned: OpenWindows points it at the stage's manager each time the windows are
    // built.
    UI::IWindowsManager* manager = nullptr;
    int startScreens = 0;
    UI::IWindowsManager* GetWindowsManager() override { return manager; }
    void OpenStartScreen() override { ++startScreens; }
    void ReturnToWinScreen() override {}
};

// Joins the fixture that runs the event service with a stage that shows real windows. A test calls
// Run, then Launch, then asks Type->Ui for a popup and calls Settle before it looks at the top
// window. Both halves are driven by the same Pump, so stepping it moves the event's clock and the
// windows together.
class PopupFlowTest : public Testing::BramblerunCourseFixture, protected Testing::PopupWindowsStage {
protected:
    // The order follows who uses what: the windows close first, then the base fixture goes, and
    // the language is released after it because the localization sub-controller was given only a
    // raw pointer to it.
    void TearDown() override {
        CloseWindows();
        Engine::Input::Current().Clear();
        BramblerunCourseFixture::TearDown();
        language.reset();
        Quillfern::Core::ScreenUtils::Reset();
    }
    // A new run with the framework's UI and texts and the real packages
    // service; the windows manager on a phone screen.
    void Run(const char* profile = "phone-portrait") {
        // Created before the hook below can run, since the hook passes language.get() on and would
        // otherwise hand over null or the previous run's controller.
        language = Localization::Testing::PackagedLanguage("en");
        ExtraSubControllers = [this](Core::EventsSubControllers& sub) {
            sub.Ui = std::make_unique<Core::SubControllerUi>();
            sub.Localization = std::make_unique<Core::SubControllerLocalization>(language.get());
        };
        Restart(true);
        // Comes after Restart because OpenWindows looks up the Ui sub-controller, which the hook
        // above supplies.
        OpenWindows(profile);
    }
    // The event `id` configured (with its resources package on the device
    // unless `withResources` is false) and launched.
    std::shared_ptr<BramblerunEvent> Launch(std::uint32_t id, bool withResources = true,
                                            std::uint32_t durationSec = 3 * Day) {
        const auto quest = Quest(id, durationSec);
        // The second package of the quest's configuration is the resources one. It is put on the
        // device before the configuration is received, so the event finds it there from the start.
        if (withResources) OnDevice((*quest.Packages)[1], ResourcesBundle());
        // The list grows with each call and is sent whole, so a second Launch sends both events
        // and the first one does not vanish from the feed.
        configs.push_back(quest);
        Feed.ReceiveBytes(Body(configs));
        auto event = Type->Processor.GetEvent(id);
        // EXPECT with an explicit return, because the ASSERT macros work only in functions that
        // return void.
        EXPECT_NE(event, nullptr);
        if (event == nullptr) return nullptr;
        RegisterPackages(*event);
        Type->Localization.AddEventLocalizationFull(id, EventTexts());
        EXPECT_TRUE(event->IsCanShowFullUi());
        event->OnBannerShown();
        return event;
    }
    void OnDevice(const Core::MasterConfigEventPackage& package, const Bytes& bytes) { PutOnDevice(package, bytes); }
    // A failed ASSERT leaves only this function, not Run or the test that called it; the test goes
    // on and reports its own failures after this one.
    void OpenWindows(const char* profile) {
        CloseWindows();
        Core::RegisterEventsUiComponents(Engine::Assets::ComponentRegistry::Shared());
        RegisterBramblerunPopupComponents(Engine::Assets::ComponentRegistry::Shared());
        OpenStage(profile, Pump);
        const std::string templates = std::string(HD_SOURCE_DIR) + "/data/templates/events";
        framework = Core::MakeEventsSceneSettings(templates);
        popups = Core::MakeCommonPopupsSceneSettings(templates);
        quest = MakeBramblerunSceneSettings(templates + "/quest");
        // The popup windows are added to the quest's scene settings before these are passed to the
        // manager below, which is initialised with the three scenes at once.
        AddBramblerunPopupWindows(templates + "/quest", quest);
        ASSERT_EQ(popups.Error, "");
        ASSERT_EQ(quest.Error, "");
        manager->Initialize({framework.Scene, popups.Settings, quest.Settings}, nullptr, nullptr);
        // Set before the Ui sub-controller is initialised, because that receives game as its way
        // to the windows manager.
        game.manager = manager.get();
        auto* ui = dynamic_cast<Core::SubControllerUi*>(Controller->Ui());
        ASSERT_NE(ui, nullptr);
        ui->Initialize(*framework.Scene, uiSettings, game, *Desk);
        Frames(1);
    }
    // OpenWindows calls this as well, so a repeated Run starts from a closed stage. The stage goes
    // before the scene settings its windows were built from.
    void CloseWindows() {
        CloseStage();
        quest = {};
        popups = {};
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Pump.Step(dt);
    }
    // Forty frames of 1/60 second are about 0.67 seconds, enough for a window's opening or closing
    // to finish before the test looks at the result.
    void Settle() { Frames(40); }
    // The empty string stands both for no manager and for no open window, so a comparison with ""
    // means that nothing is on top.
    [[nodiscard]] std::string TopId() const {
        auto* top = manager ? manager->GetTop() : nullptr;
        return top ? top->ScreenId() : "";
    }
    void Click(Engine::Component& window, const char* part) {
        auto* rect = UI::FindRect(window, part);
        ASSERT_NE(rect, nullptr);
        Engine::UI::Testing::TapCentre(Pump, *rect);
    }
    // The pointer is captured, not a copy of the text, so it has to outlive the callback; the
    // tests pass string literals, which do.
    std::function<void()> Note(const char* what) {
        return [this, what] { log.push_back(what); };
    }

    UI::Testing::PackagedTheme theme;
    std::unique_ptr<Localization::LocalizationController> language;
    std::vector<Core::MasterConfigEvent> configs;
    Core::EventsSceneTemplates framework;
    Core::CommonPopupsSceneSettings popups;
    BramblerunSceneSettings quest;
    Core::EventCoreSettingsUiScriptable uiSettings{Core::EventCoreSettingsUiScriptable::Values{true, 40, true, 3, 9}};
    GameUi game;
    std::vector<std::string> log;
};

TEST_F(PopupFlowTest, WelcomeOnceThenTheLosePopupOnceAfterATimeout) {
    Run();
    // With 600 seconds to run, the 660 one-second steps further down carry the event a minute past
    // its end.
    auto event = Launch(1, true, 600);
    ASSERT_NE(event, nullptr);

    ASSERT_TRUE(Type->Ui.TryShowPopup(Note("done")));
    Settle();
    auto* welcome = manager->GetController<BramblerunWelcomePopupVc>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(TopId(), "g_event_welcome");
    ASSERT_NE(welcome->Content(), nullptr) << "the picture block of the package";
    // Read from the saved data while the popup is still open, so the flag has to be stored at the
    // showing and not at the click on the button.
    EXPECT_TRUE((CommonOnDisk().Flags & static_cast<std::uint64_t>(BramblerunCommonFlags::WelcomePopupShown)) != 0);
    Click(*welcome, "ButtonContinue");
    Settle();
    EXPECT_EQ(TopId(), "");
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(Type->Ui.TryShowPopup(Note("again"))) << "the welcome shows once per install";

    // The event runs out while the app is open.
    Pump.StepFor(660, 1);
    ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
    // Both records are emptied, so the "hide banner 1" and the single "done" checked at the end
    // can come only from what follows the timeout.
    Notices.clear();
    log.clear();
    ASSERT_TRUE(Type->Ui.TryShowPopup(Note("done")));
    Settle();
    auto* lose = manager->GetController<Core::CommonFinishPopupVc>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(TopId(), "bramble_run_finish_lose");
    EXPECT_TRUE(event->MetaData() == nullptr || event->MetaData()->HasFlag(BramblerunEventFlags::FinishPopupShown));
    auto* title = UI::FindPart<Engine::UI::Text>(*lose, "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->GetText(), "");
    // The event is over: no next try to count down to, the timer line says the time is over
    // (it used to read "Next try in 0m 00s").
    ASSERT_NE(lose->Timer(), nullptr);
    // The content fills this line in LateUpdate, so it can be read only after Settle has run some
    // frames.
    const auto line = UI::FindPart<Engine::UI::Text>(*lose->Timer(), "Title")->GetText();
    auto* texts = Localization::LocalizationControllerBase::Instance();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(line, texts->GetValueByKey(BramblerunFinishPopupContent::TimeOverKey));
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find("{0}"), std::string::npos) << line;
    EXPECT_EQ(line.find("Next try"), std::string::npos) << line;
    // Taken before the button is tapped, while the popup is still on the screen; the pixel check
    // below reads this picture and not the live window.
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "bramblerun_finish_lose_phone-portrait", error)) << error;
    ASSERT_NE(lose->Content(), nullptr);
    // Corners 0 and 2 lie opposite each other, so their average is the centre of the block:
    // corners at (100, 200) and (300, 600) give (200, 400).
    const auto k = dynamic_cast<Engine::UI::RectTransform&>(lose->Content()->GetTransform()).GetWorldCorners();
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2},
                             LoseColor, "the package's lose content");

    Click(*lose, "Button");
    Settle();
    EXPECT_EQ(TopId(), "");
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_NE(std::find(Notices.begin(), Notices.end(), "hide banner 1"), Notices.end());
    EXPECT_FALSE(Type->Ui.TryShowPopup(Note("again"))) << "the finish popup shows once per event";
}

// Left open, the welcome lets itself go once its event is past the termination time: the event's
// notices make it look.
TEST_F(PopupFlowTest, AWelcomeLeftOpenClosesOnceItsEventIsPastTermination) {
    Run();
    // The end comes after 600 seconds, and the 660 seconds stepped below go past it by only a
    // minute, so the event is then finished but has not reached its termination time.
    auto event = Launch(1, true, 600);
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(Type->Ui.TryShowPopup(Note("done")));
    Settle();
    ASSERT_NE(manager->GetController<BramblerunWelcomePopupVc>(), nullptr);
    Pump.StepFor(660, 1);
    ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
    Settle();
    EXPECT_EQ(TopId(), "g_event_welcome") << "finished, not yet terminated";
    // Two days, 2 * 86400 seconds, in 288 steps of ten minutes. The coarse step keeps the run
    // short; what counts is that the clock passes the termination time and the event gives notice.
    Pump.StepFor(172800, 600);
    Settle();
    EXPECT_EQ(TopId(), "");
    // The completion callback ran once although no button was pressed, so a request for a popup is
    // answered in this case too.
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

// An event that ends takes its pause popup and its open screen with it; the game shows its start screen.
TEST_F(PopupFlowTest, AnEndingEventClosesItsPausePopupAndItsScreen) {
    Run();
    InstallBramblerunPausePopup(Type->Ui);
    RecordingScreens screens;
    // Reads the top window at the moment of the call, not now, so the recorder sees what is open
    // when a screen is requested.
    screens.top = [this] { return TopId(); };
    Type->Ui.SetEventScreens(&screens);
    auto event = Launch(1, true, 600);
    ASSERT_NE(event, nullptr);
    event->StateController().SetOpenState(true);  // as the event screen does while it is up
    ASSERT_TRUE(Type->Ui.OpenPausePopup(event, "screen", nullptr, nullptr, false));
    Settle();
    // Remembered now because the failure message below names the popup at a time when it should
    // already be gone.
    const std::string pauseId = TopId();
    ASSERT_NE(manager->GetController<BramblerunPausePopupVc>(), nullptr);
    ASSERT_NE(pauseId, "");
    // The count so far is taken as a baseline, so the check below measures only what the event's
    // end adds.
    const int startScreensBefore = game.startScreens;

    // One stretch covers both limits: the 600 second end with a minute to spare, and then the two
    // days after which the event counts as terminated.
    Pump.StepFor(660 + 172800, 600);
    Settle();
    EXPECT_EQ(TopId(), "") << "the pause popup (" << pauseId << ") outlived its event";
    EXPECT_EQ(screens.closed, 1);
    EXPECT_EQ(game.startScreens, startScreensBefore + 1);
    // The recorder is a local of this test, so the pointer to it is taken back before it goes out
    // of scope and the fixture's teardown runs.
    Type->Ui.SetEventScreens(nullptr);
}

// The promo widget's look comes from the package with its pictures; one that does not decode is left out.
TEST_F(PopupFlowTest, ThePromoWidgetsLookIsReadWithItsPictures) {
    Run();
    auto event = Launch(1);
    ASSERT_NE(event, nullptr);
    const auto look = Type->Ui.GetPromoWidgetScriptable(*event);
    ASSERT_NE(look, nullptr);
    // These are the numbers of the TitleColor array in the package's promo record. They compare
    // exactly because 0, 0.5 and 1 have exact float values.
    EXPECT_EQ(look->TitleColor, (Engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(look->TextColor, (Engine::Color{1, 1, 1, 0.8f})) << "absent: the default";
    ASSERT_NE(look->SpritePicture, nullptr);
    EXPECT_FLOAT_EQ(look->SpritePicture->GetRect().width, 6);
    // The background's bytes do not decode, so its picture stays null while the colours and the
    // other sprite are still delivered.
    EXPECT_EQ(look->BackgroundPicture, nullptr);
    ASSERT_NE(Type->WinScreenWidgets, nullptr);
    EXPECT_NE(Type->WinScreenWidgets->Provider().PromoWidgetScriptable, nullptr) << "the card reads it";
}

TEST_F(PopupFlowTest, TheWelcomesToEventButtonOpensTheScreenOnceThePopupHasGone) {
    Run();
    RecordingScreens screens;
    screens.top = [this] { return TopId(); };
    Type->Ui.SetEventScreens(&screens);
    auto event = Launch(1);
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(Type->Ui.TryShowPopup(Note("done")));
    Settle();
    auto* welcome = manager->GetController<BramblerunWelcomePopupVc>();
    ASSERT_NE(welcome, nullptr);
    Click(*welcome, "ButtonToEvent");
    Settle();
    // The empty name between the quotes is the point of the test: the welcome had left the windows
    // by the time the screen was asked to open.
    EXPECT_EQ(screens.opened, (std::vector<std::string>{"g_event_welcome over ''"}));
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(Type->Ui.IsOpenFromWinScreen);
    // As screens is a local object, the pointer is withdrawn before the test ends.
    Type->Ui.SetEventScreens(nullptr);
}

TEST_F(PopupFlowTest, AfterTheLastLevelTheRewardPopupWithTheAwardPageFirst) {
    Run();
    // The default length of three days rules out a timeout here, so the event can finish only
    // through its levels.
    auto event = Launch(1);
    ASSERT_NE(event, nullptr);
    // The welcome was met already.
    ASSERT_TRUE(Type->Ui.TryShowPopup(nullptr));
    Settle();
    // Closed without its button. The welcome was marked as shown when it opened, so the next
    // request goes on to the finish popup.
    manager->CloseAll();
    Settle();
    // Three wins complete this quest. The finish reason is then Complete and not a timeout, which
    // is what selects the reward popup over the lose popup.
    for (int i = 0; i < 3; ++i) Play(*event, true);
    ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
    ASSERT_EQ(event->MetaData()->FinishReasonEnum(), BramblerunFinishReason::Complete);

    EXPECT_FALSE(Type->Ui.TryShowPopupOnWinScreen(nullptr)) << "an event of its own levels shows it on its screen";
    ASSERT_TRUE(Type->Ui.TryShowPopup(Note("done")));
    Settle();
    auto* reward = manager->GetController<Core::CommonRewardPopupVc>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(TopId(), "bramble_run_finish_win");
    // The pages are told apart by their keys, and the comparison covers their order as well: the
    // award page has to come before the coins.
    std::vector<std::string> keys;
    for (const auto& page : reward->Slider()->Pages()) keys.push_back(page->LocalizationKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"award_more", "coins"})) << "the first template of a type is used";
}

TEST_F(PopupFlowTest, TwoFinishedEventsShowTheirPopupsEarlierStartFirstOnePerRequest) {
    Run();
    // The ids run against the starting order: event 2 starts a minute before event 1. An order by
    // id would show event 1 first and fail the checks in the loop.
    auto earlier = Launch(2, true, 600);
    Pump.StepFor(60, 1);
    auto later = Launch(1, true, 600);
    ASSERT_NE(earlier, nullptr);
    ASSERT_NE(later, nullptr);
    ASSERT_LT(earlier->StartDate(), later->StartDate());
    ASSERT_TRUE(Type->Ui.TryShowPopup(nullptr));  // the welcome, once for both
    Settle();
    manager->CloseAll();
    Settle();
    // Event 2 ends 600 seconds after the test's start and event 1 at about 660. With the 60
    // seconds stepped before, the clock now stands a little past 760, so both are over.
    Pump.StepFor(700, 1);
    ASSERT_EQ(earlier->GeneralState(), BramblerunGeneralState::Finished);
    ASSERT_EQ(later->GeneralState(), BramblerunGeneralState::Finished);
    // An event without stored data counts as not shown, so the check fails cleanly instead of
    // following a null pointer.
    const auto shown = [](const std::shared_ptr<BramblerunEvent>& e) {
        return e->MetaData() != nullptr && e->MetaData()->HasFlag(BramblerunEventFlags::FinishPopupShown);
    };
    for (const auto& next : {earlier, later}) {
        // The loop body runs once per event, and the trace adds the event's id to a failure
        // message to tell which pass it came from.
        SCOPED_TRACE(next->EventId());
        ASSERT_TRUE(Type->Ui.TryShowPopup(nullptr));
        Settle();
        EXPECT_EQ(TopId(), "bramble_run_finish_lose");
        EXPECT_TRUE(shown(next));
        if (next == earlier) {
            EXPECT_FALSE(shown(later)) << "one popup per request";
        }
        // The window has to go before the next pass, because TopId is the same for both events and
        // a leftover popup would pass for the second one.
        manager->CloseAll();
        Settle();
    }
    // Both events now carry their shown flag and the welcome has been seen, so nothing is left to
    // show.
    EXPECT_FALSE(Type->Ui.TryShowPopup(nullptr));
}

// The event screen's info button and first visit hand over to this: the
// framework's tutorial popup with the package's pages, from the page asked for,
// each showing its own picture from the package.
TEST_F(PopupFlowTest, TheTutorialOpensWithThePackagesPagesAndTellsItsClose) {
    Run();
    auto event = Launch(1);
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(Type->Ui.TryShowPopup(nullptr));  // the welcome comes first
    Settle();
    manager->CloseAll();
    Settle();
    // Captured by reference in the close callback. CloseAll at the end of the test runs that
    // callback while this local is still alive.
    int closed = 0;
    // The page index counts from zero, so 1 opens the second page. The screenshot below relies on
    // it: the second page's picture is in view without any swipe.
    ASSERT_TRUE(Type->Ui.OpenTutorial(
        *event, 1, [&closed] { ++closed; }, false));
    Settle();
    EXPECT_EQ(TopId(), "bramble_run_tutorial");
    auto* tutorial = manager->GetController<Core::CommonTutorialPopupVc>();
    ASSERT_NE(tutorial, nullptr);
    std::vector<std::string> keys;
    for (const auto& page : tutorial->Slider()->Pages()) keys.push_back(page->LocalizationKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"tutorial_page_1", "tutorial_page_2"}));
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "bramblerun_tutorial_phone-portrait", error)) << error;
    auto* picture = UI::FindRect(*tutorial->Slider()->Pages()[1], "Picture");
    ASSERT_NE(picture, nullptr);
    const auto k = picture->GetWorldCorners();
    // The 8-bit channels are divided by 255 for the comparison, so a red of 210 becomes about
    // 0.82.
    const auto& c = TutorialPictureColors[1];
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2},
                             Engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1},
                             "the second page's picture from the package");
    // The screenshot can prove only the page in view, so the sprite of each page is checked here
    // as well.
    for (const auto& page : tutorial->Slider()->Pages()) {
        auto* image = UI::FindPart<Engine::UI::Image>(*page, "Picture");
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->Sprite(), nullptr) << page->LocalizationKey() << " keeps its colour";
    }
    manager->CloseAll();
    Settle();
    // Exactly one call is expected, even though the popup was closed through the manager and not
    // by its own button.
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupFlowTest, NothingOpensWithoutTheResourcesPackage) {
    Run();
    // Only the resources package is held back. The event is still configured and passes the checks
    // in Launch, so the refusals below come from the absent package and not from an event that is
    // not ready.
    auto event = Launch(1, false);
    ASSERT_NE(event, nullptr);
    EXPECT_FALSE(Type->Ui.TryShowPopup(nullptr));
    EXPECT_FALSE(Type->Ui.OpenTutorial(*event, 0, nullptr, false));
    EXPECT_EQ(TopId(), "");
    EXPECT_EQ(CommonOnDisk().Flags & static_cast<std::uint64_t>(BramblerunCommonFlags::WelcomePopupShown), 0U)
        << "a welcome that did not open is still due";
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
