#pragma once
// A rate prompt that may show, on a phone-sized screen whose windows manager
// has the prompt's four window templates, with the native SDK's stand-in
// recording its analytics: the record in memory, the store, the support desk
// and the windows adapter as stand-ins that note what they are asked.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/screen_template.h"
#include "engine/core/template_parts.h"
#include "engine/input/input.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "hd_source_dir.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/rateus/rate_us_data.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/themes_catalog_loader.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/rateus/rate_us_controller.h"
#include "sdk/ui/rateus/rate_us_templates.h"
#include "sdk/ui/rateus/rate_us_windows.h"
#include "sdk/ui/templates/window_components.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::RateUs::Testing {

using Engine::UI::Testing::UiFixture;
using Event = std::pair<std::string, std::string>;

// The prompt's record kept in memory, through its real encoding.
class MemoryStore final : public IRateUsDataStore {
public:
    // There is a stored record only after a Write has produced bytes; reading or changing Data
    // alone does not create one.
    bool IsExistsOnDisk() const override { return !_bytes.empty(); }
    RateUsData& Data() override {
        // The record is created on first use with default values, and later calls return the same
        // object, so changes made through the reference are kept.
        if (!_data) _data.emplace();
        return *_data;
    }
    bool Write() override {
        std::string error;
        // Encodes the current record over the earlier bytes. The result is passed on to the
        // caller, but the error text is dropped.
        return RateUsSerializerFacade::TrySerialize(Data(), _bytes, error);
    }

private:
    std::vector<std::uint8_t> _bytes;
    std::optional<RateUsData> _data;
};

// Answers with a zero time for the last crash and the last ANR, and only notes what is asked of
// it: the delay of each review dialog and the number of store page openings.
struct Device final : Interfaces::INativeRateUsProvider {
    std::vector<std::int32_t> reviewDialogs;
    int storePages = 0;
    Interfaces::TimeSpan GetLastAnrDateTime() override { return Interfaces::TimeSpan{0}; }
    Interfaces::TimeSpan GetLastCrashDateTime() override { return Interfaces::TimeSpan{0}; }
    void ShowRateDialog(std::int32_t delayMs) override { reviewDialogs.push_back(delayMs); }
    bool OpenAppInPlayStore() override {
        ++storePages;
        // Reports success, so the prompt goes on as if the store page had opened.
        return true;
    }
};

// The support desk's requests and tickets as the prompt sends them.
struct Desk final : Native::IQuillZendesk {
    std::vector<Native::ZendeskFields> requests;
    std::vector<std::pair<std::string, Native::ZendeskFields>> tickets;
    Core::InitializedEvent initialized;
    Core::Event<std::int32_t> count;
    Core::Event<> closed;
    // Counts as initialized from the start, so a test never has to call Initialize or wait for the
    // event.
    bool IsInitialized() const override { return true; }
    Core::InitializedEvent& Initialized() override { return initialized; }
    void Initialize() override {}
    std::int32_t MessagesCount() const override { return 0; }
    Core::Event<std::int32_t>& UpdateMessagesCount() override { return count; }
    Core::Event<>& ZendeskClosed() override { return closed; }
    void ShowUserTickets(std::int32_t) override {}
    void ShowHelpCenter(std::int32_t) override {}
    void SetCustomParameter(const std::string&, const std::string&) override {}
    void RequestUnreadMessagesCount() override {}
    void StartNewRequest(std::int32_t) override {}
    void StartNewRequestWithAdditionalKeys(std::int32_t theme, const Native::ZendeskFields& extra) override {
        EXPECT_EQ(theme, 0);
        requests.push_back(extra);
    }
    void SendTicketWithoutUI(std::int32_t theme, const std::optional<std::string>& description,
                             const Native::ZendeskFields& extra) override {
        EXPECT_EQ(theme, 0);
        // A missing description is stored as an empty string, so the list cannot tell the two
        // apart.
        tickets.emplace_back(description.value_or(""), extra);
    }
};

// Holds a borrowed pointer that is null until SetUp has built the manager. Controllers receive
// this adapter, not the manager itself.
struct FixedWindows final : IRateUsUiAdapter {
    UI::WindowsManager* windows = nullptr;
    UI::WindowsManager* WindowsManager() override { return windows; }
};

