/*
 * Stores the registry as one vector of type keys and type-erased pointers, searched from the
 * front. Binding, lookup and removal share FindEntry, while the header's templates turn a T into
 * its key and cast the result back.
 */
#include "sdk/dailychallenge/core/daily_challenge_context.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Quillfern::DailyChallenge {

namespace {

struct Entry {
    // Bind converts to a T pointer before erasing the type, which is what makes the cast back to T
    // valid.
    std::type_index Type;
    std::shared_ptr<void> Instance;
};

// Created on first use, so binding during static initialization works too.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// The iterator is valid only until the vector next changes.
auto FindEntry(std::type_index type) {
    auto& entries = Entries();
    return std::find_if(entries.begin(), entries.end(), [type](const Entry& e) { return e.Type == type; });
}

}  // namespace

void DailyChallengeContext::BindErased(std::type_index type, std::shared_ptr<void> instance) {
    if (!instance) throw std::invalid_argument("DailyChallengeContext. Bind. null instance");
    if (FindEntry(type) != Entries().end()) {
        throw std::logic_error(std::string("DailyChallengeContext. Bind. type already bound: ") + type.name());
    }
    Entries().push_back({type, std::move(instance)});
}

std::shared_ptr<void> DailyChallengeContext::Find(std::type_index type) {
    const auto it = FindEntry(type);
    return it == Entries().end() ? nullptr : it->Instance;
}

void DailyChallengeContext::Unbind(std::type_index type) {
    const auto it = FindEntry(type);
    if (it != Entries().end()) Entries().erase(it);
}

std::vector<std::type_index> DailyChallengeContext::BoundTypes() {
    std::vector<std::type_index> types;
    for (const auto& e : Entries()) types.push_back(e.Type);
    return types;
}

}  // namespace Quillfern::DailyChallenge
