/*
 * Builds an event's package contents in memory and runs the events controller against them, with
 * stepped frames and injected input. The free functions produce JSON, file bytes and PNG pictures,
 * and ResourcesAssets gathers them into one list of named, typed assets. Begin packs that list
 * into the event and passes it to BeginWith, which loads the language, builds the screen, serves
 * the event and starts the controller. The windows manager is initialized last, because one of its
 * scene settings comes from the running controller. Tests then drive the result with taps and
 * frames, and TearDown unloads the manager before the base fixture is torn down.
 */
#pragma once
// Test fixture: a preparation event from the stand-in server whose Resources
// package carries the event screen's assets (the screen template of
// data/templates/events/preparation, the field settings with a painted
// background, tablet sides, a two-page tutorial, the win finish content, the
// event's texts, and the served event's theme and sounds), the framework's
// real events controller, and a screen of a device profile whose windows
// manager the game's UI adapter hands out.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/platform/device_profile.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/core/ui/events_ui_templates.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/core/ui/testing/game_ui.h"
#include "sdk/events/types/preparation/controller/testing/preparation_framework_fixture.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_contents_registry.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_controller.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_registry.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Event::Preparation::Testing {

// The game's side of the UI: its windows manager, and the screens it was asked for.
using ScreenGameUi = Events::Core::Testing::ScreensGameUi;

using ResourcesBundle = std::vector<std::pair<Bundles::EventAssetBundle::Asset, std::vector<std::uint8_t>>>;

// Copies the text byte for byte, with no terminator added, so UTF-8 texts and embedded zeros reach
// the package unchanged.
inline std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// A path that can't be opened gives an empty string and no error. A mistyped template name
// therefore shows up later, as an asset without content, and not here.
inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// A width x height picture: a night sky brightening downwards, snow on its lowest third (rows run top down).
inline std::vector<std::uint8_t> ScenePng(int width, int height, Engine::Color32 sky, Engine::Color32 snow) {
    // Both the sky and the snow are painted in one pass over the pixels. The result is the encoded
    // PNG, ready to be stored as an asset's bytes.
    auto texture = Engine::Texture::Create(width, height, "scene");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // t runs from 0 on the top row to just under 1 on the bottom one, so the factors below
            // stay under 1 and the casts to a byte can't overflow. With a red of 70 and a height
            // of 320, row 0 gets 35 and row 212, the last one of sky, gets 58 (70 * 0.83125, cut
            // off).
            const float t = static_cast<float>(y) / static_cast<float>(height);
            // Starting from a copy of the sky keeps its alpha, as only the three colour channels
            // are scaled.
            Engine::Color32 c = sky;
            c.r = static_cast<std::uint8_t>(sky.r * (0.5f + t / 2));
            c.g = static_cast<std::uint8_t>(sky.g * (0.5f + t / 2));
            c.b = static_cast<std::uint8_t>(sky.b * (0.6f + t * 0.4f));
            // The border is worked out in integers: a height of 320 gives 640 / 3 = 213, so rows
            // 213 to 319 are snow; a height of 60 gives row 40.
            texture->SetPixel(x, y, y >= height * 2 / 3 ? snow : c);
        }
    }
    return texture->EncodePng();
}

// The event's texts as its Resources package carries them.
inline std::string LocalizationFilesJson() {
    // Turns key and text pairs into an array of Key/Value objects. It starts as an explicit array
    // so that an empty list would still be written as [] and not as null.
    const auto list = [](const std::vector<std::pair<std::string, std::string>>& values) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& [key, value] : values) out.push_back({{"Key", key}, {"Value", value}});
        return out;
    };
    nlohmann::json files = nlohmann::json::array();
    // The keys must be the same in each language's file, since the tutorial template refers to its
    // texts by key. A key added here needs its counterpart in the Arabic file below.
    files.push_back({{"LanguageCode", "en"},
                     {"IsArabic", false},
                     {"IsDefault", true},
                     {"Texts",
                      {{"LocalizationList", list({{"um_holiday_title", "Winter Lights"},
                                                  {"um_holiday_tutorial_page_1", "Win levels to decorate the square."},
                                                  {"um_holiday_tutorial_page_2", "Every reward lights up more."}})}}}});
    files.push_back({{"LanguageCode", "ar"},
                     {"IsArabic", true},
                     {"IsDefault", false},
                     {"Texts",
                      {{"LocalizationList", list({{"um_holiday_title", "أضواء الشتاء"},
                                                  {"um_holiday_tutorial_page_1", "اربح المستويات لتزيين الساحة."},
                                                  {"um_holiday_tutorial_page_2", "كل مكافأة تضيء المزيد."}})}}}});
    return nlohmann::json{{"UseHindu", false}, {"Files", files}}.dump();
}

