#include "sdk/awards/ui/toast/awards_toast_controller.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/net/network_reachability.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/awards/ui/toast/awards_palette.h"
#include "sdk/awards/ui/toast/testing/awards_phone_screen.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/testing/test_files.h"
#include "sdk/services/themes/themes_catalog_loader.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/packaged_theme.h"
#include "sdk/ui/standard/testing/toast_template.h"

namespace Quillfern::Awards {
namespace {

using DataTypes::AwardType;
using Localization::Testing::BinaryFile;
using Localization::Testing::FileSet;
using Localization::Testing::Lang;
using Testing::RecordedSounds;

std::shared_ptr<Localization::LocalizationControllerBase> EnglishTexts() {
    struct Detector : Localization::ILanguageDetector {
        std::vector<std::string> GetLocalizationCodes() override { return {}; }
        std::vector<Localization::LocalizationLanguage> GetLanguages() override { return {Lang("en")}; }
    };
    auto files = FileSet({BinaryFile("en", {Lang("en")},
                                     {{"um_awards_toast_network_no_title", "No internet"},
                                      {"um_awards_toast_network_no_desc", "Connect and try again"},
                                      {"um_awards_toast_network_bad_title", "Something went wrong"},
                                      {"um_awards_toast_network_bad_desc", "Try again later"}},
                                     true)});
    auto fonts = std::make_shared<Localization::RichTextFontsControllerSettings>();
    auto meta = std::make_shared<Localization::RichTextFontFileMeta>();
    meta->Languages = {"en"};
    fonts->_fonts.push_back(meta);
    auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
        std::make_shared<Detector>(), files, std::make_shared<Localization::CultureInfoConfig>(),
        std::make_shared<Localization::LocalizationSettingsChecker>(files, fonts));
    provider->Initialize();
    auto controller = std::make_shared<Localization::LocalizationControllerBase>(provider);
    controller->Initialize();
    return controller;
}

// The awards manager over its module files, the packaged theme, and the kit's
// toast card on a phone screen, driven by a toast controller as the awards
// content drives it.
class AwardsToastTest : public Testing::AwardsModuleFixture {
protected:
    void SetUp() override {
        AwardsModuleFixture::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        auto setup = MakeSetup();
        setup.LocalizationController = EnglishTexts();
        setup.AwardsAdapterSounds = Sounds;
        Manager = std::make_unique<AwardsManager>();
        Manager->Init(std::move(setup), Tabs());
        Screen = std::make_unique<Testing::AwardsPhoneScreen>(Pump);
        Theme = std::make_unique<UI::Testing::PackagedTheme>();
        Card = UI::Spawn(*Source, &Screen->CanvasObject->GetTransform());
        Toast = Card->GetComponent<UI::ToastController>().get();
        Toast->Rect().SetAnchoredPosition({0, -24});
        Card->SetActive(false);
        Controller = std::make_unique<AwardsToastController>(*Manager, *Toast);
    }
    void TearDown() override {
        Controller.reset();
        Card.reset();
        Theme.reset();
        Screen.reset();
        Engine::NetworkReachability::SetOverride(std::nullopt);
        Engine::Time::SetTimeScale(1);
        AwardsModuleFixture::TearDown();
    }
    // The content shows with `type`'s tab current and subscribes.
    void Show(AwardType type) {
        Controller->OnShowScreen();
        Controller->AddAwardType(type);
        Controller->Subscribe();
    }
    void Fail(AwardType type, std::uint32_t id = 5) { Manager->AwardLoadFail.Raise(type, id); }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) Pump.Step(0.1);
    }
    void Click(Engine::Vector2 at) { Screen->Click(at); }
    [[nodiscard]] bool Showing() const { return Card->ActiveSelf(); }
    [[nodiscard]] int ToastEvents() {
        Sdk->WaitIdle();
        int n = 0;
        for (const auto& [name, json] : Events()) n += name == "awards_toast_show";
        return n;
    }
    [[nodiscard]] std::string Title() const { return UI::FindPart<Engine::UI::Text>(*Toast, "Title")->GetText(); }

    std::shared_ptr<RecordedSounds> Sounds = std::make_shared<RecordedSounds>();
    std::unique_ptr<Testing::AwardsPhoneScreen> Screen;
    std::unique_ptr<UI::Testing::PackagedTheme> Theme;
    std::shared_ptr<Engine::GameObject> Source = UI::Templates::MakeToastTemplate();
    std::shared_ptr<Engine::GameObject> Card;
    UI::ToastController* Toast = nullptr;
    std::unique_ptr<AwardsToastController> Controller;
};

// Only failures of a tab in view raise the toast: the current tab's, or a
// neighbour's once a drag revealed it; a tab change narrows it again.
TEST_F(AwardsToastTest, OnlyAFailureOfATabInViewShowsTheToastOncePerShowing) {
    Show(AwardType::Challenge);
    Fail(AwardType::Event);
    EXPECT_FALSE(Showing());
    Controller->AddAwardType(AwardType::Event);  // a drag reveals the Events tab
    Fail(AwardType::Event);
    EXPECT_TRUE(Showing());
    Fail(AwardType::Challenge);
    Fail(AwardType::Event);
    EXPECT_EQ(ToastEvents(), 1);

    // The next showing may toast again; after a tab change only the new tab counts.
    Controller->Unsubscribe();
    Controller->OnHideScreen(false);
    EXPECT_FALSE(Showing());
    Show(AwardType::Challenge);
    Controller->AddAwardType(AwardType::Event);
    Controller->SetAwardType(AwardType::Event);
    EXPECT_EQ(Controller->AwardTypes(), std::vector<AwardType>{AwardType::Event});
    Controller->RemoveAwardType(AwardType::Event);
    Fail(AwardType::Event);
    Fail(AwardType::Challenge);
    EXPECT_FALSE(Showing());
    Controller->AddAwardType(AwardType::Challenge);
    Fail(AwardType::Challenge);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(ToastEvents(), 2);
}

