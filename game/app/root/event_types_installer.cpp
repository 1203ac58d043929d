/*
 * Creates the wrappers for the quest and preparation event types and pairs each with a Start
 * closure that initialises it later. Installing only builds the objects; the A/B group is read and
 * the config dereferenced when Start runs.
 */
#include "game/app/root/event_types_installer.h"

#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/adapters/events/harrowdeck_event_preparation_wrapper.h"
#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/session/ports/quest_event_winrates.h"
#include "game/session/stages/config_wrapper.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Harrowdeck::App {

// root_events_quest.cpp: the quest wrapper's chosen win rates as the deal sources ask for them.
std::shared_ptr<Session::IQuestEventWinrates> MakeQuestEventWinrates(
    std::shared_ptr<Adapters::Events::HarrowdeckBramblerunWrapper> bramble);

namespace {

// Without an A/B controller the new loop counts as off.
Session::NewLoopGroup NewLoop(const std::shared_ptr<HarrowdeckAbTestsController>& ab) {
    return ab ? ab->NewLoopGroup() : Session::NewLoopGroup::ab_newloop_off;
}

}  // namespace

QuestOutputs InstallQuest(EventTypeInput input) {
    QuestOutputs out;
    out.Wrapper = std::make_shared<Adapters::Events::HarrowdeckBramblerunWrapper>();
    out.Winrates = MakeQuestEventWinrates(out.Wrapper);
    // The closure shares ownership of the wrapper and holds its own copy of the input, so both
    // last as long as it does. Config must be non-null by the time it is called.
    out.Start = [wrapper = out.Wrapper, input = std::move(input)] {
        wrapper->Init(std::make_shared<Quillfern::Events::Bramblerun::BramblerunSettingsScriptable>(),
                      NewLoop(input.Ab), *input.Config, input.NativeConfig, input.Storage);
        // The caller receives a plain pointer to the controller and no ownership of it.
        return wrapper->BramblerunController().get();
    };
    return out;
}

PreparationOutputs InstallPreparation(EventTypeInput input) {
    PreparationOutputs out;
    out.Wrapper = std::make_shared<Adapters::Events::HarrowdeckEventPreparationWrapper>();
    out.Start = [wrapper = out.Wrapper, input = std::move(input)] {
        wrapper->Init({}, input.App, input.NativeConfig, input.Storage, NewLoop(input.Ab), *input.Config);
    };
    return out;
}

}  // namespace Harrowdeck::App
