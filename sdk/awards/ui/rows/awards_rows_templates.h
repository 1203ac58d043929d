#pragma once
// The templates of the award tabs' header, space, empty and retry rows, for
// the tabs' row pools and their tests. Rows stretch across the scroller's
// content and hang from its top; the message rows' central block holds
// "Title" and "Description" (and the retry row's "RetryButton"), and the
// retry row's "LoaderContent" stands in for the texts while loading.

#include <memory>
#include <string>

#include "engine/core/game_object.h"

namespace Quillfern::Awards::RowTemplates {

// Pool keys of the four kinds.
inline constexpr const char* Header = "awards_tab_header";
inline constexpr const char* Space = "awards_tab_space";
inline constexpr const char* Empty = "awards_tab_empty";
inline constexpr const char* Retry = "awards_tab_retry";

std::shared_ptr<Engine::GameObject> HeaderRow();
std::shared_ptr<Engine::GameObject> SpaceRow();
// The empty row shows the tab's own title and description.
std::shared_ptr<Engine::GameObject> EmptyRow(const std::string& title, const std::string& description);
std::shared_ptr<Engine::GameObject> RetryRow();

}  // namespace Quillfern::Awards::RowTemplates
