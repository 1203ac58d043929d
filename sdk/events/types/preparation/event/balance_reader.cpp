/*
 * Reads an event's balance out of its levels package in three steps: the variant index selects a
 * balance index, that index names the balance file, and the segment comes from the balance itself
 * or from a file of its own. Each step needs the result of the one before it. Problems in the
 * content are reported to analytics where they are found, and any failed step costs the event the
 * whole levels package.
 */
#include "sdk/events/types/preparation/event/balance_reader.h"

#include <fmt/format.h>

#include "sdk/events/core/common/packages/balance_variants_utils.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

namespace {

using Reason = Events::Core::ExceptionReason;

void Report(const BalanceReader::Package& package, Reason reason, const std::string& subject,
            const std::string& message) {
    EventPreparationAnalytics::GameHandledException(package, reason, subject, message);
}

// Reads one record of the balance file format; the reports name `subject`.
template <typename T>
bool TryRead(const BalanceReader::Packages& packages, const BalanceReader::Package& package, const std::string& subject,
             std::uint32_t eventId, std::uint32_t number, std::optional<T>& item, bool& missing) {
    // Emptied first, so a missing file cannot leave the value of an earlier read behind. A missing
    // file is only flagged, not reported, because the callers give it different reasons.
    item.reset();
    const auto bytes = packages.GetQfrResourceBytes(package.PackageType, package.PackageId, subject);
    missing = !bytes.has_value();
    if (missing) return false;
    Serializer::SerializerError error;
    if (!EventBalanceSerializer::TryDeserialize(*bytes, item, error)) {
        item.reset();
        Report(package, Reason::parse_error, subject,
               fmt::format("event_id: {}, variant: {}, error: '{}'", eventId, number, error.Message));
        return false;
    }
    // Reading can succeed and still give no record, so this is checked apart from the parse error.
    // After a true result the item holds a value.
    if (!item) {
        Report(package, Reason::no_data, subject,
               fmt::format("event_id: {}, variant: {}. error: 'null after success deserialize'", eventId, number));
        return false;
    }
    return true;
}

}  // namespace

// Index 0 is the base balance with the plain name; index 3 gives the variant prefix followed by 3.
std::string BalanceReader::BalanceResourceName(std::uint32_t balanceIndex) {
    return balanceIndex == 0 ? std::string(Constants::Path::Balance)
                             : fmt::format("{}{}", Constants::Path::BalanceVariant, balanceIndex);
}

// For the base balance, segment 4 gives the segment prefix followed by 4. Other variants take a
// format known only at run time, which is filled with the balance index first and the segment
// second.
std::string BalanceReader::SegmentResourceName(std::uint32_t balanceIndex, std::uint32_t segment) {
    return balanceIndex == 0 ? fmt::format("{}{}", Constants::Path::Segment, segment)
                             : fmt::format(fmt::runtime(Constants::Path::SegmentVariantFormat), balanceIndex, segment);
}

// On success both Balance and Segment hold a value. On failure the result is left empty, whatever
// it held before. Without a levels package it returns false, with nothing reported or removed.
bool BalanceReader::TryGetBalanceFull(Packages& packages, std::uint32_t eventId, const Package* levelsPackage,
                                      std::uint32_t segment, std::uint32_t variantIndex, Result& result) {
    result = Result{};
    if (levelsPackage == nullptr) return false;
    std::uint32_t balanceIndex = 0;
    std::optional<EventBalance> balance;
    std::optional<SegmentBalance> segmentBalance;
    // The order and the short circuit matter: *balance is read only after TryGetBalance has filled
    // it.
    const bool found =
        TryGetBalanceVariant(packages, eventId, *levelsPackage, variantIndex, balanceIndex) &&
        TryGetBalance(packages, eventId, *levelsPackage, balanceIndex, balance) &&
        TryGetSegment(packages, eventId, *levelsPackage, balanceIndex, segment, *balance, segmentBalance);
    if (!found) {
        // The package is removed so that its bad content is not tried again. The pointer is not
        // used after this call.
        packages.RemovePackage(levelsPackage);
        return false;
    }
    result.BalanceIndex = balanceIndex;
    result.Balance = std::move(balance);
    result.Segment = std::move(segmentBalance);
    return true;
}

// Two numbers must be kept apart here: variantIndex is what the event asks for, balanceIndex is
// what the package's table gives for it and what the file names use.
bool BalanceReader::TryGetBalanceVariant(const Packages& packages, std::uint32_t eventId, const Package& levelsPackage,
                                         std::uint32_t variantIndex, std::uint32_t& balanceIndex) {
    std::string error;
    if (Events::Core::BalanceVariantsUtils::TrySelectBalanceVariant(packages, &levelsPackage, variantIndex,
                                                                    balanceIndex, error)) {
        return true;
    }
    Report(levelsPackage, Reason::invalid_value, "balance_variant_table",
           fmt::format("event_id: {}. variant_index: {}, error: '{}'", eventId, variantIndex, error));
    return false;
}

