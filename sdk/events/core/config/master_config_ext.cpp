/*
 * Checks config records for the parts they need and compares them by content. Comparison runs
 * downwards: a config compares its events, and an event its meta, packages, awards, avatars and
 * raw bytes. List items are paired by id, so two lists with the same items in another order are
 * equal. A missing list differs from an empty one, whereas missing and empty raw bytes count as
 * the same.
 */
#include "sdk/events/core/config/master_config_ext.h"

#include <algorithm>

namespace Quillfern::Events::Core {

namespace {

// Gives an optional record the pointer form that the IsEquals functions take, with null for a
// missing one. The pointer leads into the optional itself, so it is valid only while that optional
// keeps its value.
template <typename T>
const T* Ptr(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

// Both lists missing, or the same count with every item of the first
// matched by key with the first item of the second that has that key, and
// the pair equal.
template <typename T, typename Key, typename Equal>
bool SameByKey(const std::optional<Serializer::Array<T>>& first, const std::optional<Serializer::Array<T>>& second,
               Key key, Equal equal) {
    if (!first || !second) return !first && !second;
    // The loop walks only the first list, so without this check ids 1 and 1, 2 would pass as
    // equal. With equal counts, 1, 2 against 2, 1 is equal if each pair is.
    if (first->size() != second->size()) return false;
    for (const auto& item : *first) {
        const auto match =
            std::find_if(second->begin(), second->end(), [&](const T& other) { return key(other) == key(item); });
        // The end test must come first, as the match is dereferenced right after it.
        if (match == second->end() || !equal(item, *match)) return false;
    }
    return true;
}

// Events without a meta have no id; they match each other.
std::optional<std::uint32_t> EventKey(const MasterConfigEvent& event) {
    return event.Meta ? std::optional(event.Meta->EventId) : std::nullopt;
}

bool SameBytes(const std::optional<Serializer::ByteArray>& first, const std::optional<Serializer::ByteArray>& second) {
    const bool firstEmpty = !first || first->empty();
    const bool secondEmpty = !second || second->empty();
    // If either side is empty, they are equal only when both are. Past this line both optionals
    // hold a value, which the dereferences below need.
    if (firstEmpty || secondEmpty) return firstEmpty == secondEmpty;
    return *first == *second;
}

}  // namespace

// Only a null config is refused; its events are not looked at here. Success empties `error`.
bool MasterConfigExt::IsValid(const MasterConfig* config, std::string& error) {
    if (config == nullptr) {
        error = "config is null";
        return false;
    }
    error.clear();
    return true;
}

bool MasterConfigExt::IsEquals(const MasterConfig* first, const MasterConfig* second) {
    // A null config and one without Content count as the same. Content that is present but empty
    // is different from both.
    if (first == nullptr || !first->Content) return second == nullptr || !second->Content;
    // The first config has Content at this point, so a null second one cannot be equal. A second
    // one without Content is turned down in SameByKey.
    if (second == nullptr) return false;
    return SameByKey(first->Content, second->Content, EventKey,
                     [](const auto& a, const auto& b) { return MasterConfigEventExt::IsEquals(&a, &b); });
}

// A meta is required here, although the comparison functions accept events without one.
bool MasterConfigEventExt::IsValid(const MasterConfigEvent* event, std::string& error) {
    if (event == nullptr) {
        error = "event is null";
        return false;
    }
    if (!event->Meta) {
        error = "event's meta is null";
        return false;
    }
    error.clear();
    return true;
}

bool MasterConfigEventExt::IsEquals(const MasterConfigEvent* first, const MasterConfigEvent* second) {
    // With at least one pointer null, this is true only when both are. The other IsEquals
    // functions for single records begin the same way.
    if (first == nullptr || second == nullptr) return first == second;
    // Two events that both lack a meta pass this step, as Ptr gives null for each; they are then
    // compared by their lists and bytes.
    if (!MasterConfigEventMetaExt::IsEquals(Ptr(first->Meta), Ptr(second->Meta))) return false;
    // A package record's equality is all of its fields: type, id, update
    // time, size, URL and CRC.
    if (!SameByKey(
            first->Packages, second->Packages, [](const MasterConfigEventPackage& p) { return p.PackageId; },
            [](const auto& a, const auto& b) { return a == b; })) {
        return false;
    }
    if (!SameByKey(
            first->Awards, second->Awards, [](const MasterConfigEventAward& a) { return a.AwardId; },
            [](const auto& a, const auto& b) { return MasterConfigEventAwardExt::IsEquals(&a, &b); })) {
        return false;
    }
    if (!SameByKey(
            first->Avatars, second->Avatars, [](const MasterConfigEventAvatar& a) { return a.AvatarId; },
            [](const auto& a, const auto& b) { return MasterConfigEventAvatarExt::IsEquals(&a, &b); })) {
        return false;
    }
    return SameBytes(first->SpecificConfigData, second->SpecificConfigData);
}

std::optional<MasterConfigEvent> MasterConfigEventExt::CreateCopy(const MasterConfigEvent* event) {
    // The records hold their lists and maps by value, so a copy shares
    // nothing with its source.
    if (event == nullptr) return std::nullopt;
    // The copy is wrapped in an optional, so a null source gives an empty result and not a default
    // event.
    return *event;
}

bool MasterConfigEventMetaExt::IsEquals(const MasterConfigEventMeta* first, const MasterConfigEventMeta* second) {
    if (first == nullptr || second == nullptr) return first == second;
    if (first->EventType != second->EventType || first->EventId != second->EventId ||
        first->UpdatedAtUnix != second->UpdatedAtUnix || first->AnalyticsId != second->AnalyticsId ||
        first->DurationSec != second->DurationSec) {
        return false;
    }
    const auto& a = first->StartConditions;
    const auto& b = second->StartConditions;
    // Conditions missing on both sides are equal, and missing on one side are not. The
    // dereferences below are reached only when both exist.
    if (!a || !b) return !a && !b;
    return *a == *b;
}

bool MasterConfigEventAwardExt::IsEquals(const MasterConfigEventAward* first, const MasterConfigEventAward* second) {
    if (first == nullptr || second == nullptr) return first == second;
    // SameByKey has already matched the ids when it calls this, but a direct caller has not, so
    // the id is compared here too.
    return first->AwardId == second->AwardId && first->Value == second->Value;
}

bool MasterConfigEventAvatarExt::IsEquals(const MasterConfigEventAvatar* first, const MasterConfigEventAvatar* second) {
    if (first == nullptr || second == nullptr) return first == second;
    return first->AvatarId == second->AvatarId && first->Value == second->Value;
}

}  // namespace Quillfern::Events::Core