inline std::string TutorialTemplateJson() {
    nlohmann::json pages = nlohmann::json::array();
    // Counting starts at 1 because the number becomes part of the localization key: i = 1 gives
    // "um_holiday_tutorial_page_1". A third page would need a matching text in
    // LocalizationFilesJson for both languages.
    for (int i = 1; i <= 2; ++i) {
        // The extra braces around components and children matter: a bare list of key and value
        // pairs becomes a JSON object, and one more pair of braces makes it an array holding that
        // object.
        pages.push_back({{"name", "Page" + std::to_string(i)},
                         {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                         {"components",
                          {{{"type", "EventPreparationTutorialSliderPage"},
                            {"localizationKey", "um_holiday_tutorial_page_" + std::to_string(i)}}}},
                         {"children",
                          {{{"name", "Description"},
                            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-40, 0}}}},
                            {"components",
                             {{{"type", "Text"}, {"color", "#3A2E26FF"}, {"fontSize", 18}, {"wrap", true}},
                              {{"type", "UiRichText"}}}}}}}});
    }
    return nlohmann::json{{"root",
                           {{"name", "PreparationTutorial"},
                            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                            {"children", pages}}}}
        .dump();
}

// The field: the background and the one item the levels package's balance names ("tree").
inline std::string FieldJson(const std::string& itemId = "tree") {
    // The id is spliced in between two raw strings without escaping, so it must not contain quotes
    // or backslashes. The names field_background and item_tree refer to pictures that
    // ResourcesAssets packs, and the landscape size equals that background's 240 x 320 pixels.
    return R"({"_background":"field_background","_landscapeSize":[240,320],"_items":{"_items":[{"_id":")" + itemId +
           R"(","_sprite":"item_tree","_position":[100,40],"_sortingIndex":1}]}})";
}

// The Resources package's assets; `skip` leaves one out, `extra` adds pictures, `isNewAnimations` picks the reveal's
// look, `dataFields` adds to or replaces fields of the resources data.
inline ResourcesBundle ResourcesAssets(const std::string& fieldJson = FieldJson(), const std::string& skip = "",
                                       bool isNewAnimations = true, ResourcesBundle extra = {},
                                       const nlohmann::json& dataFields = nlohmann::json::object()) {
    const std::string templates = std::string(HD_SOURCE_DIR) + "/data/templates/events/preparation/";
    // The served event's theme and sounds.
    const std::string fixture = std::string(HD_SOURCE_DIR) + "/devserver/fixtures/events/preparation/src/resources/";
    // The paths are asset names, not file paths: each must equal the name of an entry in the list
    // below, so renaming an asset means changing both places.
    const nlohmann::json fields = {{"UiSceneSettingsPath", "PreparationScreen"},
                                   {"TutorialsPath", "PreparationTutorial"},
                                   {"FinishContentWinPath", "PreparationFinishWinContent"},
                                   {"FinishContentLosePath", "PreparationFinishLoseContent"},
                                   {"FieldSettingsPath", "PreparationField"},
                                   {"LocalizationTextFilesPath", "EventPreparation_LocalizationFiles"},
                                   {"ThemesProviderPath", "EventPreparation_ThemesProvider"},
                                   {"SoundEngineSettingsPath", "EventPreparation_SoundEngineSettingsScriptable"},
                                   {"WinScreenWidgetBasePath", "PreparationWidgetCard"},
                                   {"WinScreenWidgetContentPath", "PreparationWidgetContent"},
                                   {"WinScreenPromoWidgetScriptablePath", "PreparationPromoWidget"},
                                   {"IsNewAnimations", isNewAnimations}};
    nlohmann::json data = fields;
    // update replaces a field that exists and adds one that doesn't, without merging nested
    // objects. It throws if dataFields is not a JSON object, which is why the default is an empty
    // object and not null.
    data.update(dataFields);
    ResourcesBundle all = {
        {{"EventPreparationData", "EventPreparationData"}, BytesOf(data.dump())},
        {{"PreparationScreen", "Template"}, BytesOf(FileText(templates + "PreparationScreen.json"))},
        {{"PreparationTutorial", "Template"}, BytesOf(TutorialTemplateJson())},
        {{"PreparationFinishWinContent", "Template"},
         BytesOf(FileText(templates + "PreparationFinishWinContent.json"))},
        {{"PreparationFinishLoseContent", "Template"},
         BytesOf(FileText(templates + "PreparationFinishLoseContent.json"))},
        {{"PreparationField", "EventPreparationFieldSettings"}, BytesOf(fieldJson)},
        {{"EventPreparationFieldTabletSettings", "EventPreparationFieldTabletSettings"},
         BytesOf(R"({"_leftSide":"side_left","_rightSide":"side_right"})")},
        {{"EventPreparation_LocalizationFiles", "LocalizationFiles"}, BytesOf(LocalizationFilesJson())},
        {{"EventPreparation_ThemesProvider", "ThemesProvider"},
         BytesOf(FileText(fixture + "EventPreparation_ThemesProvider.json"))},
        {{"EventPreparation_SoundEngineSettingsScriptable", "SoundSettings"},
         BytesOf(FileText(fixture + "EventPreparation_SoundEngineSettingsScriptable.json"))},
        {{"PreparationWidgetCard", "Template"}, BytesOf(FileText(templates + "PreparationWidgetCard.json"))},
        {{"PreparationWidgetContent", "Template"}, BytesOf(FileText(templates + "PreparationWidgetContent.json"))},
        {{"PreparationPromoWidget", "EventPreparationPromoWidgetScriptable"},
         BytesOf(R"({"Sprite":"item_tree","TitleColor":[1,0.9,0.6,1]})")},
        {{"field_background", "Bytes"}, ScenePng(240, 320, {70, 110, 200, 255}, {236, 242, 248, 255})},
        {{"side_left", "Bytes"}, ScenePng(60, 320, {40, 70, 140, 255}, {200, 210, 220, 255})},
        {{"side_right", "Bytes"}, ScenePng(60, 320, {40, 70, 140, 255}, {200, 210, 220, 255})},
        {{"item_tree", "Bytes"}, ScenePng(40, 60, {40, 140, 70, 255}, {120, 80, 50, 255})},
    };
    // Extras are appended, not merged: one with the name of a built-in asset leaves both in the
    // list. `extra` was taken by value, so moving out of it leaves the caller's bundle untouched.
    for (auto& asset : extra) all.push_back(std::move(asset));
    ResourcesBundle kept;
    for (auto& asset : all) {
        // Only the name is compared, not the type, and extras are filtered too, so `skip` can't be
        // used to swap a built-in asset for an extra of the same name. The resources data keep
        // naming the skipped asset, which lets a test see how a path without an asset is handled.
        if (asset.first.Name != skip) kept.push_back(std::move(asset));
    }
    return kept;
}

