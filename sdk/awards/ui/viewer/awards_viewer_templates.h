#pragma once
// The template of the paged tabs viewer: the strip ("Tabs") in a sideways
// scroll view, the pager and the drag listener, with the two tab templates.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/color.h"

namespace Quillfern::Awards::ViewerTemplates {

// `emptyTitle` and `emptyDescription`: the Events tab's empty-tab texts.
std::shared_ptr<Engine::GameObject> TabsViewer(const std::string& emptyTitle, const std::string& emptyDescription);
// The inset viewer of tablets: the tabs on top of each other over the
// island ("Island"), a panel of `islandColor` anchored at the top.
std::shared_ptr<Engine::GameObject> TabsViewerInnerTablet(const std::string& emptyTitle,
                                                          const std::string& emptyDescription,
                                                          Engine::Color islandColor);

}  // namespace Quillfern::Awards::ViewerTemplates
