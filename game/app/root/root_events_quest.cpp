// The root's part of the quest event: what its games need of the session's
// deal sources (the win rates the quest wrapper chose for the level being
// started), and the main menu's carousel asked again for the live events'
// banners once the framework is up (on a cold start the menu shows before
// the framework has started, and its banner host then had nothing to give).

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/carousel/events_banners.h"
#include "game/session/ports/quest_event_winrates.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

namespace {

class QuestEventWinrates final : public Session::IQuestEventWinrates {
public:
    explicit QuestEventWinrates(std::shared_ptr<Adapters::Events::HarrowdeckBramblerunWrapper> bramble)
        : _bramble(std::move(bramble)) {}
    [[nodiscard]] std::vector<int> WinratesForCurrentLevel() const override {
        const auto& winrates = _bramble->WinratesForCurrentLevel();
        return {winrates.begin(), winrates.end()};
    }

private:
    std::shared_ptr<Adapters::Events::HarrowdeckBramblerunWrapper> _bramble;
};

}  // namespace

std::shared_ptr<Session::IQuestEventWinrates> MakeQuestEventWinrates(
    std::shared_ptr<Adapters::Events::HarrowdeckBramblerunWrapper> bramble) {
    return std::make_shared<QuestEventWinrates>(std::move(bramble));
}

void RefreshMenuEventBanners() {
    auto* menu = MenuSceneContext::Current();
    if (menu == nullptr || menu->Windows() == nullptr) return;
    for (const auto& adapter : menu->Windows()->GetGameObject().GetComponentsInChildren<Menus::EventsBannersAdapter>(
             Engine::IncludeInactive::Yes))
        adapter->Refresh();
}

}  // namespace Harrowdeck::App
