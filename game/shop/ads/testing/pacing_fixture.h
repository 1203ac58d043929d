#pragma once
// The session services the game's ads manager paces by, headless: remote
// config, the analytics hub with its screen counters, finished deals and a
// fixed clock; and the game's ads manager made over them.

#include <memory>

#include "game/session/core/game_counters.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/config_wrapper.h"
#include "game/session/testing/memory_stores.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/ads/gs_inter_data_provider.h"

namespace Harrowdeck::Shop::Testing {

struct PacingServices {
    Session::Testing::RecordingAnalyticsSink Sink;
    Session::Testing::FixedClock Clock;
    Session::Testing::MemoryRemoteConfig Config;
    Session::Testing::MemoryValueStore Values;
    Session::Testing::MemoryAnalyticsRecord Analytics;
    Session::ScreenOpenedCountProvider Openings{Values};
    Session::FinishedDealsProvider Deals{Analytics};
    Events::EventManagerHarrowdeck Hub{Sink, Clock};
    Session::ConfigWrapper Wrapper{Config, &Hub};
    std::unique_ptr<GsInterDataProvider> Data;

    PacingServices() {
        Events::HubServices services;
        services.DataProvider = &Values;
        services.ScreenOpenedCount = &Openings;
        services.FinishedDeals = &Deals;
        services.PlayerAnalytics = &Analytics;
        Hub.Bind(services);
    }

    // Reads the pacing settings from the current Config.
    GsInterDataProvider& ReadSettings() {
        Data = std::make_unique<GsInterDataProvider>(Wrapper);
        return *Data;
    }
    void SeeWinScreens(int count) {
        for (int i = 0; i < count; ++i) Openings.IncreaseOpeningsNumberForScreen("win_screen");
    }
    void FinishDeals(int count) { Analytics.Counters.FinishedDeals = count; }
    // The "game_handled_exception" messages sent so far.
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& e : Sink.Events) {
            if (e.Name != "game_handled_exception") continue;
            std::string line;
            for (const auto& [k, v] : e.Params) {
                const auto* text = std::get_if<std::string>(&v);
                if (text && (k == "reason" || k == "object" || k == "message")) {
                    line += (line.empty() ? "" : " | ") + *text;
                }
            }
            out.push_back(line);
        }
        return out;
    }
    void Bind(AdsManagerHarrowdeck& ads) {
        ads.SetEventManager(&Hub);
        ads.SetFinishedDealsProvider(&Deals);
        ads.SetGsInterDataProvider(Data.get());
    }
};

}  // namespace Harrowdeck::Shop::Testing
