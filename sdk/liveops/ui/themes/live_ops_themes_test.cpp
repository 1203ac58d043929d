/*
 * Tests theme lookups from saved bundle to answer: the fixture stores two packs, loads them into
 * an event and registers a provider over that event, and the tests read colours, sprites and flags
 * back through the theme manager's static calls. The remaining tests need no fixture. They feed
 * the settings parser good and damaged JSON, and check how layout entries are chosen by
 * orientation and device.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/core/event_parts/testing/live_ops_event_parts_testing.h"
#include "sdk/liveops/resources/resource_manager/testing/live_ops_downloads_fixture.h"
#include "sdk/liveops/ui/themes/live_ops_device_layout.h"
#include "sdk/liveops/ui/themes/live_ops_theme_provider.h"
#include "sdk/liveops/ui/themes/live_ops_theme_settings.h"
#include "sdk/services/themes/theme_settings.h"

namespace LiveOps {
namespace {

namespace Themes = Quillfern::Themes;
using Type = LiveOpsResourceType;

constexpr Themes::Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1}, Green{0, 1, 0, 1};

// The list order gives the indices the tests hand to SetTheme: 0 Light, 1 Dark, 2 Sepia.
std::shared_ptr<Themes::ThemesCatalog> Catalog() {
    auto catalog = std::make_shared<Themes::ThemesCatalog>();
    for (const char* name : {"Light", "Dark", "Sepia"}) {
        auto theme = std::make_shared<Themes::ThemeSettings>();
        theme->ThemeName = name;
        catalog->Themes.push_back(theme);
    }
    catalog->DefaultThemeIndex = 0;
    return catalog;
}

// An event whose resource pack (id 1) holds light and dark settings and
// whose banner pack (id 4) holds light settings only.
class LiveOpsThemeProviderTest : public Testing::LiveOpsDownloadsFixture {
protected:
    void SetUp() override {
        LiveOpsDownloadsFixture::SetUp();
        Make();
        // The empty deleter makes this a pointer that does not own: dropping the last copy leaves
        // the fixture's manager alive, and no copy may be used after the fixture has torn it down.
        Shared = std::shared_ptr<LiveOpsResourceManager>(Manager.get(), [](LiveOpsResourceManager*) {});
        // The first entry says "light" while the catalogue says "Light", so the red expected under
        // that theme also covers a name match that ignores case.
        Testing::SaveBundle(
            *Manager, Type::ResourcePack, 1,
            {{{"bundle", "LiveOpsBundleData"},
              R"({"_themeSettings":[{"ThemeName":"light","ThemePath":"ev_light"},
                                    {"ThemeName":"Dark","ThemePath":"ev_dark"}]})"},
             {{"ev_light", "ThemeStringKeysSetting"},
              R"({"SettingName":"Light","Colors":{"lo_popup_bg":"#FF0000"},"States":{"lo_in_banner_solid_color":true}})"},
             {{"ev_dark", "ThemeStringKeysSetting"}, R"({"SettingName":"Dark","Colors":{"lo_popup_bg":"#0000FF"}})"}});
        // `lo_popup_bg` is in both packs with different colours, so a result tells its source: red
        // is the event, green the banner.
        Testing::SaveBundle(
            *Manager, Type::Banner, 4,
            {{{"banner", "LiveOpsBannerData"}, R"({"_themeSettings":[{"ThemeName":"Light","ThemePath":"bn_light"}]})"},
             {{"bn_light", "ThemeStringKeysSetting"},
              R"({"SettingName":"Light","Colors":{"lo_popup_bg":"#00FF00","lo_counter_text":"#00FF00",
                                  "lo_in_gradient_top":"#FF0000","lo_in_gradient_bottom":"#0000FF"},
                                  "Sprites":{"lo_postcard_bg":{"Atlas":"a","Name":"card"}}})"}});
        LiveOpsEventConfig config;
        config.id = 7;
        config.resource_pack = Resource(1, "2026-12-01T07:00:00Z", "r");
        config.banner_pack = Resource(4, "2026-12-01T07:00:00Z", "b");
        auto data = std::make_shared<LiveOpsEventInitializationData>();
        data->ResourceManager = Shared;
        Event = std::make_unique<LiveOpsEvent>(config, LiveOpsEventProgress::GetStartProgress(config),
                                               std::vector<std::shared_ptr<ILiveOpsConditionChecker>>{}, data);
        // The bundles have to be saved before this point, since both loads read them back by id
        // and type.
        Event->BundleData = Shared->LoadResource<LiveOpsBundleData>(1, Type::ResourcePack);
        Event->BannerData = Shared->LoadResource<LiveOpsBannerData>(4, Type::Banner);
        ASSERT_TRUE(Event->BundleData && Event->BannerData);
        Provider = std::make_shared<LiveOpsThemeProvider>([this] { return Event.get(); }, Shared);
        Themes::ThemeManager::RegisterThemeProvider(Provider);
        Theme = std::make_unique<Themes::ThemeManager>();
        Theme->Init(Store, Catalog());
    }
    // Takes things down in reverse: the manager, then the provider, then the event the provider
    // reaches through a raw pointer. `Shared` goes before the base TearDown because it does not
    // keep the manager alive.
    void TearDown() override {
        Theme.reset();
        Themes::ThemeManager::UnregisterThemeProvider(Provider);
        Provider.reset();
        Event.reset();
        Shared.reset();
        LiveOpsDownloadsFixture::TearDown();
    }
    static std::optional<Themes::Color> Color(const std::string& key) {
        // Starts from half-transparent grey, so a miss passes only if the lookup itself overwrites
        // the colour with transparent black.
        Themes::Color color{0.5f, 0.5f, 0.5f, 0.5f};
        if (Themes::ThemeManager::GetColorStatic(key, color)) return color;
        EXPECT_EQ(color, Themes::TransparentBlack);
        return std::nullopt;
    }

    std::shared_ptr<LiveOpsResourceManager> Shared;
    std::unique_ptr<LiveOpsEvent> Event;
    std::shared_ptr<LiveOpsThemeProvider> Provider;
    std::unique_ptr<Themes::ThemeManager> Theme;
};

TEST_F(LiveOpsThemeProviderTest, EventSettingsComeFirstThenTheBannersAndTheyFollowTheTheme) {
    // The banner is added first on purpose: the event's colour must win whatever the order of the
    // two calls.
    Provider->AddBannerSettings();
    Provider->AddEventSettings();
    ASSERT_TRUE(Provider->HasBannerSettings());
    ASSERT_TRUE(Provider->HasEventSettings());
    EXPECT_EQ(Color("lo_popup_bg"), Red) << "the event's settings win";
    EXPECT_EQ(Color("lo_counter_text"), Green) << "a key only the banner has";
    Themes::SpritePtr sprite;
    float ppu = 0;
    // The event's settings hold no sprites, so this answer has to fall through to the banner's.
    EXPECT_TRUE(Themes::ThemeManager::GetSpriteExtendedStatic("lo_postcard_bg", sprite, ppu));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name, "card");
    bool solid = false;
    EXPECT_TRUE(Themes::ThemeManager::GetStateStatic("lo_in_banner_solid_color", solid));
    EXPECT_TRUE(solid);

    // The provider reloads for the new theme. The banner pack has no Dark entry, so its settings
    // go away, and `lo_counter_text`, which only it had, goes with them.
    Theme->SetTheme(1);  // Dark: the event has settings, the banner none
    EXPECT_EQ(Color("lo_popup_bg"), Blue);
    EXPECT_FALSE(Color("lo_counter_text"));
    EXPECT_FALSE(Provider->HasBannerSettings());

    Theme->SetTheme(2);  // Sepia: nobody has settings
    EXPECT_FALSE(Color("lo_popup_bg"));
    // `sprite` still holds the card from above, so this also shows that a miss clears it instead
    // of leaving the old one.
    EXPECT_FALSE(Themes::ThemeManager::GetSpriteExtendedStatic("lo_postcard_bg", sprite, ppu));
    EXPECT_FALSE(sprite);
    EXPECT_EQ(ppu, 1);

    Theme->SetTheme(0);  // nothing was loaded under Sepia, so nothing comes back
    EXPECT_FALSE(Color("lo_popup_bg"));
    // An explicit add loads settings for the current theme again. Only the banner is added, so its
    // green shows where the event's red won before.
    Provider->AddBannerSettings();
    EXPECT_EQ(Color("lo_popup_bg"), Green);
    Provider->UnloadCurrent();
    EXPECT_FALSE(Color("lo_counter_text"));
}

TEST_F(LiveOpsThemeProviderTest, TheBannerIsFlatUnderTheSolidFlagElseAGradientOfBothKeys) {
    Provider->AddBannerSettings();
    // Empty braces mean the default keys. Without event settings there is no solid flag, so the
    // gradient is on, running from the banner's red to its blue over a white image.
    auto look = ResolveBannerLook({});
    EXPECT_TRUE(look.GradientOn);
    EXPECT_EQ(look.ImageColor, (Themes::Color{1, 1, 1, 1}));
    EXPECT_EQ(look.Top, Red);
    EXPECT_EQ(look.Bottom, Blue);

    look = ResolveBannerLook({.Top = "lo_in_gradient_top", .Bottom = "missing"});
    EXPECT_TRUE(look.GradientOn);
    EXPECT_FALSE(look.Top) << "one key missing keeps the effect's colours";

    Provider->AddEventSettings();  // the light event settings set the solid flag, with no colour
    // The default solid key exists here only as a flag, not as a colour, so the look turns the
    // gradient off and leaves the image colour unset.
    look = ResolveBannerLook({});
    EXPECT_FALSE(look.GradientOn);
    EXPECT_FALSE(look.ImageColor);
    // Both packs have this colour key; the event's red is expected, not the banner's green.
    look = ResolveBannerLook({.SolidColor = "lo_popup_bg"});
    EXPECT_EQ(look.ImageColor, Red);
}

TEST(LiveOpsThemeSettingsTest, DamagedSettingsGiveNoAssetAndAReasonAndGoodOnesRead) {
    // One fault per text: empty input, an array as root, no name, a name that is no string,
    // colours that are no object, an unreadable colour, a sprite without its name, and a flag that
    // is no boolean.
    for (const char* text :
         {"", "[]", "{}", R"({"SettingName":1})", R"({"SettingName":"a","Colors":[]})",
          R"({"SettingName":"a","Colors":{"k":"red"}})", R"({"SettingName":"a","Sprites":{"k":{"Atlas":"x"}}})",
          R"({"SettingName":"a","States":{"k":"yes"}})"}) {
        SCOPED_TRACE(text);
        std::string error;
        const std::string s(text);
        EXPECT_FALSE(LiveOpsThemeSettingsAsset::FromBundleBytes({s.begin(), s.end()}, error));
        EXPECT_FALSE(error.empty());
    }
    // The reason is filled beforehand, so a parser that took a non-empty reason for its own
    // failure would return no asset here.
    std::string error = "a default reason the loader hands in";
    const std::string good = R"({"SettingName":"a","Colors":{"k":"#102030"},"States":{"s":false}})";
    const auto asset = LiveOpsThemeSettingsAsset::FromBundleBytes({good.begin(), good.end()}, error);
    ASSERT_TRUE(asset);
    Themes::Color color;
    EXPECT_TRUE(asset->Setting->GetColor("k", color));
}

TEST(LiveOpsDeviceLayoutTest, TheFirstMatchingEntryWinsAndNoMatchChangesNothing) {
    using O = QuillScreenOrientation;
    LiveOpsLayoutElementSetting a, b, c;
    a.minWidth = 1;
    b.minWidth = 2;
    c.minWidth = 3;
    // Portrait without the flag fits the first two entries and takes the first. Landscape without
    // it skips to the second, as Everything covers it. Portrait with the flag fits none, because
    // the only flagged entry is for Landscape.
    const std::vector<DeviceSetting> layouts = {
        {O::Portrait, false, a}, {O::Everything, false, b}, {O::Landscape, true, c}};
    EXPECT_EQ(SelectDeviceSetting(layouts, O::Portrait, false)->minWidth, 1);
    EXPECT_EQ(SelectDeviceSetting(layouts, O::Landscape, false)->minWidth, 2);
    EXPECT_EQ(SelectDeviceSetting(layouts, O::Landscape, true)->minWidth, 3);
    EXPECT_EQ(SelectDeviceSetting(layouts, O::Portrait, true), nullptr);

    using D = TypeOfMobileDevice;  // 5: Phone and PhoneX
    RectTransformSettings phones{static_cast<D>(5), O::Everything, {true, 100}, {}, {}, {true, -5}};
    RectTransformSettings second{D::Phone, O::Portrait, {true, 200}, {}, {}, {}};
    RectTransformSettings tablet{D::Tablet, O::Landscape, {}, {true, 50}, {}, {}};
    const std::vector<RectTransformSettings> rects = {phones, second, tablet};
    EXPECT_EQ(SelectRectSettings(rects, D::Phone, O::Portrait)->Width.Value, 100) << "two match: the first";
    EXPECT_EQ(SelectRectSettings(rects, D::Tablet, O::Portrait), nullptr);
    // Only values whose switch is on replace the current ones: width 10 becomes 100 and y 40
    // becomes -5, while height 20 and x 30 stay.
    const auto applied = ApplyRectSettings(*SelectRectSettings(rects, D::PhoneX, O::Landscape), {10, 20, 30, 40});
    EXPECT_EQ(applied.Width, 100);
    EXPECT_EQ(applied.Height, 20);
    EXPECT_EQ(applied.AnchoredX, 30);
    EXPECT_EQ(applied.AnchoredY, -5);
    EXPECT_EQ(OrientationOf(800, 600), O::Landscape);
    // A square counts as portrait.
    EXPECT_EQ(OrientationOf(600, 600), O::Portrait);
    // The safe area ends at 34 + 763 = 797, which leaves 844 - 797 = 47 above it.
    EXPECT_EQ(TopUnsafeHeight({0, 0, 390, 844}, {0, 34, 390, 763}), 47);
}

}  // namespace
}  // namespace LiveOps
