/*
 * Runs the real controller stack against a test folder, so a test can drive a quest and then look
 * at the notices, the analytics and the files it leaves. SetUp points the application paths at
 * that folder and ends with Restart, which builds the storage, the type controller and the events
 * controller in that order and then subscribes to the type's signals. A test that needs other
 * settings changes the public fields and calls Restart again. The free functions build input
 * records and hold no state, while Play and the disk readers work on whatever the last Restart
 * made.
 */
#pragma once
// BramblerunCourseFixture: the quest type registered with the framework's
// real events controller, its events processor and public API, the
// framework's start conditions, rewards and timer host, on the test clock
// (2026-06-01 10:00). Quest(id, duration) and Body(events) make the master
// configurations the feed receives; RegisterPackages stands for the four
// package validators; Play plays the event's next level; Sent reads the
// quest's analytics lines.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/random.h"
#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/events/core/controller/testing/events_controller_fixture.h"
#include "sdk/events/core/packages/asset_bundle_reader.h"
#include "sdk/events/core/packages/i_packages_reporter.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/public_api/testing/framework_sub_controllers.h"
#include "sdk/events/core/rewards/sub_controller_rewards.h"
#include "sdk/events/core/start_conditions/sub_controller_start_conditions.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/core/timers/testing/events_clock.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/testing/resources_index.h"
#include "sdk/events/types/quest/data/bramblerun_balance_data.h"
#include "sdk/events/types/quest/progress/bramblerun_progress_utils.h"
#include "sdk/net/qfr/qfr_package_writer.h"

#include <gtest/gtest.h>

