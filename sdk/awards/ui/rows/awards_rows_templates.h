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

// The theme's sprites of the message rows (white, tinted by the rows): the empty row's icon, the retry
// row's no-network icon, its button's round back and arrow, and the loader's ring. A key the theme
// does not have leaves a plain shape of the same colour.
inline constexpr const char* EmptyIconSpriteKey = "awards_events_empty_icon";
inline constexpr const char* RetryIconSpriteKey = "awards_retry_icon";
inline constexpr const char* RetryButtonSpriteKey = "awards_try_again";
inline constexpr const char* RetryArrowSpriteKey = "awards_try_again_icon";
inline constexpr const char* LoaderSpriteKey = "awards_screen_loader_icon";

std::shared_ptr<Engine::GameObject> HeaderRow();
std::shared_ptr<Engine::GameObject> SpaceRow();
// The empty row shows the tab's own title and description.
std::shared_ptr<Engine::GameObject> EmptyRow(const std::string& title, const std::string& description);
std::shared_ptr<Engine::GameObject> RetryRow();

}  // namespace Quillfern::Awards::RowTemplates
