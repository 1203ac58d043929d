// Writes the binary seed inputs of the fuzz targets, made with the
// project's own writers so that every seed is a well-formed input the
// readers accept: <out>/<target>/seed_<n>, and <out>/<target>.tokens with
// dictionary entries of the formats' fixed bytes. Text seeds are kept as
// files under fuzz/*/seeds/; make_corpora.cmake adds both to the corpora.
//
//   hd_fuzz_seed_maker <out folder>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "devserver/lib/vexa_service.h"
#include "engine/render/texture.h"
#include "fuzz/persistence/fuzz_records.h"
#include "game/rules/deals/card_data_model.h"
#include "game/save/serializer_wrapper.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/awards/formats/containers/awards_system_serializer.h"
#include "sdk/awards/formats/containers/testing/awards_samples.h"
#include "sdk/core/pvr/pvr_image.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"
#include "sdk/events/core/master_config/events_core_serializer.h"
#include "sdk/native/rateus/rate_us_data.h"
#include "sdk/net/qfr/qfr_package_writer.h"
#include "sdk/net/vexa/vexa_facade.h"
#include "sdk/persistence/crypto/base64.h"
#include "sdk/persistence/crypto/crypto_provider_base.h"
#include "sdk/services/localization/fonts/font_bundle.h"
#include "sdk/services/localization/localization_data.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/data/tournaments_serializer_facade.h"
#include "tools/fuzz/corpora.h"

