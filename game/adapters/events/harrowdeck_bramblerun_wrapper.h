#pragma once
// HarrowdeckBramblerunWrapper: decides once whether the quest event type is
// on for this player and, when it is, builds its controller for the events
// wrapper to register. It also chooses the win rates of a quest level that
// is about to start: the level pack's table ("winrates_data") when it has a
// valid entry for the level, else the built-in ones; every problem is
// reported as a handled error ("winrates_data") and falls back.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/model/exception_reason.h"
#include "game/session/core/session_services.h"
#include "game/session/ports/app_services.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"

namespace Quillfern::Events::Core {
class EventsPublicApiLevels;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Session {
class ConfigWrapper;
}

namespace Harrowdeck::Adapters::Events {

class HarrowdeckBramblerunWrapper {
public:
    static constexpr const char* EnabledKey = "events_bramble_run_enabled";
    static constexpr const char* WinratesAsset = "winrates_data";

    // Once; a later call does nothing.
    void Init(std::shared_ptr<Quillfern::Events::Bramblerun::BramblerunSettingsScriptable> questSettings,
              Session::NewLoopGroup newLoopGroup, Session::ConfigWrapper& config,
              std::shared_ptr<Quillfern::Native::IConfigController> configController,
              std::shared_ptr<Quillfern::LocalData::LocalStorage> localStorage);

    [[nodiscard]] bool Enabled() const { return _enabled; }
    // Null while disabled.
    [[nodiscard]] const std::shared_ptr<Quillfern::Events::Bramblerun::BramblerunController>& BramblerunController()
        const {
        return _controller;
    }

    // Chooses the win rates of the quest level `request` starts (null: no
    // request); `levels` gives the level pack's files (null: none).
    void SetWinrates(const Session::EventPlayRequest* request,
                     const Quillfern::Events::Core::EventsPublicApiLevels* levels,
                     Harrowdeck::Events::EventManagerHarrowdeck* reports);
    [[nodiscard]] const std::vector<std::int32_t>& WinratesForCurrentLevel() const { return _winrates; }

    // A problem with the win rates: source, reason and message.
    using WinratesReport = std::function<void(const char*, Core::ExceptionReason, const std::string&)>;
    // The win rates of `levelId` from the level pack's table `bytes`
    // (nothing: no file), falling back to the built-in ones with a report.
    [[nodiscard]] static std::vector<std::int32_t> ChooseWinrates(const std::string& levelId,
                                                                  const std::optional<std::vector<std::uint8_t>>& bytes,
                                                                  const WinratesReport& report);

    // The built-in win rates of a level id, the default ones for an unknown id.
    [[nodiscard]] static std::vector<std::int32_t> BuiltInWinrates(const std::string& levelId);
    [[nodiscard]] static const std::vector<std::int32_t>& DefaultWinrates();
    // Not empty, each value in 0..100 and a multiple of 5.
    [[nodiscard]] static bool IsValid(const std::vector<std::int32_t>& winrates);

private:
    bool _initialized = false;
    bool _enabled = false;
    std::shared_ptr<Quillfern::Events::Bramblerun::BramblerunController> _controller;
    std::vector<std::int32_t> _winrates = DefaultWinrates();
};

}  // namespace Harrowdeck::Adapters::Events