bool BalanceReader::TryGetBalance(const Packages& packages, std::uint32_t eventId, const Package& levelsPackage,
                                  std::uint32_t balanceIndex, std::optional<EventBalance>& balance) {
    const auto name = BalanceResourceName(balanceIndex);
    bool missing = false;
    if (!TryRead(packages, levelsPackage, name, eventId, balanceIndex, balance, missing)) {
        // Parse errors and empty records were reported by TryRead already; a report here for those
        // would be a second one.
        if (missing) {
            Report(levelsPackage, Reason::no_data, name,
                   fmt::format("event_id: {}, variant: {}", eventId, balanceIndex));
        }
        return false;
    }
    std::string error;
    if (!balance->IsDataValid(error)) {
        Report(levelsPackage, Reason::invalid_value, name,
               fmt::format("event_id: {}, variant: {}, error: '{}'", eventId, balanceIndex, error));
        // Reset so that a balance that failed its check does not reach the caller.
        balance.reset();
        return false;
    }
    return true;
}

// A balance that carries its own segments is used alone, and no segment file is looked for. This
// way cannot fail, since the list is not empty and the first segment stands in for one out of
// range.
bool BalanceReader::TryGetSegment(const Packages& packages, std::uint32_t eventId, const Package& levelsPackage,
                                  std::uint32_t balanceIndex, std::uint32_t segment, const EventBalance& balance,
                                  std::optional<SegmentBalance>& segmentBalance) {
    if (balance.segmentsBalance && !balance.segmentsBalance->empty()) {
        TryGetSegmentInner(eventId, levelsPackage, balanceIndex, segment, balance, segmentBalance);
        return true;
    }
    return TryGetSegmentOuter(packages, eventId, levelsPackage, balanceIndex, segment, balance, segmentBalance);
}

void BalanceReader::TryGetSegmentInner(std::uint32_t eventId, const Package& levelsPackage, std::uint32_t balanceIndex,
                                       std::uint32_t segment, const EventBalance& balance,
                                       std::optional<SegmentBalance>& segmentBalance) {
    const auto& list = *balance.segmentsBalance;
    // With 3 segments, 0 to 2 are valid; segment 3 is reported and the player gets segment 0. The
    // list must not be empty, which TryGetSegment checks before the call.
    if (segment >= list.size()) {
        Report(levelsPackage, Reason::invalid_value, BalanceResourceName(balanceIndex),
               fmt::format("event_id: {}, variant: {}, error: 'missed segment {}'", eventId, balanceIndex, segment));
        segment = 0;
    }
    segmentBalance = list[segment];
}

// Falls back to segment 0 of the same variant when the wanted file is missing. A file that is
// present but cannot be parsed gets no fallback and fails at once.
bool BalanceReader::TryGetSegmentOuter(const Packages& packages, std::uint32_t eventId, const Package& levelsPackage,
                                       std::uint32_t balanceIndex, std::uint32_t segment, const EventBalance& balance,
                                       std::optional<SegmentBalance>& segmentBalance) {
    auto name = SegmentResourceName(balanceIndex, segment);
    bool missing = false;
    bool read = TryRead(packages, levelsPackage, name, eventId, balanceIndex, segmentBalance, missing);
    if (missing) {
        Report(levelsPackage, Reason::invalid_value, name,
               fmt::format("event_id: {}, variant: {}, error: 'missing segment'", eventId, balanceIndex));
        // Segment 0 is itself the fallback, so there is nothing left to try. For segment 4, the
        // name changes to that of segment 0, and later reports name the file really read.
        if (segment == 0) return false;
        name = SegmentResourceName(balanceIndex, 0);
        // This read sets missing anew, so a fallback file that exists but is broken passes the
        // next check and ends at the test of read below.
        read = TryRead(packages, levelsPackage, name, eventId, balanceIndex, segmentBalance, missing);
        if (missing) {
            Report(levelsPackage, Reason::no_data, name,
                   fmt::format("event_id:{}, variant: {}, error: 'missing default segment'", eventId, balanceIndex));
            return false;
        }
    }
    if (!read) return false;
    std::string error;
    // What counts as valid depends on the balance's levels mode, which is why the balance has to
    // be read before its segment.
    if (!segmentBalance->IsDataValid(balance.LevelsMode() == LevelsMode::AnyLevel, error)) {
        Report(levelsPackage, Reason::invalid_value, name,
               fmt::format("event_id: {}, variant: {}, error: '{}'", eventId, balanceIndex, error));
        segmentBalance.reset();
        return false;
    }
    return true;
}

}  // namespace Quillfern::Event::Preparation
