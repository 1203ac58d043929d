// The banner and resources packages of a quest event read from real package
// files through the framework's packages service: what each needs before it
// passes, the message of the first thing missing (sent as the package's
// validation error), and the stand-in server's own quest packages passing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_fields.h"
#include "engine/core/frame_pump.h"
#include "engine/platform/app_paths.h"
#include "hd_source_dir.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/events/core/packages/asset_bundle_reader.h"
#include "sdk/events/core/packages/i_packages_reporter.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/types/quest/controller/bramblerun_validator_banner.h"
#include "sdk/events/types/quest/controller/bramblerun_validator_resources.h"
#include "sdk/events/types/quest/controller/testing/resources_index.h"
#include "sdk/events/ui/banner/event_banner_base.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/sound/sound_models.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Assets = std::vector<std::pair<Core::EventAssetBundle::Asset, Bytes>>;
namespace fs = std::filesystem;

Bytes ToBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A banner view of the package: any event banner will do here.
class PackagedBanner final : public Core::EventBannerBase {
public:
    [[nodiscard]] std::string BannerType() const override { return "packaged"; }

protected:
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
};

// Contents that let the "complete" packages pass; the failing cases drop or damage one of them.
const std::string Texts =
    R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[{"Key":"k","Value":"v"}]}}]})";
// The component type must match the name SetUp registers, or the template would make no
// PackagedBanner.
const std::string View = R"({"root":{"name":"Banner","components":[{"type":"PackagedBanner"}]}})";
// The green part of #2E7D4F is 0x7D, which is 125, the number the tests expect from TopColour.
const std::string Themes = R"({"Themes":[{"Key":"Light","IsDefault":true,"Colors":{"bramble_banner_top":"#2E7D4F"}}]})";
const std::string Sounds = R"({"Sounds":[{"Id":"click","Clips":[]}]})";
const std::string Scene = R"({"Phone":[],"Tablet":[]})";

// An empty `phone` still gives an index that parses, which tells a missing view name apart from a
// missing index. The tablet path is left out and keeps its default.
std::string BannerData(const std::string& phone, const std::string& texts = "Texts") {
    return nlohmann::json{{"BannerPhonePath", phone}, {"LocalizationsPath", texts}, {"ThemesPath", "Themes"}}.dump();
}

// The eleven names of the resources index, each an asset of the package unless left out.
nlohmann::json BundleData() {
    return Testing::ResourcesIndex();
}

// The scene settings, themes and sounds are their own asset kinds (`replace` swaps one's bytes);
// the assets the validator only looks for are empty records.
Assets ResourcesAssets(const nlohmann::json& bundle, const std::string& leaveOut = "",
                       const std::map<std::string, std::string>& replace = {}) {
    // Only the index is built from `bundle`. The other assets come from the full BundleData()
    // below, so an index with a name erased still travels with every asset.
    Assets assets{{{"BramblerunEventBundleData.asset", "BramblerunEventBundleData"}, ToBytes(bundle.dump())}};
    const std::map<std::string, std::pair<const char*, std::string>> typed = {{"Scene", {"SceneSettings", Scene}},
                                                                              {"Themes", {"ThemesProvider", Themes}},
                                                                              {"Sounds", {"SoundSettings", Sounds}}};
    // Held in a variable because items() only refers to the object: calling it on a temporary in
    // the loop header would leave the loop reading a destroyed value.
    const auto names = BundleData();
    for (const auto& [field, value] : names.items()) {
        const auto name = value.get<std::string>();
        // `leaveOut` is compared with the asset's name, the value in the index, and not with the
        // field name: "Card", not the key that holds it.
        if (name == leaveOut) continue;
        const auto kind = typed.find(name);
        std::string type = kind != typed.end() ? kind->second.first : "Record";
        std::string bytes = kind != typed.end() ? kind->second.second : "{}";
        // Swaps the bytes but keeps the asset's kind, so a case built with `replace` fails on the
        // contents and not on the type.
        if (const auto swapped = replace.find(name); swapped != replace.end()) bytes = swapped->second;
        assets.push_back({{name, type}, ToBytes(bytes)});
    }
    return assets;
}

