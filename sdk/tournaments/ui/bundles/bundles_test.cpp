#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/lib/vexa_service.h"
#include "engine/assets/component_registry.h"
#include "engine/core/frame_pump.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "hd_source_dir.h"
#include "sdk/net/qfr/qfr_package_writer.h"
#include "sdk/net/queue/testing/queue_test_support.h"
#include "sdk/net/vexa/resources_provider.h"
#include "sdk/net/vexa/testing/vexa_stand_in.h"
#include "sdk/net/vexa/vexa_facade.h"
#include "sdk/services/localization/localization_files.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/bundles/testing/stand_in_tournament_bundle.h"
#include "sdk/tournaments/ui/bundles/tournaments_ab_resource_manager.h"
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data.h"
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data_controller.h"
#include "sdk/tournaments/ui/bundles/tournaments_resource_loader.h"
#include "sdk/tournaments/ui/bundles/tournaments_resource_manager.h"
#include "sdk/tournaments/ui/tutorial/tournaments_tutorial_pop_up_vc.h"
#include "sdk/ui/standard/slided_pop_up.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Tournaments {
namespace {

using nlohmann::json;
using Banner = std::optional<TournamentsBundleBannerData>;
using Banners = std::optional<std::vector<Banner>>;

// ---- validation -----------------------------------------------------------

std::unique_ptr<TournamentsBundleData> CompleteData() {
    // The least that IsValid accepts when the host names no banner type. Banners and
    // PromoWidgetAsset stay unset, which makes them optional; each case below starts from this and
    // changes one thing.
    auto data = std::make_unique<TournamentsBundleData>();
    data->UiScreenSettings = std::make_shared<UI::UiSceneSettings>();
    data->TutorialPages = std::make_shared<UI::SlidedPages>();
    // The list must hold a page, but validation does not ask for the page's object, so null is
    // enough here.
    data->TutorialPages->Pages.push_back({0, nullptr});
    data->AwardPageTemplate = Engine::GameObject::Create("AwardPage");
    data->AwardPageTemplateAvatar = Engine::GameObject::Create("AwardPageAvatar");
    auto files = std::make_shared<Localization::LocalizationTextFiles>();
    files->FilesList.push_back(std::make_shared<Localization::LocalizationTextFile>());
    data->Localization = files;
    return data;
}

TEST(TournamentsBundleValidation, EveryPartIsRequiredAndTheBannersServeTheHostsType) {
    Engine::FramePump pump;
    struct Case {
        const char* Name;
        std::function<void(TournamentsBundleData&)> Change;
        std::string BannerType;
        bool Valid;
    };
    const Banner main = TournamentsBundleBannerData{"main", "Banner"};
    const Banner round = TournamentsBundleBannerData{"round", "RoundBanner"};
    // Names a type but no path, so it is invalid by itself wherever the check reaches it.
    const Banner noPath = TournamentsBundleBannerData{"main", ""};
    // The banner cases fix how the list is searched: in order, up to the first entry of the host's
    // type. An invalid or null entry met on the way fails the bundle, one behind the match does
    // not, and an empty banner type skips the list altogether.
    const std::vector<Case> cases{
        {"complete, no banner type", [](auto&) {}, "", true},
        {"no screen settings", [](auto& d) { d.UiScreenSettings.reset(); }, "", false},
        {"no tutorial", [](auto& d) { d.TutorialPages.reset(); }, "", false},
        {"a tutorial without pages", [](auto& d) { d.TutorialPages->Pages.clear(); }, "", false},
        {"no award page", [](auto& d) { d.AwardPageTemplate.reset(); }, "", false},
        {"no avatar award page", [](auto& d) { d.AwardPageTemplateAvatar.reset(); }, "", false},
        {"no texts", [](auto& d) { d.Localization.reset(); }, "", false},
        {"texts without files",
         [](auto& d) { d.Localization = std::make_shared<Localization::LocalizationTextFiles>(); }, "", false},
        {"banner type without list", [](auto&) {}, "main", false},
        {"banner type with an empty list", [](auto& d) { d.Banners.emplace(); }, "main", false},
        {"the banner of the type",
         [&](auto& d) {
             // The match may stand anywhere as long as the entries before it are valid: round is
             // passed over, then main is taken.
             d.Banners = std::vector<Banner>{round, main};
         },
         "main", true},
        {"a type the list lacks", [&](auto& d) { d.Banners = std::vector<Banner>{round}; }, "main", false},
        {"an invalid entry before the match",
         [&](auto& d) {
             // The second entry would serve the host, but the first one already fails the check.
             d.Banners = std::vector<Banner>{noPath, main};
         },
         "main", false},
        {"the same list without a banner type",
         [&](auto& d) {
             // The list that failed for "main" passes here, since no banner is asked for.
             d.Banners = std::vector<Banner>{noPath, main};
         },
         "", true},
        {"a null entry before the match",
         [&](auto& d) {
             d.Banners = std::vector<Banner>{std::nullopt, main};
         },
         "main", false},
        {"entries after the match are not looked at",
         [&](auto& d) {
             // The search ends at main, so the null behind it is not reached.
             d.Banners = std::vector<Banner>{main, std::nullopt};
         },
         "main", true},
        {"a promo asset without background",
         [](auto& d) {
             // The promo asset may be left out as a whole, but once present it needs both sprite
             // paths and a background.
             d.PromoWidgetAsset = TournamentsPromoWidgetAsset{"a.png", "b.png", nullptr};
         },
         "", false},
        {"a promo asset without Arabic sprite",
         [](auto& d) {
             d.PromoWidgetAsset =
                 TournamentsPromoWidgetAsset{"a.png", "", Engine::Sprite::FromTexture(Engine::Texture::Create(2, 2))};
         },
         "", false},
        {"a complete promo asset",
         [](auto& d) {
             d.PromoWidgetAsset = TournamentsPromoWidgetAsset{
                 "a.png", "b.png", Engine::Sprite::FromTexture(Engine::Texture::Create(2, 2))};
         },
         "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case gets fresh data, because Change alters it in place and would otherwise leak
        // into the next case.
        auto data = CompleteData();
        c.Change(*data);
        EXPECT_EQ(data->IsValid(c.BannerType), c.Valid);
    }

    std::string error;
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces. With both fields empty the error names the type, so the type is checked before the
    // path.
    EXPECT_FALSE((TournamentsBundleBannerData{"", ""}.IsValid(&error)));
    EXPECT_EQ(error, "BannerType is null or empty");
    EXPECT_FALSE((TournamentsBundleBannerData{"main", ""}.IsValid(&error)));
    EXPECT_EQ(error, "BannerPath is null or empty");
    // Colours a bundle may leave out: an opaque white title, and white text at 0.8 alpha.
    const TournamentsPromoWidgetAsset promo;
    EXPECT_EQ(promo.TitleColor, (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(promo.TextColor, (Engine::Color{1, 1, 1, 0.8f}));
}

// ---- bundles from the content service --------------------------------------

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> Png(Engine::Color32 color) {
    // One flat colour over the whole texture, so a single pixel tells which of the bundle's
    // sprites was loaded.
    auto texture = Engine::Texture::Create(4, 4);
    texture->Fill(color);
    return texture->EncodePng();
}

std::string Template(const std::string& name) {
    // The smallest object template: a root with nothing but a name, which the tests read back
    // through Name() to see which template they got.
    return json{{"root", {{"name", name}}}}.dump();
}

std::string Texts() {
    return json{{"Files",
                 {{{"LanguageCode", "en"},
                   {"IsDefault", true},
                   {"Texts",
                    {{"LocalizationList",
                      {{{"Key", "tournaments_promo_widget_title"}, {"Value", "Spring cup"}},
                       {{"Key", "tournaments_active_timer_m"}, {"Value", "m"}}}}}}}}}}
        .dump();
}

// A bundle with every part; `root` changes the root asset.
std::string BundleBytes(const std::function<void(json&)>& root = {}) {
    // The values are names of other resources in the package, so each one needs its AddResource
    // below. TextColor has an alpha of 0.5 to differ from the default 0.8, and TitleColor is left
    // out so that its default can be checked after a load.
    json settings{{"UiScreenSettings", {{"Phone", {"Window"}}, {"Tablet", {"Window"}}}},
                  {"TutorialPages", {"Page1", "Page2"}},
                  {"AwardPageTemplate", "AwardPage"},
                  {"AwardPageTemplateAvatar", "AwardPageAvatar"},
                  {"Localization", "Localization"},
                  {"Banners", {{{"BannerType", "main"}, {"BannerPath", "Banner"}}}},
                  {"PromoWidgetAsset",
                   {{"SpritePath", "promo.png"},
                    {"SpriteArabicPath", "promo_ar.png"},
                    {"Background", "promo_bg.png"},
                    {"TextColor", {1, 1, 1, 0.5}}}}};
    // The change is made before the root is written, while all the other resources are still
    // added. A case can therefore break one reference or list and leave the rest of the bundle
    // whole.
    if (root) root(settings);
    QFR::QfrPackageWriter writer;
    // The loader finds the root under this fixed name; a package without it is one of the bad
    // bundles below.
    writer.AddResource(TournamentsBundleData::AssetName, Bytes(settings.dump()));
    for (const char* name : {"Window", "Page1", "Page2", "AwardPage", "AwardPageAvatar", "Banner"}) {
        writer.AddResource(name, Bytes(Template(name)));
    }
    writer.AddResource("Localization", Bytes(Texts()));
    writer.AddResource("promo.png", Png({255, 0, 0, 255}));
    writer.AddResource("promo_ar.png", Png({0, 255, 0, 255}));
    writer.AddResource("promo_bg.png", Png({0, 0, 255, 255}));
    auto built = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED);
    // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
    EXPECT_TRUE(built.Ok());
    const auto& bytes = built.Value();
    return {bytes.begin(), bytes.end()};
}

TournamentsResponseData Answer(const std::string& vexa, const std::string& name = "Spring cup") {
    // The content id decides which bundle is fetched. The name is separate: it is the id that a
    // download error reports, and the tests hand the same text to LoadBundleData.
    auto tournament = Testing::SampleTournament("t-1");
    tournament.InfoOptionalField[0].Vexa = vexa;
    tournament.InfoOptionalField[0].Name = name;
    TournamentsResponseData answer;
    answer.TournamentOptionalField = {tournament};
    return answer;
}

class TournamentBundlesTest : public Testing::TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(json::object());
        Events();  // installs the analytics reader
        // Drops what starting the services reported, so a test counts only its own events.
        TakeEvents();
        // The content service's client asks as the host's device does.
        Net.Headers.appVersion = Headers.AppVersion();
        Net.Headers.resolution = Headers.ScreenResolution();
        Net.Headers.locale = Headers.Locale();
        ASSERT_TRUE(Net.Start());
        // The folder is a fixed one because a later test puts files of an earlier release into it
        // by hand.
        Resources = Net.MakeProvider((Folder / "vexa_own/").string(), {{}, nullptr, "2.0.0", [] { return true; }, {}});
        // Only the name is set here. The test of the default bundle publishes content under it;
        // for the others that id has none on the server.
        Settings_->_defaultBundleDataName = "default_bundle";
        Publish("bundle_spring", BundleBytes());
    }
    void TearDown() override {
        // The loader downloads through the provider, so it goes first, and both go before the host
        // fixture they were built on.
        Loader.reset();
        Resources.reset();
        TournamentsHostFixture::TearDown();
    }

    void Publish(const std::string& id, const std::string& bytes) {
        // Each publish gets a new version tag: the bundle from SetUp is "v1", the next one "v2". A
        // bundle published again under the same id therefore differs from its earlier content by
        // its tag as well.
        Vexa.SetResource(
            id, {bytes, "v" + std::to_string(++Version), "res/" + id + ".bin", 3600, std::nullopt, std::nullopt});
    }
    TournamentsResourceLoader& MakeLoader(const std::string& appVersion = "2.0.0", const std::string& bannerType = "") {
        auto data = MakeData();
        data->BannerType = bannerType;
        // Replaces the loader of an earlier call, which is destroyed only after the new one is
        // built. The constructor already compares the stored app version with this one and deletes
        // outdated bundles, so the version tests look at the result right after this call.
        Loader = std::make_unique<TournamentsResourceLoader>(Settings_, data, appVersion, nullptr);
        return *Loader;
    }
    void Frame(float delta = 0.02f) {
        // Both have to move: the engine's pump runs the routines, and the network frame carries
        // requests and answers to the provider.
        Pump.Step(delta);
        Net.Frame(*Resources, delta);
    }
    bool PumpUntil(const std::function<bool()>& done) {
        return Network::Testing::PumpFramesUntil([&] { Frame(); }, done);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Downloads the answer's bundle; the resource name, none on failure.
    std::optional<std::string> Download(const TournamentsResponseData& answer) {
        std::optional<std::string> got;
        Loader->DownloadTournamentResources(answer, [&](const std::string& id) { got = id; });
        // The callback comes only on success. A failure shows in the loader no longer needing the
        // resource, and without that second condition the wait would go on for an answer that does
        // not come.
        PumpUntil([&] { return got.has_value() || !Loader->IsVexaResourceStillNeeded(ExpectedId(answer)); });
        return got;
    }
    std::string ExpectedId(const TournamentsResponseData& answer) const {
        // Asks the loader for the name, since an empty content id turns into the default bundle's
        // name.
        return Loader->GetResourceName(answer.TournamentOptionalField[0].InfoOptionalField[0].Vexa);
    }
    bool Load(const std::string& name = "Spring cup") {
        bool installed = false;
        Loader->LoadBundleData(name, [&] { installed = true; });
        // Loading runs over several frames, and five are enough for these bundles. A false result
        // means the callback did not run, so tests of bad bundles also check the reported events.
        Frames(5);
        return installed;
    }
    std::vector<std::string> CachedList() {
        // Reads the list back from storage, not from the loader's memory. The loader's writes
        // arrive later, so callers wait for the value with PumpUntil.
        return CachedResourcesDataWrapper::Create(*Storage)->Data().CachedResources;
    }
    int Count(const std::vector<std::pair<std::string, std::string>>& events, const std::string& name) {
        int n = 0;
        for (const auto& [event, body] : events) n += event == name ? 1 : 0;
        return n;
    }

    Engine::FramePump Pump;
    // Net has to be declared before Server and Vexa, which are references to its members and are
    // set in order of declaration.
    VEXA::Testing::VexaStandIn Net;
    Harrowdeck::DevServer::Server& Server = Net.Server;
    Harrowdeck::DevServer::VexaService& Vexa = Net.Vexa;
    std::shared_ptr<TournamentsSettings> Settings_ = std::make_shared<TournamentsSettings>();
    std::unique_ptr<TournamentsResourceLoader> Loader;
    int Version = 0;
};

TEST_F(TournamentBundlesTest, ADownloadedBundleIsKeptThenLoadedValidatedAndInstalled) {
    MakeLoader();
    const auto answer = Answer("bundle_spring");
    ASSERT_EQ(Download(answer), "bundle_spring");
    // The id is listed as cached before the bundle is loaded, so the listing says nothing about
    // whether the content is good.
    EXPECT_EQ(Loader->VexaResources().CachedResources(), std::vector<std::string>{"bundle_spring"});
    ASSERT_TRUE(Loader->Downloaded());
    EXPECT_FALSE(Loader->HasBundleData()) << "loading waits for the event controller";

    ASSERT_TRUE(Load());
    // A successful load uses up the waiting download.
    EXPECT_FALSE(Loader->Downloaded());
    auto data = Loader->CurrentBundleData();
    ASSERT_TRUE(data);
    EXPECT_EQ(Loader->BundleData().ResourceId(), "bundle_spring");
    ASSERT_TRUE(data->TutorialPages);
    ASSERT_EQ(data->TutorialPages->Pages.size(), 2u);
    EXPECT_EQ(data->TutorialPages->Pages[1].Page->Name(), "Page2");
    EXPECT_EQ(data->AwardPageTemplate->Name(), "AwardPage");
    ASSERT_TRUE(data->PromoWidgetAsset);
    EXPECT_EQ(data->PromoWidgetAsset->TextColor, (Engine::Color{1, 1, 1, 0.5f}));
    // The bundle gives no title colour, so this is the default.
    EXPECT_EQ(data->PromoWidgetAsset->TitleColor, (Engine::Color{1, 1, 1, 1}));

    // The promo sprite follows the interface's direction.
    const auto latin = Loader->LoadPromoWidgetSprite(false);
    // The sprites were drawn in different colours, red for promo.png and green for promo_ar.png,
    // so the pixels below show which file each call took.
    const auto arabic = Loader->LoadPromoWidgetSprite(true);
    ASSERT_TRUE(latin && arabic);
    EXPECT_EQ(latin->GetTexture()->GetPixel(0, 0), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(arabic->GetTexture()->GetPixel(0, 0), (Engine::Color32{0, 255, 0, 255}));
    EXPECT_EQ(Count(TakeEvents(), "tournaments_content_error"), 0);

    // Weak pointers watch the objects without holding them. The test's own pointer is let go
    // before ClearAllData, or it would keep the data alive and hide whether the loader released
    // it.
    const std::weak_ptr<Engine::GameObject> page = data->TutorialPages->Pages[0].Page;
    const std::weak_ptr<TournamentsBundleData> installed = data;
    data.reset();
    Loader->ClearAllData();
    EXPECT_FALSE(Loader->HasBundleData());
    EXPECT_FALSE(Loader->LoadPromoWidgetSprite(false));
    EXPECT_TRUE(installed.expired());
    // Template objects may need a frame to go, so the page is checked after this step, while the
    // data itself has to be gone at once.
    Pump.Step(0.02);
    EXPECT_TRUE(page.expired() || page.lock()->IsDestroyed()) << "the bundle's template objects go with it";
    EXPECT_EQ(Loader->VexaResources().CachedResources(), std::vector<std::string>{"bundle_spring"})
        << "the download stays cached";
    EXPECT_TRUE(Resources->IsResourceCached("bundle_spring"));
}

// The stand-in server's fixture bundle is the builder's, and the loader
// takes it as it is served.
TEST_F(TournamentBundlesTest, TheStandInServersFixtureBundleIsTheBuildersAndLoads) {
    // The slides carry the tutorial's components, as the app registers them.
    RegisterTournamentsTutorialComponents(Engine::Assets::ComponentRegistry::Shared());
    const auto built = Testing::StandInTournamentBundle();
    ASSERT_FALSE(built.empty());
    const auto file =
        std::filesystem::path(HD_SOURCE_DIR) / "devserver/fixtures/tournaments/tournament_winter_cup.bundle";
    // The file is rewritten before it is read, so a run with the variable set compares the new
    // content. The temporary stream closes at the end of the statement, which puts all bytes on
    // disk before the read below.
    if (std::getenv("HD_WRITE_FIXTURES") != nullptr) std::ofstream(file, std::ios::binary) << built;
    std::ifstream in(file, std::ios::binary);
    const std::string served((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(served, built) << file << " is out of date: run this test with HD_WRITE_FIXTURES=1";

    // The bytes from the file are published, not the builder's, so the load goes through what the
    // server would hand out.
    Publish("tournament_winter_cup", served);
    MakeLoader();
    ASSERT_EQ(Download(Answer("tournament_winter_cup", "Winter Cup")), "tournament_winter_cup");
    ASSERT_TRUE(Load("Winter Cup"));
    auto data = Loader->CurrentBundleData();
    ASSERT_TRUE(data && data->PromoWidgetAsset);
    EXPECT_TRUE(Loader->LoadPromoWidgetSprite(false));
    ASSERT_TRUE(data->TutorialPages);
    EXPECT_EQ(data->TutorialPages->Pages.size(), 3U);
    EXPECT_EQ(Count(TakeEvents(), "tournaments_content_error"), 0);
}

TEST_F(TournamentBundlesTest, WithoutAContentIdTheDefaultBundleIsFetched) {
    Publish("default_bundle", BundleBytes());
    MakeLoader();
    EXPECT_EQ(Download(Answer("")), "default_bundle");
    // With neither a content id nor a default there is nothing to fetch. Download then returns
    // none, and no download error is reported, unlike for an id that the server lacks.
    Settings_->_defaultBundleDataName.clear();
    MakeLoader();
    EXPECT_EQ(Download(Answer("")), std::nullopt) << "an empty id fails at once";
    EXPECT_EQ(Count(TakeEvents(), "tournaments_download_error"), 0);
}

TEST_F(TournamentBundlesTest, ASecondAnswerDuringADownloadStartsNoSecondOne) {
    MakeLoader();
    int loaded = 0;
    Loader->DownloadTournamentResources(Answer("bundle_spring"), [&](const std::string&) { ++loaded; });
    // The first download cannot have finished, as no frame has run yet. The second request is
    // dropped together with its callback.
    Loader->DownloadTournamentResources(Answer("bundle_spring"), [&](const std::string&) { ++loaded; });
    PumpUntil([&] { return loaded > 0; });
    // Gives a second callback time to arrive; without these frames the count could be read too
    // early.
    Frames(10);
    EXPECT_EQ(loaded, 1);
}

TEST_F(TournamentBundlesTest, ADownloadThatCompletesAfterClearAllDataIsDeleted) {
    MakeLoader();
    bool loaded = false;
    Loader->DownloadTournamentResources(Answer("bundle_spring"), [&](const std::string&) { loaded = true; });
    // Cleared before the first frame, so the download is surely still open.
    Loader->ClearAllData();
    // Waits until the file was asked for on either content host. The order matters: the answer has
    // to arrive after the clearing for the deletion to be tested.
    PumpUntil([&] {
        return Server.CountRequests("/cdn1/res/bundle_spring.bin") +
                   Server.CountRequests("/cdn2/res/bundle_spring.bin") >
               0;
    });
    // Time for the answer to arrive and be thrown away again.
    Frames(20);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(Loader->Downloaded());
    // Listed on arrival, then deleted again as no longer needed.
    EXPECT_TRUE(Loader->VexaResources().CachedResources().empty());
}

TEST_F(TournamentBundlesTest, AFailedDownloadIsReportedAndTheNextAnswerTriesAgain) {
    MakeLoader();
    // Nothing is published under this id yet, so the request fails.
    EXPECT_EQ(Download(Answer("missing_bundle")), std::nullopt);
    const auto events = TakeEvents();
    ASSERT_EQ(Count(events, "tournaments_download_error"), 1);
    for (const auto& [event, body] : events) {
        if (event == "tournaments_download_error") {
            // The report carries the tournament's name, not the id of the missing resource.
            EXPECT_EQ(json::parse(body).value("id", ""), "Spring cup");
        }
    }
    // The loader stays the same, which shows that a failed download leaves no mark that blocks the
    // next one.
    Publish("missing_bundle", BundleBytes());
    EXPECT_EQ(Download(Answer("missing_bundle")), "missing_bundle");
}

TEST_F(TournamentBundlesTest, BadBundlesAreReportedDeletedAndNotInstalled) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string BannerType;
    };
    // All of these download without an error, since content is looked at only on loading. They
    // fail at different stages: opening the package, finding or reading the root, resolving the
    // names in it, and validation for the host's banner type. The "x" case puts a plain JSON
    // string where the root object belongs.
    const std::vector<Case> cases{
        {"not a bundle", "not a package at all", ""},
        {"no root asset",
         [] {
             // A well-formed package that holds a template but no root asset.
             QFR::QfrPackageWriter writer;
             writer.AddResource("Window", Bytes(Template("Window")));
             const auto built = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED);
             return std::string(built.Value().begin(), built.Value().end());
         }(),
         ""},
        {"root asset is not JSON", BundleBytes([](json& root) { root = "x"; }), ""},
        {"tutorial without pages", BundleBytes([](json& root) { root["TutorialPages"] = json::array(); }), ""},
        {"award page missing from the bundle", BundleBytes([](json& root) { root["AwardPageTemplate"] = "Nowhere"; }),
         ""},
        {"no banner of the host's type", BundleBytes(), "round"},
        {"an invalid banner before the host's", BundleBytes([](json& root) {
             // The first entry has no path. It is not of the host's type "round", yet it fails the
             // bundle, because the search meets it before the match.
             root["Banners"] =
                 json::array({json{{"BannerType", "main"}}, json{{"BannerType", "round"}, {"BannerPath", "Banner"}}});
         }),
         "round"},
        {"promo background missing",
         BundleBytes([](json& root) { root["PromoWidgetAsset"]["Background"] = "nothing.png"; }), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The id is the same for all cases; the case before has deleted its copy, so each bundle
        // is fetched anew.
        Publish("bundle_bad", c.Bytes);
        MakeLoader("2.0.0", c.BannerType);
        ASSERT_EQ(Download(Answer("bundle_bad")), "bundle_bad");
        // Drops the events of the download, so the count below belongs to the load alone.
        TakeEvents();
        EXPECT_FALSE(Load());
        EXPECT_FALSE(Loader->HasBundleData());
        EXPECT_FALSE(Loader->Downloaded());
        EXPECT_FALSE(Loader->Bundles().HasBundle());
        // One report per bad bundle, whatever the stage at which it failed.
        EXPECT_EQ(Count(TakeEvents(), "tournaments_content_error"), 1);
        EXPECT_TRUE(Loader->VexaResources().CachedResources().empty()) << "a bad bundle is downloaded again next time";
        EXPECT_FALSE(Resources->IsResourceCached("bundle_bad"));
    }
    // The bundle rejected for the host's banner type passes without one.
    Publish("bundle_bad", BundleBytes([](json& root) {
                root["Banners"] = json::array(
                    {json{{"BannerType", "main"}}, json{{"BannerType", "round"}, {"BannerPath", "Banner"}}});
            }));
    MakeLoader("2.0.0", "");
    ASSERT_EQ(Download(Answer("bundle_bad")), "bundle_bad");
    EXPECT_TRUE(Load());
}

TEST_F(TournamentBundlesTest, ClearAllDataDuringALoadEndsItWithoutCallbacks) {
    MakeLoader();
    ASSERT_TRUE(Download(Answer("bundle_spring")));
    bool installed = false;
    Loader->LoadBundleData("Spring cup", [&] { installed = true; });
    // Refused because the first load is still open; its callback would fail the test if it ever
    // ran.
    Loader->LoadBundleData("Spring cup", [&] { FAIL() << "a second load is refused"; });
    // Comes before any frame, so the load is cut off while under way.
    Loader->ClearAllData();
    Frames(5);
    EXPECT_FALSE(installed);
    EXPECT_FALSE(Loader->HasBundleData());
    EXPECT_FALSE(Loader->Bundles().IsLoading());
    EXPECT_FALSE(Loader->Bundles().HasBundle());
    // A load ended by clearing is not a fault of the content, so nothing is reported.
    EXPECT_EQ(Count(TakeEvents(), "tournaments_content_error"), 0);
}

TEST_F(TournamentBundlesTest, ALoadAskedForDuringAnotherWaitsForItThenReplacesItsBundle) {
    // Uses the resource manager without a loader. Where the loader refuses a second load, the
    // manager keeps it and runs it after the first.
    auto manager = TournamentsAbResourceManager::Create();
    std::vector<std::string> order;
    const auto spring = BundleBytes();
    // One page instead of two, so the page count in each entry of order proves that the callback
    // got its own bundle's data.
    const auto summer = BundleBytes([](json& root) { root["TutorialPages"] = json::array({"Page1"}); });
    manager->LoadBundleData(
        "Spring", {spring.begin(), spring.end()},
        [&](auto data) { order.push_back("spring " + std::to_string(data->TutorialPages->Pages.size())); },
        [&] { order.push_back("spring failed"); });
    manager->LoadBundleData(
        "Summer", {summer.begin(), summer.end()},
        [&](auto data) { order.push_back("summer " + std::to_string(data->TutorialPages->Pages.size())); },
        [&] { order.push_back("summer failed"); });
    // Enough frames for both loads, one after the other.
    Frames(8);
    EXPECT_EQ(order, (std::vector<std::string>{"spring 2", "summer 1"}));
    EXPECT_TRUE(manager->HasBundle()) << "the bundle stays loaded for later loads";
    // The template comes from the bundle loaded last; after UnloadBundle the same name gives
    // nothing.
    EXPECT_TRUE(manager->LoadTemplate("Banner"));
    manager->UnloadBundle();
    EXPECT_FALSE(manager->LoadTemplate("Banner"));
    EXPECT_FALSE(manager->LoadSprite("promo.png"));
}

TEST_F(TournamentBundlesTest, AnAppUpdateDeletesTheBundlesOfTheOlderVersion) {
    MakeLoader("2.0.0");
    ASSERT_TRUE(Download(Answer("bundle_spring")));
    // The list is written asynchronously, and the next loader reads it from storage. Without this
    // wait it could start from an empty list and have nothing to keep or delete.
    ASSERT_TRUE(PumpUntil([&] { return CachedList() == std::vector<std::string>{"bundle_spring"}; }));
    ASSERT_TRUE(Resources->IsResourceCached("bundle_spring"));
    MakeLoader("2.0.0");
    EXPECT_EQ(Loader->VexaResources().CachedResources(), std::vector<std::string>{"bundle_spring"});
    // The version differs from the stored 2.0.0, so the constructor empties the list and deletes
    // the files. The checks below need no frame for that; only the stored copy of the list has to
    // be waited for.
    MakeLoader("2.1.0");
    EXPECT_TRUE(Loader->VexaResources().CachedResources().empty());
    EXPECT_FALSE(Resources->IsResourceCached("bundle_spring"));
    ASSERT_TRUE(
        PumpUntil([&] { return CachedResourcesDataWrapper::Create(*Storage)->Data().CachedAppVersion == "2.1.0"; }));
    EXPECT_TRUE(CachedList().empty());
}

// A bundle as an earlier release left it on a player's device: the resource file and its meta record
// in the content cache's folder, and "cached_resources" naming it for the app version of then. The
// same version finds it cached; an app update deletes both files.
TEST_F(TournamentBundlesTest, ABundleLeftByAnEarlierReleaseIsFoundThenDeletedByAnAppUpdate) {
    const auto folder = Folder / "vexa_own";
    std::filesystem::create_directories(folder);
    // Written past the provider, which already exists for this folder, so it has to find the file
    // without having downloaded it.
    std::ofstream(folder / "bundle_old", std::ios::binary) << "old bundle";
    VEXA::CachedResourceMetaV2 meta;
    meta.ETag = "v0";
    // The record is written with the facade's own serializer, so the cache can read it back; the
    // tag "v0" is checked further down.
    const auto metaBytes = VEXA::VEXAFacade::TrySerialize(meta);
    ASSERT_TRUE(metaBytes.Ok());
    std::ofstream(folder / "bundle_old.qfm", std::ios::binary)
        .write(reinterpret_cast<const char*>(metaBytes.Value().data()),
               static_cast<std::streamsize>(metaBytes.Value().size()));
    auto list = CachedResourcesDataWrapper::Create(*Storage);
    // The app version first, then the ids cached under it. It has to match the 2.0.0 of the first
    // loader below, or that one would already delete the bundle.
    list->Data() = {"2.0.0", {"bundle_old"}};
    (void)list->WriteAsync();
    ASSERT_TRUE(PumpUntil([&] { return CachedList() == std::vector<std::string>{"bundle_old"}; }));

    ASSERT_TRUE(Resources->IsResourceCached("bundle_old"));
    // Fatal if there is no record, because the next line reads through the result.
    ASSERT_TRUE(Resources->Cache().GetCachedResourceMeta("bundle_old"));
    EXPECT_EQ(Resources->Cache().GetCachedResourceMeta("bundle_old")->ETag, "v0");
    MakeLoader("2.0.0");
    EXPECT_EQ(Loader->VexaResources().CachedResources(), std::vector<std::string>{"bundle_old"});
    EXPECT_TRUE(Resources->IsResourceCached("bundle_old"));
    MakeLoader("2.1.0");
    EXPECT_FALSE(Resources->IsResourceCached("bundle_old"));
    // Looks at the disk as well as the cache's own answer: a record left behind without its
    // resource would show here.
    EXPECT_FALSE(std::filesystem::exists(folder / "bundle_old"));
    EXPECT_FALSE(std::filesystem::exists(folder / "bundle_old.qfm"));
}

TEST_F(TournamentBundlesTest, EachBannerErrorIsReportedOncePerLoader) {
    MakeLoader("2.0.0", "main");
    ASSERT_TRUE(Download(Answer("bundle_spring")));
    ASSERT_TRUE(Load());
    // Refers into the data that the loader holds, so it is good until the loader lets go of the
    // bundle.
    const auto& banners = Loader->CurrentBundleData()->Banners;
    const auto banner = Loader->LoadBannerTemplate("main", banners);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->Name(), "Banner");
    // Starts from no events, so the list below holds only what the failing calls report.
    TakeEvents();
    // Three rounds of three failing calls, nine in all, leave two reports: one for the type the
    // list lacks and one for a path the bundle lacks. The call without a list adds none of its own
    // here.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Loader->LoadBannerTemplate("round", banners));
        EXPECT_FALSE(Loader->LoadBannerTemplate("main", std::nullopt));
        EXPECT_FALSE(
            Loader->LoadBannerTemplate("main", std::vector<Banner>{TournamentsBundleBannerData{"main", "Missing"}}));
    }
    std::vector<std::string> messages;
    for (const auto& [event, body] : TakeEvents()) {
        if (event == "game_handled_exception") {
            const auto j = json::parse(body);
            // Reason, object and message are joined into one text, so the comparison below checks
            // all three along with the order of the reports.
            messages.push_back(j.value("reason", "") + " " + j.value("object", "") + ": " + j.value("message", ""));
        }
    }
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "no_data TournamentsBannerView: TryGetBannerPath - can't find banner settings in bundle data. "
                  "Required banner type round",
                  "no_file TournamentsBannerView: Banner loaded from bundle is null. Required banner type main"}));
}

}  // namespace
}  // namespace Quillfern::Tournaments
