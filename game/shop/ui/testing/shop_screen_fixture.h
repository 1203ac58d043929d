/*
 * Builds a store world in a temporary folder, points a ShopServices at its parts and registers the
 * two window templates with a windows manager on a test canvas. Tests open a window and then drive
 * it with Frames and Tap, which move the store side and the screen along together. The services
 * hold raw pointers into objects the fixture owns, so setup goes from the store up to the windows
 * and teardown goes the other way. TestLanguage is the language source the manager is given.
 */
#pragma once
// The coin shop on a phone screen for tests: the app's store side over the
// shipped product file and packs (the stand-in native SDK answering billing),
// the starter-pack offer of the second won game, and a windows manager
// holding the shop's and the offer popup's templates.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/testing/ui_fixture.h"
#include "game/save/testing/recording_playback.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/store/testing/store_world.h"
#include "game/shop/ui/shop_screen.h"
#include "game/shop/ui/shop_screen_template.h"
#include "game/shop/ui/starter_pack_offer_popup.h"
#include "hd_source_dir.h"
#include "sdk/core/i_localization_listener.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Shop::Testing {

using Engine::UI::Testing::UiFixture;

// The current language as the windows see it; a test switches it and raises the change.
class TestLanguage final : public Quillfern::Core::ILocalizationListener {
public:
    std::string code = "EN";
    Quillfern::Core::Event<const std::string&> changed;
    Quillfern::Core::Event<const std::string&>& LocalizationChanged() override { return changed; }
    [[nodiscard]] std::string GetLanguageCode() const override { return code; }
    [[nodiscard]] std::string GetDefaultLanguageCode() const override { return "EN"; }
    [[nodiscard]] bool IsArabic() const override { return code == "AR"; }
    void Switch(const std::string& to) {
        // Set before the event is raised, so a listener that asks GetLanguageCode from its handler
        // gets the new code. The event goes out even when the language stays the same.
        code = to;
        changed.Raise(code);
    }
};

// The texts of a shipped language source, by key.
inline std::map<std::string, std::string> ShippedTexts(const std::string& file) {
    std::ifstream in(std::string(HD_SOURCE_DIR) + "/data/localization/sources/" + file + ".json");
    std::map<std::string, std::string> texts;
    // A missing file or broken JSON throws here, and a missing field throws below, so a test
    // cannot go on with an empty map by mistake.
    const auto source = nlohmann::json::parse(in);
    for (const auto& entry : source.at("LocalizationList")) {
        // If a key occurs twice, the later entry wins.
        texts[entry.at("Key").get<std::string>()] = entry.at("Value").get<std::string>();
    }
    return texts;
}

