#pragma once
// SubControllerPublicApi: the holder of the public API's three facades,
// built with the events processor they ask. The game reaches them through
// the events controller's PublicApi.
//
//   auto api = std::make_unique<SubControllerPublicApi>(eventsProcessor);
//   api->Initialize(levelsAdapter);  // by the events controller
//   api->Ui()->TryShowPopup(onClosed);

#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/events/core/public_api/events_public_api_events.h"
#include "sdk/events/core/public_api/events_public_api_levels.h"
#include "sdk/events/core/public_api/events_public_api_ui.h"

namespace Quillfern::Events::Core {

class SubControllerPublicApi final : public ISubControllerPublicApi {
public:
    // The processor must outlive the holder.
    explicit SubControllerPublicApi(SubControllerEventsProcessor& eventsProcessor)
        : _events(eventsProcessor), _levels(eventsProcessor), _ui(eventsProcessor) {}

    // After the events processor knows the types: the game's level start
    // hears every type's play requests, and the events facade relays every
    // type's state notices.
    void Initialize(IEventsAdapterLevels& levels) override {
        _levels.Initialize(levels);
        _events.Initialize();
    }

    [[nodiscard]] EventsPublicApiEvents* Events() override { return &_events; }
    [[nodiscard]] EventsPublicApiLevels* Levels() override { return &_levels; }
    [[nodiscard]] EventsPublicApiUi* Ui() override { return &_ui; }

private:
    EventsPublicApiEvents _events;
    EventsPublicApiLevels _levels;
    EventsPublicApiUi _ui;
};

}  // namespace Quillfern::Events::Core
