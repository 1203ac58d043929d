#pragma once
// The data version of the preparation event's files and the check made at
// start-up: files of a version older than the oldest compatible one have
// their stored resources cleared.

#include <string>
#include <utility>

namespace Quillfern::Event::Preparation {

class EventsDataController;

struct Versions {
    // The version written, and the oldest stored version whose stored
    // resources are kept.
    static constexpr std::pair<const char*, const char*> MinCompatible{"2.6.3", "2.3.0"};

    // Reads the stored version; when it differs from the current one on data
    // that was not new, answers whether stored resources must be cleared.
    // The stored version becomes the current one either way.
    static bool CheckAndUpdate(EventsDataController& commonData);
};

}  // namespace Quillfern::Event::Preparation
