// Seeds of the feature modules' own records, written by their facades: the
// quest's five containers, the preparation event's save and balance records,
// the quest levels' win-rate table, a day's deal record and the tournament
// service's answer as the answer check takes it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/adapters/events/bramble_winrate_data.h"
#include "game/save/records/packaged_records.h"
#include "game/save/records/record_codecs.h"
#include "sdk/events/types/preparation/balance/event_balance.h"
#include "sdk/events/types/preparation/records/preparation_serializers.h"
#include "sdk/events/types/quest/data/bramblerun_serializers.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/data/tournaments_serializer_facade.h"
#include "tools/fuzz/corpora.h"

namespace HdFuzz {
namespace {

using Quillfern::Serializer::Array;
using Quillfern::Serializer::SerializerError;

// The caller names the facade, since different records need different ones, and R follows from the
// argument. A record that fails to serialise is reported on stderr and skipped: it takes no seed
// number, and the run goes on.
template <typename Facade, typename R>
void Add(Corpora& c, const std::string& target, const R& record) {
    Bytes bytes;
    SerializerError error;
    if (Facade::TrySerialize(record, bytes, error)) {
        c.Seed(target, bytes);
    } else {
        std::fprintf(stderr, "hd_fuzz_seed_maker: %s: %s\n", target.c_str(), error.Message.c_str());
    }
}

// All five containers share one target, so they become seed_0 to seed_4 in the order of the calls
// below; reordering the calls renumbers the files.
void QuestSeeds(Corpora& c) {
    using namespace Quillfern::Events::Bramblerun;
    const std::string target = "quest_records_fuzz";
    BramblerunEventMetaData meta;
    meta.EventId = 7;
    meta.StartDate = 1700000000;
    meta.Duration = 86400;
    meta.AnalyticsId = "quest_7";
    // PackagesData starts out empty and must hold a value before Current is set through the arrow.
    meta.PackagesData.emplace();
    meta.PackagesData->Current =
        Array<Quillfern::Events::Core::MasterConfigEventPackage>{{1, 1, 1700000001, 4096, "events/106/1.qfr", 7}};
    BramblerunCommonData common;
    common.Version = "1.8.0";
    common.CachedEvents = std::vector<BramblerunEventMetaData>{meta};
    Add<BramblerunCommonDataSerializer>(c, target, common);
    Add<BramblerunCommonDataSerializer>(c, target, BramblerunFinishData{});

    BramblerunEventData progress;
    // Two 16-bit halves in one number: 2 above and 3 below, 131075 in all.
    progress.Onboarding = (2U << 16) | 3U;
    progress.ProgressPrevious = BramblerunEventTotalProgressData{30, std::map<std::uint32_t, std::string>{{1, "A"}}, 3};
    progress.ProgressActual = BramblerunEventTotalProgressData{31, std::map<std::uint32_t, std::string>{{1, "A"}}, 3};
    // Fits the two records above: their first number goes from 30 to 31, so the difference starts
    // with 1.
    progress.ProgressDiff =
        BramblerunEventCurrentProgressData{1, std::vector<std::uint32_t>{2}, 1, false, true, false, true, true};
    progress.GameplayData = BramblerunEventGameplayData{
        10, 30, 600, 41, 5, true, 1700000600, 2, true, Array<BramblerunEventSequenceLevel>{{"lvl_1", 2}}};
    progress.Rewards = std::vector<BramblerunEventBalanceReward>{{1, 3}, {2, 250}};
    Add<BramblerunEventDataSerializer>(c, target, progress);

    BramblerunEventBalanceData balance;
    // 10, 30 and 600 also stand in the gameplay data above, so the two records agree.
    balance.Meta = BramblerunEventBalanceMeta{7, 40, 10, 30, 600, false};
    balance.Rewards = Array<BramblerunEventBalanceReward>{{1, 30}, {2, 1000}};
    Add<BramblerunBalanceSerializer>(c, target, balance);
    BramblerunEventSequenceData sequence;
    sequence.Levels = Array<BramblerunEventSequenceLevel>{{"a_1", 1}, {"b_2", 2}};
    Add<BramblerunBalanceSerializer>(c, target, sequence);
}

// Six records go to one target through five serializers; EventBalanceSerializer takes both a whole
// balance and a single segment.
void PreparationSeeds(Corpora& c) {
    using namespace Quillfern::Event::Preparation;
    const std::string target = "preparation_records_fuzz";
    EventConfigData config;
    // emplace returns a reference to the value inside config, so filling event fills the record
    // itself.
    auto& event = config.config.emplace();
    event.Meta.emplace();
    event.Meta->EventType = 101;
    event.Meta->EventId = 12;
    event.Meta->AnalyticsId = "xmas";
    event.Packages.emplace();
    event.Packages->push_back({2, 1, 10, 100, "res.qfr", 7});
    Add<EventConfigDataSerializer>(c, target, config);

    EventsPersistantData common;
    common.cachedEvents = std::vector<CachedEventPersistantData>{{12, PreparationEventState::Finished}};
    common.version = "2.6.3";
    Add<EventsPersistantDataSerializer>(c, target, common);

    EventPersistantData progress;
    progress.state = PreparationEventState::Completed;
    progress.startTime = 1700000000;
    progress.currentLevelId = "l2";
    progress.progress = std::map<std::uint32_t, EventVariantProgressPersistantData>{{2, {"v", 5, 4, 0.25F}}};
    Add<EventPersistantDataSerializer>(c, target, progress);

    Add<EventPackagesPersistantDataSerializer>(c, target, EventPackagesPersistantData::MakeNew());

    SegmentBalance segment;
    segment.balance.emplace();
    LevelBalance level;
    level.levelId = "a";
    level.difficulty = 2;
    level.hideItemIds.push_back("tree");
    segment.balance->push_back(level);
    EventBalance balance;
    balance.segmentsBalance.emplace();
    // push_back stores a copy, so segment stays intact and is written once more on its own, after
    // the balance that holds it.
    balance.segmentsBalance->push_back(segment);
    Add<EventBalanceSerializer>(c, target, balance);
    Add<EventBalanceSerializer>(c, target, segment);
}

// Two adapters with a target each, so each counts its seeds from 0.
void AdapterSeeds(Corpora& c) {
    Harrowdeck::Adapters::Events::BrambleWinrateData rates;
    // Lists of different lengths, three rates and two, in one table.
    rates.Winrates["level_3"] = Array<std::int32_t>{70, 80, 95};
    rates.Winrates["level_22"] = Array<std::int32_t>{60, 70};
    Add<Harrowdeck::Adapters::Events::BrambleWinrateSerializer>(c, "adapters_quest_winrates_fuzz", rates);

    Harrowdeck::Core::Data::HarrowdeckDCLevel deal;
    deal.LevelId = 17;
    // Each card value from 0 to 51 once, in rising order: an unshuffled deck of 52 bytes.
    for (std::uint8_t card = 0; card < 52; ++card) deal.CardBytes.push_back(card);
    Bytes bytes;
    SerializerError error;
    // The container is called directly because Add needs a facade with a static TrySerialize. The
    // seed is written only on success.
    if (Quillfern::Serializer::GeneratedContainer<Harrowdeck::Core::Data::HarrowdeckDCLevel>::SerializeContainerSafe(
            deal, bytes, error)) {
        c.Seed("adapters_dc_level_read_fuzz", bytes);
    }
}

// Three answers for one target: the sample as it comes, the sample made with argument 0, and a
// default-constructed answer with nothing filled in.
void TournamentAnswerSeeds(Corpora& c) {
    using namespace Quillfern::Tournaments;
    Add<TournamentsSerializerFacade>(c, "tournaments_answer_check_fuzz", Testing::SampleResponse());
    Add<TournamentsSerializerFacade>(c, "tournaments_answer_check_fuzz", Testing::SampleResponse(0));
    Add<TournamentsSerializerFacade>(c, "tournaments_answer_check_fuzz", TournamentsResponseData{});
}

}  // namespace

// The four groups write to different targets and seeds are numbered per target, so their order
// here does not change the output.
void FeatureSeeds(Corpora& c) {
    QuestSeeds(c);
    PreparationSeeds(c);
    AdapterSeeds(c);
    TournamentAnswerSeeds(c);
}

}  // namespace HdFuzz
