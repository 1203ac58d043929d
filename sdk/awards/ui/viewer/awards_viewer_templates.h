#pragma once
// The template of the paged tabs viewer: the strip ("Tabs") in a sideways
// scroll view, the pager and the drag listener, with the two tab templates.

#include <memory>
#include <string>

#include "engine/core/game_object.h"

namespace Quillfern::Awards::ViewerTemplates {

// `emptyTitle` and `emptyDescription`: the Events tab's empty-tab texts.
std::shared_ptr<Engine::GameObject> TabsViewer(const std::string& emptyTitle, const std::string& emptyDescription);

}  // namespace Quillfern::Awards::ViewerTemplates
