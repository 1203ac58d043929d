/*
 * Lets a test play a reward flow from request to grant in real windows. SetUp registers a popup
 * template with the windows manager and creates the ads facade, the adapter and the flow; the test
 * must then call Init with its items before it asks for a reward. The flow opens and closes its
 * popup through the adapter, while Run and Press move frames and ad messages forward together.
 * TearDown takes things apart so that whatever is still in use goes last.
 */
#pragma once
// The reward popup on a test screen: the stand-in with instant ad answers,
// the ads facade, the reward flow over the packaged English texts and the
// packaged theme, and a windows manager the flow opens its popup in.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/preference_store.h"
#include "engine/ui/controls.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "hd_source_dir.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/popup/rewarded_popup_animation.h"
#include "sdk/ads/popup/rewarded_popup_vc.h"
#include "sdk/ads/rewarded/rewarded_manager.h"
#include "sdk/ads/testing/ads_fixture.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/localization/language_detector.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/packaged_settings.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/themes_catalog_loader.h"
#include "sdk/ui/testing/window_fixture.h"

namespace Quillfern::Ads::Testing {

// An offer with the picture, its counter and the description.
inline RewardedItem JokerOffer() {
    RewardedItem item;
    item.Key = "game_joker_popup";
    item.Placement = "game_joker_popup";
    // IsGraphicPopup adds the sprite part and WithDescription the text part, so the popup's
    // composite content holds both, the sprite first.
    item.IsGraphicPopup = true;
    item.WithCounter = true;
    item.WithDescription = true;
    item.DescriptionLocalizationKey = "second_chance_popup_caption";
    item.TitleKey = "second_chance_popup_title";
    item.ButtonOkKey = "no_more_moves_joker_button";
    item.ButtonCancelKey = "noads_cancel_button";
    return item;
}

// A key that goes straight to the video; two failed tries earn it.
inline RewardedItem HintDirect() {
    RewardedItem item;
    item.Key = "game_hint";
    item.Placement = "game_hint";
    item.ShowPopup = false;
    // When no video is ready the popup opens with one try already counted, so one countdown that
    // runs out makes 2 and grants. The caller then hears a count of 2, from CountRewards.
    item.FreeAfter = 2;
    item.CountRewards = 2;
    item.ButtonOkKey = "no_more_moves_joker_button";
    return item;
}

// Opens the flow's popup in a windows manager, as a host app does.
class WindowsUiAdapter final : public IRewardedUiAdapter {
public:
    // Keeps only a reference, so the windows manager has to outlive any call made through the
    // adapter.
    explicit WindowsUiAdapter(UI::WindowsManager& manager) : _manager(manager) {}
    void OpenPopup(const RewardedPopupVcSettings& settings) override {
        _manager.Open<RewardedPopupVc, RewardedPopupVcSettings>(settings, true);
    }
    void PopupClose() override { _manager.Close<RewardedPopupVc>(true); }
    void PopupBack() override { _manager.Back(); }
    void PopupCrossClick() override {}
    Engine::UI::RectTransform* GetMaskTarget() override {
        // The windows manager's own rect serves as mask target, so the result is never null.
        return static_cast<Engine::UI::RectTransform*>(&_manager.GetTransform());
    }

private:
    UI::WindowsManager& _manager;
};

// Loads texts and theme from the source tree, and the binary text files from the build tree, so
// both directories have to be in place when a test runs.
struct PackagedLook {
    std::unique_ptr<Localization::LocalizationController> Texts;
    std::unique_ptr<Themes::ThemeManager> Theme;

