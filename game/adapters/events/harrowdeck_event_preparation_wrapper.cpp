/*
 * Settles on the first Init call whether the preparation event type runs, and builds its
 * controller only when a storage is given and the switch under EnabledKey is on.
 */
#include "game/adapters/events/harrowdeck_event_preparation_wrapper.h"

#include "game/adapters/events/event_type_switch.h"

namespace Harrowdeck::Adapters::Events {

void HarrowdeckEventPreparationWrapper::Init(Quillfern::Event::Preparation::EventPreparationSettings soundsSettings,
                                             std::shared_ptr<Quillfern::Native::IQuillAppController> appController,
                                             std::shared_ptr<Quillfern::Native::IConfigController> configController,
                                             std::shared_ptr<Quillfern::LocalData::LocalStorage> localStorage,
                                             Session::NewLoopGroup newLoopGroup, Session::ConfigWrapper& config) {
    if (_initialized) return;
    // Set before the checks, so a first call that finds the type off or the storage null is final:
    // a later call does not try again.
    _initialized = true;
    _enabled = localStorage && IsEventTypeSwitchedOn(newLoopGroup, config, EnabledKey);
    if (!_enabled) return;
    _storage = std::move(localStorage);
    // localStorage is empty after the move, so the controller is given the storage through the
    // member, which has to be filled first.
    _controller = std::make_shared<Quillfern::Event::Preparation::EventPreparationController>(
        std::move(appController), std::move(configController), *_storage, std::move(soundsSettings),
        std::vector<std::uint32_t>{CountedGameMode}, true);
}

}  // namespace Harrowdeck::Adapters::Events
