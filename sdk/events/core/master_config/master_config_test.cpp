/*
 * Checks three stored containers, the master configuration, the CDN list and the package registry,
 * by writing records to bytes and reading them back. FullEvent and FullConfig supply the filled
 * sample that the round-trip, absence, damage and cut-short tests start from. Other tests compare
 * against fixed description bytes, against recorded files, and against bytes written by look-alike
 * classes that reuse the real class numbers with different fields. The failure tests go through
 * the Safe forms, which return false with a message, and also check what is left in the output
 * arguments.
 */
#include "sdk/events/core/master_config/master_config.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/master_config/cdn_response.h"
#include "sdk/events/core/master_config/packages_caching_controller_data.h"
#include "sdk/persistence/serializer/testing/hex_bytes.h"

namespace Quillfern::Events::Core {
namespace {

// The records hold the package type as a plain number and an enum class does not convert by
// itself, so the samples need these casts.
constexpr std::uint32_t Banner = static_cast<std::uint32_t>(EventPackageType::Banner);
constexpr std::uint32_t Resources = static_cast<std::uint32_t>(EventPackageType::Resources);
constexpr std::uint32_t Levels = static_cast<std::uint32_t>(EventPackageType::Levels);

using Bytes = std::vector<std::uint8_t>;
using Serializer::Array;
using Serializer::SerializerError;

// Gives each field of an event a value, so that a field lost or swapped between writing and
// reading shows up in the equality checks. A new field of MasterConfigEvent should be filled here
// too, otherwise the round trip only covers its default.
MasterConfigEvent FullEvent() {
    MasterConfigEvent event;
    event.Meta = MasterConfigEventMeta{
        106, 7, 1700000000, "quest_7", 86400, std::map<std::uint32_t, std::uint32_t>{{1, 1700000100}, {3, 12}}};
    // The two packages differ in every field, so neither can pass for the other. The second has
    // checksum 0, the value for a file that is not checked, which must survive like any other
    // number.
    event.Packages =
        Array<MasterConfigEventPackage>{{Banner, 1, 1700000001, 2048, "events/106/7/banner.qfr", 0xDEADBEEF},
                                        {Levels, 4, 1700000002, 90000, "events/106/7/levels.qfr", 0}};
    event.Awards = Array<MasterConfigEventAward>{{501, 2}};
    // The bytes include 0x00 and 0xFF, so treating the data as text or stopping at a zero would be
    // noticed.
    event.SpecificConfigData = Serializer::ByteArray{0x00, 0x01, 0xFF};
    event.Avatars = Array<MasterConfigEventAvatar>{{9, 3}, {10, 4}};
    return event;
}

// Success and Errors are both filled although a real answer would hardly carry both; the container
// does not tie them together, and one sample then covers all three fields.
MasterConfig FullConfig() {
    MasterConfig config;
    config.Success = true;
    MasterConfigEvent bare;  // an event with nothing but its identity
    // Meta is the one part an event cannot be written without. Its text is empty, its duration 0
    // and its conditions absent, which makes this about the smallest event that can be stored. It
    // stays second in Content, where a later test removes its Meta by index 1.
    bare.Meta = MasterConfigEventMeta{101, 2, 5, "", 0, std::nullopt};
    config.Content = Array<MasterConfigEvent>{FullEvent(), bare};
    config.Errors = Array<std::string>{"first", "second"};
    return config;
}

// Compares whole records with the defaulted operator==, so a field added to a struct joins the
// check without a change here. Cases may hold absent collections but not empty ones, since those
// come back as nullopt and would compare unequal.
TEST(MasterConfigContainer, RoundTripsEveryFieldAndAbsentCollections) {
    struct Case {
        const char* Name;
        MasterConfig Config;
    };
    MasterConfig failed;
    failed.Errors = Array<std::string>{"no events for this app"};
    const std::vector<Case> cases = {
        {"every field", FullConfig()},
        {"default record", MasterConfig{}},
        {"content absent, errors only", failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Bytes bytes = MasterConfigGeneratedContainer::SerializeContainer(c.Config);
        const auto back = MasterConfigGeneratedContainer::DeserializeContainer(bytes);
        // Stops this test before the dereference below when nothing was read.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.Config);
    }
}

// The collections are present with no items when written, yet absent when read. Code that consumes
// a configuration therefore cannot tell "none" from "not given", and a record holding an empty
// collection does not equal its own copy after a round trip.
TEST(MasterConfigContainer, EmptyCollectionsReadBackAbsent) {
    MasterConfig config;
    config.Content = Array<MasterConfigEvent>{};
    config.Errors = Array<std::string>{};
    const auto back = MasterConfigGeneratedContainer::DeserializeContainer(
        MasterConfigGeneratedContainer::SerializeContainer(config));
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->Content.has_value());
    EXPECT_FALSE(back->Errors.has_value());
}

// The header names the container; the description block holds each class
// once, depth first in field order, with the exact field numbers and type
// codes the service writes.
TEST(EventsContainers, WriteTheirContainerIdAndExactDescriptions) {
    // Container holds the finished bytes, not the record, because the three rows come from three
    // different record types and share one loop.
    struct Case {
        const char* Name;
        Bytes Container;
        std::uint16_t ContainerId;
        Bytes Description;
    };
    const std::vector<Case> cases = {
        {"master config",
         MasterConfigGeneratedContainer::SerializeContainer(MasterConfig{}),
         1,
         {// 1 MasterConfig (10 bytes)
          1, 3, 1, 200, 2, 209, 2, 3, 209, 208,
          // 2 MasterConfigEvent (16)
          2, 5, 1, 3, 2, 209, 4, 3, 209, 5, 4, 209, 201, 5, 209, 6,
          // 3 MasterConfigEventMeta (16)
          3, 6, 1, 205, 2, 205, 3, 205, 4, 208, 5, 205, 6, 211, 205, 205,
          // 4 MasterConfigEventPackage (14)
          4, 6, 1, 205, 2, 205, 3, 205, 4, 205, 5, 208, 6, 205,
          // 5 MasterConfigEventAward, 6 MasterConfigEventAvatar (6 each)
          5, 2, 1, 205, 2, 205, 6, 2, 1, 205, 2, 205}},
        {"CDN list",
         CdnResponseGeneratedContainer::SerializeContainer(CdnResponse{false, CdnContent{}, std::nullopt}),
         2,
         {1, 3, 1, 200, 2, 2, 3, 209, 208, /* 2 CdnContent */ 2, 1, 1, 209, 208}},
        {"package registry",
         PackagesCachingControllerDataGeneratedContainer::SerializeContainer(PackagesCachingControllerData{}),
         10,
         {1, 2, 1, 210, 2, 2, 210, 2, /* 2 CachedPackageMeta */ 2, 3, 1, 205, 2, 205, 3, 205}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Strictly greater, because the last check reads the byte right after the description. For
        // the master configuration the description has 10 + 16 + 16 + 14 + 6 + 6 = 68 bytes, so
        // index 19 + 68 = 87 must exist.
        ASSERT_GT(c.Container.size(), 19u + c.Description.size());
        EXPECT_EQ(c.Container[0], 1);  // format version
        // Reading starts at 1 because byte 0, the format version, is checked separately and is not
        // part of what DeserializeHeaderV2 reads here.
        int32_t p = 1;
        const auto header = Serializer::QuillSerializer::DeserializeHeaderV2(c.Container, p);
        EXPECT_EQ(header.PayloadType, c.ContainerId);
        EXPECT_EQ(header.PayloadVersion, 1);
        // An assertion rather than an expectation: the slice compared next is cut with the
        // expected length and only means something if the stored length agrees.
        ASSERT_EQ(header.DescriptionLength, c.Description.size());
        EXPECT_EQ(Bytes(c.Container.begin() + 19, c.Container.begin() + 19 + static_cast<long>(c.Description.size())),
                  c.Description);
        EXPECT_EQ(c.Container[19 + c.Description.size()], 1);  // the marker names root class 1
    }
}

// Writer-side records of a newer service and of an older one: the same
// classes with a seventh meta field, and without field 6.
struct NewerMeta {
    // Fields 1 to 6 repeat MasterConfigEventMeta in number and type; only Region is new. The class
    // number 3 below is what makes a reader take these bytes for the real meta class.
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    std::uint32_t UpdatedAtUnix = 0;
    std::string AnalyticsId;
    std::uint32_t DurationSec = 0;
    std::optional<std::map<std::uint32_t, std::uint32_t>> StartConditions;
    std::string Region;
};
QUILL_CLASS(NewerMeta, 3, QUILL_FIELD(1, EventType), QUILL_FIELD(2, EventId), QUILL_FIELD(3, UpdatedAtUnix),
            QUILL_FIELD(4, AnalyticsId), QUILL_FIELD(5, DurationSec), QUILL_FIELD(6, StartConditions),
            QUILL_FIELD(7, Region));
// Ends at field 5, so its description never mentions StartConditions and the reader has to leave
// that member at its default.
struct OlderMeta {
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    std::uint32_t UpdatedAtUnix = 0;
    std::string AnalyticsId;
    std::uint32_t DurationSec = 0;
};
QUILL_CLASS(OlderMeta, 3, QUILL_FIELD(1, EventType), QUILL_FIELD(2, EventId), QUILL_FIELD(3, UpdatedAtUnix),
            QUILL_FIELD(4, AnalyticsId), QUILL_FIELD(5, DurationSec));
// An event type that stores no meta class at all.
struct Unrelated {
    std::uint32_t Value = 0;
};
QUILL_CLASS(Unrelated, 9, QUILL_FIELD(1, Value));

// An event whose meta class can be exchanged. It also stops at field 2, so reading it covers an
// event description without awards, specific data and avatars.
template <typename M>
struct OtherEvent {
    M Meta;
    std::optional<Array<MasterConfigEventPackage>> Packages;
};
// The unnamed pointer is not read; its type alone selects this overload for each M. Class number 2
// and field numbers 1 and 2 must stay equal to those of MasterConfigEvent, since matching goes by
// number and the name "OtherEvent" differs.
template <typename M>
constexpr auto QuillDescribe(const OtherEvent<M>*) {
    using Self = OtherEvent<M>;
    return Serializer::MakeClass<Self>(2, "OtherEvent", Serializer::Field<1>(&Self::Meta),
                                       Serializer::Field<2>(&Self::Packages));
}
// Leaves out field 3, Errors, so the root class too is shorter than the one the reader knows.
template <typename M>
struct OtherConfig {
    bool Success = false;
    std::optional<Array<OtherEvent<M>>> Content;
};
template <typename M>
constexpr auto QuillDescribe(const OtherConfig<M>*) {
    using Self = OtherConfig<M>;
    // Container 1, root class 1 and the second generation repeat the declaration of MasterConfig,
    // which lets MasterConfigGeneratedContainer accept the result.
    return Serializer::MakeContainer<Self>(1, 1, Serializer::Generation::V2, "OtherConfig",
                                           Serializer::Field<1>(&Self::Success), Serializer::Field<2>(&Self::Content));
}

// Builds one event with the given meta and one package behind it. The package matters: it is
// stored after the meta, so it reads correctly only if the reader consumed exactly the bytes the
// writer's meta occupied.
template <typename M>
Bytes WriteOther(const M& meta) {
    OtherConfig<M> config;
    config.Success = true;
    config.Content = Array<OtherEvent<M>>{{meta, Array<MasterConfigEventPackage>{{Resources, 2, 3, 4, "r.qfr", 5}}}};
    return Serializer::GeneratedContainer<OtherConfig<M>>::SerializeContainer(config);
}

TEST(MasterConfigContainer, ReadsWhatOtherVersionsOfTheServiceWrite) {
    // One result and one error object serve all three reads, so the last one also shows that a
    // failed read drops the record left by the read before it.
    std::optional<MasterConfig> back;
    SerializerError error;

    // The writer's seventh field, "eu", has no member to go to. The reader must still pass over
    // it, because the packages follow it in the same event.
    ASSERT_TRUE(MasterConfigGeneratedContainer::DeserializeContainerSafe(
        WriteOther(NewerMeta{106, 8, 9, "a", 10, std::map<std::uint32_t, std::uint32_t>{{2, 3}}, "eu"}), back, error))
        << error.Message;
    ASSERT_TRUE(back && back->Content && back->Content->size() == 1);
    const auto& newer = back->Content->front();
    EXPECT_EQ(newer.Meta, (MasterConfigEventMeta{106, 8, 9, "a", 10, std::map<std::uint32_t, std::uint32_t>{{2, 3}}}));
    ASSERT_TRUE(newer.Packages.has_value());
    EXPECT_EQ(newer.Packages->front().Url, "r.qfr");  // the field after the skipped one is in step
    EXPECT_FALSE(newer.Awards.has_value());

    // Here the stored description is shorter than the reader's class: the five known fields are
    // filled and StartConditions stays absent, without an error.
    ASSERT_TRUE(
        MasterConfigGeneratedContainer::DeserializeContainerSafe(WriteOther(OlderMeta{101, 1, 2, "b", 3}), back, error))
        << error.Message;
    ASSERT_TRUE(back && back->Content && back->Content->front().Meta);
    EXPECT_EQ(back->Content->front().Meta->DurationSec, 3u);
    EXPECT_FALSE(back->Content->front().Meta->StartConditions.has_value());

    // A missing field is tolerated, a missing class is not. The stored event refers to class 9 and
    // nothing describes class 3, so the whole read fails and the message names the class that was
    // looked for.
    EXPECT_FALSE(MasterConfigGeneratedContainer::DeserializeContainerSafe(WriteOther(Unrelated{4}), back, error));
    EXPECT_FALSE(back.has_value());
    EXPECT_EQ(error.Message, "[Serializer] Can't find deserialization description for type 'MasterConfigEventMeta'");
}

// Reads a body recorded as hexadecimal pairs as T and writes it again.
template <typename T>
std::optional<T> RecordedReadAndWrittenAgain(const std::string& file) {
    const Bytes recorded = Serializer::Testing::ReadHexBytes("testdata/" + file);
    std::optional<T> record;
    SerializerError error;
    // The order of the conditions matters: an empty file ends the test before any parsing, in
    // which case the message below has no reason after the colon, and the record is examined only
    // once the read has succeeded.
    if (recorded.empty() || !Serializer::GeneratedContainer<T>::DeserializeContainerSafe(recorded, record, error) ||
        !record) {
        ADD_FAILURE() << file << " does not read: " << error.Message;
        return std::nullopt;
    }
    // A difference here is recorded but does not stop the helper, so the caller can still check
    // the fields of what was read.
    EXPECT_EQ(Serializer::GeneratedContainer<T>::SerializeContainer(*record), recorded) << file;
    return record;
}

// Answers recorded from the stand-in service before it wrote the client's
// records: each reads and is written back byte for byte.
TEST(EventsContainers, RecordedServiceAnswersReadAndAreWrittenBackByteForByte) {
    // Checking single values as well as the bytes matters, because two fields swapped alike in
    // reading and writing would still give back identical bytes.
    const auto config = RecordedReadAndWrittenAgain<MasterConfig>("recorded_master_config.hex");
    ASSERT_TRUE(config && config->Content && config->Content->size() == 2);
    const auto& quest = (*config->Content)[0];
    EXPECT_EQ(quest.Meta->AnalyticsId, "bramblerun_1");
    EXPECT_EQ(quest.Packages->at(1),
              (MasterConfigEventPackage{Levels, 2, 1700000002, 4096, "106_1_levels.qfr", 0xA1B2C3D4}));
    EXPECT_EQ(*quest.SpecificConfigData, (Serializer::ByteArray{0x01, 0x00, 0x02}));
    EXPECT_EQ(quest.Avatars->at(0), (MasterConfigEventAvatar{71, 3}));
    EXPECT_FALSE((*config->Content)[1].Packages);

    const auto failed = RecordedReadAndWrittenAgain<MasterConfig>("recorded_failed_master_config.hex");
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->Success);
    EXPECT_EQ(failed->Errors, (Array<std::string>{"maintenance", "retry later"}));

    const auto cdns = RecordedReadAndWrittenAgain<CdnResponse>("recorded_cdn_response.hex");
    ASSERT_TRUE(cdns && cdns->Content && cdns->Content->Api);
    EXPECT_EQ(cdns->Content->Api->size(), 2u);
}

TEST(EventsContainers, RecordsThatMustBePresentCannotBeWrittenAbsent) {
    // Starts with contents, so that finding it empty after the failure proves the call cleared it
    // rather than never touched it.
    Bytes bytes{1, 2, 3};
    SerializerError error;

    // The second event loses its Meta while the first is complete, so the writer has already
    // handled one whole event when it meets the absent one. Nothing of that partial work may
    // remain in the output.
    MasterConfig config = FullConfig();
    (*config.Content)[1].Meta.reset();
    EXPECT_FALSE(MasterConfigGeneratedContainer::SerializeContainerSafe(config, bytes, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(error.Message, "[Serializer] Try serialize null object of type 'MasterConfigEventMeta'");

    // Filled again for the same reason as above, since the previous failure left it empty.
    bytes = {1};
    EXPECT_FALSE(CdnResponseGeneratedContainer::SerializeContainerSafe(CdnResponse{}, bytes, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(error.Message, "[Serializer] Try serialize null object of type 'CdnContent'");

    // A null root record is refused with the same kind of message as a null nested one, here with
    // the root's name.
    EXPECT_FALSE(MasterConfigGeneratedContainer::SerializeContainerSafe(nullptr, bytes, error));
    EXPECT_EQ(error.Message, "[Serializer] Try serialize null object of type 'MasterConfig'");

    // Reuses the error object that still holds the last message: a successful write must clear it.
    EXPECT_TRUE(MasterConfigGeneratedContainer::SerializeContainerSafe(FullConfig(), bytes, error));
    EXPECT_FALSE(bytes.empty());
    EXPECT_TRUE(error.Message.empty());
}

// Damaged bytes: every failure is a false result with the reason, never a
// crash or a partly filled record.
TEST(EventsContainers, RefuseDamagedBytesWithTheirMessage) {
    const Bytes config = MasterConfigGeneratedContainer::SerializeContainer(FullConfig());
    const Bytes cdn = CdnResponseGeneratedContainer::SerializeContainer(
        CdnResponse{true, CdnContent{Array<std::string>{"https://a", "https://b"}}, std::nullopt});
    const Bytes registry = PackagesCachingControllerDataGeneratedContainer::SerializeContainer(
        PackagesCachingControllerData{std::vector<CachedPackageMeta>{{Banner, 1, 2}}, {}});

    // The description length sits in bytes 9 and 10, low byte first, and the description starts at
    // 19. With 68 bytes of description this gives 19 + 68 = 87, the position of the root class
    // marker.
    auto markerAt = [](const Bytes& bytes) { return 19u + static_cast<std::size_t>(bytes[9] | (bytes[10] << 8)); };
    // Takes the bytes by value, so each case damages its own copy and the three originals stay
    // intact for the next row.
    auto with = [](Bytes bytes, std::size_t at, std::uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    // Reads with the named container's Safe form: the result, whether a
    // record came out, and the message.
    enum class Reader { Config, Cdn, Registry };
    auto read = [](Reader reader, const Bytes& bytes, bool& hasRecord, SerializerError& error) {
        // The container argument is passed only for its type, which decltype turns back into the
        // class to call. The record is a local copy, so only its presence is handed out.
        auto run = [&](auto container, auto record) {
            const bool ok = decltype(container)::DeserializeContainerSafe(bytes, record, error);
            hasRecord = record.has_value();
            return ok;
        };
        switch (reader) {
            case Reader::Config:
                return run(MasterConfigGeneratedContainer{}, std::optional<MasterConfig>{});
            case Reader::Cdn:
                return run(CdnResponseGeneratedContainer{}, std::optional<CdnResponse>{});
            case Reader::Registry:
                // Leaves the switch for the return at the end, which gives the lambda a return on
                // every path without a default label that would hide a new Reader value.
                break;
        }
        return run(PackagesCachingControllerDataGeneratedContainer{}, std::optional<PackagesCachingControllerData>{});
    };
    struct Case {
        const char* Name;
        Reader Which;
        Bytes Input;
        std::string Message;
    };
    const std::vector<Case> cases = {
        {"config version 2", Reader::Config, with(config, 0, 2),
         "[Serializer] Required version not equal to supported. required 2"},
        {"config marker 3", Reader::Config, with(config, markerAt(config), 3),
         "MasterConfigGeneratedContainer. DeserializeContent. wrong marker. has: 3, wait: 1"},
        {"CDN marker 0", Reader::Cdn, with(cdn, markerAt(cdn), 0),
         "CdnResponseGeneratedContainer. DeserializeContent. wrong marker. has: 0, wait: 1"},
        {"registry marker 2", Reader::Registry, with(registry, markerAt(registry), 2),
         "PackagesCachingControllerDataGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 1"},
        {"registry version 0", Reader::Registry, with(registry, 0, 0),
         "[Serializer] Required version not equal to supported. required 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SerializerError error;
        // Starts as true, so the expectation below holds only if the reader really reported that
        // no record came out.
        bool hasRecord = true;
        EXPECT_FALSE(read(c.Which, c.Input, hasRecord, error));
        EXPECT_FALSE(hasRecord);
        EXPECT_EQ(error.Message, c.Message);
    }
}

// Covers each possible prefix, from no bytes at all to one byte short, so the cut falls once at
// every position in the header, the description, the marker and the content. The full length is
// left out because that input is valid.
TEST(EventsContainers, EveryCutShortContainerFailsCleanly) {
    const Bytes config = MasterConfigGeneratedContainer::SerializeContainer(FullConfig());
    for (std::size_t length = 0; length < config.size(); ++length) {
        SCOPED_TRACE(length);
        std::optional<MasterConfig> back;
        SerializerError error;
        // Passes the original buffer with a smaller length instead of copying a prefix for every
        // step.
        EXPECT_FALSE(MasterConfigGeneratedContainer::DeserializeContainerSafe(
            Serializer::ReadBuffer(config.data(), length), back, error));
        EXPECT_FALSE(back.has_value());
        EXPECT_FALSE(error.Message.empty());
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core