// Gives each test its own package folder and a packages service over it. A test writes a package
// with Package, then calls ValidateBanner or ValidateResources, which need the service that
// Package made; both go through Run, which turns the outcome into one string to compare.
class PackageValidatorsTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        fs::create_directories(Folder / "app");
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        // Comes after Configure so that directories remembered from an earlier test are looked up
        // again under this test's folder.
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        auto& registry = Engine::Assets::ComponentRegistry::Shared();
        // The registry is shared by the whole process, so from the second test on the type may
        // already be there.
        if (registry.Find("PackagedBanner") == nullptr)
            Engine::Assets::RegisterType<PackagedBanner>(registry, "PackagedBanner");
        Meta.EventId = 7;
        Meta.AnalyticsId = "quest_7";
    }
    void TearDown() override {
        // The service goes before the base fixture takes down what it was made on.
        Packages.reset();
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        NativeSdkFixture::TearDown();
    }
    // The downloaded package of `type` (id 12), read by a fresh packages service.
    void Package(std::uint32_t type, const Bytes& bytes) {
        // The type and the id 12 must match those the validators are given, as the path is made
        // from both.
        const fs::path path = Core::PackagesUtils::GetPackagePathSaveFull(type, 12);
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the service below can read it. Each case writes to the same path; trunc keeps a
        // shorter package from ending in the bytes of a longer one.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Successive cases share one type and id, so a new service is made each time to keep
        // anything read from the previous package out of the next case.
        Packages = std::make_unique<Core::SubControllers::SubControllerPackages>(
            std::make_shared<Core::EventsCorePackagesReporter>(), nullptr);
    }
    // Runs `validator`: "valid" or the validation error it sent; a passing
    // one has handed its contents on (`handed`).
    template <typename V>
    std::string Run(V& validator, const bool& handed) {
        // Throws away events sent earlier, so that an error found below belongs to this run.
        // `handed` is a reference because the validator's callback sets the caller's variable
        // during Validate, after Run has been entered.
        TakeEvents();
        int fails = 0;
        // Subscribed before Validate, which may raise Fail while it runs; the checks straight
        // after it expect the outcome to be settled on return.
        auto subscription = validator.Fail().Subscribe([&] { ++fails; });
        validator.Validate();
        EXPECT_TRUE(validator.IsPackageValidated());
        // The three signs of the outcome must agree: the validator's own verdict, the absence of a
        // Fail and the contents handed on. Zero fails goes with valid and handed; one fail goes
        // with neither.
        EXPECT_EQ(validator.IsPackageValid(), fails == 0);
        EXPECT_EQ(handed, fails == 0);
        // Lets the SDK finish its pending work first, so that a validation error on its way is
        // there to be taken.
        Sdk->WaitIdle();
        std::string sent;
        for (const auto& [id, json] : TakeEvents())
            if (id == "lo_validation_error") sent = nlohmann::json::parse(json).value("message", "");
        // A pass that also sent an error gives "valid, but sent ..." and so does not equal
        // "valid". A failure that sent no error gives an empty string, which matches no expected
        // message.
        return fails == 0 ? (sent.empty() ? "valid" : "valid, but sent " + sent) : sent;
    }
    std::string ValidateBanner() {
        bool handed = false;
        // The leading 1 and 12 are the type and id the banner package was saved under.
        BramblerunValidatorBanner validator(
            {1, 12, 1000, 100, "pkg/12", 0}, *Packages, [this] { return &Meta; },
            [&](const BramblerunEventBannerData&, const std::shared_ptr<Localization::ILocalizationFiles>& texts,
                const std::shared_ptr<Core::IEventThemesProvider>& themes) {
                // Set only when both objects are there, so passing with a null among the contents
                // breaks the `handed` check in Run.
                handed = texts != nullptr && themes != nullptr;
                HandedThemes = themes;
            });
        return Run(validator, handed);
    }
    std::string ValidateResources() {
        bool handed = false;
        // The same arrangement as for the banner, with type 2 and three objects that must all be
        // non-null.
        BramblerunValidatorResources validator(
            {2, 12, 1000, 100, "pkg/12", 0}, *Packages, [this] { return &Meta; },
            [&](const BramblerunEventBundleData&, const std::shared_ptr<UI::UiSceneSettingsBase>& scene,
                const std::shared_ptr<Core::IEventThemesProvider>& themes,
                const std::shared_ptr<SoundEngine::ISoundEngineSettings>& sounds) {
                handed = scene != nullptr && themes != nullptr && sounds != nullptr;
                HandedThemes = themes;
                HandedSounds = sounds;
            });
        return Run(validator, handed);
    }

    // Declared first and so destroyed last: the service and the handed objects below go before the
    // world does.
    Engine::FramePump Pump;  // the world the package's views are made in
    std::unique_ptr<Core::SubControllers::SubControllerPackages> Packages;
    BramblerunEventMetaData Meta;
    // Keeps what the callback received, so that a test can look at it after the validator, a local
    // of ValidateBanner or ValidateResources, has gone.
    std::shared_ptr<Core::IEventThemesProvider> HandedThemes;
    std::shared_ptr<SoundEngine::ISoundEngineSettings> HandedSounds;
};