namespace {

using HdFuzz::Bytes;
using HdFuzz::Corpora;

// Lowest byte first, whatever the byte order of the machine that runs the tool: 16 becomes 10 00
// 00 00. Each cast keeps the low eight bits of the shifted value.
Bytes Le32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

// Joins the parts in order and adds nothing between them, so any length, flag or separator a
// reader expects must be a part of its own.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One writer is filled once and built twice, so the plain and the compressed package hold the same
// resources. A build that fails is skipped and leaves no gap in the seed numbers.
void QfrSeeds(Corpora& c) {
    using namespace Quillfern::QFR;
    QfrPackageWriter writer;
    // Round brackets mean 64 bytes of value 7; braces would make two bytes, 64 and 7. The next
    // resource uses braces because it lists its bytes.
    writer.AddResource("klondike_levels", Bytes(64, 7));
    writer.AddResource("winrate_klondike", Bytes{'1', ',', '5', '0', ',', '4', '0', '\n'});
    writer.AddCategory("levels", 2);
    for (auto type : {QFRDataType::TYPE_UNCOMPRESSED, QFRDataType::TYPE_COMPRESSED}) {
        auto bytes = writer.Build(type);
        if (bytes) c.Seed("fuzz_rules_qfr_reader", bytes.Value());
    }
    // A token goes into the target's dictionary file, not among its seeds, so Count leaves it out.
    c.Token("fuzz_rules_qfr_reader", {0x1F, 0x8B, 0x08});
}

// The second parameter is an empty tag, there only so that the compiler can deduce Ts from the
// type list. Each listed type gives one default-constructed value.
template <typename... Ts>
void SaveSeeds(Corpora& c, Harrowdeck::Core::Data::TypeList<Ts...>) {
    const Harrowdeck::Core::Data::SerializerWrapper serializer;
    auto one = [&](const auto& value) {
        // A value the wrapper cannot serialise gives no bytes and takes no seed number.
        if (auto bytes = serializer.Serialize(value)) c.Seed("save_file_read_fuzz", *bytes);
    };
    (one(Ts{}), ...);
}

// Fills the same record for any serializer generation, so seeds of different generations differ in
// their encoding and not in their values. Lists, maps, a nested tree and shared pointers are all
// given content.
template <Quillfern::Serializer::Generation G>
Bytes Container() {
    FuzzRecords::Root<G> root;
    root.Flag = true;
    root.Small = -3;
    root.Text = "text";
    root.Blob = {1, 2, 3};
    // A negative number and one too large for 16 bits stand beside a plain 1.
    root.Numbers = {1, -1, 70000};
    root.Leaves = {{1, "leaf", 0.5f}};
    root.Names = {{7, "seven"}};
    root.Groups = {{"g", {{2, "x", 1.0f}}}};
    root.Tree.Id = 1;
    // The child has no children of its own, which ends the recursion after one level; it still
    // carries an Extra leaf, like its parent.
    root.Tree.Children = {FuzzRecords::Node{2, {}, std::make_shared<FuzzRecords::Leaf>()}};
    root.Tree.Extra = std::make_shared<FuzzRecords::Leaf>();
    Bytes bytes;
    Quillfern::Serializer::SerializerError error;
    (void)Quillfern::Serializer::GeneratedContainer<FuzzRecords::Root<G>>::SerializeContainerSafe(root, bytes, error);
    // The result of the call above is dropped, so a caller has to look at the bytes;
    // PersistenceSeeds skips an empty container.
    return bytes;
}

void PersistenceSeeds(Corpora& c) {
    using Quillfern::Serializer::Generation;
    for (const auto& bytes :
         {Container<Generation::LenientV1>(), Container<Generation::StrictV1>(), Container<Generation::V2>()}) {
        if (!bytes.empty()) c.Seed("container_reader_fuzz", bytes);
    }
    // Layout: flags (which copies are present, config, write back), then each
    // copy as a 16-bit big-endian length and its bytes.
    const auto copy = Container<Generation::StrictV1>();
    // Puts the length in front of the copy, high byte first: a copy of 300 bytes starts with 01
    // 2C. Two bytes can state at most 65535, so the record in Container has to stay below that.
    auto framed = [&copy] {
        return Concat({{static_cast<std::uint8_t>(copy.size() >> 8), static_cast<std::uint8_t>(copy.size())}, copy});
    };
    // The first byte and the number of framed copies belong together: 0x01 is followed by one
    // copy, 0x43 and 0x15 by two. Change the flags and the frames as a pair.
    c.Seed("local_storage_read_fuzz", Concat({{0x01}, framed()}));
    c.Seed("local_storage_read_fuzz", Concat({{0x43}, framed(), framed()}));
    c.Seed("local_storage_read_fuzz", Concat({{0x15}, framed(), framed()}));

    using namespace Quillfern::Crypto;
    const AesCryptoProvider provider("fuzz-password", Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    // The first byte tells the four inputs apart, 0 to 3, and the form of the rest goes with it:
    // encrypted bytes, an encrypted string, bytes encrypted with a key passed in directly, and
    // plain Base64 text.
    c.Seed("decryption_fuzz", Concat({{0}, provider.EncryptBytes(Bytes{'h', 'e', 'l', 'l', 'o'})}));
    c.Seed("decryption_fuzz", "\x01" + provider.GetEncryptedString("{\"Count\":3}"));
    c.Seed("decryption_fuzz",
           Concat({{2}, AesCryptoProvider::EncryptBytes(Bytes(20, 'a'), Bytes(32, 7), Bytes(16, 9))}));
    // The prefix is joined to a string, so this goes through the text overload of Seed, which
    // copies the characters to bytes unchanged.
    c.Seed("decryption_fuzz", "\x03" + Base64::Encode(Bytes{0, 1, 2, 250, 251}));
}

void NetSeeds(Corpora& c) {
    using namespace Quillfern::VEXA;
    // Serialises through the VEXA facade and writes the seed only when that gives a value. The
    // target is a parameter because one record can serve several targets.
    auto add = [&c](const std::string& target, const auto& record) {
        if (auto bytes = VEXAFacade::TrySerialize(record)) c.Seed(target, bytes.Value());
    };
    using Quillfern::Serializer::Array;
    // A list with one address and one missing entry, so that a null string is among the inputs;
    // the same record is nested in the next one.
    CoordContentResponseModelV2 cdns{Strings{"http://127.0.0.1:1/cdn1", std::nullopt}};
    add("vexa_records_fuzz", cdns);
    add("vexa_records_fuzz", CoordResponseModelV2{Strings{}, true, cdns});
    add("vexa_records_fuzz", CachedResourceMetaV2{"etag", 3600, "06/15/2024 13:45:30", 1234});
    add("vexa_records_fuzz", ResourcesResponseModelV2{Array<ResourceResponseModel>{{"font", "e1", "fonts/a", 60, 7}}});
    // One resource has a tag and the other an empty one. The request is kept in a variable because
    // two targets get it.
    const ResourcesRequest request{std::map<std::string, OptionalString>{{"font", "e1"}, {"theme", ""}}};
    add("vexa_records_fuzz", request);
    add("devserver_request_body_fuzz", request);
    // The map is present but has no entries, which is not the same as a map that is missing.
    add("devserver_request_body_fuzz", ResourcesRequest{std::map<std::string, OptionalString>{}});
}

void EventsSeeds(Corpora& c) {
    using namespace Quillfern::Events::Core;
    using Quillfern::Serializer::Array;
    // The same bytes go to both the reader's and the cache's target, so the seeds of the two
    // folders match number by number.
    auto add = [&c](const auto& record) {
        std::vector<std::uint8_t> bytes;
        Quillfern::Serializer::SerializerError error;
        if (EventsCoreSerializer::TrySerializeGenericStatic(record, bytes, error)) {
            c.Seed("master_config_reader_fuzz", bytes);
            c.Seed("master_config_cache_fuzz", bytes);
        }
    };
    MasterConfigEvent event;
    event.Meta = MasterConfigEventMeta{
        106, 7, 1700000000, "quest_7", 86400, std::map<std::uint32_t, std::uint32_t>{{1, 1700000100}, {3, 12}}};
    event.Packages = Array<MasterConfigEventPackage>{{4, 4, 5, 6, "e/106/7/levels.qfr", 9}};
    event.Awards = Array<MasterConfigEventAward>{{501, 2}};
    event.SpecificConfigData = Quillfern::Serializer::ByteArray{0, 1, 2};
    event.Avatars = Array<MasterConfigEventAvatar>{{9, 3}};
    // This answer and the next mirror each other: true with events and no messages, then false
    // with messages and no events. Between them each optional list is seen both filled and absent.
    add(MasterConfig{true, Array<MasterConfigEvent>{event}, std::nullopt});
    add(MasterConfig{false, std::nullopt, Array<std::string>{"no events"}});
    add(CdnResponse{true, CdnContent{Array<std::string>{"http://127.0.0.1:1/cdn"}}, std::nullopt});
    add(PackagesCachingControllerData{std::vector<CachedPackageMeta>{{1, 1, 2}},
                                      std::vector<CachedPackageMeta>{{4, 4, 3}}});
}

void TournamentsSeeds(Corpora& c) {
    using namespace Quillfern::Tournaments;
    namespace Samples = Quillfern::Tournaments::Testing;
    // Each target below gets one seed, except the answer's, which gets a filled sample and an
    // empty record.
    auto add = [&c](const std::string& target, const auto& record) {
        std::vector<std::uint8_t> bytes;
        Quillfern::Serializer::SerializerError error;
        if (TournamentsSerializerFacade::TrySerialize(record, bytes, error)) c.Seed(target, bytes);
    };
    add("tournaments_answer_fuzz", Samples::SampleResponse());
    add("tournaments_answer_fuzz", TournamentsResponseData{});
    add("tournaments_request_fuzz", Samples::SampleRequest());
    add("tournaments_persistent_data_fuzz", CommonPersistentData{"2.5.2", true});
    add("tournaments_cached_resources_fuzz", CachedResourcesData{"2.0.0", {"bundle_a", "bundle_b"}});
    add("tournaments_last_request_fuzz", Data::Models::LastRequestData{60, 4, "state"});
    add("tournaments_user_token_fuzz", Data::Models::UserTokenData{"token"});
    add("tournaments_saved_game_results_fuzz", Samples::SampleSavedResults());
    add("tournaments_ui_data_fuzz", TournamentsUiData{true, false});
    add("tournaments_tournament_info_fuzz", ApiMigration::TournamentInfoData{"t-1"});
    add("tournaments_migration_data_fuzz", ApiMigration::TournamentsMigrationData{true, false});
    add("tournaments_events_progress_fuzz", Samples::SampleProgress());
}

void OtherSeeds(Corpora& c) {
    using Harrowdeck::Core::Cards::Models::DealEncoding;
    // Two full decks made from different arguments, 1 and 2.
    c.Seed("fuzz_rules_deal_decoding", DealEncoding::FullDeckBytes(1));
    c.Seed("fuzz_rules_deal_decoding", DealEncoding::FullDeckBytes(2));

    // A 4x4 RGBA texture, and one with a metadata block.
    const Bytes pixels(4 * 4 * 4, 0x80);
    // Four channel letters, then the bits of each channel. 4 x 8 bits make 4 bytes a pixel, so the
    // 4 x 4 picture needs the 64 bytes in pixels.
    const Bytes rgba = {'r', 'g', 'b', 'a', 8, 8, 8, 8};
    // Builds the 52-byte header: eleven 32-bit numbers and the eight bytes of the pixel format.
    // The two 4s are the picture's sides, and the last number is the size of the metadata that
    // follows the header.
    auto header = [&](std::uint32_t meta) {
        return Concat({Le32(Puzzles::PVRImage::HeaderVersion), Le32(0), rgba, Le32(0), Le32(0), Le32(4), Le32(4),
                       Le32(1), Le32(1), Le32(1), Le32(1), Le32(meta)});
    };
    c.Seed("pvr_image_fuzz", Concat({header(0), pixels}));
    // The 16 announced in the header is the size of the four 32-bit numbers after it. If the two
    // disagreed, a reader would look for the pixels in the wrong place.
    c.Seed("pvr_image_fuzz", Concat({header(16), Le32(0x03525650), Le32(1), Le32(4), Le32(0), pixels}));
    c.Token("pvr_image_fuzz", Le32(Puzzles::PVRImage::HeaderVersion));

    // Rate prompt: config, NUL, kept failure history, NUL, saved record.
    Quillfern::RateUs::RateUsData record;
    record.SuccessCounter = 4;
    record.RateLevelFail = {0, 1, 2};
    Bytes saved;
    // This facade reports its error as a string, unlike the SerializerError of the other writers
    // here.
    std::string error;
    (void)Quillfern::RateUs::RateUsSerializerFacade::TrySerialize(record, saved, error);
    const std::string config = R"({"rate_us_enabled":1,"rate_us_impression":"3,5","rate_us_interval":4,)"
                               R"("rate_us_prev_level_counted":3,"rate_us_days_after_rate":0})";
    // The separator is a one-character string because a "\0" literal would be added as a C string,
    // which ends at its first NUL, and nothing would be appended. The text stops after the second
    // separator, so the saved record is empty here.
    c.Seed("rate_prompt_fuzz", config + std::string(1, '\0') + R"({"Array":[1,0,2]})" + std::string(1, '\0'));
    // Two zero bytes in a row leave the failure history empty. The saved record is binary and may
    // contain zeros itself, so it has to come last.
    c.Seed("rate_prompt_fuzz", Concat({Bytes(config.begin(), config.end()), {0, 0}, saved}));

    // Remote config: config, NUL, A/B table. Content cache: meta, NUL, coord.
    c.Seed("remote_config_fuzz", std::string(R"({"config_app_version":"1.0.0","limits":{"Count":3,"Tags":["a"]},)"
                                             R"("level":"7","on":"true","scale":1.5})") +
                                     std::string(1, '\0') + R"({"ab_newloop":"ab_newloop_on","ab_x":2})");
    c.Seed("content_cache_json_fuzz",
           std::string(R"({"ETag":"e1","ExpirationSeconds":60,"LastAccessTimeUtc":"06/15/2024 13:45:30"})") +
               std::string(1, '\0') + R"({"cdn":["http://127.0.0.1:1/a","http://127.0.0.1:1/b"]})");
}

void AwardsSeeds(Corpora& c) {
    using namespace Quillfern::Awards;
    using AwardsSystem::Requests::AwardsSystemSerializer;
    using DataModels::AwardsDataModelsSerializer;
    // Writes two seeds per target, first the default record and then the filled sample. The
    // target's name is built from root: "catalog" gives awards_catalog_fuzz.
    auto add = [&c](const std::string& root, const auto& defaults, const auto& sample) {
        const auto write = [](const auto& record) {
            // Chosen at compile time: a record that AwardsDataModelsSerializer can take goes
            // there, any other to AwardsSystemSerializer. Because record is a template parameter,
            // the branch not taken is dropped and need not compile for that type; a record neither
            // serializer takes stops the build.
            if constexpr (requires { AwardsDataModelsSerializer::Serialize(record); }) {
                return AwardsDataModelsSerializer::Serialize(record);
            } else {
                return AwardsSystemSerializer::Serialize(record);
            }
        };
        c.Seed("awards_" + root + "_fuzz", write(defaults));
        c.Seed("awards_" + root + "_fuzz", write(sample));
    };
    add("catalog_request", AwardsSystem::RequestsModels::AwardsCatalogRequestModel{}, Testing::SampleCatalogRequest());
    add("catalog", AwardsSystem::RequestsModels::AwardsCatalogResponseModel{}, Testing::SampleCatalog());
    add("user_awards", AwardsSystem::RequestsModels::UserAwardsResponseModel{}, Testing::SampleUserAwards());
    add("claimed_awards", AwardsSystem::RequestsModels::UserClaimedAwardsModel{}, Testing::SampleClaimed());
    add("migration_request", AwardsSystem::RequestsModels::AwardsMigrationRequestModel{},
        Testing::SampleMigrationRequest());
    add("migration_answer", AwardsSystem::RequestsModels::AwardsMigrationResponseModel{}, Testing::SampleMigration());
    add("module_data", DataModels::AwardsDataModel{}, Testing::SampleData());
    add("sync_blob", DataModels::AwardsSyncData{}, Testing::SampleSync());
}

// The daily challenge's containers (the records its module keeps and the
// content service's answer), a month pack with the assets the pack reader
// asks for, and an award picture bundle with a PNG in it.
void DailyChallengeSeeds(Corpora& c) {
    using namespace Quillfern::DailyChallenge;
    // Writes nothing when the serializer refuses the record. Most targets below get a filled
    // record and then a default one.
    auto add = [&c](const std::string& target, const auto& record) {
        std::vector<std::uint8_t> bytes;
        Quillfern::Serializer::SerializerError error;
        if (DailyChallengeSerializer::TrySerialize(record, bytes, error)) c.Seed(target, bytes);
    };
    DailyChallengeBackendResponseModel answer;
    answer.Content.push_back({1709251200, 7, 42, 1700000000});
    // The file's id, 7, is the one the content entry above refers to, so the answer is consistent
    // in itself.
    answer.Files.push_back({7, "packs/7.qfr", 0xCAFEBABE, 1700000001});
    answer.Cdn.push_back("http://127.0.0.1:1/dc/");
    answer.IsRepeatable = true;
    add("dc_content_answer_read_fuzz", answer);
    add("dc_content_answer_read_fuzz", DailyChallengeBackendResponseModel{});
    add("dc_stored_answer_read_fuzz", DailyChallengeBackendDataModel{answer, 1710001234, "etag-1"});
    add("dc_stored_answer_read_fuzz", DailyChallengeBackendDataModel{DailyChallengeBackendResponseModel{}, 0, ""});

    DailyChallengeModuleDataModel module;
    module.InstallDate = 1710000000;
    module.FirstMonthDate = 1706745600;
    module.IsTutorialShown = true;
    // Round brackets again: 29 zeros, of which the third and fourth are then set to a half and to
    // a whole.
    Quillfern::Serializer::Array<float> days(29, 0.0F);
    days[2] = 0.5F;
    days[3] = 1.0F;
    // The key repeats the entry's own first number and FirstMonthDate, so all three name the same
    // month.
    module.Months[1706745600] = {1706745600, true, false, days};
    add("dc_module_data_read_fuzz", module);
    add("dc_module_data_read_fuzz", DailyChallengeModuleDataModel{});

    DailyChallengeCacheManagerDataModel cache;
    cache.CachedFiles[7] = {7, "packs/7.qfr", 1, 2};
    cache.CachedContent[1709251200] = {1709251200, 7, 42, 3};
    // Same key as the cached entry above but file 8 instead of 7, so the record holds a cached
    // content entry and a differing update of it side by side.
    cache.CachedContentToUpdate[1709251200] = {1709251200, 8, 42, 4};
    add("dc_cache_record_read_fuzz", cache);
    add("dc_cache_record_read_fuzz", DailyChallengeCacheManagerDataModel{});

    using namespace Quillfern::QFR;
    QfrPackageWriter pack;
    pack.AddResource("level_3_7", Bytes(48, 3));
    // The list's one line, 3_7, matches the resource level_3_7 added above; change both together.
    pack.AddResource("levels", Bytes{'3', '_', '7', '\n'});
    pack.AddCategory("levels", 1);
    for (auto type : {QFRDataType::TYPE_UNCOMPRESSED, QFRDataType::TYPE_COMPRESSED}) {
        if (auto bytes = pack.Build(type)) c.Seed("dc_pack_read_fuzz", bytes.Value());
    }

    // One small picture in a single opaque colour, encoded once for each of the two names in the
    // bundle.
    auto picture = Engine::Texture::Create(4, 4);
    picture->Fill({236, 178, 38, 255});
    QfrPackageWriter bundle;
    bundle.AddResource("thumbnail", picture->EncodePng());
    bundle.AddResource("full_screen", picture->EncodePng());
    if (auto bytes = bundle.Build(QFRDataType::TYPE_UNCOMPRESSED)) c.Seed("award_art_bundle_fuzz", bytes.Value());
    // The eight-byte signature that every PNG file starts with.
    c.Token("award_art_bundle_fuzz", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
}

// The localization readers' binary inputs, behind their reader's digit: a
// language file's container and a font bundle with one font file.
void LocalizationSeeds(Corpora& c) {
    using namespace Quillfern::Localization;
    LocalizationData language;
    // The second text carries a {0} placeholder, the first is plain.
    language.LocalizationList = std::vector<LocalizationItem>{{"play", "Play"}, {"win", "You won {0} coins"}};
    // The digit is the character '1', not the number 1, and stands directly before the container's
    // bytes.
    c.Seed("localization_readers_fuzz", Concat({{'1'}, LocalizationDataSerializerFacade::Serialize(language)}));
    const std::string fonts =
        R"({"Fonts":[{"Style":"BodyDefault","Font":"face.ttf","Face":0,"FontSize":34,"LineSpace":0,"CharSpace":0}]})";
    // The file name in the bundle must be the one the JSON gives as Font, face.ttf. Its 64 equal
    // bytes only fill the place of a font and are not one.
    c.Seed("localization_readers_fuzz",
           Concat({{'6'}, FontBundle::Build("cjk", fonts, {{"face.ttf", Bytes(64, 0x5A)}})}));
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument is accepted; anything else prints the usage and exits with 2, before
    // any folder is made.
    if (argc != 2) {
        std::fprintf(stderr, "usage: hd_fuzz_seed_maker OUT_FOLDER\n");
        return 2;
    }
    // The root has to exist before the first token: Seed creates its target's folder, but Token
    // opens its file directly in the root and creates no folder.
    std::filesystem::create_directories(argv[1]);
    Corpora corpora(argv[1]);
    QfrSeeds(corpora);
    // Joins the record types and the plain types into one list, passed as an empty object only for
    // its type.
    SaveSeeds(corpora, Harrowdeck::Core::Data::ConcatTypeLists<Harrowdeck::Core::Data::SupportedRecordTypes,
                                                               Harrowdeck::Core::Data::SupportedPlainTypes>{});
    PersistenceSeeds(corpora);
    NetSeeds(corpora);
    EventsSeeds(corpora);
    AwardsSeeds(corpora);
    TournamentsSeeds(corpora);
    OtherSeeds(corpora);
    DailyChallengeSeeds(corpora);
    LocalizationSeeds(corpora);
    // Shares the same Corpora, so its seeds are part of the count printed below.
    HdFuzz::FeatureSeeds(corpora);
    std::printf("hd_fuzz_seed_maker: %zu seeds in %s\n", corpora.Count(), argv[1]);
    return 0;
}