    PackagedLook() {
        namespace fs = std::filesystem;
        const fs::path data = fs::path(HD_SOURCE_DIR) / "data";
        const auto dir = data / "localization";
        auto files = Localization::PackagedSettings::LoadLocalizationFiles(
            dir / "files.json", fs::path(HD_BUILD_DIR) / "data/localization/Binary");
        auto culture = Localization::PackagedSettings::LoadCultureInfoConfig(dir / "culture.json");
        auto fonts = Localization::PackagedSettings::LoadFontSettings(dir / "fonts.json", dir / "fonts",
                                                                      &Localization::PackagedSettings::FindSystemFont);
        // Fixes the device language to English whatever the machine uses; a test that pins an
        // English wording depends on it.
        auto detector = std::make_shared<Localization::LanguageDetector>(
            Localization::LanguageOption::DeviceLanguages(std::string("en")));
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            detector, files, culture, std::make_shared<Localization::LocalizationSettingsChecker>(files, fonts));
        // The provider is initialized before the controller built on it.
        provider->Initialize();
        Texts = std::make_unique<Localization::LocalizationController>(provider);
        Texts->Initialize();
        std::string error;
        auto catalog = Themes::ThemesCatalogLoader::Load(data / "themes/catalog.json", error);
        Theme = std::make_unique<Themes::ThemeManager>();
        Theme->Init(std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>()),
                    catalog);
    }
};

class PopupFixture : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        RewardedManagerContext::Reset();
        // Clears what earlier tests stored, and does so before PackagedLook gives the theme
        // manager a provider backed by preferences.
        Engine::PreferenceStore().DeleteAll();
        Install();
        screen = std::make_unique<UI::Testing::WindowScreen>(375, 667);
        look = std::make_unique<PackagedLook>();
        auto object = Engine::UI::RectTransform::Create("RewardedPopup");
        // This object is only the template that popups are opened from, so it is kept inactive.
        object->SetActive(false);
        // The popup looks for its animation on its own object, so both components go on the same
        // one.
        object->AddComponent<RewardedPopupAnimation>();
        auto popup = object->AddComponent<RewardedPopupVc>();
        popup->isOneOff = true;
        screen->settings->phone.ViewControllers.push_back(popup);
        screen->templates.push_back(object);
        ads = AdsManager::Create();
        ads->Initialize();
        // Delivers what Initialize has set off before rewarded videos are switched on.
        Pump();
        ads->SetIsRewardedEnable(true);
        adapter = std::make_shared<WindowsUiAdapter>(*screen->manager);
        manager = std::make_shared<RewardedManager>();
    }
    void TearDown() override {
        // The order matters. The flow was given plain pointers to the texts and an adapter that
        // refers to the screen's windows manager, and a popup still open holds a share of the
        // flow. So the flow goes first, then the screen with its popups, then the texts and theme.
        manager.reset();
        screen.reset();
        look.reset();
        RewardedManagerContext::Reset();
        AdsFixture::TearDown();
    }
    // Passes plain pointers, which this fixture keeps valid. The popup tests count down from the
    // 7: after 3 seconds they expect 4.
    void Init(std::vector<RewardedItem> items, Native::IConfigController* config = nullptr) {
        manager->Init({ads.get(), config, adapter, look->Texts.get()}, RewardedManagerSettings(7, std::move(items)));
    }
    // Frames of `seconds` at 60 per second, delivering the stand-in's messages on the way.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.2 seconds gives 12 frames, 0.6 gives 36.
        // Messages are delivered after each step, so an answer set off in one frame is in place
        // before the next.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            screen->Step();
            Pump();
        }
    }
    // Null when no window is open and also when the top one is something else.
    [[nodiscard]] RewardedPopupVc* Popup() const {
        auto* top = screen->manager->GetTop();
        return top ? dynamic_cast<RewardedPopupVc*>(top) : nullptr;
    }
    // Clicks the middle of the button, halfway between two opposite corners: (20, 100) and (220,
    // 140) give (120, 120). The closing Pump delivers ad answers at once; a test that wants them
    // to wait has to click through the screen. A failed assertion leaves this helper only, not the
    // test that called it.
    void Press(Engine::UI::Button* button) {
        ASSERT_NE(button, nullptr);
        const auto c = static_cast<Engine::UI::RectTransform&>(button->GetTransform()).GetWorldCorners();
        screen->Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        Pump();
    }
    void Shoot(const std::string& name) {
        // The same size as the screen made in SetUp; change both together.
        auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
    }

    std::unique_ptr<UI::Testing::WindowScreen> screen;
    std::unique_ptr<PackagedLook> look;
    std::shared_ptr<AdsManager> ads;
    std::shared_ptr<WindowsUiAdapter> adapter;
    std::shared_ptr<RewardedManager> manager;
};

}  // namespace Quillfern::Ads::Testing
