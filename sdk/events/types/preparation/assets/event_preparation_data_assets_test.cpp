/*
 * Covers reading, validation and path selection of the two data assets without a real bundle: JSON
 * literals are turned into bytes, or the fields are set directly. The tests keep the two kinds of
 * failure apart, bytes that make no asset at all and an asset that exists but lacks names. Error
 * texts are compared in full, so their order and commas are checked too.
 */
#include "sdk/events/types/preparation/assets/event_preparation_data_assets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillfern::Event::Preparation {
namespace {

// The braces pick the vector's iterator-range constructor, which copies the text character by
// character.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(EventPreparationDataAssetsTest, TheBannerDataListsEveryEmptyNameAndPicksItsTemplate) {
    std::string error;
    auto data = EventPreparationBannerData::FromBundleBytes(
        Bytes(R"({"BannerPhonePath":"phone","LocalizationTextFilesPath":"texts","SoundEngineSettingsPath":"sounds"})"),
        error);
    // Stops the test on null, since the lines below dereference data.
    ASSERT_TRUE(data) << error;
    EXPECT_FALSE(data->IsDataValid(error));
    // The JSON leaves out two names, but only the themes provider is reported, because the tablet
    // banner isn't required.
    EXPECT_EQ(error, "themes_provider_path_null_or_empty");
    data->ThemesProviderPath = "themes";
    // Reuses the error text of the failed check above, which shows that validation clears it
    // first.
    EXPECT_TRUE(data->IsDataValid(error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(data->GetBanner(true), "phone") << "no tablet template: the phone's";
    data->BannerTabletPath = "tablet";
    EXPECT_EQ(data->GetBanner(true), "tablet");
    EXPECT_EQ(data->GetBanner(false), "phone");

    // With nothing set, all four required names are listed in checking order, without a comma at
    // the end.
    EventPreparationBannerData empty;
    EXPECT_FALSE(empty.IsDataValid(error));
    EXPECT_EQ(error,
              "banner_phone_path_null_or_empty,localization_text_files_path_null_or_empty,themes_provider_path_null_"
              "or_empty,sound_engine_settings_path_null_or_empty");
}

TEST(EventPreparationDataAssetsTest, TheResourcesDataNeedsThePromoContentOfItsPopupKind) {
    EventPreparationData data;
    // Fills the eleven names that are needed for every kind and leaves both promo paths empty, so
    // the only possible problem is the promo path of the kind under test.
    for (auto* path : {&data.UiSceneSettingsPath, &data.TutorialsPath, &data.FinishContentWinPath,
                       &data.FinishContentLosePath, &data.FieldSettingsPath, &data.LocalizationTextFilesPath,
                       &data.ThemesProviderPath, &data.SoundEngineSettingsPath, &data.WinScreenWidgetBasePath,
                       &data.WinScreenWidgetContentPath, &data.WinScreenPromoWidgetScriptablePath}) {
        *path = "asset";
    }
    struct Case {
        EventPreparationPromoPopupType kind;
        const char* error;
        std::size_t paths;
    };
    using K = EventPreparationPromoPopupType;
    // Kinds with promo content give 12 paths although that path is still empty, as AssetPaths
    // doesn't filter.
    for (const Case c : {Case{K::None, "", 11}, Case{K::Default, "promo_content_path_null_or_empty", 12},
                         Case{K::DefaultWithCloseButton, "promo_content_path_null_or_empty", 12},
                         Case{K::WithGradient, "promo_with_gradient_content_path_null_or_empty", 12}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        data.PromoPopupType = c.kind;
        std::string error;
        // The result must be true exactly for the cases that expect no error text.
        EXPECT_EQ(data.IsDataValid(error), std::string(c.error).empty());
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(data.AssetPaths().size(), c.paths);
    }
}

TEST(EventPreparationDataAssetsTest, UnusableBytesGiveNoAssetAndAReason) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The first case is valid JSON but an array, the second doesn't parse; both give the same
    // reason. The others are objects with one bad value, and the reason names its key.
    for (const Case c : {Case{"[1]", "EventPreparationData is not a JSON object"},
                         Case{"{", "EventPreparationData is not a JSON object"},
                         Case{R"({"TutorialsPath":3})", "\"TutorialsPath\" is not a text"},
                         Case{R"({"PromoPopupType":7})", "\"PromoPopupType\" is not 0, 1, 2 or 3"},
                         Case{R"({"IsNewAnimations":"yes"})", "\"IsNewAnimations\" is not true or false"}}) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(EventPreparationData::FromBundleBytes(Bytes(c.json), error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // Most names are missing here, yet the asset is made: reading alone doesn't ask for them.
    const auto data = EventPreparationData::FromBundleBytes(
        Bytes(R"({"PromoPopupType":3,"NeedCustomActionSheet":true,"PromoWithGradientContentPath":"g"})"), error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->PromoPopupType, EventPreparationPromoPopupType::WithGradient);
    EXPECT_TRUE(data->NeedCustomActionSheet);
    EXPECT_EQ(data->PromoWithGradientContentPath, "g");
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
