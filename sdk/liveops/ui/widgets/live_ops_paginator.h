#pragma once
// The live-ops page dots: the framework's page dots as they are (parts
// "ActiveDot", the inactive dots beside it and one "PaginatorButton" over
// the row). Configure shows count - 1 inactive dots, cloning the first for
// any missing one; Select moves the active dot and turns the direction at
// either end; a tap raises OnPaginatorClick with the direction.

#include "sdk/events/ui/popups/common_slider_pages.h"

namespace LiveOps {

class LiveOpsPaginator : public Quillfern::Events::Core::CommonPaginator {};

}  // namespace LiveOps
