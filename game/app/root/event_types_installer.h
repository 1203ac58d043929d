#pragma once
// The installers of the live-event framework's two event types, the quest and
// the preparation event. Each makes its wrapper (and the quest the win rates
// its games are dealt with) and hands back the start that decides, once the
// remote config can be read, whether the type runs for this player; the
// events' root step runs both starts just before the framework starts.

#include <functional>
#include <memory>

namespace Quillfern::Events::Bramblerun {
class BramblerunController;
}
namespace Quillfern::LocalData {
class LocalStorage;
}
namespace Quillfern::Native {
class IQuillAppController;
class QuillConfig;
}  // namespace Quillfern::Native
namespace Harrowdeck::Session {
class ConfigWrapper;
class IQuestEventWinrates;
}  // namespace Harrowdeck::Session
namespace Harrowdeck::Adapters::Events {
class HarrowdeckBramblerunWrapper;
class HarrowdeckEventPreparationWrapper;
}  // namespace Harrowdeck::Adapters::Events

namespace Harrowdeck::App {

class HarrowdeckAbTestsController;

// What an event type decides on as it starts: the new-loop group (out without the A/B
// controller) and the switches of the remote config, and the local storage its progress is kept in.
struct EventTypeInput {
    std::shared_ptr<HarrowdeckAbTestsController> Ab;
    std::shared_ptr<Session::ConfigWrapper> Config;
    std::shared_ptr<Quillfern::Native::QuillConfig> NativeConfig;
    std::shared_ptr<Quillfern::LocalData::LocalStorage> Storage;
    // The preparation event's analytics and sessions; the quest takes none.
    std::shared_ptr<Quillfern::Native::IQuillAppController> App;
};

struct QuestOutputs {
    std::shared_ptr<Adapters::Events::HarrowdeckBramblerunWrapper> Wrapper;
    // The win rates the quest chose for the level being started, as the deal sources read them.
    std::shared_ptr<Session::IQuestEventWinrates> Winrates;
    // Decides whether the quest runs; its controller when it does, else null. Once: a later call
    // changes nothing.
    std::function<Quillfern::Events::Bramblerun::BramblerunController*()> Start;
};

struct PreparationOutputs {
    std::shared_ptr<Adapters::Events::HarrowdeckEventPreparationWrapper> Wrapper;
    // Decides whether the preparation event runs. Once: a later call changes nothing.
    std::function<void()> Start;
};

[[nodiscard]] QuestOutputs InstallQuest(EventTypeInput input);
[[nodiscard]] PreparationOutputs InstallPreparation(EventTypeInput input);

}  // namespace Harrowdeck::App
