#include <gtest/gtest.h>
#include "engine/ui/testing/ui_screenshot.h"

#include <filesystem>

#include "engine/assets/screen_template.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "hd_source_dir.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/rateus/rate_us_data.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/rateus/rate_us_controller.h"
#include "sdk/ui/rateus/rate_us_templates.h"
#include "sdk/ui/templates/window_components.h"

namespace Quillfern::RateUs {
namespace {

using Engine::UI::Testing::UiFixture;
using Event = std::pair<std::string, std::string>;

// The prompt's record kept in memory, through its real encoding.
class MemoryStore final : public IRateUsDataStore {
public:
    bool IsExistsOnDisk() const override { return !_bytes.empty(); }
    RateUsData& Data() override {
        if (!_data) _data.emplace();
        return *_data;
    }
    bool Write() override {
        std::string error;
        return RateUsSerializerFacade::TrySerialize(Data(), _bytes, error);
    }

private:
    std::vector<std::uint8_t> _bytes;
    std::optional<RateUsData> _data;
};

struct Device final : Interfaces::INativeRateUsProvider {
    std::vector<std::int32_t> reviewDialogs;
    Interfaces::TimeSpan GetLastAnrDateTime() override { return Interfaces::TimeSpan{0}; }
    Interfaces::TimeSpan GetLastCrashDateTime() override { return Interfaces::TimeSpan{0}; }
    void ShowRateDialog(std::int32_t delayMs) override { reviewDialogs.push_back(delayMs); }
    bool OpenAppInPlayStore() override { return true; }
};

// A prompt that may show, on a 400 x 300 screen whose windows manager has
// the prompt's three window templates.
class RatePromptTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        screen = std::make_unique<UiFixture>(400, 300);
        Engine::PreferenceStore::UseFile((Folder / "prefs.json").string());
        Engine::PreferenceStore().DeleteAll();
        Settings.Config = {{"config_app_version", "1.0.0"},
                           {"rate_us_days_after_rate", 0},
                           {"rate_us_days_after_crash", 0},
                           {"rate_us_days_after_anr", 0}};
        Install("1.0.0");
        Config = Native::QuillConfig::Create("1.0.0");
        Config->Initialize();
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();  // the config is announced there
        Defaults.Impressions = {1};
        Defaults.Interval = 1;
        Logic = std::make_unique<RateUsLogicController>(Prefs, Config, DevicePtr, Defaults,
                                                        std::make_shared<MemoryStore>());
        Logic->HasInternet = [] { return true; };
        Logic->RegisterEvent(RateEventType::Success);

        auto root = UiFixture::MakeRect("Windows", *screen->canvasObject, {0, 0}, {0, 0});
        UiFixture::RectOf(*root).SetAnchors({0, 0}, {1, 1});
        manager = root->AddComponent<UI::WindowsManager>();
        settings->phone.Windows = {MakeStars(), MakeFeedback(), MakeThanks()};
        manager->Initialize({settings}, nullptr, nullptr);
        controller = std::make_unique<RateUsController>(*Logic, *DevicePtr, *manager);
    }
    void TearDown() override {
        manager->Unload();
        controller.reset();
        screen.reset();
        Logic.reset();
        Config.reset();
        NativeSdkFixture::TearDown();
        Native::WrapperContext::Reset();
    }

    // A window view from its packaged template, kept inactive as a template is.
    template <typename V>
    std::shared_ptr<UI::AbstractWindowView> Template(const std::string& name) {
        static const bool registered = [] {
            UI::RegisterWindowComponents(Engine::Assets::ComponentRegistry::Shared());
            RegisterRateUsComponents(Engine::Assets::ComponentRegistry::Shared());
            return true;
        }();
        (void)registered;
        Engine::Assets::TemplateStore store(std::string(HD_SOURCE_DIR) + "/data/templates");
        auto made = store.InstantiateForScreen(name);
        EXPECT_TRUE(made.object) << made.error;
        if (!made.object) return nullptr;
        made.object->SetActive(false);
        templates.push_back(made.object);
        return made.object->GetComponent<V>();
    }
    std::shared_ptr<UI::AbstractWindowView> MakeStars() { return Template<RateUsFilteredWindowView>("RateUsFiltered"); }
    std::shared_ptr<UI::AbstractWindowView> MakeFeedback() { return Template<FeedbackWindowView>("RateUsFeedback"); }
    std::shared_ptr<UI::AbstractWindowView> MakeThanks() { return Template<ThanksWindowView>("RateUsThanks"); }
    static constexpr Engine::Vector2 CloseAt{140, 100};
    static constexpr Engine::Color CloseColor{0.3f, 0.2f, 0.15f, 1};
    static Engine::Vector2 StarAt(int i) { return {-120.0f + 60.0f * static_cast<float>(i), 0}; }
    // Screen position of a point given in the centred canvas coordinates.
    static Engine::Vector2 OnScreen(Engine::Vector2 centred) { return {200 + centred.x, 150 + centred.y}; }
    void Type(const std::string& text) {
        Engine::Input::InputEvent e;
        e.kind = Engine::Input::InputEvent::Kind::Text;
        e.text = text;
        Engine::Input::Current().Inject(e);
        screen->Step();
    }
    std::vector<Event> ActionEvents() {
        Sdk->WaitIdle();
        std::vector<Event> out;
        for (auto& e : Events())
            if (e.first.rfind("rate_us", 0) == 0) out.push_back(e);
        return out;
    }

