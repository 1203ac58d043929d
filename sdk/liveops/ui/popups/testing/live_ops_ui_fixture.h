#pragma once
// Tests of the live-ops windows: the live-ops controller over the stand-in
// live-ops service with one map event (id 7, "spring") whose packages hold
// the popups' assets and layouts, the live-ops windows manager on a canvas
// of a device profile carrying the module's window templates
// (data/templates/liveops), a packaged language, injected taps and
// screenshots.
//
//   UseProfile("phone-portrait");
//   auto event = StartEvent();        // current, Started, every package valid
//   Windows->Open<EventFinishedPopUpVc>(settings, true);

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/net/testing/loopback_wait.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "hd_source_dir.h"
#include "sdk/core/q_time.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/host/testing/live_ops_test_host.h"
#include "sdk/liveops/resources/resource_manager/testing/live_ops_downloads_fixture.h"
#include "sdk/liveops/ui/popups/live_ops_popups.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/net/qfr/qfr_package_writer.h"
#include "sdk/services/localization/localization_listener.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps::Testing {

// Texts of the event's localization package, by language.
struct EventTexts {
    std::string Code;
    std::vector<std::pair<std::string, std::string>> Texts;
};

inline std::vector<EventTexts> DefaultEventTexts() {
    return {{"en",
             {{"liveops_completed_title", "Event complete!"},
              {"liveops_completed_text", "You finished every level of the event. Well played!"},
              {"liveops_completed_button_ok", "Great"},
              {"liveops_end_nexttime_title", "The event is over"},
              {"liveops_end_nexttime_text2", "Time ran out this time. A new event starts soon, see you there!"},
              {"liveops_end_nexttime_button", "OK"},
              {"liveops_active_timer_d", "d"},
              {"liveops_active_timer_h", "h"},
              {"liveops_active_timer_m", "m"},
              {"liveops_active_timer_s", "s"},
              {"liveops_counter_mask", "{0}{1}{2}"},
              {"liveops_counter_k", "K"},
              {"liveops_counter_m", "M"}}},
            {"ar",
             {{"liveops_completed_title", "اكتمل الحدث!"},
              {"liveops_completed_text", "لقد أنهيت كل مستويات الحدث. أحسنت!"},
              {"liveops_completed_button_ok", "رائع"},
              {"liveops_end_nexttime_title", "انتهى الحدث"},
              {"liveops_end_nexttime_text2", "انتهى الوقت هذه المرة. سيبدأ حدث جديد قريبا، نراك هناك!"},
              {"liveops_end_nexttime_button", "حسنا"}}}};
}

class LiveOpsUiFixture : public LiveOpsDownloadsFixture {
protected:
    static constexpr int Day = 86400;
    static constexpr const char* Stamp = "2026-12-01T07:00:00Z";

    void SetUp() override {
        LiveOpsDownloadsFixture::SetUp();
        Quillfern::Core::QTime::SetClock([this] { return Now; });
        Host->Installed = Now.AddSeconds(-3 * Day);
        Host->Won = 5;
        Host->Tutorial = true;
        Settings.ConfigUrl = LiveOps.ConfigUrl();
        Settings.SetAppVersion("1.0");
        Quillfern::Localization::Testing::PackagedLanguage("en").swap(Language);
    }
    void TearDown() override {
        if (Windows) Windows->Unload();
        Controller.reset();
        InitData.reset();
        Windows.reset();
        CanvasObject.reset();
        EventSystemObject.reset();
        Language.reset();
        Quillfern::Core::QTime::SetClock({});
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
        Quillfern::Core::ScreenUtils::Reset();
        LiveOpsDownloadsFixture::TearDown();
    }