// Base for tests that need the event's windows on a screen. SetUp only registers components and
// the UI adapter; a test has to call Begin or BeginWith before it uses the manager, the canvas or
// the taps.
class PreparationScreenTest : public PreparationEventsFrameworkTest {
protected:
    static constexpr std::uint32_t Id = 7;

    // The base runs first because it prepares the Bundle that receives the adapter. `game` is
    // shared with it here while its manager is still to come: Screen(profile) fills that in later
    // through the same object.
    void SetUp() override {
        PreparationEventsFrameworkTest::SetUp();
        RegisterPreparationScreen();
        RegisterPreparationContentComponents(Engine::Assets::ComponentRegistry::Shared());
        Events::Core::RegisterEventsUiComponents(Engine::Assets::ComponentRegistry::Shared());
        Bundle->AdapterUi = game;
    }
    void TearDown() override {
        // A test that failed early may have no manager, or one that was never initialized, hence
        // both checks. Unloading has to come before the base's TearDown, because the manager was
        // given a scene pointer that doesn't keep the controller's asset alive.
        if (manager && manager->IsInitialized()) manager->Unload();
        manager.reset();
        windowsRoot.reset();
        canvas.reset();
        eventSystem.reset();
        PreparationEventsFrameworkTest::TearDown();
        SubControllerUi::SetScreenWindows(nullptr);
        language.reset();
        // Input and screen state are process-wide, so whatever is left here would carry over into
        // the next test.
        Engine::Input::Current().Clear();
        Quillfern::Core::ScreenUtils::Reset();
    }