// A prompt that may show, on a 400 x 300 screen whose windows manager has
// the prompt's three window templates.
class RatePromptTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        // Comes first because the steps below use the base fixture's Folder, Settings and Sdk.
        NativeSdkFixture::SetUp();
        texts = Localization::Testing::PackagedLanguage("en");
        Native::WrapperContext::Reset();
        screen = std::make_unique<UiFixture>(400, 720);
        Engine::PreferenceStore::UseFile((Folder / "prefs.json").string());
        // Clears the preferences, so a record or theme stored earlier cannot affect the prompt.
        Engine::PreferenceStore().DeleteAll();
        // Waiting periods of zero days after a rating, a crash or an ANR let the prompt show at
        // once. These values must be in place before Install and Initialize.
        Settings.Config = {{"config_app_version", "1.0.0"},
                           {"rate_us_days_after_rate", 0},
                           {"rate_us_days_after_crash", 0},
                           {"rate_us_days_after_anr", 0}};
        Install("1.0.0");
        Config = Native::QuillConfig::Create("1.0.0");
        Config->Initialize();
        // The order matters: the announcement is queued by background work, so that work has to
        // finish before the queue is drained, or the drain could find nothing.
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();  // the config is announced there
        // The first impression is planned for one win, which is the number Make registers.
        Defaults.Impressions = {1};
        Defaults.Interval = 1;

        auto root = UiFixture::MakeRect("Windows", *screen->canvasObject, {0, 0}, {0, 0});
        // Anchors from corner to corner with a zero size make the windows' root fill the canvas,
        // whatever size it has.
        UiFixture::RectOf(*root).SetAnchors({0, 0}, {1, 1});
        manager = root->AddComponent<UI::WindowsManager>();
        settings->phone.Windows = {MakeRate(), MakeStars(), MakeFeedback(), MakeThanks()};
        // The manager is handed the settings after the templates have been added to them.
        manager->Initialize({settings}, nullptr, nullptr);
        Windows->windows = manager.get();
    }
    // The prompt in `mode`, initialized, one win counted: the first planned prompt shows.
    void Make(RateUsConfig::RateUsMode mode,
              RateUsConfig::RateUsNoButtonMode noButton = RateUsConfig::RateUsNoButtonMode::Default) {
        // The modes are written to Defaults first because the controller below is built from it;
        // changing Defaults afterwards would need another Make.
        Defaults.Mode = mode;
        Defaults.NoButtonMode = noButton;
        // A new record resets the win count, the impression index and the rated flag for the new
        // controller.
        Record = std::make_shared<MemoryStore>();
        controller = std::make_unique<RateUsController>(Defaults, Windows, Prefs, Config, DevicePtr, Support, Record,
                                                        LocalizationSetup);
        controller->Initialize();
        // Borrowed from the controller, so it is valid until the next Make or TearDown and must
        // not be kept in a test across either.
        Logic = controller->Controller();
        // Replaces the connection check, so the outcome does not depend on the machine's network.
        Logic->HasInternet = [] { return true; };
        Logic->RegisterEvent(RateEventType::Success);
    }
    // The screen position of a window part's centre.
    Engine::Vector2 At(UI::AbstractWindowView& view, const std::string& part) {
        auto* found = Engine::FindDescendant(view.GetTransform(), part);
        EXPECT_NE(found, nullptr) << part;
        // The expectation above records the failure but does not stop; an ASSERT cannot be used in
        // a function that returns a value.
        if (!found) return {};
        const auto c = static_cast<Engine::UI::RectTransform&>(*found).GetWorldCorners();
        // The midpoint of two opposite corners. Corners at (100, 40) and (180, 80) give (140, 60),
        // and a mirrored window gives the same result.
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void Tap(UI::AbstractWindowView& view, const std::string& part) {
        screen->Click(At(view, part));
        screen->Step();
    }
    [[nodiscard]] std::string TopId() const { return manager->GetTop() ? manager->GetTop()->ScreenId() : ""; }
    // Valid only once the star window has been opened, since the controller and its view are used
    // without a null check.
    RateUsFilteredWindowView& Stars() { return *manager->GetController<RateUsFilteredWindowController>()->View(); }
    void TearDown() override {
        // Windows are unloaded while the controller and the screen still exist, then the prompt,
        // the screen and the configuration go, and the base fixture comes after them.
        manager->Unload();
        controller.reset();
        Logic = nullptr;
        screen.reset();
        Config.reset();
        NativeSdkFixture::TearDown();
        Native::WrapperContext::Reset();
    }

    // A window view from its packaged template, kept inactive as a template is.
    template <typename V>
    std::shared_ptr<UI::AbstractWindowView> Template(const std::string& name) {
        // A static inside a template belongs to one instantiation, so this runs once for each view
        // type V, not once per process. It has to run before a template is instantiated, because
        // the components are looked up in the shared registry.
        static const bool registered = [] {
            UI::RegisterWindowComponents(Engine::Assets::ComponentRegistry::Shared());
            RegisterRateUsComponents(Engine::Assets::ComponentRegistry::Shared());
            return true;
        }();
        (void)registered;
        Engine::Assets::TemplateStore store(std::string(HD_SOURCE_DIR) + "/data/templates");
        auto made = store.InstantiateForScreen(name);
        EXPECT_TRUE(made.object) << made.error;
        // A template that cannot be built has already failed the test; the null return avoids
        // using the missing object.
        if (!made.object) return nullptr;
        made.object->SetActive(false);
        // Keeps the object alive for as long as the fixture, whatever the returned component
        // pointer owns.
        templates.push_back(made.object);
        return made.object->GetComponent<V>();
    }
    std::shared_ptr<UI::AbstractWindowView> MakeRate() { return Template<RateUsWindowView>("RateUs"); }
    std::shared_ptr<UI::AbstractWindowView> MakeStars() { return Template<RateUsFilteredWindowView>("RateUsFiltered"); }
    std::shared_ptr<UI::AbstractWindowView> MakeFeedback() { return Template<FeedbackWindowView>("RateUsFeedback"); }
    std::shared_ptr<UI::AbstractWindowView> MakeThanks() { return Template<ThanksWindowView>("RateUsThanks"); }
    // Sends the whole string as one text event. It reaches the field that has focus, so a test
    // taps the field first.
    void Type(const std::string& text) {
        Engine::Input::InputEvent e;
        e.kind = Engine::Input::InputEvent::Kind::Text;
        e.text = text;
        Engine::Input::Current().Inject(e);
        screen->Step();
    }
    // The prompt's events since the last call.
    std::vector<Event> ActionEvents() {
        std::vector<Event> out;
        // Taking the events empties the recorder, so events of other parts of the SDK are removed
        // too and cannot be read later. The rfind call with position 0 is a prefix test:
        // "rate_us_display" passes, a name with "rate_us" further in does not.
        for (auto& e : TakeEvents())
            if (e.first.rfind("rate_us", 0) == 0) out.push_back(e);
        return out;
    }

    RateUsConfig Defaults;
    std::shared_ptr<DataManagement::IDataProvider> Prefs =
        std::make_shared<DataManagement::PlayerPrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>());
    std::shared_ptr<Device> DevicePtr = std::make_shared<Device>();
    std::shared_ptr<Native::QuillConfig> Config;
    std::unique_ptr<Localization::LocalizationController> texts;
    // Language controllers that a test has replaced, kept because windows may still refer to them.
    std::vector<std::unique_ptr<Localization::LocalizationController>> earlierTexts;
    std::shared_ptr<Desk> Support = std::make_shared<Desk>();
    std::shared_ptr<FixedWindows> Windows = std::make_shared<FixedWindows>();
    // Not owned; TearDown sets it to null right after the controller is destroyed.
    RateUsLogicController* Logic = nullptr;
    std::unique_ptr<UiFixture> screen;
    std::shared_ptr<UI::UiSceneSettings> settings = std::make_shared<UI::UiSceneSettings>();
    std::vector<std::shared_ptr<Engine::GameObject>> templates;
    std::shared_ptr<UI::WindowsManager> manager;
    std::unique_ptr<RateUsController> controller;
    // What Make gives the prompt's localization (by default nothing to download: the app's texts serve).
    RateUsLocalizationFacade::Setup LocalizationSetup;
    std::shared_ptr<MemoryStore> Record;
};

}  // namespace Quillfern::RateUs::Testing