    RateUsConfig Defaults;
    std::shared_ptr<DataManagement::IDataProvider> Prefs =
        std::make_shared<DataManagement::PlayerPrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>());
    std::shared_ptr<Device> DevicePtr = std::make_shared<Device>();
    std::shared_ptr<Native::QuillConfig> Config;
    std::unique_ptr<RateUsLogicController> Logic;
    std::unique_ptr<UiFixture> screen;
    std::shared_ptr<UI::UiSceneSettings> settings = std::make_shared<UI::UiSceneSettings>();
    std::vector<std::shared_ptr<Engine::GameObject>> templates;
    std::shared_ptr<UI::WindowsManager> manager;
    std::unique_ptr<RateUsController> controller;
};

TEST_F(RatePromptTest, FiveStarsRateTheAppAndAskForTheStoreReview) {
    ASSERT_TRUE(controller->ShowFiltered(RateUsAnalytics::Placement::core,
                                         RateUsConfig::RateUsNoButtonMode::OpenFeedbackPopup));
    screen->Step();
    EXPECT_EQ(manager->GetTop()->ScreenId(), "rate_us_filtered");
    screen->Click(OnScreen(StarAt(4)));
    screen->Step();
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_TRUE(Logic->AlreadyRated());
    EXPECT_EQ(DevicePtr->reviewDialogs, (std::vector<std::int32_t>{500}));
    const std::vector<Event> expected = {
        {"rate_us_display",
         R"({"game_number_complete":"1","type":"filtred","placement":"core","module_ver":"1.11.4","reason":"planned"})"},
        {"rate_us_action",
         R"({"game_number_complete":"1","type":"filtred","action":"5 stars","placement":"core","module_ver":"1.11.4"})"},
    };
    EXPECT_EQ(ActionEvents(), expected);
}

TEST_F(RatePromptTest, TwoStarsOpenTheFeedbackWindowWhoseTextIsSentThenThanks) {
    ASSERT_TRUE(
        controller->ShowFiltered(RateUsAnalytics::Placement::dc, RateUsConfig::RateUsNoButtonMode::OpenFeedbackPopup));
    screen->Step();
    screen->Click(OnScreen(StarAt(1)));
    screen->Step();
    ASSERT_NE(manager->GetTop(), nullptr);
    EXPECT_EQ(manager->GetTop()->ScreenId(), "rate_us_feedback");
    auto* feedback = manager->GetController<FeedbackWindowController>()->View();
    EXPECT_FALSE(feedback->Send->Interactable());  // nothing typed yet
    screen->Click(OnScreen({80, -90}));            // a disabled send does nothing
    EXPECT_EQ(manager->GetTop()->ScreenId(), "rate_us_feedback");

    screen->Click(OnScreen({0, 40}));  // focus the text
    Type("Too hard");
    EXPECT_EQ(feedback->Text(), "Too hard");
    ASSERT_NE(feedback->Message, nullptr);
    EXPECT_EQ(feedback->Message->GetText(), "Too hard");  // shown in the text area
    EXPECT_TRUE(feedback->Send->Interactable());
    screen->Click(OnScreen({80, -90}));
    screen->Step();
    ASSERT_NE(manager->GetTop(), nullptr);
    EXPECT_EQ(manager->GetTop()->ScreenId(), "rate_us_thanks");
    screen->Click(OnScreen({0, -90}));
    screen->Step();
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_FALSE(Logic->AlreadyRated());

    const std::vector<Event> expected = {
        {"rate_us_display",
         R"({"game_number_complete":"1","type":"filtred","placement":"dc","module_ver":"1.11.4","reason":"planned"})"},
        {"rate_us_action",
         R"({"game_number_complete":"1","type":"filtred","action":"1-4 stars","placement":"dc","module_ver":"1.11.4","scenario":"feedback"})"},
        {"rate_us_display",
         R"({"game_number_complete":"1","type":"feedback","placement":"filter","module_ver":"1.11.4","reason":"planned"})"},
        {"rate_us_action",
         R"({"game_number_complete":"1","type":"feedback","action":"send","placement":"filter","module_ver":"1.11.4","scenario":"feedback"})"},
    };
    EXPECT_EQ(ActionEvents(), expected);
}

