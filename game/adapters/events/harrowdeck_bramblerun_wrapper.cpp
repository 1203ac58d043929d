/*
 * Does two separate jobs: Init settles once whether the quest type runs and builds its controller,
 * and SetWinrates picks the rates for the level about to start. The picked list stays in
 * _winrates, where WinratesForCurrentLevel reads it, until the next SetWinrates. ChooseWinrates
 * does the picking without touching the wrapper's state. A problem with the table does not stop a
 * level: it is reported and another list is used.
 */
#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"

#include <algorithm>

#include "game/adapters/events/bramble_winrate_data.h"
#include "game/adapters/events/event_type_switch.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/events/core/public_api/events_public_api_levels.h"

namespace Harrowdeck::Adapters::Events {

namespace Bramblerun = Quillfern::Events::Bramblerun;
using Core::ExceptionReason;

void HarrowdeckBramblerunWrapper::Init(std::shared_ptr<Bramblerun::BramblerunSettingsScriptable> questSettings,
                                       Session::NewLoopGroup newLoopGroup, Session::ConfigWrapper& config,
                                       std::shared_ptr<Quillfern::Native::IConfigController> configController,
                                       std::shared_ptr<Quillfern::LocalData::LocalStorage> localStorage) {
    if (_initialized) return;
    // Set before the gates are read, so a player found switched off stays off for this wrapper
    // even if Init is called again with other values.
    _initialized = true;
    _enabled = IsEventTypeSwitchedOn(newLoopGroup, config, EnabledKey);
    if (!_enabled) return;
    _controller = std::make_shared<Bramblerun::BramblerunController>(Bramblerun::BramblerunControllerInitializationData(
        std::move(questSettings), std::move(configController), std::move(localStorage), false, true, {}));
}

const std::vector<std::int32_t>& HarrowdeckBramblerunWrapper::DefaultWinrates() {
    static const std::vector<std::int32_t> defaults{60, 70};
    return defaults;
}

std::vector<std::int32_t> HarrowdeckBramblerunWrapper::BuiltInWinrates(const std::string& levelId) {
    static const std::map<std::string, std::vector<std::int32_t>> builtIn = [] {
        std::map<std::string, std::vector<std::int32_t>> table;
        // The two groups are not split at one level: 7, 8 and 16 share the rates of 1 to 5, while
        // 6 and 17 do not. An id outside the table, such as "level_30", gets the defaults {60,
        // 70}.
        for (int level : {1, 2, 3, 4, 5, 7, 8, 16}) table["level_" + std::to_string(level)] = {70, 80};
        for (int level : {6, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21})
            table["level_" + std::to_string(level)] = {60, 70};
        table["level_22"] = {40, 50};
        return table;
    }();
    const auto found = builtIn.find(levelId);
    return found != builtIn.end() ? found->second : DefaultWinrates();
}

bool HarrowdeckBramblerunWrapper::IsValid(const std::vector<std::int32_t>& winrates) {
    // The empty check is needed because all_of is true for an empty range. {70, 80, 95} passes;
    // {70, 82} fails as a whole, since 82 % 5 is 2.
    return !winrates.empty() && std::all_of(winrates.begin(), winrates.end(),
                                            [](std::int32_t v) { return v >= 0 && v <= 100 && v % 5 == 0; });
}

void HarrowdeckBramblerunWrapper::SetWinrates(const Session::EventPlayRequest* request,
                                              const Quillfern::Events::Core::EventsPublicApiLevels* levels,
                                              Harrowdeck::Events::EventManagerHarrowdeck* reports) {
    const WinratesReport report = [reports](const char* source, ExceptionReason reason, const std::string& message) {
        if (reports) reports->SendGameHandledException(source, reason, WinratesAsset, message);
    };
    if (!request || request->LevelId.empty()) {
        _winrates = DefaultWinrates();
        report("config", ExceptionReason::no_data, "level id is empty");
        return;
    }
    // A missing level pack is passed on as empty bytes, so it takes the same reported fallback as
    // a missing file.
    _winrates = ChooseWinrates(
        request->LevelId,
        levels ? levels->GetBytesFromLevelPack(request->EventType, request->EventId, std::string(WinratesAsset))
               : Quillfern::Events::Core::LevelPackBytes{},
        report);
}

std::vector<std::int32_t> HarrowdeckBramblerunWrapper::ChooseWinrates(
    const std::string& levelId, const std::optional<std::vector<std::uint8_t>>& bytes, const WinratesReport& report) {
    // Looked up first because each failure below returns it.
    auto builtIn = BuiltInWinrates(levelId);
    if (!bytes || bytes->empty()) {
        report("config", ExceptionReason::no_data,
               "could not parse winrate data for bramble, message: bytes from config are empty, level id " + levelId);
        return builtIn;
    }
    std::optional<BrambleWinrateData> table;
    Quillfern::Serializer::SerializerError error;
    // Also guards against a read that succeeds but yields no table, since the table is
    // dereferenced next.
    if (!BrambleWinrateSerializer::TryDeserialize(*bytes, table, error) || !table) {
        report("deserialization", ExceptionReason::converting_exception,
               "could not parse winrate data for bramble, message: " + error.Message + ", level id " + levelId);
        return builtIn;
    }
    // A table that decodes without its map is empty, so it ends here as a missing level id, not as
    // a decoding error.
    const auto entry = table->Winrates.find(levelId);
    if (entry == table->Winrates.end()) {
        report("config", ExceptionReason::invalid_value, "winrates doesn't contain level id " + levelId);
        return builtIn;
    }
    std::vector<std::int32_t> values(entry->second.begin(), entry->second.end());
    if (!IsValid(values)) {
        std::string list;
        // The rejected values go into the report in full, because the returned rates no longer
        // show them.
        for (auto v : values) list += std::to_string(v) + ",";
        report("config", ExceptionReason::invalid_value, "winrates are not valid " + list + ", level id " + levelId);
        return builtIn;
    }
    return values;
}

}  // namespace Harrowdeck::Adapters::Events