    // The screen of a device profile with the live-ops windows manager on
    // its canvas.
    void UseProfile(const std::string& profile) {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
        Engine::Input::Current().Clear();
        Engine::Input::AttachFrames(Pump.GetWorld());
        CanvasObject = Engine::UI::RectTransform::Create("Canvas");
        CanvasObject->AddComponent<Engine::UI::Canvas>();
        CanvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
        EventSystemObject = Engine::GameObject::Create("EventSystem");
        EventSystemObject->AddComponent<Engine::UI::EventSystem>();
        auto root = Engine::UI::RectTransform::Create("LiveOpsWindows", &CanvasObject->GetTransform());
        auto& rect = static_cast<Engine::UI::RectTransform&>(root->GetTransform());
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        Windows = root->AddComponent<Quillfern::UI::WindowsManager>();
        Popups = MakeLiveOpsPopupsSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/liveops");
        ASSERT_EQ(Popups.Error, "");
        Windows->Initialize({Popups.Settings}, nullptr, nullptr);
        WindowsRoot = root;
        // The module's windows manager is this one also when the initialisation data was made for an earlier
        // profile's (the data's native services are made once).
        if (InitData) InitData->WindowsManager = Windows;
    }
    void UseLanguage(const std::string& code) {
        Language.reset();
        Quillfern::Localization::Testing::PackagedLanguage(code).swap(Language);
    }