    // The event served with `resources` as its Resources package (and `levels` as its Levels package when given),
    // playing, on a screen of `profile`.
    void Begin(const char* profile = "phone-portrait", const std::string& code = "en",
               const ResourcesBundle& resources = ResourcesAssets(), const std::string& levels = "") {
        auto event = Configured(Id, 3 * 86400);
        // Package 2 holds the levels and package 1 the resources. Without `levels`, the package
        // that Configured supplied stays in place.
        if (!levels.empty()) event.Packages[2].Bytes = levels;
        const auto bytes = Bundles::EventAssetBundle::Build(resources);
        // Built from a range, not from a C string, so zero bytes inside the bundle don't cut it
        // short.
        event.Packages[1].Bytes = std::string(bytes.begin(), bytes.end());
        BeginWith(event, profile, code);
    }
    // The event served as given, playing, on a screen of `profile`.
    void BeginWith(const Harrowdeck::DevServer::EventServiceEvent& event, const char* profile = "phone-portrait",
                   const std::string& code = "en") {
        // Language and screen are set up before the event is served and the controller starts, so
        // the adapter already has its windows manager by then. The assertions below return from
        // this function only; a caller should wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
        // well.
        language = Localization::Testing::PackagedLanguage(code);
        Screen(profile);
        Service.SetEvents({event});
        Start();
        // Starting doesn't make the event playable at once; frames are pumped until it is, and a
        // timeout ends the setup here.
        ASSERT_TRUE(PumpUntil([this] { return Playing(Id); }));
        auto* core = dynamic_cast<Events::Core::SubControllerUi*>(Controller->Ui());
        ASSERT_TRUE(core);
        // The framework's scene asset answers the manager; it lives as long as the controller.
        std::shared_ptr<UI::UiSceneSettingsBase> scene(std::shared_ptr<void>{}, core->SceneSettings());
        popups = Events::Core::MakeCommonPopupsSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/events");
        ASSERT_EQ(popups.Error, "");
        manager->Initialize({scene, popups.Settings}, nullptr, nullptr);
        Frames(1);
    }
    void Screen(const char* profile) {
        // `profile` must be a name that FindDeviceProfile knows, as the result is used directly.
        const auto* device = Engine::FindDeviceProfile(profile);
        Engine::Screen::SetProfile(*device);
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
        // Kept for Shot, which captures at the device's size.
        width = device->width;
        height = device->height;
        Engine::Input::Current().Clear();
        Engine::Input::AttachFrames(Pump.GetWorld());
        eventSystem = Engine::GameObject::Create("EventSystem");
        eventSystem->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::UI::RectTransform::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<Engine::UI::GraphicRaycaster>();
        UI::Templates::Rect(UI::Templates::Shelf())
            .SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
        windowsRoot = Engine::UI::RectTransform::Create("Windows", &canvas->GetTransform());
        UI::Templates::Rect(*windowsRoot).SetAnchors({0, 0}, {1, 1});
        UI::Templates::Rect(*windowsRoot).SetSizeDelta({0, 0});
        windowsRoot->AddComponent<UI::DefaultBackButtonListener>();
        manager = windowsRoot->AddComponent<UI::WindowsManager>();
        // A plain pointer that owns nothing; the fixture's own `manager` member keeps the
        // component alive while the game side uses it.
        game->manager = manager.get();
    }
    void Frames(int n) {
        // Time moves only through these steps of a sixtieth of a second, so Settle's 40 frames
        // amount to about 0.67 seconds of animation, however fast the machine is.
        for (int i = 0; i < n; ++i) Pump.Step(1.0 / 60);
    }
    // Frames enough for the longest show or hide animation to end.
    void Settle() { Frames(40); }
    void Tap(const Engine::UI::RectTransform& rect) { Engine::UI::Testing::TapCentre(Pump, rect); }
    void BackKey() { Engine::UI::Testing::PressBack(Pump); }
    bool Shot(const std::string& name) const {
        auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
        std::string error;
        // A failed capture and a failed save both come back as false, and the error text is
        // dropped.
        return shot && Engine::UI::Testing::SaveScreenshot(*shot, name, error);
    }
    [[nodiscard]] std::string TopId() const {
        auto* top = manager->GetTop();
        // The null check lets a test ask for the id after the last window has closed.
        return top ? top->ScreenId() : "";
    }
    [[nodiscard]] EventPreparationScreenController* Screen() const {
        return manager->GetController<EventPreparationScreenController>();
    }
    // Null while the manager has no controller for the event screen, so a test should check it
    // before use.
    [[nodiscard]] EventPreparationScreenView* View() const { return Screen() ? Screen()->LiveView() : nullptr; }
    std::shared_ptr<EventsDataController> CommonData() { return EventsDataController::GetOrCreateController(*Storage); }
    // The lo_screen_action lines of the screen so far.
    std::vector<std::string> Actions() {
        // Waits for the SDK's pending work first, as lines still under way would otherwise be
        // missing from the result.
        Sdk->WaitIdle();
        return Sent("lo_screen_action");
    }

    std::shared_ptr<ScreenGameUi> game = std::make_shared<ScreenGameUi>();
    std::unique_ptr<Localization::LocalizationController> language;
    std::shared_ptr<Engine::GameObject> canvas, eventSystem, windowsRoot;
    std::shared_ptr<UI::WindowsManager> manager;
    Events::Core::CommonPopupsSceneSettings popups;
    int width = 0, height = 0;
};

}  // namespace Quillfern::Event::Preparation::Testing
