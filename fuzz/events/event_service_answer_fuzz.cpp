// The stand-in server's answers against the client's reader: the event
// service's master configuration and CDN list, built from arbitrary field
// values by the server's own encoder, must read back through the client's
// containers with every value as it was sent. Any disagreement between the
// two writers of the byte layout, a crash or a sanitizer report is a fault.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/lib/event_service.h"
#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/events/core/master_config/cdn_response.h"
#include "sdk/events/core/master_config/master_config.h"

using namespace Quillfern::Events::Core;
using Harrowdeck::DevServer::EventService;
using Harrowdeck::DevServer::EventServiceEvent;
using Harrowdeck::DevServer::EventServicePackage;

namespace {

// Each comparison in this target ends here. A trap, unlike assert, stays in builds that define
// NDEBUG, and the fuzzer records it as a crash.
void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// Gives 0 to 300 bytes of any value, zero bytes included, so the comparisons below must go by
// length and not stop at a terminator.
std::string Text(FuzzedDataProvider& in) {
    return in.ConsumeRandomLengthString(300);
}

std::vector<std::string> Texts(FuzzedDataProvider& in) {
    // The count is drawn before the elements. Once the input is used up, counts come out as 0 and
    // strings as empty, so short inputs still build complete messages.
    std::vector<std::string> out(in.ConsumeIntegralInRange<std::size_t>(0, 4));
    for (auto& t : out) t = Text(in);
    return out;
}

// First values may repeat. Awards and avatars are later compared by position, so duplicates have
// to come back in the same order.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Pairs(FuzzedDataProvider& in) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out(in.ConsumeIntegralInRange<std::size_t>(0, 3));
    for (auto& [a, b] : out) {
        a = in.ConsumeIntegral<std::uint32_t>();
        b = in.ConsumeIntegral<std::uint32_t>();
    }
    return out;
}

EventServiceEvent Event(FuzzedDataProvider& in) {
    EventServiceEvent e;
    e.EventType = in.ConsumeIntegral<std::uint32_t>();
    e.EventId = in.ConsumeIntegral<std::uint32_t>();
    e.UpdatedAtUnix = in.ConsumeIntegral<std::uint32_t>();
    e.AnalyticsId = Text(in);
    e.DurationSec = in.ConsumeIntegral<std::uint32_t>();
    // Repeated kinds collapse here and the last one wins: pairs (5,1) and (5,2) leave the single
    // entry 5 -> 2. CheckEvent therefore compares with the size of StartConditions, not with the
    // number of pairs drawn.
    for (const auto& [kind, parameter] : Pairs(in)) e.StartConditions[kind] = parameter;
    e.Packages.resize(in.ConsumeIntegralInRange<std::size_t>(0, 3));
    for (auto& p : e.Packages) {
        p.PackageType = in.ConsumeIntegral<std::uint32_t>();
        p.PackageId = in.ConsumeIntegral<std::uint32_t>();
        p.UpdatedAtUnix = in.ConsumeIntegral<std::uint32_t>();
        p.Url = Text(in);
        p.Bytes = Text(in);
        // A drawn Crc has no relation to Bytes. When it is left unset, CheckEvent expects the
        // checksum of Bytes instead.
        if (in.ConsumeBool()) p.Crc = in.ConsumeIntegral<std::uint32_t>();
    }
    e.Awards = Pairs(in);
    e.SpecificConfigData = Text(in);
    e.Avatars = Pairs(in);
    return e;
}

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// An empty collection is sent with count 0 and reads back absent.
template <typename T>
std::size_t Count(const std::optional<T>& c) {
    return c ? c->size() : 0;
}