// The app's store side over the shipped product file and packs, and a
// phone screen (360 x 640 unless a device is given) whose windows manager
// holds the shop's template.
class ShopScreenTest : public ::testing::Test {
protected:
    explicit ShopScreenTest(const Engine::DeviceProfile* device = nullptr,
                            nlohmann::json billing = nlohmann::json::object()) {
        // The profile is set first, so all that is built below already sees the device's screen.
        if (device) Engine::Screen::SetProfile(*device);
        // The process id and the test name keep tests running in parallel processes out of each
        // other's files.
        folder =
            std::filesystem::temp_directory_path() / ("hd_shop_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything an earlier run left under the same name, so the store world starts
        // without old saves.
        std::filesystem::remove_all(folder);
        auto parsed = ParseShopSettings(Testing::ReadShippedConfig("shop_settings.json"), "shop_settings.json");
        shopSettings = parsed.Value();
        world = std::make_unique<StoreWorld>(folder, std::move(billing), 0, Testing::ReadShippedConfig("IAPs_GP.json"),
                                             shopSettings);
        // The clock passed in returns one constant, so whatever the controller times by it stands
        // still while a test steps frames.
        starter =
            std::make_unique<StarterPackController>(*world->store, *world->provider, world->store->StarterPacks(),
                                                    world->profile->Shop, [] { return std::int64_t{1'800'000'000}; });
        starter->OnLevelCompleted(2);
        services.Coins = world->coins.get();
        services.Store = world->store.get();
        services.Jokers = world->jokers.get();
        services.Hints = world->hints.get();
        services.Undos = world->undos.get();
        services.Analytics = &world->hub;
        services.StarterPack = starter.get();
        audio = std::make_unique<Core::Data::AudioManager>(world->profile->Settings, playback);
        services.Audio = audio.get();
        screen = std::make_unique<UiFixture>(device ? device->width : 360, device ? device->height : 640);
        auto root = UiFixture::MakeRect("Windows", *screen->canvasObject, {0, 0}, {0, 0});
        // Stretches the windows' root over the whole canvas, so it fits any device size.
        UiFixture::RectOf(*root).SetAnchors({0, 0}, {1, 1});
        manager = root->AddComponent<Quillfern::UI::WindowsManager>();
        shopTemplate = MakeShopScreenTemplate(shopSettings.Shop, &services);
        // Built after the services are filled, since the builder reads texts through them and the
        // popup keeps their address.
        popupTemplate = MakeStarterPackPopupTemplate(&services);
        settings->phone.ViewControllers = {shopTemplate->GetComponent<ShopScreen>(),
                                           popupTemplate->GetComponent<StarterPackOfferPopup>()};
        manager->Initialize({settings}, nullptr, &language);
    }
    ~ShopScreenTest() override {
        // Unload goes first, while the services still point at live objects: the offer popup calls
        // the store when it unsubscribes.
        manager->Unload();
        screen.reset();
        shopTemplate.reset();
        popupTemplate.reset();
        // The starter controller and the audio manager were built on parts of the world, so both
        // go before it.
        starter.reset();
        audio.reset();
        world.reset();
        std::filesystem::remove_all(folder);
    }

    ShopScreen& OpenShop(const std::string& placement) {
        auto* shop = manager->Open<ShopScreen, ShopScreenSettings>({[this] { ++closed; }, placement});
        // EXPECT is used because the ASSERT macros need a function that returns void.
        EXPECT_NE(shop, nullptr);
        Frames(2);
        return *shop;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The store is pumped before the screen steps, so its results are in place for the
            // frame that follows.
            world->Pump();
            screen->Step();
        }
    }
    // Taps the centre of a part on the 360 x 640 screen.
    void Tap(const Engine::GameObject& part) {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (80, 100) and
        // (280, 148) give (180, 124).
        const auto c = static_cast<const Engine::UI::RectTransform&>(part.GetTransform()).GetWorldCorners();
        screen->Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        world->Pump();
    }
    std::string Shown() const { return services.Coins->CoinsToStr(services.Coins->DisplayCoins()); }
    // The status-bar calls the stand-in heard, since the last clear.
    std::vector<std::string> StatusBarCalls() const {
        std::vector<std::string> out;
        // Matches by the end of the method name, so different status-bar calls are all listed,
        // repeats included.
        for (const auto& call : world->sdk->Recorder().Calls())
            if (call.ClassName == "com.quillfern.modules.engine.EnginePlugin" && call.Method.ends_with("StatusBar"))
                out.push_back(call.Method);
        return out;
    }

    std::filesystem::path folder;
    ShopSettings shopSettings;
    std::unique_ptr<StoreWorld> world;
    std::unique_ptr<StarterPackController> starter;
    // Declared before audio, which is built on it, so it is destroyed after it.
    Core::Data::Testing::RecordingPlayback playback;
    std::unique_ptr<Core::Data::AudioManager> audio;
    ShopServices services;
    std::unique_ptr<UiFixture> screen;
    std::shared_ptr<Quillfern::UI::UiSceneSettings> settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    std::shared_ptr<Engine::GameObject> shopTemplate, popupTemplate;
    TestLanguage language;
    std::shared_ptr<Quillfern::UI::WindowsManager> manager;
    int closed = 0;
};

}  // namespace Harrowdeck::Shop::Testing
