#pragma once
// One install's player stores for tests of the booster, coin and store
// services: an in-memory save folder, the data provider and the player
// profile on it, and the analytics hub writing into a recording sink.
// `Restart` drops the profile and reads it again from the same files, as
// the next launch of the app would.

#include <memory>
#include <string>
#include <vector>

#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/save/recording_reporter.h"
#include "game/save/testing/memory_save_files.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Boosters::Testing {

struct PlayerStores {
    PlayerStores() : provider(files, "/save", reporter.Lazy()) { Restart(); }

    void Restart() {
        profile.reset();
        profile = std::make_unique<Core::Data::PlayerProfile>(provider);
    }
    // Writes to the save folder so far (each record save is one).
    [[nodiscard]] int Writes() const { return files.Writes; }

    // The events named `name` that reached the sink.
    [[nodiscard]] std::vector<Session::AnalyticsEvent> Sent(const std::string& name) const {
        std::vector<Session::AnalyticsEvent> out;
        for (const auto& e : sink.Events) {
            if (e.Name == name) out.push_back(e);
        }
        return out;
    }
    template <typename T>
    [[nodiscard]] static T Param(const Session::AnalyticsEvent& event, const std::string& key) {
        for (const auto& [k, v] : event.Params) {
            if (k == key) return std::get<T>(v);
        }
        return T{};
    }

    Core::Data::Testing::MemorySaveFiles files;
    Core::Data::Testing::PreferencesSandbox prefs;
    Core::Data::RecordingReporter reporter;
    Core::Data::DataProviderWrapper provider;
    std::unique_ptr<Core::Data::PlayerProfile> profile;
    Session::Testing::RecordingAnalyticsSink sink;
    Session::Testing::FixedClock clock;
    Events::EventManagerHarrowdeck hub{sink, clock};
};

}  // namespace Harrowdeck::Boosters::Testing