TEST_F(AwardsToastTest, TheTextsAndTheReportedTypeFollowTheNetwork) {
    struct Case {
        Engine::Reachability reachability;
        const char* title;
        const char* type;
    };
    const std::vector<Case> cases{
        {Engine::Reachability::NotReachable, "No internet", R"({"type":"offline","module_ver":"2.2.0"})"},
        {Engine::Reachability::ReachableViaLocalAreaNetwork, "Something went wrong",
         R"({"type":"error","module_ver":"2.2.0"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Engine::NetworkReachability::SetOverride(c.reachability);
        Show(AwardType::Challenge);
        Fail(AwardType::Challenge);
        EXPECT_EQ(Title(), c.title);
        Sdk->WaitIdle();
        EXPECT_EQ(Events().back(), std::make_pair(std::string("awards_toast_show"), std::string(c.type)));
        Controller->Unsubscribe();
        Controller->OnHideScreen(false);
    }
}

// A failure between showing and subscribing waits for Subscribe.
TEST_F(AwardsToastTest, AFailureBeforeSubscribingShowsOnSubscribe) {
    Controller->OnShowScreen();
    Controller->AddAwardType(AwardType::Event);
    Fail(AwardType::Event);
    EXPECT_FALSE(Showing());
    Controller->Subscribe();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(ToastEvents(), 1);
}

// The toast hides itself after 5 seconds of unscaled time, whatever the game
// clock's speed (the card's own slide follows the game clock);
// its close button hides it at once with the click sound, and the timer it
// cancelled does not hide a later toast early.
TEST_F(AwardsToastTest, TheToastHidesAfterFiveUnscaledSecondsOrOnItsCloseButton) {
    Engine::Time::SetTimeScale(0.5f);
    Show(AwardType::Challenge);
    Fail(AwardType::Challenge);
    Seconds(4.5f);
    EXPECT_TRUE(Showing());
    Seconds(1.5f);
    EXPECT_FALSE(Showing());

    Controller->Unsubscribe();
    Show(AwardType::Challenge);
    Fail(AwardType::Challenge);
    Seconds(3);
    // The second showing shows the card at the same resting place, 24 below
    // the top, although the first one left it slid up out of view.
    EXPECT_NEAR(Toast->Rect().GetWorldCorners()[2].y, 667 - 24, 0.5f);
    std::string shot;
    auto image = Engine::UI::Testing::CaptureCanvases(375, 667);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*image, "awards_toast_phone-portrait", shot)) << shot;
    Pump.Step(1.0 / 60);
    ASSERT_TRUE(UI::FindRect(*Toast, "CloseBackground"));
    const auto corners = UI::FindRect(*Toast, "CloseBackground")->GetWorldCorners();
    Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_EQ(Sounds->clicks, 1);
    Seconds(1.0f);
    EXPECT_FALSE(Showing());
    Toast->PlayShow({}, false);
    Seconds(3);
    EXPECT_TRUE(Showing()) << "the cancelled timer hid the toast";
}

// The palette follows the theme: after a change the next setup of the toast
// takes the new colours.
TEST(AwardsPaletteTest, ColoursAreReadAgainAfterAThemeChange) {
    const auto theme = [](const char* name, const char* background) {
        return std::string(R"({"ThemeName":")") + name +
               R"(","CommonColors":{"Label":"#000000FF"},"Settings":[{"Kind":"Strings","Name":"Awards","Colors":{"awards_toast_bg":")" +
               background + R"("}}]})";
    };
    std::string error;
    auto catalog = Themes::ThemesCatalogLoader::Parse(
        R"({"DefaultThemeIndex":0,"Themes":[)" + theme("Light", "#FF0000FF") + "," + theme("Dark", "#0000FFFF") + "]}",
        error);
    ASSERT_NE(catalog, nullptr) << error;
    UI::Testing::PackagedTheme packaged;
    packaged.manager->Init(
        std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>()), catalog);
    Palette::Configure();
    EXPECT_EQ(Palette::awards_toast_bg, (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Palette::Label, (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(Palette::awards_dc_progress_bar, (Engine::Color{0, 0, 0, 0})) << "a missing key";
    packaged.manager->SetTheme(1);
    EXPECT_EQ(Palette::awards_toast_bg, (Engine::Color{0, 0, 1, 1}));
}

// The packaged theme holds every colour key the awards templates and the
// palette read.
TEST(AwardsPaletteTest, ThePackagedThemeHoldsEveryAwardsColour) {
    UI::Testing::PackagedTheme packaged;
    for (const auto key : Extensions::SystemEnumExt::GetEnumValues<AwardsThemeColorsKey>()) {
        Themes::Color color;
        EXPECT_TRUE(Themes::ThemeManager::GetColorStatic(key, color)) << Services::KeyText(key);
    }
    for (const char* key : {PaletteKeys::MainColor, PaletteKeys::Label, PaletteKeys::Label2}) {
        Themes::Color color;
        EXPECT_TRUE(Themes::ThemeManager::GetColorStatic(key, color)) << key;
    }
}

}  // namespace
}  // namespace Quillfern::Awards
