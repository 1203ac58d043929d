/*
 * Checks the event settings assets through their public calls: the packaged file and short JSON
 * texts become settings parts, bad input becomes an exact error message, the scene part passes its
 * questions to a processor, and package look-up picks one entry from a list. The first test reads
 * the real data file of the source tree, so an edit to that file can fail it. The other tests
 * build their input in place and share nothing but the three package type constants.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hd_source_dir.h"
#include "sdk/events/core/settings/event_core_settings_dev_scriptable.h"
#include "sdk/events/core/settings/event_core_settings_scriptable.h"

namespace Quillfern::Events::Core {
namespace {

// The package entries and GetPackage take the type as a plain number, so the enum values are cast
// once here.
constexpr std::uint32_t Banner = static_cast<std::uint32_t>(EventPackageType::Banner);
constexpr std::uint32_t Resources = static_cast<std::uint32_t>(EventPackageType::Resources);
constexpr std::uint32_t Levels = static_cast<std::uint32_t>(EventPackageType::Levels);

TEST(EventCoreSettings, ThePackagedFileMakesTheSceneUiAndAvatarsParts) {
    const auto settings = EventCoreSettingsScriptable::Load(std::string(HD_SOURCE_DIR) + "/data/events");
    // ASSERT leaves the test at once, so a failed load or a null part is never dereferenced by the
    // lines below.
    ASSERT_TRUE(settings.Ok()) << settings.ErrorMessage();
    ASSERT_NE(settings->Scene(), nullptr);
    ASSERT_NE(settings->Ui(), nullptr);
    EXPECT_NE(settings->Avatars(), nullptr);
    EXPECT_EQ(settings->Network(), nullptr);  // the network module's own asset
    EXPECT_FALSE(settings->Ui()->IsOverrideSorting());
    EXPECT_FALSE(settings->Ui()->IsOverrideParticlesSortingLayer());
    // 16 comes from the packaged file, as the default is 0. This shows that the value was really
    // read, and it must change together with the file.
    EXPECT_EQ(settings->Ui()->SystemId(), 16u);
    EXPECT_TRUE(settings->Scene()->VcsPhone().empty());
}

TEST(EventCoreSettings, PartsLeftOutAreMissingAndValuesLeftOutKeepTheirDefaults) {
    // The text has a "ui" object with one key, so Scene and Avatars must stay null while the other
    // UI values keep their defaults. The -5 shows that a sorting index may be negative.
    const auto settings = EventCoreSettingsScriptable::FromJson(R"({"ui": {"sorting_index": -5}})", "s.json");
    ASSERT_TRUE(settings.Ok()) << settings.ErrorMessage();
    EXPECT_EQ(settings->Scene(), nullptr);
    EXPECT_EQ(settings->Avatars(), nullptr);
    ASSERT_NE(settings->Ui(), nullptr);
    EXPECT_EQ(settings->Ui()->SortingIndex(), -5);
    EXPECT_FALSE(settings->Ui()->IsOverrideSorting());
    EXPECT_EQ(settings->Ui()->ParticlesSortingLayer(), 0);
    EXPECT_EQ(settings->Ui()->SystemId(), 0u);
}

TEST(EventCoreSettings, BadTextsFailWithTheFileAndKey) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Values are not converted: the string "5" is no integer and 1 is no bool. The numbers sit
    // just outside their ranges: -1 and 4294967296 on either side of an unsigned 32-bit id, and
    // 2147483648 one above the largest 32-bit int. Nested keys are named with their part, as in
    // "ui.system_id".
    const std::vector<Case> cases = {
        {"", "s.json: not a JSON object"},
        {"[1]", "s.json: not a JSON object"},
        {R"({"ui": [1]})", "s.json: \"ui\" is no object"},
        {R"({"scene": 3})", "s.json: \"scene\" is no object"},
        {R"({"ui": {"sorting_index": "5"}})", "s.json: \"ui.sorting_index\" has the wrong type"},
        {R"({"ui": {"is_override_sorting": 1}})", "s.json: \"ui.is_override_sorting\" has the wrong type"},
        {R"({"ui": {"system_id": -1}})", "s.json: \"ui.system_id\" has the wrong type"},
        {R"({"ui": {"system_id": 4294967296}})", "s.json: \"ui.system_id\" has the wrong type"},
        {R"({"ui": {"particles_sorting_layer": 2147483648}})",
         "s.json: \"ui.particles_sorting_layer\" has the wrong type"},
    };
    for (const auto& c : cases) {
        // All cases run the same lines, so the trace tells which text failed.
        SCOPED_TRACE(c.Text);
        const auto settings = EventCoreSettingsScriptable::FromJson(c.Text, "s.json");
        ASSERT_FALSE(settings.Ok());
        EXPECT_EQ(settings.ErrorMessage(), c.Message);
    }
    const auto missing = EventCoreSettingsScriptable::Load("/nonexistent/events");
    ASSERT_FALSE(missing.Ok());
    // rfind with position 0 matches only at the start, so the message must begin with the path
    // while the words after it stay free.
    EXPECT_EQ(missing.ErrorMessage().rfind("/nonexistent/events/event_core_settings.json", 0), 0u)
        << missing.ErrorMessage();
}

TEST(EventCoreSettingsScene, AnswersThroughItsProcessorAndNothingWithoutOne) {
    struct Processor final : IEventsSceneSettingsProcessor {
        // Mutable, because the overrides that record their calls are const.
        mutable std::vector<std::string> Asked;
        UI::AbstractWindowViewController* GetViewController(std::type_index, bool isTablet) const override {
            // The text depends on the flag, so the check of Asked also proves that isTablet
            // arrives unchanged.
            Asked.push_back(isTablet ? "vc tablet" : "vc phone");
            return nullptr;
        }
        Engine::Component* GetTemplate(std::type_index, bool) const override {
            Asked.push_back("template");
            return nullptr;
        }
        UI::AbstractWindowView* GetView(std::type_index, bool, UI::QuillScreenOrientation) const override {
            Asked.push_back("view");
            return nullptr;
        }
    };
    EventCoreSettingsSceneScriptable scene;
    const std::type_index screen = typeid(int);
    // Without a processor each question gives null instead of failing.
    EXPECT_EQ(scene.GetViewController(screen, false), nullptr);
    EXPECT_EQ(scene.GetTemplate(screen, true), nullptr);
    EXPECT_EQ(scene.GetView(screen, true, UI::QuillScreenOrientation{}), nullptr);

    Processor processor;
    scene.SetProcessor(&processor);
    (void)scene.GetViewController(screen, true);
    (void)scene.GetTemplate<Engine::Component>(false);
    (void)scene.GetView(screen, false, UI::QuillScreenOrientation{});
    // One entry per question, in call order. The template form of GetTemplate must reach the same
    // processor method, and the three calls made before SetProcessor leave no trace.
    EXPECT_EQ(processor.Asked, (std::vector<std::string>{"vc tablet", "template", "view"}));

    // With a processor set, replacing by null is still refused and the lists of all screens stay
    // empty.
    EXPECT_FALSE(scene.ReplaceViewController(nullptr, false));
    EXPECT_FALSE(scene.ReplaceView(nullptr, true));
    EXPECT_FALSE(scene.ReplaceTemplate(nullptr, true));
    EXPECT_TRUE(scene.GetAllVc(false).empty());
    EXPECT_TRUE(scene.GetAllView(true).empty());
    EXPECT_TRUE(scene.GetAllTemplates(true).empty());
}

TEST(EventCoreSettingsDev, PackageLookUpFindsTheFirstMatchOnly) {
    EventCoreSettingsDevScriptable dev;
    EXPECT_EQ(GetPackage(dev.InternalQfrPackages(), Levels, 1), nullptr);  // empty array
    dev._internalQfrPackages = {{Levels, 1, std::vector<std::uint8_t>{1}},
                                {Resources, 1, std::nullopt},
                                {Levels, 1, std::vector<std::uint8_t>{2}}};
    const auto* found = GetPackage(dev.InternalQfrPackages(), Levels, 1);
    ASSERT_NE(found, nullptr);
    // Two entries match Levels and 1; the asset {1} shows that the first one wins, not the later
    // {2}.
    EXPECT_EQ(found->Asset, std::vector<std::uint8_t>{1});
    // Type and number must both match: Levels exists only with number 1, and 1 exists for Levels
    // and Resources but not for Banner.
    EXPECT_EQ(GetPackage(dev.InternalQfrPackages(), Levels, 2), nullptr);
    EXPECT_EQ(GetPackage(dev.InternalQfrPackages(), Banner, 1), nullptr);

    dev._internalBundlePackages = {{Banner, 3, {"banner_bg"}}};
    EXPECT_NE(GetPackage(dev.InternalBundlePackages(), Banner, 3), nullptr);
    EXPECT_EQ(GetPackage(dev.InternalBundlePackages(), Banner, 4), nullptr);
    EXPECT_FALSE(dev.UseInternalMasterConfig());
    EXPECT_FALSE(dev.MasterConfig().has_value());
}

}  // namespace
}  // namespace Quillfern::Events::Core