namespace Quillfern::Events::Bramblerun::Testing {

namespace fs = std::filesystem;
using Core::MasterConfigEvent;

inline MasterConfigEvent Quest(std::uint32_t id, std::uint32_t duration) {
    MasterConfigEvent event;
    // The 106 is written out here and has to stay equal to Constants::Common::EventTypeId.
    event.Meta = Core::MasterConfigEventMeta{106, id, 1000, "quest_" + std::to_string(id), duration, std::nullopt};
    event.Awards = Serializer::Array<Core::MasterConfigEventAward>{{501, 1}};
    // Packages is optional and must hold a list before the loop appends to it.
    event.Packages.emplace();
    for (std::uint32_t type = 1; type <= 4; ++type) {
        // The package id carries the quest id: quest 7 gets packages 71 to 74. PutOnDevice divides
        // by 10 to get the 7 back, which works while types stay below 10.
        event.Packages->push_back({type, id * 10 + type, 1000, 2048, "p/" + std::to_string(id), 0});
    }
    return event;
}

inline std::vector<std::uint8_t> Body(const std::vector<MasterConfigEvent>& events) {
    Core::MasterConfig config;
    config.Success = true;
    config.Content.emplace();
    // An empty `events` leaves Content present with nothing in it, next to Success true.
    config.Content->assign(events.begin(), events.end());
    return Core::MasterConfigGeneratedContainer::SerializeContainer(config);
}

// 20 rivals, half of those standing fall per result, a 60 s wait, three
// levels of the event's own sequence (or of any game), 100 coins to share.
inline BramblerunEventBalanceData Balance(bool useSequence = true) {
    BramblerunEventBalanceData balance;
    // Both percent ends are 50, so the range is a single value and results do not hang on a draw
    // within it. Three levels is also the least that Config::LevelsCountMin admits.
    balance.Meta = BramblerunEventBalanceMeta{3, 20, 50, 50, 60, useSequence};
    balance.Rewards = Serializer::Array<BramblerunEventBalanceReward>{{2, 100}};
    return balance;
}

inline BramblerunEventSequenceData Sequence() {
    BramblerunEventSequenceData sequence;
    // Three entries, as many as the LevelsCount in Balance, so a quest has the same length with
    // and without the sequence.
    sequence.Levels = Serializer::Array<BramblerunEventSequenceLevel>{{"deal_a", 1}, {"deal_b", 2}, {"deal_c", 3}};
    return sequence;
}

class BramblerunCourseFixture : public Core::Testing::EventsControllerFixture {
protected:
    void SetUp() override {
        EventsControllerFixture::SetUp();
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        // Runs after the new paths are set, so directories remembered from an earlier test in the
        // same process are looked up again.
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        // A fixed seed makes the draws repeatable. Restart does not seed again, so a second run
        // continues the same random series.
        Engine::Random::SeedShared(3);
        StartServices(nlohmann::json::object());
        Restart();
    }
    void TearDown() override {
        // The events controller goes before the type controller it works with, and both go before
        // the base fixture takes down the services they were built on.
        Controller.reset();
        Type.reset();
        EventsControllerFixture::TearDown();
    }
    // A new app run on the same files.
    void Restart(bool realPackages = false) {
        Controller.reset();
        Type.reset();
        LocalData::LocalStorageServices services;
        services.PersistentDataPath = (Folder / "data").string();
        // A new storage object over the same folder makes the new run depend on what was written
        // to disk, not on what the previous storage object held in memory.
        Storage = std::make_shared<LocalData::LocalStorage>(LocalData::LocalStorageConfig::Create(1), services);
        Type = std::make_shared<BramblerunController>(BramblerunControllerInitializationData(
            std::make_shared<BramblerunSettingsScriptable>(), Bundle->ConfigController, Storage, ShowPreWinAnimation,
            true, CountedGameModes));
        // Replaces the list instead of adding to it, which also drops the list's reference to the
        // previous run's type controller.
        Bundle->EventTypeControllers = {Type};
        auto base = Core::Testing::FrameworkSubControllers(Feed, Recorded);
        Controller =
            std::make_unique<Core::EventsController>([this, base, realPackages](Core::EventsController& controller) {
                auto sub = base(controller);
                // Runs after the framework's set is built but before the lines below, so a
                // StartConditions or Rewards set by the hook is replaced, and so is Packages when
                // realPackages is true. The check is needed because calling an empty std::function
                // throws.
                if (ExtraSubControllers) ExtraSubControllers(sub);
                if (realPackages) {
                    sub.Packages = std::make_unique<Core::SubControllers::SubControllerPackages>(
                        std::make_shared<Core::EventsCorePackagesReporter>(), nullptr);
                }
                sub.StartConditions = std::make_unique<Core::SubControllers::SubControllerStartConditions>();
                sub.Rewards = std::make_unique<Core::SubControllerRewards>();
                return sub;
            });
        Controller->Initialize(Bundle);
        // Cleared and subscribed only after Initialize, so Notices holds what happens from here
        // on; signals raised during Initialize are not in it.
        Notices.clear();
        _subscriptions.clear();
        // Quest 7 adds "launched 7". Launches, finishes and banner requests share one list, so a
        // test can check their order against each other.
        _subscriptions.push_back(
            Type->Processor.EventLaunched().Subscribe([this](std::uint32_t, std::uint32_t id, std::uint32_t) {
                Notices.push_back("launched " + std::to_string(id));
            }));
        _subscriptions.push_back(
            Type->Processor.EventFinished().Subscribe([this](std::uint32_t, std::uint32_t id, std::uint32_t) {
                Notices.push_back("finished " + std::to_string(id));
            }));
        _subscriptions.push_back(Type->Banner.BannerRequestShow().Subscribe(
            [this](std::uint32_t, std::uint32_t id, std::uint32_t, const std::shared_ptr<Core::EventBannerBase>&) {
                Notices.push_back("show banner " + std::to_string(id));
            }));
        _subscriptions.push_back(Type->Banner.BannerRequestHide().Subscribe(
            [this](std::uint32_t, std::uint32_t id) { Notices.push_back("hide banner " + std::to_string(id)); }));
    }
    // A package of `quest` on the device, where the real packages service
    // (Restart(true)) reads it.
    void PutOnDevice(const Core::MasterConfigEventPackage& package, const std::vector<std::uint8_t>& bytes) {
        auto* packages = dynamic_cast<Core::SubControllers::SubControllerPackages*>(Controller->Packages());
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_NE(packages, nullptr) << "the real packages service needs Restart(true)";
        const fs::path full = Core::PackagesUtils::GetPackagePathUpdateFull(package.PackageType, package.PackageId,
                                                                            package.UpdatedAtUnix);
        // An output stream does not create missing folders.
        fs::create_directories(full.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the package is registered below.
        std::ofstream(full, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Assumes the id scheme of Quest: package 72 is registered for event 7 under the name
        // "quest_7".
        ASSERT_TRUE(packages->Caching().AddToRegistry(
            package, Core::AnalyticsEventMeta{"quest_" + std::to_string(package.PackageId / 10), package.PackageId / 10,
                                              "bramble-run", "1.8.0"}));
    }
    // A valid resources package of `quest` on the device, with the screen
    // settings asset "Screen" in its JSON form `screen` and the `extra`
    // assets it names; the other assets the index names are empty of their kind.
    void PutScreenResources(
        const MasterConfigEvent& quest, const std::string& screen = "{}",
        std::vector<std::pair<Core::EventAssetBundle::Asset, std::vector<std::uint8_t>>> extra = {}) {
        const auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
        const nlohmann::json index = ResourcesIndex();
        // `extra` is taken by value, so adding to it does not touch the caller's list.
        extra.push_back({{"BramblerunEventBundleData.asset", "BramblerunEventBundleData"}, bytes(index.dump())});
        extra.push_back({{"Screen", "BramblerunEventScreenSettingsScriptable"}, bytes(screen)});
        extra.push_back({{"Scene", "SceneSettings"}, bytes("{}")});
        extra.push_back({{"Themes", "ThemesProvider"}, bytes(R"({"Themes":[{"Key":"Light","IsDefault":true}]})")});
        extra.push_back({{"Sounds", "SoundSettings"}, bytes("{}")});
        // These seven, with Scene, Themes, Sounds and Screen, make the eleven names in
        // ResourcesIndex. A name added there needs an asset here.
        for (const char* name : {"Tutorial", "Rewards", "Card", "Content", "Promo", "Lose", "Welcome"}) {
            extra.push_back({{name, "Record"}, bytes("{}")});
        }
        // Quest puts type 2, the resources package, at index 1. `quest` must have its package list
        // with at least two entries.
        PutOnDevice((*quest.Packages)[1], Core::EventAssetBundle::Build(extra));
    }
    // What the four package validators hand on once the packages pass.
    void RegisterPackages(BramblerunEvent& event, bool useSequence = true) {
        const auto sequence = Sequence();
        event.PackagesRegistrar().RegisterBanner();
        event.PackagesRegistrar().RegisterResources();
        event.PackagesRegistrar().RegisterLocalization();
        // The flag in the balance and the pointer always agree: without a sequence both say so.
        // The pointer refers to a local and is valid only during this call.
        event.PackagesRegistrar().RegisterLevels(Balance(useSequence), useSequence ? &sequence : nullptr, false, 0);
    }
    // The player presses play; the game reports the result of the level it
    // was asked to start.
    Core::EventPlayRequest Play(BramblerunEvent& event, bool won) {
        // Drops earlier requests, so that entry 0 below is the one this call causes.
        Adapters->LevelStarts.clear();
        event.RequestStartLevel(Engine::Rect{});
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The next line therefore has to cope with an empty list.
        EXPECT_EQ(Adapters->LevelStarts.size(), 1U);
        const auto request = Adapters->LevelStarts.empty() ? Core::EventPlayRequest{} : Adapters->LevelStarts[0];
        auto* levels = Controller->PublicApi()->Levels();
        levels->EventLevelStarted(request);
        if (won) {
            levels->EventLevelCompleted(request, 40, {}, {});
        } else {
            levels->EventLevelLose(request, 40, {}, {});
        }
        return request;
    }
    // "name key=value" of the quest's analytics lines named in `names`.
    std::vector<std::string> Sent(const std::vector<std::string>& names, const char* key) {
        // Lets the SDK finish its pending work first, so that lines still on their way are
        // counted.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        for (const auto& [id, json] : Events()) {
            if (std::find(names.begin(), names.end(), id) == names.end()) continue;
            const auto e = nlohmann::json::parse(json);
            if (e.value("lo_type", "") != "bramble-run") continue;
            // Strings are taken without their quotes and other values as JSON text: "a" gives a, 3
            // gives 3, true gives true. A missing key gives an empty value, which leaves the name
            // and a trailing space.
            const auto value = e.contains(key) ? (e[key].is_string() ? e[key].get<std::string>() : e[key].dump()) : "";
            out.push_back(id + " " + value);
        }
        return out;
    }
    // Reads the file itself, not the controller's memory. A failed read fails the test, while
    // bytes that do not decode give an empty record.
    BramblerunCommonData CommonOnDisk() {
        auto read = Storage->IO().Read((fs::path(Type->ModuleFolder()) / "common_data").string());
        EXPECT_TRUE(read.IsSuccess);
        return BramblerunCommonDataGeneratedContainer::DeserializeContainer(read.Bytes)
            .value_or(BramblerunCommonData{});
    }
    std::vector<std::uint32_t> FinishedOnDisk() {
        auto read = Storage->IO().Read((fs::path(Type->ModuleFolder()) / "finish_data").string());
        std::vector<std::uint32_t> ids;
        // No file counts as no finished events and is not a failure.
        if (!read.IsSuccess) return ids;
        const auto data = BramblerunFinishDataGeneratedContainer::DeserializeContainer(read.Bytes);
        for (const auto& m : data->FinishedEvents.value_or(std::vector<BramblerunEventMetaData>{})) {
            ids.push_back(m.EventId);
        }
        return ids;
    }

    Engine::FramePump Pump;  // the application the timer host lives in
    // Built from Pump, so Pump must stay declared above it.
    Core::Testing::EventsClock Clock{Pump, Engine::DateTime(2026, 6, 1, 10, 0, 0)};
    std::shared_ptr<LocalData::LocalStorage> Storage;
    std::shared_ptr<BramblerunController> Type;
    Core::Testing::MasterConfigFeed Feed;
    // Each Restart passes on this same log object and does not clear it.
    std::shared_ptr<Core::Testing::StartUpLog> Recorded = std::make_shared<Core::Testing::StartUpLog>();
    std::vector<std::string> Notices;
    // What the next Restart hands the type controller.
    bool ShowPreWinAnimation = false;
    std::vector<int> CountedGameModes;
    // Adds to the framework's sub-controllers of the next Restart (its texts, its UI).
    std::function<void(Core::EventsSubControllers&)> ExtraSubControllers;

private:
    // Declared last, so it is destroyed first, before the Notices its callbacks write to.
    std::vector<Quillfern::Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::Events::Bramblerun::Testing