TEST_F(RatePromptTest, TheBackKeyLeavesThePromptOpen) {
    ASSERT_TRUE(controller->ShowFiltered(RateUsAnalytics::Placement::core, RateUsConfig::RateUsNoButtonMode::Default));
    screen->Step();
    manager->BackKey();
    screen->Step();
    ASSERT_NE(manager->GetTop(), nullptr);
    EXPECT_EQ(manager->GetTop()->ScreenId(), "rate_us_filtered");
}

// The star window drawn offscreen on a phone held upright and a tablet held
// sideways: each star and the close button are where they belong, in their
// colours, and inside the screen's safe area.
TEST_F(RatePromptTest, TheStarWindowIsDrawnInPlaceOnPhoneAndTablet) {
    auto scaler = screen->canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    auto util = screen->canvasObject->AddComponent<UI::CanvasScalerUtil>();
    Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
    for (const char* name : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(name);
        const auto* profile = Engine::FindDeviceProfile(name);
        Engine::Screen::SetProfile(*profile);
        Core::ScreenUtils::Reset();
        Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
        util->ApplyDefaultReferenceResolution();
        ASSERT_TRUE(
            controller->ShowFiltered(RateUsAnalytics::Placement::core, RateUsConfig::RateUsNoButtonMode::Default));
        screen->Step();
        screen->Step();

        const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
        auto shot = Engine::UI::Testing::CaptureCanvases(w, h);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("RateUsStars-") + name, error)) << error;

        auto* view = manager->GetController<RateUsFilteredWindowController>()->GetView();
        auto centre = [&](const std::string& part) {
            const auto corners =
                static_cast<Engine::UI::RectTransform&>(*view->GetTransform().Find(part)).GetWorldCorners();
            return Engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        };
        const auto safe = Engine::Screen::SafeArea();
        auto probe = [&](Engine::Vector2 at) {
            EXPECT_TRUE(safe.Contains(at)) << "outside the safe area at " << at.x << "," << at.y;
            return shot->GetPixel(static_cast<int>(at.x), h - 1 - static_cast<int>(at.y));
        };
        const Engine::Color32 starOff{140, 133, 122, 255};
        for (int i = 1; i <= 5; ++i) {
            const auto c = probe(centre("Star" + std::to_string(i)));
            EXPECT_NEAR(c.r, starOff.r, 2);
            EXPECT_NEAR(c.g, starOff.g, 2);
            EXPECT_NEAR(c.b, starOff.b, 2);
        }
        // The close button's plate, beside its "X".
        const float scale = screen->canvas->ScaleFactor();
        const auto close = probe(centre("Close") + Engine::Vector2{-17 * scale, -17 * scale});
        EXPECT_NEAR(close.r, 77, 2);
        EXPECT_NEAR(close.g, 51, 2);
        // Between the stars: the panel.
        const auto gap = probe((centre("Star1") + centre("Star2")) * 0.5f);
        EXPECT_NEAR(gap.r, 242, 2);
        EXPECT_NEAR(gap.b, 214, 2);
        // The stars are as wide on screen as the canvas scale makes them.
        const auto corners =
            static_cast<Engine::UI::RectTransform&>(*view->GetTransform().Find("Star1")).GetWorldCorners();
        EXPECT_NEAR(corners[2].x - corners[0].x, 44 * screen->canvas->ScaleFactor(), 0.5);
        manager->CloseAll();
        screen->Step();
    }
    Core::ScreenUtils::Reset();
}

}  // namespace
}  // namespace Quillfern::RateUs
