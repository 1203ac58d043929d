#pragma once
// HarrowdeckEventPreparationWrapper: decides once whether the preparation
// event type is on for this player and, when it is, builds its controller
// (counting the event-mode games) for the events wrapper to register.

#include <memory>

#include "game/session/ports/app_services.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"

namespace Harrowdeck::Session {
class ConfigWrapper;
}

namespace Harrowdeck::Adapters::Events {

class HarrowdeckEventPreparationWrapper {
public:
    static constexpr const char* EnabledKey = "events_preparation_enabled";
    // The game mode the event counts (the preparation event's own mode).
    static constexpr std::uint32_t CountedGameMode = 5;

    // Once; a later call does nothing. The storage must outlive the wrapper.
    void Init(Quillfern::Event::Preparation::EventPreparationSettings soundsSettings,
              std::shared_ptr<Quillfern::Native::IQuillAppController> appController,
              std::shared_ptr<Quillfern::Native::IConfigController> configController,
              std::shared_ptr<Quillfern::LocalData::LocalStorage> localStorage, Session::NewLoopGroup newLoopGroup,
              Session::ConfigWrapper& config);

    [[nodiscard]] bool Enabled() const { return _enabled; }
    // Null while disabled.
    [[nodiscard]] const std::shared_ptr<Quillfern::Event::Preparation::EventPreparationController>&
    EventPreparationController() const {
        return _controller;
    }

private:
    bool _initialized = false;
    bool _enabled = false;
    std::shared_ptr<Quillfern::LocalData::LocalStorage> _storage;
    std::shared_ptr<Quillfern::Event::Preparation::EventPreparationController> _controller;
};

}  // namespace Harrowdeck::Adapters::Events