// The top colour a handed theme gives the app's default theme.
std::string TopColour(Core::IEventThemesProvider& themes) {
    themes.SetTheme("");
    Themes::Color color;
    if (!themes.GetColor("bramble_banner_top", color)) return "none";
    // Channels run from 0 to 1. Adding 0.5 rounds to the nearest whole number: 125/255 times 255
    // may come out just under 125 as a float, and a plain cast would then give 124.
    return std::to_string(static_cast<int>(color.g * 255 + 0.5f));
}

TEST_F(PackageValidatorsTest, TheBannerPackageNeedsItsIndexAViewThatMakesABannerAndItsTexts) {
    struct Case {
        const char* name;
        Assets assets;
        std::string result;
    };
    // The failing cases follow the order in which parts are missed: index, view name, view, texts,
    // themes. Where a later part is missing too, the expected message still names the earlier one:
    // "no index" has no texts either, yet expects "Has no BannerData".
    const std::vector<Case> cases = {
        {"complete",
         {{{"BramblerunEventBannerData.asset", "BramblerunEventBannerData"}, ToBytes(BannerData("Banner"))},
          {{"Banner", "Template"}, ToBytes(View)},
          {{"Texts", "LocalizationFiles"}, ToBytes(Texts)},
          {{"Themes", "ThemesProvider"}, ToBytes(Themes)}},
         "valid"},
        {"no index", {{{"Banner", "Template"}, ToBytes(View)}}, "Has no BannerData"},
        {"an index of the wrong kind",
         {{{"BramblerunEventBannerData.asset", "BramblerunEventBannerData"}, ToBytes(R"({"BannerPhonePath":3})")}},
         "Has no BannerData"},
        {"no phone view named",
         {{{"BramblerunEventBannerData.asset", "BramblerunEventBannerData"}, ToBytes(BannerData(""))}},
         "Has no BannerView path"},
        {"the named view missing",
         {{{"BramblerunEventBannerData.asset", "BramblerunEventBannerData"}, ToBytes(BannerData("Banner"))},
          {{"Texts", "LocalizationFiles"}, ToBytes(Texts)}},
         "Has no BannerView"},
        {"a view that is no banner",
         {{{"BramblerunEventBannerData.asset", "BramblerunEventBannerData"}, ToBytes(BannerData("Banner"))},
          {{"Banner", "Template"}, ToBytes(R"({"root":{"name":"Banner"}})")},
          {{"Texts", "LocalizationFiles"}, ToBytes(Texts)}},
         "Has no BannerView"},
        {"no texts",
         {{{"BramblerunEventBannerData.asset", "BramblerunEventBannerData"}, ToBytes(BannerData("Banner"))},
          {{"Banner", "Template"}, ToBytes(View)}},
         "Has no Localization"},
        {"no themes",
         {{{"BramblerunEventBannerData.asset", "BramblerunEventBannerData"}, ToBytes(BannerData("Banner"))},
          {{"Banner", "Template"}, ToBytes(View)},
          {{"Texts", "LocalizationFiles"}, ToBytes(Texts)},
          {{"Themes", "Record"}, ToBytes("{}")}},
         "Has no Themes"},
        {"damaged themes",
         {{{"BramblerunEventBannerData.asset", "BramblerunEventBannerData"}, ToBytes(BannerData("Banner"))},
          {{"Banner", "Template"}, ToBytes(View)},
          {{"Texts", "LocalizationFiles"}, ToBytes(Texts)},
          {{"Themes", "ThemesProvider"}, ToBytes(R"({"Themes":[{"Key":"Light","Colors":{"k":"green"}}]})")}},
         "Has no Themes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or a failing one would check the themes left by the complete one
        // before it.
        HandedThemes.reset();
        Package(1, Core::EventAssetBundle::Build(c.assets));
        EXPECT_EQ(ValidateBanner(), c.result);
        // Themes are handed on only by a package that passes, so the colour is checked for the
        // complete case alone.
        if (HandedThemes) {
            EXPECT_EQ(TopColour(*HandedThemes), "125");
        }
    }
}

TEST_F(PackageValidatorsTest, TheResourcesPackageNeedsEveryAssetItsIndexNames) {
    // The name is gone from the index while its asset stays in the package, so the message is
    // about the name. The "Card" case is the reverse: the index names the asset and the package
    // lacks it.
    auto noWelcome = BundleData();
    noWelcome.erase("WelcomePopupContent");
    struct Case {
        const char* name;
        Assets assets;
        std::string result;
    };
    // The last four cases keep all the assets and swap the bytes of one, so presence alone is not
    // enough for scene settings, themes and sounds: they must also load. One of them is
    // well-formed but names a template the package does not hold.
    const std::vector<Case> cases = {
        {"complete", ResourcesAssets(BundleData()), "valid"},
        {"no index", {{{"Scene", "Record"}, ToBytes("{}")}}, "Has no BundleData"},
        {"a name left empty", ResourcesAssets(noWelcome), "Has no WelcomePopupContent"},
        {"a named asset missing", ResourcesAssets(BundleData(), "Card"), "Card is not exist"},
        {"damaged scene settings", ResourcesAssets(BundleData(), "", {{"Scene", R"({"Phone":"x"})"}}),
         "Has no SceneSettings"},
        {"scene settings naming a template not in the package",
         ResourcesAssets(BundleData(), "", {{"Scene", R"({"Phone":["Nowhere"]})"}}), "Has no SceneSettings"},
        {"damaged themes", ResourcesAssets(BundleData(), "", {{"Themes", "[]"}}), "Has no Themes"},
        {"damaged sounds", ResourcesAssets(BundleData(), "", {{"Sounds", R"({"Priority":900})"}}), "Has no Sounds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandedThemes.reset();
        HandedSounds.reset();
        Package(2, Core::EventAssetBundle::Build(c.assets));
        EXPECT_EQ(ValidateResources(), c.result);
        if (HandedThemes) {
            EXPECT_EQ(TopColour(*HandedThemes), "125");
        }
        if (HandedSounds) {
            // at(0) throws on an empty list, which fails the test instead of reading out of range;
            // "click" is the one Id in Sounds.
            EXPECT_EQ(HandedSounds->SoundsModels().at(0).Id, "click");
        }
    }
}

TEST_F(PackageValidatorsTest, TheStandInServersQuestPackagesPass) {
    // A file that cannot be opened gives empty bytes, so a missing fixture shows up as a failed
    // check below.
    const auto read = [](const char* name) {
        std::ifstream in(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/events/packages/" + name, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // The banner's view is the quest's banner component, which this module does not register.
    Package(1, read("106_1_banner.bin"));
    // Each name starts as not found and the service marks those it finds. The loop after the check
    // reports by name.
    std::map<std::string, bool> names{
        {"BramblerunEventBannerData.asset", false}, {"Banner", false}, {"BannerTexts", false}, {"BannerThemes", false}};
    // Type 1 and id 12 are where Package saved the file, whatever the file's own name says; 7 is
    // the event id also set in Meta.
    ASSERT_TRUE(Packages->TryCheckBundleResourcesExists(1, 12, 7, names));
    for (const auto& [name, found] : names) EXPECT_TRUE(found) << name;
    // Replaces the banner's service with one for the resources package, which, unlike the banner,
    // goes through its full validator.
    Package(2, read("106_1_resources.bin"));
    EXPECT_EQ(ValidateResources(), "valid");
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