void CheckEvent(const EventServiceEvent& sent, const MasterConfigEvent& got) {
    // Has to come before the dereference below; an event without Meta counts as a disagreement.
    Check(got.Meta.has_value());
    const auto& m = *got.Meta;
    Check(m.EventType == sent.EventType && m.EventId == sent.EventId && m.UpdatedAtUnix == sent.UpdatedAtUnix &&
          m.AnalyticsId == sent.AnalyticsId && m.DurationSec == sent.DurationSec);
    // Count equality also guards what follows, here and for the lists below: if items were sent
    // but the list is absent, 0 differs from the sent size and this traps before anything is
    // dereferenced. With nothing sent, the loops do not run.
    Check(Count(m.StartConditions) == sent.StartConditions.size());
    if (m.StartConditions) Check(*m.StartConditions == sent.StartConditions);
    Check(Count(got.Packages) == sent.Packages.size());
    for (std::size_t i = 0; i < sent.Packages.size(); ++i) {
        const auto& p = (*got.Packages)[i];
        const auto& s = sent.Packages[i];
        // SizeBytes has no field of its own on the sending side: 300 bytes in Bytes must arrive as
        // SizeBytes 300. The contents of Bytes are checked only through that size and, when no Crc
        // was set, the checksum.
        Check(static_cast<std::uint32_t>(p.PackageType) == s.PackageType && p.PackageId == s.PackageId &&
              p.UpdatedAtUnix == s.UpdatedAtUnix && p.SizeBytes == s.Bytes.size() && p.Url == s.Url &&
              p.Crc == (s.Crc ? *s.Crc : EventService::Crc32(s.Bytes)));
    }
    Check(Count(got.Awards) == sent.Awards.size());
    for (std::size_t i = 0; i < sent.Awards.size(); ++i) {
        Check((*got.Awards)[i].AwardId == sent.Awards[i].first && (*got.Awards)[i].Value == sent.Awards[i].second);
    }
    Check(Count(got.SpecificConfigData) == sent.SpecificConfigData.size());
    if (got.SpecificConfigData) {
        Check(std::string(got.SpecificConfigData->begin(), got.SpecificConfigData->end()) == sent.SpecificConfigData);
    }
    Check(Count(got.Avatars) == sent.Avatars.size());
    for (std::size_t i = 0; i < sent.Avatars.size(); ++i) {
        Check((*got.Avatars)[i].AvatarId == sent.Avatars[i].first && (*got.Avatars)[i].Value == sent.Avatars[i].second);
    }
}

void CheckTexts(const std::optional<Quillfern::Serializer::Array<std::string>>& got,
                const std::vector<std::string>& sent) {
    Check(Count(got) == sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) Check((*got)[i] == sent[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRecords::InstallDroppingAnalytics();
    FuzzedDataProvider in(data, size);
    // The order and ranges of these draws decide what a saved input means, so changing them makes
    // existing corpus entries build different messages.
    const bool success = in.ConsumeBool();
    std::vector<EventServiceEvent> events(in.ConsumeIntegralInRange<std::size_t>(0, 3));
    for (auto& e : events) e = Event(in);
    const std::vector<std::string> errors = Texts(in);
    const std::vector<std::string> cdns = Texts(in);

    Quillfern::Serializer::SerializerError error;
    std::optional<MasterConfig> config;
    // Decoding must succeed for whatever values were drawn, since the bytes come from the encoder
    // and not straight from the fuzzer.
    Check(MasterConfigGeneratedContainer::DeserializeContainerSafe(
        Bytes(EventService::EncodeMasterConfig(success, events, errors)), config, error));
    // Content may be absent when no events were sent; otherwise the matching count makes the
    // indexing below valid.
    Check(config.has_value() && config->Success == success && Count(config->Content) == events.size());
    for (std::size_t i = 0; i < events.size(); ++i) CheckEvent(events[i], (*config->Content)[i]);
    CheckTexts(config->Errors, errors);

    // The second answer reuses success and errors, so both encoders are tried with the same
    // values.
    std::optional<CdnResponse> cdn;
    Check(CdnResponseGeneratedContainer::DeserializeContainerSafe(
        Bytes(EventService::EncodeCdnResponse(success, cdns, errors)), cdn, error));
    // Unlike the master configuration's Content, this one must be present even when cdns is empty,
    // because Api is read through it; only Api itself may be absent.
    Check(cdn.has_value() && cdn->Success == success && cdn->Content.has_value());
    CheckTexts(cdn->Content->Api, cdns);
    CheckTexts(cdn->Errors, errors);
    return 0;
}
