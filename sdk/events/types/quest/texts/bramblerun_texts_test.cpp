// The quest's texts from a real localization package through the
// framework's localization and the app's language service: the fixed keys,
// the masks, the counter, and removing an event's texts.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/packages/asset_bundle_reader.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/packages/testing/packages_fixture.h"
#include "sdk/events/types/quest/texts/sub_controller_localization.h"
#include "sdk/events/types/quest/texts/sub_controller_sounds.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the characters alone, without a terminating zero.
Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The empty pause title and the lack of any welcome popup key are deliberate: the table below
// checks that both come back as no text.
const char* FullTexts = R"({"Files":[{"LanguageCode":"en,en_us","IsDefault":true,"Texts":{"LocalizationList":[
  {"Key":"um_bramble_title","Value":"Bramble Run"},{"Key":"um_bramble_me","Value":"You"},
  {"Key":"um_bramble_continue","Value":"Next"},{"Key":"um_bramble_ok","Value":"OK"},
  {"Key":"um_bramble_finish_win_title","Value":"You made it!"},
  {"Key":"um_bramble_progress_mask","Value":"{0} of {1}"},
  {"Key":"um_bramble_counter_mask","Value":"{0}{1}{2}"},{"Key":"um_bramble_counter_k","Value":"K"},
  {"Key":"um_bramble_counter_m","Value":"M"},{"Key":"um_bramble_widget_pause_title","Value":""}]}}]})";
// The banner key exists only here, so finding it proves that this second part was added and is
// searched too.
const char* BannerTexts = R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[
  {"Key":"um_bramble_banner","Value":"Race now"}]}}]})";

// Puts a real bundle on disk and reads it back through the package code, so the tests cover the
// path from stored bytes to finished text. The numbers 3 and 40 in SetUp and Files must match, as
// they name the same package.
class BramblerunTextsTest : public Core::Testing::PackagesFixture {
protected:
    static constexpr std::uint32_t Event = 7;

    void SetUp() override {
        PackagesFixture::SetUp();
        Packages = std::make_unique<Core::SubControllers::SubControllerPackages>(Reports, nullptr);
        // One bundle carries both assets, each found later by its own name. It is written before
        // any test asks for it.
        Write(Core::PackagesUtils::GetPackagePathSaveFull(3, 40),
              Core::EventAssetBundle::Build(
                  {{{"BramblerunLocalizationFiles_Full.asset", "LocalizationFiles"}, ToBytes(FullTexts)},
                   {{"Banner", "LocalizationFiles"}, ToBytes(BannerTexts)}}));
        Language = UI::Testing::MakeLanguage("en");
        // The core localization is initialized before the quest's part receives a pointer to it;
        // without that pointer the quest's part refuses to add texts and answers none.
        CoreTexts.Initialize();
        Texts.Initialize(&CoreTexts);
    }
    std::shared_ptr<Localization::ILocalizationFiles> Files(const std::string& name) {
        const auto asset = Packages->GetBundleResource<Localization::EventLocalizationFiles>(3, 40, Event, name);
        // A missing asset gives null instead of failing here; the ASSERTs on adding the texts are
        // what then stop the test.
        return asset ? asset->Files : nullptr;
    }

    std::unique_ptr<Core::SubControllers::SubControllerPackages> Packages;
    std::unique_ptr<Localization::LocalizationController> Language;
    Core::SubControllerLocalization CoreTexts;
    SubControllerLocalization Texts;
};

TEST_F(BramblerunTextsTest, TheEventsTextsAnswerTheQuestsKeysAndNothingElse) {
    // Both parts must be in place before the table is built, because its rows call the lookups
    // straight away.
    ASSERT_TRUE(Texts.AddEventLocalizationFull(Event, Files("BramblerunLocalizationFiles_Full.asset")));
    ASSERT_TRUE(Texts.AddEventLocalizationBanner(Event, Files("Banner")));

    // Both fields are optional, so one table can hold expected texts and expected absences.
    struct Case {
        const char* name;
        std::optional<std::string> got, want;
    };
    const auto reward = Texts.GetRewardPopupTranslations(Event);
    // The rows fall into three groups: keys that are present, lookups that must give nothing, and
    // texts built from masks. Among the last, 40 stays whole with no letter, while 1500 becomes
    // 1.5 with the event's own K and 2000000 becomes 2 with its M.
    const Case cases[] = {
        {"title", Texts.GetTitle(Event), "Bramble Run"},
        {"player", Texts.GetPlayerName(Event), "You"},
        {"reward title", reward.Title, "You made it!"},
        {"reward next", reward.Next, "Next"},
        {"reward done", reward.Done, "OK"},
        {"banner part", Texts.GetTranslation(Event, "um_bramble_banner", true), "Race now"},
        {"an empty text", Texts.GetWidgetPauseTitle(Event), std::nullopt},
        {"a key the event lacks", Texts.GetWelcomePopupTranslations(Event).first, std::nullopt},
        {"an app text is no fallback", Texts.GetTranslation(Event, "popup_ok", true), std::nullopt},
        {"another event", Texts.GetTitle(8), std::nullopt},
        {"progress mask", Texts.GetScreenProgressText(Event, 2, 5), "2 of 5"},
        {"small amount", Texts.GetAmountLocalized(Event, 40), "+40"},
        {"thousands", Texts.GetAmountLocalized(Event, 1500), "+1.5K"},
        {"millions", Texts.GetAmountLocalized(Event, 2000000), "+2M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
    EXPECT_FALSE(reward.IsArabic);

    // One removal covers both parts, so the banner text goes along with the full set.
    Texts.RemoveEventLocalization(Event);
    EXPECT_EQ(Texts.GetTitle(Event), std::nullopt);
    EXPECT_EQ(Texts.GetTranslation(Event, "um_bramble_banner", true), std::nullopt);
    // This getter returns a plain string, so a missing mask shows as an empty text and not as
    // nullopt.
    EXPECT_EQ(Texts.GetScreenProgressText(Event, 2, 5), "");
}

// The id at the end keeps sounds of the same name apart when two events bring their own.
TEST(BramblerunSoundsTest, AnEventsSoundIdsCarryItsId) {
    EXPECT_EQ(SubControllerSounds::EventSoundId(7, "bramble_finish"), "bramble_finish_7");
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