    // Serves event 7 with `assets` added to its resource pack.
    using Asset = Quillfern::Bundles::EventAssetBundle::Asset;
    void Serve(LiveOpsEventType type, const std::vector<std::pair<Asset, std::string>>& assets,
               const std::vector<std::uint32_t>& awards = {}, const std::string& bannerTemplate = "template") {
        LiveOpsEventConfig config;
        config.id = 7;
        config.analytics_id = "spring";
        config.local_prefix = "lo";
        config.duration = 10 * Day;
        config.seasonal_type = static_cast<int>(type);
        config.conditions = std::map<std::string, std::string>{};
        config.resource_pack = Resource(1, Stamp, "r");
        config.localization = Resource(2, Stamp, "t");
        config.level_pack = Resource(3, Stamp, "l");
        config.custom_awards.emplace();
        if (!awards.empty()) {
            config.custom_awards->awards.emplace();
            for (std::size_t i = 0; i < awards.size(); ++i)
                config.custom_awards->awards->push_back({awards[i], static_cast<int>(i + 1)});
        }
        LiveOps.SetEvents(nlohmann::json::array({nlohmann::json(config)}), "etag-1");
        std::vector<std::pair<Asset, std::vector<std::uint8_t>>> pack = {
            {{"bundle", "LiveOpsBundleData"},
             Bytes(R"({"EventTopColor":[0.96,0.55,0.2,1],"EventBottomColor":[0.85,0.25,0.35,1]})")},
            {{"banner", "LiveOpsBannerData"}, Bytes(R"({"_bannerPhone":"Banner","_bannerTablet":"Banner"})")},
            {{"Banner", "Template"}, Bytes(bannerTemplate)}};
        for (const auto& [key, text] : assets) pack.push_back({key, Bytes(text)});
        LiveOps.SetPackageFile(Url("r"), Text(Quillfern::Bundles::EventAssetBundle::Build(pack)));
        nlohmann::json files = nlohmann::json::array();
        for (const auto& language : DefaultEventTexts()) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& [key, value] : language.Texts) list.push_back({{"Key", key}, {"Value", value}});
            files.push_back({{"LanguageCode", language.Code},
                             {"IsDefault", language.Code == "en"},
                             {"Texts", {{"LocalizationList", list}}}});
        }
        LiveOps.SetPackageFile(
            Url("t"), Text(Quillfern::Bundles::EventAssetBundle::Build(
                          {{{"texts", "LocalizationFiles"}, Bytes(nlohmann::json{{"Files", files}}.dump())}})));
        Quillfern::QFR::QfrPackageWriter writer;
        writer.AddResource(
            "LiveOpsSequence",
            Bytes(
                R"({"Levels":[{"S":0,"D":1,"Id":"A"},{"S":0,"D":2,"Id":"B"}],"Rewards":[{"type":"hint","level":1,"value":2}]})"));
        LiveOps.SetPackageFile(Url("l"), Text(writer.Build(Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED).Value()));
    }

    std::shared_ptr<LiveOpsInitializationData> Data() {
        if (InitData) return InitData;
        return InitData = std::make_shared<LiveOpsInitializationData>(
                   Quillfern::Native::QuillAbController::Create(), Host, Store, Json,
                   std::make_shared<Quillfern::Localization::LocalizationListener>(nullptr), Collection, Host, Windows,
                   std::make_shared<Quillfern::Backend::HttpRequestProvider>(NetHost),
                   std::static_pointer_cast<Quillfern::Native::QuillUtils>(Utils),
                   Quillfern::Native::QuillAppController::Create(), [] {}, false);
    }
    // Frames and loopback answers until `done` holds.
    template <typename Done>
    void RunUntil(Done done) {
        ASSERT_TRUE(Engine::Testing::RunLoopbackFramesUntil(
            Client,
            [this] {
                NetHost->Tick(0.016f);
                Pump.Step();
            },
            done))
            << "no answer came over the loopback";
    }
    // Initialized, with event 7 current, Started and every package valid.
    std::shared_ptr<LiveOpsEvent> StartEvent() {
        Collection = std::make_shared<StoreProgressCollection>(Store);
        Controller = std::make_unique<LiveOpsController>(Settings);
        Controller->Initialize(Data(), std::nullopt);
        RunUntil([&] { return Controller->CurrentEvent() && Controller->CurrentEvent()->CanShowFullUi(); });
        return Controller->CurrentEvent();
    }
    // The same event again from a clean store, as after a new install (a
    // finished event is never offered twice).
    std::shared_ptr<LiveOpsEvent> RestartEvent() {
        Windows->CloseAll();
        Frames(2);
        Controller.reset();
        Store->DeleteAll();
        return StartEvent();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Pump.Step();
    }

    // A tap at the centre of `rect`.
    void Tap(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        const Engine::Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        for (const auto kind : {Engine::Input::InputEvent::Kind::MouseDown, Engine::Input::InputEvent::Kind::MouseUp}) {
            Engine::Input::InputEvent e;
            e.kind = kind;
            e.position = at;
            Engine::Input::Current().Inject(e);
            Pump.Step();
        }
    }
    // A horizontal drag of `dx` from the centre of `rect`, then the time a page move takes.
    void Drag(const Engine::UI::RectTransform& rect, float dx) {
        const auto c = rect.GetWorldCorners();
        const Engine::Vector2 from{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        using K = Engine::Input::InputEvent::Kind;
        for (const auto& [kind, x] : std::vector<std::pair<K, float>>{
                 {K::MouseDown, 0}, {K::MouseMove, dx / 3}, {K::MouseMove, dx}, {K::MouseUp, dx}}) {
            Engine::Input::InputEvent e;
            e.kind = kind;
            e.position = {from.x + x, from.y};
            Engine::Input::Current().Inject(e);
            Pump.Step();
        }
        Frames(30);
    }
    // The canvases drawn offscreen, kept as <temp>/hd_ui_screens/<name>.png.
    std::shared_ptr<Engine::Texture> Shot(const std::string& name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        std::string error;
        EXPECT_TRUE(shot && Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
        return shot;
    }

    // The analytics events of that name sent so far, parsed.
    std::vector<nlohmann::json> Analytics(const std::string& name) {
        Sdk->WaitIdle();
        std::vector<nlohmann::json> found;
        for (const auto& [event, json] : Events())
            if (event == name) found.push_back(nlohmann::json::parse(json));
        return found;
    }

    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
    static std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

    Engine::DateTime Now{2026, 12, 27, 18, 0, 0};
    std::shared_ptr<LiveOpsTestHost> Host = std::make_shared<LiveOpsTestHost>();
    std::shared_ptr<StoreProgressCollection> Collection;
    std::shared_ptr<Engine::GameObject> CanvasObject, EventSystemObject, WindowsRoot;
    std::shared_ptr<Quillfern::UI::WindowsManager> Windows;
    LiveOpsPopupsSceneSettings Popups;
    std::unique_ptr<LiveOpsController> Controller;
    std::shared_ptr<LiveOpsInitializationData> InitData;
    std::unique_ptr<Quillfern::Localization::LocalizationController> Language;
};

}  // namespace LiveOps::Testing
