#pragma once
// The leaderboards screen's window templates, built in code: the full
// screen (header with back, title, countdown and info; tabs; pages; play
// button) and the modal one (the same as a card over a dimmed background
// that closes it; no play button). Tablets get a centred, narrower body.

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Quillfern::Tournaments::LeaderboardsTemplates {

// `playText`: the play button's label.
std::shared_ptr<Engine::GameObject> FullScreen(const std::string& playText, bool tablet);
std::shared_ptr<Engine::GameObject> ModalScreen(bool tablet);

// Builds both for phones and for tablets and registers their views, and the
// avatars promotion popup (`okText` on its button) for both; the returned
// objects own the templates.
std::vector<std::shared_ptr<Engine::GameObject>> AddLeaderboardsScreens(UI::UiSceneSettings& settings,
                                                                        const std::string& playText,
                                                                        const std::string& okText = "OK");

}  // namespace Quillfern::Tournaments::LeaderboardsTemplates
