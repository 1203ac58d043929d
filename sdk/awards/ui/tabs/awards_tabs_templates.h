#pragma once
// The templates of the two tabs: a viewport with the recycling scroller and
// its content, the pool of released rows, and the row templates. The empty
// row shows the given texts (the Events tab's empty-tab texts).

#include <memory>
#include <string>

#include "engine/core/game_object.h"

namespace Quillfern::Awards::TabTemplates {

std::shared_ptr<Engine::GameObject> ChallengesTab();
std::shared_ptr<Engine::GameObject> EventsTab(const std::string& emptyTitle, const std::string& emptyDescription);

}  // namespace Quillfern::Awards::TabTemplates
